// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/naturalHazardForm.h"

#include "events/natural_hazard.h"
#include "ui/look.h"
#include "ui/shown_text.h"

#include <QLabel>

namespace zt {

NaturalHazardForm::NaturalHazardForm(GameSession& session, QWidget* parent)
    : EventForm(session, parent, "naturalHazardForm", tr("Natural Hazard"), "hazard.jpg", false,
                "natural.wav") {
    // decide casts the chosen number straight to HazardChoice, so the options added below must
    // stay in the order of that enum's values.
    QLabel* alertLabel = addText("Label1", tr("ALERT"));
    // The alert stands apart from the prompt by size and weight as well as by its red.
    QFont big = scaledFont(alertLabel->font(), 2.2);
    big.setBold(true);
    alertLabel->setFont(big);
    alertLabel->setAlignment(Qt::AlignCenter);
    setTextColour(alertLabel, kRed);
    hazardLabel_ = addText("hazardLabel", QString());
    setTextColour(hazardLabel_, kYellow);
    addOption("goAroundOption", tr("Go around (always safe but costs time)."));
    addOption("ProceedeOption",
              tr("Proceede on course (faster but can lead to shield damadge or destruction)."));
    addCommand("goButton", tr("GO!"));
}

void NaturalHazardForm::prepare() {
    // With no flight under way the hazard label keeps the text it had, which is empty before the
    // first hazard.
    if (const std::optional<FlightStage>& flight = session_.flight())
        hazardLabel_->setText(shownText(hazardPrompt(session_.catalogue(), flight->hazard)));
}

// The outcome comes wholly from the session; the form only turns the choice into a HazardChoice.
EventOutcome NaturalHazardForm::decide(int choice) {
    return session_.answerHazard(static_cast<HazardChoice>(choice));
}

} // namespace zt
