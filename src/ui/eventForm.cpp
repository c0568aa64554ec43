// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/eventForm.h"

#include "ui/form_parts.h"
#include "ui/look.h"
#include "ui/media_files.h"
#include "ui/messages.h"
#include "ui/shown_text.h"

#include <QButtonGroup>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTransform>

namespace zt {

namespace {

// The same helper serves both pictures, so they share alignment and differ only in name and image.
QLabel* pictureLabel(const char* name, const QPixmap& picture, QWidget* parent) {
    QLabel* label = captionLabel(name, QString(), parent);
    label->setPixmap(picture);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// Subclasses build their content after this with addText, addOption and addCommand, which all
// append to column_.
EventForm::EventForm(GameSession& session, QWidget* parent, const char* objectName,
                     const QString& title, const char* picture, bool twoPictures, const char* sound)
    : QDialog(parent), session_(session), sound_(QString::fromLatin1(sound)),
      options_(new QButtonGroup(this)) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(title);
    applySpaceLook(this);

    // The picture is loaded once, from dataFolder/Graphics/<picture>; both sides use this one
    // pixmap.
    const QPixmap image =
        loadPicture(QDir(session.dataFolder())
                        .filePath(QStringLiteral("Graphics/") + QString::fromLatin1(picture)));
    auto* row = new QHBoxLayout(this);
    row->setSpacing(16);
    row->addWidget(pictureLabel("Image1", image, this));
    column_ = new QVBoxLayout;
    column_->setSpacing(10);
    // Stretch 1 gives the text column any room the row has to spare.
    row->addLayout(column_, 1);
    if (twoPictures)
        row->addWidget(pictureLabel("Image2", image.transformed(QTransform().scale(-1, 1)), this));
    row->setSizeConstraint(QLayout::SetFixedSize);
}

QLabel* EventForm::addText(const char* name, const QString& text) {
    QLabel* label = captionLabel(name, QString(), this);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    label->setMinimumWidth(charsWide(label, 60));
    column_->addWidget(label);
    return label;
}

QRadioButton* EventForm::addOption(const char* name, const QString& text) {
    QRadioButton* option = optionButton(name, text, this);
    // Only the first option added sees an empty group, so exactly that one starts checked.
    option->setChecked(options_->buttons().isEmpty());
    // The id is the option's position, 0 for the first, and it reaches decide() through
    // checkedId().
    options_->addButton(option, static_cast<int>(options_->buttons().size()));
    column_->addWidget(option);
    return option;
}

void EventForm::addCommand(const char* name, const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    // As the default button, the command is pressed by Return from anywhere in the window.
    button->setDefault(true);
    button->setMinimumSize(charsWide(button, 20), linesHigh(button, 2));
    connect(button, &QPushButton::clicked, this, &EventForm::command);
    column_->addSpacing(6);
    column_->addWidget(button, 0, Qt::AlignCenter);
}

// prepare() runs first so a subclass can fill its texts before the sound plays and the window
// opens; open() shows it window-modal and returns at once.
void EventForm::alert() {
    prepare();
    session_.playSound(sound_);
    open();
}

void EventForm::command() {
    // checkedId() gives -1 when the group has no checked button, as in a form that added no
    // options.
    const EventOutcome outcome = decide(options_->checkedId()); // the status follows first
    for (const Text& message : outcome.messages)
        showMessage(this, shownText(message));
    // accept() comes after every message has been shown, and it is the only path that closes the
    // window.
    accept();
}

} // namespace zt
