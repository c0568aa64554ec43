// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TradeList.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>
#include <cstring>

namespace zt {

namespace {

// Column widths of the rows, in characters of the fixed-pitch font.
constexpr int kNameColumn = 24;
constexpr int kPriceColumn = 13;
constexpr int kQuantityColumn = 14;

// Pads `field` with blanks to `width` characters of the list's font, as drawn: a Japanese or
// Chinese name is wider than its count of characters (and the blanks after it may be drawn
// narrower), and the row's columns still line up with the others, to half a blank. `column`
// is where the field's column starts, in pixels, and becomes where the next one starts. A
// field that fills its column is followed by one blank.
void padTo(QString& row, const QString& field, int width, const QFontMetricsF& metrics,
           qreal& column) {
    const qreal blank = metrics.horizontalAdvance(QLatin1Char(' '));
    column += width * blank;
    row += field + QLatin1Char(' ');
    while (metrics.horizontalAdvance(row + QLatin1Char(' ')) <= column + blank / 2)
        row += QLatin1Char(' ');
    column = std::max(column, metrics.horizontalAdvance(row));
}

QString withoutColons(QString caption) {
    while (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed();
}

} // namespace

QString TradeList::rowText(const QString& name, const QString& price, const QString& quantity) {
    const QFontMetricsF metrics(listFont());
    QString row;
    qreal column = 0;
    padTo(row, name, kNameColumn, metrics, column);
    padTo(row, price, kPriceColumn, metrics, column);
    padTo(row, quantity, kQuantityColumn, metrics, column);
    return row;
}

QFont TradeList::listFont() {
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

TradeList::TradeList(const char* name, int rows, int mostRows, QWidget* parent)
    : QListWidget(parent) {
    setObjectName(QString::fromLatin1(name));
    setFont(listFont());
    // The last column holds at most a heading's worth of digits; the rest of its padding
    // needs no room. A list that can hold more rows than it shows needs its scroll bar.
    const int row = kNameColumn + kPriceColumn + int(std::strlen("Quantity:"));
    const QFontMetrics metrics(listFont());
    const QStyle* style = this->style();
    const int frame = 2 * frameWidth();
    const int textMargins =
        2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    const int scrollBar =
        mostRows > rows ? style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
    setMinimumWidth(metrics.horizontalAdvance(QString(row, QLatin1Char('0'))) + frame +
                    textMargins + scrollBar);
    setMinimumHeight((metrics.height() + 2) * rows + frame);
    // Only the padding after the last column can be out of sight: no scroll bar, no "…".
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    connect(this, &QListWidget::itemDoubleClicked, this, &TradeList::rowChosen);
}

void TradeList::setColumns(const QStringList& captions) {
    columns_ = captions;
    setAccessibleName(heading());
}

QString TradeList::heading() const {
    return columns_.isEmpty() ? QString() : withoutColons(columns_.front());
}

void TradeList::setRows(std::vector<TradeRow> rows) {
    clear();
    rows_ = std::move(rows);
    for (const TradeRow& row : rows_)
        addItem(rowText(QString::fromStdString(row.name), QString::number(row.price),
                        QString::number(row.quantity)));
}

int TradeList::good(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size())
               ? rows_[static_cast<std::size_t>(row)].good
               : 0;
}

QString TradeList::spokenRow(int row) const {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return {};
    const TradeRow& fields = rows_[static_cast<std::size_t>(row)];
    const auto caption = [this](int column) {
        return withoutColons(columns_.value(column)).toLower() + QLatin1Char(' ');
    };
    return QStringList{QString::fromStdString(fields.name),
                       caption(1) + QString::number(fields.price),
                       caption(2) + QString::number(fields.quantity)}
        .join(QStringLiteral(", "));
}

void TradeList::choose(int row) {
    if (QListWidgetItem* it = item(row)) emit rowChosen(it);
}

void TradeList::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QListWidget::keyPressEvent(event);
        return;
    }
    event->accept(); // the row's dialog, not the window's default button
    if (!event->isAutoRepeat() && currentItem()) choose(currentRow());
}

} // namespace zt
