// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

namespace zt {

// The one door through which the game reads a file: the strings table, the pictures and
// sounds, saved games and the high score lists. Only a regular file is read, and only up to
// a limit fitting its kind, so that a pipe, a device or a huge file planted where the game
// looks costs neither time nor memory.
struct SmallFile {
    enum class Status { read, missing, notAFile, tooLarge, unreadable };
    Status status = Status::missing;
    std::string content; // the whole file when read
    int error = 0;       // the system's reason when unreadable
};

// How large each kind of file may be. The shipped files are a few kB each; the limits leave
// room for files a player or a packager makes, far below what would hurt.
inline constexpr std::uintmax_t kLargestStringsTable = 256 * 1024;
inline constexpr std::uintmax_t kLargestPictureFile = 8 * 1024 * 1024;
inline constexpr std::uintmax_t kLargestSoundFile = 16 * 1024 * 1024;

// Reads the file at `path` whole when it is a regular file of at most `limit` bytes. It is
// opened without blocking and checked on the open file before a byte is read, so a pipe
// never stalls the game and a file swapped meanwhile is seen; a larger file is not read.
SmallFile readSmallFile(const std::string& path, std::uintmax_t limit);

// The same checks without reading the content (content stays empty), for a file a library
// reads itself afterwards.
SmallFile checkSmallFile(const std::string& path, std::uintmax_t limit);

// What is wrong with a file that was not read, in a few words ("is not a regular file"),
// to follow its name in a message.
std::string smallFileProblem(const SmallFile& file, std::uintmax_t limit);

} // namespace zt
