// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sellForm.h"

#include "ui/GameSession.h"

#include <QLabel>

namespace zt {

namespace {

// The two markets share one layout and one set of captions. Only the object names of the window
// and of its title differ.
DealDialog::Texts sellTexts(MarketKind kind) {
    const bool post = kind == MarketKind::tradingPost;
    // Any kind other than the trading post gets the black-market names.
    return {post ? "sellForm" : "blackSellForm",
            post ? "sellFormTitle" : "blackSellFormTitle",
            QT_TRANSLATE_NOOP("zt::DealDialog", "Sell"),
            QT_TRANSLATE_NOOP("zt::DealDialog", "Selling Division"),
            {{{"Label1", QT_TRANSLATE_NOOP("zt::DealDialog", "Sell Good:"), "goodLabel"},
              {"Label3", QT_TRANSLATE_NOOP("zt::DealDialog", "Price:"), "priceLabel"},
              {"Label4", QT_TRANSLATE_NOOP("zt::DealDialog", "You Own:"), "quantityOwnedLabel"},
              {"Label7", QT_TRANSLATE_NOOP("zt::DealDialog", "Quantity Demanded:"),
               "quantityDemandedLabel"}}},
            QT_TRANSLATE_NOOP("zt::DealDialog", "Maximum number you can sell is:"),
            QT_TRANSLATE_NOOP("zt::DealDialog", "Sell how many?"),
            QT_TRANSLATE_NOOP("zt::DealDialog", "Amount to sell"),
            "sellButton",
            QT_TRANSLATE_NOOP("zt::DealDialog", "Sell")};
}

} // namespace

SellForm::SellForm(GameSession& session, MarketKind kind, QWidget* parent)
    : DealDialog(session, kind, sellTexts(kind), parent) {}

// The good sold is simply the dialog's current index, whatever the market.
int SellForm::good(const MarketView&) const {
    return index();
}

// A sale is priced at what the market pays for the good, its demand price.
std::int32_t SellForm::price(const MarketView& market) const {
    return market.demandPrice[index()];
}

// The typed amount goes to the session unparsed, together with the market and the good.
TradeOutcome SellForm::deal(std::string_view typed) {
    return session_.sell(kind_, index(), typed);
}

void SellForm::showFigures(const MarketView& market) {
    // Figures 2 and 3 show what the player owns and how much the market wants. The cap on the
    // amount comes from saleMaximum for this market and good.
    figure(2)->setText(QString::number(market.cargo[index()].quantity));
    figure(3)->setText(QString::number(market.demandQuantity[index()]));
    showMaximum(saleMaximum(market, index()));
}

} // namespace zt
