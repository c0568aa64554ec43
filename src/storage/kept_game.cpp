// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/kept_game.h"

#include "core/text_lines.h"
#include "storage/file_io.h"
#include "storage/game_folders.h"
#include "storage/high_scores.h"
#include "storage/small_file.h"
#include "travel/route.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace zt {

namespace fs = std::filesystem;

namespace {

// A kept game holds its saved game and, per step of the history, a few changed lines; a long
// stay in port stays far below this.
constexpr std::uintmax_t kLargestKeptGame = 16 * 1024 * 1024;

// Each line the writer produces ends with CR LF, and section counts are computed on lines ended
// this way.
constexpr const char* kEol = "\r\n";

using Step = FlightStage::Step;
// Searched by step when writing and by word when reading, so each step and each word must appear
// once.
constexpr std::pair<Step, const char*> kStepNames[] = {{Step::Hazard, "hazard"},
                                                       {Step::Pirates, "pirates"},
                                                       {Step::Irs, "irs"},
                                                       {Step::Arrival, "arrival"}};

using Deal = StepName::Deal;
// A deal is written as its word. StepName::asWritten appears as "words", and readStepName maps
// each word back to its deal through this same table.
constexpr std::pair<Deal, const char*> kDealWords[] = {
    {Deal::purchase, "purchase"},   {Deal::sale, "sale"},       {Deal::scrapping, "scrapping"},
    {Deal::fuel, "fuel"},           {Deal::shields, "shields"}, {Deal::loan, "loan"},
    {Deal::repayment, "repayment"}, {Deal::ship, "ship"},       {Deal::asWritten, "words"}};

// What a step's name holds after the deal's word: the units or dollars, then the name.
bool hasAmount(Deal deal) {
    // Purchase, sale and scrapping carry an amount and a name. Fuel, shields, loan and repayment
    // carry only an amount. Ship and asWritten carry only a name. For example, "sale 12 <name>",
    // "loan 1000" and "ship <name>".
    return deal != Deal::ship && deal != Deal::asWritten;
}
bool hasName(Deal deal) {
    return deal == Deal::purchase || deal == Deal::sale || deal == Deal::scrapping ||
           deal == Deal::ship || deal == Deal::asWritten;
}

// Every reading failure in this file leaves through DamagedSaveError, which readKeptGameFile turns
// into the problem it reports.
[[noreturn]] void damaged(const std::string& what) {
    throw DamagedSaveError(what);
}

void require(bool holds, const std::string& what) {
    if (!holds) damaged(what);
}

// Writes "[name] count" and then the lines. The reader takes exactly `count` lines for the
// section, so callers must pass the number of lines in `lines`.
void addSection(std::string& out, const char* name, const std::string& lines, int count) {
    out += '[';
    out += name;
    out += "] ";
    out += std::to_string(count);
    out += kEol;
    out += lines;
}

// to_chars without a format gives the shortest text that reads back to the same double. readPlay
// compares the recomputed distance with the stored one for exact equality. If the conversion
// fails, the text is "0".
std::string shortestText(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// The words of one line, split at single blanks.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t blank = line.find(' ', pos);
        out.push_back(line.substr(pos, blank - pos));
        if (blank == std::string_view::npos) return out;
        pos = blank + 1;
    }
}

// The whole text must be one number within lo and hi, both inclusive. A leading blank, a '+' or
// trailing characters make the text damaged, and the message quotes an excerpt of it.
template <class T> T number(std::string_view text, T lo, T hi, const std::string& what) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    require(error == std::errc() && end == text.data() + text.size() && value >= lo && value <= hi,
            what + ": \"" + excerpt(text) + "\" is no number the game could have written");
    return value;
}

// The lines of a kept game, read from the top.
class Lines {
  public:
    explicit Lines(std::string_view content) : lines_(splitLines(content)) {}
    bool atEnd() const { return next_ == lines_.size(); }
    std::size_t left() const { return lines_.size() - next_; }
    int number() const { return static_cast<int>(next_) + 1; }
    std::string_view take() {
        require(!atEnd(), "the file ends too early");
        return lines_[next_++];
    }

