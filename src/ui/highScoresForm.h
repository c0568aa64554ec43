// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "storage/high_scores.h"

#include <QDialog>

namespace zt {

// The three high score lists: short, normal and long games, three rows each.
class HighScoresForm : public QDialog {
    Q_OBJECT
  public:
    explicit HighScoresForm(QWidget* parent);

    // Writes the eighteen name and score labels from the lists.
    void showScores(const HighScores& scores);
};

} // namespace zt
