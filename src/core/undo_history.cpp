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

UndoStep UndoHistory::step(StepName label, const GameState& state) {
    UndoStep made{std::move(label), state, nextSerial++};
    // The selection and its figures belong to the map, not to the step.
    made.state.selectedCell = kNoCell;
    made.state.route = {};
    return made;
}

void UndoHistory::record(StepName label, const GameState& before) {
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

Text StepName::text() const {
    const Text units = Text::plain(addCommas(std::to_string(amount)));
    const Text money = Text::plain(formatMoney(amount));
    switch (deal) {
    case Deal::purchase:
        return {ZT_TRANSLATE_NOOP("zt::Rules", "Purchase of %1 %2"), {units, Text::name(name)}};
    case Deal::sale:
        return {ZT_TRANSLATE_NOOP("zt::Rules", "Sale of %1 %2"), {units, Text::name(name)}};
    case Deal::scrapping:
        return {ZT_TRANSLATE_NOOP("zt::Rules", "Scrapping of %1 %2"), {units, Text::name(name)}};
    case Deal::fuel:
        return {ZT_TRANSLATE_NOOP("zt::Rules", "Purchase of %1 Fuel Units"), {units}};
    case Deal::shields:
        return {ZT_TRANSLATE_NOOP("zt::Rules", "Repair of %1 Shield Units"), {units}};
    case Deal::loan:
        return {ZT_TRANSLATE_NOOP("zt::Rules", "Loan of %1"), {money}};
    case Deal::repayment:
        return {ZT_TRANSLATE_NOOP("zt::Rules", "Repayment of %1"), {money}};
    case Deal::ship:
        // The article follows the English name; a translation says it its own way.
        if (!name.empty() && std::string_view("AEIOUaeiou").find(name[0]) != std::string_view::npos)
            return {ZT_TRANSLATE_NOOP("zt::Rules", "Purchase of an %1"), {Text::name(name)}};
        return {ZT_TRANSLATE_NOOP("zt::Rules", "Purchase of a %1"), {Text::name(name)}};
    case Deal::asWritten:
        break;
    }
    return Text::plain(name);
}

} // namespace zt
