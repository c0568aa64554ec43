// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's statistics across games, kept in a small file in their data folder: for each
// game length the games started and finished, the net worths they ended with, the ships lost
// and the best single sale; and the net worths of the last games, for a small chart.
#include "core/one_based.h"
#include "storage/game_folders.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

inline constexpr const char* kStatisticsFileName = "Statistics.txt";
inline constexpr const char* kStatisticsFileHeader = "Zenthari Trader statistics 1";
inline constexpr std::uintmax_t kLargestStatisticsFile = 64 * 1024;
// How many finished games the chart of the last games shows.
inline constexpr std::size_t kRecentGames = 20;

// The games of one length (numbered like the game length: 1 long, 2 normal, 3 short).
struct LengthStatistics {
    std::int64_t started = 0;
    std::int64_t finished = 0;
    std::int32_t bestNetWorth = 0; // of the finished games
    std::int64_t totalNetWorth = 0;
    std::int32_t lastNetWorth = 0;
    std::int64_t shipsLost = 0;
    std::optional<std::int64_t> bestSale; // the highest profit of one sale, once there was one

    bool operator==(const LengthStatistics&) const = default;
};

struct RecentGame {
    int gameLength = 0;
    std::int32_t netWorth = 0;
    bool operator==(const RecentGame&) const = default;
};

struct Statistics {
    OneBased<LengthStatistics, 3> lengths;
    std::vector<RecentGame> recent; // the oldest first, at most kRecentGames

    bool operator==(const Statistics&) const = default;
};

// A game of `gameLength` was started.
void countGameStarted(Statistics& statistics, int gameLength);

// A game ended: its length, net worth, the ships it lost and its best single sale.
struct FinishedGame {
    int gameLength = 0;
    std::int32_t netWorth = 0;
    int shipsLost = 0;
    std::optional<std::int64_t> bestSale;
};
void countGameFinished(Statistics& statistics, const FinishedGame& game);

// The average net worth of the finished games, rounded half to even; nothing before the first.
std::optional<std::int64_t> averageNetWorth(const LengthStatistics& games);

// The file: the header, a line per game length, a line per recent game, and an end line.
std::string statisticsFileContent(const Statistics& statistics);
// The statistics in a file's content, or nothing when it is damaged.
std::optional<Statistics> parseStatistics(std::string_view content);

// Where the statistics are kept: the player's data folder; empty when there is none.
std::string statisticsPath(const GameFolders& folders);

// The statistics in the file at `path`: none yet when it is missing. A damaged file is kept
// aside first (nextDamagedCopy: never over an earlier copy) and the statistics start again;
// `damaged` says so and `keptAs` where it went (empty when it could not be kept).
struct StatisticsRead {
    Statistics statistics;
    bool damaged = false;
    std::string keptAs;
};
StatisticsRead readStatistics(const std::string& path);

// Replaces the file whole or not at all.
bool writeStatistics(const std::string& path, const Statistics& statistics);

// Reads the statistics at `path` (as readStatistics), changes them with `change` and writes
// them back, under the lock every copy of the game takes (FileLock), so that two copies
// counting a game at the same moment both count. `written` is false when the file could not
// be written or another program held the lock too long.
struct StatisticsUpdate {
    StatisticsRead read;
    bool written = false;
};
StatisticsUpdate updateStatisticsFile(const std::string& path,
                                      const std::function<void(Statistics&)>& change);

} // namespace zt
