// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/irs_inspection.h"

#include "core/money.h"

#include <string>

namespace zt {
namespace {

// The court's sentence: the fine goes on the debt, the years on the Earth time. `verdict`
// says it: %1 is the fine in dollars, %2 the years in prison.
void sentence(GameState& state, std::int32_t fine, int years, const char* verdict,
              EventOutcome& outcome) {
    state.debt = addToDebt(state.debt, fine);
    state.earthTime = state.earthTime.plus(Decimal::whole(years));
    outcome.messages.push_back(
        {verdict, {Text::plain(std::to_string(fine)), Text::plain(std::to_string(years))}});
}

// A conviction after running or a lost trial: the cargo is confiscated, then a fine of
// $1,000 to $10,000 in thousands and 2 to 20 years, drawn in that order.
void heavySentence(GameState& state, const char* verdict, EventOutcome& outcome,
                   RandomSource& rng) {
    emptyHold(state);
    const std::int32_t fine = 1000 * wholeBetween(rng, 1, 10);
    const int years = wholeBetween(rng, 2, 20);
    sentence(state, fine, years, verdict, outcome);
}

} // namespace

std::int32_t attorneyFee(std::int32_t cash) {
    // 20 % of the cash is more than 5000 exactly when the cash is more than 25,000; a fifth
    // of a whole number never ends in a half, so rounding to nearest needs no tie rule.
    if (cash <= 25000) return 5000;
    return cash / 5 + (cash % 5 >= 3 ? 1 : 0);
}

EventOutcome faceIrs(GameState& state, const Catalogue& catalogue, IrsChoice choice,
                     RandomSource& rng) {
    EventOutcome outcome;
    switch (choice) {
    case IrsChoice::DumpCargo:
        outcome.messages.push_back(ZT_TRANSLATE_NOOP(
            "zt::Rules", "Your cargo is jetisoned before the IRS can board your ship. "
                         "The investigator angrily stomps off back to his ship."));
        emptyHold(state);
        break;
    case IrsChoice::Run:
        if (rollPercent(rng) > 40 + 2 * currentShip(state, catalogue).speedFactor()) {
            heavySentence(state,
                          ZT_TRANSLATE_NOOP("zt::Rules",
                                            "The IRS catches you and confiscates your cargo! You "
                                            "have been fined $%1 and spend to %2 years in prison."),
                          outcome, rng);
        } else {
            outcome.messages.push_back(ZT_TRANSLATE_NOOP(
                "zt::Rules", "You are able to get away from the IRS, but wonder how "
                             "long it will be before they find you again."));
        }
        break;
    case IrsChoice::PleadGuilty: {
        emptyHold(state);
        const std::int32_t fine = 1000;
        const int years = wholeBetween(rng, 2, 4);
        sentence(state, fine, years,
                 ZT_TRANSLATE_NOOP("zt::Rules",
                                   "You have been found guilty of posetion of illegal goods! The "
                                   "judge is leniant and fines you $%1 and gives you %2 years in "
                                   "prison."),
                 outcome);
        break;
    }
    case IrsChoice::HireAttorney:
        state.debt = addToDebt(state.debt, attorneyFee(state.cash));
        if (rollPercent(rng) < 50) {
            heavySentence(state,
                          ZT_TRANSLATE_NOOP("zt::Rules",
                                            "You have been found guilty of posetion of illegal "
                                            "cargo! You have been fined $%1 and spend to %2 years "
                                            "in prison."),
                          outcome, rng);
        } else {
            outcome.messages.push_back(ZT_TRANSLATE_NOOP(
                "zt::Rules", "Your attorney gets you acquitted on a technicality!"));
        }
        break;
    }
    return outcome;
}

} // namespace zt
