// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/instructionsForm.h"

#include "core/instructions.h"
#include "ui/look.h"
#include "ui/shown_text.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zt {

InstructionsForm::InstructionsForm(const Catalogue& catalogue, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("instructionsForm"));
    setWindowTitle(tr("Instructions"));
    applySpaceLook(this);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("instructionsTabs"));
    tabs_->setAccessibleName(tr("Instructions"));
    // One tab per page, in the order instructionPages gives them.
    for (const InstructionPage& page : instructionPages(catalogue)) {
        // Read-only, so the player can select and copy the text but not change it; the tab caption
        // doubles as the accessible name.
        auto* text = new QPlainTextEdit(shownText(page.text), tabs_);
        text->setObjectName(QString::fromStdString(page.textBoxName));
        text->setReadOnly(true);
        text->setAccessibleName(shownText(page.tab));
        // Lines wrap at the box's width, so there is no horizontal scroll bar.
        text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        tabs_->addTab(text, shownText(page.tab));
    }

    auto* done = new QPushButton(tr("&Done"), this);
    done->setObjectName(QStringLiteral("doneButton"));
    // As the default button, Done is pressed by Return and closes the window through accept().
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(done, 0, Qt::AlignRight);
    // The starting size is 100 characters by 32 lines in the dialog's font.
    resize(charsWide(this, 100), linesHigh(this, 32));
}

} // namespace zt
