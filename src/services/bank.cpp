// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/bank.h"

#include "core/money.h"
#include "core/numbers.h"

namespace zt {

BankAnswer borrow(GameState& state, std::string_view typed) {
    const auto amount = readWholeAmount(typed);
    if (!amount) return {refused(Refusal::Fraction)};
    if (!canBorrow(state.debt, *amount))
        return {refused(Refusal::AboveLimit, *amount, borrowingRoom(state.debt), Limit::LoanRoom)};
    const auto cash = checkedMoney(state.cash + *amount);
    if (!cash) return {refused(Refusal::MoneyRange, *amount)};
    // The debt stays at or under the ceiling, so it always fits.
    state.debt = static_cast<std::int32_t>(state.debt + *amount);
    state.cash = *cash;
    return {{}, static_cast<std::int32_t>(*amount)};
}

BankAnswer repay(GameState& state, std::string_view typed) {
    const auto amount = readWholeAmount(typed);
    if (!amount) return {refused(Refusal::Fraction)};
    if (*amount > state.debt) return {refused(Refusal::AboveDebt, *amount, state.debt)};
    if (*amount > state.cash) return {refused(Refusal::AboveCash, *amount, state.cash)};
    // Both stay between 0 and their old value.
    state.debt = static_cast<std::int32_t>(state.debt - *amount);
    state.cash = static_cast<std::int32_t>(state.cash - *amount);
    return {{}, static_cast<std::int32_t>(*amount)};
}

} // namespace zt
