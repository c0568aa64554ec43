// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The captain's log and the statistics as the player sees them: the ledger's rows and totals
// after a scripted game, its filter and sorting, the chart's series, the CSV export, the log
// of a game just finished from the end window, the log beside a saved game, and the
// statistics after two finished games.
#include "core/numbers.h"
#include "known_market.h"
#include "storage/file_io.h"
#include "storage/high_scores.h"
#include "storage/ledger_file.h"
#include "ui/GameSession.h"
#include "ui/LedgerModel.h"
#include "ui/NetWorthChart.h"
#include "ui/gameFileDialog.h"
#include "ui/support/command_windows.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QTableView>
#include <QTest>

using namespace zt;
using namespace zt::test;

namespace {

// A scripted game: 10 of good 2 (paid $150) sold at $200, 5 of good 5 bought at $30, $1,000
// borrowed, then a flight without events to galaxy 5.
void playScriptedGame(StartedGame& s) {
    changeState(s.main, [](GameState& state) {
        setKnownMarket(state.galaxies[state.currentGalaxy]);
        state.cargo[2] = {30, 150};
        state.cargoInHold = 30;
    });
    GameSession& session = s.main.session();
    session.sell(MarketKind::tradingPost, 2, "10");
    session.buy(MarketKind::tradingPost, 1, "5");
    session.borrow("1000");
    click(&s.main, "mapImage_8");
    queueEventFlight(s.game.rng, {100, 100, 100}, {});
    click(&s.main, "goButton");
}

// The rows the ledger table shows, each as its cells joined by " | ".
QStringList tableRows(QWidget* window) {
    const QAbstractItemModel* model =
        qobject_cast<QTableView*>(widget(window, "ledgerTable"))->model();
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

} // namespace

class CaptainsLogTest : public QObject {
    Q_OBJECT
  private slots:
    void theLedgerShowsEveryCommandItsTotalsAndExportsCsv();
    void theChartFollowsTheLedgerAfterEveryFlight();
    void theEndWindowShowsTheLogAndTheStatisticsCountTwoFinishedGames();
    void theLogSurvivesASaveAndALoad();
};

void CaptainsLogTest::theLedgerShowsEveryCommandItsTotalsAndExportsCsv() {
    StartedGame s;
    playScriptedGame(s);
    const GameSession& session = s.main.session();
    QCOMPARE(session.ledger().size(), 5u); // sale, purchase, loan, departure, landing
    const QString food = QString::fromStdString(session.catalogue().goodsNames[2]);
    const QString good5 = QString::fromStdString(session.catalogue().goodsNames[5]);
    const QString here = QString::fromStdString(session.ledger().start().galaxyName);
    const QString there = QString::fromStdString(session.catalogue().galaxyNames[5]);
    const QString csvFile = s.game.folder.filePath("voyage");
    setGameFileChooserForTests([&](GameFileDialogKind kind, const QString&) {
        return kind == GameFileDialogKind::ExportLog ? csvFile : QString();
    });

    QStringList rows, filtered, sorted, totals;
    bool escaped = false;
    whenShown("captainsLogForm", [&](QWidget* log) {
        rows = tableRows(log);
        totals =
            shownTexts(log, {"salesProfitLabel", "tollsLabel", "interestLabel", "cargoLostLabel",
                             "chargesLabel", "bestTradeLabel", "worstTradeLabel"});
        auto* filter = qobject_cast<QComboBox*>(widget(log, "ledgerFilter"));
        filter->setCurrentIndex(filter->findText("Trades"));
        filtered = tableRows(log);
        filter->setCurrentIndex(0);
        qobject_cast<QTableView*>(widget(log, "ledgerTable"))
            ->sortByColumn(LedgerModel::Cash, Qt::DescendingOrder);
        sorted = tableRows(log).mid(0, 1);
        click(log, "exportLogButton");
        QTest::keyClick(log->focusWidget(), Qt::Key_Escape);
        escaped = !log->isVisible();
        log->hide();
    });
    trigger(&s.main, "captainsLogMenu");
    setGameFileChooserForTests({});
    // Ctrl+L opens it, and no other command of the main window has that key.
    QStringList withCtrlL;
    for (const QAction* action : s.main.findChildren<QAction*>())
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_L))
            withCtrlL << action->objectName();
    QCOMPARE(withCtrlL, QStringList{"captainsLogMenu"});

    QCOMPARE(
        rows,
        (QStringList{
            "2300.00 | " + here + " | Sold 10 " + food +
                " at $200 | $2,000 |  |  | $500 | $7,000 | $0",
            "2300.00 | " + here + " | Bought 5 " + good5 + " at $30 |  | $150 |  |  | $6,850 | $0",
            "2300.00 | " + here +
                " | Borrowed $1,000 | $1,000 |  | $1,000 |  | $7,850 "
                "| $1,000",
            "2301 | " + here + " | Left for " + there +
                ": toll $20, interest $70 |  | $20 | $70 |  | $7,830 | $1,070",
            "2301 | " + there + " | Landed at " + there + " |  |  |  |  | $7,830 | $1,070",
        }));
    QCOMPARE(filtered.size(), 2);
    QVERIFY(filtered[0].contains("Sold") && filtered[1].contains("Bought"));
    QVERIFY(sorted[0].contains("Borrowed")); // the most cash after it
    QCOMPARE(totals, (QStringList{"$500", "$20", "$70", "$0", "$0",
                                  "2300.00, Sold 10 " + food + " at $200: $500",
                                  "2300.00, Sold 10 " + food + " at $200: $500"}));
    QVERIFY(escaped);
    // The file chosen gets ".csv" and holds the rule's CSV, a header and a row per entry.
    const auto csv = readWholeFile((csvFile + ".csv").toStdString());
    QVERIFY(csv);
    QCOMPARE(*csv, ledgerCsv(session.ledger(), session.catalogue()));
    QCOMPARE(QString::fromStdString(*csv).count(QStringLiteral("\r\n")), 6);
}

