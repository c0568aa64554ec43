// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "market/market.h"

#include "core/new_game.h"
#include "core/numbers.h"

#include <cmath>

namespace zt {

namespace {

// Goods are numbered from 1, so an empty slot holding 0 never matches.
template <int N> bool holds(const OneBased<std::int16_t, N>& list, int good) {
    for (std::int16_t g : list)
        if (g == good) return true;
    return false;
}

// Fills every slot of `list` with a good 1..count not in `list` and not in `excluded`.
template <int N, int M>
void dealList(OneBased<std::int16_t, N>& list, const OneBased<std::int16_t, M>* excluded, int count,
              RandomSource& rng) {
    // holds scans the whole list, including slots not yet filled. Old values left there would
    // block goods, which is why the list must be 0 before dealing.
    for (int slot = 1; slot <= N; ++slot) {
        int good = wholeBetween(rng, 1, count);
        // Rejection sampling: it ends only while some good is still free. With twenty goods, the
        // last supply slot is drawn among the 13 goods not yet used by the four demands and three
        // earlier supplies.
        while (holds(list, good) || (excluded && holds(*excluded, good)))
            good = wholeBetween(rng, 1, count);
        list[slot] = static_cast<std::int16_t>(good);
    }
}

// Also rejects 0, so an undealt or cleared list fails the check.
template <int N> bool distinctInRange(const OneBased<std::int16_t, N>& list, int count) {
    for (int i = 1; i <= N; ++i) {
        if (list[i] < 1 || list[i] > count) return false;
        for (int j = i + 1; j <= N; ++j)
            if (list[i] == list[j]) return false;
    }
    return true;
}

} // namespace

void dealGoodsLists(Galaxy& galaxy, RandomSource& rng) {
    // The template arguments are spelled out because a null `excluded` gives nothing to deduce M
    // from. Demands are dealt first so that the supplies can exclude them.
    dealList<kDemandSlots, kDemandSlots>(galaxy.demands, nullptr, kGoods, rng);
    dealList(galaxy.supplies, &galaxy.demands, kGoods, rng);
}

void dealBlackLists(Galaxy& galaxy, RandomSource& rng) {
    dealList<kBlackSlots, kBlackSlots>(galaxy.blackDemands, nullptr, kBlackGoods, rng);
    dealList(galaxy.blackSupplies, &galaxy.blackDemands, kBlackGoods, rng);
}

void dealAllLists(GameState& state, RandomSource& rng) {
    // Two separate passes fix the order of random draws: all goods lists come before any
    // black-market list. Folding both into one loop would change every later draw.
    for (Galaxy& galaxy : state.galaxies)
        dealGoodsLists(galaxy, rng);
    for (Galaxy& galaxy : state.galaxies)
        dealBlackLists(galaxy, rng);
}

std::int32_t drawPrice(const PriceRange& range, RandomSource& rng) {
    // Example with low 10 and high 20: r × 11 + 10 lies in [10, 21). r = 0.95 gives 20.45, which
    // rounds to 20. r close to 1 can round to 21.
    const double r = rng.next();
    return static_cast<std::int32_t>(
        roundHalfEven(r * (static_cast<double>(range.high) - range.low + 1) + range.low));
}

std::int32_t drawQuantity(std::int32_t high, RandomSource& rng) {
    // Example with high 10000: the root is 100, b = 10 and t = 1000, so the result is round(991 ×
    // r + 10), from 10 up to 1001.
    const double root = std::sqrt(static_cast<double>(high));
    const double b = 1000.0 / root;
    const double t = 100000.0 / root;
    const double r = rng.next();
    return static_cast<std::int32_t>(
        roundHalfEven(static_cast<double>(intFloor(t - b + 1)) * r + b));
}

void refreshMarkets(GameState& state, const Catalogue& catalogue, RandomSource& rng) {
    for (Galaxy& g : state.galaxies)
        for (int k = 1; k <= kDemandSlots; ++k) {
            // Demand prices are stored by good and supply prices by slot. The supply loop reuses
            // kDemandSlots as its slot count.
            g.demandPrice[g.demands[k]] = drawPrice(catalogue.goodsPriceRange[g.demands[k]], rng);
            g.supplyPrice[k] = drawPrice(catalogue.goodsPriceRange[g.supplies[k]], rng);
        }
    for (Galaxy& g : state.galaxies)
        for (int k = 1; k <= kDemandSlots; ++k) {
            g.demandQuantity[g.demands[k]] =
                drawQuantity(catalogue.goodsPriceRange[g.demands[k]].high, rng);
            g.supplyQuantity[k] = drawQuantity(catalogue.goodsPriceRange[g.supplies[k]].high, rng);
        }
    // The black-market passes come after both goods passes, so their draws follow every goods
    // draw.
    for (Galaxy& g : state.galaxies)
        for (int k = 1; k <= kBlackSlots; ++k) {
            g.blackDemandPrice[g.blackDemands[k]] =
                drawPrice(catalogue.blackPriceRange[g.blackDemands[k]], rng);
            g.blackSupplyPrice[k] = drawPrice(catalogue.blackPriceRange[g.blackSupplies[k]], rng);
        }
    for (Galaxy& g : state.galaxies)
        for (int k = 1; k <= kBlackSlots; ++k) {
            g.blackDemandQuantity[g.blackDemands[k]] =
                drawQuantity(catalogue.blackPriceRange[g.blackDemands[k]].high, rng);
            g.blackSupplyQuantity[k] =
                drawQuantity(catalogue.blackPriceRange[g.blackSupplies[k]].high, rng);
        }
}

void shiftTrends(GameState& state, RandomSource& rng) {
    // The lists must be cleared first, because dealList refuses any good already in the list.
    clearMarkets(state);
    dealAllLists(state, rng);
}

bool marketInvariantsHold(const Galaxy& galaxy) {
    if (!distinctInRange(galaxy.demands, kGoods) || !distinctInRange(galaxy.supplies, kGoods) ||
        !distinctInRange(galaxy.blackDemands, kBlackGoods) ||
        !distinctInRange(galaxy.blackSupplies, kBlackGoods))
        return false;
    for (std::int16_t s : galaxy.supplies)
        if (holds(galaxy.demands, s)) return false;
    for (std::int16_t s : galaxy.blackSupplies)
        if (holds(galaxy.blackDemands, s)) return false;
    // A good that is not demanded must have a demand price and quantity of 0. This is also the
    // rule that buysGood relies on.
    for (int good = 1; good <= kGoods; ++good)
        if (!holds(galaxy.demands, good) &&
            (galaxy.demandQuantity[good] != 0 || galaxy.demandPrice[good] != 0))
            return false;
    for (int good = 1; good <= kBlackGoods; ++good)
        if (!holds(galaxy.blackDemands, good) &&
            (galaxy.blackDemandQuantity[good] != 0 || galaxy.blackDemandPrice[good] != 0))
            return false;
    return true;
}

void openMarkets(GameState& state, const Catalogue& catalogue, RandomSource& rng) {
    // Same clearing and dealing as a trends shift, followed by the first prices and quantities.
    clearMarkets(state);
    dealAllLists(state, rng);
    refreshMarkets(state, catalogue, rng);
}

void layOutNewGame(GameState& state, const Catalogue& catalogue, RandomSource& rng,
                   int gameLength) {
    // The length, then the map, then the markets: the draws of galaxy placement come before every
    // market draw.
    chooseGameLength(state, gameLength);
    placeGalaxies(state, catalogue, rng);
    openMarkets(state, catalogue, rng);
}

} // namespace zt
