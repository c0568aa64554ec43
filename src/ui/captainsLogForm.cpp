// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/captainsLogForm.h"

#include "storage/file_io.h"
#include "storage/saved_game.h"
#include "ui/GameSession.h"
#include "ui/LedgerModel.h"
#include "ui/NetWorthChart.h"
#include "ui/form_parts.h"
#include "ui/gameFileDialog.h"
#include "ui/ledger_words.h"
#include "ui/look.h"
#include "ui/messages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace zt {

namespace {

// A total's value label, read by a screen reader after its caption.
QLabel* totalLabel(const char* name, QWidget* parent) {
    // Right alignment makes the amounts in the totals grid line up at their right edges.
    QLabel* label = valueLabel(name, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

void addTotal(QGridLayout* grid, int row, int column, const QString& caption, QLabel* value) {
    // The caption gets the value's parent, so both sit on the same page. Each total takes two
    // columns, caption at column and value at column + 1, so callers step the column by 2.
    QLabel* c = captionLabel(nullptr, caption, value->parentWidget());
    c->setBuddy(value);
    grid->addWidget(c, row, column);
    grid->addWidget(value, row, column + 1);
}

QString tradeText(const Ledger& ledger, const std::optional<std::size_t>& at,
                  const Catalogue& catalogue) {
    // A free function has no tr, so it translates in the form's context. With no trade yet, the
    // label reads "none yet".
    if (!at) return QCoreApplication::translate("zt::CaptainsLogForm", "none yet");
    const LedgerEntry& e = ledger.entries()[*at];
    // Earth time, the entry's description and its profit, joined as "time, description: profit".
    return QCoreApplication::translate("zt::CaptainsLogForm", "%1, %2: %3")
        .arg(QString::fromStdString(e.earthTime), entryDescription(e, catalogue),
             moneyText(e.profit));
}

} // namespace

CaptainsLogForm::CaptainsLogForm(GameSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setUpWindow(this, "captainsLogForm", tr("Captain's Log"));

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("logPages"));
    pages_->setAccessibleName(tr("Captain's Log"));

    // The ledger page.
    auto* ledgerPage = new QWidget(pages_);
    ledgerPage->setObjectName(QStringLiteral("ledgerPage"));
    filter_ = new QComboBox(ledgerPage);
    filter_->setObjectName(QStringLiteral("ledgerFilter"));
    filter_->setAccessibleName(tr("Show entries"));
    // The "All entries" item carries an empty string, which the proxy's fixed-string filter treats
    // as matching every row. The other items carry their group's number as text, compared against
    // GroupRole in column 0.
    filter_->addItem(tr("All entries"), QString());
    for (EntryGroup group :
         {EntryGroup::Trades, EntryGroup::Flights, EntryGroup::Events, EntryGroup::BankAndShops})
        filter_->addItem(groupName(group), QString::number(static_cast<int>(group)));
    QLabel* filterCaption = captionLabel("ledgerFilterCaption", tr("&Show:"), ledgerPage);
    filterCaption->setBuddy(filter_);

    // The model wraps the session's ledger. shown_ sits between it and the table, sorting by
    // SortRole and filtering by GroupRole.
    model_ = new LedgerModel(session.ledger(), session.catalogue(), this);
    shown_ = new QSortFilterProxyModel(this);
    shown_->setSourceModel(model_);
    shown_->setSortRole(LedgerModel::SortRole);
    shown_->setFilterRole(LedgerModel::GroupRole);
    shown_->setFilterKeyColumn(0);
    table_ = new QTableView(ledgerPage);
    table_->setObjectName(QStringLiteral("ledgerTable"));
    table_->setAccessibleName(tr("Ledger"));
    table_->setModel(shown_);
    table_->setSortingEnabled(true);
    // The table starts in time order, oldest first, and refresh scrolls to the bottom so the
    // latest entries are in view.
    table_->sortByColumn(LedgerModel::Time, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false); // Tab leaves the table for the next control
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // Every column as wide as its longest text; the table scrolls sideways when they are wider
    // than the window.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // At least eight text lines of the table stay visible however small the window gets.
    table_->setMinimumHeight(linesHigh(table_, 8));
    // The filter is reapplied whenever another group is picked, so the table changes at once.
    connect(filter_, &QComboBox::currentIndexChanged, this,
            [this] { shown_->setFilterFixedString(filter_->currentData().toString()); });

    salesProfit_ = totalLabel("salesProfitLabel", ledgerPage);
    tolls_ = totalLabel("tollsLabel", ledgerPage);
    interest_ = totalLabel("interestLabel", ledgerPage);
    cargoLost_ = totalLabel("cargoLostLabel", ledgerPage);
    charges_ = totalLabel("chargesLabel", ledgerPage);
    bestTrade_ = valueLabel("bestTradeLabel", ledgerPage);
    worstTrade_ = valueLabel("worstTradeLabel", ledgerPage);
    auto* totals = new QGridLayout;
    addTotal(totals, 0, 0, tr("Profit of all sales:"), salesProfit_);
    addTotal(totals, 0, 2, tr("Tolls paid:"), tolls_);
    addTotal(totals, 0, 4, tr("Interest paid:"), interest_);
    addTotal(totals, 1, 0, tr("Cargo lost to events:"), cargoLost_);
    addTotal(totals, 1, 2, tr("Fines, fees and ships:"), charges_);
    QLabel* best = captionLabel(nullptr, tr("Best trade:"), ledgerPage);
    best->setBuddy(bestTrade_);
    QLabel* worst = captionLabel(nullptr, tr("Worst trade:"), ledgerPage);
    worst->setBuddy(worstTrade_);
    totals->addWidget(best, 2, 0);
    // The best- and worst-trade texts span columns 1 to 5, the full width of the total pairs above
    // them.
    totals->addWidget(bestTrade_, 2, 1, 1, 5);
    totals->addWidget(worst, 3, 0);
    totals->addWidget(worstTrade_, 3, 1, 1, 5);
    // Only column 5 stretches, so extra width goes to the end of the rows and the totals stay
    // packed on the left.
    totals->setColumnStretch(5, 1);

    auto* exportButton = actionButton("exportLogButton", tr("&Export CSV..."), ledgerPage);
    connect(exportButton, &QPushButton::clicked, this, &CaptainsLogForm::exportLog);
    auto* top = new QHBoxLayout;
    top->addWidget(filterCaption);
    top->addWidget(filter_);
    top->addStretch();
    top->addWidget(exportButton);
    auto* ledgerLayout = new QVBoxLayout(ledgerPage);
    ledgerLayout->addLayout(top);
    ledgerLayout->addWidget(table_, 1);
    ledgerLayout->addLayout(totals);
    pages_->addTab(ledgerPage, tr("&Ledger"));

    // The net worth page.
    chart_ = new NetWorthChart("netWorthChart", tr("Net worth, cash and debt after every flight"),
                               pages_);
    chart_->setTitles(tr("Earth time (years)"), tr("Dollars"), tr("No game has been started yet."));
    pages_->addTab(chart_, tr("&Net Worth"));

    QPushButton* done = doneButton(this);
    // As the default button, Done is pressed by Enter wherever focus is in the dialog.
    done->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addWidget(done, 0, Qt::AlignRight);
    tabChain({pages_, filter_, exportButton, table_, chart_, done});
    // Unlike a fixed-size form, this window is resizable. It starts about 160 characters wide and
    // 30 lines high.
    resize(charsWide(this, 160), linesHigh(this, 30));

    // A hidden log is not refreshed; openLog refreshes before showing, which picks up any changes
    // made in the meantime.
    connect(&session_, &GameSession::ledgerChanged, this, [this] {
        if (isVisible()) refresh();
    });
}

// The table gets focus first, so the arrow keys move through the entries as soon as the log opens.
void CaptainsLogForm::openLog() {
    refresh();
    table_->setFocus();
    exec();
}

void CaptainsLogForm::refresh() {
    const Ledger& ledger = session_.ledger();
    // The model is reloaded before scrolling, so the scroll reaches the newest row.
    model_->reload();
    table_->scrollToBottom();
    const LedgerTotals t = ledgerTotals(ledger);
    salesProfit_->setText(moneyText(t.salesProfit));
    tolls_->setText(moneyText(t.tollsPaid));
    interest_->setText(moneyText(t.interestPaid));
    cargoLost_->setText(moneyText(t.cargoLost));
    charges_->setText(moneyText(t.eventCharges));
    bestTrade_->setText(tradeText(ledger, t.bestTrade, session_.catalogue()));
    worstTrade_->setText(tradeText(ledger, t.worstTrade, session_.catalogue()));

    std::vector<double> xs;
    std::vector<QString> texts;
    // Series 0, 1 and 2 are filled in that order from each point below, so their values line up
    // with xs and texts.
    std::vector<NetWorthChart::Series> series{{tr("Net worth"), kNetWorthColour, Qt::SolidLine, {}},
                                              {tr("Cash"), kCashColour, Qt::DashLine, {}},
                                              {tr("Debt"), kDebtColour, Qt::DotLine, {}}};
    // When the ledger's start has a game length of 0, no points are added and the chart gets empty
    // vectors.
    if (ledger.start().gameLength != 0)
        for (const WorthPoint& point : netWorthSeries(ledger)) {
            xs.push_back(point.years);
            texts.push_back(QString::fromStdString(point.earthTime));
            series[0].values.push_back(point.netWorth);
            series[1].values.push_back(point.cash);
            series[2].values.push_back(point.debt);
        }
    chart_->setData(std::move(xs), std::move(texts), std::move(series));
}

void CaptainsLogForm::exportLog() {
    // The file dialog opens in the saves folder. decodeName turns the stored 8-bit path into a
    // QString.
    const QString file =
        chooseGameFile(this, QFile::decodeName(session_.folders().savesFolder.c_str()),
                       GameFileDialogKind::ExportLog);
    // An empty name means the dialog was cancelled, and nothing is written.
    if (file.isEmpty()) return;
    // encodeName converts the chosen path back to local 8-bit bytes. A successful write returns at
    // once with no message.
    if (writeFileAtomically(QFile::encodeName(file).toStdString(),
                            ledgerCsv(session_.ledger(), session_.catalogue())))
        return;
    // A failed write beeps and shows the cannot-write message over the log.
    beep();
    showMessage(this, QCoreApplication::translate(kRulesContext, kCannotWriteMessage));
}

} // namespace zt
