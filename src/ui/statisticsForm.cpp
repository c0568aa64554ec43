// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statisticsForm.h"

#include "core/new_game.h"
#include "storage/saved_game.h"
#include "storage/statistics.h"
#include "ui/GameSession.h"
#include "ui/NetWorthChart.h"
#include "ui/form_parts.h"
#include "ui/ledger_words.h"
#include "ui/look.h"
#include "ui/messages.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace zt {

namespace {

// The columns, short games first as on the high score lists.
struct LengthColumn {
    // The translated heading shown at the top of the column.
    const char* heading;
    // Starts the object names of the column's figures.
    const char* prefix;
    const char* word; // the length on the chart's games
    // Indexes statistics.lengths, and is matched against each recent game's length.
    int length;
};
// Left to right: short, normal, long.
constexpr LengthColumn kLengthColumns[] = {
    {QT_TRANSLATE_NOOP("zt::StatisticsForm", "Short Games"), "short",
     QT_TRANSLATE_NOOP("zt::StatisticsForm", "short"), kShortGame},
    {QT_TRANSLATE_NOOP("zt::StatisticsForm", "Normal Games"), "normal",
     QT_TRANSLATE_NOOP("zt::StatisticsForm", "normal"), kNormalGame},
    {QT_TRANSLATE_NOOP("zt::StatisticsForm", "Long Games"), "long",
     QT_TRANSLATE_NOOP("zt::StatisticsForm", "long"), kLongGame}};

// The rows: a caption and the figure of one length's statistics it shows.
struct FigureRow {
    const char* caption;
    const char* name;
    // Turns one length's statistics into the text of one cell. An empty string leaves the cell
    // blank.
    QString (*figure)(const LengthStatistics&);
};
const FigureRow kFigureRows[] = {
    {QT_TRANSLATE_NOOP("zt::StatisticsForm", "Games started"), "Started",
     [](const LengthStatistics& s) { return QString::number(s.started); }},
    {QT_TRANSLATE_NOOP("zt::StatisticsForm", "Games finished"), "Finished",
     [](const LengthStatistics& s) { return QString::number(s.finished); }},
    {QT_TRANSLATE_NOOP("zt::StatisticsForm", "Best net worth"), "Best",
     [](const LengthStatistics& s) { return s.finished ? moneyText(s.bestNetWorth) : QString(); }},
    {QT_TRANSLATE_NOOP("zt::StatisticsForm", "Average net worth"), "Average",
     [](const LengthStatistics& s) {
         const auto average = averageNetWorth(s);
         // averageNetWorth returns an empty optional when there is nothing to average, and the
         // cell is then blank.
         return average ? moneyText(*average) : QString();
     }},
    {QT_TRANSLATE_NOOP("zt::StatisticsForm", "Last net worth"), "Last",
     [](const LengthStatistics& s) { return s.finished ? moneyText(s.lastNetWorth) : QString(); }},
    {QT_TRANSLATE_NOOP("zt::StatisticsForm", "Ships lost"), "ShipsLost",
     [](const LengthStatistics& s) { return QString::number(s.shipsLost); }},
    {QT_TRANSLATE_NOOP("zt::StatisticsForm", "Best single sale"), "BestSale",
     [](const LengthStatistics& s) { return s.bestSale ? moneyText(*s.bestSale) : QString(); }},
};

// For example, the short column's best row is "shortBestLabel". showFigures finds each label by
// this name, so the prefixes and names must stay unique.
QString figureName(const LengthColumn& column, const FigureRow& row) {
    return QString::fromLatin1(column.prefix) + QString::fromLatin1(row.name) +
           QStringLiteral("Label");
}

} // namespace

