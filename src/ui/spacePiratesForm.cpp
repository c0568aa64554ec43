// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spacePiratesForm.h"

#include "events/space_pirates.h"
#include "ui/look.h"

#include <QLabel>

namespace zt {

SpacePiratesForm::SpacePiratesForm(GameSession& session, QWidget* parent)
    : EventForm(session, parent, "spacePiratesForm", tr("Space Pirates"), "pirates.jpg", true,
                "pirates.wav") {
    // The question is shown in yellow. addText returns the label it made so that its colour can be
    // set.
    setTextColour(addText("Label1", tr("Space Pirates off the port bow!!! What do "
                                       "you wish to do?")),
                  kYellow);
    // The three options are added in this order: run, dump the cargo, call for help.
    addOption("runOption", tr("Run (success rate depends on ship speed)."));
    addOption("dumbCargoOption", tr("Dump Cargo (they get your cargo, but you keep your life)."));
    addOption("callForHelpOption", tr("Call For Help (success rate varies, don't bother if your "
                                      "carrying black market goods)."));
    addCommand("goButton", tr("GO"));
}

EventOutcome SpacePiratesForm::decide(int choice) {
    // The choice number is cast straight to PiratesChoice with no range check. The numbers
    // EventForm passes must therefore match that enum's values.
    return session_.answerPirates(static_cast<PiratesChoice>(choice));
}

} // namespace zt
