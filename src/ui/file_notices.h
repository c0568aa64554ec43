// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "storage/game_folders.h"
#include "storage/high_scores.h"

#include <QStringList>

namespace zt {

// What the player is told once at start-up about the files the game keeps for them, each
// with what the game does about it: a folder for the player's files that cannot be used, a
// high score file (`read` from `readPath`) that is damaged or cannot be read.
QStringList startupNotices(const GameFolders& folders, const HighScoresRead& read,
                           const std::string& readPath);

} // namespace zt
