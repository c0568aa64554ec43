// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ledger_words.h"

#include "core/numbers.h"
#include "events/irs_inspection.h"
#include "events/natural_hazard.h"
#include "events/space_pirates.h"

#include <QStringList>

namespace zt {

namespace {

QString name(const std::string& text) {
    return QString::fromStdString(text);
}

QString goodName(const EntryDetails& d, const Catalogue& c) {
    if (d.market == MarketKind::blackMarket)
        return d.good >= 1 && d.good <= kBlackGoods ? name(c.blackGoodsNames[d.good]) : QString();
    return d.good >= 1 && d.good <= kGoods ? name(c.goodsNames[d.good]) : QString();
}

QString shipName(int ship, const Catalogue& c) {
    return ship >= 1 && ship <= kShipTypes ? name(c.ships[ship].name) : QString();
}

QString trade(const char* verb, const LedgerEntry& e, const Catalogue& c) {
    QString text = QStringLiteral("%1 %2 %3 at %4")
                       .arg(QString::fromLatin1(verb))
                       .arg(e.details.units)
                       .arg(goodName(e.details, c), moneyText(e.price));
    if (e.details.market == MarketKind::blackMarket) text += QStringLiteral(" (Black Market)");
    return text;
}

// What an event cost, in the order the player met it: the cargo (`cargoVerb`: lost, thrown
// overboard, confiscated), the shields, the ship, the charges on the debt and the years.
QString eventCosts(const LedgerEntry& e, const char* cargoVerb) {
    QStringList costs;
    if (e.cargoLost)
        costs << QStringLiteral("%1 units of cargo %2")
                     .arg(e.cargoLost)
                     .arg(QLatin1String(cargoVerb));
    if (e.shieldsLost) costs << QStringLiteral("%1 shield units lost").arg(e.shieldsLost);
    if (e.details.shipDestroyed)
        costs << QStringLiteral("the ship destroyed and replaced by a Planet Hopper");
    if (e.debtChange) costs << QStringLiteral("%1 on the debt").arg(moneyText(e.debtChange));
    if (!e.yearsLost.empty())
        costs << QStringLiteral("%1 years lost").arg(QString::fromStdString(e.yearsLost));
    return costs.isEmpty() ? QString() : QStringLiteral(": ") + costs.join(QStringLiteral(", "));
}

QString hazard(const LedgerEntry& e, const Catalogue& c) {
    const int h = e.details.hazard;
    const QString what =
        h >= 1 && h <= kHazards ? name(c.hazardNames[h]) : QStringLiteral("hazard");
    const bool around = e.details.choice == static_cast<int>(HazardChoice::GoAround);
    return (around ? QStringLiteral("Went around the %1") : QStringLiteral("Went through the %1"))
               .arg(what) +
           eventCosts(e, "lost");
}

QString pirates(const LedgerEntry& e) {
    switch (static_cast<PiratesChoice>(e.details.choice)) {
    case PiratesChoice::DumpCargo:
        return QStringLiteral("Escaped the pirates") + eventCosts(e, "thrown overboard");
    case PiratesChoice::Run:
        return (e.cargoLost || e.details.shipDestroyed
                    ? QStringLiteral("Ran from the pirates and was caught")
                    : QStringLiteral("Ran from the pirates and got away")) +
               eventCosts(e, "taken");
    case PiratesChoice::CallForHelp:
        break;
    }
    return (e.cargoLost || e.details.shipDestroyed || e.shieldsLost
                ? QStringLiteral("Called for help; the pirates struck first")
                : QStringLiteral("Called for help; the police came in time")) +
           eventCosts(e, "taken");
}

QString irs(const LedgerEntry& e) {
    switch (static_cast<IrsChoice>(e.details.choice)) {
    case IrsChoice::DumpCargo:
        return QStringLiteral("Dumped the cargo before the IRS boarded") +
               eventCosts(e, "thrown overboard");
    case IrsChoice::Run:
        return (e.cargoLost || e.debtChange ? QStringLiteral("Ran from the IRS and was caught")
                                            : QStringLiteral("Ran from the IRS and got away")) +
               eventCosts(e, "confiscated");
    case IrsChoice::PleadGuilty:
        return QStringLiteral("Pleaded guilty to the IRS") + eventCosts(e, "confiscated");
    case IrsChoice::HireAttorney:
        break;
    }
    return (e.yearsLost.empty() ? QStringLiteral("Hired an attorney and was acquitted")
                                : QStringLiteral("Hired an attorney and was convicted")) +
           eventCosts(e, "confiscated");
}

} // namespace

QString moneyText(std::int64_t amount, bool blankZero) {
    if (blankZero && amount == 0) return {};
    return QString::fromStdString(formatMoney(amount));
}

QString groupName(EntryGroup group) {
    switch (group) {
    case EntryGroup::Trades:
        return QStringLiteral("Trades");
    case EntryGroup::Flights:
        return QStringLiteral("Flights");
    case EntryGroup::Events:
        return QStringLiteral("Events");
    case EntryGroup::BankAndShops:
        break;
    }
    return QStringLiteral("Bank and shops");
}

QString entryDescription(const LedgerEntry& e, const Catalogue& c) {
    const EntryDetails& d = e.details;
    const QString destination = d.destination >= 1 && d.destination <= kGalaxies
                                    ? name(c.galaxyNames[d.destination])
                                    : QString();
    switch (e.kind) {
    case EntryKind::Purchase:
        return trade("Bought", e, c);
    case EntryKind::Sale:
        return trade("Sold", e, c);
    case EntryKind::Scrap:
        return trade("Scrapped", e, c);
    case EntryKind::Loan:
        return QStringLiteral("Borrowed %1").arg(moneyText(e.debtChange));
    case EntryKind::Repayment:
        return QStringLiteral("Repaid %1").arg(moneyText(-e.debtChange));
    case EntryKind::Fuel:
        return QStringLiteral("Bought %1 units of fuel").arg(d.units);
    case EntryKind::Shields:
        return QStringLiteral("Repaired %1 shield units").arg(d.units);
    case EntryKind::NewShip:
        // The shipyard takes the old ship and pays nothing for it.
        return QStringLiteral("Bought a %1 for %2; the %3 fetched %4")
            .arg(shipName(d.ship, c), moneyText(e.price), shipName(e.previousShip, c),
                 moneyText(0));
    case EntryKind::Departure: {
        QString text = QStringLiteral("Left for %1: toll %2, interest %3")
                           .arg(destination, moneyText(e.moneyOut), moneyText(e.debtChange));
        if (d.trendsShifted) text += QStringLiteral("; consumer trends shifted");
        return text;
    }
    case EntryKind::Hazard:
        return hazard(e, c);
    case EntryKind::Pirates:
        return pirates(e);
    case EntryKind::Irs:
        return irs(e);
    case EntryKind::Landing:
        break;
    }
    return QStringLiteral("Landed at %1").arg(destination);
}

} // namespace zt
