// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ledger_file.h"

#include "core/decimal.h"
#include "core/earth_time.h"
#include "core/money.h"
#include "storage/file_io.h"
#include "storage/small_file.h"
#include "storage/tab_fields.h"

#include <cstdio>
#include <limits>
#include <stdexcept>
#include <vector>

namespace zt {

namespace {

// readStart and readEntry pass these counts to TabFields; they must equal the fields startLine and
// entryLine write after their tag (seven and twenty-five), so adding a field means changing the
// writer, the reader and the count together.
constexpr std::size_t kStartFields = 7;
constexpr std::size_t kEntryFields = 25;

std::string startLine(const LedgerStart& s) {
    return "start\t" + escaped(s.earthTime) + '\t' + std::to_string(s.galaxy) + '\t' +
           escaped(s.galaxyName) + '\t' + std::to_string(s.cash) + '\t' + std::to_string(s.debt) +
           '\t' + std::to_string(s.netWorth) + '\t' + std::to_string(s.gameLength) + '\n';
}

// The fields go out in exactly the order readEntry takes them back, one tab before each, so the
// two functions must always be changed as a pair.
std::string entryLine(const LedgerEntry& e) {
    const EntryDetails& d = e.details;
    std::string line = "entry";
    const auto add = [&line](const std::string& field) { line += '\t' + field; };
    const auto num = [&add](std::int64_t n) { add(std::to_string(n)); };
    // Enums are written as their integer values, so reordering EntryKind or MarketKind would
    // change the meaning of logs already on disk.
    num(static_cast<int>(e.kind));
    add(escaped(e.earthTime));
    num(e.galaxy);
    add(escaped(e.galaxyName));
    num(static_cast<int>(d.market));
    num(d.good);
    num(d.units);
    num(d.ship);
    num(d.destination);
    num(d.trendsShifted);
    num(d.choice);
    num(d.hazard);
    num(d.shipDestroyed);
    num(e.price);
    num(e.previousShip);
    num(e.moneyIn);
    num(e.moneyOut);
    num(e.debtChange);
    num(e.profit);
    num(e.cargoLost);
    add(escaped(e.yearsLost));
    num(e.shieldsLost);
    num(e.cash);
    num(e.debt);
    num(e.netWorth);
    return line + '\n';
}

LedgerStart readStart(std::string_view line) {
    TabFields f(line, "start", kStartFields);
    LedgerStart s;
    s.earthTime = f.earthTime();
    s.galaxy = static_cast<int>(f.number(0, kGalaxies));
    s.galaxyName = f.text();
    s.cash = f.money();
    s.debt = f.money();
    s.netWorth = f.money();
    s.gameLength = static_cast<int>(f.number(0, 3));
    return s;
}

// Each call on `f` takes the next field in the order entryLine wrote it, checked against the range
// given.
LedgerEntry readEntry(std::string_view line) {
    TabFields f(line, "entry", kEntryFields);
    LedgerEntry e;
    EntryDetails& d = e.details;
    e.kind = static_cast<EntryKind>(f.number(0, kEntryKinds - 1));
    e.earthTime = f.earthTime();
    e.galaxy = static_cast<int>(f.number(0, kGalaxies));
    e.galaxyName = f.text();
    d.market = static_cast<MarketKind>(f.number(0, 1));
    d.good = static_cast<int>(f.number(0, kGoods));
    d.units = f.amount();
    d.ship = static_cast<int>(f.number(0, kShipTypes));
    d.destination = static_cast<int>(f.number(0, kGalaxies));
    d.trendsShifted = f.flag();
    d.choice = static_cast<int>(f.number(0, 9));
    d.hazard = static_cast<int>(f.number(0, kHazards));
    d.shipDestroyed = f.flag();
    e.price = f.money();
    e.previousShip = static_cast<int>(f.number(0, kShipTypes));
    // Money in and out each span the whole width of the money range, so one entry can move cash
    // from kMoneyMin to kMoneyMax.
    e.moneyIn = f.number(0, kMoneyMax - kMoneyMin);
    e.moneyOut = f.number(0, kMoneyMax - kMoneyMin);
    // A debt change may be negative (a repayment), so its range is that width in both directions.
    e.debtChange = f.number(kMoneyMin - kMoneyMax, kMoneyMax - kMoneyMin);
    e.profit = f.amount();
    e.cargoLost = f.number(0, std::numeric_limits<std::int32_t>::max());
    e.yearsLost = f.text();
    // The years lost may be empty; text that is not empty must parse as a Decimal.
    if (!e.yearsLost.empty() && !Decimal::parse(e.yearsLost))
        throw BadLine("the years lost do not read as a number");
    e.shieldsLost = static_cast<int>(f.number(0, std::numeric_limits<std::int16_t>::max()));
    e.cash = f.money();
    e.debt = f.money();
    e.netWorth = f.money();
    // An entry moves money one way only; the cash check in parseLedgerFile relies on moneyIn minus
    // moneyOut.
    if (e.moneyIn != 0 && e.moneyOut != 0) throw BadLine("money both in and out");
    return e;
}

} // namespace

std::string companionLogPath(const std::string& savedGamePath) {
    return savedGamePath + ".log";
}

// FNV-1a over every byte: xor the byte in, then multiply by the FNV prime. The result is printed
// as 16 zero-padded hex digits, the length parseLedgerFile demands of the game line.
std::string gameFingerprint(std::string_view savedGameText) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : savedGameText) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

