// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_parts.h"

#include "ui/ClickableLabel.h"
#include "ui/NumberBox.h"
#include "ui/look.h"
#include "ui/media_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace zt {

// With a null name the label keeps an empty objectName.
QLabel* captionLabel(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    if (name) label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Plain text keeps a value from being read as rich text; the width is the advance of "$00,000,000"
// in the label's own font.
void styleValueLabel(QLabel* label, const char* name) {
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("$00,000,000")));
    setTextColour(label, kYellow);
}

QPushButton* actionButton(const char* name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Auto-default off keeps this button from being pressed by Return while another widget has the
    // focus.
    button->setAutoDefault(false);
    return button;
}

ClickableLabel* fillFigure(const char* name, QWidget* parent) {
    auto* figure = valueLabel<ClickableLabel>(name, parent);
    // Tab focus only: Tab can reach the figure, but clicking it gives it no focus.
    figure->setFocusPolicy(Qt::TabFocus);
    return figure;
}

void fillsBox(ClickableLabel* figure, NumberBox* box, std::function<QString()> value) {
    // value is called at each click, so the box gets the figure as it stands then; the connection
    // is bound to box and ends with it.
    QObject::connect(figure, &ClickableLabel::clicked, box, [box, value = std::move(value)] {
        box->setText(value());
        box->setFocus(Qt::OtherFocusReason);
    });
}

NumberBox* amountBox(const char* name, const QString& spokenName, QWidget* parent) {
    auto* box = new NumberBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(spokenName);
    return box;
}

// Each widget is linked after the one before it; a list of one or no widgets sets no order.
void tabChain(std::initializer_list<QWidget*> widgets) {
    QWidget* before = nullptr;
    for (QWidget* w : widgets) {
        if (before) QWidget::setTabOrder(before, w);
        before = w;
    }
}

QPushButton* doneButton(QDialog* window) {
    QPushButton* button =
        actionButton("doneButton", QCoreApplication::translate("zt::Windows", "&Done"), window);
    // accept() closes the dialog and reports it as accepted.
    QObject::connect(button, &QPushButton::clicked, window, &QDialog::accept);
    return button;
}

// row grows by one per entry; each caption is parented to its value's parent, so both live in the
// same widget.
void addFormRows(QGridLayout* grid, int row, std::initializer_list<FormRow> rows, int span,
                 Qt::Alignment captionAlignment) {
    for (const FormRow& r : rows) {
        QLabel* caption = captionLabel(r.captionName, r.caption, r.value->parentWidget());
        // An empty alignment leaves the label's default placement.
        if (captionAlignment) caption->setAlignment(captionAlignment);
        caption->setBuddy(r.value);
        grid->addWidget(caption, row, 0);
        grid->addWidget(r.value, row++, 1, 1, span);
    }
}

void setUpWindow(QDialog* window, const char* name, const QString& caption) {
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(caption);
    applySpaceLook(window);
}

QRadioButton* optionButton(const char* name, const QString& caption, QWidget* parent) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(QString::fromLatin1(name));
    return option;
}

// The picture is read from dataFolder/Graphics/<fileName> and centred in its label.
QLabel* decorativePicture(const QString& dataFolder, const char* fileName, QWidget* parent) {
    QLabel* picture = captionLabel("Image1", QString(), parent);
    picture->setPixmap(loadPicture(
        QDir(dataFolder).filePath(QStringLiteral("Graphics/") + QLatin1String(fileName))));
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

} // namespace zt