  private:
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

// Rebuilds a CR LF text from the taken lines. The game section becomes the input to readSavedGame
// and the base that the first step's changed lines are applied to.
std::string joined(const std::vector<std::string_view>& lines) {
    std::string out;
    for (std::string_view line : lines) {
        out += line;
        out += kEol;
    }
    return out;
}

// The lines of `mine` that differ from `neighbour`'s, as a step writes them.
std::string changedLines(const std::string& mine, const std::string& neighbour, int& count) {
    const std::vector<std::string_view> a = splitLines(mine), b = splitLines(neighbour);
    std::string out;
    count = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (i >= b.size() || a[i] != b[i]) {
            out += std::to_string(i + 1);
            out += ' ';
            out += a[i];
            out += kEol;
            ++count;
        }
    return out;
}

// The play section: the selection, its route figures and the flight's stage.
std::string playLines(const GameState& s, const std::optional<FlightStage>& flight) {
    // Always three lines (selected, route, flight), which is the count text() gives the section
    // and readPlay requires.
    std::string out = "selected " + std::to_string(s.selectedCell) + kEol;
    out += "route " + std::to_string(s.route.fuelNeeded) + ' ' + std::to_string(s.route.toll) +
           ' ' + s.route.timeNeeded.text() + ' ' + shortestText(s.route.distance) + kEol;
    if (!flight) return out + "flight none" + kEol;
    const auto* name =
        std::ranges::find(kStepNames, flight->step, &std::pair<Step, const char*>::first);
    return out + "flight " + name->second + ' ' + std::to_string(flight->from) + ' ' +
           std::to_string(flight->to) + ' ' + std::to_string(flight->distance) + ' ' +
           std::to_string(flight->hazard) + kEol;
}

// Reads the play section into `game` and checks it against the state.
void readPlay(Lines& in, KeptGame& game, const Catalogue& catalogue) {
    GameState& s = game.state;
    // Takes the next line and requires exactly `count` words with `key` first. Every line of the
    // play section is checked in its fixed order.
    const auto fields = [&](const char* key, std::size_t count) {
        const std::vector<std::string_view> w = words(in.take());
        require(w.size() == count && w[0] == key,
                std::string("no ") + key + " line where expected");
        return w;
    };
    const auto selected = fields("selected", 2);
    // kNoCell is accepted and means no destination is selected.
    const int cell = number<int>(selected[1], kNoCell, kCells, "the destination");
    const auto route = fields("route", 5);
    Route saved;
    saved.fuelNeeded = number<std::int32_t>(route[1], 0, INT32_MAX, "the fuel needed");
    saved.toll = number<std::int32_t>(route[2], 0, INT32_MAX, "the toll");
    const auto time = Decimal::parse(route[3]);
    require(time && !(*time < Decimal()), "the flight time is no time");
    saved.timeNeeded = *time;
    saved.distance = number<double>(route[4], 0.0, 100.0, "the distance");
    const std::vector<std::string_view> flight = words(in.take());
    require(!flight.empty() && flight[0] == "flight", "no flight line where expected");

    // With no destination, the saved figures are restored as written, since there is nothing to
    // recompute them from.
    if (cell == kNoCell) s.route = saved; // the figures of the last flight stay shown
    if (cell != kNoCell) {
        // The destination is picked again, which recomputes the route from the state. The
        // recomputed distance, fuel and toll must equal the saved ones exactly, and only the
        // flight time is taken from the file.
        require(selectDestination(s, catalogue, cell), "the destination cannot be picked");
        // In port the figures follow the ship; on a flight they are those it left with.
        require(s.route.distance == saved.distance && s.route.fuelNeeded == saved.fuelNeeded &&
                    s.route.toll == saved.toll,
                "the route figures do not fit the destination");
        s.route.timeNeeded = saved.timeNeeded;
    }
    // "flight none" ends the section. Any other flight line must have exactly six words.
    if (flight.size() == 2 && flight[1] == "none") return;
    require(flight.size() == 6, "the flight line is broken");
    const auto* step =
        std::ranges::find(kStepNames, flight[1], &std::pair<Step, const char*>::second);
    require(step != std::end(kStepNames), "no such stage of a flight");
    FlightStage stage;
    stage.step = step->first;
    stage.from = number<std::int16_t>(flight[2], 1, kGalaxies, "the galaxy left");
    stage.to = number<std::int16_t>(flight[3], 1, kGalaxies, "the galaxy flown to");
    stage.distance = number<int>(flight[4], 0, 100, "the flight's distance");
    stage.hazard = number<int>(flight[5], 0, kHazards, "the hazard");
    // A flight must start in the current galaxy, go to another one, and end in the galaxy of the
    // selected cell. This means a flight without a selected destination is damaged.
    require(stage.from == s.currentGalaxy && stage.to != stage.from && cell != kNoCell &&
                s.cellGalaxy[cell] == stage.to,
            "the flight does not go from here to the destination");
    require(stage.distance == roundedDistance(s.route), "the flight's distance is not the route's");
    // The hazard is nonzero exactly when the stage is Hazard, so a hazard stored at any other
    // stage, or a Hazard stage with hazard 0, is refused.
    require((stage.step == Step::Hazard) == (stage.hazard != 0),
            "the hazard does not fit the stage");
    game.flight = stage;
}

// A step's name as the kept game writes it. Throws std::invalid_argument for a name that
// would not read back.
std::string keptStepName(const StepName& label) {
    // A CR or LF in a name would split the step across lines, so it is refused before anything is
    // written.
    if (label.name.find_first_of("\r\n") != std::string::npos)
        throw std::invalid_argument("a step's name breaks lines");
    if (hasName(label.deal) && label.name.empty())
        throw std::invalid_argument("a step without a name");
    // The word comes first, then the amount when the deal has one, then the name. Everything after
    // the amount is read back as the name, so the name may contain blanks.
    std::string out =
        std::ranges::find(kDealWords, label.deal, &std::pair<Deal, const char*>::first)->second;
    if (hasAmount(label.deal)) out += ' ' + std::to_string(label.amount);
    if (hasName(label.deal)) out += ' ' + label.name;
    return out;
}

// A step's name as `keptStepName` wrote it, or in the English words of the first version.
StepName readStepName(std::string_view text, bool firstVersion) {
    // A name must be non-empty, no longer than kLongestStringsLine and free of CR. The same check
    // covers names of the first version.
    const auto nameOf = [](std::string_view name) {
        require(!name.empty() && name.size() <= kLongestStringsLine &&
                    name.find('\r') == std::string_view::npos,
                "a step without a name");
        return std::string(name);
    };
    // First-version steps are plain text, and the whole text becomes an asWritten name.
    if (firstVersion) return StepName::asWritten(nameOf(text));
    StepName label;
    const std::size_t blank = text.find(' ');
    const auto* deal =
        std::ranges::find(kDealWords, text.substr(0, blank), &std::pair<Deal, const char*>::second);
    require(deal != std::end(kDealWords), "a step of no known kind");
    label.deal = deal->first;
    // With no blank after the deal word, nothing follows it. A deal that needs an amount then
    // fails on the empty amount.
    std::string_view rest =
        blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    if (hasAmount(label.deal)) {
        // When a name follows, the amount ends at the next blank. Otherwise the amount is all the
        // rest, so "loan 100 x" is refused as a number.
        const std::size_t end = hasName(label.deal) ? rest.find(' ') : rest.size();
        require(end != std::string_view::npos, "a step without a name");
        label.amount = number<std::int64_t>(rest.substr(0, end), 0, INT64_MAX, "a step's amount");
        rest = end == rest.size() ? std::string_view() : rest.substr(end + 1);
    }
    if (hasName(label.deal)) label.name = nameOf(rest);
    return label;
}

// Reads a history section: `count` lines of steps, each a state told by its lines that differ
// from the one before it, starting from `game`'s.
std::vector<UndoStep> readSteps(Lines& in, std::size_t count, const std::string& gameText,
                                const KeptGame& game, const Catalogue& catalogue,
                                bool firstVersion) {
    // Steps are listed newest first. Each one is the state before it with its changed lines
    // applied, and the chain starts from the game section's text.
    std::vector<UndoStep> steps; // as listed: the next to undo or redo first
    std::vector<std::string> neighbour;
    for (std::string_view line : splitLines(gameText))
        neighbour.emplace_back(line);
    // The header count has already been checked against the lines left, so `end` is where the
    // section stops and where the next section header begins.
    const std::size_t end = in.left() - count;
    while (in.left() > end) {
        const std::string_view head = in.take();
        require(head.starts_with("step "), "no step where expected");
        const std::size_t blank = head.find(' ', 5);
        require(blank != std::string_view::npos, "a step without a name");
        const int changed = number<int>(head.substr(5, blank - 5), 0, kSavedGameLines, "a step");
        const StepName label = readStepName(head.substr(blank + 1), firstVersion);
        // All changed lines of a step must fall inside the section, so a step cannot take lines
        // from the next section.
        require(in.left() >= end + static_cast<std::size_t>(changed), "a step is cut short");
        int last = 0;
        for (int i = 0; i < changed; ++i) {
            const std::string_view text = in.take();
            const std::size_t gap = text.find(' ');
            // Line numbers must rise strictly within a step, since the lower bound is the last
            // number plus one. Repeated or unordered lines are refused.
            const int at = number<int>(text.substr(0, gap), last + 1, kSavedGameLines, "a line");
            // A step may only replace lines the game already has. Adding lines past the end is
            // refused.
            require(gap != std::string_view::npos && at <= static_cast<int>(neighbour.size()),
                    "a step changes no line of the game");
            neighbour[static_cast<std::size_t>(at - 1)] = std::string(text.substr(gap + 1));
            last = at;
        }
        std::string text;
        for (const std::string& l : neighbour)
            text += l + kEol;
        UndoStep step{label, readSavedGame(text, catalogue), 0};
        // Every step must have been made in the galaxy the game is in.
        require(step.state.currentGalaxy == game.state.currentGalaxy,
                "a step of the history was made in another galaxy");
        steps.push_back(std::move(step));
    }
    std::ranges::reverse(steps); // oldest first, as the history keeps them
    return steps;
}

} // namespace

