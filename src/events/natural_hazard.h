// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/catalogue.h"
#include "core/game_state.h"
#include "core/random.h"
#include "events/event_outcome.h"

#include <string>

namespace zt {

// Draws which of the five hazards (1..5) the ship meets, each equally likely. The hazard
// only names the danger: going around or through costs the same whichever it is.
int drawHazard(RandomSource& rng);

// The hazard window's prompt for hazard `hazard` (1..5).
Text hazardPrompt(const Catalogue& catalogue, int hazard);

// The two ways past a hazard.
enum class HazardChoice { GoAround, Proceed };

// Going around costs 1 to 20 years of Earth time. Going through costs 5 to 40 shield
// units, and shields left at 0 or below lose the ship.
EventOutcome passHazard(GameState& state, HazardChoice choice, RandomSource& rng);

} // namespace zt
