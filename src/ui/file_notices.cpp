// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_notices.h"

#include "core/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace zt {

namespace {

// decodeName reads the path in the file system's encoding, and the separators are turned into the
// platform's own for display.
QString shown(const std::string& path) {
    return QDir::toNativeSeparators(QFile::decodeName(path.c_str()));
}

// A file's or folder's problem as the rules word it; the fixed ones are translated, those that
// name a path or the system's reason stay as the rules wrote them.
QString problemText(const std::string& problem) {
    // A problem with no entry in the catalogue under kRulesContext comes back unchanged, which is
    // how texts naming a path or a system reason pass through.
    return QCoreApplication::translate(kRulesContext, problem.c_str());
}

} // namespace

QStringList startupNotices(const GameFolders& folders, const HighScoresRead& read,
                           const std::string& readPath) {
    QStringList notices;
    // An empty problem means the player's folder is usable and no notice is added.
    if (!folders.playerFolderProblem.empty()) {
        const QString problem = problemText(folders.playerFolderProblem);
        // With no folder path at all there is nothing to name, so the shorter wording is used.
        notices << (folders.playerFolder.empty()
                        ? QCoreApplication::translate("zt::FileNotices",
                                                      "There is no folder for your files: %1.")
                              .arg(problem)
                        : QCoreApplication::translate("zt::FileNotices",
                                                      "Your files cannot be kept in %1: it %2.")
                              .arg(shown(folders.playerFolder), problem)) +
                       QLatin1Char(' ') +
                       QCoreApplication::translate(
                           "zt::FileNotices",
                           "High scores made now are shown but not kept, and the save and open "
                           "dialogs start in your home folder.");
    }
    // An unreadable file and a damaged one exclude each other here, so there is at most one notice
    // about the file and at most two notices in all.
    if (read.unreadable) {
        notices << QCoreApplication::translate(
                       "zt::FileNotices",
                       "The high score file %1 %2. It is left alone: high scores made now are "
                       "shown but not kept.")
                       .arg(shown(readPath), problemText(read.problem));
    } else if (read.damaged) {
        // When nextDamagedCopy gives no name, the notice falls back to the read path with
        // kDamagedCopySuffix appended.
        const std::string copy = nextDamagedCopy(readPath);
        notices << QCoreApplication::translate(
                       "zt::FileNotices",
                       "The high score file %1 is damaged. The scores that could be read are "
                       "kept; the damaged file will be kept as %2 when the list is next saved.")
                       .arg(shown(readPath),
                            shown(copy.empty() ? readPath + kDamagedCopySuffix : copy));
    }
    return notices;
}

} // namespace zt
