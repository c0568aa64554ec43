// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/shipyard.h"

namespace zt {

Refusal shipRefusal(const GameState& state, const Catalogue& catalogue, int ship) {
    if (!catalogue.ships.contains(ship)) return Refusal::NoSuchShip;
    if (ship == state.shipType) return Refusal::SameShip;
    if (netCash(state) < catalogue.ships[ship].price) return Refusal::NetCashShort;
    return Refusal::None;
}

Answer shipAnswer(const GameState& state, const Catalogue& catalogue, int ship) {
    const Refusal why = shipRefusal(state, catalogue, ship);
    if (why != Refusal::NetCashShort) return refused(why);
    return refused(why, catalogue.ships[ship].price, netCash(state));
}

ShipAnswer buyShip(GameState& state, const Catalogue& catalogue, int ship) {
    if (const Answer why = shipAnswer(state, catalogue, ship); !why.done()) return {why};
    const ShipSpec& spec = catalogue.ships[ship];
    // Net cash covers the price, so cash less the price stays at or above the debt.
    state.cash -= spec.price;
    state.shipType = static_cast<std::int16_t>(ship);
    state.fuel = spec.fuelCapacity;
    state.shields = spec.shieldCapacity;
    return {{}, spec.price};
}

} // namespace zt
