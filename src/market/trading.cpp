// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "market/trading.h"

#include "core/money.h"
#include "core/numbers.h"

namespace zt {

namespace {

// An outcome that changed nothing, refused (for `why`) or not.
TradeOutcome unchanged(const Answer& why, std::int64_t maximum) {
    // Copies only the Answer base part. units and dollars stay 0.
    TradeOutcome out;
    static_cast<Answer&>(out) = why;
    out.maximum = maximum;
    return out;
}

// The outcome of a deal that went through.
TradeOutcome dealt(std::int64_t units, std::int64_t dollars, std::int64_t maximum) {
    // An empty Answer marks the deal as done.
    TradeOutcome out = unchanged({}, maximum);
    out.units = units;
    out.dollars = dollars;
    return out;
}

// A good's name, or nothing for an empty slot.
std::string_view nameOf(const MarketView& market, int good) {
    // An empty slot (0) or an unknown good gives an empty name instead of reading out of range.
    return market.names.contains(good) ? std::string_view(market.names[good]) : std::string_view();
}

} // namespace

OneBasedView<const std::int16_t> suppliedGoods(const Galaxy& galaxy, MarketKind kind) {
    // Any kind other than tradingPost reads the black-market lists.
    if (kind == MarketKind::tradingPost) return galaxy.supplies;
    return galaxy.blackSupplies;
}

OneBasedView<const std::int16_t> demandedGoods(const Galaxy& galaxy, MarketKind kind) {
    if (kind == MarketKind::tradingPost) return galaxy.demands;
    return galaxy.blackDemands;
}

namespace {

// One body builds both Market and MarketView. With a const State, `g` is a const Galaxy and the
// views it yields are read-only. Both braced lists follow BasicMarket's member order.
template <class State>
BasicMarket<State> marketOf(State& state, const Catalogue& catalogue, MarketKind kind) {
    // The galaxy is read from currentGalaxy at each call, which is why a market must be built
    // afresh after a flight.
    auto& g = state.galaxies[state.currentGalaxy];
    if (kind == MarketKind::tradingPost)
        return {kind,
                state,
                catalogue,
                g,
                catalogue.goodsNames,
                g.supplies,
                g.supplyQuantity,
                g.supplyPrice,
                g.demands,
                g.demandQuantity,
                g.demandPrice,
                state.cargo};
    return {kind,
            state,
            catalogue,
            g,
            catalogue.blackGoodsNames,
            g.blackSupplies,
            g.blackSupplyQuantity,
            g.blackSupplyPrice,
            g.blackDemands,
            g.blackDemandQuantity,
            g.blackDemandPrice,
            state.blackCargo};
}

} // namespace

Market marketHere(GameState& state, const Catalogue& catalogue, MarketKind kind) {
    return marketOf(state, catalogue, kind);
}

MarketView marketHere(const GameState& state, const Catalogue& catalogue, MarketKind kind) {
    return marketOf(state, catalogue, kind);
}

Text marketTitle(const GameState& state, MarketKind kind) {
    return {kind == MarketKind::tradingPost ? ZT_TRANSLATE_NOOP("zt::Rules", "%1 Trading Post")
                                            : ZT_TRANSLATE_NOOP("zt::Rules", "%1 Black Market"),
            {Text::plain(state.galaxies[state.currentGalaxy].name)}};
}

namespace {

// The largest amount of a deal and what sets it.
struct Bound {
    std::int64_t most;
    Limit limit;

