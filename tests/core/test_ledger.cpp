// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ledger.h"

#include "flight_draws.h"
#include "known_market.h"
#include "services/bank.h"
#include "services/scrapping.h"
#include "storage/high_scores.h"
#include "storage/ledger_file.h"
#include "support.h"
#include "travel/flight.h"
#include "travel/route.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace zt {
namespace {

using test::drawFor;
using test::shippedCatalogue;
using K = EntryKind;
using Step = FlightStage::Step;
using Command = std::function<void(GameState&)>;

// That every command that changes the game makes one entry showing the game after it, the
// money and debt it moved and, for a deal, its units, price and profit against the price paid;
// that the log adds up to the cash and the debt; that undo and redo take each step's entry off
// and put it back; and that a log read back from its file is the same log, the soak proves
// after every command it plays.

// A game played command by command as the session plays it, each command logged with the
// game before and after it. The Trading Post is the known market, which also buys good 5 at
// $50; the hold carries 30 units of good 2 bought at $150 and 10 of good 11 (bought at $20,
// wanted nowhere); the tank and the shields are half full.
struct Play {
    GameState s = test::startedGame();
    Ledger ledger;

    Play() {
        Galaxy& here = s.galaxies[s.currentGalaxy];
        test::setKnownMarket(here);
        here.demandQuantity[5] = 100;
        here.demandPrice[5] = 50;
        s.cargo[2] = {30, 150};
        s.cargo[11] = {10, 20};
        s.cargoInHold = 40;
        s.fuel = 50;
        s.shields = 50;
        ledger.begin(s);
    }

    void run(K kind, const EntryDetails& details, const Command& command) {
        const GameState before = s;
        command(s);
        ledger.record(kind, details, before, s);
    }

