// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startupForm.h"

#include "ui/look.h"
#include "ui/media_files.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zt {

StartupForm::StartupForm(const QString& picture, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("startupForm"));
    // The title is the program's name and is not translated.
    setWindowTitle(QStringLiteral("Zenthari Trader"));
    applySpaceLook(this);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->addWidget(headingLabel("Label1", QStringLiteral("Zenthari Trader"), 2.2, this));
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(loadPicture(picture));
    image->setAlignment(Qt::AlignCenter);
    layout->addWidget(image);

    // Each entry pairs a button with the signal it raises. A signal is a member function, so
    // clicked can be connected straight to it and relays the press.
    const struct {
        const char* name;
        const char* caption;
        void (StartupForm::*chosen)();
    } buttons[] = {{"continueButton", QT_TRANSLATE_NOOP("zt::StartupForm", "Continue Game"),
                    &StartupForm::continueChosen},
                   {"startNewGameButton", QT_TRANSLATE_NOOP("zt::StartupForm", "Start New Game"),
                    &StartupForm::startNewGameChosen},
                   {"loadSavedGameButton", QT_TRANSLATE_NOOP("zt::StartupForm", "Load Saved Game"),
                    &StartupForm::loadSavedGameChosen},
                   {"instructionsButton",
                    QT_TRANSLATE_NOOP("zt::StartupForm", "** Instructions **"),
                    &StartupForm::instructionsChosen}};
    // The table's order is the buttons' order from top to bottom.
    for (const auto& b : buttons) {
        auto* button = new QPushButton(tr(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setMinimumHeight(linesHigh(button, 2));
        // Push buttons in a dialog are auto-default by default: Enter would press whichever has
        // the focus. Turning that off leaves Continue, when offered, as the only default.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, b.chosen);
        layout->addWidget(button);
        // Continue is found by its signal, so the table must keep that entry or continueButton_ is
        // never set before offerContinue uses it.
        if (b.chosen == &StartupForm::continueChosen) continueButton_ = button;
    }
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The greeting starts without Continue until the owner offers it.
    offerContinue(false);
}

void StartupForm::offerContinue(bool offered) {
    continueButton_->setVisible(offered);
    // Withdrawing the default along with hiding the button keeps Enter from pressing a hidden
    // Continue.
    continueButton_->setDefault(offered);
    if (offered) continueButton_->setFocus();
}

} // namespace zt
