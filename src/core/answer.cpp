// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/answer.h"

#include "core/money.h"
#include "core/numbers.h"

#include <algorithm>
#include <string>

namespace zt {

namespace {

Text money(std::int64_t amount) {
    return Text::plain(formatMoney(amount));
}

Text units(std::int64_t count) {
    return Text::plain(std::to_string(count));
}

// One text while some room is left (%1 the room), another once there is none.
Text roomLeft(std::int64_t room, const char* some, const char* none) {
    return room >= 1 ? Text(some, {units(room)}) : Text(none);
}

// An amount above the maximum, told by what set the maximum.
Text aboveLimit(const Answer& a) {
    switch (a.limit) {
    case Limit::Cash:
        // Cash below $0 pays for fewer than no units, and then even 0 units are refused.
        if (a.allowed < 0)
            return {ZT_TRANSLATE_NOOP("zt::Rules",
                                      "Nothing can be bought while your cash is below $0.")};
        if (a.allowed == 0)
            return {ZT_TRANSLATE_NOOP("zt::Rules", "Your cash does not pay for a single unit.")};
        return {ZT_TRANSLATE_NOOP("zt::Rules", "Not enough cash for %1 units: you can buy %2."),
                {units(a.asked), units(a.allowed)}};
    case Limit::Offer:
        return roomLeft(a.allowed, ZT_TRANSLATE_NOOP("zt::Rules", "Only %1 for sale here."),
                        ZT_TRANSLATE_NOOP("zt::Rules", "Nothing is left for sale here."));
    case Limit::Hold:
        return roomLeft(a.allowed,
                        ZT_TRANSLATE_NOOP("zt::Rules", "The hold has room for only %1 more."),
                        ZT_TRANSLATE_NOOP("zt::Rules", "The hold is full."));
    case Limit::Tank:
        return roomLeft(a.allowed,
                        ZT_TRANSLATE_NOOP("zt::Rules", "The tank has room for only %1 more."),
                        ZT_TRANSLATE_NOOP("zt::Rules", "The tank is full."));
    case Limit::Shields:
        return roomLeft(a.allowed, ZT_TRANSLATE_NOOP("zt::Rules", "The shields need only %1 more."),
                        ZT_TRANSLATE_NOOP("zt::Rules", "The shields are at full strength."));
    case Limit::Carried:
        return roomLeft(a.allowed, ZT_TRANSLATE_NOOP("zt::Rules", "You own only %1."),
                        ZT_TRANSLATE_NOOP("zt::Rules", "You have none left to sell."));
    case Limit::Demand:
        return roomLeft(a.allowed, ZT_TRANSLATE_NOOP("zt::Rules", "This galaxy buys only %1 more."),
                        ZT_TRANSLATE_NOOP("zt::Rules", "This galaxy buys no more of it."));
    case Limit::LoanRoom:
        if (a.allowed >= 1)
            return {ZT_TRANSLATE_NOOP("zt::Rules", "The bank lends up to %1 more."),
                    {money(a.allowed)}};
        return {ZT_TRANSLATE_NOOP("zt::Rules",
                                  "The bank lends nothing more until you repay some of the debt.")};
    case Limit::None:
        break;
    }
    return {};
}

} // namespace

Text refusalReason(const Answer& a) {
    switch (a.refusal) {
    case Refusal::None:
        return {};
    case Refusal::Fraction:
        return {ZT_TRANSLATE_NOOP("zt::Rules", "Only whole numbers are accepted.")};
    case Refusal::Negative:
        return {ZT_TRANSLATE_NOOP("zt::Rules", "An amount cannot be below 0.")};
    case Refusal::TooFew:
        return {ZT_TRANSLATE_NOOP("zt::Rules", "Sell at least one unit.")};
    case Refusal::AboveLimit:
        return aboveLimit(a);
    case Refusal::AboveDebt:
        if (a.allowed <= 0) return {ZT_TRANSLATE_NOOP("zt::Rules", "You owe the bank nothing.")};
        return {ZT_TRANSLATE_NOOP("zt::Rules", "You owe only %1."), {money(a.allowed)}};
    case Refusal::AboveCash:
        if (a.allowed <= 0)
            return {ZT_TRANSLATE_NOOP("zt::Rules", "You have no cash to repay with.")};
        return {ZT_TRANSLATE_NOOP("zt::Rules", "You have only %1 in cash."), {money(a.allowed)}};
    case Refusal::MoneyRange:
        return {ZT_TRANSLATE_NOOP("zt::Rules", "Cash cannot go above %1."), {money(kMoneyMax)}};
    case Refusal::NoSuchShip:
        return {ZT_TRANSLATE_NOOP("zt::Rules", "There is no such ship.")};
    case Refusal::SameShip:
        return {ZT_TRANSLATE_NOOP("zt::Rules", "You already fly this ship.")};
    case Refusal::NetCashShort:
        // Net cash below $0 is shown as $0, as the shipyard shows it.
        return {
            ZT_TRANSLATE_NOOP("zt::Rules", "Your net cash of %1 does not cover its price of %2."),
            {money(std::max<std::int64_t>(0, a.allowed)), money(a.asked)}};
    }
    return {};
}

} // namespace zt