const std::string& KeptGameWriter::stateText(const UndoStep& step) {
    // The text for each serial is built at most once per write. If the previous write kept it, it
    // is moved in from texts_. Otherwise it is built with savedGameText. The reference points into
    // usedTexts_, which is cleared only at the end of text().
    if (const auto used = usedTexts_.find(step.serial); used != usedTexts_.end())
        return used->second;
    const auto kept = texts_.find(step.serial);
    std::string text = kept != texts_.end() ? std::move(kept->second) : savedGameText(step.state);
    return usedTexts_.emplace(step.serial, std::move(text)).first->second;
}

std::string KeptGameWriter::stepLines(const UndoStep& step, const UndoStep* newer,
                                      const std::string& gameText) {
    // Against the game itself the lines change with every command; between two steps never.
    const auto key = std::pair(step.serial, newer ? newer->serial : 0);
    // A step compared with a newer step gives the same lines on every write, so those lines are
    // reused from the previous write and carried into this write's cache.
    if (newer)
        if (const auto kept = lines_.find(key); kept != lines_.end())
            return usedLines_.emplace(key, std::move(kept->second)).first->second;
    const std::string name = keptStepName(step.label);
    int count = 0;
    const std::string lines =
        changedLines(stateText(step), newer ? stateText(*newer) : gameText, count);
    // The count in the head is the number of changed lines only. text() counts the head line
    // separately when it counts the section's lines.
    std::string out = "step " + std::to_string(count) + ' ' + name + kEol + lines;
    if (newer) usedLines_.emplace(key, out);
    return out;
}

