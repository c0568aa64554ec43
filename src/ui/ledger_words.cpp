// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ledger_words.h"

#include "core/numbers.h"
#include "events/irs_inspection.h"
#include "events/natural_hazard.h"
#include "events/space_pirates.h"

#include <QCoreApplication>
#include <QStringList>

namespace zt {

namespace {

// Turns a catalogue name held as std::string into the QString the ledger's sentences are built
// from.
QString name(const std::string& text) {
    return QString::fromStdString(text);
}

// Black-market entries take their name from the black goods' table and all others from the
// ordinary goods' table. An index outside 1..kBlackGoods or 1..kGoods gives an empty name instead
// of a read past the table.
QString goodName(const EntryDetails& d, const Catalogue& c) {
    if (d.market == MarketKind::blackMarket)
        return d.good >= 1 && d.good <= kBlackGoods ? name(c.blackGoodsNames[d.good]) : QString();
    return d.good >= 1 && d.good <= kGoods ? name(c.goodsNames[d.good]) : QString();
}

// A ship index outside 1..kShipTypes gives an empty name.
QString shipName(int ship, const Catalogue& c) {
    return ship >= 1 && ship <= kShipTypes ? name(c.ships[ship].name) : QString();
}

// `deal`: the words of one kind of trade, "%1" the units, "%2" the good and "%3" the price.
QString trade(const char* deal, const LedgerEntry& e, const Catalogue& c) {
    // The deal text is found here because the caller marked it with QT_TRANSLATE_NOOP in this same
    // context. Units fill %1, and the two-argument arg fills %2 and %3 in one pass, so a "%"
    // inside a good's name is not replaced again. For example, 5 units of Food at 50 give "Bought
    // 5 Food at $50".
    QString text = QCoreApplication::translate("zt::LedgerWords", deal)
                       .arg(e.details.units)
                       .arg(goodName(e.details, c), moneyText(e.price));
    // The marker is appended after the price, so a translated deal text cannot move it.
    if (e.details.market == MarketKind::blackMarket)
        text += QCoreApplication::translate("zt::LedgerWords", " (Black Market)");
    return text;
}

// The cargo an event cost: "%1" units lost, thrown overboard, taken or confiscated.
constexpr const char* kCargoLost = QT_TRANSLATE_NOOP("zt::LedgerWords", "%1 units of cargo lost");
// QT_TRANSLATE_NOOP only marks these texts for the translation tools. eventCosts translates them
// later under the same context.
constexpr const char* kCargoThrown =
    QT_TRANSLATE_NOOP("zt::LedgerWords", "%1 units of cargo thrown overboard");
constexpr const char* kCargoTaken = QT_TRANSLATE_NOOP("zt::LedgerWords", "%1 units of cargo taken");
constexpr const char* kCargoConfiscated =
    QT_TRANSLATE_NOOP("zt::LedgerWords", "%1 units of cargo confiscated");

// What an event cost, in the order the player met it: the cargo (`cargo`, one of the texts
// above), the shields, the ship, the charges on the debt and the years.
QString eventCosts(const LedgerEntry& e, const char* cargo) {
    // Each cost whose value is zero, false or empty is left out, and the rest keep the fixed order
    // of the checks below.
    QStringList costs;
    if (e.cargoLost)
        costs << QCoreApplication::translate("zt::LedgerWords", cargo).arg(e.cargoLost);
    if (e.shieldsLost)
        costs << QCoreApplication::translate("zt::LedgerWords", "%1 shield units lost")
                     .arg(e.shieldsLost);
    if (e.details.shipDestroyed)
        costs << QCoreApplication::translate("zt::LedgerWords",
                                             "the ship destroyed and replaced by a Planet Hopper");
    // The debt change is shown with its sign as moneyText formats it.
    if (e.debtChange)
        costs << QCoreApplication::translate("zt::LedgerWords", "%1 on the debt")
                     .arg(moneyText(e.debtChange));
    if (!e.yearsLost.empty())
        costs << QCoreApplication::translate("zt::LedgerWords", "%1 years lost")
                     .arg(QString::fromStdString(e.yearsLost));
    // With no costs the suffix is empty, so the sentence ends without a colon. Otherwise it reads,
    // for example, ": 3 units of cargo lost, 2 shield units lost". The colon and the separator are
    // translated so a language can use its own.
    if (costs.isEmpty()) return {};
    return QCoreApplication::translate("zt::LedgerWords", ": %1")
        .arg(costs.join(QCoreApplication::translate("zt::LedgerWords", ", ")));
}

QString hazard(const LedgerEntry& e, const Catalogue& c) {
    const int h = e.details.hazard;
    // A hazard index outside 1..kHazards falls back to the word "hazard".
    const QString what = h >= 1 && h <= kHazards
                             ? name(c.hazardNames[h])
                             : QCoreApplication::translate("zt::LedgerWords", "hazard");
    // Every choice other than GoAround reads as going through.
    const bool around = e.details.choice == static_cast<int>(HazardChoice::GoAround);
    return (around ? QCoreApplication::translate("zt::LedgerWords", "Went around: %1")
                   : QCoreApplication::translate("zt::LedgerWords", "Went through: %1"))
               .arg(what) +
           eventCosts(e, kCargoLost);
}

QString pirates(const LedgerEntry& e) {
    switch (static_cast<PiratesChoice>(e.details.choice)) {
    case PiratesChoice::DumpCargo:
        return QCoreApplication::translate("zt::LedgerWords", "Escaped the pirates") +
               eventCosts(e, kCargoThrown);
    case PiratesChoice::Run:
        // A run counts as caught only when cargo was taken or the ship destroyed; lost shields
        // alone still read as getting away.
        return (e.cargoLost || e.details.shipDestroyed
                    ? QCoreApplication::translate("zt::LedgerWords",
                                                  "Ran from the pirates and was caught")
                    : QCoreApplication::translate("zt::LedgerWords",
                                                  "Ran from the pirates and got away")) +
               eventCosts(e, kCargoTaken);
    // CallForHelp, and any value outside the enumeration, falls through to the sentence after the
    // switch, so every stored choice gets words.
    case PiratesChoice::CallForHelp:
        break;
    }
    // After a call for help, any loss of cargo, ship or shields means the pirates struck first.
    return (e.cargoLost || e.details.shipDestroyed || e.shieldsLost
                ? QCoreApplication::translate("zt::LedgerWords",
                                              "Called for help; the pirates struck first")
                : QCoreApplication::translate("zt::LedgerWords",
                                              "Called for help; the police came in time")) +
           eventCosts(e, kCargoTaken);
}

QString irs(const LedgerEntry& e) {
    switch (static_cast<IrsChoice>(e.details.choice)) {
    case IrsChoice::DumpCargo:
        return QCoreApplication::translate("zt::LedgerWords",
                                           "Dumped the cargo before the IRS boarded") +
               eventCosts(e, kCargoThrown);
    case IrsChoice::Run:
        // A run from the IRS counts as caught when cargo was confiscated or the debt changed.
        return (e.cargoLost || e.debtChange
                    ? QCoreApplication::translate("zt::LedgerWords",
                                                  "Ran from the IRS and was caught")
                    : QCoreApplication::translate("zt::LedgerWords",
                                                  "Ran from the IRS and got away")) +
               eventCosts(e, kCargoConfiscated);
    case IrsChoice::PleadGuilty:
        return QCoreApplication::translate("zt::LedgerWords", "Pleaded guilty to the IRS") +
               eventCosts(e, kCargoConfiscated);
    case IrsChoice::HireAttorney:
        break;
    }
    // The verdict is read only from yearsLost: an empty text means acquitted, any text means
    // convicted.
    return (e.yearsLost.empty() ? QCoreApplication::translate("zt::LedgerWords",
                                                              "Hired an attorney and was acquitted")
                                : QCoreApplication::translate(
                                      "zt::LedgerWords", "Hired an attorney and was convicted")) +
           eventCosts(e, kCargoConfiscated);
}

} // namespace

QString moneyText(std::int64_t amount, bool blankZero) {
    // With blankZero only an exact zero gives an empty text; every other amount, negative ones
    // too, goes through formatMoney.
    if (blankZero && amount == 0) return {};
    return QString::fromStdString(formatMoney(amount));
}

QString groupName(EntryGroup group) {
    switch (group) {
    case EntryGroup::Trades:
        return QCoreApplication::translate("zt::LedgerWords", "Trades");
    case EntryGroup::Flights:
        return QCoreApplication::translate("zt::LedgerWords", "Flights");
    case EntryGroup::Events:
        return QCoreApplication::translate("zt::LedgerWords", "Events");
    case EntryGroup::BankAndShops:
        // BankAndShops and any value outside the enumeration fall through to the last name.
        break;
    }
    return QCoreApplication::translate("zt::LedgerWords", "Bank and shops");
}

QString entryDescription(const LedgerEntry& e, const Catalogue& c) {
    const EntryDetails& d = e.details;
    // The destination name is empty outside 1..kGalaxies and is used only by the departure and
    // landing sentences.
    const QString destination = d.destination >= 1 && d.destination <= kGalaxies
                                    ? name(c.galaxyNames[d.destination])
                                    : QString();
    switch (e.kind) {
    case EntryKind::Purchase:
        return trade(QT_TRANSLATE_NOOP("zt::LedgerWords", "Bought %1 %2 at %3"), e, c);
    case EntryKind::Sale:
        return trade(QT_TRANSLATE_NOOP("zt::LedgerWords", "Sold %1 %2 at %3"), e, c);
    case EntryKind::Scrap:
        return trade(QT_TRANSLATE_NOOP("zt::LedgerWords", "Scrapped %1 %2 at %3"), e, c);
    case EntryKind::Loan:
        return QCoreApplication::translate("zt::LedgerWords", "Borrowed %1")
            .arg(moneyText(e.debtChange));
    case EntryKind::Repayment:
        // The sign of debtChange is flipped, so a fall in the debt of 5,000 reads "Repaid $5,000".
        return QCoreApplication::translate("zt::LedgerWords", "Repaid %1")
            .arg(moneyText(-e.debtChange));
    case EntryKind::Fuel:
        return QCoreApplication::translate("zt::LedgerWords", "Bought %1 units of fuel")
            .arg(d.units);
    case EntryKind::Shields:
        return QCoreApplication::translate("zt::LedgerWords", "Repaired %1 shield units")
            .arg(d.units);
    case EntryKind::NewShip:
        // The shipyard takes the old ship and pays nothing for it.
        return QCoreApplication::translate("zt::LedgerWords",
                                           "Bought a %1 for %2; the %3 fetched %4")
            .arg(shipName(d.ship, c), moneyText(e.price), shipName(e.previousShip, c),
                 moneyText(0));
    case EntryKind::Departure: {
        // The toll is the money paid out on leaving, and the interest is the change in the debt.
        QString text =
            QCoreApplication::translate("zt::LedgerWords", "Left for %1: toll %2, interest %3")
                .arg(destination, moneyText(e.moneyOut), moneyText(e.debtChange));
        // The trend shift is appended after the interest.
        if (d.trendsShifted)
            text += QCoreApplication::translate("zt::LedgerWords", "; consumer trends shifted");
        return text;
    }
    case EntryKind::Hazard:
        return hazard(e, c);
    case EntryKind::Pirates:
        return pirates(e);
    case EntryKind::Irs:
        return irs(e);
    case EntryKind::Landing:
        // Landing, and any kind outside the enumeration, falls through to the landing sentence.
        break;
    }
    return QCoreApplication::translate("zt::LedgerWords", "Landed at %1").arg(destination);
}

} // namespace zt
