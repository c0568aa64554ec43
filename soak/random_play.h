// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random play of the rules core, as a player at the windows would play it: every command,
// with the amounts typed into the amount boxes (legal or not), flights with every answer to
// every event, ends of game, new games and saved games. After every command the promises of
// the rules are checked. The soak drives it from a seed; a fuzz target from its input.
#include "core/catalogue.h"
#include "core/game_state.h"
#include "core/ledger.h"
#include "core/random.h"
#include "core/undo_history.h"
#include "market/trading.h"
#include "storage/high_scores.h"
#include "storage/kept_game.h"
#include "storage/ledger_file.h"

#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zt::play {

// Where the player's choices come from: a whole number from 0 to count − 1 per call.
class Chooser {
  public:
    virtual ~Chooser() = default;
    virtual int pick(int count) = 0;
};

// The player's choices from a seed, so that a seed plays the same game again.
class SeededChooser final : public Chooser {
  public:
    explicit SeededChooser(std::uint64_t seed) : engine_(seed) {}
    int pick(int count) override {
        return static_cast<int>(engine_() % static_cast<std::uint64_t>(count));
    }

  private:
    std::mt19937_64 engine_;
};

// A promise of the rules that a command broke; the message says which and how.
struct Broken : std::logic_error {
    using std::logic_error::logic_error;
};

// The first promise of the game state that `state` breaks, or nothing: a known ship and
// galaxy, fuel and shields within the ship's, a hold count equal to the cargo aboard, no
// negative cargo or price paid, the end year of the game length, every market's lists
// distinct, in range and disjoint with nothing kept for a good not demanded, no negative
// offer or want and no price below $1, and every galaxy in the map cell that draws it.
std::optional<std::string> brokenInvariant(const GameState& state, const Catalogue& catalogue);

// The limits an amount may go past, each with the figure it sets the maximum to.
using Limits = std::vector<std::pair<Limit, std::int64_t>>;

class RandomPlayer {
  public:
    RandomPlayer(const Catalogue& catalogue, Chooser& chooser, RandomSource& draws);

    // A new game of a chosen length; one time in four the game is then saved with a fortune
    // (up to the 32-bit limit) and loaded, as a player may load any file that reads.
    std::string startGame();
    // Goes on from a game loaded from a saved game.
    void startFrom(const GameState& loaded);
    // Plays one command and checks every promise afterwards; throws Broken.
    std::string playOne();

    const GameState& state() const { return state_; }
    // The captain's log of the game in play, an entry for each command as the session makes it.
    const Ledger& ledger() const { return ledger_; }
    // Counted since the start, so that a run can say what it covered.
    struct Counts {
        long commands = 0, refused = 0, flights = 0, events = 0, shipsLost = 0, overFullMoves = 0,
             overFull = 0, gamesEnded = 0, highScores = 0, reloads = 0, undos = 0, redos = 0,
             keptAndRead = 0;
    };
    const Counts& counts() const { return counts_; }
    long gameNumber() const { return games_; }

  private:
    class FlightCalls;

    std::string trade();
    std::string buyFrom(MarketKind kind);
    std::string sellTo(MarketKind kind);
    std::string bank();
    std::string shop();
    std::string shipyard();
    std::string flight();
    std::string reload();
    std::string endOfGame();
    // Edit › Undo or Redo, checked against the state each step holds.
    std::string undoOrRedo();
    // The game kept, read back and played on from what was read.
    std::string keepAndGoOn();

    std::string typedAmount(std::int64_t maximum);
    bool smart() { return chooser_.pick(2) == 0; }
    void expect(bool holds, const std::string& what) const;
    void expectUnchanged(const GameState& before, const std::string& command);
    std::string refused(const GameState& before, const std::string& command);
    // The rules answered `got` where the state before the command gives `want` (for an amount
    // above the maximum, the limit named is one of `limits` that sets it), and a refusal's
    // reason names its figures.
    void expectAnswer(const Answer& got, const Answer& want, const Limits& limits,
                      const std::string& command) const;
    void checkRoundTrip();
    // The command just played on the game `before` goes into the log: an entry with the game
    // after it and the money and debt it moved, and none for a command that changed nothing.
    void logged(EntryKind kind, const EntryDetails& details, const GameState& before);
    // The deal just logged shows these units, price a unit (a ship's price) and profit.
    void expectDeal(std::int64_t units, std::int64_t price, std::int64_t profit,
                    const std::string& command) const;
    // The log's money adds up to the change of the cash and its debt column is the debt.
    void checkLedger(const std::string& command);

    const Catalogue& catalogue_;
    Chooser& chooser_;
    RandomSource& draws_;
    GameState state_;
    GameState roundTripped_; // the state last saved and loaded
    UndoHistory history_;    // the commands in port since the arrival
    StepName step_;          // the name of the last command in port that went through
    KeptGameWriter keeper_;
    KeptLogWriter logKeeper_;
    Ledger ledger_;
    std::vector<LedgerEntry> undone_; // the entries of the steps to redo, the next last
    std::int64_t ledgerCash_ = 0;     // the log's start plus its money so far
    HighScores highScores_;
    Counts counts_;
    long games_ = 0;
};

} // namespace zt::play