std::string KeptGameWriter::text(const GameState& state, const std::optional<FlightStage>& flight,
                                 const UndoHistory& history,
                                 const std::vector<KeptSection>& sections) {
    // The per-write caches start empty, so entries from an aborted earlier write cannot leak in.
    usedTexts_.clear();
    usedLines_.clear();
    const std::string game = savedGameText(state);
    std::string out = std::string(kKeptGameHeader) + kEol;
    addSection(out, "game", game, kSavedGameLines);
    addSection(out, "play", playLines(state, flight), 3);
    // Each list is written from its back, the next step to undo or redo. The first step is
    // compared with the game and each later one with the step written before it, which is the
    // chain readSteps rebuilds.
    for (const auto* steps : {&history.undoSteps(), &history.redoSteps()}) {
        std::string lines;
        int count = 0;
        const UndoStep* newer = nullptr;
        for (auto step = steps->rbegin(); step != steps->rend(); ++step) {
            const std::string written = stepLines(*step, newer, game);
            lines += written;
            // Counts every line written, heads included, so the section's count matches what
            // readSteps will take.
            count += static_cast<int>(std::ranges::count(written, '\n'));
            newer = &*step;
        }
        addSection(out, steps == &history.undoSteps() ? "undo" : "redo", lines, count);
    }
    for (const KeptSection& section : sections) {
        std::string lines;
        int count = 0;
        // Each line of a section must end with '\n' and is rewritten ending with CR LF. A last
        // line without '\n' throws, which makes write() fail without touching the file.
        for (std::size_t at = 0; at < section.lines.size();) {
            const std::size_t end = section.lines.find('\n', at);
            if (end == std::string::npos)
                throw std::invalid_argument("a kept section's last line has no end");
            lines.append(section.lines, at, end - at);
            lines += kEol;
            ++count;
            at = end + 1;
        }
        addSection(out, section.name.c_str(), lines, count);
    }
    out += "[end] 0";
    out += kEol;
    // Only the texts of the steps next to the game are needed again; what no step uses any
    // more is forgotten.
    texts_.clear();
    // Only the step at the back of each list is compared with the game itself, so only its text
    // can be reused on the next write. Lines for pairs of steps that no longer sit together are
    // dropped with the old lines_.
    for (const auto* steps : {&history.undoSteps(), &history.redoSteps()})
        if (!steps->empty())
            if (const auto t = usedTexts_.find(steps->back().serial); t != usedTexts_.end())
                texts_.insert(std::move(*t));
    lines_ = std::move(usedLines_);
    usedTexts_.clear();
    usedLines_.clear();
    return out;
}

