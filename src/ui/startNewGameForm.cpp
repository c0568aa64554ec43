// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startNewGameForm.h"

#include "core/new_game.h"
#include "ui/look.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zt {

namespace {
// This only makes a radio button with its caption and object name.
QRadioButton* option(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}
} // namespace

StartNewGameForm::StartNewGameForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("startNewGameForm"));
    setWindowTitle(tr("New Game"));
    applySpaceLook(this);

    QLabel* heading = headingLabel("Label1", tr("New Game"), 1.6, this);

    auto* frame = new QGroupBox(tr("Set Game Length"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    // All three buttons share the group box as parent. Qt's radio buttons are auto-exclusive among
    // siblings, so checking one unchecks the others.
    shortOption_ = option("shortOption", tr("Short (ends year 2400)"), frame);
    normalOption_ = option("normalOption", tr("Normal (ends year 2700)"), frame);
    longOption_ = option("longOption", tr("Long (ends year 3500)"), frame);
    // Short is checked only here. The form keeps its buttons, so a later opening shows the last
    // choice.
    shortOption_->setChecked(true);
    auto* options = new QVBoxLayout(frame);
    options->addWidget(shortOption_);
    options->addWidget(normalOption_);
    options->addWidget(longOption_);

    auto* begin = new QPushButton(tr("Begin New Game"), this);
    begin->setObjectName(QStringLiteral("beginNewGameButton"));
    begin->setDefault(true);
    // The button only accepts. The caller reads gameLength afterwards.
    connect(begin, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(frame);
    layout->addWidget(begin);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// One button is checked from construction and they exclude each other, so the final return is
// reached only when Long is checked.
int StartNewGameForm::gameLength() const {
    if (shortOption_->isChecked()) return kShortGame;
    if (normalOption_->isChecked()) return kNormalGame;
    return kLongGame;
}

} // namespace zt
