// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panel_parts.h"

#include "ui/form_parts.h"
#include "ui/look.h"

#include <QCoreApplication>
#include <QGridLayout>

namespace zt {

void setPanelWidth(QWidget* panel) {
    panel->setFixedWidth(charsWide(panel, 93) + 2);
}

QGroupBox* panelFrame(const char* name, const QString& title, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    setPanelWidth(box);
    return box;
}

QLabel* panelValue(const char* name, const QString& caption, QWidget* parent) {
    QLabel* label = captionLabel(name, caption, parent);
    label->setTextFormat(Qt::PlainText);
    setTextColour(label, kYellow);
    return label;
}

QLabel* panelList(const char* name, QWidget* parent) {
    QLabel* label =
        panelValue(name, QCoreApplication::translate("zt::Windows", kNothingYet), parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMinimumHeight(2 * label->fontMetrics().lineSpacing());
    return label;
}

QPushButton* panelButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumHeight(linesHigh(button, 2.15));
    return button;
}

} // namespace zt
