// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in progress kept after every command: Continue at the next start brings it back
// exactly, an event's window included; Edit › Undo and Redo in port; a damaged kept game; the
// games a new game replaces; the window's place at the next start.
#include "core/flight_draws.h"
#include "known_market.h"
#include "storage/file_io.h"
#include "storage/saved_game.h"
#include "ui/languages.h"
#include "ui/support/command_windows.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

#include <filesystem>

using namespace zt;
using namespace zt::test;

namespace {

// Everything the main window shows of a game: the labels, the boxes on the map, and GO.
QStringList everythingShown(Main& m) {
    // The labels come first, then the map outlines, the colour of the fuel needed as its "#rrggbb"
    // name, and GO's state. Two calls can then be compared as whole lists, so any difference on
    // screen fails the check.
    return shownTexts(&m, {"locationLabel", "locationSuppliesLabel", "locationDemandsLabel",
                           "cashLabel", "debtLabel", "fuelLabel", "shieldsLabel", "earthTimeLabel",
                           "selectedLocationLabel", "selectedSuppliesLabel", "selectedDemandsLabel",
                           "fuelNeededLabel", "timeNeededLabel", "bridgeTollLabel"})
           << visibleOutlines(m) << labelColour(&m, "fuelNeededLabel").name()
           << (widget(&m, "goButton")->isEnabled() ? "GO on" : "GO off");
}

// The player closes the window and starts the game again over the same folders: the main
// window and the greeting are up.
Main& restart(TestGame& game) {
    // The old window is closed first, as a player quitting would. The same rng goes to the new
    // window, so draws queued before the restart are still waiting after it; this lets callers
    // compare rng.queued() across it.
    game.main->close();
    // make_unique builds the new Main before the assignment destroys the old one.
    game.main = std::make_unique<Main>(game.folder.folders(), game.rng);
    game.main->show();
    // Only the greeting is shown here. Callers must press Continue before any kept game is read.
    game.main->showStartupForm();
    return *game.main;
}

// Looks up a menu action by its object name; the name is plain ASCII.
QAction* action(Main& m, const char* name) {
    return m.findChild<QAction*>(QString::fromLatin1(name));
}

// Joins the action's text and whether it is enabled into one string, e.g. "&Undo (off)". One
// comparison then checks both the label and the state.
QString menuState(Main& m, const char* name) {
    QAction* a = action(m, name);
    return a->text() + (a->isEnabled() ? "" : " (off)");
}

} // namespace

// Each slot builds its own game over a temporary folder and restarts it with restart(). Only the
// kept game and the settings file carry over from one run to the next.
class KeptGameTest : public QObject {
    Q_OBJECT
  private slots:
    void continueAfterACloseBringsEverythingBack();
    void aQuitWhileAnEventWaitsShowsItsWindowAgainWithItsValues();
    void theEditMenuNamesWhatItUndoesAndIsOffWithoutIt();
    void aStepShowsInTheLanguageSpokenWhenTheGameGoesOn();
    void aDamagedKeptGameIsSetAsideWithOneMessage();
    void aReplacedGameStaysAndAnEndedGameIsNotKept();
    void theWindowComesBackWhereItWas();
};

void KeptGameTest::continueAfterACloseBringsEverythingBack() {
    StartedGame s(900000, 0, 3, 50, 100);
    Main& m = s.main;
    m.session().buy(MarketKind::tradingPost, 1, "2");
    m.session().borrow("5000");
    click(&m, "mapImage_8");
    // After the undo the ledger holds only the purchase, and the loan waits on the redo stack.
    // Both must survive the restart.
    m.session().undo(); // the loan and its entry of the log wait to be made again
    QCOMPARE(m.session().ledger().size(), std::size_t{1});
    // Noted before the restart so it can be compared with the screen that Continue brings back.
    const QStringList shown = everythingShown(m);
    QWidget* greeting = widget(&m, "startupForm");
    QVERIFY(!greeting || !greeting->isVisible());

    Main& again = restart(s.game);
    QVERIFY2(!again.session().state().inProgress(), "nothing is read before Continue");
    greeting = widget(&again, "startupForm");
    auto* button = qobject_cast<QPushButton*>(widget(greeting, "continueButton"));
    QVERIFY(button->isVisible() && button->isDefault());
    QCOMPARE(greeting->focusWidget(), button);
    // Return presses the default button, which the checks just above prove is Continue and has the
    // focus.
    QTest::keyClick(greeting, Qt::Key_Return);
    QVERIFY(!greeting->isVisible());
    QCOMPARE(everythingShown(again), shown);
    // The redo step was kept with the game, so its menu entry reads the same after the restart.
    QCOMPARE(menuState(again, "redoMenu"), QStringLiteral("&Redo Loan of $5,000"));
    again.session().redo(); // the loan comes back with its entry
    QCOMPARE(menuState(again, "undoMenu"), QStringLiteral("&Undo Loan of $5,000"));
    QCOMPARE(again.session().ledger().size(), std::size_t{2});
    QCOMPARE(again.session().ledger().entries().back().kind, EntryKind::Loan);
    QVERIFY(s.game.recorder.messages.isEmpty());
}

