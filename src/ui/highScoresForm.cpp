// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/highScoresForm.h"

#include "core/new_game.h"
#include "core/numbers.h"
#include "ui/look.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace zt {

namespace {

// The blocks top to bottom: caption, label prefix and the list they show.
struct Block {
    // A translation key: the constructor passes it through tr() when it builds the heading.
    const char* heading;
    // The objectName given to the block's heading label.
    const char* headingName;
    // The first part of each row label's name, as in "shortName_0".
    const char* prefix;
    // The index in HighScores of the list this block shows.
    int list;
};
// The blocks are laid out and filled in this order.
constexpr Block kBlocks[] = {
    {QT_TRANSLATE_NOOP("zt::HighScoresForm", "Short Games:"), "Label2", "short", kShortGame},
    {QT_TRANSLATE_NOOP("zt::HighScoresForm", "Normal Games:"), "Label3", "normal", kNormalGame},
    {QT_TRANSLATE_NOOP("zt::HighScoresForm", "Long Games:"), "Label4", "long", kLongGame}};

// For example, ("short", "Score", 1) gives "shortScore_0": the row is counted from 1 here, but the
// name counts from 0.
QString rowLabelName(const char* prefix, const char* kind, int row) {
    return QStringLiteral("%1%2_%3")
        .arg(QString::fromLatin1(prefix), QString::fromLatin1(kind))
        .arg(row - 1);
}

} // namespace

HighScoresForm::HighScoresForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("highScoresForm"));
    setWindowTitle(tr("High Scores"));
    applySpaceLook(this);

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(24);
    QLabel* title = headingLabel("Label1", tr("Zenthari Trader High Scores"), 1.5, this);
    grid->addWidget(title, 0, 0, 1, 2);

    // line is the next free grid row: row 0 holds the title, and each block takes one row for its
    // heading plus kHighScoreRows rows.
    int line = 1;
    for (const Block& block : kBlocks) {
        auto* heading = new QLabel(tr(block.heading), this);
        heading->setObjectName(QString::fromLatin1(block.headingName));
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        grid->addWidget(heading, line++, 0, 1, 2);
        for (int row = 1; row <= kHighScoreRows; ++row) {
            auto* name = new QLabel(this);
            name->setObjectName(rowLabelName(block.prefix, "Name", row));
            name->setMinimumWidth(charsWide(name, 31));
            // Plain text shows a typed name as written, even when it looks like markup.
            name->setTextFormat(Qt::PlainText); // a name is shown exactly as typed
            auto* score = new QLabel(QStringLiteral("$0"), this);
            score->setObjectName(rowLabelName(block.prefix, "Score", row));
            score->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setTextColour(score, kYellow);
            // The name label's buddy is its score, so a screen reader reads the name and then the
            // score.
            name->setBuddy(score); // read as the name, then the score
            grid->addWidget(name, line, 0);
            grid->addWidget(score, line++, 1);
        }
    }

    auto* wow = new QPushButton(tr("WOW!"), this);
    wow->setObjectName(QStringLiteral("wowButton"));
    wow->setDefault(true);
    connect(wow, &QPushButton::clicked, this, &QDialog::accept);
    // The button takes the row after the last block, centred across both columns.
    grid->addWidget(wow, line, 0, 1, 2, Qt::AlignCenter);
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

// Each label is looked up by the same name the constructor gave it, so showScores depends on
// rowLabelName staying the same in both places.
void HighScoresForm::showScores(const HighScores& scores) {
    for (const Block& block : kBlocks) {
        for (int row = 1; row <= kHighScoreRows; ++row) {
            const HighScoreList& list = scores[block.list];
            findChild<QLabel*>(rowLabelName(block.prefix, "Name", row))
                ->setText(QString::fromStdString(list.names[row]));
            findChild<QLabel*>(rowLabelName(block.prefix, "Score", row))
                ->setText(QString::fromStdString(formatMoney(list.scores[row])));
        }
    }
}

} // namespace zt
