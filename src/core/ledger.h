// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The captain's log: one entry for every command that changed the cash, the debt or the hold,
// and for every stage of every flight. Each entry's money is worked out from the game before
// and after the command, so the log's sums always equal the change of the cash and its debt
// column the debt. Entries hold plain values; the windows put them into words.
#include "core/catalogue.h"
#include "core/game_state.h"
#include "core/undo_history.h"
#include "market/trading.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zt {

// What a command was. The numbers are kept in the log's file: new kinds go at the end.
enum class EntryKind : std::uint8_t {
    Purchase,  // a purchase at the Trading Post or the Black Market
    Sale,      // a sale at either market
    Scrap,     // a Trading Post good sold for scrap
    Loan,      // money borrowed from the bank
    Repayment, // money repaid to the bank
    Fuel,      // fuel bought
    Shields,   // shield units repaired
    NewShip,   // a ship bought at the shipyard
    Departure, // GO: the bridge toll, the interest on the debt, perhaps a trends shift
    Hazard,    // the answer to a natural hazard
    Pirates,   // the answer to space pirates
    Irs,       // the answer to the IRS
    Landing,   // the flight's end
};
inline constexpr int kEntryKinds = 13;

// The groups the log's window filters by.
enum class EntryGroup : std::uint8_t { Trades, Flights, Events, BankAndShops };
EntryGroup groupOf(EntryKind kind);

// What the session knows of a command beyond the two states: plain values.
struct EntryDetails {
    MarketKind market = MarketKind::tradingPost; // trades: which market
    int good = 0;                                // trades: the good, numbered in its market
    std::int64_t units = 0;                      // trades, fuel and shields: the units
    int ship = 0;                                // a new ship: the one bought
    int destination = 0;                         // flight stages: the galaxy flown to
    bool trendsShifted = false;                  // a departure: the consumer trends shifted
    int choice = 0;                              // events: the answer, as the event's enum
    int hazard = 0;                              // a hazard: which one (1..5)
    bool shipDestroyed = false;                  // events: the ship was lost and replaced

    bool operator==(const EntryDetails&) const = default;
};

// One line of the log.
struct LedgerEntry {
    EntryKind kind = EntryKind::Landing;
    EntryDetails details;
    std::string earthTime;       // the Earth time after the command, as the game shows it
    int galaxy = 0;              // where the ship was (for a flight stage, the galaxy left)
    std::string galaxyName;      // its name, kept since the log outlives the game
    std::int32_t price = 0;      // trades: dollars a unit; a new ship: what it cost
    int previousShip = 0;        // a new ship: the one given up (the shipyard pays nothing for it)
    std::int64_t moneyIn = 0;    // dollars into the cash
    std::int64_t moneyOut = 0;   // dollars out of the cash
    std::int64_t debtChange = 0; // dollars added to the debt (negative when repaid)
    // Sales and scrapping: units × (price − the average price paid before the sale). Events:
    // the cargo lost at its price paid, as a negative amount.
    std::int64_t profit = 0;
    std::int64_t cargoLost = 0; // events: units lost, thrown overboard or confiscated
    std::string yearsLost;      // events: Earth years added (going around, prison), or ""
    int shieldsLost = 0;        // events: shield units lost
    std::int32_t cash = 0;      // after the command
    std::int32_t debt = 0;
    std::int32_t netWorth = 0; // as the end of the game counts it

    bool operator==(const LedgerEntry&) const = default;
};

// Where a log starts: a new game, or a saved game loaded without its log.
struct LedgerStart {
    std::string earthTime;
    int galaxy = 0;
    std::string galaxyName;
    std::int32_t cash = 0;
    std::int32_t debt = 0;
    std::int32_t netWorth = 0;
    int gameLength = 0;

    bool operator==(const LedgerStart&) const = default;
};

// The entry a command makes, worked out from the game `before` and `after` it; nothing when
// the command changed neither cash, debt, hold, ship, fuel nor shields (a purchase of 0
// units) unless it is a flight stage, which is always logged.
std::optional<LedgerEntry> makeEntry(EntryKind kind, const EntryDetails& details,
                                     const GameState& before, const GameState& after);

// The log of one game.
class Ledger {
  public:
    // A new log starting at `state` (a new game, a game loaded without its log).
    void begin(const GameState& state);
    // The entry of a command, added; false when the command made none (see makeEntry).
    bool record(EntryKind kind, const EntryDetails& details, const GameState& before,
                const GameState& after);

    const LedgerStart& start() const { return start_; }
    const std::vector<LedgerEntry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }

    // An undone command takes its entries off the end (those from `index` on) and a redone
    // one puts them back.
    std::vector<LedgerEntry> takeFrom(std::size_t index);
    void putBack(const std::vector<LedgerEntry>& entries);

    // A log read from its file.
    static Ledger restored(LedgerStart start, std::vector<LedgerEntry> entries);

    bool operator==(const Ledger&) const = default;

  private:
    LedgerStart start_;
    std::vector<LedgerEntry> entries_;
};

// A command in port taken back or made again, with its entry of the log: every step of the
// history made exactly one entry (a command in port always moves money or the hold), which
// goes and comes back with the step. `undone` holds the entries of the steps to redo, the
// next one last. False, with nothing changed, when there is no step.
bool undoInPort(UndoHistory& history, GameState& state, Ledger& ledger,
                std::vector<LedgerEntry>& undone);
bool redoInPort(UndoHistory& history, GameState& state, Ledger& ledger,
                std::vector<LedgerEntry>& undone);

// The figures of a whole log.
struct LedgerTotals {
    std::int64_t moneyIn = 0;
    std::int64_t moneyOut = 0;
    std::int64_t salesProfit = 0;  // sales and scrapping
    std::int64_t tollsPaid = 0;    // bridge tolls
    std::int64_t interestPaid = 0; // interest added to the debt
    std::int64_t cargoLost = 0;    // the value of the cargo events took, at its price paid
    std::int64_t eventCharges = 0; // fines, attorney's fees and replacement ships on the debt
    int shipsLost = 0;
    std::optional<std::size_t> bestTrade;  // the sale or scrapping with the highest profit
    std::optional<std::size_t> worstTrade; // and with the lowest

    bool operator==(const LedgerTotals&) const = default;
};
LedgerTotals ledgerTotals(const Ledger& ledger);

// One point of the net worth chart: the start, and after every flight.
struct WorthPoint {
    std::string earthTime;
    double years = 0; // the Earth time as a number, for the chart's axis
    std::int32_t netWorth = 0;
    std::int32_t cash = 0;
    std::int32_t debt = 0;

    bool operator==(const WorthPoint&) const = default;
};
std::vector<WorthPoint> netWorthSeries(const Ledger& ledger);

// The log as CSV (RFC 4180: CR LF lines, fields quoted where needed), a header and one row per
// entry; money as plain whole numbers, goods, galaxies and ships by name.
std::string ledgerCsv(const Ledger& ledger, const Catalogue& catalogue);

// The word a kind is known by in the CSV and the log's file.
const char* entryKindKey(EntryKind kind);

} // namespace zt
