// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The captain's log on disk: a text file beside a saved game (NAME.zht.log) that names the
// game it was written with, so that it is read only with that game. The saved game's own
// format does not change.
#include "core/ledger.h"
#include "storage/kept_game.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zt {

// The first line of a log file; the number goes up when the format changes.
inline constexpr const char* kLedgerFileHeader = "Zenthari Trader captain's log 1";

// A log of a long game is some hundred kB; a larger file is not read.
inline constexpr std::uintmax_t kLargestLedgerFile = 16 * 1024 * 1024;

// The log that belongs to the saved game at `savedGamePath`.
std::string companionLogPath(const std::string& savedGamePath);

// What ties a log to its game: a 64-bit FNV-1a hash of the saved game's text, in hex.
std::string gameFingerprint(std::string_view savedGameText);

// The log's file: the header, the fingerprint of its game, the start, one line per entry
// (tab-separated fields) and an end line with the number of entries.
std::string ledgerFileContent(const Ledger& ledger, const std::string& fingerprint);

// A log file read: the log and the fingerprint it names, or why it is damaged (which line
// and what is wrong with it). Besides its form, every entry's cash and debt must follow from
// the one before, so a log whose money does not add up is refused too.
struct LedgerRead {
    std::optional<Ledger> ledger;
    std::string fingerprint;
    std::string problem;
};
LedgerRead parseLedgerFile(std::string_view content);

// Writes the log of the game with `fingerprint` beside the saved game at `savedGamePath`,
// whole or not at all.
bool writeCompanionLog(const std::string& savedGamePath, const Ledger& ledger,
                       const std::string& fingerprint);

// The log beside the saved game at `savedGamePath` when it belongs to the game with
// `fingerprint`. Nothing, with an empty problem, when there is none or it belongs to another
// game (an older save under the same name); nothing with the problem when it is damaged.
struct CompanionLog {
    std::optional<Ledger> ledger;
    std::string problem;
};
CompanionLog readCompanionLog(const std::string& savedGamePath, const std::string& fingerprint);

// The captain's log inside the kept game: the log, and the entries of the steps undone in the
// order they would be made again (a log of their own that starts from the game now).
std::vector<KeptSection> keptLogSections(const Ledger& ledger,
                                         const std::vector<LedgerEntry>& undone,
                                         const GameState& state);

// keptLogSections for a game kept after every command. A long game's log holds thousands of
// entries and a command adds or takes back one at its end, so the lines of the entries
// written before are remembered: a command costs its own entry, not the whole log's.
class KeptLogWriter {
  public:
    std::vector<KeptSection> sections(const Ledger& ledger, const std::vector<LedgerEntry>& undone,
                                      const GameState& state);

  private:
    std::vector<LedgerEntry> written_; // the log's entries as last written...
    std::vector<std::string> lines_;   // ...and their lines
};

// The log and the undone entries read back from a kept game's sections. False, with nothing
// changed, when the log is missing or damaged, does not end where the game stands, or does
// not hold an entry for every step of the history.
bool restoreKeptLog(const std::vector<KeptSection>& sections, const GameState& state,
                    const UndoHistory& history, Ledger& ledger, std::vector<LedgerEntry>& undone);

} // namespace zt
