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

// Whether the game would start Qt with no desktop to show its windows on: Qt's platform is
// left to its default (or is X11), neither DISPLAY nor WAYLAND_DISPLAY is set and no
// -display option names one. A platform chosen with -platform or QT_QPA_PLATFORM, such as
// offscreen, needs no desktop. `environment` reads a variable (nullptr when unset).
bool lacksDesktop(int argc, const char* const* argv, const char* (*environment)(const char*));

// The one line that says so, and the one line for a desktop that was set but could not be
// reached.
std::string noDesktopText();
std::string unreachableDesktopText(const char* (*environment)(const char*));

// The text of --help.
std::string usageText();

// The text of --version.
std::string versionText();

} // namespace zt
