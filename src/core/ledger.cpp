// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ledger.h"

#include "storage/high_scores.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <initializer_list>
#include <iterator>

namespace zt {

namespace {

// Flight stages are the Flights and Events groups; makeEntry logs these even when nothing held
// changed, so a landing with no money moved still gets its row.
bool isFlightStage(EntryKind kind) {
    const EntryGroup group = groupOf(kind);
    return group == EntryGroup::Flights || group == EntryGroup::Events;
}

bool isTrade(EntryKind kind) {
    return groupOf(kind) == EntryGroup::Trades;
}

// What the log counts as a change: the money and everything bought with it.
bool holdingsDiffer(const GameState& a, const GameState& b) {
    // Earth time and the current galaxy are not compared, so a command that moves only those makes
    // no entry unless it is a flight stage.
    return a.cash != b.cash || a.debt != b.debt || a.cargo != b.cargo ||
           a.blackCargo != b.blackCargo || a.shipType != b.shipType || a.fuel != b.fuel ||
           a.shields != b.shields;
}

// Any market other than the Black Market reads the Trading Post hold.
const CargoItem& cargoOf(const GameState& state, MarketKind market, int good) {
    return market == MarketKind::blackMarket ? state.blackCargo[good] : state.cargo[good];
}

// Goods are numbered from 1, so 0 (a trade that named no good) is not known.
bool knownGood(MarketKind market, int good) {
    return good >= 1 && good <= (market == MarketKind::blackMarket ? kBlackGoods : kGoods);
}

// The first good, lowest number first, whose quantity differs between the two states; 0 when none
// does.
int changedGood(const GameState& before, const GameState& after, MarketKind market) {
    const int goods = market == MarketKind::blackMarket ? kBlackGoods : kGoods;
    for (int good = 1; good <= goods; ++good)
        if (cargoOf(before, market, good).quantity != cargoOf(after, market, good).quantity)
            return good;
    return 0;
}

std::string galaxyName(const GameState& state, int galaxy) {
    // Out of range, such as galaxy 0, gives an empty name.
    return galaxy >= 1 && galaxy <= kGalaxies ? state.galaxies[galaxy].name : std::string();
}

// The cargo an event took: the units gone and what was paid for them.
template <int N>
void addLost(const OneBased<CargoItem, N>& before, const OneBased<CargoItem, N>& after,
             LedgerEntry& entry) {
    // Only goods whose quantity fell count; a good that grew is skipped. Example: 10 units paid at
    // 50 each, 4 left: cargoLost rises by 6 and profit falls by 300.
    for (int good = 1; good <= N; ++good) {
        const std::int64_t gone = std::int64_t{before[good].quantity} - after[good].quantity;
        if (gone <= 0) continue;
        entry.cargoLost += gone;
        entry.profit -= gone * before[good].pricePaid;
    }
}

double yearsOf(const std::string& text) {
    double years = 0;
    // On text that does not start with a number, from_chars leaves years at 0.
    std::from_chars(text.data(), text.data() + text.size(), years);
    return years;
}

// One CSV row, each field quoted when it holds a comma, a quote or a line break.
std::string csvRow(std::initializer_list<std::string> fields) {
    std::string row;
    for (const std::string& field : fields) {
        // A comma goes before every field but the first; testing the position as well as the row
        // keeps an empty first field from dropping the comma before the second.
        if (!row.empty() || &field != fields.begin()) row += ',';
        if (field.find_first_of(",\"\r\n") == std::string::npos) {
            row += field;
            continue;
        }
        row += '"';
        // Each quote is doubled inside the quoted field: a"b becomes "a""b".
        for (char c : field) {
            if (c == '"') row += '"';
            row += c;
        }
        row += '"';
    }
    return row + "\r\n";
}

} // namespace

EntryGroup groupOf(EntryKind kind) {
    switch (kind) {
    case EntryKind::Purchase:
    case EntryKind::Sale:
    case EntryKind::Scrap:
        return EntryGroup::Trades;
    case EntryKind::Departure:
    case EntryKind::Landing:
        return EntryGroup::Flights;
    case EntryKind::Hazard:
    case EntryKind::Pirates:
    case EntryKind::Irs:
        return EntryGroup::Events;
    case EntryKind::Loan:
    case EntryKind::Repayment:
    case EntryKind::Fuel:
    case EntryKind::Shields:
    case EntryKind::NewShip:
        // The bank and shop kinds fall out of the switch to the shared return below.
        break;
    }
    return EntryGroup::BankAndShops;
}

const char* entryKindKey(EntryKind kind) {
    // Indexed by the kind's number, so the order must stay that of EntryKind.
    static const char* const keys[kEntryKinds] = {
        "purchase", "sale",      "scrap",  "loan",    "repayment", "fuel",   "shields",
        "new ship", "departure", "hazard", "pirates", "irs",       "landing"};
    return keys[static_cast<int>(kind)];
}

std::optional<LedgerEntry> makeEntry(EntryKind kind, const EntryDetails& details,
                                     const GameState& before, const GameState& after) {
    // Nothing is logged for a command that left the holdings as they were, unless it is a flight
    // stage.
    if (!isFlightStage(kind) && !holdingsDiffer(before, after)) return std::nullopt;
    LedgerEntry entry;
    entry.kind = kind;
    entry.details = details;
    entry.earthTime = after.earthTime.text();
    entry.galaxy = after.currentGalaxy;
    entry.galaxyName = galaxyName(after, after.currentGalaxy);
    // The cash change splits into one side: cash 5000 to 4200 gives moneyIn 0 and moneyOut 800.
    const std::int64_t cashChange = std::int64_t{after.cash} - before.cash;
    entry.moneyIn = std::max<std::int64_t>(cashChange, 0);
    entry.moneyOut = std::max<std::int64_t>(-cashChange, 0);
    entry.debtChange = std::int64_t{after.debt} - before.debt;
    entry.cash = after.cash;
    entry.debt = after.debt;
    entry.netWorth = netWorth(after);

    // A purchase names its supply slot: the good is the one whose cargo changed.
    if (isTrade(kind) && entry.details.good == 0)
        entry.details.good = changedGood(before, after, details.market);
    // A trade whose good is still unknown keeps units, price and profit at 0.
    if (isTrade(kind) && knownGood(details.market, entry.details.good)) {
        // The units and the price come from the hold and the cash, so they cannot disagree.
        const CargoItem& had = cargoOf(before, details.market, entry.details.good);
        const CargoItem& has = cargoOf(after, details.market, entry.details.good);
        // Example: a sale of 5 units that takes cash from 4490 to 5000 gives a price of 510 / 5 =
        // 102 (division drops any remainder); had 80 as the price paid, the profit is 5 × 22 =
        // 110.
        const std::int64_t units = std::abs(std::int64_t{has.quantity} - had.quantity);
        entry.details.units = units;
        // No units moved leaves the price at 0, which the CSV shows as blank.
        if (units != 0) entry.price = static_cast<std::int32_t>(std::abs(cashChange) / units);
        if (kind != EntryKind::Purchase) entry.profit = units * (entry.price - had.pricePaid);
    }
    switch (kind) {
    case EntryKind::Fuel:
        // A signed difference, so a drop would show as negative units.
        entry.details.units = after.fuel - before.fuel;
        break;
    case EntryKind::Shields:
        entry.details.units = after.shields - before.shields;
        break;
    case EntryKind::NewShip:
        entry.details.ship = after.shipType;
        entry.previousShip = before.shipType;
        // The ship's price is the whole cash outlay of the command.
        entry.price = static_cast<std::int32_t>(entry.moneyOut);
        break;
    case EntryKind::Hazard:
    case EntryKind::Pirates:
    case EntryKind::Irs: {
        addLost(before.cargo, after.cargo, entry);
        addLost(before.blackCargo, after.blackCargo, entry);
        // Years lost are set only when Earth time moved forward; otherwise the text stays empty.
        if (after.earthTime.value() > before.earthTime.value())
            entry.yearsLost = (after.earthTime.value() - before.earthTime.value()).text();
        // A lost ship's replacement comes with full shields: what was lost is the ship.
        if (!details.shipDestroyed) entry.shieldsLost = std::max(0, before.shields - after.shields);
        break;
    }
    default:
        break;
    }
    return entry;
}

void Ledger::begin(const GameState& state) {
    // Snapshots the starting figures and drops every earlier entry.
    start_ = {state.earthTime.text(),
              state.currentGalaxy,
              galaxyName(state, state.currentGalaxy),
              state.cash,
              state.debt,
              netWorth(state),
              state.gameLength};
    entries_.clear();
}

bool Ledger::record(EntryKind kind, const EntryDetails& details, const GameState& before,
                    const GameState& after) {
    std::optional<LedgerEntry> entry = makeEntry(kind, details, before, after);
    // The return reports whether an entry was made, matching what makeEntry produced.
    if (entry) entries_.push_back(std::move(*entry));
    return entry.has_value();
}

std::vector<LedgerEntry> Ledger::takeFrom(std::size_t index) {
    // An index past the end is clamped, so nothing is taken and an empty vector comes back.
    index = std::min(index, entries_.size());
    std::vector<LedgerEntry> taken(std::make_move_iterator(entries_.begin() + index),
                                   std::make_move_iterator(entries_.end()));
    // The moved-from tail is erased so the log ends just before `index`.
    entries_.erase(entries_.begin() + index, entries_.end());
    return taken;
}

void Ledger::putBack(const std::vector<LedgerEntry>& entries) {
    // Copies are appended in their given order after the current last entry.
    entries_.insert(entries_.end(), entries.begin(), entries.end());
}

Ledger Ledger::restored(LedgerStart start, std::vector<LedgerEntry> entries) {
    Ledger ledger;
    ledger.start_ = std::move(start);
    ledger.entries_ = std::move(entries);
    return ledger;
}

LedgerTotals ledgerTotals(const Ledger& ledger) {
    LedgerTotals t;
    const std::vector<LedgerEntry>& entries = ledger.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LedgerEntry& e = entries[i];
        t.moneyIn += e.moneyIn;
        t.moneyOut += e.moneyOut;
        // Every entry adds to money in and out; the rest depends on its group.
        switch (groupOf(e.kind)) {
        case EntryGroup::Trades:
            // Purchases carry no profit, so they are left out of the profit sum and of best and
            // worst.
            if (e.kind == EntryKind::Purchase) break;
            t.salesProfit += e.profit;
            // Strict comparisons keep the earliest of equal profits; the totals hold indices into
            // the log.
            if (!t.bestTrade || e.profit > entries[*t.bestTrade].profit) t.bestTrade = i;
            if (!t.worstTrade || e.profit < entries[*t.worstTrade].profit) t.worstTrade = i;
            break;
        case EntryGroup::Flights:
            // Only a departure carries the toll (its cash out) and the interest (its debt change);
            // landings add nothing.
            if (e.kind != EntryKind::Departure) break;
            t.tollsPaid += e.moneyOut;
            t.interestPaid += e.debtChange;
            break;
        case EntryGroup::Events:
            // An event's profit is its lost cargo at price paid as a negative amount, so
            // subtracting it gives a positive loss.
            t.cargoLost -= e.profit;
            t.eventCharges += e.debtChange;
            t.shipsLost += e.details.shipDestroyed ? 1 : 0;
            break;
        case EntryGroup::BankAndShops:
            break;
        }
    }
    return t;
}

