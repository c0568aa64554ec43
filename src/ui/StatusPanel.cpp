// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StatusPanel.h"

#include "core/numbers.h"
#include "core/status_text.h"
#include "ui/GameSession.h"
#include "ui/form_parts.h"
#include "ui/panel_parts.h"

#include <QGridLayout>

namespace zt {

namespace {

// Turns the core's std::string texts into QString, read as UTF-8.
QString text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// Builds the labels with their opening captions ("Milky Way", "$5,000", "2300.00", full gauges),
// lays them out, and refreshes on each status change. The captions stay until refresh finds a game
// in progress.
StatusPanel::StatusPanel(GameSession& session, QWidget* parent)
    : QGroupBox(parent), session_(session) {
    setObjectName(QStringLiteral("Frame3"));
    setTitle(tr("Status"));
    setPanelWidth(this);
    locationLabel_ = panelValue("locationLabel", QStringLiteral("Milky Way"), this);
    locationSuppliesLabel_ = panelList("locationSuppliesLabel", this);
    locationDemandsLabel_ = panelList("locationDemandsLabel", this);
    cashLabel_ = panelValue("cashLabel", QStringLiteral("$5,000"), this);
    debtLabel_ = panelValue("debtLabel", QStringLiteral("$0"), this);
    earthTimeLabel_ = panelValue("earthTimeLabel", QStringLiteral("2300.00"), this);
    fuelLabel_ = panelValue("fuelLabel", QStringLiteral("100 / 100"), this);
    shieldsLabel_ = panelValue("shieldsLabel", QStringLiteral("100 / 100"), this);
    sdChartButton_ = panelButton("sdChartButton", tr("S/D"), this);
    // The button shows only "S/D"; a screen reader hears the search's full name.
    sdChartButton_->setAccessibleName(tr("Supply/Demand Search"));

    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    addFormRows(grid, 0,
                {{nullptr, tr("Location:"), locationLabel_},
                 {nullptr, tr("Supplies:"), locationSuppliesLabel_},
                 {nullptr, tr("Demands:"), locationDemandsLabel_}},
                3, kPanelCaptions);
    // Cash and Earth Time fill rows 3 and 4 in columns 0 and 1. Debt is placed by hand beside
    // Cash, in columns 2 and 3 of row 3.
    addFormRows(grid, 3,
                {{nullptr, tr("Cash:"), cashLabel_}, {nullptr, tr("Earth Time:"), earthTimeLabel_}},
                1, kPanelCaptions);
    QLabel* debt = new QLabel(tr("Debt:"), this);
    debt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The buddy ties the caption to the debt figure, so the figure can be read together with it.
    debt->setBuddy(debtLabel_);
    grid->addWidget(debt, 3, 2);
    grid->addWidget(debtLabel_, 3, 3);
    // Fuel and shields take their own grid across columns 0 to 2 of row 5, with S/D at the right,
    // in column 3.
    auto* gauges = new QGridLayout;
    gauges->setHorizontalSpacing(12);
    addFormRows(gauges, 0,
                {{nullptr, tr("Fuel (current/capacity):"), fuelLabel_},
                 {nullptr, tr("Shields (current/capacity):"), shieldsLabel_}},
                1, kPanelCaptions);
    gauges->setColumnStretch(1, 1);
    grid->addLayout(gauges, 5, 0, 1, 3);
    grid->addWidget(sdChartButton_, 5, 3, Qt::AlignRight | Qt::AlignVCenter);

    connect(&session_, &GameSession::statusChanged, this, &StatusPanel::refresh);
    // As the ship leaves, the location already reads its destination.
    connect(&session_, &GameSession::departed, this, [this](int, int to) {
        locationLabel_->setText(text(session_.state().galaxies[to].name));
    });
}

// Does nothing while no game is in progress. Otherwise every figure is redrawn from the state: the
// location from the galaxy the session shows, money through formatMoney, and fuel and shields as
// gauges against the current ship's capacities.
void StatusPanel::refresh() {
    const GameState& state = session_.state();
    if (!state.inProgress()) return;
    const Catalogue& catalogue = session_.catalogue();
    const Galaxy& location = state.galaxies[session_.shownGalaxy()];
    locationLabel_->setText(text(location.name));
    locationSuppliesLabel_->setText(text(goodsListText(location.supplies, catalogue)));
    locationDemandsLabel_->setText(text(goodsListText(location.demands, catalogue)));
    cashLabel_->setText(text(formatMoney(state.cash)));
    debtLabel_->setText(text(formatMoney(state.debt)));
    const ShipSpec& ship = currentShip(state, catalogue);
    fuelLabel_->setText(text(gaugeText(state.fuel, ship.fuelCapacity)));
    shieldsLabel_->setText(text(gaugeText(state.shields, ship.shieldCapacity)));
    earthTimeLabel_->setText(text(state.earthTime.text()));
}

} // namespace zt
