// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/buyNewShipForm.h"

#include "services/shipyard.h"
#include "ui/GameSession.h"
#include "ui/ReasonLabel.h"
#include "ui/form_parts.h"
#include "ui/look.h"
#include "ui/shown_text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zt {

namespace {

// The shipyard's list, entry i naming ship i + 1, as the shipyard has always spelt it.
const char* const kShipEntries[] = {QT_TRANSLATE_NOOP("zt::BuyNewShipForm", "Planet Hopper"),
                                    QT_TRANSLATE_NOOP("zt::BuyNewShipForm", "Cargo Caravel"),
                                    QT_TRANSLATE_NOOP("zt::BuyNewShipForm", "Galactic Galleon"),
                                    QT_TRANSLATE_NOOP("zt::BuyNewShipForm", "Class I Frigate"),
                                    QT_TRANSLATE_NOOP("zt::BuyNewShipForm", "Class II Frigate"),
                                    QT_TRANSLATE_NOOP("zt::BuyNewShipForm", "Class III Grigate"),
                                    QT_TRANSLATE_NOOP("zt::BuyNewShipForm", "Zenthari Intrepid!")};
// One entry per ship type is required, because everywhere in this file row + 1 is used as the ship
// number.
static_assert(std::size(kShipEntries) == kShipTypes);

} // namespace

