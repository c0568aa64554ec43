// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules' texts and figures as the windows show them.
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

// Money as the service windows show it: "$" and the amount grouped in threes.
QString moneyText(std::int64_t amount);

// A whole number as the service windows show levels and capacities: grouped in threes.
QString groupedText(std::int64_t number);

} // namespace zt
