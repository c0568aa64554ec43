// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zt {

// The languages are walked in the caller's order, and the walk stops at the first one whose game
// translation loads. An English or C tag met before any such file ends the search with nothing
// loaded, so later tags are never tried.
QString installTranslations(const QString& folder, const QStringList& languages) {
    for (const QString& tag : languages) {
        // "pt-BR" is tried as pt_BR, then as pt.
        const QString full = QString(tag).replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString base = full.section(QLatin1Char('_'), 0, 0).toLower();
        if (base == QLatin1String("en") || base == QLatin1String("c")) return {};
        for (const QString& language : {full, base}) {
            // Each translator is parented to the application instance, so it lives as long as the
            // application; one that fails to load is deleted at once.
            auto* game = new QTranslator(QCoreApplication::instance());
            if (!game->load(QStringLiteral("zenthari-trader_") + language, folder)) {
                delete game;
                continue;
            }
            QCoreApplication::installTranslator(game);
            // Qt's own texts are tried only after the game's file was found, and a missing qtbase
            // file still keeps the game's translation installed.
            auto* qt = new QTranslator(QCoreApplication::instance());
            if (qt->load(QStringLiteral("qtbase_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(qt);
            else
                delete qt;
            return language;
        }
    }
    return {};
}

} // namespace zt
