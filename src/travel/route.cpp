// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "travel/route.h"

#include "core/numbers.h"

#include <cmath>

namespace zt {

namespace {
constexpr int kFuelPerUnit = 10;
constexpr int kTollPerUnit = 20;
} // namespace

// Straight-line grid distance. From row 1, column 1 to row 4, column 5 the distance is 5, so at
// speed factor 2 the time is 2.50 (250 hundredths), the fuel 50 and the toll $100.
Route routeBetween(const Galaxy& from, const Galaxy& to, int speedFactor) {
    const double dRow = to.row - from.row;
    const double dColumn = to.column - from.column;
    Route route;
    route.distance = std::sqrt(dRow * dRow + dColumn * dColumn);
    route.timeNeeded = Decimal::hundredths(roundHalfEven(route.distance / speedFactor * 100.0));
    route.fuelNeeded = static_cast<std::int32_t>(roundHalfEven(route.distance * kFuelPerUnit));
    route.toll = static_cast<std::int32_t>(roundHalfEven(route.distance * kTollPerUnit));
    return route;
}

int galaxyInCell(const GameState& state, int cell) {
    // Checked with contains before indexing, so a cell off the map reads as empty.
    return state.cellGalaxy.contains(cell) ? state.cellGalaxy[cell] : 0;
}

bool selectDestination(GameState& state, const Catalogue& catalogue, int cell) {
    const int g = galaxyInCell(state, cell);
    // Every refusal comes before any write, so a refused click changes nothing.
    if (!state.inProgress() || g == 0 || g == state.currentGalaxy) return false;
    state.selectedCell = static_cast<std::int16_t>(cell);
    state.route = routeBetween(state.galaxies[state.currentGalaxy], state.galaxies[g],
                               currentShip(state, catalogue).speedFactor());
    return true;
}

bool canDepart(const GameState& state) {
    return galaxyInCell(state, state.selectedCell) != 0 && hasFuelFor(state, state.route) &&
           canPayToll(state, state.route);
}

int roundedDistance(const Route& route) {
    // Halves go to even: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(roundHalfEven(route.distance));
}

} // namespace zt
