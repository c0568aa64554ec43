// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/PriceGuide.h"

namespace zt {

class GameSession;

// The guide to the usual prices of the six black-market goods; opened from the Black Market.
class BlackNormalGoodsPrices : public PriceGuide {
    Q_OBJECT
  public:
    BlackNormalGoodsPrices(GameSession& session, QWidget* parent);
};

} // namespace zt
