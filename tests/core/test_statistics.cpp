// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/statistics.h"

#include "core/new_game.h"
#include "support.h"
#include "whole_file.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zt {
namespace {

// The rows hold four short games (one never finished) and one long game; only finished rows reach
// countGameFinished, and every row is started.
TEST(Statistics, CountEachLengthsGamesAndKeepTheLastGamesForTheChart) {
    Statistics s;
    const struct Row {
        int length;
        bool finished;
        std::int32_t netWorth;
        int shipsLost;
        std::optional<std::int64_t> bestSale;
    } games[] = {
        {kShortGame, true, 12000, 1, 900}, {kShortGame, true, -3000, 0, std::nullopt},
        {kShortGame, false, 0, 0, 0},      {kLongGame, true, 250000, 2, 40000},
        {kShortGame, true, 8001, 0, 1200},
    };
    // Each row counts as started, but only finished rows count as finished, so the unfinished
    // short row makes started 4 and finished 3.
    for (const Row& game : games) {
        countGameStarted(s, game.length);
        if (game.finished)
            countGameFinished(s, {game.length, game.netWorth, game.shipsLost, game.bestSale});
    }
    const LengthStatistics& shortGames = s.lengths[kShortGame];
    // shipsLost sums 1 + 0 + 0 = 1. bestSale is the largest sale given, 1200 over 900, with the
    // nullopt row passed over. lastNetWorth is the last finished short game, 8001, not the best
    // one.
    EXPECT_EQ(std::tuple(shortGames.started, shortGames.finished, shortGames.bestNetWorth,
                         shortGames.lastNetWorth, shortGames.shipsLost, shortGames.bestSale),
              std::tuple(4, 3, 12000, 8001, 1, std::optional<std::int64_t>(1200)));
    // The three finished short games give 12000 − 3000 + 8001 = 17001, and 17001 / 3 = 5667.
    EXPECT_EQ(averageNetWorth(shortGames), 5667); // 17,001 / 3, rounded
    // No normal game has finished, so the average is nullopt rather than zero.
    EXPECT_EQ(averageNetWorth(s.lengths[kNormalGame]), std::nullopt);
    EXPECT_EQ(s.lengths[kLongGame].bestNetWorth, 250000);
    EXPECT_EQ(
        s.recent,
        (std::vector<RecentGame>{
            {kShortGame, 12000}, {kShortGame, -3000}, {kLongGame, 250000}, {kShortGame, 8001}}));
    // A game that lost everything is still the best of its length when it is the only one.
    Statistics one;
    // A fresh length takes the first result as its best even below zero, so the best does not
    // start from 0.
    countGameFinished(one, {kNormalGame, -500, 0, std::nullopt});
    EXPECT_EQ(one.lengths[kNormalGame].bestNetWorth, -500);

    // The chart keeps the last games only.
    for (int i = 0; i < 30; ++i)
        countGameFinished(s, {kNormalGame, i, 0, std::nullopt});
    // Four earlier games plus these thirty overflow the chart, and the oldest games drop first.
    // The front is the loop's game with i = 30 − kRecentGames.
    ASSERT_EQ(s.recent.size(), kRecentGames);
    EXPECT_EQ(s.recent.front().netWorth, 30 - static_cast<int>(kRecentGames));

    // The file text of filled statistics and of empty ones parses back to equal statistics.
    EXPECT_EQ(parseStatistics(statisticsFileContent(s)), s);
    EXPECT_EQ(parseStatistics(statisticsFileContent(Statistics{})), Statistics{});
}

// The files live in a temporary folder under the real statistics file name.
TEST(Statistics, ADamagedFileIsKeptAsideWithoutReplacingAnEarlierCopyAndTheyStartAgain) {
    test::TempDir dir;
    const std::string path = dir / kStatisticsFileName;
    Statistics s;
    countGameStarted(s, kShortGame);
    // What is written reads back equal, and a file that is absent is not counted as damaged.
    ASSERT_TRUE(writeStatistics(path, s));
    EXPECT_EQ(readStatistics(path).statistics, s);
    EXPECT_FALSE(readStatistics(dir / "missing.txt").damaged);

    const std::string whole = statisticsFileContent(s);
    // There are four damaged texts: the whole text cut by two characters, a different text before
    // offset 28, a text with one length's section cut out, and two raw bytes. Each must fail to
    // parse.
    for (const std::string& damaged :
         {whole.substr(0, whole.size() - 2), "Zenthari Trader statistics 2" + whole.substr(28),
          whole.substr(0, whole.find("length\t2")) + whole.substr(whole.find("length\t3")),
          std::string("\x00\x01", 2)}) {
        // The trace shows which damaged text failed.
        SCOPED_TRACE(damaged);
        EXPECT_EQ(parseStatistics(damaged), std::nullopt);
    }

    // The path holds text that cannot parse, and a .damaged copy from before already exists.
    std::ofstream(path) << "garbage\n";
    std::ofstream(path + ".damaged") << "kept before\n";
    const StatisticsRead read = readStatistics(path);
    EXPECT_TRUE(read.damaged);
    EXPECT_EQ(read.statistics, Statistics{});
    // The .damaged name is taken, so the bad file goes to .damaged.2 and the earlier copy keeps
    // its text. The statistics start empty.
    EXPECT_EQ(read.keptAs, path + ".damaged.2");
    EXPECT_EQ(test::readWholeFile(path + ".damaged.2").value_or(""), "garbage\n");
    EXPECT_EQ(test::readWholeFile(path + ".damaged").value_or(""), "kept before\n");

    GameFolders folders;
    // With no player folder there is no statistics path.
    EXPECT_EQ(statisticsPath(folders), "");
    folders.playerFolder = dir.path().string();
    EXPECT_EQ(statisticsPath(folders), path);
}

// Two copies of the game finish a game at the same moment, round after round: both count.
TEST(Statistics, TwoCopiesFinishingAtOnceBothCount) {
    // Each of the two copies finishes one length-3 game per round through updateStatisticsFile, so
    // every round must add exactly 2. A lost update would leave the count short.
    const test::TempDir dir;
    const std::string path = dir / kStatisticsFileName;
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(test::atTheSameMoment(2, [&](int copy) {
            // Each copy gives a different net worth: 1000 or 1001.
            const FinishedGame game{3, 1000 + copy, 0, std::nullopt};
            const auto count = [&](Statistics& s) { countGameFinished(s, game); };
            return updateStatisticsFile(path, count).written;
        }));
        ASSERT_EQ(readStatistics(path).statistics.lengths[3].finished, 2 * (round + 1));
    }
}

} // namespace
} // namespace zt
