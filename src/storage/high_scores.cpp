// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/high_scores.h"

#include "core/money.h"
#include "storage/encrypt.h"
#include "storage/file_io.h"
#include "storage/seq_file.h"
#include "storage/small_file.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zt {

namespace {

// Widens the quantity before multiplying, so the product and the sums in netWorth are taken in 64
// bits.
std::int64_t cargoValue(const CargoItem& item) {
    return static_cast<std::int64_t>(item.quantity) * item.pricePaid;
}

// A non-negative score gets a leading blank and a negative one keeps only its minus sign: 250
// gives " 250" and -40 gives "-40".
std::string scoreText(std::int32_t score) {
    return (score >= 0 ? " " : "") + std::to_string(score);
}

// Drops at most one leading blank, then requires the whole rest to be one int32. " 250" gives 250
// and "-40" gives -40, while "  5", "12x", " " or "" give nothing.
std::optional<std::int32_t> scoreFromText(std::string_view text) {
    if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    std::int32_t score = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return score;
}

// One row of the file, or nothing when any part of it is damaged; the reader moves to the
// next line either way.
std::optional<std::pair<std::string, std::int32_t>> readRow(SeqReader& reader) {
    // Both fields are decoded before anything is checked, so a field that fails to decode still
    // leaves the reader at the end of its row.
    try {
        const auto name = Encrypt::decode(reader.text());
        const auto scoreText = Encrypt::decode(reader.text());
        // The line is ended before the decoded values are looked at, so a bad name or score still
        // moves the reader to the next row instead of leaving it mid-line.
        reader.endLine();
        const auto score = scoreText ? scoreFromText(*scoreText) : std::nullopt;
        if (name && score) return std::pair(*name, *score);
    } catch (const SeqFileError&) {
        // A SeqFileError can come from either field or from endLine. skipLine moves the reader
        // past the rest of the broken row, so the next visit starts on the following row.
        reader.skipLine();
    }
    return std::nullopt;
}

// The file holds the long list first, as the lists are numbered.
template <class Visit> void forEachRow(Visit visit) {
    // Nine visits in a fixed order: list 1 rows 1 to 3, then list 2, then list 3. Writing and
    // parsing both use it, so the position of a line in the file says which list and row it
    // belongs to.
    for (int list = 1; list <= kHighScoreLists; ++list)
        for (int row = 1; row <= kHighScoreRows; ++row)
            visit(list, row);
}

} // namespace

std::int32_t netWorth(const GameState& state) {
    // Debt is subtracted in 64 bits before the cargo is added. For example, cash 1,000, debt 300
    // and 10 units bought at 50 give 1,200 before heldMoney.
    std::int64_t worth = static_cast<std::int64_t>(state.cash) - state.debt;
    for (const CargoItem& item : state.cargo)
        worth += cargoValue(item);
    for (const CargoItem& item : state.blackCargo)
        worth += cargoValue(item);
    return heldMoney(worth);
}

// Rows are scanned from the best, and a row is taken only when the worth is strictly greater. With
// scores 500, 300, 100, a worth of 300 gets row 3, 301 gets row 2, and 100 or less gets nothing.
std::optional<int> highScoreRow(const HighScoreList& list, std::int32_t netWorth) {
    for (int row = 1; row <= kHighScoreRows; ++row)
        if (netWorth > list.scores[row]) return row;
    return std::nullopt;
}

std::optional<FinalScore> finalScore(const HighScores& scores, const GameState& state) {
    // A game length outside 1 to kHighScoreLists has no list, so no score is formed for it.
    if (!HighScores::contains(state.gameLength)) return std::nullopt;
    const std::int32_t worth = netWorth(state);
    return FinalScore{worth, highScoreRow(scores[state.gameLength], worth)};
}

void enterHighScore(HighScoreList& list, int row, const std::string& name, std::int32_t score) {
    // Shifting runs from the bottom up, so each row is copied down before it is overwritten. For
    // row 2, row 3 takes row 2's entry and then row 2 takes the new one. For row 3 nothing moves.
    // `row` must lie within 1 to kHighScoreRows.
    for (int below = kHighScoreRows; below > row; --below) {
        list.names[below] = list.names[below - 1];
        list.scores[below] = list.scores[below - 1];
    }
    list.names[row] = name;
    list.scores[row] = score;
}

std::string highScoresFileContent(const HighScores& scores) {
    SeqWriter writer;
    // Every row is written, empty names and zero scores included, so the file always has exactly
    // nine rows whatever the lists hold.
    forEachRow([&](int list, int row) {
        writer.text(Encrypt::encode(scores[list].names[row]))
            .text(Encrypt::encode(scoreText(scores[list].scores[row])))
            .endLine();
    });
    return writer.content();
}

