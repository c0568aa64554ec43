// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/support/command_windows.h"

#include "ui/support/ui_support.h"

#include <QLineEdit>
#include <QTest>

namespace zt::test {

// main is declared after game, so game has built the window before the reference binds to it.
StartedGame::StartedGame(std::int32_t cash, std::int32_t debt, std::int16_t ship, std::int16_t fuel,
                         std::int16_t shields)
    : main(*game.main) {
    startKnownGame(main);
    // The state is edited after the start, so the arguments replace what the new known game began
    // with.
    changeState(main, [&](GameState& state) {
        state.cash = cash;
        state.debt = debt;
        state.shipType = ship;
        state.fuel = fuel;
        state.shields = shields;
    });
}

void playInWindow(Main& main, const QString& button, const std::function<void(QWidget*)>& play) {
    bool shown = false;
    // The answer is queued before the click because the click blocks in the modal window. shown
    // catches a button that opens nothing.
    whenModalShown([&](QWidget* window) {
        shown = true;
        play(window);
        click(window, QStringLiteral("doneButton"));
    });
    click(&main, button);
    QVERIFY2(shown, qPrintable(button + QStringLiteral(" opened no window")));
}

void typeInto(QWidget* window, const QString& name, const QString& keys) {
    auto* box = qobject_cast<QLineEdit*>(widget(window, name));
    // Selecting all first makes the typed keys replace the box's text instead of adding to it.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, keys);
}

} // namespace zt::test
