// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gameFileDialog.h"

#include "storage/saved_game.h"
#include "ui/look.h"
#include "ui/shown_text.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>

namespace zt {

namespace {
GameFileChooser& testChooser() {
    static GameFileChooser chooser;
    return chooser;
}

// The name as typed, with `extension` added when it has no extension (the dots that start a
// hidden file's name do not make one).
QString withExtension(const QString& file, const QString& extension) {
    const QString name = QFileInfo(file).fileName();
    qsizetype start = 0;
    while (start < name.size() && name[start] == QLatin1Char('.'))
        ++start;
    if (start == name.size() || name.indexOf(QLatin1Char('.'), start) >= 0) return file;
    return file + extension;
}

QString withSavedGameExtension(const QString& file) {
    return withExtension(file, QStringLiteral(".zht"));
}

QString askInDialog(QWidget* parent, const QString& folder, GameFileDialogKind kind) {
    if (testChooser()) return testChooser()(kind, folder);
    QFileDialog dialog(parent, QString(), folder);
    dialog.setObjectName(QStringLiteral("Dialog"));
    // Qt's own dialog, so it wears the game's look on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    applySpaceLook(&dialog);
    const bool exporting = kind == GameFileDialogKind::ExportLog;
    dialog.setNameFilter(
        exporting ? QCoreApplication::translate("zt::GameFileDialog", "CSV Files (*.csv)")
                  : shownText(kSavedGameFilter));
    if (kind != GameFileDialogKind::Open) {
        dialog.setWindowTitle(exporting
                                  ? QCoreApplication::translate("zt::GameFileDialog", "Export Log")
                                  : QCoreApplication::translate("zt::Main", "Save Game"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setWindowTitle(QCoreApplication::translate("zt::Main", "Open Game"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Any name, so that one typed without ".zht" reaches the rule below; a name that
        // is not there gets the game's own load message.
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    // The detailed list shows its size, type and date whole; the name takes the room left.
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    dialog.resize(charsWide(&dialog, 128), linesHigh(&dialog, 28));
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

QString chooseGameFile(QWidget* parent, const QString& folder, GameFileDialogKind kind) {
    const QString file = askInDialog(parent, folder, kind);
    if (kind == GameFileDialogKind::Save) return withSavedGameExtension(file);
    if (kind == GameFileDialogKind::ExportLog) return withExtension(file, QStringLiteral(".csv"));
    // A name typed without its extension opens NAME.zht, unless NAME itself is there.
    if (file.isEmpty() || QFileInfo::exists(file)) return file;
    return withSavedGameExtension(file);
}

void setGameFileChooserForTests(GameFileChooser chooser) {
    testChooser() = std::move(chooser);
}

} // namespace zt
