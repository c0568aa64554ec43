// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/DealDialog.h"

namespace zt {

// The purchase dialog of a market: `purchaseForm` for the Trading Post, `blackPurchaseForm`
// for the Black Market. Its index is a supply slot; it stays open so that the player can buy
// again.
class PurchaseForm : public DealDialog {
    Q_OBJECT
  public:
    PurchaseForm(GameSession& session, MarketKind kind, QWidget* parent);

  private:
    int good(const MarketView& market) const override;
    std::int32_t price(const MarketView& market) const override;
    TradeOutcome deal(std::string_view typed) override;
    void showFigures(const MarketView& market) override;
};

} // namespace zt
