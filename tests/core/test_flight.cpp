// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "flight_draws.h"
#include "support.h"
#include "travel/flight.h"
#include "travel/route.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace zt {
namespace {

using test::drawFor;
using test::shippedCatalogue;
using test::startedGame;
using Step = FlightStage::Step;

// A flight flown to its end: how it departed and every stage it waited at, the arrival last.
struct Flown {
    Departure departure;
    std::vector<FlightStage> stages;
};

// Flies to `cell` with the given trends roll and hazard, pirates and IRS rolls, each followed
// by its event's draws; the player goes around a hazard and dumps the cargo for the pirates
// and the IRS (neither draws). A flight that draws more than the rules say runs the script
// dry, one that draws less leaves draws over.
Flown flyTo(GameState& s, int cell, int trendRoll = 50, std::array<int, 3> rolls = {100, 100, 100},
            const std::array<std::vector<float>, 3>& eventDraws = {}) {
    EXPECT_TRUE(selectDestination(s, shippedCatalogue(), cell));
    test::Draws draws;
    test::addFlightDraws(draws, trendRoll, rolls, eventDraws);
    Flown flown{depart(s, shippedCatalogue(), draws), {}};
    EXPECT_EQ(flown.departure.outcome, FlightOutcome::Departed);
    FlightStage& stage = flown.departure.stage;
    for (;;) {
        flown.stages.push_back(stage);
        switch (stage.step) {
        case Step::Hazard:
            answerHazard(s, shippedCatalogue(), stage, HazardChoice::GoAround, draws);
            continue;
        case Step::Pirates:
            answerPirates(s, shippedCatalogue(), stage, PiratesChoice::DumpCargo, draws);
            continue;
        case Step::Irs:
            answerIrs(s, shippedCatalogue(), stage, IrsChoice::DumpCargo, draws);
            continue;
        case Step::Arrival:
            land(s, stage);
            return flown;
        }
    }
}

std::vector<Step> steps(const Flown& flown) {
    std::vector<Step> seen;
    for (const FlightStage& stage : flown.stages)
        seen.push_back(stage.step);
    return seen;
}

// That a flight pays its toll, fuel, time and interest and lands where it was sent, that GO
// past the end year ends the game and GO with nothing picked goes nowhere, both changing
// nothing, and that an answer to a stage the flight does not wait at is refused and changes
// nothing, the soak proves on every flight; that an event waits with the ship paid and the
// hazard drawn, the flight window's test.

// Trends shift on a roll below 5: every list is dealt again.
TEST(Flight, TheTrendsShiftOnARollBelowFive) {
    GameState s = startedGame();
    const GameState before = s;
    EXPECT_TRUE(flyTo(s, 9, 4).departure.trendsShifted);
    EXPECT_NE(s.galaxies[1].demands, before.galaxies[1].demands);
    EXPECT_FALSE(flyTo(s, 8, 5).departure.trendsShifted);
}

TEST(Flight, WaitsAtEachEventByDistanceAndBlackCargoInTheirOrder) {
    const std::vector<float> asteroids = {drawFor(2, 1, 5), drawFor(7, 1, 20)};
    // The cell flown to (9: R 1, 21: R 2, 42: R 6), the black units aboard, the rolls, the
    // hazard's draws and the steps waited at.
    const struct {
        int cell, blackUnits;
        std::array<int, 3> rolls;
        std::vector<float> hazardDraws;
        std::vector<Step> steps;
    } cases[] = {
        {9, 0, {4, 4, 1}, asteroids, {Step::Hazard, Step::Pirates, Step::Arrival}},
        {9, 0, {5, 5, 100}, {}, {Step::Arrival}},
        {42, 0, {30, 29, 100}, {}, {Step::Pirates, Step::Arrival}},
        {21, 20, {100, 100, 1}, {}, {Step::Irs, Step::Arrival}}, // R × units ÷ 20 = 2
        {21, 20, {100, 100, 2}, {}, {Step::Arrival}},
        // The IRS counts the black cargo left after the pirates have taken it all.
        {42, 1000, {100, 1, 1}, {}, {Step::Pirates, Step::Arrival}},
    };
    for (const auto& c : cases) {
        GameState s = startedGame();
        s.blackCargo[2].quantity = c.blackUnits;
        const Flown flown =
            flyTo(s, c.cell, 50, c.rolls, std::array<std::vector<float>, 3>{c.hazardDraws, {}, {}});
        EXPECT_EQ(steps(flown), c.steps) << "to cell " << c.cell << ", " << c.blackUnits;
    }
}

TEST(Flight, InterestIsSevenPercentHalfToEvenHeldAtTheLimit) {
    const std::pair<std::int32_t, std::int32_t> rows[] = {
        {7, 7}, {50, 54}, {150, 160}, {-50, -54}, {2007000000, 2147483647}};
    for (const auto& [debt, after] : rows)
        EXPECT_EQ(debtWithInterest(debt), after) << debt;
}

} // namespace
} // namespace zt