HighScoresRead parseHighScores(std::string_view content) {
    HighScoresRead read;
    SeqReader reader(content);
    // Each row is read into its own place, so one broken row leaves the others where they were.
    // The broken row keeps its default entry and marks the file damaged.
    forEachRow([&](int list, int row) {
        if (const auto whole = readRow(reader)) {
            read.scores[list].names[row] = whole->first;
            read.scores[list].scores[row] = whole->second;
        } else {
            read.damaged = true;
        }
    });
    // Content left after the ninth row also marks the file damaged, even when all nine rows read
    // whole.
    if (!reader.atEnd()) read.damaged = true;
    return read;
}

HighScoresRead readHighScores(const std::string& path) {
    SmallFile file = readSmallFile(path, kLargestHighScoresFile);
    // A missing file gives empty lists and neither flag. A file that is too large is marked
    // damaged without being read. Any other failed read is unreadable and carries the problem
    // text.
    switch (file.status) {
    case SmallFile::Status::read:
        return parseHighScores(file.content);
    case SmallFile::Status::missing:
        return {};
    case SmallFile::Status::tooLarge:
        return {HighScores{}, true, false, {}};
    default:
        return {HighScores{}, false, true, smallFileProblem(file, kLargestHighScoresFile)};
    }
}

std::string nextDamagedCopy(const std::string& path) {
    // Tries <path>.damaged first, then <path>.damaged.2 up to .99. A name counts as free only when
    // lstat fails with ENOENT. A dangling link, or a name that cannot be checked, is therefore
    // treated as taken.
    for (int n = 1; n <= kMostDamagedCopies; ++n) {
        const std::string copy =
            path + kDamagedCopySuffix + (n == 1 ? std::string() : "." + std::to_string(n));
        struct stat info {};
        if (::lstat(copy.c_str(), &info) != 0 && errno == ENOENT) return copy;
    }
    return {};
}

bool writeHighScores(const std::string& path, const HighScores& scores) {
    return writeFileAtomically(path, highScoresFileContent(scores));
}

HighScoreEntry enterHighScoreInFile(const std::string& path, const std::string& shipped, int list,
                                    const std::string& name, std::int32_t score) {
    using Outcome = HighScoreEntry::Outcome;
    HighScoreEntry entry;
    // The file the write would replace; a link it would refuse is not even read.
    const std::optional<std::string> file = fileToReplace(path);
    // An unusable target or a list number with no list leaves the entry as notWritten with empty
    // lists.
    if (!file || !HighScores::contains(list)) return entry;
    // The lock is taken on `path` and held through the read, the copy and the write below. This
    // way, no other copy of the game can write between this read and this write.
    const FileLock lock(path);
    if (!lock.held()) return entry;

    // The file is read only after the lock is held, so the ranking uses what the file holds now
    // and not what it held when the game ended.
    HighScoresRead read = readHighScores(*file);
    struct stat info {};
    const bool exists = ::lstat(file->c_str(), &info) == 0;
    // The shipped lists stand in only when nothing is at the file's name and it did not read as
    // unreadable. An empty `shipped` skips them, and the lists stay empty.
    if (!exists && !read.unreadable && !shipped.empty()) {
        read = readHighScores(shipped);
        // The lists that came with the game are only read: whatever of them is damaged or
        // unreadable is not the player's to keep.
        read.damaged = read.unreadable = false;
    }
    // Set before every early return below, so a refusal still reports the lists as they were read.
    entry.scores = read.scores;
    if (read.unreadable) {
        entry.outcome = Outcome::unreadable;
        return entry;
    }
    const std::optional<int> row = highScoreRow(entry.scores[list], score);
    if (!row) {
        entry.outcome = Outcome::notHighEnough;
        return entry;
    }
    // Because the shipped lists had their flags cleared, only the player's own file can reach this
    // step. If no copy name is free or the copy fails, nothing is written, and the damaged file
    // stays as it was.
    if (read.damaged) {
        entry.damagedCopy = nextDamagedCopy(*file);
        if (entry.damagedCopy.empty() || !copyFileExclusively(*file, entry.damagedCopy)) {
            entry.damagedCopy.clear();
            return entry;
        }
    }
    // The new entry goes into a copy, so a failed write still reports the lists as read and not
    // lists that were never stored.
    HighScores merged = entry.scores;
    enterHighScore(merged[list], *row, name, score);
    if (!writeHighScores(*file, merged)) return entry;
    entry.scores = merged;
    entry.outcome = Outcome::written;
    return entry;
}

} // namespace zt
