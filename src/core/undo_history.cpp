// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/undo_history.h"

#include "core/numbers.h"

#include <algorithm>
#include <atomic>

namespace zt {

namespace {

// Serials are unique in the whole run, so that no two histories ever give one serial to
// two different states.
std::atomic<std::uint64_t> nextSerial{1};

} // namespace

UndoStep UndoHistory::step(std::string label, const GameState& state) {
    UndoStep made{std::move(label), state, nextSerial++};
    // The selection and its figures belong to the map, not to the step.
    made.state.selectedCell = kNoCell;
    made.state.route = {};
    return made;
}

void UndoHistory::record(std::string label, const GameState& before) {
    undo_.push_back(step(std::move(label), before));
    redo_.clear();
}

bool UndoHistory::move(std::vector<UndoStep>& from, std::vector<UndoStep>& to, GameState& state) {
    if (from.empty()) return false;
    UndoStep taken = std::move(from.back());
    from.pop_back();
    // The destination picked stays picked; the caller works its figures out again.
    taken.state.selectedCell = state.selectedCell;
    taken.state.route = state.route;
    UndoStep back{taken.label, state, nextSerial++};
    back.state.selectedCell = kNoCell;
    back.state.route = {};
    to.push_back(std::move(back));
    state = std::move(taken.state);
    return true;
}

bool UndoHistory::undo(GameState& state) {
    return move(undo_, redo_, state);
}

bool UndoHistory::redo(GameState& state) {
    return move(redo_, undo_, state);
}

void UndoHistory::clear() {
    undo_.clear();
    redo_.clear();
}

void UndoHistory::restore(std::vector<UndoStep> undo, std::vector<UndoStep> redo) {
    undo_ = std::move(undo);
    redo_ = std::move(redo);
    for (auto* steps : {&undo_, &redo_})
        for (UndoStep& s : *steps)
            s.serial = nextSerial++;
}

bool UndoHistory::operator==(const UndoHistory& other) const {
    const auto same = [](const std::vector<UndoStep>& a, const std::vector<UndoStep>& b) {
        return std::ranges::equal(a, b, [](const UndoStep& x, const UndoStep& y) {
            return x.label == y.label && x.state == y.state;
        });
    };
    return same(undo_, other.undo_) && same(redo_, other.redo_);
}

std::string unitsStepLabel(std::string_view deal, std::int64_t units, std::string_view what) {
    return std::string(deal) + " of " + addCommas(std::to_string(units)) + " " + std::string(what);
}

std::string moneyStepLabel(std::string_view deal, std::int64_t dollars) {
    return std::string(deal) + " of " + formatMoney(dollars);
}

std::string shipStepLabel(const Catalogue& catalogue, int ship) {
    const std::string& name = catalogue.ships[ship].name;
    const bool vowel =
        !name.empty() && std::string_view("AEIOUaeiou").find(name[0]) != std::string_view::npos;
    return std::string("Purchase of ") + (vowel ? "an " : "a ") + name;
}

} // namespace zt
