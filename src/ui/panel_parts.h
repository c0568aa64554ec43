// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small pieces the main window's panels (route, status, actions) are built from.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <initializer_list>
#include <utility>

class QGridLayout;

namespace zt {

// Gives a panel the width every panel of the main window has, from its font: 560 pixels at
// the usual 9-point desktop font, more at a larger one.
void setPanelWidth(QWidget* panel);

// The opening caption of a panel's value labels, also shown before the first game.
inline constexpr const char* kNothingYet = QT_TRANSLATE_NOOP("zt::Windows", "nothing yet");

// A framed panel named `name` with its title, as wide as every panel.
QGroupBox* panelFrame(const char* name, const QString& title, QWidget* parent);

// A yellow value label named `name` that starts with `caption`.
QLabel* panelValue(const char* name, const QString& caption, QWidget* parent);

// A value label whose text may run over two lines (a galaxy's four goods).
QLabel* panelList(const char* name, QWidget* parent);

// Where a panel's captions sit beside their values (see addFormRows).
inline constexpr Qt::Alignment kPanelCaptions = Qt::AlignLeft | Qt::AlignTop;

// A command button of the main window.
QPushButton* panelButton(const char* name, const QString& caption, QWidget* parent);

// A warning triangle in the game's red with an exclamation mark cut out of it, set before a
// figure the player cannot cover so that it reads without its colour. Hidden while the figure
// is covered, it keeps its room, so that the figures never move. Its tool tip says why.
class WarningMark : public QWidget {
    Q_OBJECT
  public:
    WarningMark(const char* name, QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zt
