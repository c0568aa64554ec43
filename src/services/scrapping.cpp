// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/scrapping.h"

#include "core/money.h"

namespace zt {

TradeOutcome scrapCargo(GameState& state, int good) {
    CargoItem& item = state.cargo[good];
    TradeOutcome out;
    // Worked in 64 bits so the product cannot overflow before the range check: 300 units give
    // $600.
    const std::int64_t proceeds = std::int64_t{kScrapDollarsPerUnit} * item.quantity;
    const auto cash = checkedMoney(state.cash + proceeds);
    if (!cash) {
        // On refusal nothing in the state has changed yet, and the answer carries the proceeds.
        static_cast<Answer&>(out) = refused(Refusal::MoneyRange, proceeds);
        return out;
    }
    state.cash = *cash;
    state.cargoInHold = static_cast<std::int16_t>(state.cargoInHold - item.quantity);
    out.units = item.quantity;
    out.dollars = proceeds;
    // Cleared only after the hold count and the answer have used the quantity.
    item.quantity = 0;
    return out;
}

} // namespace zt
