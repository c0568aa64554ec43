// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game_state.h"

namespace zt {

// Summed in 64 bits so six 32-bit quantities cannot overflow; an empty hold gives 0.
std::int64_t blackCargoUnits(const GameState& state) {
    std::int64_t units = 0;
    for (const CargoItem& item : state.blackCargo)
        units += item.quantity;
    return units;
}

// Only market data is zeroed, in every galaxy; names, map positions and the player's own cargo are
// left as they are.
void clearMarkets(GameState& state) {
    for (Galaxy& g : state.galaxies) {
        g.demands.fill(0);
        g.supplies.fill(0);
        g.blackDemands.fill(0);
        g.blackSupplies.fill(0);
        g.demandQuantity.fill(0);
        g.demandPrice.fill(0);
        g.supplyQuantity.fill(0);
        g.supplyPrice.fill(0);
        g.blackDemandQuantity.fill(0);
        g.blackDemandPrice.fill(0);
        g.blackSupplyQuantity.fill(0);
        g.blackSupplyPrice.fill(0);
    }
}

} // namespace zt