    // One flight to `cell` with the given event rolls, each event answered by `choice`.
    void fly(int cell, std::array<int, 3> rolls, const std::array<std::vector<float>, 3>& draws,
             int choice = 0) {
        ASSERT_TRUE(selectDestination(s, shippedCatalogue(), cell));
        test::Draws rng;
        test::addFlightDraws(rng, 50, rolls, draws);
        GameState before = s;
        Departure d = depart(s, shippedCatalogue(), rng);
        FlightStage& stage = d.stage;
        ledger.record(K::Departure, {.destination = stage.to}, before, s);
        while (stage.step != Step::Arrival) {
            before = s;
            const FlightStage waited = stage;
            EventOutcome out;
            K kind = K::Hazard;
            if (stage.step == Step::Hazard) {
                out = answerHazard(s, shippedCatalogue(), stage, HazardChoice(choice), rng);
            } else if (stage.step == Step::Pirates) {
                kind = K::Pirates;
                out = answerPirates(s, shippedCatalogue(), stage, PiratesChoice(choice), rng);
            } else {
                kind = K::Irs;
                out = answerIrs(s, shippedCatalogue(), stage, IrsChoice(choice), rng);
            }
            ledger.record(kind,
                          {.destination = waited.to,
                           .choice = choice,
                           .hazard = waited.hazard,
                           .shipDestroyed = out.shipDestroyed},
                          before, s);
        }
        before = s;
        land(s, stage);
        ledger.record(K::Landing, {.destination = stage.to}, before, s);
    }
};

// The commands of the table below, as the session runs them in the known market.
Command buying(MarketKind market, int slot, int units, std::int32_t price) {
    return [=](GameState& s) {
        Galaxy& here = s.galaxies[s.currentGalaxy];
        if (market == MarketKind::blackMarket)
            here.blackSupplyPrice[slot] = price;
        else
            here.supplyPrice[slot] = price;
        buy(marketHere(s, shippedCatalogue(), market), slot, units);
    };
}
Command selling(int good, int units) {
    return [=](GameState& s) {
        sell(marketHere(s, shippedCatalogue(), MarketKind::tradingPost), good, units);
    };
}

TEST(Ledger, EveryCommandMakesItsEntryWithProfitAgainstTheAveragePricePaid) {
    Play p;
    p.s.debt = 600;
    p.ledger.begin(p.s);
    const MarketKind post = MarketKind::tradingPost;
    // clang-format off
    const struct Row {
        const char* command;
        K kind;
        EntryDetails details;
        Command run;
        std::int64_t in, out, debtChange, units, price, profit;
    } rows[] = {
        {"buy 10 of good 5 at $30", K::Purchase, {}, buying(post, 1, 10, 30), 0, 300, 0, 10, 30, 0},
        {"10 more at $40", K::Purchase, {}, buying(post, 1, 10, 40), 0, 400, 0, 10, 40, 0},
        // 20 units paid $35 on average: a part sold at $50 earns $15 a unit, so does the rest.
        {"sell 5 of good 5 at $50", K::Sale, {.good = 5}, selling(5, 5), 250, 0, 0, 5, 50, 75},
        {"sell the other 15", K::Sale, {.good = 5}, selling(5, 15), 750, 0, 0, 15, 50, 225},
        {"sell 10 of good 2 at $200, paid $150", K::Sale, {.good = 2}, selling(2, 10),
         2000, 0, 0, 10, 200, 500},
        {"scrap good 11 paid $20 for $2", K::Scrap, {.good = 11},
         [](GameState& s) { scrapCargo(s, 11); }, 20, 0, 0, 10, 2, -180},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        const std::size_t before = p.ledger.size();
        p.run(row.kind, row.details, row.run);
        ASSERT_EQ(p.ledger.size(), before + 1);
        const LedgerEntry& e = p.ledger.entries().back();
        EXPECT_EQ(std::tuple(e.kind, e.moneyIn, e.moneyOut, e.debtChange, e.details.units, e.price,
                             e.profit),
                  std::tuple(row.kind, row.in, row.out, row.debtChange, row.units, row.price,
                             row.profit));
    }
    EXPECT_EQ(p.ledger.entries()[0].details.good, 5); // found from the hold

    // A flight without events: the toll and the interest on departure, then the landing.
    p.fly(9, {100, 100, 100}, {});
    ASSERT_EQ(p.ledger.size(), std::size(rows) + 2);
    const LedgerEntry& departure = p.ledger.entries()[std::size(rows)];
    EXPECT_EQ(std::tuple(departure.kind, departure.moneyOut, departure.debtChange,
                         departure.details.destination),
              std::tuple(K::Departure, 20, 42, 5)); // 7 % of $600
    EXPECT_EQ(std::tuple(p.ledger.entries().back().kind, p.ledger.entries().back().galaxy),
              std::tuple(K::Landing, 5));

    const LedgerTotals t = ledgerTotals(p.ledger);
    EXPECT_EQ(t.salesProfit, 75 + 225 + 500 - 180);
    EXPECT_EQ(std::tuple(t.tollsPaid, t.interestPaid, t.bestTrade, t.worstTrade),
              std::tuple(20, 42, 4u, 5u));
    EXPECT_EQ(t.moneyIn - t.moneyOut, std::int64_t{p.s.cash} - p.ledger.start().cash);
}

// That an event's entry counts the cargo lost at its price paid, the years and the shields
// lost, the soak proves after every event; here the totals they add up to.
TEST(Ledger, EventsLoseTheCargoAtItsPricePaidAndChargeTheDebt) {
    // Flights to cell 9 (R = 1): a roll of 1 brings the event (0 the hazard, 2 the IRS),
    // answered by `choice`. The hold carries 30 of good 2 paid $150 and 10 of
    // good 11 paid $20 ($4,700) and, for the IRS, 25 black units paid $40.
    // clang-format off
    const struct Row {
        const char* event;
        std::size_t at;
        std::vector<float> draws;
        int choice;
        std::int64_t cargoLost, lostValue, debtChange;
        const char* yearsLost;
        int shieldsLost;
        bool destroyed;
        std::int16_t shields = 50;
    } rows[] = {
        {"hazard, through and lost", 0, {0.1f, drawFor(12, 5, 40)}, 1,
         40, 4700, 10000, "", 0, true, 5},
        {"IRS, guilty plea: $1,000 and 3 years", 2, {drawFor(3, 2, 4)}, 2,
         65, 4700 + 1000, 1000, "3", 0, false},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.event);
        Play p;
        p.s.shields = row.shields;
        if (row.at == 2) {
            p.s.blackCargo[3] = {25, 40};
            p.s.cargoInHold = 65;
        }
        std::array<int, 3> rolls{100, 100, 100};
        std::array<std::vector<float>, 3> draws;
        rolls[row.at] = 1;
        draws[row.at] = row.draws;
        p.fly(9, rolls, draws, row.choice);
        ASSERT_EQ(p.ledger.size(), 3u);
        const LedgerEntry& e = p.ledger.entries()[1];
        EXPECT_EQ(e.kind, (std::array{K::Hazard, K::Pirates, K::Irs}[row.at]));
        EXPECT_EQ(std::tuple(e.cargoLost, -e.profit, e.debtChange, e.yearsLost, e.shieldsLost,
                             e.details.shipDestroyed, e.moneyIn, e.moneyOut),
                  std::tuple(row.cargoLost, row.lostValue, row.debtChange,
                             std::string(row.yearsLost), row.shieldsLost, row.destroyed, 0, 0));
        const LedgerTotals t = ledgerTotals(p.ledger);
        EXPECT_EQ(std::tuple(t.cargoLost, t.eventCharges, t.shipsLost),
                  std::tuple(row.lostValue, row.debtChange, row.destroyed ? 1 : 0));
    }
}

