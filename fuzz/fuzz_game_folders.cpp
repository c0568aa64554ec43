// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The folder decision over made-up trees: the program's folder with or without its data, an
// installed layout, a home and an XDG_DATA_HOME that are folders, files, links, missing or
// relative. The data found is where the strings table is, and a player's folder said to be
// usable really takes the high score file.
#include "core/catalogue.h"
#include "fuzz_files.h"
#include "fuzz_support.h"
#include "storage/file_io.h"
#include "storage/game_folders.h"
#include "storage/high_scores.h"

#include <fstream>

using namespace zt;
namespace fs = std::filesystem;

namespace {

// Makes `path` one of the things a folder may be instead.
void plant(FuzzedDataProvider& input, const fs::path& path) {
    std::error_code ignored;
    switch (input.ConsumeIntegralInRange<int>(0, 4)) {
    case 0:
        fs::create_directories(path, ignored);
        break;
    case 1:
        fs::create_directories(path.parent_path(), ignored);
        std::ofstream(path) << "a file";
        break;
    case 2:
        fs::create_directories(path.parent_path(), ignored);
        fs::create_directory_symlink(path.parent_path() / "elsewhere", path, ignored);
        break;
    case 3:
        fs::create_directories(path, ignored);
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec, ignored);
        break;
    default: // missing
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const fs::path root = fuzz::scratch().fresh();
    const fs::path program = root / "prefix/games", installed = root / "prefix/share/zt";
    fs::create_directories(program);
    for (const fs::path& folder : {program, installed}) {
        if (!input.ConsumeBool()) continue;
        fs::create_directories(folder);
        std::ofstream(folder / kStringsFileName) << "x";
    }
    if (input.ConsumeBool())
        fs::permissions(program, fs::perms::owner_read | fs::perms::owner_exec);
    const char* const xdgNames[] = {"xdg", "home/.local/share", "home/data/deeper"};
    const fs::path home = root / "home", xdg = root / input.PickValueInArray(xdgNames);
    plant(input, home);
    plant(input, xdg);
    UserEnvironment env;
    env.home = input.ConsumeBool() ? home.string() : "";
    // Unset, set, or relative (which is to be ignored).
    const std::string xdgChoices[] = {"", xdg.string(), "relative/data"};
    env.xdgDataHome = input.PickValueInArray(xdgChoices);

    const GameFolders folders = decideGameFolders(program.string(), "../share/zt", env);
    std::error_code ignored;
    const bool besideData = fs::exists(program / kStringsFileName, ignored);
    const bool installedData = fs::exists(installed / kStringsFileName, ignored);
    fuzz::check(folders.installed == (!besideData && installedData), "installed or not");
    fuzz::check(fs::path(folders.dataFolder).lexically_normal() ==
                    (folders.installed ? installed : program).lexically_normal(),
                "the data folder");
    fuzz::check(folders.highScoresFile.empty() ||
                    fs::path(folders.highScoresFile).parent_path() == folders.playerFolder,
                "the high scores are not in the player's folder");
    // A folder said to be usable takes the list; the decision is the player's right, and the
    // run may be root's, so this holds only as far as the folder can be made.
    if (folders.playerFolderProblem.empty() && !folders.playerFolder.empty()) {
        fuzz::check(makeFolder(folders.playerFolder), "a usable folder could not be made");
        fuzz::check(writeHighScores(folders.highScoresFile, HighScores{}),
                    "a usable folder did not take the list");
    }
    return 0;
}
