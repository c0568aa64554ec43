// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/catalogue.h"
#include "core/game_state.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

// One command in port that can be taken back or made again: what the player reads in the Edit
// menu ("Purchase of 12 Routers") and the whole state the step leads to. `serial` names the
// state for as long as the history keeps it, so that what is worked out from it once (the
// lines a kept game writes for it) need not be worked out again.
struct UndoStep {
    std::string label;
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
    void record(std::string label, const GameState& before);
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
    std::string undoLabel() const { return canUndo() ? undo_.back().label : std::string(); }
    std::string redoLabel() const { return canRedo() ? redo_.back().label : std::string(); }

    // The steps, oldest first: undo's last is the next taken back, redo's last the next made
    // again. Each holds the state undo or redo leads to.
    const std::vector<UndoStep>& undoSteps() const { return undo_; }
    const std::vector<UndoStep>& redoSteps() const { return redo_; }
    // A history read back from a kept game: the labels and states of both lists, as above.
    void restore(std::vector<UndoStep> undo, std::vector<UndoStep> redo);

    // Two histories are the same when their labels and states are.
    bool operator==(const UndoHistory& other) const;

  private:
    static UndoStep step(std::string label, const GameState& state);
    // Moves the state from `from` to `to`: the state now is pushed on `to`.
    static bool move(std::vector<UndoStep>& from, std::vector<UndoStep>& to, GameState& state);

    std::vector<UndoStep> undo_;
    std::vector<UndoStep> redo_;
};

// The names of the steps as the Edit menu shows them: "Purchase of 12 Routers",
// "Loan of $5,000".
std::string unitsStepLabel(std::string_view deal, std::int64_t units, std::string_view what);
std::string moneyStepLabel(std::string_view deal, std::int64_t dollars);
// "Purchase of a Galactic Galleon".
std::string shipStepLabel(const Catalogue& catalogue, int ship);

} // namespace zt
