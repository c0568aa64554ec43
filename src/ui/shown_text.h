// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules' texts and figures as the windows show them.
#include "core/catalogue.h"
#include "core/text.h"

#include <QString>

#include <cstdint>
#include <string>

namespace zt {

// A text of the rules as the windows show it.
inline QString qtext(const std::string& text) {
    return QString::fromStdString(text);
}

// A text of the rules in the player's language (the game's English when it has no
// translation).
QString shownText(const Text& text);

// The catalogue's names of goods, black-market goods, ships and hazards in the player's
// language (galaxy names are names and stay as they are). Done once, when the catalogue is
// loaded; the rules never read a name.
void translateCatalogueNames(Catalogue& catalogue);

// Money as the service windows show it: "$" and the amount grouped in threes.
QString moneyText(std::int64_t amount);

// A whole number as the service windows show levels and capacities: grouped in threes.
QString groupedText(std::int64_t number);

} // namespace zt
