// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

class QLabel;

namespace zt {

class GameSession;
class NetWorthChart;
struct Statistics;

// The player's statistics across games: for each game length the games started and finished,
// the best, average and last net worth, the ships lost and the best single sale; a chart of the
// net worth of the last games; and "Clear Statistics", which asks first.
class StatisticsForm : public QDialog {
    Q_OBJECT
  public:
    StatisticsForm(GameSession& session, QWidget* parent);

    // Reads the statistics afresh, shows them and waits until the player closes the window.
    void openStatistics();

  private:
    void showFigures(const Statistics& statistics);
    void clear();

    GameSession& session_;
    NetWorthChart* chart_;
};

} // namespace zt
