// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/natural_hazard.h"

namespace zt {

// A hazard number from 1 to kHazards, the range by which hazardPrompt indexes hazardNames.
int drawHazard(RandomSource& rng) {
    return wholeBetween(rng, 1, kHazards);
}

Text hazardPrompt(const Catalogue& catalogue, int hazard) {
    // The hazard's name is a plain part, so only the template is translated.
    return {ZT_TRANSLATE_NOOP("zt::Rules", "%1 has been detected. What do you wish to do?"),
            {Text::plain(catalogue.hazardNames[hazard])}};
}

EventOutcome passHazard(GameState& state, HazardChoice choice, RandomSource& rng) {
    EventOutcome outcome;
    // Going around draws only the years, 1 to 20, and leaves the ship and its shields untouched.
    if (choice == HazardChoice::GoAround) {
        const int years = wholeBetween(rng, 1, 20);
        state.earthTime = state.earthTime.plus(Decimal::whole(years));
        outcome.messages.push_back(
            {ZT_TRANSLATE_NOOP("zt::Rules",
                               "You went around the hazard, but it cost you %1 years of your "
                               "valuable time!"),
             {Text::plain(std::to_string(years))}});
        return outcome;
    }
    // With 30 shields, damage 29 leaves 1 and the ship goes on; damage 30 or more leaves 0 or less
    // and the ship is destroyed.
    const int damage = wholeBetween(rng, 5, 40);
    if (shieldsHold(state, damage)) {
        outcome.messages.push_back(
            {ZT_TRANSLATE_NOOP("zt::Rules", "You went through, but it cost you %1 shield units!"),
             {Text::plain(std::to_string(damage))}});
    } else {
        destroyShip(state, ShipLoss::Hazard, outcome);
    }
    return outcome;
}

} // namespace zt
