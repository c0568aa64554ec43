// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/undo_history.h"
#include "market/trading.h"
#include "services/bank.h"
#include "services/scrapping.h"
#include "services/shipyard.h"
#include "services/shops.h"
#include "storage/file_io.h"
#include "storage/kept_game.h"
#include "support.h"
#include "travel/route.h"

#include <gtest/gtest.h>

#include <functional>

namespace zt {
namespace {

const Catalogue& catalogue = test::shippedCatalogue();

// The started game with money, cargo of a good galaxy 3 buys, of one it does not, and of a
// black-market good it buys, and galaxy 5 (cell 9) picked.
GameState inPort() {
    GameState s = test::startedGame();
    s.cash = 2000000;
    s.debt = 3000;
    const Galaxy& here = s.galaxies[s.currentGalaxy];
    int notBought = 1;
    while (here.demandQuantity[notBought] != 0)
        ++notBought;
    s.cargo[here.demands[1]] = {5, 120};
    s.cargo[notBought] = {4, 77};
    s.blackCargo[here.blackDemands[1]] = {2, 900};
    s.cargoInHold = 11;
    s.shipType = 3; // room in the hold
    EXPECT_TRUE(selectDestination(s, catalogue, 9));
    return s;
}

int notBoughtHere(const GameState& s) {
    for (int good = 1; good <= kGoods; ++good)
        if (s.cargo[good].quantity != 0 && s.galaxies[s.currentGalaxy].demandQuantity[good] == 0)
            return good;
    return 0;
}

// Every kind of command in port, as the rules run it, with a name of its kind.
Market market(GameState& s, MarketKind kind) {
    return marketHere(s, catalogue, kind);
}
using Deal = StepName::Deal;
const std::pair<StepName, std::function<bool(GameState&)>> kCommands[] = {
    {{Deal::purchase, 3, "Routers"},
     [](GameState& s) { return buy(market(s, MarketKind::tradingPost), 1, 3).done(); }},
    {{Deal::sale, 2, "21\" LCD Monitors"},
     [](GameState& s) {
         return sell(market(s, MarketKind::tradingPost), s.galaxies[s.currentGalaxy].demands[1], 2)
             .done();
     }},
    {{Deal::purchase, 1, "Soma"},
     [](GameState& s) { return buy(market(s, MarketKind::blackMarket), 1, 1).done(); }},
    {StepName::asWritten("Sale of 1 Caffeine"), // as the first version kept it
     [](GameState& s) {
         return sell(market(s, MarketKind::blackMarket),
                     s.galaxies[s.currentGalaxy].blackDemands[1], 1)
             .done();
     }},
    {{Deal::scrapping, 4, "Web Cams"},
     [](GameState& s) { return scrapCargo(s, notBoughtHere(s)).done(); }},
    {{Deal::loan, 5000, {}}, [](GameState& s) { return borrow(s, "5000").done(); }},
    {{Deal::repayment, 1000, {}}, [](GameState& s) { return repay(s, "1000").done(); }},
    {{Deal::fuel, 40, {}},
     [](GameState& s) { return buyUnits(s, catalogue, kFuelShop, "40").done(); }},
    {{Deal::shields, 30, {}},
     [](GameState& s) {
         s.shields = 10;
         return buyUnits(s, catalogue, kShieldShop, "30").done();
     }},
    {{Deal::ship, 0, "Class I Frigate"},
     [](GameState& s) { return buyShip(s, catalogue, 4).done(); }},
};

// That each kind of command is undone and redone byte for byte, most recent first, the
// destination staying picked, the soak proves after every undo and redo it plays; the order of
// the steps and a new command ending the redoing, the Edit menu's test.

TEST(UndoHistory, NamesTheStepsAsTheEditMenuShowsThem) {
    const std::pair<StepName, const char*> rows[] = {
        {{Deal::purchase, 12, "Routers"}, "Purchase of 12 Routers"},
        {{Deal::sale, 1200, "Routers"}, "Sale of 1,200 Routers"},
        {{Deal::scrapping, 3, "Soma"}, "Scrapping of 3 Soma"},
        {{Deal::fuel, 10, {}}, "Purchase of 10 Fuel Units"},
        {{Deal::shields, 3, {}}, "Repair of 3 Shield Units"},
        {{Deal::loan, 5000, {}}, "Loan of $5,000"},
        {{Deal::repayment, 1234567, {}}, "Repayment of $1,234,567"},
        {{Deal::ship, 0, "Cargo Caravel"}, "Purchase of a Cargo Caravel"},
        {{Deal::ship, 0, "Intrepid"}, "Purchase of an Intrepid"},
        {StepName::asWritten("Sale of 2 Routers"), "Sale of 2 Routers"},
    };
    for (const auto& [name, english] : rows)
        EXPECT_EQ(name.text(), english);
    // In another language the template and the good's name are each translated, and the
    // parts go where the translation puts them; a name kept in words stays as it is.
    const auto german = [](const char* source) -> std::string {
        return std::string(source) == "Sale of %1 %2" ? "%2 verkaufen (%1)" : source;
    };
    const auto names = [](const std::string& name) -> std::string {
        return name == "Routers" ? "Router" : name;
    };
    EXPECT_EQ(rows[1].first.text().shown(german, names), "Router verkaufen (1,200)");
    EXPECT_EQ(rows[9].first.text().shown(german, names), "Sale of 2 Routers");
}

// --- The kept game ------------------------------------------------------------------------

// The game in port after every kind of command, the last two undone: `s` with steps to undo
// and to redo.
UndoHistory stepsInPort(GameState& s) {
    UndoHistory history;
    for (const auto& [name, command] : kCommands) {
        const GameState before = s;
        command(s);
        history.record(name, before);
    }
    history.undo(s);
    history.undo(s);
    return history;
}

// That every game kept in port, with its steps and its log, reads back as itself and writes
// to the same bytes again, also from a writer that remembers the lines it wrote before, the
// soak proves each time it keeps the game; the kept game fuzz target proves it for any kept
// game it reads, flights included. The file is written by the atomic write, which a kill
// never tears (the file tests).

// One change to a kept game's text (of the flight, or of the game in port with steps), and
// the words the complaint holds.
struct Damage {
    const char* what;
    std::function<void(std::vector<std::string>&)> change;
    const char* complaint;
    bool inPort = false;
};

std::size_t lineOf(const std::vector<std::string>& lines, std::string_view start) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].starts_with(start)) return i;
    ADD_FAILURE() << "no line " << start;
    return 0;
}