// Builds the shipyard once. showCurrentShip fills the money figures and the selection on each
// opening, and shipList_Click fills the specifications.
BuyNewShipForm::BuyNewShipForm(GameSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setUpWindow(this, "buyNewShipForm", tr("Buy New Ship"));

    currentShipLabel_ = valueLabel("currentShipLabel", this);
    // Wide enough for whichever ship the player flies, in their language.
    int widestShip = 0;
    // Sets each ship's name, ships 1 to kShipTypes, in turn and keeps the widest size hint. This
    // way the label never changes width with the ship flown. The last name set here is overwritten
    // by showCurrentShip.
    for (int ship = 1; ship <= kShipTypes; ++ship) {
        currentShipLabel_->setText(qtext(session_.catalogue().ships[ship].name));
        widestShip = std::max(widestShip, currentShipLabel_->sizeHint().width());
    }
    currentShipLabel_->setMinimumWidth(widestShip);
    cashLabel_ = valueLabel("cashLabel", this);
    debtLabel_ = valueLabel("debtLabel", this);
    netCashLabel_ = valueLabel("netCashLabel", this);
    auto* money = new QGridLayout;
    money->setHorizontalSpacing(16);
    // These captions have no object names; only their text and order matter.
    addFormRows(money, 0,
                {{nullptr, tr("Current Ship:"), currentShipLabel_},
                 {nullptr, tr("Cash:"), cashLabel_},
                 {nullptr, tr("Debt:"), debtLabel_},
                 {nullptr, tr("Net Cash:"), netCashLabel_}});
    QLabel* netCashOnly = captionLabel("Label8",
                                       tr("Zenthari Shipyards does not accept cash on loan from a "
                                          "bank. You may only buy ships with net cash (at left)."),
                                       this);
    netCashOnly->setWordWrap(true);
    // As wide as the figures above it when they are wider, so that its lines are counted at
    // the width it is shown.
    netCashOnly->setFixedWidth(std::max(charsWide(netCashOnly, 37), money->sizeHint().width()));
    // Under the net cash: why the ship selected cannot be bought.
    reason_ = new ReasonLabel(this);
    // The left column: the money figures, the net-cash rule and the reason line, stacked with
    // 12-pixel gaps.
    auto* left = new QVBoxLayout;
    left->setSpacing(12);
    left->addLayout(money);
    left->addWidget(netCashOnly);
    left->addWidget(reason_);
    // The stretch keeps the column's contents at the top when the specifications box is taller.
    left->addStretch();

    shipList_ = new QListWidget(this);
    shipList_->setObjectName(QStringLiteral("shipList"));
    shipList_->setAccessibleName(tr("Select Ship"));
    // tr translates at run time the texts marked with QT_TRANSLATE_NOOP. Both use the
    // zt::BuyNewShipForm context, so they match.
    for (const char* entry : kShipEntries)
        shipList_->addItem(tr(entry));
    // High enough for every entry without scrolling: one row's height times the number of ships,
    // plus the frame at top and bottom. For example, 20-pixel rows and a 1-pixel frame give 20 × 7
    // + 2 = 142.
    shipList_->setFixedHeight(shipList_->sizeHintForRow(0) * kShipTypes +
                              2 * shipList_->frameWidth());
    auto* middle = new QVBoxLayout;
    middle->setSpacing(4);
    middle->addWidget(captionLabel(nullptr, tr("Select Ship:"), this));
    middle->addWidget(shipList_);
    middle->addStretch();

    auto* specs = new QGroupBox(tr("Specifications:"), this);
    specs->setObjectName(QStringLiteral("Frame2"));
    typeLabel_ = valueLabel("typeLabel", specs);
    costLabel_ = valueLabel("costLabel", specs);
    speedLabel_ = valueLabel("speedLabel", specs);
    cargoCapacityLabel_ = valueLabel("cargoCapacityLabel", specs);
    fuelCapacityLabel_ = valueLabel("fuelCapacityLabel", specs);
    shieldCapacityLabel_ = valueLabel("shieldCapacityLabel", specs);
    auto* specGrid = new QGridLayout(specs);
    addFormRows(specGrid, 0,
                {{nullptr, tr("Type:"), typeLabel_},
                 {nullptr, tr("Cost:"), costLabel_},
                 {nullptr, tr("Speed:"), speedLabel_},
                 {nullptr, tr("Cargo Capacity:"), cargoCapacityLabel_},
                 {nullptr, tr("Fuel Capacity:"), fuelCapacityLabel_},
                 {nullptr, tr("Shield Capacity:"), shieldCapacityLabel_}});

    auto* columns = new QHBoxLayout;
    columns->setSpacing(16);
    columns->addLayout(left);
    columns->addLayout(middle);
    // AlignTop keeps the box at its own height at the top of the row instead of being stretched.
    columns->addWidget(specs, 0, Qt::AlignTop);

    buyShipButton_ = actionButton("buyShipButton", tr("Buy Selected Ship"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(buyShipButton_);
    buttons->addWidget(doneButton(this));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headingLabel("Label1", tr("Zenthari Shipyards"), 1.5, this));
    layout->addWidget(headingLabel("Label2", tr("New Ships Division"), 1.1, this));
    layout->addLayout(columns);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // currentRowChanged fires for keyboard moves as well as clicks, but not when the row stays the
    // same.
    connect(shipList_, &QListWidget::currentRowChanged, this, &BuyNewShipForm::shipList_Click);
    connect(buyShipButton_, &QPushButton::clicked, this, &BuyNewShipForm::buyShipButton_Click);
}

// The figures and selection are set before exec blocks, so the first thing shown is the ship
// flown.
void BuyNewShipForm::openShipyard() {
    showCurrentShip();
    exec();
}

void BuyNewShipForm::showCurrentShip() {
    const GameState& state = session_.state();
    currentShipLabel_->setText(qtext(currentShip(state, session_.catalogue()).name));
    cashLabel_->setText(moneyText(state.cash));
    debtLabel_->setText(moneyText(state.debt));
    netCashLabel_->setText(moneyText(netCashShown(state)));
    // Selecting the entry shows its figures and, being the current ship, disables
    // the buy button; reselecting the same entry must do so too.
    const int row = state.shipType - 1;
    // setCurrentRow to the row already current emits no currentRowChanged, so the handler is
    // called directly.
    if (shipList_->currentRow() == row)
        shipList_Click(row);
    else
        shipList_->setCurrentRow(row);
}

// A cleared selection gives row −1 and so ship 0. The contains check then returns early and leaves
// the previous figures in place.
void BuyNewShipForm::shipList_Click(int row) {
    const int ship = row + 1;
    const Catalogue& catalogue = session_.catalogue();
    if (!catalogue.ships.contains(ship)) return;
    const ShipSpec& spec = catalogue.ships[ship];
    typeLabel_->setText(qtext(spec.name));
    costLabel_->setText(moneyText(spec.price));
    speedLabel_->setText(qtext(spec.speed));
    cargoCapacityLabel_->setText(QString::number(spec.cargoCapacity));
    fuelCapacityLabel_->setText(QString::number(spec.fuelCapacity));
    shieldCapacityLabel_->setText(QString::number(spec.shieldCapacity));
    // shipAnswer judges the selected ship against the state. The button is enabled only when that
    // answer is done.
    const Answer answer = shipAnswer(session_.state(), catalogue, ship);
    buyShipButton_->setEnabled(answer.done());
    // The button is off, so nothing beeps; the line says why. "Current Ship:" already names
    // the ship flown, which is selected whenever the shipyard opens.
    const bool flown = answer.refusal == Refusal::SameShip;
    // For the ship already flown the line is left blank; any other refusal is shown in words.
    reason_->showReason(flown ? QString() : shownText(refusalReason(answer)));
}

void BuyNewShipForm::buyShipButton_Click() {
    // Buys the ship at the selected row. After an accepted purchase, showCurrentShip rereads the
    // state and reselects its ship, which also updates the button and the reason line.
    if (!reason_->showAnswer(session_.buyShip(shipList_->currentRow() + 1))) return;
    showCurrentShip();
}

} // namespace zt
