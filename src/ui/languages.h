// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the game speaks: the first of the desktop's languages the game ships.
#include <QString>
#include <QStringList>

namespace zt {

// Loads the game's translation from `folder` (zenthari-trader_LANG.qm) for the first of
// `languages` (as QLocale::uiLanguages gives them: "de-DE", "de", ...) that it ships, and
// Qt's own texts (qtbase_LANG.qm) for the same language, so the file dialog's and the message
// boxes' buttons speak it too. English (or "C") met first means the game's own texts: nothing
// is loaded. Returns the language loaded ("de"), or an empty string for English.
QString installTranslations(const QString& folder, const QStringList& languages);

} // namespace zt
