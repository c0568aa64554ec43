// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ReasonLabel.h"

#include "core/answer.h"
#include "ui/NumberBox.h"
#include "ui/look.h"
#include "ui/messages.h"
#include "ui/shown_text.h"

#include <QAccessible>

namespace zt {

ReasonLabel::ReasonLabel(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("reasonLabel"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // The window's other parts set its width; a long reason takes more lines, never more width.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setMinimumHeight(linesHigh(this, 2));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(this, kRed);
}

bool ReasonLabel::showAnswer(const Answer& answer) {
    if (answer.done()) {
        showReason(QString());
        return true;
    }
    beep();
    showReason(shownText(refusalReason(answer)));
    return false;
}

void ReasonLabel::showReason(const QString& reason) {
    const bool changed = reason != text();
    setText(reason);
    // Only a listening screen reader is told. A reason appears anew each time, also when it
    // repeats the last one, so that it is heard with every beep.
    if (!QAccessible::isActive() || (reason.isEmpty() && !changed)) return;
    if (changed) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
    QAccessibleEvent shown(this,
                           reason.isEmpty() ? QAccessible::ObjectHide : QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void ReasonLabel::explainTyping(NumberBox* box) {
    connect(box, &NumberBox::typingRefused, this,
            [this] { showReason(tr("Only numbers can be typed here.")); });
}

} // namespace zt
