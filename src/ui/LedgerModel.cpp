// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LedgerModel.h"

#include "ui/ledger_words.h"

namespace zt {

LedgerModel::LedgerModel(const Ledger& ledger, const Catalogue& catalogue, QObject* parent)
    : QAbstractTableModel(parent), ledger_(ledger), catalogue_(catalogue) {}

// Views are told to drop every row and ask again; nothing is copied in between, since rowCount and
// data read the ledger live through the reference the model keeps, so the ledger and catalogue
// must outlive the model.
void LedgerModel::reload() {
    beginResetModel();
    endResetModel();
}

int LedgerModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows, one per ledger entry, and no entry has child
    // rows.
    return parent.isValid() ? 0 : static_cast<int>(ledger_.size());
}

int LedgerModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

QVariant LedgerModel::data(const QModelIndex& index, int role) const {
    // An index past the ledger's end, such as one a view kept before reload, gives an empty value
    // rather than reading past the entries.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const LedgerEntry& e = ledger_.entries()[static_cast<std::size_t>(index.row())];
    // The group is answered for any column, before the column is looked at.
    if (role == GroupRole) return static_cast<int>(groupOf(e.kind));
    // SortRole gets the plain amount so that sorting is numeric (for example, 900 before 1200),
    // while display gets the game's money text.
    const auto money = [role](std::int64_t amount) -> QVariant {
        if (role == SortRole) return static_cast<qlonglong>(amount);
        return moneyText(amount, true);
    };
    // Right alignment relies on the enum order: MoneyIn and every column after it hold money.
    if (role == Qt::TextAlignmentRole)
        return index.column() >= MoneyIn ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role != Qt::DisplayRole && role != SortRole) return {};
    switch (static_cast<Column>(index.column())) {
    case Time:
        // Sorted in the order things happened, also within one Earth time.
        return role == SortRole ? QVariant(index.row()) : QString::fromStdString(e.earthTime);
    case Galaxy:
        return QString::fromStdString(e.galaxyName);
    case What:
        return entryDescription(e, catalogue_);
    case MoneyIn:
        return money(e.moneyIn);
    case MoneyOut:
        return money(e.moneyOut);
    case DebtChange:
        return money(e.debtChange);
    case Profit:
        return money(e.profit);
    case Cash:
        // Cash and Debt are shown with moneyText's one-argument form, unlike the four columns
        // above.
        return role == SortRole ? QVariant(e.cash) : moneyText(e.cash);
    case Debt:
        return role == SortRole ? QVariant(e.debt) : moneyText(e.debt);
    case Columns:
        break;
    }
    return {};
}

QVariant LedgerModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const titles[Columns] = {
        QT_TR_NOOP("Earth Time"), QT_TR_NOOP("Galaxy"),    QT_TR_NOOP("What Happened"),
        QT_TR_NOOP("Money In"),   QT_TR_NOOP("Money Out"), QT_TR_NOOP("Debt Change"),
        QT_TR_NOOP("Profit"),     QT_TR_NOOP("Cash"),      QT_TR_NOOP("Debt")};
    // The titles are marked with QT_TR_NOOP so they can be extracted for translation, and tr
    // translates them each time a header is asked for; `section` indexes the table directly.
    return tr(titles[section]);
}

} // namespace zt
