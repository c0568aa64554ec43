// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/irsForm.h"

#include "events/irs_inspection.h"
#include "ui/look.h"

#include <QLabel>

namespace zt {

// The prompt and the four options are added in the order they are shown, and the Pass Judgement
// command follows them; the final true and the sound file are handed to EventForm unchanged.
IrsForm::IrsForm(GameSession& session, QWidget* parent)
    : EventForm(session, parent, "irsForm", tr("IRS Inspection"), "irs.jpg", true, "irs.wav") {
    // addText returns the label it made, so the prompt's colour is set on it in the same
    // statement.
    setTextColour(addText("Label1", tr("You have been found to be in posetion of "
                                       "illegal goods for which taxes have not been "
                                       "paid. What do you wish to do?")),
                  kYellow);
    addOption("dumpCargoOption", tr("Dump cargo (no evidence, no crime)."));
    addOption("runOption",
              tr("RUN!  (costs nothing if successful, but very bad if you're caught)."));
    addOption("pleadGuiltyOption", tr("Plead guilty (usually results in lighter penalties)."));
    addOption("hireAttourneyOption", tr("Hire an attorney (costs 20% of your cash or $5,000 "
                                        "whichever is greater, success rate varies)."));
    addCommand("passJudgementButton", tr("Pass Judgement"));
}

EventOutcome IrsForm::decide(int choice) {
    // The number is cast straight to IrsChoice without a range check, so whatever EventForm passes
    // must already be one of that enumeration's values; the session's EventOutcome is returned as
    // it is.
    return session_.answerIrs(static_cast<IrsChoice>(choice));
}

} // namespace zt
