// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/bank.h"
#include "services/shipyard.h"
#include "services/shops.h"
#include "support.h"

#include <gtest/gtest.h>

#include <functional>

namespace zt {
namespace {

using test::flying;
const Catalogue& catalogue = test::shippedCatalogue();

// That a refusal changes nothing, that a purchase, loan or repayment adds up, and that each
// refusal carries the figures of the limit that set it in a reason naming them, the soak checks
// after every command; these rows hold each kind of refusal as the player reads it, and the
// limits random play seldom reaches.
using Act = std::function<Answer(GameState&)>;
Act borrowing(const char* typed) {
    return [=](GameState& s) { return borrow(s, typed); };
}
Act repaying(const char* typed) {
    return [=](GameState& s) { return repay(s, typed); };
}
Act buying(const Shop& shop, const char* typed) {
    return [=, &shop](GameState& s) { return buyUnits(s, catalogue, shop, typed); };
}
Act buyingShip(int ship) {
    return [=](GameState& s) { return buyShip(s, catalogue, ship); };
}

TEST(Services, EachLimitIsRefusedWithItsOwnReason) {
    using enum Refusal;
    constexpr std::int32_t kTop = 2147483647;
    const std::tuple<const char*, GameState, Act, Refusal, const char*> rows[] = {
        {"borrow past the room", flying(44650, 5350), borrowing("45000"), AboveLimit,
         "The bank lends up to $44,650 more."},
        {"borrow cash past 32 bits", flying(kTop - 3647, 0), borrowing("3648"), MoneyRange,
         "Cash cannot go above $2,147,483,647."},
        {"repay more than the debt", flying(5000, 3000), repaying("3001"), AboveDebt,
         "You owe only $3,000."},
        {"repay more than the cash", flying(2999, 3000), repaying("3000"), AboveCash,
         "You have only $2,999 in cash."},
        // A Planet Hopper holds 100 units of fuel at $10 each and 100 of shields at $100.
        {"fuel past the cash", flying(95, 0, 1, 50, 50), buying(kFuelShop, "10"), AboveLimit,
         "Not enough cash for 10 units: you can buy 9."},
        {"fuel with cash below 0", flying(-5, 0, 1, 50, 50), buying(kFuelShop, "0"), AboveLimit,
         "Nothing can be bought while your cash is below $0."},
        {"fuel past the tank", flying(5000, 0, 1, 95, 50), buying(kFuelShop, "6"), AboveLimit,
         "The tank has room for only 5 more."},
        {"fuel a fraction", flying(5000, 0, 1, 50, 50), buying(kFuelShop, "2.5"), Fraction,
         "Only whole numbers are accepted."},
        {"shields past the damage", flying(5000, 0, 1, 50, 97), buying(kShieldShop, "4"),
         AboveLimit, "The shields need only 3 more."},
        // The Cargo Caravel (ship 2) costs $20,000, paid from cash net of the debt.
        {"the ship flown", flying(10'000'000, 0), buyingShip(1), SameShip,
         "You already fly this ship."},
        {"no ship 8", flying(10'000'000, 0), buyingShip(8), NoSuchShip, "There is no such ship."},
        {"net cash exactly the price", flying(30000, 10000), buyingShip(2), None, ""},
        {"net cash a dollar short", flying(30000, 10001), buyingShip(2), NetCashShort,
         "Your net cash of $19,999 does not cover its price of $20,000."},
    };
    for (const auto& [name, state, act, refusal, reason] : rows) {
        GameState s = state;
        const Answer answer = act(s);
        EXPECT_EQ(answer.refusal, refusal) << name;
        EXPECT_EQ(refusalReason(answer), reason) << name;
    }
}

} // namespace
} // namespace zt