    // `most` lowered to `other`, which then sets it, when that is smaller.
    void lowerTo(std::int64_t other, Limit by) {
        // Ties keep the earlier limit. When the cash and the offer both allow 30 units, Cash is
        // the limit reported.
        if (other >= most) return;
        most = other;
        limit = by;
    }
};

// In the order the maximum is worked out: what the cash pays for, then what is on offer, then
// what fits; a later limit sets it only when it is smaller.
Bound purchaseBound(const MarketView& market, int slot) {
    const std::int64_t offer = market.supplyQuantity[slot];
    // Prices are drawn from 1 up; a price of nothing would not limit the purchase.
    const std::int64_t price = market.supplyPrice[slot];
    // Example: cash 1000 at price 30 pays for 33 units. An offer of 50 leaves 33, and 20 free
    // units of room lower it to 20, set by Hold. Negative cash or room gives a negative maximum.
    Bound bound = price >= 1 ? Bound{floorDivide(market.state.cash, price), Limit::Cash}
                             : Bound{offer, Limit::Offer};
    bound.lowerTo(offer, Limit::Offer);
    bound.lowerTo(freeRoom(market.state, market.catalogue), Limit::Hold);
    return bound;
}

Bound saleBound(const MarketView& market, int good) {
    // The sale bound starts from what is carried and is lowered by the demand left.
    Bound bound{market.cargo[good].quantity, Limit::Carried};
    bound.lowerTo(market.demandQuantity[good], Limit::Demand);
    return bound;
}

// A deal of `units` refused, or not, before the cash is looked at.
Answer dealRefusal(std::int64_t units, std::int64_t fewest, const Bound& bound) {
    // The checks run in order: negative, then below the fewest, then above the bound. With a
    // negative bound, even 0 units reaches AboveLimit.
    if (units < 0) return refused(Refusal::Negative, units);
    if (units < fewest) return refused(Refusal::TooFew, units);
    if (units > bound.most) return refused(Refusal::AboveLimit, units, bound.most, bound.limit);
    return {};
}

} // namespace

std::int64_t purchaseMaximum(const MarketView& market, int slot) {
    return purchaseBound(market, slot).most;
}

TradeOutcome buy(const Market& market, int slot, std::int64_t units) {
    const Bound bound = purchaseBound(market, slot);
    const std::int64_t most = bound.most;
    // A buy passes 0 as the fewest units, so buying 0 passes these checks.
    if (const Answer why = dealRefusal(units, 0, bound); !why.done()) return unchanged(why, most);
    const std::int32_t price = market.supplyPrice[slot];
    // The 32-bit price is widened by the 64-bit units, so the product does not wrap.
    const std::int64_t cost = price * units;
    // The cash range is checked before anything changes, so a refusal leaves the state untouched.
    const auto cash = checkedMoney(market.state.cash - cost);
    if (!cash) return unchanged(refused(Refusal::MoneyRange, units), most);
    // Zero units returns after every check but before any write.
    if (units == 0) return unchanged({}, most);

    // The maximum bounds `units` by the offer (32 bits) and the room left in the hold (16).
    GameState& state = market.state;
    state.cash = *cash;
    // The cast cannot wrap, because units never exceed the free room in the hold.
    state.cargoInHold = static_cast<std::int16_t>(state.cargoInHold + units);
    CargoItem& item = market.cargo[market.supplies[slot]];
    // A record with no units starts a fresh average at this price.
    if (item.quantity == 0) {
        item.pricePaid = price;
    } else {
        item.pricePaid =
            mergedPricePaid(item.pricePaid, item.quantity, price, static_cast<std::int32_t>(units));
    }
    item.quantity = static_cast<std::int32_t>(item.quantity + units);
    // The offer is stored by slot, while the cargo record above is found by the slot's good.
    market.supplyQuantity[slot] = static_cast<std::int32_t>(market.supplyQuantity[slot] - units);

    // The maximum is recomputed from the changed cash, offer and room.
    return dealt(units, cost, purchaseMaximum(market, slot));
}

std::int64_t saleMaximum(const MarketView& market, int good) {
    return saleBound(market, good).most;
}

TradeOutcome sell(const Market& market, int good, std::int64_t units) {
    const Bound bound = saleBound(market, good);
    const std::int64_t most = bound.most;
    // A sale passes 1 as the fewest units, so selling 0 is refused as TooFew.
    if (const Answer why = dealRefusal(units, 1, bound); !why.done()) return unchanged(why, most);
    const std::int64_t proceeds = market.demandPrice[good] * units;
    const auto cash = checkedMoney(market.state.cash + proceeds);
    if (!cash) return unchanged(refused(Refusal::MoneyRange, units), most);

    // The maximum bounds `units` by what is carried and what is demanded (32 bits each).
    GameState& state = market.state;
    state.cash = *cash;
    // Both the hold count and the record shrink by the same units, which keeps them in step.
    state.cargoInHold = static_cast<std::int16_t>(state.cargoInHold - units);
    CargoItem& item = market.cargo[good];
    item.quantity = static_cast<std::int32_t>(item.quantity - units);
    // Sold out, the price paid goes back to 0, so the next purchase starts a new average.
    if (item.quantity == 0) item.pricePaid = 0;
    market.demandQuantity[good] = static_cast<std::int32_t>(market.demandQuantity[good] - units);

    // The new maximum reflects the reduced cargo and demand.
    return dealt(units, proceeds, saleMaximum(market, good));
}

TradeOutcome buy(const Market& market, int slot, std::string_view typed) {
    // An amount that is not a whole number is refused as Fraction, and the answer still carries
    // the current maximum.
    const auto units = readWholeAmount(typed);
    if (!units) return unchanged(refused(Refusal::Fraction), purchaseMaximum(market, slot));
    return buy(market, slot, *units);
}

TradeOutcome sell(const Market& market, int good, std::string_view typed) {
    const auto units = readWholeAmount(typed);
    if (!units) return unchanged(refused(Refusal::Fraction), saleMaximum(market, good));
    return sell(market, good, *units);
}

// Example: 3 units paid at 10 plus 1 bought at 13 give 43 / 4 = 10.75, which rounds to 11. 1 at 10
// plus 1 at 11 give 10.5, which rounds to the even 10.
std::int32_t mergedPricePaid(std::int32_t paid, std::int32_t held, std::int32_t price,
                             std::int32_t added) {
    // Each product of two 32-bit factors stays below 2^62, so the sum fits in 64 bits.
    const std::int64_t total = std::int64_t{paid} * held + std::int64_t{price} * added;
    const std::int64_t units = std::int64_t{held} + added;
    // When held plus added is 0 or less, nothing is divided and the old price paid is kept.
    if (units <= 0) return paid;
    return static_cast<std::int32_t>(divideHalfEven(total, units));
}

std::vector<TradeRow> forSaleRows(const MarketView& market) {
    std::vector<TradeRow> rows;
    // Every supply slot yields a row, even one with nothing on offer.
    for (int slot = 1; slot <= market.supplies.size(); ++slot) {
        const int good = market.supplies[slot];
        // A slot whose good this market's names do not cover reads as good 0 with an empty name.
        rows.push_back({market.names.contains(good) ? good : 0, std::string(nameOf(market, good)),
                        market.supplyPrice[slot], market.supplyQuantity[slot]});
    }
    return rows;
}

std::vector<TradeRow> wantedRows(const MarketView& market) {
    std::vector<TradeRow> rows;
    for (int slot = 1; slot <= market.demands.size(); ++slot) {
        const int good = market.demands[slot];
        // Out-of-range goods, such as 0 in an empty slot, give a default row so that the slot
        // count is kept.
        if (!market.demandQuantity.contains(good)) {
            rows.push_back({});
            continue;
        }
        rows.push_back({good, std::string(nameOf(market, good)), market.demandPrice[good],
                        market.demandQuantity[good]});
    }
    return rows;
}

std::vector<TradeRow> inventoryRows(const MarketView& market) {
    std::vector<TradeRow> rows;
    // Walking the cargo by good number gives catalogue order. Records with quantity 0 are skipped.
    for (int good = 1; good <= market.cargo.size(); ++good) {
        const CargoItem& item = market.cargo[good];
        if (isCarried(item))
            rows.push_back(
                {good, std::string(nameOf(market, good)), item.pricePaid, item.quantity});
    }
    return rows;
}

} // namespace zt
