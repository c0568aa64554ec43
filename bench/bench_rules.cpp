// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long the rules of one flight and of a new game's setup take, so later work can hold
// them: a flight's rules should stay well under 50 microseconds.
#include "core/catalogue.h"
#include "core/new_game.h"
#include "core/random.h"
#include "market/market.h"
#include "travel/flight.h"
#include "travel/route.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const zt::Catalogue& catalogue() {
    static const zt::Catalogue c = zt::loadCatalogue(std::string(ZT_DATA_DIR) + "/strings.txt");
    return c;
}

// One flight's rules, every event answered in the way that draws the least.
zt::FlightOutcome flyOnce(zt::GameState& s, zt::RandomSource& rng) {
    zt::Departure d = zt::depart(s, catalogue(), rng);
    if (d.outcome != zt::FlightOutcome::Departed) return d.outcome;
    using Step = zt::FlightStage::Step;
    while (d.stage.step != Step::Arrival) {
        if (d.stage.step == Step::Hazard)
            zt::answerHazard(s, catalogue(), d.stage, zt::HazardChoice::GoAround, rng);
        else if (d.stage.step == Step::Pirates)
            zt::answerPirates(s, catalogue(), d.stage, zt::PiratesChoice::DumpCargo, rng);
        else
            zt::answerIrs(s, catalogue(), d.stage, zt::IrsChoice::DumpCargo, rng);
    }
    zt::land(s, d.stage);
    return d.outcome;
}

void flight(benchmark::State& bench) {
    zt::ClockRandom rng(1);
    zt::GameState s;
    zt::resetForNewGame(s);
    zt::layOutNewGame(s, catalogue(), rng, zt::kLongGame);
    s.endYear = 1'000'000'000;
    const int cells[] = {s.galaxies[3].cell(), s.galaxies[9].cell()};
    int leg = 0;
    for (auto _ : bench) {
        s.fuel = 100;
        s.cash = 5000;
        zt::selectDestination(s, catalogue(), cells[++leg % 2]);
        benchmark::DoNotOptimize(flyOnce(s, rng));
    }
}
BENCHMARK(flight);

void newGameSetup(benchmark::State& bench) {
    zt::ClockRandom rng(1);
    zt::GameState s;
    for (auto _ : bench) {
        zt::resetForNewGame(s);
        zt::layOutNewGame(s, catalogue(), rng, zt::kShortGame);
        benchmark::DoNotOptimize(s.cellGalaxy);
    }
}
BENCHMARK(newGameSetup);

} // namespace
