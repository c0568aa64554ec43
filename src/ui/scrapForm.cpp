// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scrapForm.h"

#include "ui/GameSession.h"
#include "ui/ReasonLabel.h"
#include "ui/form_parts.h"
#include "ui/look.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zt {

ScrapForm::ScrapForm(GameSession& session, QWidget* parent) : QDialog(parent), session_(session) {
    setUpWindow(this, "scrapForm", tr("No Demand"));
    QLabel* question = captionLabel(
        "Label1", tr("Sorry, there is no demand for that item here. What do you wish to do?"),
        this);
    question->setWordWrap(true);
    question->setMinimumWidth(charsWide(question, 46));
    scrapOption_ = optionButton("scrapOption", tr("Scrap cargo item (receive $2 per unit)."), this);
    QRadioButton* neverMind = optionButton("neverMindOption", tr("Never mind"), this);
    // "Never mind" is checked only here, when the window is built; later offers keep whatever the
    // player chose last.
    neverMind->setChecked(true);
    QPushButton* go = actionButton("continueButton", tr("Continue"), this);
    go->setDefault(true);
    connect(go, &QPushButton::clicked, this, &ScrapForm::continueButton_Click);
    reason_ = new ReasonLabel(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(scrapOption_);
    layout->addWidget(neverMind);
    layout->addWidget(reason_);
    layout->addWidget(go, 0, Qt::AlignCenter);
    // The window takes exactly its layout's size, so it grows and shrinks as the reason appears
    // and clears.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool ScrapForm::offer(int good) {
    good_ = good;
    // Reset before showing, so closing the window without Continue (Escape) returns false.
    scrapped_ = false;
    reason_->showReason(QString()); // a reason of the last offer no longer holds
    // exec blocks until continueButton_Click accepts or the window is closed; good_ is what that
    // handler scraps.
    exec();
    return scrapped_;
}

void ScrapForm::continueButton_Click() {
    // Refused, the window stays open with the reason, and "Never mind" still closes it.
    if (scrapOption_->isChecked() && !reason_->showAnswer(session_.scrap(good_))) return;
    // Reached only when "Never mind" is chosen or the session took the scrap, so scrapped_ is true
    // just for a scrap that went through.
    scrapped_ = scrapOption_->isChecked();
    accept();
}

} // namespace zt