StatisticsForm::StatisticsForm(GameSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setUpWindow(this, "statisticsForm", tr("Statistics"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(charsWide(this, 3));
    // Column 0 holds the row captions, so the headings start at column 1.
    int column = 1;
    for (const LengthColumn& c : kLengthColumns) {
        QLabel* heading = captionLabel(nullptr, tr(c.heading), this);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(heading, 0, column++);
    }
    // Row 0 holds the headings, so the figures start at row 1.
    int line = 1;
    for (const FigureRow& row : kFigureRows) {
        grid->addWidget(captionLabel(nullptr, tr(row.caption), this), line, 0);
        column = 1;
        for (const LengthColumn& c : kLengthColumns) {
            auto* figure = new QLabel(this);
            // The QByteArray made by toLatin1 lives until the end of this statement, so constData
            // stays valid for the call.
            styleValueLabel(figure, figureName(c, row).toLatin1().constData());
            figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A figure of the table is read with its row and its column.
            figure->setAccessibleName(tr("%1, %2").arg(tr(c.heading), tr(row.caption)));
            grid->addWidget(figure, line, column++);
        }
        ++line;
    }

    chart_ = new NetWorthChart("recentGamesChart", tr("Net worth of the last games"), this);
    chart_->setTitles(tr("Game"), tr("Net worth"), tr("No game has been finished yet."));
    chart_->setMinimumHeight(linesHigh(this, 9));

    auto* clearButton = actionButton("clearStatisticsButton", tr("&Clear Statistics"), this);
    connect(clearButton, &QPushButton::clicked, this, &StatisticsForm::clear);
    QPushButton* done = doneButton(this);
    done->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clearButton);
    buttons->addStretch();
    buttons->addWidget(done);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    // The stretch factor of 1 gives the chart all the extra height when the window grows.
    layout->addWidget(chart_, 1);
    layout->addLayout(buttons);
    tabChain({chart_, clearButton, done});
    // There is no fixed size constraint, so this is only the starting size: 80 characters by 26
    // lines.
    resize(charsWide(this, 80), linesHigh(this, 26));
}

void StatisticsForm::openStatistics() {
    // The figures are refreshed from the session at each opening.
    showFigures(session_.statistics());
    exec();
}

void StatisticsForm::showFigures(const Statistics& statistics) {
    // Each label is found by the name figureName gave it in the constructor. c.length picks that
    // length's statistics.
    for (const LengthColumn& c : kLengthColumns)
        for (const FigureRow& row : kFigureRows)
            findChild<QLabel*>(figureName(c, row))
                ->setText(row.figure(statistics.lengths[c.length]));
    // The recent games are numbered 1, 2, 3 and so on along the chart's x axis.
    std::vector<double> xs;
    std::vector<QString> texts;
    NetWorthChart::Series worth{tr("Net worth"), kNetWorthColour, Qt::SolidLine, {}};
    const LengthColumn* end = std::end(kLengthColumns);
    for (std::size_t i = 0; i < statistics.recent.size(); ++i) {
        const RecentGame& game = statistics.recent[i];
        xs.push_back(static_cast<double>(i + 1));
        // The column whose length matches the game gives its word. A game of any other length gets
        // an empty word. For example, a third recent game of normal length reads "Game 3
        // (normal)".
        const LengthColumn* c =
            std::find_if(std::begin(kLengthColumns), end,
                         [&](const LengthColumn& k) { return k.length == game.gameLength; });
        texts.push_back(tr("Game %1 (%2)").arg(i + 1).arg(c == end ? QString() : tr(c->word)));
        worth.values.push_back(game.netWorth);
    }
    chart_->setData(std::move(xs), std::move(texts), {worth});
}

void StatisticsForm::clear() {
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Zenthari Trader"),
                    tr("Clear the statistics of every game played so far?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.setObjectName(QStringLiteral("clearStatisticsQuestion"));
    // With No as the default, Enter does not clear the statistics.
    ask.setDefaultButton(QMessageBox::No);
    if (ask.exec() != QMessageBox::Yes) return;
    // When the statistics cannot be written, the player hears a beep and sees the rules' message.
    if (!session_.clearStatistics()) {
        beep();
        showMessage(this, QCoreApplication::translate(kRulesContext, kCannotWriteMessage));
    }
    // The figures are shown again whether or not clearing succeeded, so they match what the
    // session now holds.
    showFigures(session_.statistics());
}

} // namespace zt
