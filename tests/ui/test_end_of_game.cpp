// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game: the end window, the high score lists and "Winners.txt".
#include "storage/file_io.h"
#include "ui/endForm.h"
#include "ui/file_notices.h"
#include "ui/look.h"
#include "ui/support/command_windows.h"
#include "whole_file.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace zt;
using namespace zt::test;

namespace {

// The title, prompt and score of the end window.
QStringList endTexts(QWidget* end) {
    // Listed in the order the comparisons below expect: title, prompt, then the net worth.
    return {labelText(end, "titleLabel"), labelText(end, "promptLabel"),
            labelText(end, "netWorthLabel")};
}

} // namespace

class EndOfGameTest : public QObject {
    Q_OBJECT
  private slots:
    void aNewHighScoreIsWrittenShownAndANewGameFollows();
    void aListThatCannotBeSavedIsToldAndEachCloseBoxCountsAsTheDefault();
    void theNameBoxKeepsTheLastNameAndTheTitleCyclesColours();
    void aDamagedListIsToldOnceAndKeptBeforeItsFirstRewrite();
    void eachStartupNoticeSaysWhatTheGameDoesInstead();
};

// Each handler is queued before the click that opens its window, nested inside the one before,
// because every window is modal: the end window first, then the high scores, then the game length
// choice.
void EndOfGameTest::aNewHighScoreIsWrittenShownAndANewGameFollows() {
    TestGame game;
    Main& m = *game.main;
    lastFlightReady(m, 30000); // between the shipped short rows of $60,000 and $25,000
    // Quotes, a comma and angle brackets, so the checks show the name kept exactly as typed, both
    // on screen and in Winners.txt.
    const QString name = QStringLiteral("O\"Neil, \"Ace\" <b>");
    QStringList seen;
    whenModalShown([&](QWidget* end) {
        seen << endTexts(end) << shownTexts(end, {"nameBox"});
        typeInto(end, "nameBox", name);
        whenModalShown([&](QWidget* scores) {
            seen << scores->objectName() << labelText(scores, "shortName_1")
                 << labelText(scores, "shortScore_1") << labelText(scores, "shortName_2");
            whenModalShown([](QWidget* length) { click(length, "beginNewGameButton"); });
            click(scores, "wowButton");
        });
        click(end, "newGameButton");
    });
    click(&m, "goButton");
    // Trader is the name box's text on opening. The new $30,000 takes row 1, and Cadet Yuki, the
    // shipped row after it, now follows in row 2.
    QCOMPARE(seen,
             (QStringList{"New High Score!",
                          "Congratulations! You have earned a place on the Zenthari Trade "
                          "High Score List!",
                          "$30,000", "Trader", "highScoresForm", name, "$30,000", "Cadet Yuki"}));
    const std::string path = game.folder.filePath("Winners.txt").toStdString();
    QCOMPARE(readHighScores(path).scores[3].names[2], name.toStdString());
    QCOMPARE(labelText(&m, "earthTimeLabel"), QStringLiteral("2300.00")); // a new game
}

void EndOfGameTest::aListThatCannotBeSavedIsToldAndEachCloseBoxCountsAsTheDefault() {
    TestGame game;
    // A folder where the file should be: it can be neither read nor replaced.
    QDir(game.folder.path()).remove("Winners.txt");
    QDir(game.folder.path()).mkdir("Winners.txt");
    // The game is built only after the folder is made, so its startup finds the folder and gives
    // the notice checked below.
    Main m(game.folder.folders(), game.rng);
    QCOMPARE(m.session().startupNotices(),
             QStringList{QStringLiteral("The high score file %1 is not a regular file. It is left "
                                        "alone: high scores made now are shown but not kept.")
                             .arg(QDir::toNativeSeparators(game.folder.filePath("Winners.txt")))});
    lastFlightReady(m, 20); // just the toll
    QString name;
    // Each window is closed with reject, as its close box would be, and each still takes its
    // default: the score is listed under the default name Trader, and a new game begins with the
    // end year shown.
    whenModalShown([&](QWidget* end) {
        whenModalShown([&](QWidget* scores) {
            name = labelText(scores, "shortName_0"); // the name shown in the box
            whenModalShown([](QWidget* length) { qobject_cast<QDialog*>(length)->reject(); });
            qobject_cast<QDialog*>(scores)->reject();
        });
        qobject_cast<QDialog*>(end)->reject();
    });
    click(&m, "goButton");
    QCOMPARE(name, QStringLiteral("Trader"));
    // Only the failed save is told, and only once.
    QCOMPARE(game.recorder.messages.size(), 1);
    QVERIFY(game.recorder.messages.first().startsWith("The high score list could not be saved"));
    QCOMPARE(labelText(&m, "earthTimeLabel"), QStringLiteral("2300.00"));
    QCOMPARE(m.session().state().endYear, 2400); // the option shown when the window was closed
    QVERIFY(QFileInfo(game.folder.filePath("Winners.txt")).isDir()); // left alone
}

