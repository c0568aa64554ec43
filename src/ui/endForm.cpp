// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/endForm.h"

#include "core/numbers.h"
#include "ui/GameSession.h"
#include "ui/form_parts.h"
#include "ui/look.h"
#include "ui/messages.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace zt {

namespace {

// A name the box offers before the player has typed one.
constexpr const char* kDefaultName = QT_TRANSLATE_NOOP("zt::EndForm", "Trader");

// A button that Return presses while it has the focus.
QPushButton* button(const char* name, const QString& caption, QWidget* parent) {
    // actionButton turns auto-default off; turning it back on lets Return press whichever of these
    // three buttons has the focus, while New Game stays the default when none of them does.
    QPushButton* b = actionButton(name, caption, parent);
    b->setAutoDefault(true);
    return b;
}

// One colour channel of the title: r × 256 rounded half to even, at most 255.
int channel(float r) {
    // For example, r = 0.5 gives 128, and r = 0.999 gives 255.744, which rounds to 256 and is held
    // to 255 by the min, so the result always fits a QColor channel.
    return static_cast<int>(std::min<std::int64_t>(roundHalfEven(r * 256.0), 255));
}

} // namespace

// The labels start empty and are filled by showResult before each showing; the colour timer is
// created stopped and runs only while the dialog is visible.
EndForm::EndForm(GameSession& session, RandomSource& colours, QWidget* parent)
    : QDialog(parent), session_(session), colours_(colours) {
    setObjectName(QStringLiteral("endForm"));
    setWindowTitle(QStringLiteral("Zenthari Trader"));
    applySpaceLook(this);

    titleLabel_ = headingLabel("titleLabel", QString(), 2.0, this);
    titleLabel_->setMinimumWidth(charsWide(this, 60));
    promptLabel_ = captionLabel("promptLabel", QString(), this);
    promptLabel_->setWordWrap(true);
    promptLabel_->setAlignment(Qt::AlignCenter);
    netWorthLabel_ = captionLabel("netWorthLabel", QString(), this);
    setTextColour(netWorthLabel_, kYellow);
    // The box is filled only here, so a name typed for one high score is offered again for the
    // next.
    nameBox_ = new QLineEdit(tr(kDefaultName), this);
    nameBox_->setObjectName(QStringLiteral("nameBox"));
    auto* newGame = button("newGameButton", tr("New Game"), this);
    auto* exit = button("exitButton", tr("Exit"), this);
    auto* viewLog = button("endLogButton", tr("View &Log"), this);
    // View Log only emits the signal: the dialog stays open and choice_ keeps its value.
    connect(viewLog, &QPushButton::clicked, this, &EndForm::logAsked);
    // Being the default, New Game is pressed by Return from the name box.
    newGame->setDefault(true);
    // Each button sets choice_ before accept(), because finishGame reads choice_ once exec()
    // returns.
    connect(newGame, &QPushButton::clicked, this, [this] {
        choice_ = Choice::NewGame;
        accept();
    });
    connect(exit, &QPushButton::clicked, this, [this] {
        choice_ = Choice::Exit;
        accept();
    });

    auto* grid = new QGridLayout(this);
    grid->addWidget(titleLabel_, 0, 0, 1, 2);
    grid->addWidget(promptLabel_, 1, 0, 1, 2);
    QLabel* netWorthCaption = captionLabel("Label4", tr("Ending Net Worth:"), this);
    netWorthCaption->setBuddy(netWorthLabel_);
    grid->addWidget(netWorthCaption, 2, 0);
    grid->addWidget(netWorthLabel_, 2, 1);
    QLabel* nameCaption = captionLabel("Label3", tr("Enter your name:"), this);
    nameCaption->setBuddy(nameBox_);
    grid->addWidget(nameCaption, 3, 0);
    grid->addWidget(nameBox_, 3, 1);
    grid->addWidget(newGame, 4, 0);
    grid->addWidget(exit, 4, 1);
    grid->addWidget(viewLog, 5, 0, 1, 2, Qt::AlignCenter);
    // The dialog takes the layout's size and cannot be resized; a longer title or prompt grows the
    // window instead of clipping.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    highScoreTimer_ = new QTimer(this);
    highScoreTimer_->setObjectName(QStringLiteral("highScoreTimer"));
    // 100 ms between ticks gives ten new title colours a second.
    highScoreTimer_->setInterval(100);
    connect(highScoreTimer_, &QTimer::timeout, this, &EndForm::highScoreTimer_Timer);
}

void EndForm::showResult(std::int32_t netWorth, bool newHighScore) {
    // Reset on every showing, so a dialog closed without a button reports NewGame rather than the
    // choice from the game before.
    choice_ = Choice::NewGame;
    titleLabel_->setText(newHighScore ? tr("New High Score!") : tr("Game Over!"));
    promptLabel_->setText(
        newHighScore ? tr("Congratulations! You have earned a place on the Zenthari Trade High "
                          "Score List!")
                     : tr("Sorry, you score was not high enough to make the high score list."));
    netWorthLabel_->setText(QString::fromStdString(formatMoney(netWorth)));
    // The box is disabled when there is no new high score; selectAll lets the first key typed
    // replace the name kept from last time.
    nameBox_->setEnabled(newHighScore);
    if (newHighScore) nameBox_->selectAll();
}

std::optional<EndForm::Choice> EndForm::finishGame() {
    // A game whose length has no high score list gives no score, so the dialog is not shown at
    // all.
    const std::optional<FinalScore> score = session_.finalScore();
    if (!score) return std::nullopt;
    // A score earned a place exactly when it carries a row.
    showResult(score->netWorth, score->row.has_value());
    // exec() blocks until accept or a close, and its result is not needed: choice_ carries the
    // answer.
    exec();
    // The name is read after exec() so it is the one typed; a failed write only shows a message
    // naming the file, and the choice is still returned.
    if (score->row && !session_.enterFinalScore(*score, playerName().toStdString()))
        showMessage(parentWidget(),
                    tr("The high score list could not be saved to %1. The list saved "
                       "before is kept.")
                        .arg(QFile::decodeName(session_.folders().highScoresFile.c_str())));
    return choice_;
}

QString EndForm::playerName() const {
    return nameBox_->text();
}

void EndForm::highScoreTimer_Timer() {
    // Each tick draws three values in red, green and blue order.
    const int red = channel(colours_.next());
    const int green = channel(colours_.next());
    const int blue = channel(colours_.next());
    setTextColour(titleLabel_, QColor(red, green, blue));
}

void EndForm::showEvent(QShowEvent* event) {
    // The timer runs only while the dialog is shown, so the colour source is not drawn from while
    // the dialog is hidden.
    highScoreTimer_->start();
    QDialog::showEvent(event);
}

void EndForm::hideEvent(QHideEvent* event) {
    highScoreTimer_->stop();
    QDialog::hideEvent(event);
}

} // namespace zt