bool KeptGameWriter::write(const std::string& path, const GameState& state,
                           const std::optional<FlightStage>& flight, const UndoHistory& history) {
    std::string content;
    // A step name that would not read back throws invalid_argument. The write then fails before
    // any file is touched.
    try {
        content = text(state, flight, history);
    } catch (const std::invalid_argument&) {
        return false;
    }
    return writeFileAtomically(path, content);
}

FileKeeper::FileKeeper() = default;

FileKeeper::~FileKeeper() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void FileKeeper::startOnce() {
    // Called with mutex_ held. The thread starts with the first job and is not started again while
    // it is joinable.
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
}

void FileKeeper::write(const std::string& path, std::string content) {
    {
        const std::lock_guard lock(mutex_);
        // The newest content of a file replaces what waits for it, unless a removal came after.
        if (!waiting_.empty() && waiting_.back().path == path && waiting_.back().content)
            waiting_.back().content = std::move(content);
        else
            waiting_.push_back({path, std::move(content)});
        startOnce();
    }
    changed_.notify_all();
}

void FileKeeper::remove(const std::string& path) {
    {
        const std::lock_guard lock(mutex_);
        // An empty content marks a removal, which run() passes to forgetKeptGame.
        waiting_.push_back({path, std::nullopt});
        startOnce();
    }
    changed_.notify_all();
}

void FileKeeper::finish() {
    std::unique_lock lock(mutex_);
    // busy_ covers the job that run() has taken off the queue but not finished, so an empty queue
    // alone does not end the wait.
    changed_.wait(lock, [this] { return waiting_.empty() && !busy_; });
}

bool FileKeeper::lastWriteFailed() const {
    const std::lock_guard lock(mutex_);
    // Reflects the last write job that finished. Removals leave it unchanged.
    return lastFailed_;
}

void FileKeeper::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) return; // stopping, with nothing left to write
        Job job = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        busy_ = true;
        // The file work runs without the mutex, so callers can queue more jobs meanwhile. Jobs
        // still finish one at a time in queue order.
        lock.unlock();
        bool failed = false;
        if (job.content)
            failed = !writeFileAtomically(job.path, *job.content);
        else
            forgetKeptGame(job.path);
        lock.lock();
        if (job.content) lastFailed_ = failed;
        busy_ = false;
        // Wakes both finish() waiters and this loop's own wait.
        changed_.notify_all();
    }
}

