// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/PriceGuide.h"

namespace zt {

class GameSession;

// The guide to the usual prices of the twenty regular goods, in two columns of ten; opened
// from the Data Bank menu and from the Trading Post.
class NormalGoodsPricesForm : public PriceGuide {
    Q_OBJECT
  public:
    NormalGoodsPricesForm(GameSession& session, QWidget* parent);
};

} // namespace zt
