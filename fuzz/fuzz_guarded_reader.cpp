// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The guarded reader on real files: a regular file, a pipe, a folder, a link to a device, a
// file that grows sparse past its limit. Only a regular file within the limit is read, and
// read whole; nothing blocks. The strings table, a saved game and a high score file at that
// place load or are refused with a message that names the file in a few words.
#include "fuzz_files.h"
#include "fuzz_support.h"
#include "storage/high_scores.h"
#include "storage/saved_game.h"
#include "storage/small_file.h"

#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace zt;

namespace {

enum class Kind : std::uint8_t { regular, sparse, pipe, folder, device, missing, kinds };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto kind =
        static_cast<Kind>(input.ConsumeIntegralInRange<int>(0, static_cast<int>(Kind::kinds) - 1));
    const std::uintmax_t limit = input.ConsumeIntegralInRange<std::uintmax_t>(0, 8192);
    const std::uintmax_t grown = input.ConsumeIntegralInRange<std::uintmax_t>(0, 1 << 20);
    const std::string content = input.ConsumeRemainingBytesAsString();
    const std::string path = (fuzz::scratch().fresh() / "file").string();

    switch (kind) {
    case Kind::regular:
    case Kind::sparse:
        std::ofstream(path, std::ios::binary) << content;
        // A hole past the content: a file far larger than it holds on disk.
        if (kind == Kind::sparse)
            fuzz::check(::truncate(path.c_str(), static_cast<off_t>(content.size() + grown)) == 0,
                        "truncate");
        break;
    case Kind::pipe:
        fuzz::check(::mkfifo(path.c_str(), 0600) == 0, "mkfifo");
        break;
    case Kind::folder:
        fuzz::check(::mkdir(path.c_str(), 0700) == 0, "mkdir");
        break;
    case Kind::device:
        fuzz::check(::symlink("/dev/zero", path.c_str()) == 0, "symlink");
        break;
    default:
        break;
    }
    struct stat info {};
    const bool regular = ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    const std::uintmax_t bytes = regular ? static_cast<std::uintmax_t>(info.st_size) : 0;

    const SmallFile file = readSmallFile(path, limit);
    using Status = SmallFile::Status;
    const Status expected = kind == Kind::missing ? Status::missing
                            : !regular            ? Status::notAFile
                            : bytes > limit       ? Status::tooLarge
                                                  : Status::read;
    fuzz::check(file.status == expected, "the reader's verdict");
    fuzz::check(file.status != Status::read ||
                    file.content == content + std::string(bytes - content.size(), '\0'),
                "the content read is not the file's");
    fuzz::check(checkSmallFile(path, limit).status == expected, "the check's verdict");

    // What the game makes of it as each of its files: an answer, and words of a sane length.
    const std::size_t sane = path.size() + 200;
    try {
        loadCatalogue(path);
    } catch (const CatalogueError& e) {
        fuzz::check(std::string_view(e.what()).size() < sane, "a long strings table complaint");
    }
    GameState state;
    const LoadOutcome loaded = loadGameFile(state, fuzz::shippedCatalogue(), path);
    fuzz::check(loaded.problem.size() < sane, "a long saved game complaint");
    const HighScoresRead read = readHighScores(path);
    fuzz::check(!(read.damaged && read.unreadable), "a list both damaged and unreadable");
    fuzz::check(read.unreadable ==
                    (kind == Kind::pipe || kind == Kind::folder || kind == Kind::device),
                "only what is not a file is unreadable");
    return 0;
}
