// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The captain's log and the statistics as the player sees them: the ledger's rows and totals
// after a scripted game, its filter and sorting, the chart's series, the CSV export, the log
// of a game just finished from the end window, the log beside a saved game, and the
// statistics after two finished games.
#include "core/numbers.h"
#include "known_market.h"
#include "storage/file_io.h"
#include "storage/ledger_file.h"
#include "ui/GameSession.h"
#include "ui/LedgerModel.h"
#include "ui/NetWorthChart.h"
#include "ui/gameFileDialog.h"
#include "ui/support/command_windows.h"
#include "whole_file.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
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
    void theLogShowsEveryCommandItsTotalsAndChartAndExportsCsv();
    void theEndWindowShowsTheLogAndTheStatisticsCountTwoFinishedGames();
    void theLogSurvivesASaveAndALoad();
};

// The figures are the rules' (the ledger's entries, totals, chart series and CSV); the window
// shows them in words, filters, sorts and writes the CSV to the file chosen.
void CaptainsLogTest::theLogShowsEveryCommandItsTotalsAndChartAndExportsCsv() {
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
    std::vector<double> xs;
    QVector<QVector<double>> series;
    QString chart;
    inWindow(s.main, "captainsLogMenu", "captainsLogForm", [&](QWidget* log) {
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
        auto* worth = qobject_cast<NetWorthChart*>(widget(log, "netWorthChart"));
        xs = worth->xs();
        for (const NetWorthChart::Series& line : worth->series())
            series << QVector<double>(line.values.begin(), line.values.end());
        chart = worth->accessibleDescription();
        click(log, "exportLogButton");
    });
    setGameFileChooserForTests({});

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
    // The chart: the start and the landing, net worth, cash and debt.
    const std::vector<WorthPoint> points = netWorthSeries(session.ledger());
    QCOMPARE(xs, (std::vector<double>{2300, 2301}));
    QCOMPARE(series,
             (QVector<QVector<double>>{{double(points[0].netWorth), double(points[1].netWorth)},
                                       {double(points[0].cash), double(points[1].cash)},
                                       {double(points[0].debt), double(points[1].debt)}}));
    QVERIFY2(chart.contains(QStringLiteral("2301: Net worth ") +
                            QString::fromStdString(formatMoney(points[1].netWorth)) +
                            ", Cash $7,830, Debt $1,070"),
             qPrintable(chart));
    // The file chosen gets ".csv" and holds the rule's CSV.
    QCOMPARE(readWholeFile((csvFile + ".csv").toStdString()),
             ledgerCsv(session.ledger(), session.catalogue()));
}

// How the statistics count, average and keep a damaged file aside is the rules' (the
// statistics tests); the window shows the figures, asks before clearing them, and tells once
// of a damaged file.
void CaptainsLogTest::theEndWindowShowsTheLogAndTheStatisticsCountTwoFinishedGames() {
    TestGame game;
    Main& m = *game.main;
    QStringList logRows;
    for (const std::int32_t cash : {30000, 20}) { // each the net worth at the end
        lastFlightReady(m, cash);
        m.session().borrow("100");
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
    inWindow(m, "statisticsMenu", "statisticsForm", [&](QWidget* statistics) {
        figures =
            shownTexts(statistics, {"shortStartedLabel", "shortFinishedLabel", "shortBestLabel",
                                    "shortLastLabel", "shortAverageLabel", "longStartedLabel"});
        chart = widget(statistics, "recentGamesChart")->accessibleDescription();
        // "Clear Statistics" asks first; "No" keeps them.
        whenModalShown([](QWidget* ask) {
            qobject_cast<QMessageBox*>(ask)->button(QMessageBox::No)->click();
        });
        click(statistics, "clearStatisticsButton");
    });
    // Four games started (each end begins a new one), two finished.
    QCOMPARE(figures, (QStringList{"4", "2", "$30,000", "$20", "$15,010", "0"}));
    QCOMPARE(chart, "Game 1 (short): Net worth $30,000; Game 2 (short): Net worth $20");

    inWindow(m, "statisticsMenu", "statisticsForm", [&](QWidget* statistics) {
        whenModalShown([](QWidget* ask) {
            qobject_cast<QMessageBox*>(ask)->button(QMessageBox::Yes)->click();
        });
        click(statistics, "clearStatisticsButton");
        figures = shownTexts(statistics, {"shortStartedLabel", "shortBestLabel"});
    });
    QCOMPARE(figures, (QStringList{"0", ""}));

    // A damaged file is told of once; the statistics start again.
    const QString path = game.folder.filePath("Statistics.txt");
    QVERIFY(writeFileAtomically(path.toStdString(), "not statistics\n"));
    game.recorder.messages.clear();
    for (int i = 0; i < 2; ++i)
        inWindow(m, "statisticsMenu", "statisticsForm", [&](QWidget* statistics) {
            figures = shownTexts(statistics, {"shortStartedLabel"});
        });
    QCOMPARE(figures, QStringList{"0"});
    QCOMPARE(
        game.recorder.messages,
        QStringList{QStringLiteral("The statistics file %1 was damaged and is kept as %1.damaged. "
                                   "The statistics start again.")
                        .arg(path)});
}

void CaptainsLogTest::theLogSurvivesASaveAndALoad() {
    StartedGame s;
    playScriptedGame(s);
    GameSession& session = s.main.session();
    const Ledger played = session.ledger();
    const std::string saved = s.game.folder.filePath("voyage.zht").toStdString();
    QVERIFY(session.saveGame(saved));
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
