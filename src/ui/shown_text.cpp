// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shown_text.h"

#include "core/numbers.h"

#include <QCoreApplication>

namespace zt {

namespace {

// The name itself is the source text looked up in the zt::Catalogue context. Qt gives back the
// source when it has no translation.
std::string catalogueName(const std::string& name) {
    return QCoreApplication::translate("zt::Catalogue", name.c_str()).toStdString();
}

} // namespace

QString shownText(const Text& text) {
    // Text::shown is given two translators: one for rules texts in kRulesContext and one for
    // catalogue names.
    return QString::fromStdString(text.shown(
        [](const char* source) {
            return QCoreApplication::translate(kRulesContext, source).toStdString();
        },
        catalogueName));
}

void translateCatalogueNames(Catalogue& catalogue) {
    // Each name is overwritten in place. A second call would look up the already translated names
    // as source texts.
    const auto translate = [](std::string& name) { name = catalogueName(name); };
    for (std::string& name : catalogue.goodsNames)
        translate(name);
    for (std::string& name : catalogue.blackGoodsNames)
        translate(name);
    for (std::string& name : catalogue.hazardNames)
        translate(name);
    for (ShipSpec& ship : catalogue.ships)
        translate(ship.name);
}

QString moneyText(std::int64_t amount) {
    return qtext(formatMoney(amount));
}

QString groupedText(std::int64_t number) {
    // The number is formatted as decimal digits before the commas go in.
    return qtext(addCommas(std::to_string(number)));
}

} // namespace zt
