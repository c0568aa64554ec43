// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/purchaseForm.h"

#include "ui/GameSession.h"

#include <QLabel>

namespace zt {

namespace {

DealDialog::Texts purchaseTexts(MarketKind kind) {
    const bool post = kind == MarketKind::tradingPost;
    // Both markets share every caption; only the object names of the window and of its title
    // differ, so the two dialogs can be told apart. The captions are only marked for translation
    // under zt::DealDialog here.
    return {post ? "purchaseForm" : "blackPurchaseForm",
            post ? "purchaseFormTitle" : "blackPurchaseFormTitle",
            QT_TRANSLATE_NOOP("zt::DealDialog", "Purchase"),
            QT_TRANSLATE_NOOP("zt::DealDialog", "Purchasing Division"),
            {{{"Label1", QT_TRANSLATE_NOOP("zt::DealDialog", "Purchase Good:"), "goodLabel"},
              {"Label3", QT_TRANSLATE_NOOP("zt::DealDialog", "Price:"), "priceLabel"},
              {"Label4", QT_TRANSLATE_NOOP("zt::DealDialog", "Quantity Available:"),
               "quantityAvailableLabel"},
              {"Label7", QT_TRANSLATE_NOOP("zt::DealDialog", "Unused Cargo Capacity:"),
               "unusedCapacity"}}},
            QT_TRANSLATE_NOOP("zt::DealDialog", "Maximum number you can buy is:"),
            QT_TRANSLATE_NOOP("zt::DealDialog", "Buy how many?"),
            QT_TRANSLATE_NOOP("zt::DealDialog", "Amount to buy"),
            "buyButton",
            QT_TRANSLATE_NOOP("zt::DealDialog", "Buy")};
}

} // namespace

PurchaseForm::PurchaseForm(GameSession& session, MarketKind kind, QWidget* parent)
    : DealDialog(session, kind, purchaseTexts(kind), parent) {}

int PurchaseForm::good(const MarketView& market) const {
    // index() picks a supply slot; supplies, supplyPrice and supplyQuantity are read at that same
    // slot.
    return market.supplies[index()];
}

std::int32_t PurchaseForm::price(const MarketView& market) const {
    return market.supplyPrice[index()];
}

TradeOutcome PurchaseForm::deal(std::string_view typed) {
    // The typed text goes to the session unparsed; checking it and saying what went wrong come
    // back in the TradeOutcome.
    return session_.buy(kind_, index(), typed);
}

void PurchaseForm::showFigures(const MarketView& market) {
    figure(2)->setText(QString::number(market.supplyQuantity[index()]));
    figure(3)->setText(QString::number(freeRoom(market.state, market.catalogue)));
    showMaximum(purchaseMaximum(market, index()));
}

} // namespace zt
