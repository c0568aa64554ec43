// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace zt {

// The colours of the game's texts and frames.
inline const QColor kYellow{255, 255, 0};
inline const QColor kRed{255, 0, 0};
inline const QColor kWhite{255, 255, 255};
inline const QColor kGreen{0, 255, 0};

// The colours of the dark space look: black grounds, light captions, dark buttons with light
// edges, a blue selection and focus ring.
QPalette spacePalette();

// The colour the edges of controls (buttons, boxes, option buttons, lists) are drawn in.
QColor edgeColour();

// `palette` as the style draws a control's edges with it: a Window colour from which the
// edges come out in edgeColour(). The style keeps what it drew by the palette's key, so
// palettes of the same colours give one key, however often and on however many controls
// they are painted: a palette changed anew for each paint would draw the control again
// each time and keep one more picture of it.
QPalette edgePalette(const QPalette& palette);

// The dark space look of every window. The first call also gives the whole program that look
// (menus, message boxes, file dialogs), with a style that draws the edges and the focus ring
// in colours that stand out on black.
void applySpaceLook(QWidget* window);

// `font` made `scale` times as large, whether the desktop gives its size in points or pixels.
QFont scaledFont(QFont font, double scale);

// The width of `characters` average characters, and the height of `lines` lines, of the font
// of `widget`: room that grows with the desktop's font.
int charsWide(const QWidget* widget, int characters);
int linesHigh(const QWidget* widget, double lines);

// A bold yellow title `scale` times the usual size, centred.
QLabel* headingLabel(const char* objectName, const QString& text, double scale, QWidget* parent);

// Sets the colour a label's text is drawn in.
void setTextColour(QLabel* label, const QColor& colour);

// The colour a label's text is drawn in.
QColor textColour(const QLabel* label);

// The game's own icon, which every window wears, drawn for each of these sizes: title bars
// and window lists draw it at 64 pixels at most. The large sizes are for window switchers
// on screens scaled up; handing them to the window manager costs a few milliseconds and
// about a megabyte a window, so at 100 % the desktop's menu and switchers find them in the
// icon theme instead.
inline constexpr int kWindowIconSizes[] = {16, 32, 48, 64};
inline constexpr int kLargeWindowIconSizes[] = {128, 256};
QIcon gameIcon(bool largeSizesToo = false);
// Every window wears the game's icon, with its large sizes when `window`'s screen is scaled
// above 100 %.
void wearGameIcon(const QWidget& window);

// Runs `then` right after `window` is first drawn (or, should the window not be drawn within a
// second, minimised or elsewhere, then): what the first frame does not need waits for it.
void afterFirstFrame(QWidget& window, std::function<void()> then);

} // namespace zt