namespace {
// The log's file around its entries, which `addEntries` appends to the text.
template <typename AddEntries>
std::string logFile(const Ledger& ledger, const std::string& fingerprint, AddEntries addEntries) {
    std::string out = std::string(kLedgerFileHeader) + "\ngame\t" + fingerprint + '\n';
    out += startLine(ledger.start());
    addEntries(out);
    return out + "end\t" + std::to_string(ledger.size()) + '\n';
}
} // namespace

std::string ledgerFileContent(const Ledger& ledger, const std::string& fingerprint) {
    return logFile(ledger, fingerprint, [&](std::string& out) {
        for (const LedgerEntry& e : ledger.entries())
            out += entryLine(e);
    });
}

LedgerRead parseLedgerFile(std::string_view content) {
    LedgerRead read;
    std::vector<std::string_view> lines = split(content, '\n');
    std::size_t at = 0;
    try {
        // A whole file ends in "\n", which leaves an empty last piece after the split; without it
        // the file was cut mid-line.
        if (lines.empty() || lines.back() != "") throw BadLine("the file does not end whole");
        lines.pop_back();
        // The header, game, start and end lines make four, so a log with no entries has exactly
        // four lines.
        if (lines.size() < 4) throw BadLine("the file is cut short");
        if (lines[at] != kLedgerFileHeader) throw BadLine("this is not a captain's log");
        ++at;
        const std::vector<std::string_view> game = split(lines[at], '\t');
        if (game.size() != 2 || game[0] != "game" || game[1].size() != 16)
            throw BadLine("the game it belongs to is not named");
        read.fingerprint = std::string(game[1]);
        ++at;
        const LedgerStart start = readStart(lines[at]);
        ++at;
        std::vector<LedgerEntry> entries;
        std::int64_t cash = start.cash, debt = start.debt;
        // Every line between the start line and the last one is an entry; the last is left for the
        // end line.
        for (; at + 1 < lines.size(); ++at) {
            LedgerEntry e = readEntry(lines[at]);
            // Each entry's money must follow from the one before. For example, start cash 1000 and
            // an entry with moneyOut 200 must record cash 800, or the file is refused.
            cash += e.moneyIn - e.moneyOut;
            debt += e.debtChange;
            if (cash != e.cash || debt != e.debt)
                throw BadLine("the cash or the debt does not follow from the entry before");
            entries.push_back(std::move(e));
        }
        TabFields end(lines[at], "end", 1);
        if (end.number(0, std::numeric_limits<std::int32_t>::max()) !=
            static_cast<std::int64_t>(entries.size()))
            throw BadLine("the number of entries is not the one written");
        read.ledger = Ledger::restored(start, std::move(entries));
    } catch (const BadLine& bad) {
        read.ledger.reset();
        read.problem = "line " + std::to_string(at + 1) + ": " + bad.what();
    }
    return read;
}

bool writeCompanionLog(const std::string& savedGamePath, const Ledger& ledger,
                       const std::string& fingerprint) {
    return writeFileAtomically(companionLogPath(savedGamePath),
                               ledgerFileContent(ledger, fingerprint));
}

CompanionLog readCompanionLog(const std::string& savedGamePath, const std::string& fingerprint) {
    const std::string path = companionLogPath(savedGamePath);
    const SmallFile file = readSmallFile(path, kLargestLedgerFile);
    // With no log, or with the log of another save under the same name, the result is empty with
    // no problem; only an unreadable or damaged file reports one.
    if (file.status == SmallFile::Status::missing) return {};
    if (file.status != SmallFile::Status::read)
        return {std::nullopt, path + " " + smallFileProblem(file, kLargestLedgerFile)};
    LedgerRead read = parseLedgerFile(file.content);
    if (!read.ledger) return {std::nullopt, path + ": " + read.problem};
    if (read.fingerprint != fingerprint) return {}; // the log of an older save of that name
    return {std::move(read.ledger), {}};
}