TEST(KeptGame, ADamagedKeptGameIsRefusedWithItsReason) {
    // A flight from galaxy 3 to galaxy 5 (cell 9) waiting at the hazard, and a game in port
    // with steps.
    const GameState flying = inPort();
    const FlightStage hazard{FlightStage::Step::Hazard, 3, 5, roundedDistance(flying.route), 2};
    const std::string good = KeptGameWriter().text(flying, hazard, {});
    GameState port = inPort();
    const UndoHistory steps = stepsInPort(port);
    const std::string withSteps = KeptGameWriter().text(port, {}, steps);
    const auto stepName = [](const char* name) {
        return [=](std::vector<std::string>& l) {
            std::string& head = l[lineOf(l, "step ")];
            head = head.substr(0, head.find(' ', 5) + 1) + name;
        };
    };
    const auto flightLine = [](const char* text) {
        return [=](std::vector<std::string>& l) { l[lineOf(l, "flight ")] = text; };
    };
    const Damage rows[] = {
        {"another header", [](auto& l) { l[0] = "Zenthari Trader kept game 3"; }, "version"},
        {"no end", [](auto& l) { l.pop_back(); }, "cut short"},
        {"runs on", [](auto& l) { l.push_back("more"); }, "runs on"},
        {"a hazard that is none", flightLine("flight hazard 3 5 1 0"), "hazard"},
        {"a sixth hazard", flightLine("flight hazard 3 5 1 6"), "hazard"},
        {"no such stage", flightLine("flight landing 3 5 1 0"), "no such stage"},
        {"leaves from elsewhere", flightLine("flight irs 4 5 1 0"), "from here"},
        {"flies past the pick", flightLine("flight irs 3 6 1 0"), "from here"},
        {"a wrong distance", flightLine("flight irs 3 5 7 0"), "distance"},
        {"a pick that cannot be", [](auto& l) { l[lineOf(l, "selected ")] = "selected 1"; },
         "cannot be picked"},
        {"figures of another route", [](auto& l) { l[lineOf(l, "route ")] = "route 999 20 1 1"; },
         "route figures"},
        {"a number with a sign", [](auto& l) { l[lineOf(l, "selected ")] = "selected +9"; },
         "no number"},
        {"a broken saved game", [](auto& l) { l[2] = "x"; }, "line"},
        {"a section longer than the file", [](auto& l) { l[lineOf(l, "[play]")] = "[play] 99999"; },
         "cut short"},
        {"the play twice",
         [](auto& l) {
             const std::size_t at = lineOf(l, "[play]");
             const std::vector<std::string> play(l.begin() + static_cast<long>(at),
                                                 l.begin() + static_cast<long>(at) + 4);
             l.insert(l.begin() + static_cast<long>(at), play.begin(), play.end());
         },
         "twice"},
        {"a step past the game's lines", [](auto& l) { l[lineOf(l, "step ") + 1] = "1336 x"; },
         "line", true},
        {"lines out of order",
         [](auto& l) {
             std::size_t at = lineOf(l, "step ");
             while (l[at].starts_with("step 1 ") || l[at].starts_with("step 0 "))
                 at = at + 1 + std::stoul(l[at].substr(5));
             std::swap(l[at + 1], l[at + 2]);
         },
         "line", true},
        {"a step elsewhere", [](auto& l) { l[lineOf(l, "step ") + 1].replace(0, 4, "1 7,"); },
         "another galaxy", true},
        {"a deal of no kind", stepName("bribe 5"), "no known kind", true},
        {"units that are no number", stepName("sale x Routers"), "no number", true},
        {"a loan with more", stepName("loan 5000 Routers"), "no number", true},
    };
    for (const Damage& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<std::string> lines = test::crlfLines(row.inPort ? withSteps : good);
        row.change(lines);
        try {
            readKeptGame(test::crlfJoined(lines), catalogue);
            ADD_FAILURE() << "read";
        } catch (const DamagedSaveError& e) {
            EXPECT_NE(std::string(e.what()).find(row.complaint), std::string::npos) << e.what();
        }
    }
}