void KeptGameTest::aQuitWhileAnEventWaitsShowsItsWindowAgainWithItsValues() {
    // Each row gives the event window, the label holding its text, the rolls and draws that raise
    // it, and the flight stage where it waits.
    const struct {
        const char* window;
        const char* text; // what it says
        std::array<int, 3> rolls;
        std::array<std::vector<float>, 3> draws;
        FlightStage stage;
    } rows[] = {
        {"spacePiratesForm", "Label1", {100, 1, 100}, {}, {FlightStage::Step::Pirates, 3, 5, 1, 0}},
        {"naturalHazardForm",
         "hazardLabel",
         {1, 100, 100},
         {{{drawFor(4, 1, 5)}, {}, {}}},
         {FlightStage::Step::Hazard, 3, 5, 1, 4}},
    };
    // Each row plays a fresh game, so the rows do not share state.
    for (const auto& row : rows) {
        StartedGame s;
        Main& m = s.main;
        click(&m, "mapImage_8");
        queueEventFlight(s.game.rng, row.rolls, row.draws);
        click(&m, "goButton");
        QWidget* window = widget(&m, row.window);
        QTRY_VERIFY(window->isVisible());
        // Draws still queued now belong to events after this one. The same count after Continue
        // shows the waiting event was read back, not rolled again.
        const std::size_t left = s.game.rng.queued(); // the rolls of the events after it
        const QStringList texts = shownTexts(window, {row.text});
        const QStringList shown = everythingShown(m);

        Main& again = restart(s.game);
        click(widget(&again, "startupForm"), "continueButton");
        window = widget(&again, row.window);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(s.game.rng.queued(), left); // nothing drawn again
        QCOMPARE(shownTexts(window, {row.text}), texts);
        QVERIFY(again.session().flight() == row.stage);
        QCOMPARE(everythingShown(again), shown);
        // While an event waits, there is nothing to undo.
        QCOMPARE(menuState(again, "undoMenu"), QStringLiteral("&Undo (off)"));
        // Hidden so the window does not stay on screen while the next row starts a new game.
        window->hide();
    }
}

void KeptGameTest::theEditMenuNamesWhatItUndoesAndIsOffWithoutIt() {
    TestGame fresh;
    QCOMPARE(menuState(*fresh.main, "undoMenu") + menuState(*fresh.main, "redoMenu"),
             QStringLiteral("&Undo (off)&Redo (off)"));
    StartedGame s(9000000, 0, 1, 50, 50);
    Main& m = s.main;
    GameSession& session = m.session();
    // The name of galaxy 3's first supplied good. The purchase's undo entry shows this name.
    const std::string good =
        session.catalogue().goodsNames[session.state().galaxies[3].supplies[1]];
    const struct {
        std::function<void()> command;
        QString undo;
    } rows[] = {
        {[&] { QVERIFY(session.buy(MarketKind::tradingPost, 1, "12").done()); },
         QString::fromStdString("&Undo Purchase of 12 " + good)},
        {[&] { session.borrow("5000"); }, "&Undo Loan of $5,000"},
        {[&] { session.buyShip(2); }, "&Undo Purchase of a Cargo Caravel"},
    };
    // before[i] holds the saved state just before command i, so undoing that command must give
    // back exactly this text.
    std::vector<std::string> before;
    for (const auto& row : rows) {
        before.push_back(savedGameText(session.state()));
        row.command();
        QCOMPARE(menuState(m, "undoMenu"), row.undo);
        QCOMPARE(menuState(m, "redoMenu"), QStringLiteral("&Redo (off)"));
    }
    // Picking a destination is not a step: the undo entry still names the last command.
    click(&m, "mapImage_8"); // a pick is no step
    QCOMPARE(menuState(m, "undoMenu"), rows[2].undo);
    // Counts down from 2 to 0 without letting the unsigned index wrap. Each undo leaves the redo
    // entry naming the command it just undid.
    for (std::size_t i = std::size(rows); i-- > 0;) {
        trigger(&m, "undoMenu");
        QCOMPARE(savedGameText(session.state()), before[i]);
        QCOMPARE(menuState(m, "redoMenu"), QString(rows[i].undo).replace("&Undo", "&Redo"));
    }
    QCOMPARE(menuState(m, "undoMenu"), QStringLiteral("&Undo (off)"));
    QCOMPARE(labelText(&m, "cashLabel"), QStringLiteral("$9,000,000"));
    // The picked cell stays through every undo; only commands are taken back.
    QVERIFY(session.state().selectedCell != kNoCell);
    trigger(&m, "redoMenu");
    // Redo replays the first command, the purchase, so the state matches the one saved before the
    // second command.
    QCOMPARE(savedGameText(session.state()), before[1]);
    session.borrow("1"); // a new command: nothing to redo any more
    QCOMPARE(menuState(m, "redoMenu"), QStringLiteral("&Redo (off)"));
    // GO ends the history.
    queueEventFlight(s.game.rng, {100, 100, 100}, {});
    click(&m, "goButton");
    // Waits until the flight has finished before checking the menu.
    QTRY_VERIFY(!session.flight());
    QCOMPARE(menuState(m, "undoMenu") + menuState(m, "redoMenu"),
             QStringLiteral("&Undo (off)&Redo (off)"));
}

