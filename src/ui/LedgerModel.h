// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/catalogue.h"
#include "core/ledger.h"

#include <QAbstractTableModel>

namespace zt {

// The captain's log as a table, one row per entry: shown as the game shows money, sorted by the
// plain numbers (SortRole) and filtered by the entry's group (GroupRole).
class LedgerModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { Time, Galaxy, What, MoneyIn, MoneyOut, DebtChange, Profit, Cash, Debt, Columns };
    static constexpr int SortRole = Qt::UserRole;
    static constexpr int GroupRole = Qt::UserRole + 1;

    LedgerModel(const Ledger& ledger, const Catalogue& catalogue, QObject* parent);

    // The log changed: every row is read again.
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    const Ledger& ledger_;
    const Catalogue& catalogue_;
};

} // namespace zt