namespace {
// What a log inside a kept game names as its game: the kept game holds it, so no other tie
// is needed.
constexpr const char* kKeptLogMark = "0000000000000000";

// The first section with that name is used; a damaged section gives nothing, the same as a missing
// one.
std::optional<Ledger> keptSection(const std::vector<KeptSection>& sections, std::string_view name) {
    for (const KeptSection& section : sections)
        if (section.name == name) return parseLedgerFile(section.lines).ledger;
    return std::nullopt;
}

// The cash and debt after the log's last entry.
std::pair<std::int32_t, std::int32_t> logEnd(const Ledger& ledger) {
    // A log with no entries ends at its start.
    if (ledger.entries().empty()) return {ledger.start().cash, ledger.start().debt};
    return {ledger.entries().back().cash, ledger.entries().back().debt};
}
} // namespace

namespace {
// The section of the entries undone, a log that starts from the game now.
std::vector<KeptSection> withRedoSection(std::vector<KeptSection> sections,
                                         const std::vector<LedgerEntry>& undone,
                                         const GameState& state) {
    // When nothing is undone, no redo section is written, and restoreKeptLog then expects no redo
    // steps.
    if (undone.empty()) return sections;
    Ledger now;
    // The redo log starts from the game as it stands now, and the undone entries are written in
    // reverse. Their cash and debt must chain from the current state, or the section reads back as
    // damaged and the restore fails.
    now.begin(state);
    sections.push_back(
        {"log-redo",
         ledgerFileContent(Ledger::restored(now.start(), {undone.rbegin(), undone.rend()}),
                           kKeptLogMark)});
    return sections;
}
} // namespace

std::vector<KeptSection> keptLogSections(const Ledger& ledger,
                                         const std::vector<LedgerEntry>& undone,
                                         const GameState& state) {
    // This builds every entry line again on each call; KeptLogWriter keeps the lines instead.
    return withRedoSection({{"log", ledgerFileContent(ledger, kKeptLogMark)}}, undone, state);
}

std::vector<KeptSection> KeptLogWriter::sections(const Ledger& ledger,
                                                 const std::vector<LedgerEntry>& undone,
                                                 const GameState& state) {
    const std::vector<LedgerEntry>& entries = ledger.entries();
    // The entries alike from the first on keep their lines; the rest are written anew.
    std::size_t same = 0;
    // The loop finds the longest run of entries equal from the first on. For example, with 100
    // written and an undo leaving 99, `same` is 99: one line is dropped and none is built. A new
    // command then gives 101 entries, `same` is 100, and one line is built.
    while (same < entries.size() && same < written_.size() && entries[same] == written_[same])
        ++same;
    written_.resize(same);
    lines_.resize(same);
    for (std::size_t i = same; i < entries.size(); ++i) {
        written_.push_back(entries[i]);
        lines_.push_back(entryLine(entries[i]));
    }
    // The header, start and end lines are built fresh on every call; only the entry lines are
    // reused.
    std::string log = logFile(ledger, kKeptLogMark, [&](std::string& out) {
        for (const std::string& line : lines_)
            out += line;
    });
    return withRedoSection({{"log", std::move(log)}}, undone, state);
}

bool restoreKeptLog(const std::vector<KeptSection>& sections, const GameState& state,
                    const UndoHistory& history, Ledger& ledger, std::vector<LedgerEntry>& undone) {
    std::optional<Ledger> log = keptSection(sections, "log");
    const std::optional<Ledger> redo = keptSection(sections, "log-redo");
    // The log must end at the state's cash and debt and hold at least one entry per undo step, and
    // the redo log must hold exactly one entry per redo step.
    if (!log || logEnd(*log) != std::pair{state.cash, state.debt} ||
        log->size() < history.undoSteps().size() ||
        (redo ? redo->size() : 0) != history.redoSteps().size())
        return false;
    // The outputs are assigned only after every check has passed, so a false return leaves
    // `ledger` and `undone` untouched.
    ledger = std::move(*log);
    undone.clear();
    // The redo log is reversed again, so `undone` comes back in the order keptLogSections was
    // given it.
    if (redo) undone.assign(redo->entries().rbegin(), redo->entries().rend());
    return true;
}

} // namespace zt
