// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/statistics.h"

#include "core/numbers.h"
#include "storage/file_io.h"
#include "storage/high_scores.h"
#include "storage/small_file.h"
#include "storage/tab_fields.h"

#include <algorithm>
#include <filesystem>
#include <limits>

namespace zt {

namespace {

// The cap for the counts read back from the file.
constexpr std::int64_t kMostGames = std::numeric_limits<std::int32_t>::max();

bool knownLength(int gameLength) {
    return gameLength >= 1 && gameLength <= 3;
}

} // namespace

void countGameStarted(Statistics& statistics, int gameLength) {
    // A length outside 1 to 3 is not counted at all.
    if (knownLength(gameLength)) ++statistics.lengths[gameLength].started;
}

void countGameFinished(Statistics& statistics, const FinishedGame& game) {
    if (!knownLength(game.gameLength)) return;
    LengthStatistics& s = statistics.lengths[game.gameLength];
    // The first finished game sets the best outright, even when it is negative. Without this, a
    // negative net worth could never replace the initial 0.
    s.bestNetWorth = s.finished == 0 ? game.netWorth : std::max(s.bestNetWorth, game.netWorth);
    ++s.finished;
    s.totalNetWorth += game.netWorth;
    s.lastNetWorth = game.netWorth;
    s.shipsLost += game.shipsLost;
    // A game without a sale never clears an earlier best sale.
    if (game.bestSale && (!s.bestSale || *game.bestSale > *s.bestSale)) s.bestSale = game.bestSale;
    statistics.recent.push_back({game.gameLength, game.netWorth});
    // Drops the oldest game, so at most kRecentGames are kept.
    if (statistics.recent.size() > kRecentGames) statistics.recent.erase(statistics.recent.begin());
}

std::optional<std::int64_t> averageNetWorth(const LengthStatistics& games) {
    if (games.finished == 0) return std::nullopt;
    return divideHalfEven(games.totalNetWorth, games.finished);
}

std::string statisticsFileContent(const Statistics& statistics) {
    // The layout is the header, then three "length" lines of nine tab-separated numbers, then one
    // "recent" line per game and "end". Each line ends with '\n'. A missing best sale is written
    // as flag 0 and value 0.
    std::string out = std::string(kStatisticsFileHeader) + '\n';
    for (int length = 1; length <= 3; ++length) {
        const LengthStatistics& s = statistics.lengths[length];
        out += "length";
        for (std::int64_t n :
             {std::int64_t{length}, s.started, s.finished, std::int64_t{s.bestNetWorth},
              s.totalNetWorth, std::int64_t{s.lastNetWorth}, s.shipsLost,
              std::int64_t{s.bestSale.has_value()}, s.bestSale.value_or(0)})
            out += '\t' + std::to_string(n);
        out += '\n';
    }
    for (const RecentGame& game : statistics.recent)
        out += "recent\t" + std::to_string(game.gameLength) + '\t' + std::to_string(game.netWorth) +
               '\n';
    return out + "end\n";
}

std::optional<Statistics> parseStatistics(std::string_view content) {
    std::vector<std::string_view> lines = split(content, '\n');
    // The final '\n' leaves an empty last piece. With no recent games there are exactly 6 pieces:
    // the header, three length lines, "end" and that empty piece.
    if (lines.size() < 6 || lines.back() != "" || lines[0] != kStatisticsFileHeader ||
        lines[lines.size() - 2] != "end")
        return std::nullopt;
    Statistics statistics;
    try {
        for (int length = 1; length <= 3; ++length) {
            TabFields f(lines[static_cast<std::size_t>(length)], "length", 9);
            // The fields must be read in the order they are written. Matching each stored length
            // against the loop also makes the lines' order 1, 2, 3 binding.
            if (f.number(1, 3) != length) return std::nullopt;
            LengthStatistics& s = statistics.lengths[length];
            s.started = f.number(0, kMostGames);
            s.finished = f.number(0, kMostGames);
            s.bestNetWorth = f.money();
            s.totalNetWorth = f.amount();
            s.lastNetWorth = f.money();
            s.shipsLost = f.number(0, kMostGames);
            const bool sold = f.flag();
            // Read even when the flag is clear, so all nine fields are used.
            const std::int64_t best = f.amount();
            if (sold) s.bestSale = best;
        }
        // Recent lines run from index 4 up to the one before "end".
        for (std::size_t at = 4; at + 2 < lines.size(); ++at) {
            TabFields f(lines[at], "recent", 2);
            const int length = static_cast<int>(f.number(1, 3));
            statistics.recent.push_back({length, f.money()});
        }
    } catch (const BadLine&) {
        return std::nullopt;
    }
    if (statistics.recent.size() > kRecentGames) return std::nullopt;
    return statistics;
}

std::string statisticsPath(const GameFolders& folders) {
    if (folders.playerFolder.empty()) return {};
    return (std::filesystem::path(folders.playerFolder) / kStatisticsFileName).string();
}

StatisticsRead readStatistics(const std::string& path) {
    StatisticsRead read;
    const SmallFile file = readSmallFile(path, kLargestStatisticsFile);
    // A missing file is no error: the statistics just start empty.
    if (file.status == SmallFile::Status::missing) return read;
    if (file.status == SmallFile::Status::read)
        if (std::optional<Statistics> statistics = parseStatistics(file.content)) {
            read.statistics = std::move(*statistics);
            return read;
        }
    // A file that cannot be parsed, and also one that is not a regular file, too large or
    // unreadable, counts as damaged.
    read.damaged = true;
    const std::string copy = nextDamagedCopy(path);
    // keptAs is set only when the copy succeeded.
    if (!copy.empty() && copyFileExclusively(path, copy)) read.keptAs = copy;
    return read;
}

bool writeStatistics(const std::string& path, const Statistics& statistics) {
    return writeFileAtomically(path, statisticsFileContent(statistics));
}

StatisticsUpdate updateStatisticsFile(const std::string& path,
                                      const std::function<void(Statistics&)>& change) {
    const FileLock lock(path);
    StatisticsUpdate update;
    // Without the lock nothing is read or changed, and written stays false. The read, the change
    // and the write all happen under one lock. A damaged file is copied aside first, then replaced
    // by the change applied to empty statistics.
    if (!lock.held()) return update;
    update.read = readStatistics(path);
    Statistics changed = update.read.statistics;
    change(changed);
    update.written = writeStatistics(path, changed);
    return update;
}

} // namespace zt