std::vector<WorthPoint> netWorthSeries(const Ledger& ledger) {
    const LedgerStart& s = ledger.start();
    // The first point is the log's start; each landing then adds one, so every flight gives one
    // point.
    std::vector<WorthPoint> points{{s.earthTime, yearsOf(s.earthTime), s.netWorth, s.cash, s.debt}};
    for (const LedgerEntry& e : ledger.entries())
        if (e.kind == EntryKind::Landing)
            points.push_back({e.earthTime, yearsOf(e.earthTime), e.netWorth, e.cash, e.debt});
    return points;
}

std::string ledgerCsv(const Ledger& ledger, const Catalogue& catalogue) {
    std::string out = "Earth time,Galaxy,Kind,Market,Item,Units,Price,Money in,Money out,"
                      "Debt change,Profit,Cargo lost,Years lost,Cash,Debt,Net worth\r\n";
    const auto number = [](std::int64_t n) { return std::to_string(n); };
    for (const LedgerEntry& e : ledger.entries()) {
        const EntryDetails& d = e.details;
        std::string item, market;
        // Market and item are named only for a trade with a known good, or a new ship within the
        // ship range; otherwise both stay empty.
        if (isTrade(e.kind) && knownGood(d.market, d.good)) {
            const bool black = d.market == MarketKind::blackMarket;
            market = black ? "Black Market" : "Trading Post";
            item = black ? catalogue.blackGoodsNames[d.good] : catalogue.goodsNames[d.good];
        } else if (e.kind == EntryKind::NewShip && d.ship >= 1 && d.ship <= kShipTypes) {
            item = catalogue.ships[d.ship].name;
        }
        // Units are written only for kinds that set them; a zero price is left blank.
        const bool counted =
            isTrade(e.kind) || e.kind == EntryKind::Fuel || e.kind == EntryKind::Shields;
        out += csvRow(
            {e.earthTime, e.galaxyName, std::string(entryKindKey(e.kind)), market, item,
             counted ? number(d.units) : std::string(), e.price ? number(e.price) : std::string(),
             number(e.moneyIn), number(e.moneyOut), number(e.debtChange), number(e.profit),
             number(e.cargoLost), e.yearsLost, number(e.cash), number(e.debt), number(e.netWorth)});
    }
    return out;
}

bool undoInPort(UndoHistory& history, GameState& state, Ledger& ledger,
                std::vector<LedgerEntry>& undone) {
    // The log is checked before the history, so an empty log leaves the state untouched.
    if (ledger.size() == 0 || !history.undo(state)) return false;
    // Taking from the last index yields exactly the one entry of the step.
    std::vector<LedgerEntry> taken = ledger.takeFrom(ledger.size() - 1);
    undone.push_back(std::move(taken.front()));
    return true;
}

bool redoInPort(UndoHistory& history, GameState& state, Ledger& ledger,
                std::vector<LedgerEntry>& undone) {
    if (undone.empty() || !history.redo(state)) return false;
    // The entry of the next step to redo is the last one held.
    ledger.putBack({undone.back()});
    undone.pop_back();
    return true;
}

} // namespace zt