void CaptainsLogTest::theChartFollowsTheLedgerAfterEveryFlight() {
    StartedGame s;
    playScriptedGame(s);
    QVector<QVector<double>> seen;
    std::vector<double> xs;
    QString description;
    whenShown("captainsLogForm", [&](QWidget* log) {
        auto* chart = qobject_cast<NetWorthChart*>(widget(log, "netWorthChart"));
        xs = chart->xs();
        for (const NetWorthChart::Series& series : chart->series())
            seen << QVector<double>(series.values.begin(), series.values.end());
        description = chart->accessibleDescription();
        log->hide();
    });
    trigger(&s.main, "captainsLogMenu");
    const std::vector<WorthPoint> points = netWorthSeries(s.main.session().ledger());
    QCOMPARE(points.size(), 2u);
    QCOMPARE(xs, (std::vector<double>{2300, 2301}));
    QCOMPARE(seen,
             (QVector<QVector<double>>{{double(points[0].netWorth), double(points[1].netWorth)},
                                       {double(points[0].cash), double(points[1].cash)},
                                       {double(points[0].debt), double(points[1].debt)}}));
    QVERIFY2(description.contains(QStringLiteral("2301: Net worth ") +
                                  QString::fromStdString(formatMoney(points[1].netWorth)) +
                                  ", Cash $7,830, Debt $1,070"),
             qPrintable(description));
}

