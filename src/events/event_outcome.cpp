// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/event_outcome.h"

#include "core/money.h"

#include <algorithm>
#include <cstdint>

namespace zt {

// Every slot of both lists becomes an empty item, and the count of units aboard goes to 0 with
// them.
void emptyHold(GameState& state) {
    state.cargo.fill(CargoItem{});
    state.blackCargo.fill(CargoItem{});
    state.cargoInHold = 0;
}

bool shieldsHold(GameState& state, int damage) {
    // Held at INT16_MIN so the cast cannot wrap a deep negative into positive shields; shields 10
    // and damage 10 leave 0, which counts as lost.
    const int left = std::max(state.shields - damage, int{INT16_MIN});
    state.shields = static_cast<std::int16_t>(left);
    return state.shields > 0;
}

void destroyShip(GameState& state, ShipLoss cause, EventOutcome& outcome) {
    outcome.messages.push_back(
        cause == ShipLoss::Hazard
            ? ZT_TRANSLATE_NOOP("zt::Rules",
                                "You tried to get through, but your ship was DESTROYED! You have "
                                "been given another Planet Hopper and your debt has been "
                                "increased by $10,000!")
            : ZT_TRANSLATE_NOOP("zt::Rules",
                                "You tried to get away, but your ship was DESTROYED! You have "
                                "been given another Planet Hopper and your debt has been "
                                "increased by $10,000!"));
    // Ship type 1 with the hopper's shields and fuel replaces the lost one; the cash is never
    // touched.
    emptyHold(state);
    state.shipType = 1;
    state.shields = kReplacementShields;
    state.fuel = kReplacementFuel;
    state.debt = addToDebt(state.debt, kReplacementShipCharge);
    // Tells the caller the ship was lost, beyond what the message says.
    outcome.shipDestroyed = true;
}

} // namespace zt
