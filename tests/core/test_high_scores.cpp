// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/encrypt.h"
#include "storage/file_io.h"
#include "storage/high_scores.h"
#include "support.h"
#include "whole_file.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace zt {
namespace {

// Where a list goes, a new score's row and the file's round trip are proved by the high
// score fuzz target; these tests hold the exact figures and the file's own form.

TEST(FinalScore, CountsCargoAtThePricePaidInTheListOfTheGamesLength) {
    GameState s = test::flying(5000, 12000);
    s.cargo[3] = {10, 150};
    s.blackCargo[6] = {2, 40};
    EXPECT_EQ(netWorth(s), -7000 + 1500 + 80);

    HighScores scores;
    scores[1].scores.fill(1000), scores[3].scores.fill(20);
    s = test::flying(25, 0);
    s.gameLength = 3;
    EXPECT_EQ(finalScore(scores, s)->row, 1);
    s.gameLength = 1;
    EXPECT_EQ(finalScore(scores, s)->row, std::nullopt);
}

// Lists with a name holding a quote and a comma, and the scores at the 32-bit limits.
HighScores sampleScores() {
    HighScores s;
    s[1].names[2] = "O\"Brien, Jr.";
    s[1].scores[1] = 2147483647, s[1].scores[2] = 5, s[3].scores[3] = -2147483647 - 1;
    return s;
}

TEST(HighScoresFile, IsNineLinesOfTwoScrambledQuotedFields) {
    const std::string content = highScoresFileContent(sampleScores());
    const std::vector<std::string> lines = test::crlfLines(content);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(test::crlfJoined(lines), content);
    EXPECT_EQ(lines[0], "\"\",\"" + Encrypt::encode(" 2147483647") + "\"");
    EXPECT_EQ(lines[1],
              "\"" + Encrypt::encode("O\"Brien, Jr.") + "\",\"" + Encrypt::encode(" 5") + "\"");
    EXPECT_EQ(lines[8], "\"\",\"" + Encrypt::encode("-2147483648") + "\"");
}

// A tie does not beat a row: it enters below it. Rows hold 300, 200, 100.
TEST(FinalScore, ATieEntersBelowTheRowItEquals) {
    HighScoreList list;
    list.scores[1] = 300, list.scores[2] = 200, list.scores[3] = 100;
    const std::pair<std::int32_t, std::optional<int>> rows[] = {
        {301, 1}, {300, 2}, {201, 2}, {200, 3}, {101, 3}, {100, std::nullopt}};
    for (const auto& [worth, row] : rows)
        EXPECT_EQ(highScoreRow(list, worth), row) << worth;
}

TEST(HighScoresFile, AMissingFileIsEmptyAndAnUnreadableOneIsNotDamaged) {
    const test::TempDir dir;
    const std::string path = dir / kHighScoresFileName;
    const auto reads = [&path](bool damaged, bool unreadable) {
        const HighScoresRead read = readHighScores(path);
        return read.damaged == damaged && read.unreadable == unreadable &&
               read.scores == HighScores{};
    };
    EXPECT_TRUE(reads(false, false)) << "a missing file";
    ASSERT_TRUE(writeFileAtomically(path, "the damaged list"));
    EXPECT_TRUE(reads(true, false)) << "a damaged file";
    // A file of a few MiB is refused without being read: even its whole rows are not kept.
    std::filesystem::resize_file(path, 3 * 1024 * 1024);
    EXPECT_TRUE(reads(true, false)) << "a huge file";
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    EXPECT_TRUE(reads(false, true)) << "a folder";
    std::filesystem::remove(path);
    ASSERT_TRUE(writeHighScores(path, sampleScores()));
    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_EQ(test::asOrdinaryUser([&] {
                  const HighScoresRead read = readHighScores(path);
                  return read.unreadable ? read.problem : "read";
              }),
              "cannot be read (Permission denied)");
}

// Each damaged list met when a score is entered is kept once, as a copy of its bytes under
// a name of its own, and never replaced; an unreadable list is left alone.
TEST(HighScoresFile, ADamagedListIsKeptOnceAsItsBytesBeforeTheScoreIsMergedIn) {
    const test::TempDir dir;
    const std::string path = dir / kHighScoresFileName, shipped = dir / "shipped.txt";
    ASSERT_TRUE(writeHighScores(shipped, sampleScores()));
    const auto enter = [&](std::int32_t score) {
        return enterHighScoreInFile(path, shipped, 3, "Ace", score);
    };
    using Outcome = HighScoreEntry::Outcome;
    // The first score goes into the shipped lists, written as the player's own.
    EXPECT_EQ(enter(7).outcome, Outcome::written);
    EXPECT_EQ(readHighScores(path).scores[3].scores[1], 7);
    EXPECT_EQ(readHighScores(path).scores[1], sampleScores()[1]);

    const std::string damaged[] = {"the first damaged list", "a second damaged list"};
    for (const std::string& content : damaged) {
        ASSERT_TRUE(writeFileAtomically(path, content));
        const HighScoreEntry entry = enter(9);
        EXPECT_EQ(entry.outcome, Outcome::written);
        EXPECT_EQ(enter(8).outcome, Outcome::written) << "the list is whole again";
        EXPECT_EQ(readHighScores(path).scores[3].scores[2], 8);
        EXPECT_EQ(test::readWholeFile(entry.damagedCopy), content);
    }
    EXPECT_EQ(test::readWholeFile(path + ".damaged"), damaged[0]);
    EXPECT_EQ(test::readWholeFile(path + ".damaged.2"), damaged[1]);
    EXPECT_EQ(dir.entries(), 5) << "the lists, the lock and two copies";

    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_EQ(test::asOrdinaryUser([&] {
                  return enter(1000).outcome == Outcome::unreadable ? "left alone" : "touched";
              }),
              "left alone");
}

// Two copies of the game end their games at the same moment, round after round: both scores
// are kept in their rows, whichever copy writes first.
TEST(HighScoresFile, TwoCopiesEndingAtOnceBothKeepTheirScores) {
    const test::TempDir dir;
    const std::string path = dir / kHighScoresFileName;
    const std::pair<const char*, std::int32_t> copies[] = {{"First", 900000}, {"Second", 800000}};
    for (int round = 0; round < 40; ++round) {
        std::filesystem::remove(path);
        ASSERT_TRUE(test::atTheSameMoment(
            2,
            [&](int copy) {
                const auto [name, score] = copies[copy];
                return enterHighScoreInFile(path, "", 3, name, score).outcome ==
                       HighScoreEntry::Outcome::written;
            }))
            << "round " << round;
        const HighScoreList list = readHighScores(path).scores[3];
        ASSERT_EQ(list.names[1] + " " + list.names[2], "First Second") << "round " << round;
        ASSERT_EQ(list.scores[2], 800000);
    }
}

} // namespace
} // namespace zt
