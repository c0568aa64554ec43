// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/support/game_files.h"

#include <QTest>

namespace zt::test {

ChosenFiles::ChosenFiles() {
    // Kind and folder are recorded before answering, so a call with nothing queued is still
    // recorded. It then fails the test and returns an empty name, which cancels.
    setGameFileChooserForTests([this](GameFileDialogKind kind, const QString& folder) {
        kinds.push_back(kind);
        folders << folder;
        if (names_.empty()) {
            QTest::qFail("the file dialog was opened with no answer queued", __FILE__, __LINE__);
            return QString();
        }
        const QString name = names_.front();
        names_.pop_front();
        return name;
    });
}

ChosenFiles::~ChosenFiles() {
    // The chooser is removed so later dialogs stop calling into this destroyed object. Names still
    // queued mean the test expected dialogs that never opened.
    setGameFileChooserForTests({});
    if (!names_.empty())
        QTest::qFail("answers to the file dialog were left over", __FILE__, __LINE__);
}

} // namespace zt::test
