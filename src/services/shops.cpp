// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/shops.h"

#include "core/numbers.h"

#include <utility>

namespace zt {

namespace {

// The maximum and what sets it: the cash, unless the room left is smaller.
std::pair<std::int64_t, Limit> shopBound(const GameState& state, const Catalogue& catalogue,
                                         const Shop& shop) {
    const std::int64_t room =
        std::int64_t{stockCapacity(state, catalogue, shop)} - stockLevel(state, shop);
    const std::int64_t affordable = floorDivide(state.cash, shop.unitPrice);
    if (room < affordable) return {room, shop.room};
    return {affordable, Limit::Cash};
}

} // namespace

std::int64_t maxUnits(const GameState& state, const Catalogue& catalogue, const Shop& shop) {
    return shopBound(state, catalogue, shop).first;
}

ShopAnswer buyUnits(GameState& state, const Catalogue& catalogue, const Shop& shop,
                    std::string_view typed) {
    const auto units = readWholeAmount(typed);
    if (!units) return {refused(Refusal::Fraction)};
    if (const auto [most, limit] = shopBound(state, catalogue, shop); *units > most)
        return {refused(Refusal::AboveLimit, *units, most, limit)};
    // Within the maximum the level stays at or under the capacity and the cash at or above 0.
    const auto cost = static_cast<std::int32_t>(*units * shop.unitPrice);
    state.*shop.level = static_cast<std::int16_t>(stockLevel(state, shop) + *units);
    state.cash -= cost;
    return {{}, static_cast<std::int16_t>(*units), cost, maxUnits(state, catalogue, shop)};
}

} // namespace zt
