// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace zt {

// What the player asked for on the command line.
struct CommandLine {
    enum class Action { Play, Help, Version, Refuse };
    Action action = Action::Play;
    // For Refuse: one line saying which argument is wrong.
    std::string complaint;
    // For Play: the saved game to start with (the file manager's double-click), or empty.
    std::string gameFile;
};

// Reads the arguments: --help and --version, one saved game to open, and Qt's own options
// (-platform NAME, -style NAME, ...), which are left for Qt. Anything else is refused.
CommandLine readCommandLine(int argc, const char* const* argv);

// The text of --help.
std::string usageText();

// The text of --version.
std::string versionText();

} // namespace zt
