// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DealDialog.h"

#include "ui/ClickableLabel.h"
#include "ui/GameSession.h"
#include "ui/NumberBox.h"
#include "ui/ReasonLabel.h"
#include "ui/form_parts.h"
#include "ui/look.h"
#include "ui/shown_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace zt {

// Lays out everything that stays fixed for this dialog. What depends on the market and the index
// is written by openDeal and showFigures.
DealDialog::DealDialog(GameSession& session, MarketKind kind, const Texts& texts, QWidget* parent)
    : QDialog(parent), session_(session), kind_(kind) {
    setUpWindow(this, texts.objectName, tr(texts.windowCaption));
    // Left empty here; openDeal writes the market's title on each visit.
    title_ = headingLabel(texts.titleName, QString(), 1.5, this);
    QLabel* division = headingLabel("Label2", tr(texts.division), 1.1, this);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    int row = 0;
    for (const Figure& f : texts.figures) {
        QLabel* value = valueLabel(f.valueName, this);
        // figures_ is filled in the order of texts.figures, so figure(i) is the i-th figure
        // listed.
        figures_[static_cast<std::size_t>(row)] = value;
        addFormRows(grid, row++, {{f.captionName, tr(f.caption), value}});
    }
    maxLabel_ = fillFigure("maxLabel", this);
    QFont underlined = maxLabel_->font();
    underlined.setUnderline(true);
    maxLabel_->setFont(underlined);
    number_ = amountBox("Number", tr(texts.numberName), this);
    addFormRows(grid, row,
                {{"Label5", tr(texts.maxCaption), maxLabel_},
                 {"Label6", tr(texts.numberCaption), number_}});
    // The text is read at click time, so the box gets the maximum showing then, as last set by
    // showMaximum.
    fillsBox(maxLabel_, number_, [this] { return maxLabel_->text(); });

    QLabel* hint = captionLabel(
        "Label8", tr("Click on the max number to put that number into the box!"), this);
    hint->setWordWrap(true);
    reason_ = new ReasonLabel(this);
    reason_->explainTyping(number_);

    QPushButton* action = actionButton(texts.actionName, tr(texts.actionCaption), this);
    QPushButton* done = actionButton("doneButton", tr("Done"), this);
    connect(action, &QPushButton::clicked, this, [this] { act(); });
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    number_->setAction(action);
    // Tab goes from the box to the action button, then to the maximum, then to Done.
    tabChain({number_, action, maxLabel_, done});
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(action);
    buttons->addWidget(done);

    // Any kind other than the trading post shows the black market picture.
    const char* picture = kind == MarketKind::tradingPost ? "trade.jpg" : "blackmarket.jpg";
    auto* layout = new QGridLayout(this);
    layout->addWidget(title_, 0, 0, 1, 2);
    layout->addWidget(division, 1, 0, 1, 2);
    layout->addWidget(decorativePicture(session.dataFolder(), picture, this), 2, 0);
    layout->addLayout(grid, 2, 1);
    layout->addWidget(hint, 3, 0, 1, 2);
    // Above the buttons: why the last deal was refused.
    layout->addWidget(reason_, 4, 0, 1, 2);
    layout->addLayout(buttons, 5, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

MarketView DealDialog::market() const {
    // Read again from the session on each call, so after a deal the figures show the new state.
    return marketHere(session_.state(), session_.catalogue(), kind_);
}

void DealDialog::openDeal(int index) {
    // Set first, so that good, price and showFigures below work for the new index.
    index_ = index;
    const MarketView m = market();
    title_->setText(shownText(marketTitle(m.state, kind_)));
    figure(0)->setText(qtext(m.names[good(m)]));
    figure(1)->setText(QString::number(price(m)));
    showFigures(m);
    reason_->showReason(QString()); // a reason of the last visit no longer holds
    number_->focusKeptText();
    // Modal: returns only when the dialog closes; Done closes it by accepting.
    exec();
}

void DealDialog::showMaximum(std::int64_t maximum) {
    maxLabel_->setText(QString::number(maximum));
}

void DealDialog::act() {
    // A refused deal stops here, leaving the figures and the main window as they were.
    if (!reason_->showAnswer(deal(number_->text().toStdString()))) return;
    showFigures(market());
    emit dealt();
}

} // namespace zt
