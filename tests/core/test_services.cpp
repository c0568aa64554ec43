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

// That a refusal changes nothing and a purchase, loan or repayment adds up is checked by the
// soak after every command; these rows hold the refusal each limit gives and the reason the
// player reads.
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
        {"borrow the whole room", flying(5000, 0), borrowing("50000"), None, ""},
        {"borrow past the room", flying(44650, 5350), borrowing("45000"), AboveLimit,
         "The bank lends up to $44,650 more."},
        {"borrow 0 above the ceiling", flying(5000, 60000), borrowing("0"), AboveLimit,
         "The bank lends nothing more until you repay some of the debt."},
        {"borrow past 64 bits", flying(5000, 0), borrowing("99999999999999999999999"), AboveLimit,
         "The bank lends up to $50,000 more."},
        {"borrow cash past 32 bits", flying(kTop - 3647, 0), borrowing("3648"), MoneyRange,
         "Cash cannot go above $2,147,483,647."},
        {"borrow cash up to 32 bits", flying(kTop - 3647, 0), borrowing("3647"), None, ""},
        {"repay more than the debt", flying(5000, 3000), repaying("3001"), AboveDebt,
         "You owe only $3,000."},
        {"repay without a debt", flying(5000, 0), repaying("1"), AboveDebt,
         "You owe the bank nothing."},
        {"repay more than the cash", flying(2999, 3000), repaying("3000"), AboveCash,
         "You have only $2,999 in cash."},
        {"repay with cash below 0", flying(-5, 3000), repaying("1"), AboveCash,
         "You have no cash to repay with."},
        {"repay exactly the cash", flying(3000, 5000), repaying("3000"), None, ""},
        // A Planet Hopper holds 100 units of fuel at $10 each and 100 of shields at $100.
        {"fuel up to the maximum", flying(95, 0, 1, 50, 50), buying(kFuelShop, "9"), None, ""},
        {"fuel past the cash", flying(95, 0, 1, 50, 50), buying(kFuelShop, "10"), AboveLimit,
         "Not enough cash for 10 units: you can buy 9."},
        {"fuel short of one unit", flying(9, 0, 1, 50, 50), buying(kFuelShop, "1"), AboveLimit,
         "Your cash does not pay for a single unit."},
        {"fuel with cash below 0", flying(-5, 0, 1, 50, 50), buying(kFuelShop, "0"), AboveLimit,
         "Nothing can be bought while your cash is below $0."},
        {"fuel past the tank", flying(5000, 0, 1, 95, 50), buying(kFuelShop, "6"), AboveLimit,
         "The tank has room for only 5 more."},
        {"fuel in a full tank", flying(5000, 0, 1, 100, 50), buying(kFuelShop, "1"), AboveLimit,
         "The tank is full."},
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
        {"net cash below 0", flying(5000, 9000), buyingShip(2), NetCashShort,
         "Your net cash of $0 does not cover its price of $20,000."},
    };
    for (const auto& [name, state, act, refusal, reason] : rows) {
        GameState s = state;
        const Answer answer = act(s);
        EXPECT_EQ(answer.refusal, refusal) << name;
        EXPECT_EQ(refusalReason(answer), reason) << name;
    }
}

TEST(Services, TheFiguresShownAreTheRoomTheCashPaysFor) {
    // A few dollars short rounds down to -1; each shop looks at its own level only.
    EXPECT_EQ(maxUnits(flying(-5, 0, 1, 50, 100), catalogue, kFuelShop), -1);
    EXPECT_EQ(maxUnits(flying(-5, 0, 1, 100, 50), catalogue, kShieldShop), -1);
    EXPECT_EQ(maxUnits(flying(100000, 0, 1, 30, 7), catalogue, kShieldShop), 93);
    EXPECT_EQ(maxLoan(49999), 1);
    EXPECT_EQ(maxLoan(50001), 0);
    EXPECT_EQ(netCashShown(flying(30000, 10001)), 19999);
    EXPECT_EQ(netCashShown(flying(5000, 9000)), 0);
}

} // namespace
} // namespace zt
