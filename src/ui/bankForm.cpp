// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bankForm.h"

#include "services/bank.h"
#include "ui/ClickableLabel.h"
#include "ui/GameSession.h"
#include "ui/NumberBox.h"
#include "ui/ReasonLabel.h"
#include "ui/form_parts.h"
#include "ui/look.h"
#include "ui/shown_text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace zt {

// Builds every widget once; the cash, debt and largest-loan texts stay empty here and are written
// by showFigures, which runs on each openBank and after each accepted borrow or repayment.
BankForm::BankForm(GameSession& session, QWidget* parent) : QDialog(parent), session_(session) {
    setUpWindow(this, "bankForm", tr("The Bank"));

    cashLabel_ = valueLabel("cashLabel", this);
    currentDebtLabel_ = fillFigure("currentDebtLabel", this);
    QLabel* interestRateLabel = valueLabel("interestRateLabel", this);
    // The rate is fixed text, not read from the session, so it never changes with the game state.
    interestRateLabel->setText(tr("7 % per Earth year"));
    maxLabel_ = fillFigure("maxLabel", this);
    auto* figures = new QGridLayout;
    figures->setHorizontalSpacing(16);
    // Each entry gives a caption's object name, its text and the widget shown beside it, one grid
    // row per entry starting at row 0.
    addFormRows(figures, 0,
                {{"Label2", tr("Cash:"), cashLabel_},
                 {"Label3", tr("Current Debt:"), currentDebtLabel_},
                 {"Label4", tr("Interest Rate:"), interestRateLabel},
                 {"Label8", tr("Max Loan:"), maxLabel_}});

    auto* actions = new QGroupBox(tr("Actions:"), this);
    actions->setObjectName(QStringLiteral("Frame1"));
    loanAmountBox_ = amountBox("loanAmountBox", tr("Amount to borrow"), actions);
    repayAmountBox_ = amountBox("repayAmountBox", tr("Amount to repay"), actions);
    QPushButton* borrowButton = actionButton("borrowButton", tr("Borrow"), actions);
    QPushButton* repayButton = actionButton("repayButton", tr("Repay"), actions);
    // Each box is tied to the button that acts on its amount.
    loanAmountBox_->setAction(borrowButton);
    repayAmountBox_->setAction(repayButton);
    auto* actionGrid = new QGridLayout(actions);
    addFormRows(actionGrid, 0,
                {{"Label7", tr("Take out loan:"), loanAmountBox_},
                 {"Label6", tr("Repay:"), repayAmountBox_}});
    // The buttons go in column 2, on the same rows 0 and 1 as the caption and box that addFormRows
    // placed there.
    actionGrid->addWidget(borrowButton, 0, 2);
    actionGrid->addWidget(repayButton, 1, 2);
    // Under the boxes: why the bank refused a loan or a repayment.
    reason_ = new ReasonLabel(actions);
    actionGrid->addWidget(reason_, 2, 0, 1, 3);
    // Both boxes share the one reason line, which borrowButton_Click and repayButton_Click also
    // use for refusals, so it holds one explanation at a time.
    reason_->explainTyping(loanAmountBox_);
    reason_->explainTyping(repayAmountBox_);

    QLabel* hint = captionLabel(
        "Label9",
        tr("Click on current debt and max loan labels to put that amount in the corresponding box"),
        this);
    hint->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headingLabel("Label1", tr("Zenthari Bank"), 1.5, this));
    layout->addLayout(figures);
    layout->addWidget(captionLabel("Label5", tr("You cannot borrow more than $50,000"), this));
    layout->addWidget(actions);
    layout->addWidget(hint);
    QPushButton* done = doneButton(this);
    layout->addWidget(done, 0, Qt::AlignRight);
    // SetFixedSize keeps the dialog at its layout's size hint, so longer figures grow the window
    // rather than being cut.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Row by row: each box before its button, then the figures that fill the boxes.
    tabChain({loanAmountBox_, borrowButton, repayAmountBox_, repayButton, currentDebtLabel_,
              maxLabel_, done});

    connect(borrowButton, &QPushButton::clicked, this, &BankForm::borrowButton_Click);
    connect(repayButton, &QPushButton::clicked, this, &BankForm::repayButton_Click);
    // One click prepares repaying the whole debt, or borrowing the largest loan.
    fillsBox(currentDebtLabel_, repayAmountBox_,
             [this] { return QString::number(session_.state().debt); });
    // The largest loan is likewise computed from the debt at the moment of the click.
    fillsBox(maxLabel_, loanAmountBox_,
             [this] { return QString::number(maxLoan(session_.state().debt)); });
}

// The figures are written before the dialog is shown, so the player never sees those of an earlier
// visit.
void BankForm::openBank() {
    showFigures();
    reason_->showReason(QString()); // a reason of the last visit no longer holds
    loanAmountBox_->focusKeptText();
    // exec blocks until Done closes the dialog; the boxes keep their text for the next visit.
    exec();
}

// Reads the session every time, so the figures follow whatever borrow or repay just changed.
void BankForm::showFigures() {
    const GameState& state = session_.state();
    cashLabel_->setText(moneyText(state.cash));
    currentDebtLabel_->setText(moneyText(state.debt));
    maxLabel_->setText(moneyText(maxLoan(state.debt)));
}

void BankForm::borrowButton_Click() {
    // The raw text goes to the session, which judges it. When showAnswer returns false the figures
    // stay as they were; otherwise they are rewritten.
    if (!reason_->showAnswer(session_.borrow(loanAmountBox_->text().toStdString()))) return;
    showFigures();
}

void BankForm::repayButton_Click() {
    // The same as borrowing, but for the repay box's text.
    if (!reason_->showAnswer(session_.repay(repayAmountBox_->text().toStdString()))) return;
    showFigures();
}

} // namespace zt
