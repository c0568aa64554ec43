// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/catalogue.h"
#include "core/game_state.h"
#include "core/random.h"
#include "events/event_outcome.h"
#include "events/irs_inspection.h"
#include "events/natural_hazard.h"
#include "events/space_pirates.h"

#include <cstdint>

namespace zt {

// A flight under way between two of the player's commands: what waits for the player and
// every value drawn for it. The ship has left and paid; it lands once nothing waits. A plain
// value, so that the game in play keeps it (and a saved game can) beside the state.
struct FlightStage {
    // What waits: one of the three event windows, or the landing.
    enum class Step : std::uint8_t { Hazard, Pirates, Irs, Arrival };
    Step step = Step::Arrival;
    std::int16_t from = 0; // the galaxy left
    std::int16_t to = 0;   // the galaxy flown to
    int distance = 0;      // R: the route's distance rounded, which sets the events' odds
    int hazard = 0;        // at the hazard: the one met (1..5)

    bool operator==(const FlightStage&) const = default;
};

// How a press of GO ended.
enum class FlightOutcome {
    GameEnded,     // the Earth time was past the end year
    NoDestination, // nothing picked on the map: nothing happened
    Departed,
};

// What a press of GO did: when the ship departed, whether the consumer trends shifted and
// where the flight stands.
struct Departure {
    FlightOutcome outcome = FlightOutcome::NoDestination;
    bool trendsShifted = false;
    FlightStage stage;
};

// A flight's 7 % interest on the debt, exact and rounded half to even ($50 -> $54), held at
// the 32-bit limit.
std::int32_t debtWithInterest(std::int32_t debt);

// One press of GO, the game's turn, up to the first event that waits for the player: nothing
// past the end year or without a destination; otherwise the 4-in-100 trends shift, every
// market dealt again, fuel, time and toll of the route figures and the interest paid, and
// then the hazard, pirates and IRS rolls until one of them strikes. Fuel and cash are not
// checked again (GO is only on when they suffice).
Departure depart(GameState& state, const Catalogue& catalogue, RandomSource& rng);

// The answers to the event at `stage`: the event's rule runs, then the rolls of the events
// after it until one strikes or the arrival waits. An answer to an event that does not wait
// is refused with std::logic_error and changes nothing.
EventOutcome answerHazard(GameState& state, const Catalogue& catalogue, FlightStage& stage,
                          HazardChoice choice, RandomSource& rng);
EventOutcome answerPirates(GameState& state, const Catalogue& catalogue, FlightStage& stage,
                           PiratesChoice choice, RandomSource& rng);
EventOutcome answerIrs(GameState& state, const Catalogue& catalogue, FlightStage& stage,
                       IrsChoice choice, RandomSource& rng);

// The flight's end, once the arrival waits: the destination becomes the current galaxy and
// nothing is selected. Refused with std::logic_error while an event waits.
void land(GameState& state, const FlightStage& stage);

} // namespace zt
