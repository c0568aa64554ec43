// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "market/trading.h"

#include <QListWidget>
#include <QStringList>

#include <vector>

namespace zt {

// A list of a market's window: rows of a good, a price and a quantity, padded to their
// columns in a fixed-pitch font under a heading of three captions. A double-click or Enter on
// a row chooses it, and so does the row's action through the accessibility bus; a screen
// reader hears the list by its heading ("Goods For Sale") and each row by its fields ("Hard
// Drives, cost 41, quantity 2504").
class TradeList : public QListWidget {
    Q_OBJECT
  public:
    // A list named `name` in the fixed-pitch font, wide enough for a whole row, showing
    // `rows` rows of the `mostRows` it may hold.
    TradeList(const char* name, int rows, int mostRows, QWidget* parent);

    // The fixed-pitch font of the lists and their headings, so that the columns line up.
    static QFont listFont();

    // A row as the list shows it: name, price and quantity, each padded on the right to its
    // column as the font draws it; a field longer than its column is kept whole and followed
    // by one blank.
    static QString rowText(const QString& name, const QString& price, const QString& quantity);

    // The three captions of the heading over the list, such as "Goods For Sale:", "Cost:".
    void setColumns(const QStringList& captions);
    // The list's name: the first caption without its colons.
    QString heading() const;

    // Shows `rows`, one line each; nothing is current afterwards.
    void setRows(std::vector<TradeRow> rows);
    // The good of row `row`, 0 for an empty slot or no such row.
    int good(int row) const;
    // Row `row` read as its fields, each after its caption.
    QString spokenRow(int row) const;

    // Chooses row `row` as a double-click on it does.
    void choose(int row);

  signals:
    void rowChosen(QListWidgetItem* item);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QStringList columns_;
    std::vector<TradeRow> rows_; // what each line shows
};

} // namespace zt
