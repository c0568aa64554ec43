// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long the rules of one flight and of a new game's setup take, so later work can hold
// them: a flight's rules should stay well under 50 microseconds. And what a command costs
// with the game in progress written after it: within a frame (16 ms), also deep in a long
// stay in port.
#include "core/catalogue.h"
#include "core/new_game.h"
#include "core/random.h"
#include "core/undo_history.h"
#include "market/market.h"
#include "market/trading.h"
#include "storage/kept_game.h"
#include "storage/ledger_file.h"
#include "travel/flight.h"
#include "travel/route.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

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

// 1,000 purchases of one unit in one port, each as the game runs it: the rule, the route
// figures again, the step of the history, the entry of the captain's log and the kept game's
// text with the log handed to the thread that writes it the safe way (flushed to disk) into
// bench-kept-game/ of the current folder. The log already holds the 6,000 entries of a long
// game played to its end. The counters give the median and the worst purchase as the player
// waits for it, and the median and worst of the writes behind it, in milliseconds.
void purchasesKeptOnDisk(benchmark::State& bench) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::current_path() / "bench-kept-game";
    fs::create_directories(folder);
    const std::string path = (folder / zt::kKeptGameFileName).string();
    zt::ClockRandom rng(1);
    zt::GameState s;
    zt::resetForNewGame(s);
    zt::layOutNewGame(s, catalogue(), rng, zt::kLongGame);
    s.shipType = 7; // the largest hold
    s.cash = 2'000'000'000;
    s.galaxies[s.currentGalaxy].supplyQuantity[1] = 1'000'000;
    zt::selectDestination(s, catalogue(), s.galaxies[9].cell());
    zt::UndoHistory history;
    zt::KeptGameWriter writer;
    zt::KeptLogWriter logWriter;
    zt::Ledger ledger;
    ledger.begin(s);
    for (int i = 0; i < 6000; ++i) {
        zt::GameState after = s;
        after.cash -= 1 + i % 7;
        ledger.record(zt::EntryKind::Fuel, {}, s, after);
        s = after;
    }
    std::vector<double> took, written;
    {
        zt::FileKeeper files;
        for (auto _ : bench) {
            const auto start = std::chrono::steady_clock::now();
            const zt::GameState before = s;
            const zt::TradeOutcome bought =
                zt::buy(zt::marketHere(s, catalogue(), zt::MarketKind::tradingPost), 1, 1);
            if (!bought.done()) bench.SkipWithError("a purchase was refused");
            zt::selectDestination(s, catalogue(), s.selectedCell);
            history.record({zt::StepName::Deal::purchase, 1, "Bandwidth"}, before);
            ledger.record(zt::EntryKind::Purchase, {}, before, s);
            files.write(path, writer.text(s, {}, history, logWriter.sections(ledger, {}, s)));
            const auto handed = std::chrono::steady_clock::now();
            took.push_back(std::chrono::duration<double, std::milli>(handed - start).count());
            // The next purchase comes once this one is on disk, so each write is timed whole.
            bench.PauseTiming();
            files.finish();
            written.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - handed)
                    .count());
            bench.ResumeTiming();
        }
        if (files.lastWriteFailed()) bench.SkipWithError("the game was not kept");
    }
    std::sort(took.begin(), took.end());
    std::sort(written.begin(), written.end());
    bench.counters["median_ms"] = took[took.size() / 2];
    bench.counters["worst_ms"] = took.back();
    bench.counters["write_median_ms"] = written[written.size() / 2];
    bench.counters["write_worst_ms"] = written.back();
    bench.counters["file_kB"] = static_cast<double>(fs::file_size(path)) / 1024;
    fs::remove_all(folder);
}
BENCHMARK(purchasesKeptOnDisk)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
