// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RoutePanel.h"

#include "core/status_text.h"
#include "travel/route.h"
#include "ui/GameSession.h"
#include "ui/form_parts.h"
#include "ui/look.h"
#include "ui/panel_parts.h"

#include <QAction>
#include <QGridLayout>

#include <tuple>

namespace zt {

// Builds the captions, figures and GO, lays them out, and ties the panel to the session's signals.
// Every handler ends by setting GO, and with it the menu entry, on or off. Until a game signal
// arrives, the panel shows the galaxy "Milky Way", zero fuel and time, a $0 toll and GO off.
RoutePanel::RoutePanel(GameSession& session, QAction* goMenu, QWidget* parent)
    : QGroupBox(parent), session_(session), goMenu_(goMenu) {
    setObjectName(QStringLiteral("Frame5"));
    setTitle(tr("Map Information (click on galaxy to view):"));
    setPanelWidth(this);
    selectedLocationLabel_ = panelValue("selectedLocationLabel", QStringLiteral("Milky Way"), this);
    selectedSuppliesLabel_ = panelList("selectedSuppliesLabel", this);
    selectedDemandsLabel_ = panelList("selectedDemandsLabel", this);
    fuelNeededLabel_ = panelValue("fuelNeededLabel", QStringLiteral("0"), this);
    timeNeededLabel_ = panelValue("timeNeededLabel", QStringLiteral("0"), this);
    bridgeTollLabel_ = panelValue("bridgeTollLabel", QStringLiteral("$0"), this);
    goButton_ = panelButton("goButton", tr("GO"), this);
    // GO is drawn bold at 1.3 times the button's usual font, with room for 14 characters across
    // and 2.4 lines down.
    QFont bold = scaledFont(goButton_->font(), 1.3);
    bold.setBold(true);
    goButton_->setFont(bold);
    goButton_->setMinimumSize(charsWide(goButton_, 14), linesHigh(goButton_, 2.4));
    // The button and the menu entry both lead to go(), which flies only while the button is on;
    // setGoEnabled keeps the entry in step with the button.
    connect(goButton_, &QPushButton::clicked, this, &RoutePanel::go);
    connect(goMenu_, &QAction::triggered, this, &RoutePanel::go);

    auto* grid = new QGridLayout(this);
    // Column 1 takes any width the panel has to spare.
    grid->setColumnStretch(1, 1);
    addFormRows(grid, 0,
                {{nullptr, tr("Selected location:"), selectedLocationLabel_},
                 {nullptr, tr("Supplies:"), selectedSuppliesLabel_},
                 {nullptr, tr("Demands:"), selectedDemandsLabel_}},
                2, kPanelCaptions);
    // The figures, each after the room of its warning mark; each caption is its figure's buddy,
    // so that a screen reader reads the figure under it.
    fuelWarning_ = new WarningMark("fuelWarningMark", this);
    tollWarning_ = new WarningMark("tollWarningMark", this);
    // Caption, warning mark and figure sit in columns 0, 1 and 2 of their own grid, and only
    // column 2 stretches.
    auto* figures = new QGridLayout;
    figures->setHorizontalSpacing(6);
    // Time needed carries no mark, so its cell in column 1 stays empty.
    const std::tuple<QString, WarningMark*, QLabel*> figureRows[] = {
        {tr("Fuel needed:"), fuelWarning_, fuelNeededLabel_},
        {tr("Time needed:"), nullptr, timeNeededLabel_},
        {tr("Zenthari Bridge Toll:"), tollWarning_, bridgeTollLabel_}};
    int row = 0;
    for (const auto& [text, mark, figure] : figureRows) {
        QLabel* caption = captionLabel(nullptr, text, this);
        caption->setAlignment(kPanelCaptions);
        caption->setBuddy(figure);
        figures->addWidget(caption, row, 0);
        if (mark) figures->addWidget(mark, row, 1, Qt::AlignCenter);
        // row advances only here, once per figure, giving rows 0, 1 and 2.
        figures->addWidget(figure, row++, 2);
    }
    figures->setColumnStretch(2, 1);
    // The figures fill row 3, under the three form rows, across columns 0 and 1; GO takes column 2
    // of the same row, at the right.
    grid->addLayout(figures, 3, 0, 1, 2);
    grid->addWidget(goButton_, 3, 2, Qt::AlignRight | Qt::AlignVCenter);
    // Off from the start: there is no route to fly until one is shown.
    setGoEnabled(false);

    // A new game shows the current galaxy in place of a picked one, zero figures in yellow without
    // marks, and GO off.
    connect(&session_, &GameSession::gameStarted, this, [this] {
        showGalaxy(session_.state().galaxies[session_.state().currentGalaxy]);
        resetFigures(QStringLiteral("0"), QStringLiteral("$0"));
        setGoEnabled(false);
    });
    // A loaded game leaves every line of the panel blank rather than zero, with GO off.
    connect(&session_, &GameSession::gameLoaded, this, [this] {
        for (QLabel* label :
             {selectedLocationLabel_, selectedSuppliesLabel_, selectedDemandsLabel_})
            label->clear();
        resetFigures(QString(), QString());
        setGoEnabled(false);
    });
    connect(&session_, &GameSession::destinationPicked, this, &RoutePanel::showRoute);
    // The kept game again: the destination as picked; without one, the galaxy here beside the
    // figures of the flight that brought the ship, or of none yet.
    connect(&session_, &GameSession::gameContinued, this, [this] {
        const GameState& state = session_.state();
        if (state.selectedCell != kNoCell) {
            showRoute();
            return;
        }
        showGalaxy(state.galaxies[state.currentGalaxy]);
        // A default Route counts as no flight yet. A kept flight's figures are shown as covered,
        // so neither mark appears, whatever the fuel and cash are now.
        if (state.route == Route{})
            resetFigures(QStringLiteral("0"), QStringLiteral("$0"));
        else
            showFigures(state.route, true, true);
        setGoEnabled(false);
    });
    // On arrival only the supplies and demands follow galaxy `to`; the location line and the
    // figures are left as they were.
    connect(&session_, &GameSession::arrived, this, [this](int to) {
        showSupplies(session_.state().galaxies[to]);
        setGoEnabled(false);
    });
    // Once the flight is over, GO comes back on only if canDepart allows a flight from the present
    // state.
    connect(&session_, &GameSession::flightOver, this,
            [this] { setGoEnabled(canDepart(session_.state())); });
}

// A click or menu choice that arrives while GO is off does nothing.
void RoutePanel::go() {
    if (goButton_->isEnabled()) session_.fly();
}

void RoutePanel::setGoEnabled(bool enabled) {
    goButton_->setEnabled(enabled);
    goMenu_->setEnabled(enabled);
}

void RoutePanel::showSupplies(const Galaxy& galaxy) {
    selectedSuppliesLabel_->setText(
        QString::fromStdString(goodsListText(galaxy.supplies, session_.catalogue())));
    selectedDemandsLabel_->setText(
        QString::fromStdString(goodsListText(galaxy.demands, session_.catalogue())));
}

void RoutePanel::showGalaxy(const Galaxy& galaxy) {
    selectedLocationLabel_->setText(QString::fromStdString(galaxy.name));
    showSupplies(galaxy);
}

// The same text goes to fuel and to time. The toll text is set as given, so the caller passes "$0"
// itself. Both figures are then marked covered, which hides the marks and clears their tooltips
// and descriptions.
void RoutePanel::resetFigures(const QString& fuelAndTime, const QString& toll) {
    fuelNeededLabel_->setText(fuelAndTime);
    timeNeededLabel_->setText(fuelAndTime);
    bridgeTollLabel_->setText(toll);
    showCovered(fuelNeededLabel_, fuelWarning_, true, QString());
    showCovered(bridgeTollLabel_, tollWarning_, true, QString());
}

// Covered means yellow, the mark hidden, and no tooltip or description. Short means red, the mark
// shown, and `shortOf` used both as the mark's tooltip and as the figure's description; for fuel
// the ship lacks, that text is "Not enough fuel".
void RoutePanel::showCovered(QLabel* figure, WarningMark* mark, bool covered,
                             const QString& shortOf) {
    setTextColour(figure, covered ? kYellow : kRed);
    mark->setVisible(!covered);
    mark->setToolTip(covered ? QString() : shortOf);
    figure->setAccessibleDescription(covered ? QString() : shortOf);
}

// Needs a picked cell: galaxyInCell turns state.selectedCell into the galaxy shown. Fuel and toll
// are judged separately by hasFuelFor and canPayToll, and GO follows canDepart.
void RoutePanel::showRoute() {
    const GameState& state = session_.state();
    showGalaxy(state.galaxies[galaxyInCell(state, state.selectedCell)]);
    showFigures(state.route, hasFuelFor(state, state.route), canPayToll(state, state.route));
    setGoEnabled(canDepart(state));
}

void RoutePanel::showFigures(const Route& route, bool fuelCovered, bool tollCovered) {
    fuelNeededLabel_->setText(QString::number(route.fuelNeeded));
    timeNeededLabel_->setText(QString::fromStdString(route.timeNeeded.text()));
    // The toll is plain digits after "$", so a toll of 1500 reads "$1500".
    bridgeTollLabel_->setText(QStringLiteral("$") + QString::number(route.toll));
    showCovered(fuelNeededLabel_, fuelWarning_, fuelCovered, tr("Not enough fuel"));
    showCovered(bridgeTollLabel_, tollWarning_, tollCovered, tr("Not enough cash"));
}

} // namespace zt
