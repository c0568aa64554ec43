// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/game_state.h"
#include "core/text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

// What a command in port did, as the Edit menu names it: "Purchase of 12 Routers", "Loan of
// $5,000". It keeps what the name is made of rather than its words, so that the name shows in
// the player's language, also in a game kept while the game spoke another one.
struct StepName {
    enum class Deal : std::uint8_t {
        purchase,  // units of a good: "Purchase of 12 Routers"
        sale,      // "Sale of 12 Routers"
        scrapping, // "Scrapping of 12 Routers"
        fuel,      // "Purchase of 10 Fuel Units"
        shields,   // "Repair of 3 Shield Units"
        loan,      // "Loan of $5,000"
        repayment, // "Repayment of $5,000"
        ship,      // "Purchase of a Cargo Caravel"
        asWritten, // a name kept in words by an earlier version of the game
    };
    Deal deal = Deal::asWritten;
    std::int64_t amount = 0; // the units or the dollars
    // The good's or the ship's name as the strings table gives it (English); the whole name
    // for a name kept in words.
    std::string name;

    static StepName asWritten(std::string words) { return {Deal::asWritten, 0, std::move(words)}; }
    // The name as the Edit menu shows it, with the good's or the ship's name as a part that
    // the windows translate too.
    Text text() const;
    bool operator==(const StepName&) const = default;
};

// One command in port that can be taken back or made again: what the player reads in the Edit
// menu and the whole state the step leads to. `serial` names the state for as long as the
// history keeps it, so that what is worked out from it once (the lines a kept game writes for
// it) need not be worked out again.
struct UndoStep {
    StepName label;
    GameState state;
    std::uint64_t serial = 0;
};

// The commands made in port since the arrival (or the start or load of the game), to take
// back most recent first and to make again until a new command is made. A plain value: the
// game in play keeps one and the kept game writes it.
class UndoHistory {
  public:
    // A command named `label` took the game from `before` to what it is now: it becomes the
    // step to undo, and nothing can be redone any more.
    void record(StepName label, const GameState& before);
    // Takes back the last command: `state` becomes what it was before it. The destination
    // picked stays picked (picking is no step), so its route figures are to be worked out
    // again. False, with nothing changed, when there is nothing to undo.
    bool undo(GameState& state);
    // Makes the command last taken back again; false when there is none.
    bool redo(GameState& state);
    // GO, a new game and a load: nothing before them can be taken back.
    void clear();

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // What undo and redo would do now; empty when nothing.
    Text undoLabel() const { return canUndo() ? undo_.back().label.text() : Text(); }
    Text redoLabel() const { return canRedo() ? redo_.back().label.text() : Text(); }

    // The steps, oldest first: undo's last is the next taken back, redo's last the next made
    // again. Each holds the state undo or redo leads to.
    const std::vector<UndoStep>& undoSteps() const { return undo_; }
    const std::vector<UndoStep>& redoSteps() const { return redo_; }
    // A history read back from a kept game: the labels and states of both lists, as above.
    void restore(std::vector<UndoStep> undo, std::vector<UndoStep> redo);

    // Two histories are the same when their labels and states are.
    bool operator==(const UndoHistory& other) const;

  private:
    static UndoStep step(StepName label, const GameState& state);
    // Moves the state from `from` to `to`: the state now is pushed on `to`.
    static bool move(std::vector<UndoStep>& from, std::vector<UndoStep>& to, GameState& state);

    std::vector<UndoStep> undo_;
    std::vector<UndoStep> redo_;
};

} // namespace zt