void CaptainsLogTest::theEndWindowShowsTheLogAndTheStatisticsCountTwoFinishedGames() {
    TestGame game;
    Main& m = *game.main;
    std::vector<std::int32_t> worths;
    QStringList logRows;
    for (const std::int32_t cash : {30000, 20}) {
        startKnownGame(m);
        changeState(m, [cash](GameState& s) {
            s.cash = cash;
            s.earthTime = *EarthTime::fromText("2401");
        });
        worths.push_back(netWorth(m.session().state()));
        m.session().borrow("100");
        click(&m, "mapImage_8");
        whenModalShown([&](QWidget* end) {
            whenShown("captainsLogForm", [&](QWidget* log) {
                logRows << tableRows(log).join(QStringLiteral("\n"));
                log->hide();
            });
            click(end, "endLogButton");
            whenModalShown([](QWidget* scores) {
                whenModalShown([](QWidget* length) { click(length, "beginNewGameButton"); });
                qobject_cast<QDialog*>(scores)->accept();
            });
            click(end, "newGameButton");
        });
        click(&m, "goButton"); // past the end year: the end window
    }
    QCOMPARE(logRows.size(), 2);
    QVERIFY(logRows[0].contains("Borrowed $100")); // the game just finished, not a new one

    QStringList figures;
    QString chart;
    whenShown("statisticsForm", [&](QWidget* statistics) {
        figures =
            shownTexts(statistics, {"shortStartedLabel", "shortFinishedLabel", "shortBestLabel",
                                    "shortLastLabel", "shortAverageLabel", "longStartedLabel"});
        chart = widget(statistics, "recentGamesChart")->accessibleDescription();
        // "Clear Statistics" asks first; "No" keeps them.
        whenModalShown([](QWidget* ask) {
            qobject_cast<QMessageBox*>(ask)->button(QMessageBox::No)->click();
        });
        click(statistics, "clearStatisticsButton");
        statistics->hide();
    });
    trigger(&m, "statisticsMenu");
    // Four games started (each end begins a new one), two finished.
    const QString best = QString::fromStdString(formatMoney(worths[0]));
    const QString last = QString::fromStdString(formatMoney(worths[1]));
    const QString average =
        QString::fromStdString(formatMoney(divideHalfEven(std::int64_t{worths[0]} + worths[1], 2)));
    QCOMPARE(figures, (QStringList{"4", "2", best, last, average, "0"}));
    QCOMPARE(chart, "Game 1 (short): Net worth " + best + "; Game 2 (short): Net worth " + last);

    whenShown("statisticsForm", [&](QWidget* statistics) {
        whenModalShown([](QWidget* ask) {
            qobject_cast<QMessageBox*>(ask)->button(QMessageBox::Yes)->click();
        });
        click(statistics, "clearStatisticsButton");
        figures = shownTexts(statistics, {"shortStartedLabel", "shortBestLabel"});
        statistics->hide();
    });
    trigger(&m, "statisticsMenu");
    QCOMPARE(figures, (QStringList{"0", ""}));

    // A damaged file is kept aside and told of once; the statistics start again.
    const QString path = game.folder.filePath("Statistics.txt");
    QVERIFY(writeFileAtomically(path.toStdString(), "not statistics\n"));
    game.recorder.messages.clear();
    for (int i = 0; i < 2; ++i) {
        whenShown("statisticsForm", [&](QWidget* statistics) {
            figures = shownTexts(statistics, {"shortStartedLabel"});
            statistics->hide();
        });
        trigger(&m, "statisticsMenu");
    }
    QCOMPARE(figures, QStringList{"0"});
    QCOMPARE(
        game.recorder.messages,
        QStringList{QStringLiteral("The statistics file %1 was damaged and is kept as %1.damaged. "
                                   "The statistics start again.")
                        .arg(path)});
    QCOMPARE(readWholeFile((path + ".damaged").toStdString()), "not statistics\n");
}

void CaptainsLogTest::theLogSurvivesASaveAndALoad() {
    StartedGame s;
    playScriptedGame(s);
    GameSession& session = s.main.session();
    const Ledger played = session.ledger();
    const std::string saved = s.game.folder.filePath("voyage.zht").toStdString();
    QVERIFY(session.saveGame(saved));
    QVERIFY(QFile::exists(QString::fromStdString(companionLogPath(saved))));

    session.borrow("5"); // played on after the save: the load takes the log back
    QVERIFY(session.loadGame(saved));
    QCOMPARE(session.ledger(), played);

    // Saved again over it after more play, the old log goes with the old game.
    session.borrow("5");
    const Ledger longer = session.ledger();
    QVERIFY(session.saveGame(saved));
    QVERIFY(session.loadGame(saved));
    QCOMPARE(session.ledger(), longer);

    // A .zht without its log (or with another game's) loads with a log that starts there.
    QVERIFY(QFile::remove(QString::fromStdString(companionLogPath(saved))));
    QVERIFY(session.loadGame(saved));
    QCOMPARE(session.ledger().size(), 0u);
    QCOMPARE(session.ledger().start().cash, session.state().cash);

    // A damaged log is told and refused; the game loads all the same.
    QVERIFY(writeFileAtomically(companionLogPath(saved), "Zenthari Trader captain's log 1\n"));
    s.game.recorder.messages.clear();
    QVERIFY(session.loadGame(saved));
    QCOMPARE(session.ledger().size(), 0u);
    QCOMPARE(s.game.recorder.messages,
             QStringList{QStringLiteral("The captain's log %1: line 1: the file is cut short. The "
                                        "log starts again here.")
                             .arg(QString::fromStdString(companionLogPath(saved)))});
}

QTEST_MAIN(CaptainsLogTest)
#include "test_captains_log.moc"
