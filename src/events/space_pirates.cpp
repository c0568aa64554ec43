// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/space_pirates.h"

#include <string>

namespace zt {
namespace {

// The pirates catch the ship: they take the cargo and shoot down shields.
// `caught` says how the pirates catch up; %1 is the shield units their fire costs.
void capture(GameState& state, const char* caught, RandomSource& rng, EventOutcome& outcome) {
    // Draws the damage first, so the random draws stay in the same order whether or not the ship
    // survives.
    const int damage = wholeBetween(rng, 10, 40);
    // Whether the shields hold is settled before the hold is emptied. The cargo is lost in both
    // branches, and only a ship that survives gets the message naming the damage.
    const bool survived = shieldsHold(state, damage);
    emptyHold(state);
    if (survived) {
        // The damage fills the %1 of the caller's text as plain, untranslated text.
        outcome.messages.push_back({caught, {Text::plain(std::to_string(damage))}});
    } else {
        // Runs after emptyHold, so a destroyed ship has also lost its cargo.
        destroyShip(state, ShipLoss::Pirates, outcome);
    }
}

// Used both when a run fails and when the authorities leave the ship to the pirates. capture
// supplies the %1.
const char* const kAfterTakingOut = ZT_TRANSLATE_NOOP(
    "zt::Rules",
    "After taking out %1 shield units the pirates catch up to you and take your cargo!");

} // namespace

EventOutcome meetPirates(GameState& state, const Catalogue& catalogue, PiratesChoice choice,
                         RandomSource& rng) {
    EventOutcome outcome;
    switch (choice) {
    case PiratesChoice::Run: {
        const int roll = rollPercent(rng);
        // A faster ship lowers the threshold by 3 per point of speed factor. With a speed factor
        // of 5, any roll below 25 is caught.
        if (roll < 40 - 3 * currentShip(state, catalogue).speedFactor()) {
            capture(state, kAfterTakingOut, rng, outcome);
        } else {
            outcome.messages.push_back(ZT_TRANSLATE_NOOP(
                "zt::Rules", "You get away from the pirates but hear the words "
                             "\"Next time...\" come over the communication line."));
        }
        break;
    }
    case PiratesChoice::DumpCargo:
        // Dumping draws no random number and costs no shields. The cargo goes and the ship always
        // escapes.
        emptyHold(state);
        outcome.messages.push_back(ZT_TRANSLATE_NOOP(
            "zt::Rules", "Your cargo has been jetisoned. The pirates stop to pick it "
                         "up allowing you to escape."));
        break;
    case PiratesChoice::CallForHelp:
        // Black-market goods are checked before any police roll, so in this case no percent roll
        // is drawn before the capture's damage draw.
        if (blackCargoUnits(state) > 0) {
            outcome.messages.push_back(ZT_TRANSLATE_NOOP(
                "zt::Rules", "The authorities come but find black market goods on "
                             "your ship and leave you to the pirates."));
            capture(state, kAfterTakingOut, rng, outcome);
        } else if (rollPercent(rng) < 75) {
            outcome.messages.push_back(ZT_TRANSLATE_NOOP(
                "zt::Rules",
                "The Zenthari Police arrive just in time to save you. As they are being led "
                "off, you hear one of the pirates say you are now a marked man!"));
        } else {
            // A late police arrival has its own text, but the loss is the same as any other
            // capture.
            capture(state,
                    ZT_TRANSLATE_NOOP("zt::Rules",
                                      "The Zenthari Police don't make it in time, and after "
                                      "taking out %1 shield units the pirates catch up to you "
                                      "and take your cargo!"),
                    rng, outcome);
        }
        break;
    }
    return outcome;
}

} // namespace zt