TEST(Ledger, TheChartHasTheStartAndEveryLandingAndTheCsvEveryEntry) {
    Play p;
    p.s.galaxies[5].name = "Far, \"Away\"";
    p.run(K::Loan, {}, [](GameState& s) { borrow(s, "100"); });
    p.fly(9, {100, 100, 100}, {});
    p.fly(8, {100, 100, 100}, {});
    const std::vector<WorthPoint> points = netWorthSeries(p.ledger);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], (WorthPoint{"2300.00", 2300.0, netWorth(Play().s), 5000, 0}));
    EXPECT_EQ(points[1].earthTime, "2301");
    EXPECT_DOUBLE_EQ(points[1].years, 2301.0);
    EXPECT_EQ(std::tuple(points[2].cash, points[2].debt, points[2].netWorth),
              std::tuple(p.s.cash, p.s.debt, netWorth(p.s)));

    const std::vector<std::string> lines = test::crlfLines(ledgerCsv(p.ledger, shippedCatalogue()));
    ASSERT_EQ(lines.size(), 1 + p.ledger.size());
    EXPECT_EQ(lines[0], "Earth time,Galaxy,Kind,Market,Item,Units,Price,Money in,Money out,Debt "
                        "change,Profit,Cargo lost,Years lost,Cash,Debt,Net worth");
    EXPECT_EQ(lines[1], "2300.00," + p.ledger.start().galaxyName +
                            ",loan,,,,,100,0,100,0,0,,5100,100," +
                            std::to_string(netWorth(Play().s)));
    EXPECT_EQ(lines[3].substr(0, 36), "2301,\"Far, \"\"Away\"\"\",landing,,,,,0,0");
}

// A log with every kind of field filled: a sale, and a flight to a galaxy whose name must be
// escaped, with a guilty plea to the IRS.
Ledger playedLedger() {
    Play p;
    p.s.galaxies[5].name = "Tab\there\\ and\nnewline";
    p.run(K::Sale, {.good = 2}, selling(2, 3));
    p.s.blackCargo[3] = {25, 40};
    p.s.cargoInHold = 62;
    p.fly(9, {100, 100, 1}, {{{}, {}, {drawFor(3, 2, 4)}}}, 2);
    return p.ledger;
}

TEST(LedgerFile, TheLogBesideASavedGameBelongsToItsGame) {
    const Ledger ledger = playedLedger();
    EXPECT_NE(gameFingerprint("the game"), gameFingerprint("the gamf"));
    test::TempDir dir;
    const std::string saved = dir / "voyage.zht";
    ASSERT_TRUE(writeCompanionLog(saved, ledger, gameFingerprint("the game")));
    EXPECT_EQ(companionLogPath(saved), dir / "voyage.zht.log");
    EXPECT_EQ(readCompanionLog(saved, gameFingerprint("the game")).ledger, ledger);
    // A log of another save under the same name, or none at all: nothing, and no complaint.
    for (const std::string& other : {dir / "voyage.zht", dir / "other.zht"}) {
        const CompanionLog log = readCompanionLog(other, gameFingerprint("another game"));
        EXPECT_FALSE(log.ledger);
        EXPECT_EQ(log.problem, "");
    }
}

TEST(LedgerFile, ADamagedLogIsRefusedWithTheLineAndTheReason) {
    const std::string whole = ledgerFileContent(playedLedger(), gameFingerprint("g"));
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = whole;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::size_t lastEntry = whole.rfind("\nentry");
    const struct Row {
        const char* damage;
        std::string content;
        const char* problem;
    } rows[] = {
        {"empty", "", "line 1: the file is cut short"},
        {"cut short", whole.substr(0, whole.size() - 4), "does not end whole"},
        {"no end line", whole.substr(0, whole.rfind("end\t")), "expected a end line"},
        {"another file", replaced("captain's log 1", "captain's log 2"),
         "line 1: this is not a captain's log"},
        {"no game", replaced("game\t", "gam\t"), "line 2: the game it belongs to is not named"},
        {"a letter in a number", replaced("\t5000\t", "\t5OOO\t"),
         "line 3: field 4 is not a number"},
        {"an entry lost", whole.substr(0, lastEntry + 1) + "end\t4\n",
         "the number of entries is not the one written"},
        {"money that does not add up", replaced("\t600\t", "\t601\t"),
         "line 4: the cash or the debt does not follow"},
        {"a broken escape", replaced("Tab\\there", "Tab\\xhere"), "unknown escape"},
        {"an unknown kind", replaced("entry\t1\t", "entry\t13\t"),
         "field 1 is not a number from 0 to 12"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.damage);
        const LedgerRead read = parseLedgerFile(row.content);
        EXPECT_FALSE(read.ledger);
        EXPECT_NE(read.problem.find(row.problem), std::string::npos) << read.problem;
    }

    test::TempDir dir;
    std::ofstream(dir / "voyage.zht.log") << rows[7].content;
    const CompanionLog log = readCompanionLog(dir / "voyage.zht", gameFingerprint("g"));
    EXPECT_FALSE(log.ledger);
    EXPECT_EQ(log.problem, dir / "voyage.zht.log: line 4: the cash or the debt does not follow "
                                 "from the entry before");
}

} // namespace
} // namespace zt
