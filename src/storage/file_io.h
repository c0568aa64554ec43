// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

namespace zt {

// Replaces the file at `path` with `content` so that it is never left half written: the
// content goes to a temporary file in the target's folder, is flushed to disk, takes the
// target's place, and the folder is flushed too. A symbolic link is written through (its
// target is replaced and the link stays) only where the system would follow it for this
// user: in a sticky folder anyone may write (such as /tmp), a link of another user than
// this one or the folder's owner is refused, as is a loop. A file that is there already
// keeps its permission bits; one the player may not write, or that is not a plain file, is
// refused. Temporary
// files that a killed earlier write of the same target left behind are removed. On failure
// the old file is untouched, the temporary file removed, and false is returned.
bool writeFileAtomically(const std::string& path, const std::string& content);

// The file a write of `path` replaces: `path` itself, or the end of the links it names;
// nothing when a link on the way is one the write refuses (see above).
std::optional<std::string> fileToReplace(const std::string& path);

// Copies the bytes of the regular file `from` into a new file `to`, private to the player;
// false, with nothing left at `to`, when `to` exists already (file or link: nothing is ever
// replaced or written through) or the copy fails.
bool copyFileExclusively(const std::string& from, const std::string& to);

// The lock every copy of the game takes while it reads a file that the copies share (the high
// scores, the statistics) and writes it back: flock on `file`.lock beside it, which is never
// replaced (the file itself is, so it cannot carry a lock). Held until it goes. A copy of the
// game holds it for a moment; one that holds it longer than `waitMs` (the game's own wait,
// kFileLockWaitMs, unless a test waits less) is not a copy of the game and is not waited for:
// the lock is then not held. Never through a link, never blocking on something
// that is not a file; without a lock file (a folder that takes no new file) or on a file
// system without locks it counts as held.
inline constexpr int kFileLockWaitMs = 10000;
class FileLock {
  public:
    explicit FileLock(const std::string& file, int waitMs = kFileLockWaitMs);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return held_; }

  private:
    int fd_ = -1;
    bool held_ = false;
};

// Lets a write that passes the file size limit fail like a full disk instead of killing the
// program (and the game in play) with SIGXFSZ. The program calls it once at start-up.
void ignoreFileSizeLimitSignal();

} // namespace zt