KeptGame readKeptGame(std::string_view content, const Catalogue& catalogue) {
    Lines in(content);
    const std::string_view header = in.take();
    // The first version's header is still accepted. It changes only how step names are read.
    const bool firstVersion = header == kKeptGameFirstHeader;
    require(header == kKeptGameHeader || firstVersion, "not a kept game of this version");
    KeptGame game;
    std::string gameText;
    bool play = false, ended = false;
    std::vector<UndoStep> undo, redo;
    bool undone = false, redone = false;
    while (!in.atEnd() && !ended) {
        const int at = in.number();
        const std::string_view head = in.take();
        const std::size_t close = head.find("] ");
        require(head.starts_with('[') && close != std::string_view::npos,
                "line " + std::to_string(at) + ": no section where expected");
        const std::string_view name = head.substr(1, close - 1);
        // Every section header is "[name] count", and the count may not exceed the lines left. A
        // count that is too large is reported here rather than partway through the section.
        const auto count = number<std::size_t>(head.substr(close + 2), 0, kLargestKeptGame,
                                               "line " + std::to_string(at));
        require(count <= in.left(), "the file is cut short in section " + excerpt(name));
        const auto once = [&](bool& seen) {
            require(!seen, "section " + std::string(name) + " twice");
            seen = true;
        };
        if (name == "end") {
            require(count == 0, "the end holds lines");
            ended = true;
        } else if (name == "game") {
            // A second game section is refused because gameText is already set. play, undo and
            // redo must all come after the game section.
            require(gameText.empty() && count == kSavedGameLines, "the game section is broken");
            std::vector<std::string_view> lines;
            for (std::size_t i = 0; i < count; ++i)
                lines.push_back(in.take());
            gameText = joined(lines);
            game.state = readSavedGame(gameText, catalogue);
        } else if (name == "play") {
            require(!gameText.empty() && count == 3, "the play section is broken");
            once(play);
            readPlay(in, game, catalogue);
        } else if (name == "undo" || name == "redo") {
            require(!gameText.empty(), "the history comes before the game");
            // Assigning the steps to a list that has already been read is prevented by `once`.
            // Each history list may appear only once.
            once(name == "undo" ? undone : redone);
            (name == "undo" ? undo : redo) =
                readSteps(in, count, gameText, game, catalogue, firstVersion);
        } else {
            // The section of another part of the game, kept for it as it was written.
            KeptSection section{std::string(name), {}};
            // An unknown section's lines are kept joined with '\n', which is the form text()
            // expects when it writes them back.
            for (std::size_t i = 0; i < count; ++i) {
                section.lines += in.take();
                section.lines += '\n';
            }
            game.sections.push_back(std::move(section));
        }
    }
    // The file must reach [end] and stop there, so trailing lines or a missing end both count as
    // damage.
    require(ended && in.atEnd(), "the file is cut short or runs on past its end");
    require(!gameText.empty() && play, "the game or its play is missing");
    // A kept flight and a non-empty history cannot both be restored.
    require(!game.flight || (undo.empty() && redo.empty()), "a flight cannot be undone");
    game.history.restore(std::move(undo), std::move(redo));
    return game;
}

KeptGameRead readKeptGameFile(const std::string& path, const Catalogue& catalogue) {
    const SmallFile file = readSmallFile(path, kLargestKeptGame);
    // A missing file gives the default result. Any other failed read, and any DamagedSaveError
    // from parsing, marks the result damaged with the path in its problem text.
    if (file.status == SmallFile::Status::missing) return {};
    KeptGameRead read;
    read.status = KeptGameRead::Status::damaged;
    if (file.status != SmallFile::Status::read) {
        read.problem = path + " " + smallFileProblem(file, kLargestKeptGame);
        return read;
    }
    try {
        read.game = readKeptGame(file.content, catalogue);
        read.status = KeptGameRead::Status::read;
    } catch (const DamagedSaveError& e) {
        read.problem = path + ": " + e.what();
    }
    return read;
}

bool keptGameExists(const std::string& path) {
    struct stat info {};
    // lstat does not follow links, so a link counts as existing even when its target is gone. An
    // empty path never exists.
    return !path.empty() && ::lstat(path.c_str(), &info) == 0;
}

