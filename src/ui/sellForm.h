// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/DealDialog.h"

namespace zt {

// The sale dialog of a market: `sellForm` for the Trading Post, `blackSellForm` for the
// Black Market. Its index is the good sold; it stays open so that the player can sell again.
class SellForm : public DealDialog {
    Q_OBJECT
  public:
    SellForm(GameSession& session, MarketKind kind, QWidget* parent);

  private:
    int good(const MarketView& market) const override;
    std::int32_t price(const MarketView& market) const override;
    TradeOutcome deal(std::string_view typed) override;
    void showFigures(const MarketView& market) override;
};

} // namespace zt