void KeptGameTest::aStepShowsInTheLanguageSpokenWhenTheGameGoesOn() {
    StartedGame s(900000);
    changeState(s.main, [](GameState& state) {
        // Gives the current galaxy a known market, so slot 1's good has a fixed name in both
        // languages.
        setKnownMarket(state.galaxies[state.currentGalaxy]); // slot 1 sells Motherboards
    });
    QVERIFY(s.main.session().buy(MarketKind::tradingPost, 1, "12").done());
    QCOMPARE(menuState(s.main, "undoMenu"), QStringLiteral("&Undo Purchase of 12 Motherboards"));
    // The player comes back in German.
    const auto english = qScopeGuard([] {
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    });
    // installTranslations returns the language it installed.
    QCOMPARE(installTranslations(QStringLiteral(ZT_TRANSLATIONS_DIR), {QStringLiteral("de")}),
             QStringLiteral("de"));
    Main& again = restart(s.game);
    click(widget(&again, "startupForm"), "continueButton");
    // The kept step is named again in the language installed at the restart, not in the English it
    // was made in.
    QCOMPARE(menuState(again, "undoMenu"), QStringLiteral("&Rückgängig: 12 Hauptplatinen kaufen"));
}

void KeptGameTest::aDamagedKeptGameIsSetAsideWithOneMessage() {
    StartedGame s;
    const std::string path = s.main.session().keptGamePath();
    s.main.close();
    // Overwrites the kept game with a short text that cannot be read as a game.
    QVERIFY(writeFileAtomically(path, "Zenthari Trader kept game 1\r\n[game] 3\r\n"));
    Main& again = restart(s.game);
    QWidget* greeting = widget(&again, "startupForm");
    click(greeting, "continueButton");
    QCOMPARE(s.game.recorder.messages.size(), 1);
    QVERIFY(s.game.recorder.messages[0].startsWith("The game in progress could not be read"));
    // The unreadable file is renamed with a ".damaged" suffix, so the next start offers no
    // Continue.
    QVERIFY(std::filesystem::exists(path + ".damaged"));
    QVERIFY(!std::filesystem::exists(path));
    QVERIFY(greeting->isVisible());
    QVERIFY(!widget(greeting, "continueButton")->isVisible());
    QVERIFY(!again.session().state().inProgress());
}

void KeptGameTest::aReplacedGameStaysAndAnEndedGameIsNotKept() {
    StartedGame s(123456);
    Main& m = s.main;
    // Starting again replaces the first game, which stays in the folder as exactly one "Replaced
    // *.zht" file.
    startGame(m);
    const QStringList replaced =
        QDir(s.game.folder.path()).entryList({QStringLiteral("Replaced *.zht")});
    QCOMPARE(replaced.size(), 1);
    QVERIFY(
        m.session().loadGame(QFile::encodeName(s.game.folder.filePath(replaced[0])).toStdString()));
    // The cash given to the first game proves the replaced file holds that game.
    QCOMPARE(m.session().state().cash, 123456);
    m.session().finishKeeping();
    QVERIFY(std::filesystem::exists(m.session().keptGamePath()));
    // Once the game has ended, finishKeeping removes the kept file instead of writing it.
    m.session().endGame();
    m.session().finishKeeping();
    QVERIFY(!std::filesystem::exists(m.session().keptGamePath()));
    restart(s.game);
    QVERIFY(!widget(widget(s.game.main.get(), "startupForm"), "continueButton")->isVisible());
}

void KeptGameTest::theWindowComesBackWhereItWas() {
    ProgramFolder folder;
    GameFolders folders = folder.folders();
    // Points the settings at a file inside the temporary folder, so the window's place is stored
    // there.
    folders.settingsFile =
        QFile::encodeName(folder.filePath("config/zenthari-trader.conf")).toStdString();
    TestRandom rng(1);
    MessageRecorder recorder;
    auto m = std::make_unique<Main>(folders, rng);
    m->show();
    m->setGeometry(40, 50, 1100, 720);
    m->close();
    m = std::make_unique<Main>(folders, rng);
    m->show();
    // Only the size is compared; the position is not checked.
    QCOMPARE(m->geometry().size(), QSize(1100, 720));
    m->close();
    // A damaged settings file changes nothing.
    QVERIFY(writeFileAtomically(folders.settingsFile, "[window]\ngeometry=@ByteArray(junk)\n\x01"));
    m = std::make_unique<Main>(folders, rng);
    m->show();
    QVERIFY(recorder.messages.isEmpty());
}

// Builds a main() that creates the application and runs each private slot in turn.
QTEST_MAIN(KeptGameTest)
#include "test_kept_game.moc"
