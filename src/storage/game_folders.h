// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace zt {

// The game's own folder inside a data folder: <prefix>/share/zenthari-trader for what is
// installed, $XDG_DATA_HOME/zenthari-trader for the player's files.
inline constexpr const char* kGameFolderName = "zenthari-trader";

// Where an installed program finds its data, relative to its own folder (for the usual
// layout, from <prefix>/bin or <prefix>/games to <prefix>/share/zenthari-trader).
extern const char* const kInstalledDataFromProgram;

// The wave player's module: the audio system is loaded with it at the first sound, so that
// starting the game does not wait for it. Installed, it sits in the game's private library
// folder, given relative to the program's folder (for the usual layout, from <prefix>/games
// to <prefix>/lib/<arch>/zenthari-trader).
inline constexpr const char* kSoundModuleName = "zenthari-trader-sound.so";
extern const char* const kInstalledModulesFromProgram;

// Where the program in `programFolder` looks for its sound module, in order: beside itself
// (the build tree, an unpacked copy), then in the private folder at `installedModules`.
std::vector<std::string> soundModulePaths(const std::string& programFolder,
                                          const std::string& installedModules);

// What the folder decision reads from the environment: the player's home,
// $XDG_DATA_HOME and $XDG_CONFIG_HOME, each empty when unset.
struct UserEnvironment {
    std::string home;
    std::string xdgDataHome;
    std::string xdgConfigHome = {};

    // This process's environment; a missing HOME is taken from the password database.
    static UserEnvironment ofThisProcess();
};

// Where the game's files live, decided once at start-up and passed down to the windows.
struct GameFolders {
    // False beside the program (the build tree, an unpacked copy), true when installed.
    bool installed = false;
    // The strings table, Graphics/, Sounds/: read only.
    std::string dataFolder;
    // The high score file the game writes.
    std::string highScoresFile;
    // The high score file that came with the game, read until the player's own exists.
    std::string shippedHighScores;
    // Where the save and open dialogs start the first time in a run.
    std::string savesFolder;
    // The folder the player's files go to, and why it cannot take them, in a few words
    // ("is not a folder"; with no folder at all, why there is none); empty when it can, or
    // can be made when first needed.
    std::string playerFolder;
    std::string playerFolderProblem;
    // The small settings file (the window's place, the dialogs' folder):
    // $XDG_CONFIG_HOME/zenthari-trader/zenthari-trader.conf; empty for none.
    std::string settingsFile;

    // The high score file to read at start-up: the player's own once it exists.
    std::string highScoresToRead() const;

    // Everything beside the program in `folder`, the high scores and saved games included.
    static GameFolders besideProgram(const std::string& folder);
};

// Decides where the files of the program in `programFolder` live. Beside the program when
// its strings table is there; installed when it is at `installedData` (relative to the
// program's folder) instead. The player's files stay beside the program only while the game
// may write there; otherwise they go to $XDG_DATA_HOME/zenthari-trader (by default
// ~/.local/share/zenthari-trader), saved games in its saves/ folder. When that folder cannot
// be used (it is a file, or neither it nor the folder it would be made in may be written),
// the decision says why, and the save and open dialogs start in the player's home instead.
GameFolders decideGameFolders(const std::string& programFolder, const std::string& installedData,
                              const UserEnvironment& environment);

// Why `folder` cannot take the player's files, in a few words; empty when it can, or when
// it is missing and the nearest folder above it may be written, so it can be made.
std::string folderProblem(const std::string& folder);

// Creates `folder` and the missing folders above it, private to the player; true when it is
// a folder afterwards.
bool makeFolder(const std::string& folder);

} // namespace zt
