// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/messages.h"

#include "ui/look.h"

#include <QApplication>
#include <QMessageBox>

namespace zt {

namespace {
MessageSink* sink = nullptr;
} // namespace

// While sink is null, messages go to a real box and beeps to the bell; the sink is set only
// through setMessageSinkForTests and is never deleted here.
void showMessage(QWidget* parent, const QString& text) {
    if (sink) {
        sink->message(parent, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zenthari Trader"), text, QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("messageBox"));
    applySpaceLook(&box);
    // The box is modal, so the caller waits here until the player presses OK.
    box.exec();
}

void beep() {
    if (sink) {
        sink->beep();
        return;
    }
    QApplication::beep();
}

void setMessageSinkForTests(MessageSink* newSink) {
    sink = newSink;
}

} // namespace zt
