// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>

namespace zt {

struct Answer;
class NumberBox;

// The line of a window that says why it refused what the player asked ("The bank lends up to
// $44,650 more."), named reasonLabel. It is empty, with room kept for two lines, until a
// refusal; the next accepted action in the window empties it. A screen reader hears each
// reason as it appears, and passes over the empty line.
class ReasonLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ReasonLabel(QWidget* parent);

    // Shows what a rule answered: on a refusal it beeps and says why, otherwise the line is
    // emptied. True when the answer was not a refusal.
    bool showAnswer(const Answer& answer);

    // Says why (the beep came with the refusal).
    void showReason(const QString& reason);

    // Says why `box` refused a key or a pasted text that is not part of a number.
    void explainTyping(NumberBox* box);
};

} // namespace zt
