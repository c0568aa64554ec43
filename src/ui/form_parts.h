// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small pieces the windows and the main window's panels are built from: captions, value
// labels, buttons, amount boxes and the rows that pair captions with their values.

#include <QDialog>
#include <QLabel>
#include <QString>

#include <functional>
#include <initializer_list>

class QGridLayout;
class QPushButton;
class QRadioButton;

namespace zt {

class ClickableLabel;
class NumberBox;

// A fixed text of a window, named `name` (nullptr: no name of its own).
QLabel* captionLabel(const char* name, const QString& text, QWidget* parent);

// Names a value label and draws it yellow on black, wide enough for any sum of money.
void styleValueLabel(QLabel* label, const char* name);

// A new value label named `name`; Label may be a ClickableLabel.
template <class Label = QLabel> Label* valueLabel(const char* name, QWidget* parent) {
    auto* label = new Label(parent);
    styleValueLabel(label, name);
    return label;
}

// A figure named `name` that a click, or Enter or Space once Tab has reached it, puts into an
// amount box (a maximum, the bank's debt and max loan). A mouse click gives it no focus, so a
// mouse player sees it as before.
ClickableLabel* fillFigure(const char* name, QWidget* parent);

// A click on `figure` (or Enter or Space on it) puts `value()` into `box` and moves the
// focus there, so that Enter then presses that box's own button.
void fillsBox(ClickableLabel* figure, NumberBox* box, std::function<QString()> value);

// A button named `name` that is never the dialog's default: Return presses it from its own
// amount box (NumberBox::setAction), so one press makes one deal; Space presses it as well.
QPushButton* actionButton(const char* name, const QString& text, QWidget* parent);

// An amount box named `name` whose accessible name says what it takes ("Amount to buy").
NumberBox* amountBox(const char* name, const QString& spokenName, QWidget* parent);

// Tab goes through `widgets` in this order.
void tabChain(std::initializer_list<QWidget*> widgets);

// The "&Done" button that hides its window.
QPushButton* doneButton(QDialog* window);

// One row of a form or a panel: a caption (named `captionName`, or not when nullptr) and its
// value.
struct FormRow {
    const char* captionName;
    QString caption;
    QWidget* value;
};
// Lays out `rows` one under the other from `row` on: the captions in column 0, placed by
// `captionAlignment` when given, the values from column 1 over `span` columns. Each caption is its
// value's buddy, so a screen reader reads the value under it.
void addFormRows(QGridLayout* grid, int row, std::initializer_list<FormRow> rows, int span = 1,
                 Qt::Alignment captionAlignment = {});

// Prepares a command window: its objectName, caption and the dark space look.
void setUpWindow(QDialog* window, const char* name, const QString& caption);

// An option button with its objectName and caption.
QRadioButton* optionButton(const char* name, const QString& caption, QWidget* parent);

// The decorative picture `Image1` of a window, from the Graphics folder beside the program.
QLabel* decorativePicture(const QString& dataFolder, const char* fileName, QWidget* parent);

} // namespace zt
