// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/purchaseForm.h"

#include "ui/GameSession.h"

#include <QLabel>

namespace zt {

namespace {

DealDialog::Texts purchaseTexts(MarketKind kind) {
    const bool post = kind == MarketKind::tradingPost;
    return {post ? "purchaseForm" : "blackPurchaseForm",
            post ? "purchaseFormTitle" : "blackPurchaseFormTitle",
            "Purchase",
            "Purchasing Division",
            {{{"Label1", "Purchase Good:", "goodLabel"},
              {"Label3", "Price:", "priceLabel"},
              {"Label4", "Quantity Available:", "quantityAvailableLabel"},
              {"Label7", "Unused Cargo Capacity:", "unusedCapacity"}}},
            "Maximum number you can buy is:",
            "Buy how many?",
            "Amount to buy",
            "buyButton",
            "Buy"};
}

} // namespace

PurchaseForm::PurchaseForm(GameSession& session, MarketKind kind, QWidget* parent)
    : DealDialog(session, kind, purchaseTexts(kind), parent) {}

int PurchaseForm::good(const MarketView& market) const {
    return market.supplies[index()];
}

std::int32_t PurchaseForm::price(const MarketView& market) const {
    return market.supplyPrice[index()];
}

TradeOutcome PurchaseForm::deal(std::int64_t units) {
    return session_.buy(kind_, index(), units);
}

void PurchaseForm::showFigures(const MarketView& market) {
    figure(2)->setText(QString::number(market.supplyQuantity[index()]));
    figure(3)->setText(QString::number(freeRoom(market.state, market.catalogue)));
    showMaximum(purchaseMaximum(market, index()));
}

} // namespace zt