// A later game adds sections of its own (the captain's log); this one reads past them.
TEST(KeptGame, ASectionOfALaterGameIsPassedOver) {
    GameState port = inPort();
    const UndoHistory steps = stepsInPort(port);
    std::vector<std::string> lines = test::crlfLines(KeptGameWriter().text(port, {}, steps));
    const std::vector<std::string> log = {"[log] 2", "[end] 0", "step 1 x"};
    lines.insert(lines.end() - 1, log.begin(), log.end());
    const KeptGame read = readKeptGame(test::crlfJoined(lines), catalogue);
    EXPECT_TRUE(read.history == steps);
}

// The first version kept each step's name in English words: read, they show as they are.
TEST(KeptGame, AGameKeptByTheFirstVersionShowsItsStepsInItsWords) {
    GameState port = inPort();
    const UndoHistory steps = stepsInPort(port);
    const auto inWords = [](const std::vector<UndoStep>& kept) {
        std::vector<UndoStep> out = kept;
        for (UndoStep& step : out)
            step.label = StepName::asWritten(step.label.text().english());
        return out;
    };
    UndoHistory history;
    history.restore(inWords(steps.undoSteps()), inWords(steps.redoSteps()));
    std::vector<std::string> lines = test::crlfLines(KeptGameWriter().text(port, {}, history));
    lines[0] = kKeptGameFirstHeader;
    for (std::string& line : lines)
        if (line.starts_with("step ")) line.erase(line.find(" words ") + 1, 6);
    const KeptGame read = readKeptGame(test::crlfJoined(lines), catalogue);
    EXPECT_TRUE(read.history == history);
    EXPECT_EQ(read.history.undoLabel(), "Purchase of 40 Fuel Units");
}

