// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "known_market.h"
#include "market/trading.h"
#include "services/scrapping.h"
#include "support.h"

#include <gtest/gtest.h>

#include <functional>

namespace zt {
namespace {

constexpr std::int32_t kTop = 2147483647;

// A Planet Hopper (100 units of cargo) at galaxy 1 with the known market and `cargo` units of
// `good` aboard (cargo[good]).
GameState tradingWorld(std::int32_t cash, int good = 0, CargoItem cargo = {}) {
    GameState s = test::flying(cash, 0);
    s.currentGalaxy = 1;
    test::setKnownMarket(s.galaxies[1]);
    if (good != 0) s.cargo[good] = cargo, s.cargoInHold = static_cast<std::int16_t>(cargo.quantity);
    return s;
}

Market goodsHere(GameState& s) {
    return marketHere(s, test::shippedCatalogue(), MarketKind::tradingPost);
}

TEST(Trade, MergesCargoAtThePricePaidHalvesToEvenAndSellingOutForgetsIt) {
    GameState s = tradingWorld(100'000, 5, {10, 100});
    s.galaxies[1].supplyPrice[1] = 120;
    ASSERT_EQ(buy(goodsHere(s), 1, 30).maximum, 20); // what is left on offer
    EXPECT_EQ(s.cargo[5], (CargoItem{40, 115}));     // (1000 + 3600) / 40
    EXPECT_EQ(mergedPricePaid(100, 1, 125, 1), 112); // 112.5
    EXPECT_EQ(mergedPricePaid(100, 1, 127, 1), 114); // 113.5

    s = tradingWorld(0, 2, {30, 37});
    s.galaxies[1].demandQuantity[2] = 100;
    ASSERT_TRUE(sell(goodsHere(s), 2, 30).done());
    EXPECT_EQ(s.cash, 6000);
    EXPECT_EQ(s.cargo[2], (CargoItem{0, 0})) << "selling out forgets the price paid";
}

// That the maxima are the least of their limits and each refusal names the limit that set it,
// with its figures, the soak checks after every command; these rows hold each kind of refusal
// as the player reads it, and what random play seldom reaches: cash below $0, a good no longer
// bought, cash at its 32-bit limit.
TEST(Trade, EachLimitIsRefusedWithItsOwnReason) {
    // Buying from slot 1 (good 5 at $30, 50 offered; a Planet Hopper holds 100 units) or
    // selling good 3 ($300, 100 demanded), with 30 units of good 3 aboard; or scrapping them.
    enum Deal { Buy, Sell, Scrap };
    using enum Refusal;
    const std::function<void(GameState&)> asIs = [](GameState&) {};
    const auto demanded = [](std::int32_t units) {
        return [=](GameState& s) { s.galaxies[1].demandQuantity[3] = units; };
    };
    const std::tuple<const char*, Deal, std::int32_t, std::function<void(GameState&)>, const char*,
                     Refusal, const char*>
        cases[] = {
            {"buying past the cash", Buy, 1000, asIs, "34", AboveLimit,
             "Not enough cash for 34 units: you can buy 33."},
            {"buying with cash below 0", Buy, -5, asIs, "0", AboveLimit, // floor(-5 / 30)
             "Nothing can be bought while your cash is below $0."},
            {"selling zero units", Sell, 500, asIs, "0", TooFew, "Sell at least one unit."},
            {"selling what is no longer bought", Sell, 500, demanded(0), "1", AboveLimit,
             "This galaxy buys no more of it."},
            {"selling cash past the 32-bit limit", Sell, kTop - 299, asIs, "1", MoneyRange,
             "Cash cannot go above $2,147,483,647."},
            {"selling cash right up to the limit", Sell, kTop - 300, asIs, "1", None, ""},
            {"scrapping cash past the 32-bit limit", Scrap, kTop - 59, asIs, "", MoneyRange,
             "Cash cannot go above $2,147,483,647."},
        };
    for (const auto& [what, deal, cash, change, typed, refusal, reason] : cases) {
        GameState s = tradingWorld(cash, 3, {30, 10});
        change(s);
        const TradeOutcome out = deal == Buy    ? buy(goodsHere(s), 1, std::string_view(typed))
                                 : deal == Sell ? sell(goodsHere(s), 3, std::string_view(typed))
                                                : scrapCargo(s, 3);
        EXPECT_EQ(out.refusal, refusal) << what;
        EXPECT_EQ(refusalReason(out), reason) << what;
    }
    // The windows only type amounts of 0 and more; a negative one is refused all the same.
    GameState s = tradingWorld(1000, 3, {30, 10});
    EXPECT_EQ(refusalReason(buy(goodsHere(s), 1, std::int64_t{-1})),
              "An amount cannot be below 0.");
}

} // namespace
} // namespace zt
