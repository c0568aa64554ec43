// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blackNormalGoodsPrices.h"

#include "ui/GameSession.h"
#include "ui/form_parts.h"

namespace zt {

namespace {

// Each item pairs a name, marked for translation in the zt::PriceGuide context, with a price range
// that is shown as written. The items are handed to PriceGuide in this order.
constexpr PriceGuide::Item kItems[] = {
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "Caffeine"), "$10,000 - 100,000"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "Password Lists"), "$1,000 - 10,000"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "Refurbished RAM"), "$500 - 5,000"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "Pirated Software"), "$100 - 1,000"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "Soma"), "$10 - 100"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "Modafinil"), "$10 - 100"},
};

} // namespace

// The title and button text are marked in the same context as the items, and the picture's file
// name is passed together with the session's data folder.
BlackNormalGoodsPrices::BlackNormalGoodsPrices(GameSession& session, QWidget* parent)
    : PriceGuide({"blackNormalGoodsPrices",
                  QT_TRANSLATE_NOOP("zt::PriceGuide", "Black Market Goods Prices"), "Command1",
                  QT_TRANSLATE_NOOP("zt::PriceGuide", "OK"), "blackmarket.jpg"},
                 kItems, 1, session.dataFolder(), parent) {}

} // namespace zt
