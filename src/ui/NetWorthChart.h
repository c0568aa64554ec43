// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QString>
#include <QWidget>

#include <vector>

namespace zt {

// A small line chart drawn with the painter: series of dollars against a number (the Earth
// time, the game), with labelled axes and a legend, sized by the font so that it reads at any
// scale. Each series has its own colour and its own line, so that none is told by colour
// alone. A screen reader reads its figures from the accessible description.
class NetWorthChart : public QWidget {
    Q_OBJECT
  public:
    struct Series {
        QString name;
        QColor colour;
        Qt::PenStyle style;
        std::vector<double> values; // one per point
    };

    NetWorthChart(const char* name, const QString& spokenName, QWidget* parent);

    // The axes' titles, and what is drawn while there are no points.
    void setTitles(const QString& xTitle, const QString& yTitle, const QString& empty);
    // The points: their places on the horizontal axis, how a screen reader names each, and the
    // series' values at them.
    void setData(std::vector<double> xs, std::vector<QString> xTexts, std::vector<Series> series);

    const std::vector<double>& xs() const { return xs_; }
    const std::vector<Series>& series() const { return series_; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString xTitle_, yTitle_, empty_;
    std::vector<double> xs_;
    std::vector<QString> xTexts_;
    std::vector<Series> series_;
};

// The colours of the game's charts, each readable on the black ground.
inline const QColor kNetWorthColour{255, 255, 0};
inline const QColor kCashColour{110, 230, 130};
inline const QColor kDebtColour{255, 120, 120};

} // namespace zt
