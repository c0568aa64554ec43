// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panel_parts.h"

#include "ui/form_parts.h"
#include "ui/look.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace zt {

void setPanelWidth(QWidget* panel) {
    // Counting characters of the panel's own font, not pixels, makes every panel grow alike with a
    // larger font; the 2 pixels are added on top.
    panel->setFixedWidth(charsWide(panel, 93) + 2);
}

QGroupBox* panelFrame(const char* name, const QString& title, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    // The width comes from the box's own font, so a title font set on the box later does not
    // change it.
    setPanelWidth(box);
    return box;
}

QLabel* panelValue(const char* name, const QString& caption, QWidget* parent) {
    QLabel* label = captionLabel(name, caption, parent);
    // Plain text, so a value holding '<' or '&' shows as typed instead of being read as markup.
    label->setTextFormat(Qt::PlainText);
    setTextColour(label, kYellow);
    return label;
}

QLabel* panelList(const char* name, QWidget* parent) {
    QLabel* label =
        panelValue(name, QCoreApplication::translate("zt::Windows", kNothingYet), parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for two lines is kept from the start, so the panel does not grow when a long list wraps
    // onto its second line.
    label->setMinimumHeight(2 * label->fontMetrics().lineSpacing());
    return label;
}

QPushButton* panelButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumHeight(linesHigh(button, 2.15));
    return button;
}

WarningMark::WarningMark(const char* name, QWidget* parent) : QWidget(parent) {
    setObjectName(QString::fromLatin1(name));
    QSizePolicy fixed(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fixed.setRetainSizeWhenHidden(true);
    setSizePolicy(fixed);
    // It starts hidden; the room it keeps means showing it later moves nothing.
    hide();
}

QSize WarningMark::sizeHint() const {
    // As tall as the capitals of the figure beside it.
    const int side = fontMetrics().capHeight() * 3 / 2;
    return {side + side / 6, side};
}

void WarningMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At a height of 15 the stroke is about 2.14 pixels; below a height of 10.5 it stays at 1.5.
    const double w = width(), h = height(), stroke = std::max(1.5, h / 7);
    QPainterPath triangle;
    triangle.addPolygon(QPolygonF({QPointF(w / 2, 0), QPointF(w, h), QPointF(0, h)}));
    triangle.closeSubpath();
    // The exclamation mark: a bar, and a dot beneath it.
    QPainterPath sign;
    sign.addRect(QRectF(w / 2 - stroke / 2, h * 0.3, stroke, h * 0.38));
    sign.addRect(QRectF(w / 2 - stroke / 2, h * 0.76, stroke, stroke));
    // Cutting the sign out of the triangle leaves the background showing through it, so only one
    // colour is painted.
    painter.fillPath(triangle.subtracted(sign), kRed);
}

} // namespace zt
