// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/new_game.h"

namespace zt {

std::int32_t endYearOf(int gameLength) {
    // Any length other than short or normal, the long game included, gives 3500.
    switch (gameLength) {
    case kShortGame:
        return 2400;
    case kNormalGame:
        return 2700;
    default:
        return 3500;
    }
}

void resetForNewGame(GameState& state) {
    state.earthTime = EarthTime::atStart();
    state.selectedCell = kNoCell;
    state.currentGalaxy = kStartGalaxy;
    state.cash = 5000;
    state.debt = 0;
    state.fuel = kHopperFuel;
    state.shields = kHopperShields;
    state.shipType = 1;
    state.cargoInHold = 0;
    // The game length and end year are not reset here; chooseGameLength sets them.
    state.route = Route{};
    clearMarkets(state);
    for (Galaxy& galaxy : state.galaxies) {
        // Column and row −1 mark a galaxy not on the map.
        galaxy.column = -1;
        galaxy.row = -1;
    }
    state.cargo.fill(CargoItem{});
    state.blackCargo.fill(CargoItem{});
}

void chooseGameLength(GameState& state, int gameLength) {
    state.gameLength = static_cast<std::int16_t>(gameLength);
    state.endYear = endYearOf(gameLength);
}

void placeGalaxies(GameState& state, const Catalogue& catalogue, RandomSource& rng) {
    state.cellGalaxy.fill(0);
    for (Galaxy& galaxy : state.galaxies) {
        galaxy.column = -1;
        galaxy.row = -1;
    }
    for (int g = 1; g <= kGalaxies; ++g) {
        int roll = wholeBetween(rng, 1, kCells);
        for (int k = 1; k <= kGalaxies; ++k) {
            const Galaxy& other = state.galaxies[k];
            // Unplaced galaxies hold −1 and never match. Setting k to 0 restarts the scan from
            // galaxy 1 after the loop's increment, so the new cell is checked against every
            // galaxy.
            if (other.column == roll % kColumns && other.row == roll / kColumns + 1) {
                roll = wholeBetween(rng, 1, kCells);
                k = 0; // the scan starts again with the new cell
            }
        }
        Galaxy& galaxy = state.galaxies[g];
        // Example: cell 12 is stored as column 0, row 3, and the cell table is indexed by the raw
        // cell.
        galaxy.column = static_cast<std::int16_t>(roll % kColumns);
        galaxy.row = static_cast<std::int16_t>(roll / kColumns + 1);
        galaxy.name = catalogue.galaxyNames[g];
        state.cellGalaxy[roll] = static_cast<std::int16_t>(g);
    }
    // This runs only after all are placed, since the duplicate test compares raw values: cell 12
    // moved early to column 6, row 2 would not match a later draw of 12.
    for (Galaxy& galaxy : state.galaxies) {
        if (galaxy.column == 0) {
            galaxy.column = kColumns;
            --galaxy.row;
        }
    }
}

} // namespace zt
