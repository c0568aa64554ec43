// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/text.h"

#include <cstdint>

namespace zt {

// Why a trade or a service turned the player down; the window beeps, says why, and nothing
// has changed.
enum class Refusal {
    None,         // done
    Fraction,     // the amount typed has a fractional part
    Negative,     // an amount below 0
    TooFew,       // a sale of 0 units
    AboveLimit,   // more than the maximum: the loan room, the units on offer, what fits
    AboveDebt,    // a repayment larger than the debt
    AboveCash,    // a repayment larger than the cash
    MoneyRange,   // cash would leave the 32-bit range
    NoSuchShip,   // not one of the seven ship types
    SameShip,     // the ship the player already flies
    NetCashShort, // cash less debt does not cover the price
};

// What set the maximum that an amount above it went past (Refusal::AboveLimit).
enum class Limit {
    None,
    Cash,     // the units the cash pays for
    Offer,    // the units on offer
    Hold,     // the room left in the hold
    Tank,     // the room left in the fuel tank
    Shields,  // the shield units missing
    Carried,  // the units carried
    Demand,   // the units the galaxy still buys
    LoanRoom, // the dollars the bank still lends
};

// The part every answer of a trade or a service shares: done, or the reason it was refused
// with the figures that tell the player why.
struct Answer {
    Refusal refusal = Refusal::None;
    Limit limit = Limit::None;
    std::int64_t asked = 0;   // the amount asked for: units, dollars, or the ship's price
    std::int64_t allowed = 0; // the most allowed: the maximum, the debt, the cash, the net cash

    bool done() const { return refusal == Refusal::None; }
};

// An answer that refuses `asked` for `why`, where `allowed` is the most the limit lets through.
constexpr Answer refused(Refusal why, std::int64_t asked = 0, std::int64_t allowed = 0,
                         Limit limit = Limit::None) {
    return {why, limit, asked, allowed};
}

// Why the answer was refused, in the player's words with its figures ("The bank lends up to
// $44,650 more."); an empty text when it was not refused.
Text refusalReason(const Answer& answer);

} // namespace zt
