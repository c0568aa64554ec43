// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "travel/flight.h"

#include "core/money.h"
#include "core/numbers.h"
#include "events/event_rolls.h"
#include "market/market.h"
#include "travel/route.h"

#include <stdexcept>

namespace zt {

namespace {

// depart shifts the consumer trends when rollPercent gives less than this.
constexpr int kTrendsShiftBelow = 5;

using Step = FlightStage::Step;

// The rolls of the events from `first` on, in their order, until one strikes: each event is
// answered before the next one rolls, so the IRS counts the black cargo the pirates left.
void rollFrom(Step first, const GameState& state, FlightStage& stage, RandomSource& rng) {
    const int r = stage.distance;
    // Cleared first, so a hazard number from an earlier window does not linger once the pirates,
    // the IRS or the arrival waits.
    stage.hazard = 0;
    // The Step order Hazard < Pirates < Irs < Arrival picks the events still to come. &&
    // short-circuits, so an event already passed draws no roll, and the draws from rng keep one
    // fixed sequence.
    if (first <= Step::Hazard && hazardStrikes(rollPercent(rng), r)) {
        stage.step = Step::Hazard;
        stage.hazard = drawHazard(rng);
        return;
    }
    if (first <= Step::Pirates && piratesAttack(rollPercent(rng), r)) {
        stage.step = Step::Pirates;
        return;
    }
    // The black cargo is counted now, after any pirate answer has changed the hold.
    if (first <= Step::Irs && irsInspects(rollPercent(rng), r, blackCargoUnits(state))) {
        stage.step = Step::Irs;
        return;
    }
    stage.step = Step::Arrival;
}

void expectStep(const FlightStage& stage, Step step) {
    if (stage.step != step) throw std::logic_error("the flight does not wait for that");
}

// The answer to the event `step` that the flight waits at: the event's rule, then the rolls
// of the events after it.
template <class Rule>
EventOutcome answerEvent(Step step, GameState& state, FlightStage& stage, RandomSource& rng,
                         Rule rule) {
    // Checked before the rule runs, so a refused answer draws nothing and changes nothing.
    expectStep(stage, step);
    EventOutcome outcome = rule();
    // The next step in the enum. After Irs this rolls nothing and leaves the arrival waiting.
    rollFrom(static_cast<Step>(static_cast<int>(step) + 1), state, stage, rng);
    return outcome;
}

} // namespace

std::int32_t debtWithInterest(std::int32_t debt) {
    // The product is taken in 64 bits, so a debt near the 32-bit limit cannot overflow before
    // heldMoney caps it. $150 gives 16050 / 100 = 160.5, which rounds to the even $160.
    return heldMoney(divideHalfEven(static_cast<std::int64_t>(debt) * 107, 100));
}

Departure depart(GameState& state, const Catalogue& catalogue, RandomSource& rng) {
    Departure out;
    // Checked before anything changes, so a game past its end year spends nothing.
    if (state.earthTime.isAfterYear(state.endYear)) {
        out.outcome = FlightOutcome::GameEnded;
        return out;
    }
    const int dest = galaxyInCell(state, state.selectedCell);
    // With no galaxy in the selected cell, the default NoDestination outcome is returned and the
    // state is left untouched.
    if (dest == 0) return out;

    out.outcome = FlightOutcome::Departed;
    // The draws from rng come in this order: the trend roll, the trend shift, the new market deal,
    // then the event rolls.
    out.trendsShifted = rollPercent(rng) < kTrendsShiftBelow;
    if (out.trendsShifted) shiftTrends(state, rng);
    refreshMarkets(state, catalogue, rng);

    // These route figures were worked out when the destination was picked; they are not worked out
    // again here.
    const Route route = state.route;
    state.fuel = static_cast<std::int16_t>(state.fuel - route.fuelNeeded);
    state.earthTime = state.earthTime.plus(route.timeNeeded);
    state.cash = heldMoney(static_cast<std::int64_t>(state.cash) - route.toll);
    state.debt = debtWithInterest(state.debt);

    // Taken before landing moves currentGalaxy to the destination.
    out.stage.from = state.currentGalaxy;
    out.stage.to = static_cast<std::int16_t>(dest);
    out.stage.distance = roundedDistance(route);
    rollFrom(Step::Hazard, state, out.stage, rng);
    return out;
}

EventOutcome answerHazard(GameState& state, const Catalogue&, FlightStage& stage,
                          HazardChoice choice, RandomSource& rng) {
    return answerEvent(Step::Hazard, state, stage, rng,
                       [&] { return passHazard(state, choice, rng); });
}

EventOutcome answerPirates(GameState& state, const Catalogue& catalogue, FlightStage& stage,
                           PiratesChoice choice, RandomSource& rng) {
    return answerEvent(Step::Pirates, state, stage, rng,
                       [&] { return meetPirates(state, catalogue, choice, rng); });
}

EventOutcome answerIrs(GameState& state, const Catalogue& catalogue, FlightStage& stage,
                       IrsChoice choice, RandomSource& rng) {
    return answerEvent(Step::Irs, state, stage, rng,
                       [&] { return faceIrs(state, catalogue, choice, rng); });
}

void land(GameState& state, const FlightStage& stage) {
    // Refused while an event still waits, before anything changes.
    expectStep(stage, Step::Arrival);
    state.currentGalaxy = stage.to;
    state.selectedCell = kNoCell;
}

} // namespace zt