// A name that would not read back is not written: the game goes on without keeping it.
TEST(KeptGame, AStepNameThatWouldNotReadBackIsNotWritten) {
    for (const StepName& name : {StepName::asWritten("two\nlines"), StepName::asWritten("a\rb"),
                                 StepName{Deal::purchase, 1, {}}, StepName::asWritten({})}) {
        UndoHistory history;
        history.record(name, inPort());
        EXPECT_THROW(KeptGameWriter().text(inPort(), {}, history), std::invalid_argument)
            << name.text();
    }
}

// --- Files --------------------------------------------------------------------------------

// A kept game gone is missing, not damaged, and a damaged one is named by its path; setting
// it aside and forgetting it are the kept game window's tests.
TEST(KeptGame, AMissingFileIsNotDamagedAndADamagedOneIsNamed) {
    const test::TempDir dir;
    const std::string path = dir / kKeptGameFileName;
    EXPECT_EQ(readKeptGameFile(path, catalogue).status, KeptGameRead::Status::missing);
    ASSERT_TRUE(writeFileAtomically(path, "Zenthari Trader kept game 1\r\n[game] 1335\r\n"));
    const KeptGameRead damaged = readKeptGameFile(path, catalogue);
    EXPECT_EQ(damaged.status, KeptGameRead::Status::damaged);
    EXPECT_NE(damaged.problem.find(path), std::string::npos);
}

TEST(ReplacedGames, TheNewestThreeStayUniqueWithinAMinute) {
    EXPECT_EQ(replacedGamesNewestFirst(
                  {"Replaced 2026-12-13 14.05.zht", "game.zht", "Replaced 2026-12-13 14.05 (2).zht",
                   "Replaced 2026-12-13 14.05 (10).zht", "Replaced 2025-01-01 09.00.zht",
                   "Replaced x.zht", "Replaced 2026-12-13 14.05 (1).zht"}),
              (std::vector<std::string>{
                  "Replaced 2026-12-13 14.05 (10).zht", "Replaced 2026-12-13 14.05 (2).zht",
                  "Replaced 2026-12-13 14.05.zht", "Replaced 2025-01-01 09.00.zht"}));
    EXPECT_EQ(replacedGameStamp(0).size(), 16u);

    const test::TempDir dir;
    const std::string saves = dir / "saves";
    GameState s = test::startedGame();
    std::vector<std::string> written;
    for (int i = 0; i < 5; ++i) {
        s.cash = 1000 + i;
        written.push_back(
            keepReplacedGame(saves, s, i < 4 ? "2026-12-13 14.05" : "2026-12-13 14.06"));
    }
    EXPECT_EQ(written[1], saves + "/Replaced 2026-12-13 14.05 (2).zht");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(saves))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(replacedGamesNewestFirst(names),
              (std::vector<std::string>{"Replaced 2026-12-13 14.06.zht",
                                        "Replaced 2026-12-13 14.05 (4).zht",
                                        "Replaced 2026-12-13 14.05 (3).zht"}));
    GameState loaded;
    ASSERT_TRUE(loadGameFile(loaded, catalogue, written[4]).loaded);
    EXPECT_EQ(loaded.cash, 1004) << "an ordinary saved game of the replaced one";
}

} // namespace
} // namespace zt
