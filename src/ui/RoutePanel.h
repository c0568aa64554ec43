// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/game_state.h"

#include <QGroupBox>

class QAction;
class QLabel;
class QPushButton;

namespace zt {

class GameSession;
class WarningMark;
struct Galaxy;

// The route panel (`Frame5`): the galaxy picked on the map with its supplies and demands,
// the fuel, time and toll the flight there takes (fuel and toll red, after a warning mark,
// when the player cannot pay them), and GO.
class RoutePanel : public QGroupBox {
    Q_OBJECT
  public:
    // `goMenu` is the menu entry that goes on and off with GO.
    RoutePanel(GameSession& session, QAction* goMenu, QWidget* parent);

    // GO pressed (or its menu entry chosen) while it is on: one flight.
    void go();

  private:
    void setGoEnabled(bool enabled);
    void showGalaxy(const Galaxy& galaxy);
    void showSupplies(const Galaxy& galaxy);
    void showRoute();
    // The figures with `fuelAndTime` and "$" + `toll`, drawn yellow.
    void resetFigures(const QString& fuelAndTime, const QString& toll);
    // The route figures, each in red when the ship cannot cover it.
    void showFigures(const Route& route, bool fuelCovered, bool tollCovered);
    // A figure yellow when covered; else red, after its warning mark, and described to a
    // screen reader by `shortOf`.
    void showCovered(QLabel* figure, WarningMark* mark, bool covered, const QString& shortOf);

    GameSession& session_;
    QAction* goMenu_;
    QLabel* selectedLocationLabel_;
    QLabel* selectedSuppliesLabel_;
    QLabel* selectedDemandsLabel_;
    QLabel* fuelNeededLabel_;
    QLabel* timeNeededLabel_;
    QLabel* bridgeTollLabel_;
    WarningMark* fuelWarning_;
    WarningMark* tollWarning_;
    QPushButton* goButton_;
};

} // namespace zt
