// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shopForm.h"

#include "ui/ClickableLabel.h"
#include "ui/GameSession.h"
#include "ui/NumberBox.h"
#include "ui/ReasonLabel.h"
#include "ui/form_parts.h"
#include "ui/look.h"
#include "ui/shown_text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace zt {

// The fuel shop's texts and object names. How it sells is decided by kFuelShop, which the form
// keeps by reference.
const ShopWindow kBuyFuelForm{
    "buyFuelForm",
    QT_TRANSLATE_NOOP("zt::ShopForm", "Buy Fuel"),
    QT_TRANSLATE_NOOP("zt::ShopForm", "Refueling Division"),
    "currentFuelLevelLabel",
    QT_TRANSLATE_NOOP("zt::ShopForm", "Current Fuel Level:"),
    "fuelCapacityLabel",
    QT_TRANSLATE_NOOP("zt::ShopForm", "Fuel Capacity:"),
    QT_TRANSLATE_NOOP("zt::ShopForm", "Fuel Costs $10 per unit"),
    QT_TRANSLATE_NOOP("zt::ShopForm", "Buy Fuel Units:"),
    QT_TRANSLATE_NOOP("zt::ShopForm", "Fuel units to buy"),
    QT_TRANSLATE_NOOP("zt::ShopForm", "Maxiumum number of units you can buy:"),
    kFuelShop};

// The shield shop's texts and object names, on the same layout as the fuel shop. The shop it sells
// from is kShieldShop.
const ShopWindow kRepairShieldForm{
    "repairShieldForm",
    QT_TRANSLATE_NOOP("zt::ShopForm", "Buy Shield Repairs"),
    QT_TRANSLATE_NOOP("zt::ShopForm", "Shield Replenishment Division"),
    "currentShieldLevelLabel",
    QT_TRANSLATE_NOOP("zt::ShopForm", "Current Shield Level:"),
    "shieldCapacityLabel",
    QT_TRANSLATE_NOOP("zt::ShopForm", "Shield Capacity:"),
    QT_TRANSLATE_NOOP("zt::ShopForm", "Shields Cost $100 per unit"),
    QT_TRANSLATE_NOOP("zt::ShopForm", "Buy Shield Units:"),
    QT_TRANSLATE_NOOP("zt::ShopForm", "Shield units to buy"),
    QT_TRANSLATE_NOOP("zt::ShopForm", "Maximum number of units you can buy:"),
    kShieldShop};

ShopForm::ShopForm(GameSession& session, QWidget* parent, const ShopWindow& window)
    : QDialog(parent), session_(session), shop_(window.shop) {
    setUpWindow(this, window.name, tr(window.caption));

    levelLabel_ = valueLabel(window.levelName, this);
    capacityLabel_ = valueLabel(window.capacityName, this);
    auto* figures = new QGridLayout;
    figures->setHorizontalSpacing(16);
    // Level and capacity take rows 0 and 1 of the figures grid, each with its caption label.
    addFormRows(figures, 0,
                {{"Label3", tr(window.levelCaption), levelLabel_},
                 {"Label4", tr(window.capacityCaption), capacityLabel_}});

    auto* actions = new QGroupBox(tr("Actions"), this);
    actions->setObjectName(QStringLiteral("Frame1"));
    number_ = amountBox("Number", tr(window.entryName), actions);
    maxLabel_ = fillFigure("maxLabel", actions);
    QPushButton* buyButton = actionButton("buyButton", tr("Buy"), actions);
    number_->setAction(buyButton);
    auto* actionGrid = new QGridLayout(actions);
    addFormRows(
        actionGrid, 0,
        {{"Label6", tr(window.entryPrompt), number_}, {"Label7", tr(window.maxPrompt), maxLabel_}});
    // The Buy button sits in column 2 of row 0, beside the amount box.
    actionGrid->addWidget(buyButton, 0, 2);
    // Under the boxes: why the shop refused a purchase.
    reason_ = new ReasonLabel(actions);
    // The reason spans all three columns of row 2, under the two form rows.
    actionGrid->addWidget(reason_, 2, 0, 1, 3);
    reason_->explainTyping(number_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headingLabel("Label1", tr("Zenthari Shipyards"), 1.5, this));
    layout->addWidget(headingLabel("Label2", tr(window.division), 1.1, this));
    layout->addLayout(figures);
    layout->addWidget(captionLabel("Label5", tr(window.priceText), this));
    layout->addWidget(actions);
    QPushButton* done = doneButton(this);
    layout->addWidget(done, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The tab order runs from the amount to Buy, then to the maximum, then to Done.
    tabChain({number_, buyButton, maxLabel_, done});

    connect(buyButton, &QPushButton::clicked, this, &ShopForm::buyButton_Click);
    // The lambda reads the label's text only when it runs, so the box is filled with the maximum
    // as last set by openShop or buyButton_Click.
    fillsBox(maxLabel_, number_, [this] { return maxLabel_->text(); });
}

void ShopForm::openShop() {
    // The level, capacity and maximum are worked out again at each opening from the session's
    // current state.
    showLevel();
    capacityLabel_->setText(
        groupedText(stockCapacity(session_.state(), session_.catalogue(), shop_)));
    maxLabel_->setText(QString::number(maxUnits(session_.state(), session_.catalogue(), shop_)));
    reason_->showReason(QString()); // a reason of the last visit no longer holds
    number_->focusKeptText();
    exec();
}

void ShopForm::showLevel() {
    levelLabel_->setText(groupedText(stockLevel(session_.state(), shop_)));
}

void ShopForm::buyButton_Click() {
    const ShopAnswer answer = session_.buyUnits(shop_, number_->text().toStdString());
    // When showAnswer returns false, the level and the maximum are left as they were. Only an
    // answer it accepts refreshes them.
    if (!reason_->showAnswer(answer)) return;
    showLevel();
    // The new maximum is taken from the answer itself rather than computed again.
    maxLabel_->setText(QString::number(answer.maximum));
}

} // namespace zt
