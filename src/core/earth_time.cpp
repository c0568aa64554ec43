// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/earth_time.h"

namespace zt {

// The text is kept exactly as read, so a loaded "2300.00" still shows two decimals.
std::optional<EarthTime> EarthTime::fromText(std::string_view text) {
    const auto value = Decimal::parse(text);
    if (!value) return std::nullopt;
    return EarthTime(*value, std::string(text));
}

// The shown text becomes the sum's shortest form: 2300.00 plus 1.5 shows "2301.5".
EarthTime EarthTime::plus(const Decimal& years) const {
    const Decimal sum = value_ + years;
    return EarthTime(sum, sum.text());
}

} // namespace zt
