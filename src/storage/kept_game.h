// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/catalogue.h"
#include "core/game_state.h"
#include "core/undo_history.h"
#include "storage/saved_game.h"
#include "travel/flight.h"

#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace zt {

// The game in progress, kept in the player's folder after every command so that a closed
// window, a logout or a lost machine loses nothing.
inline constexpr const char* kKeptGameFileName = "Game in progress.ztk";

// The kept game is one text file of named sections, CR LF lines:
//
//   Zenthari Trader kept game 2
//   [game] 1335          the saved game, line for line as a .zht holds it
//   [play] 3             the destination picked, its route figures, the flight under way
//   [undo] N             the undo history, most recent step first
//   [redo] N             the steps undone, the next to redo first
//   [log] N ...          sections of other parts of the game, such as the captain's log
//   [end] 0
//
// Each header names its section and counts its lines, so a reader skips a section it does not
// know: a later game adds its own (the captain's log) without a new version. A step of the
// history is "step K NAME" followed by the K lines of the saved game in which its state
// differs from the state listed before it (the game's own for the first), each as
// "LINE-NUMBER TEXT". The name is what it is made of, so that it shows in the language the
// player speaks when the game goes on:
//
//   purchase 12 Routers     sale 12 Routers     scrapping 12 Routers    (units, the good)
//   fuel 10     shields 3     loan 5000     repayment 5000             (units or dollars)
//   ship Cargo Caravel                                                  (the ship)
//   words Purchase of 12 Routers                           (a name kept in words, as it is)
//
// The last line tells a whole file from a cut one. The first version, which wrote each name
// in English words after K, is read too.
inline constexpr const char* kKeptGameHeader = "Zenthari Trader kept game 2";
inline constexpr const char* kKeptGameFirstHeader = "Zenthari Trader kept game 1";

// A section the kept game carries for another part of the game (the captain's log): its
// name and its lines, each ending in "\n".
struct KeptSection {
    std::string name;
    std::string lines;
    bool operator==(const KeptSection&) const = default;
};

// Everything needed to go on exactly as the player left the game.
struct KeptGame {
    GameState state; // the selection and its route figures included
    std::optional<FlightStage> flight;
    UndoHistory history;
    std::vector<KeptSection> sections; // in the order written
};

// Writes kept games. Each step of the history is written from the lines it changes, which are
// worked out once and remembered while the step stays, so that a long stay in port does not
// slow each command down.
class KeptGameWriter {
  public:
    // The file's content. Throws std::invalid_argument as savedGameText does.
    std::string text(const GameState& state, const std::optional<FlightStage>& flight,
                     const UndoHistory& history, const std::vector<KeptSection>& sections = {});
    // Replaces the file at `path` whole or not at all; false when it cannot be written.
    bool write(const std::string& path, const GameState& state,
               const std::optional<FlightStage>& flight, const UndoHistory& history);

  private:
    // The saved-game text of a step's state.
    const std::string& stateText(const UndoStep& step);
    // A step as written: its lines that differ from the newer step's, or from the game's
    // (`gameText`) for the newest.
    std::string stepLines(const UndoStep& step, const UndoStep* newer, const std::string& gameText);

    using Serials = std::pair<std::uint64_t, std::uint64_t>;
    // What the last write worked out, by serial; the maps this write uses fill as it goes.
    std::map<std::uint64_t, std::string> texts_, usedTexts_;
    std::map<Serials, std::string> lines_, usedLines_;
};

// Writes files on a thread of its own, so that a slow disk never holds up a command: the
// content is handed over and written the safe way (whole or not at all) while the player
// goes on. The thread starts with the first file handed over, not with the game. A write still
// waiting is replaced by a newer one of the same file, so a kill loses at most the last command.
// Removals wait their turn behind the writes handed over before.
class FileKeeper {
  public:
    FileKeeper();
    // Finishes what waits before it goes.
    ~FileKeeper();
    FileKeeper(const FileKeeper&) = delete;
    FileKeeper& operator=(const FileKeeper&) = delete;

    void write(const std::string& path, std::string content);
    void remove(const std::string& path);
    // Waits until every write and removal handed over is done.
    void finish();
    // Whether the last write done failed (a full disk, a folder gone).
    bool lastWriteFailed() const;

  private:
    struct Job {
        std::string path;
        std::optional<std::string> content; // nothing: remove the file
    };
    void run();
    // Starts the thread unless it runs; called with the lock held.
    void startOnce();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Job> waiting_;
    bool busy_ = false, stopping_ = false, lastFailed_ = false;
    std::thread thread_;
};

// Reads a kept game and checks everything the game relies on (each state as a saved game is
// checked, the selection, the route figures and the flight's stage against the state);
// throws DamagedSaveError.
KeptGame readKeptGame(std::string_view content, const Catalogue& catalogue);

// What reading the kept game file found.
struct KeptGameRead {
    enum class Status { missing, read, damaged };
    Status status = Status::missing;
    KeptGame game;
    std::string problem; // why it is damaged
};
KeptGameRead readKeptGameFile(const std::string& path, const Catalogue& catalogue);

// Whether a kept game is there to continue, without reading it (the start-up must not wait).
bool keptGameExists(const std::string& path);

// The game ended or was replaced: nothing is kept any more. False when a file stays.
bool forgetKeptGame(const std::string& path);

// Moves a damaged kept game aside to the first free <file>.damaged, .damaged.2, ... and
// returns that name; empty when it could not be moved.
std::string setKeptGameAside(const std::string& path);

// A game in progress that a new game or a load replaces stays as an ordinary saved game,
// "Replaced 2026-12-13 14.05.zht", " (2)" added for a second one within the minute. Only
// the newest kReplacedGamesKept are kept.
inline constexpr int kReplacedGamesKept = 3;

// "2026-12-13 14.05" for the local time `when`.
std::string replacedGameStamp(std::time_t when);

// The names of the replaced games among `names` (file names, no folder), newest first.
std::vector<std::string> replacedGamesNewestFirst(const std::vector<std::string>& names);

// Writes `state` into `folder` as a replaced game named after `stamp`, then removes the
// replaced games beyond the newest three. The path written, or empty when it could not be.
std::string keepReplacedGame(const std::string& folder, const GameState& state,
                             const std::string& stamp);

} // namespace zt
