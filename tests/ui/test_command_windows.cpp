// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bank, the fuel and shield shops and the shipyard as the player uses them: each shows the
// state, calls its command and refreshes the main window at once.
#include "ui/support/command_windows.h"

#include <QAccessible>
#include <QListWidget>
#include <QTest>

using namespace zt;
using namespace zt::test;

namespace {

// Colours the route labels are compared with: red while the fuel held falls short of the picked
// flight, yellow once enough is bought.
const QColor kYellow(255, 255, 0), kRed(255, 0, 0);

bool enabled(QObject* root, const char* name) {
    return widget(root, name)->isEnabled();
}

// The default space splits names and money; '|' is passed when an expected text holds spaces of
// its own, such as "100 / 100" or "Planet Hopper".
QStringList split(const char* text, char by = ' ') {
    return QString::fromUtf8(text).split(QLatin1Char(by));
}

} // namespace

class CommandWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void theBankLendsTakesRepaymentsAndRefusesAndTheRouteFollows();
    void aRefusedLoanSaysWhyAloudUntilALoanIsTaken();
    void theFuelShopSellsAndTheRouteFollows();
    void theShipyardSellsThePickedShip();
};

// Starts with $5 cash and $100 debt, short of the $20 toll, so Go is disabled. Each maximum shown
// is $50,000 less the debt: $49,900, $49,785 and $49,885 for debts of $100, $215 and $115.
void CommandWindowsTest::theBankLendsTakesRepaymentsAndRefusesAndTheRouteFollows() {
    StartedGame s(5, 100);
    const QStringList money = split("cashLabel currentDebtLabel maxLabel");
    click(&s.main, "mapImage_8"); // toll $20
    QVERIFY(!enabled(&s.main, "goButton"));
    playInWindow(s.main, "bankButton", [&](QWidget* bank) {
        QCOMPARE(shownTexts(bank, money), split("$5 $100 $49,900"));
        typeInto(bank, "loanAmountBox", "115");
        click(bank, "borrowButton");
        // Borrowing $115 gives $120 cash and $215 debt, and the main window shows the same figures
        // while the bank is still open.
        QCOMPARE(shownTexts(bank, money) + shownTexts(&s.main, {"cashLabel", "debtLabel"}),
                 split("$120 $215 $49,785 $120 $215"));
        QCOMPARE(labelColour(&s.main, "bridgeTollLabel"), kYellow); // while the bank is open
        typeInto(bank, "repayAmountBox", "200");                    // more than the cash: refused
        click(bank, "repayButton");
        QCOMPARE(s.game.recorder.beeps, 1);
        typeInto(bank, "repayAmountBox", "100");
        click(bank, "repayButton");
        // Repaying $100 of the $120 leaves $20, exactly the toll, so Go is enabled once the bank
        // closes.
        QCOMPARE(shownTexts(bank, money) + shownTexts(&s.main, {"cashLabel", "debtLabel"}),
                 split("$20 $115 $49,885 $20 $115"));
    });
    QVERIFY(enabled(&s.main, "goButton"));
}

// A debt of $5,350 leaves $44,650 under the same $50,000 limit. $45,000 is refused, and the reason
// is also given as the label's accessible name. $44,650 is then lent, which doubles cash to
// $89,300 and clears and hides the reason.
void CommandWindowsTest::aRefusedLoanSaysWhyAloudUntilALoanIsTaken() {
    StartedGame s(44650, 5350);
    playInWindow(s.main, "bankButton", [&](QWidget* bank) {
        QLabel* reason = label(bank, "reasonLabel");
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(reason);
        QVERIFY(reason->text().isEmpty() && spoken->state().invisible);
        typeInto(bank, "loanAmountBox", "45000");
        click(bank, "borrowButton");
        QCOMPARE(s.game.recorder.beeps, 1);
        QCOMPARE(reason->text(), "The bank lends up to $44,650 more.");
        QCOMPARE(spoken->text(QAccessible::Name), reason->text());
        QVERIFY(!spoken->state().invisible);
        typeInto(bank, "loanAmountBox", "44650");
        click(bank, "borrowButton");
        QCOMPARE(labelText(bank, "cashLabel"), "$89,300");
        QVERIFY(reason->text().isEmpty() && spoken->state().invisible);
        // A key the amount box refuses writes its own reason to the same label.
        QTest::keyClick(widget(bank, "loanAmountBox"), Qt::Key_Minus);
        QCOMPARE(reason->text(), "Only numbers can be typed here.");
    });
}

// Fuel is 5 of 100, as the shop's 5 and 95 show, against the 10 needed, so the need shows red.
void CommandWindowsTest::theFuelShopSellsAndTheRouteFollows() {
    StartedGame s(5000, 0, 1, 5, 20);
    click(&s.main, "mapImage_8"); // 10 units of fuel needed
    QCOMPARE(labelColour(&s.main, "fuelNeededLabel"), kRed);
    playInWindow(s.main, "buyFuelButton", [&](QWidget* shop) {
        QCOMPARE(shownTexts(shop, {"currentFuelLevelLabel", "maxLabel"}), split("5 95"));
        // With the maximum clicked, the purchase buys all 95 units and cash falls from $5,000 to
        // $4,050.
        click(shop, "maxLabel");
        click(shop, "buyButton");
        QCOMPARE(shownTexts(shop, {"currentFuelLevelLabel", "maxLabel"}) +
                     shownTexts(&s.main, {"cashLabel", "fuelLabel"}),
                 split("100|0|$4,050|100 / 100", '|'));
        QCOMPARE(labelColour(&s.main, "fuelNeededLabel"), kYellow);
    });
}

// Picking row 0 instead of the ship flown in row 3 prices the Planet Hopper at $10,000. Buying
// leaves $15,000 cash, net cash of $5,000 after the $10,000 debt, and fuel of 100 / 100, which
// covers the 10 needed.
void CommandWindowsTest::theShipyardSellsThePickedShip() {
    StartedGame s(25000, 10000, 4, 5); // a Class I Frigate: fuel capacity 500
    click(&s.main, "mapImage_8");      // 10 units of fuel needed
    playInWindow(s.main, "buyNewShipButton", [&](QWidget* yard) {
        auto* list = qobject_cast<QListWidget*>(widget(yard, "shipList"));
        QCOMPARE(list->currentRow(), 3); // the ship flown now
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        QCOMPARE(shownTexts(yard, {"typeLabel", "costLabel"}), split("Planet Hopper|$10,000", '|'));
        click(yard, "buyShipButton");
        QCOMPARE(shownTexts(yard, split("currentShipLabel netCashLabel")) +
                     shownTexts(&s.main, {"cashLabel", "fuelLabel"}),
                 split("Planet Hopper|$5,000|$15,000|100 / 100", '|'));
        QCOMPARE(labelColour(&s.main, "fuelNeededLabel"), kYellow);
    });
}

QTEST_MAIN(CommandWindowsTest)
#include "test_command_windows.moc"