bool forgetKeptGame(const std::string& path) {
    std::error_code error;
    // The removal error is ignored. Success is judged by whether anything is left at the path
    // afterwards.
    fs::remove(path, error);
    return !keptGameExists(path);
}

std::string setKeptGameAside(const std::string& path) {
    // Uses the same names as damaged high score copies, and moves the file by rename. The result
    // is empty when no name is free or the rename fails.
    const std::string aside = nextDamagedCopy(path);
    if (aside.empty() || std::rename(path.c_str(), aside.c_str()) != 0) return {};
    return aside;
}

std::string replacedGameStamp(std::time_t when) {
    // Local time in the form YYYY-MM-DD HH.MM, which is 16 characters and matches kStampLength.
    std::tm local{};
    ::localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H.%M", &local);
    return text;
}

namespace {

constexpr std::string_view kReplacedPrefix = "Replaced ";
constexpr std::string_view kReplacedSuffix = ".zht";
constexpr std::size_t kStampLength = 16; // "2026-12-13 14.05"

// The stamp and number of a replaced game's name ("... 14.05 (2).zht" is number 2), or
// nothing for any other name.
std::optional<std::pair<std::string, int>> replacedName(std::string_view name) {
    if (!name.starts_with(kReplacedPrefix) || !name.ends_with(kReplacedSuffix)) return {};
    name.remove_prefix(kReplacedPrefix.size());
    name.remove_suffix(kReplacedSuffix.size());
    if (name.size() < kStampLength) return {};
    const std::string stamp(name.substr(0, kStampLength));
    // Positions 4, 7, 10 and 13 must hold a non-digit and every other position a digit. The
    // separators are not checked beyond that.
    for (std::size_t i = 0; i < kStampLength; ++i) {
        const char c = stamp[i];
        const bool digit = c >= '0' && c <= '9';
        if (digit != (i != 4 && i != 7 && i != 10 && i != 13)) return {};
    }
    name.remove_prefix(kStampLength);
    // A bare stamp is number 1. A suffix " (n)" must hold a whole number of at least 2, so "(1)",
    // "(02x)" and "()" are not replaced names.
    if (name.empty()) return std::pair(stamp, 1);
    if (!name.starts_with(" (") || !name.ends_with(")")) return {};
    name = name.substr(2, name.size() - 3);
    int n = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
    if (error != std::errc() || end != name.data() + name.size() || n < 2) return {};
    return std::pair(stamp, n);
}

} // namespace

std::vector<std::string> replacedGamesNewestFirst(const std::vector<std::string>& names) {
    std::vector<std::pair<std::pair<std::string, int>, std::string>> found;
    for (const std::string& name : names)
        if (const auto key = replacedName(name)) found.emplace_back(*key, name);
    // Sorted descending by stamp, then by number. Year-first fixed-width stamps compare as text in
    // time order, so the newest comes first and a higher number comes first within one minute.
    std::ranges::sort(found, std::greater<>());
    std::vector<std::string> out;
    for (auto& f : found)
        out.push_back(std::move(f.second));
    return out;
}

std::string keepReplacedGame(const std::string& folder, const GameState& state,
                             const std::string& stamp) {
    if (!makeFolder(folder)) return {};
    const fs::path dir(folder);
    std::string path;
    // The first free name among the stamp alone and " (2)" up to " (99)" is used. If none is free,
    // or the save fails, the result is empty.
    for (int n = 1; n <= 99 && path.empty(); ++n) {
        const std::string name = std::string(kReplacedPrefix) + stamp +
                                 (n == 1 ? "" : " (" + std::to_string(n) + ")") +
                                 std::string(kReplacedSuffix);
        if (!keptGameExists((dir / name).string())) path = (dir / name).string();
    }
    if (path.empty() || !saveGameFile(state, path)) return {};
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be listed is left as it is. After the save, every replaced game beyond
    // the kReplacedGamesKept newest is removed, and removal errors are ignored.
    for (const auto& entry : fs::directory_iterator(dir, error))
        names.push_back(entry.path().filename().string());
    const std::vector<std::string> newest = replacedGamesNewestFirst(names);
    for (std::size_t i = kReplacedGamesKept; i < newest.size(); ++i)
        fs::remove(dir / newest[i], error);
    return path;
}

} // namespace zt
