// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules' texts and figures as the windows show them.
#include <QString>

#include <cstdint>
#include <string>

namespace zt {

// A text of the rules as the windows show it.
inline QString qtext(const std::string& text) {
    return QString::fromStdString(text);
}

// Money as the service windows show it: "$" and the amount grouped in threes.
QString moneyText(std::int64_t amount);

// A whole number as the service windows show levels and capacities: grouped in threes.
QString groupedText(std::int64_t number);

} // namespace zt
