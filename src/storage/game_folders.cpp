// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/game_folders.h"

#include "core/catalogue.h"
#include "core/text.h"
#include "storage/high_scores.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#ifndef ZT_INSTALLED_DATA
#define ZT_INSTALLED_DATA "../share/zenthari-trader"
#endif
#ifndef ZT_INSTALLED_MODULES
#define ZT_INSTALLED_MODULES "../lib/zenthari-trader"
#endif

namespace zt {

const char* const kInstalledDataFromProgram = ZT_INSTALLED_DATA;
const char* const kInstalledModulesFromProgram = ZT_INSTALLED_MODULES;

namespace fs = std::filesystem;

namespace {

std::string join(const std::string& folder, const char* name) {
    return (fs::path(folder) / name).string();
}

bool exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// Whether this player may keep the high score file in `folder`: the folder takes new files
// (the file is replaced through a new one beside it) and a file already there is writable.
bool playerMayWriteIn(const std::string& folder) {
    const std::string file = join(folder, kHighScoresFileName);
    return ::access(folder.c_str(), W_OK | X_OK) == 0 &&
           (!exists(file) || ::access(file.c_str(), W_OK) == 0);
}

// $XDG_DATA_HOME when it is set to an absolute path (a relative one is to be ignored),
// otherwise ~/.local/share.
std::string userDataFolder(const UserEnvironment& env) {
    if (fs::path(env.xdgDataHome).is_absolute()) return env.xdgDataHome;
    if (env.home.empty()) return {};
    return (fs::path(env.home) / ".local" / "share").string();
}

} // namespace

UserEnvironment UserEnvironment::ofThisProcess() {
    UserEnvironment env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME")) env.xdgDataHome = xdg;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME")) env.xdgConfigHome = xdg;
    if (const char* home = std::getenv("HOME"); home && *home)
        env.home = home;
    else if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        env.home = entry->pw_dir;
    return env;
}

std::string GameFolders::highScoresToRead() const {
    return exists(highScoresFile) ? highScoresFile : shippedHighScores;
}

GameFolders GameFolders::besideProgram(const std::string& folder) {
    const std::string highScores = join(folder, kHighScoresFileName);
    GameFolders folders;
    folders.dataFolder = folders.savesFolder = folders.playerFolder = folder;
    folders.highScoresFile = folders.shippedHighScores = highScores;
    return folders;
}

std::string folderProblem(const std::string& folder) {
    fs::path at = fs::path(folder).lexically_normal();
    if (at.empty() || !at.is_absolute())
        return ZT_TRANSLATE_NOOP("zt::Rules", "is not a full path");
    bool made = true; // `at` is the folder itself, not one above it
    for (;; made = false) {
        struct stat info {};
        if (::stat(at.c_str(), &info) == 0) {
            const std::string where = made ? "" : ": " + at.string();
            if (!S_ISDIR(info.st_mode))
                return made ? ZT_TRANSLATE_NOOP("zt::Rules", "is not a folder")
                            : "cannot be made" + where + " is not a folder";
            if (::access(at.c_str(), W_OK | X_OK) != 0)
                return made ? ZT_TRANSLATE_NOOP("zt::Rules", "cannot be written")
                            : "cannot be made" + where + " cannot be written";
            return {};
        }
        const int why = errno;
        // A link to nothing cannot be made into a folder either.
        if (struct stat link{}; why == ENOENT && ::lstat(at.c_str(), &link) == 0)
            return made ? ZT_TRANSLATE_NOOP("zt::Rules", "is a link to nothing")
                        : "cannot be made: " + at.string() + " is a link to nothing";
        if (why != ENOENT && why != ENOTDIR)
            return "cannot be reached (" + std::string(std::strerror(why)) + ")";
        if (!at.has_relative_path()) return ZT_TRANSLATE_NOOP("zt::Rules", "cannot be made");
        at = at.parent_path();
    }
}

GameFolders decideGameFolders(const std::string& programFolder, const std::string& installedData,
                              const UserEnvironment& environment) {
    const std::string installedFolder =
        (fs::path(programFolder) / installedData).lexically_normal().string();
    const bool installed = !exists(join(programFolder, kStringsFileName)) &&
                           exists(join(installedFolder, kStringsFileName));
    GameFolders folders = GameFolders::besideProgram(installed ? installedFolder : programFolder);
    folders.installed = installed;
    // Settings follow the player wherever the game runs from ($XDG_CONFIG_HOME when it is
    // an absolute path, otherwise ~/.config).
    const fs::path config = fs::path(environment.xdgConfigHome).is_absolute()
                                ? fs::path(environment.xdgConfigHome)
                            : environment.home.empty() ? fs::path()
                                                       : fs::path(environment.home) / ".config";
    if (!config.empty())
        folders.settingsFile = (config / kGameFolderName / "zenthari-trader.conf").string();
    if (!installed && playerMayWriteIn(programFolder)) return folders;

    // The player's files go to the user's data folder. With no home at all there is nowhere
    // to keep them: the paths stay empty and every write meets the game's message.
    folders.highScoresFile.clear();
    folders.savesFolder.clear();
    folders.playerFolder.clear();
    folders.playerFolderProblem =
        ZT_TRANSLATE_NOOP("zt::Rules", "neither HOME nor XDG_DATA_HOME is set");
    if (const std::string own = userDataFolder(environment); !own.empty()) {
        const fs::path mine = fs::path(own) / kGameFolderName;
        folders.playerFolder = mine.string();
        folders.highScoresFile = (mine / kHighScoresFileName).string();
        folders.savesFolder = (mine / "saves").string();
        folders.playerFolderProblem = folderProblem(folders.playerFolder);
        if (!folders.playerFolderProblem.empty()) folders.savesFolder = environment.home;
    }
    return folders;
}

std::vector<std::string> soundModulePaths(const std::string& programFolder,
                                          const std::string& installedModules) {
    return {join(programFolder, kSoundModuleName),
            (fs::path(programFolder) / installedModules / kSoundModuleName)
                .lexically_normal()
                .string()};
}

bool makeFolder(const std::string& folder) {
    if (folder.empty()) return false;
    std::error_code error;
    fs::path made;
    for (const fs::path& part : fs::path(folder)) {
        made /= part;
        if (fs::is_directory(made, error)) continue;
        if (::mkdir(made.c_str(), 0700) != 0 && !fs::is_directory(made, error)) return false;
    }
    return fs::is_directory(folder, error);
}

} // namespace zt
