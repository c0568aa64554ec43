// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trading rules shared by the Trading Post and the Black Market: what can be bought and
// sold, what a deal does to the cash, the hold and the market, and the texts of the lists.
#include "core/answer.h"
#include "core/catalogue.h"
#include "core/game_state.h"
#include "core/text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zt {

// The two markets of every galaxy: the Trading Post's twenty goods and the Black Market's six.
enum class MarketKind { tradingPost, blackMarket };

// The goods a galaxy sells (by supply slot) and buys (by demand slot) in one of its markets.
OneBasedView<const std::int16_t> suppliedGoods(const Galaxy& galaxy, MarketKind kind);
OneBasedView<const std::int16_t> demandedGoods(const Galaxy& galaxy, MarketKind kind);

// One market of the galaxy the ship is in, with the player's cargo of its goods: the fields
// the trading rules read and write, named alike for both markets. Supplies are kept by slot,
// demands and cargo by good. It is a view: build it afresh for each command, since the galaxy
// changes with every flight. `State` is GameState for the deals, which change it, and const
// GameState for the windows, which only read it.
template <class State> struct BasicMarket {
    // What a deal changes: writable in a Market, read-only in a MarketView.
    template <class T> using Changed = std::conditional_t<std::is_const_v<State>, const T, T>;

    MarketKind kind;
    State& state;
    const Catalogue& catalogue;
    const Galaxy& galaxy;
    OneBasedView<const std::string> names;              // by good
    OneBasedView<const std::int16_t> supplies;          // the good of each supply slot
    OneBasedView<Changed<std::int32_t>> supplyQuantity; // by slot
    OneBasedView<const std::int32_t> supplyPrice;       // by slot
    OneBasedView<const std::int16_t> demands;           // the good of each demand slot
    OneBasedView<Changed<std::int32_t>> demandQuantity; // by good
    OneBasedView<const std::int32_t> demandPrice;       // by good
    OneBasedView<Changed<CargoItem>> cargo;             // by good

    // A market a deal may change reads as a view.
    operator BasicMarket<const GameState>() const requires(!std::is_const_v<State>) {
        return {kind,           state,       catalogue, galaxy,         names,       supplies,
                supplyQuantity, supplyPrice, demands,   demandQuantity, demandPrice, cargo};
    }
};
using Market = BasicMarket<GameState>;
using MarketView = BasicMarket<const GameState>;

// The market of the kind asked for at the galaxy the ship is in; a game must be in progress.
Market marketHere(GameState& state, const Catalogue& catalogue, MarketKind kind);
MarketView marketHere(const GameState& state, const Catalogue& catalogue, MarketKind kind);

// The title of a market's windows: the galaxy's name and " Trading Post" or " Black Market".
Text marketTitle(const GameState& state, MarketKind kind);

// The galaxy buys a good exactly while its demand quantity for it is not 0.
inline bool buysGood(const MarketView& market, int good) {
    return market.demandQuantity[good] != 0;
}

// A cargo record is carried, and listed in the inventory, while its quantity is not 0.
inline bool isCarried(const CargoItem& item) {
    return item.quantity != 0;
}

// What a purchase, a sale or a scrapping did.
struct TradeOutcome : Answer {
    std::int64_t units = 0;   // units bought, sold or scrapped
    std::int64_t dollars = 0; // dollars paid or received
    std::int64_t maximum = 0; // the maximum for the same slot or good after the deal
};

// The most units of supply slot `slot` the player can buy: the least of what the cash pays
// for, what is on offer and what still fits in the hold. It is negative when the cash or the
// room left is negative, and then every purchase is refused.
std::int64_t purchaseMaximum(const MarketView& market, int slot);

// Buys `units` from supply slot `slot`: the cash pays, the hold and the cargo record take the
// units (the price paid becomes the weighted average, halves to even) and the offer shrinks.
// Buying 0 units is accepted and changes nothing. A refusal of more than the maximum says
// whether the cash, the offer or the hold set it.
TradeOutcome buy(const Market& market, int slot, std::int64_t units);
// The same for the amount typed in the deal's box; a fraction is refused.
TradeOutcome buy(const Market& market, int slot, std::string_view typed);

// The most units of good `good` the player can sell here: the smaller of what is carried and
// what the galaxy still buys.
std::int64_t saleMaximum(const MarketView& market, int good);

// Sells `units` of good `good`: the cash takes the proceeds, the hold, the cargo record and
// the demand shrink, and a good sold out forgets its price paid so that a later purchase
// starts a new average. A refusal of more than the maximum says whether the units carried or
// the demand set it.
TradeOutcome sell(const Market& market, int good, std::int64_t units);
// The same for the amount typed in the deal's box; a fraction is refused.
TradeOutcome sell(const Market& market, int good, std::string_view typed);

// The average price of a merged cargo record: (paid × held + price × added) / (held + added),
// rounded to a whole dollar with halves to the even neighbour, without overflow.
std::int32_t mergedPricePaid(std::int32_t paid, std::int32_t held, std::int32_t price,
                             std::int32_t added);

// One row of a trading list: the good it stands for (0 for an empty slot) and its name, its
// price (in the inventory, the price paid) and its quantity.
struct TradeRow {
    int good = 0;
    std::string name;
    std::int64_t price = 0;
    std::int64_t quantity = 0;

    bool operator==(const TradeRow&) const = default;
};

// The for-sale list: one row per supply slot, in slot order, also for an empty offer.
std::vector<TradeRow> forSaleRows(const MarketView& market);

// The wanted list: one row per demand slot, in slot order; a good this market does not know
// reads as an empty slot.
std::vector<TradeRow> wantedRows(const MarketView& market);

// The inventory list: one row per carried good, in catalogue order.
std::vector<TradeRow> inventoryRows(const MarketView& market);

} // namespace zt