// The end window is built directly with its own random source, so queued draws set the title
// colours. A name typed for one high score stays in the box through a score too low for the list,
// where the box is disabled. It is offered again for the next high score.
void EndOfGameTest::theNameBoxKeepsTheLastNameAndTheTitleCyclesColours() {
    TestGame game;
    TestRandom colours(1);
    EndForm end(game.main->session(), colours, nullptr);
    end.showResult(1, true);
    typeInto(&end, "nameBox", "Ace");
    end.showResult(2, false);
    QCOMPARE(endTexts(&end) << shownTexts(&end, {"nameBox"}),
             (QStringList{"Game Over!",
                          "Sorry, you score was not high enough to make the high score list.", "$2",
                          "Ace"}));
    QVERIFY(!widget(&end, "nameBox")->isEnabled());
    end.showResult(3, true);
    QCOMPARE(shownTexts(&end, {"nameBox"}), QStringList{"Ace"});
    // Red, green, blue from three draws, each r × 256 rounded and held to 255.
    for (float r : {0.1f, 0.5f, 0.999f})
        colours.queue(r);
    end.highScoreTimer_Timer();
    // 0.1, 0.5 and 0.999 times 256 give 25.6, 128 and 255.74. These round to 26, 128 and 256, and
    // the last is held to 255.
    QCOMPARE(textColour(label(&end, "titleLabel")), QColor(26, 128, 255));
}

void EndOfGameTest::aDamagedListIsToldOnceAndKeptBeforeItsFirstRewrite() {
    TestGame game;
    const std::string path = game.folder.filePath("Winners.txt").toStdString();
    const std::string content = *readWholeFile(path);
    // Half the file with a dangling quote appended leaves some scores readable and the file
    // reported as damaged.
    const std::string damaged = content.substr(0, content.size() / 2) + "\"ZEx";
    QVERIFY(writeFileAtomically(path, damaged));
    Main m(game.folder.folders(), game.rng);
    // Showing the startup window twice still tells of the damage once, as the message comparison
    // below checks.
    m.showStartupForm();
    m.showStartupForm();
    QCOMPARE(game.recorder.messages,
             QStringList{QStringLiteral("The high score file %1 is damaged. The scores that could "
                                        "be read are kept; the damaged file will be kept as "
                                        "%1.damaged when the list is next saved.")
                             .arg(QDir::toNativeSeparators(QString::fromStdString(path)))});
    // A game that makes the short list rewrites it, keeping the damaged file first (that only
    // the first rewrite keeps it is the high score tests').
    lastFlightReady(m, 30000);
    // Exit on the end window closes the main window instead of starting a new game.
    whenModalShown([](QWidget* end) { click(end, "exitButton"); });
    click(&m, "goButton");
    QVERIFY(!m.isVisible());
    QCOMPARE(m.session().state().currentGalaxy, 3); // scored instead of flown
    // value_or turns a missing copy into a failed comparison. The copy holds the damaged text as
    // written, and the rewritten list reads without damage.
    QCOMPARE(readWholeFile(path + ".damaged").value_or("missing"), damaged);
    QVERIFY(!readHighScores(path).damaged);
    // The rewrite adds no second message.
    QCOMPARE(game.recorder.messages.size(), 1);
}

// Builds the notices straight from folders and a read result, without starting a game.
void EndOfGameTest::eachStartupNoticeSaysWhatTheGameDoesInstead() {
    TestGame game;
    const std::string path = game.folder.filePath("Winners.txt").toStdString();
    // A copy from an earlier damage already holds the .damaged name, so the notice names
    // .damaged.2 instead.
    QVERIFY(writeFileAtomically(path + ".damaged", "kept earlier"));
    GameFolders unusable = game.folder.folders();
    unusable.playerFolder = "/home/ace/data/zenthari-trader";
    unusable.playerFolderProblem = "is not a folder";
    const QString instead = QStringLiteral(" High scores made now are shown but not kept, and the "
                                           "save and open dialogs start in your home folder.");
    HighScoresRead damaged;
    damaged.damaged = true;
    QCOMPARE(startupNotices(unusable, damaged, path),
             (QStringList{"Your files cannot be kept in /home/ace/data/zenthari-trader: it is not "
                          "a folder." +
                              instead,
                          // A copy kept earlier is not replaced: the next one is numbered.
                          QStringLiteral("The high score file %1 is damaged. The scores that "
                                         "could be read are kept; the damaged file will be kept "
                                         "as %1.damaged.2 when the list is next saved.")
                              .arg(QString::fromStdString(path))}));
    // With no folder at all, the notice says there is none and then gives its problem. The ending
    // about what the game does instead stays the same.
    unusable.playerFolder.clear();
    unusable.playerFolderProblem = "neither HOME nor XDG_DATA_HOME is set";
    QCOMPARE(startupNotices(unusable, HighScoresRead{}, path),
             QStringList{"There is no folder for your files: neither HOME nor XDG_DATA_HOME is "
                         "set." +
                         instead});
}

QTEST_MAIN(EndOfGameTest)
#include "test_end_of_game.moc"
