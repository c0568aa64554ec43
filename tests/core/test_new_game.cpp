// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/new_game.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

// That every new game puts sixteen galaxies on distinct cells with sound markets, and its end
// year is the one of the length chosen, is checked by the soak after each new game it starts.
TEST(NewGameMap, PutsCellsInRowsOfSixWithTheMultiplesOfSixInColumnSix) {
    EXPECT_EQ(std::tuple(cellColumn(6), cellRow(6), cellColumn(7), cellRow(7)),
              std::tuple(6, 1, 1, 2));
    EXPECT_EQ(std::tuple(cellColumn(42), cellRow(42)), std::tuple(6, 7));
}

} // namespace
} // namespace zt
