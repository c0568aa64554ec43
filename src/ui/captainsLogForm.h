// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;

namespace zt {

class GameSession;
class LedgerModel;
class NetWorthChart;

// The captain's log of the game in play (or just finished): the ledger page, every entry in a
// sortable table that can be filtered by kind, with the game's totals and its best and worst
// trade, exported as CSV; and the net worth page, a chart of the net worth, cash and debt after
// every flight. It follows the log while it is open.
class CaptainsLogForm : public QDialog {
    Q_OBJECT
  public:
    CaptainsLogForm(GameSession& session, QWidget* parent);

    // Shows the log as it stands and waits until the player closes it.
    void openLog();

  private:
    void refresh();
    void exportLog();

    GameSession& session_;
    LedgerModel* model_;
    QSortFilterProxyModel* shown_;
    QTabWidget* pages_;
    QComboBox* filter_;
    QTableView* table_;
    NetWorthChart* chart_;
    QLabel *salesProfit_, *tolls_, *interest_, *cargoLost_, *charges_, *bestTrade_, *worstTrade_;
};

} // namespace zt
