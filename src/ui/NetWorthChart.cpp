// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NetWorthChart.h"

#include "ui/ledger_words.h"
#include "ui/look.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace zt {

namespace {

// A step of 1, 2 or 5 times a power of ten that cuts `span` into about `parts` parts.
double niceStep(double span, int parts) {
    // `raw` is the step that would cut the span exactly; the floor keeps a zero or negative span
    // away from log10. Example: span 9000, parts 4 gives raw 2250 and power 1000; 2250 is above
    // 1000 and 2000 but not 5000, so the step is 5000.
    const double raw = std::max(span / parts, 1e-9);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double f : {1.0, 2.0, 5.0})
        if (raw <= f * power) return f * power;
    // Reached only when raw lies above five times its power of ten, so the next power of ten is
    // the step.
    return 10 * power;
}

// The ticks from `lo` or below to `hi` or above, at least `least` apart.
std::vector<double> ticks(double lo, double hi, int parts, double least = 0) {
    // `least` keeps a step of at least 1 on an axis of whole numbers, where niceStep could return
    // 0.2 or 0.5.
    const double step = std::max(niceStep(hi - lo, parts), least);
    std::vector<double> out;
    // The small offset stops a `hi` that already sits on a tick from gaining one more. Example: lo
    // -1200, hi 9000: the span 10200 over 4 gives step 5000, the first tick floor(-0.24)·5000 =
    // -5000, the last 2·5000, so the ticks are -5000, 0, 5000 and 10000.
    const double last = std::ceil(hi / step - 1e-9) * step;
    // The tolerance keeps the last tick even when repeated additions drift a hair above `last`.
    for (double t = std::floor(lo / step) * step; t <= last + step * 1e-6; t += step)
        out.push_back(t);
    return out;
}

QString axisNumber(double v, double step) {
    // Just enough decimals to show the step: 0.2 needs ceil(0.699) = 1 and 0.05 needs ceil(1.301)
    // = 2.
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step)));
    return QString::number(v, 'f', decimals);
}

} // namespace

NetWorthChart::NetWorthChart(const char* name, const QString& spokenName, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QString::fromLatin1(name));
    setAccessibleName(spokenName);
    // Reached with Tab, so that a screen reader reads the figures.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void NetWorthChart::setTitles(const QString& xTitle, const QString& yTitle, const QString& empty) {
    xTitle_ = xTitle;
    yTitle_ = yTitle;
    empty_ = empty;
    update();
}

void NetWorthChart::setData(std::vector<double> xs, std::vector<QString> xTexts,
                            std::vector<Series> series) {
    xs_ = std::move(xs);
    xTexts_ = std::move(xTexts);
    series_ = std::move(series);
    QStringList points;
    for (std::size_t i = 0; i < xs_.size(); ++i) {
        QStringList values;
        for (const Series& s : series_)
            values << s.name + QLatin1Char(' ') + moneyText(std::llround(s.values[i]));
        points << xTexts_[i] + QStringLiteral(": ") + values.join(QStringLiteral(", "));
    }
    // The empty text used here is `empty_` as it stands at this call, so setTitles comes first for
    // it to be read.
    setAccessibleDescription(points.isEmpty() ? empty_ : points.join(QStringLiteral("; ")));
    update();
}

QSize NetWorthChart::minimumSizeHint() const {
    // Sizes in characters and lines of the widget's font, so the chart grows with the font.
    return {charsWide(this, 44), linesHigh(this, 11)};
}

QSize NetWorthChart::sizeHint() const {
    return {charsWide(this, 80), linesHigh(this, 20)};
}

void NetWorthChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor text = palette().color(QPalette::WindowText);
    const QColor grid(70, 70, 84);
    p.fillRect(rect(), palette().color(QPalette::Base));
    // The frame takes the highlight colour while the chart has the focus, so reaching it with Tab
    // shows.
    p.setPen(hasFocus() ? palette().color(QPalette::Highlight) : edgeColour());
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const QFontMetrics fm = fontMetrics();
    const int line = fm.height();
    const int pad = fm.averageCharWidth();

    // The legend across the top: a piece of each series' line and its name.
    int x = pad * 2;
    const int legendY = pad + line / 2;
    for (const Series& s : series_) {
        p.setPen(QPen(s.colour, 2.5, s.style));
        p.drawLine(x, legendY, x + 4 * pad, legendY);
        x += 5 * pad;
        p.setPen(text);
        p.drawText(x, pad, fm.horizontalAdvance(s.name) + pad, line, Qt::AlignVCenter, s.name);
        x += fm.horizontalAdvance(s.name) + 3 * pad;
    }
    // With no points the legend is still drawn, then the empty text over the middle.
    if (xs_.empty()) {
        p.setPen(text);
        p.drawText(rect(), Qt::AlignCenter, empty_);
        return;
    }

    // Both bounds start at 0, so zero is always inside the vertical axis, even when every value is
    // positive.
    double lo = 0, hi = 0;
    for (const Series& s : series_)
        for (double v : s.values) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    // Flat values, such as all zero, get a span of 1, so niceStep and py never divide by zero.
    if (hi - lo < 1) hi = lo + 1;
    const std::vector<double> yTicks = ticks(lo, hi, 4);
    // The axis stretches to the outer ticks, so the top and bottom gridlines frame the plot.
    lo = yTicks.front();
    hi = yTicks.back();
    const auto [minX, maxX] = std::minmax_element(xs_.begin(), xs_.end());
    double left = *minX, right = *maxX;
    // A single point, or points all at one place, is widened by 1 on each side so px never divides
    // by zero.
    if (right - left < 1e-9) {
        left -= 1;
        right += 1;
    }
    // Points at whole numbers (games) get whole ticks.
    const bool whole =
        std::all_of(xs_.begin(), xs_.end(), [](double v) { return v == std::floor(v); });
    std::vector<double> xTicks = ticks(left, right, 5, whole ? 1.0 : 0.0);
    // The step is read before out-of-range ticks are dropped, since the horizontal axis is not
    // stretched to its ticks as the vertical one is.
    const double xStep = xTicks.size() > 1 ? xTicks[1] - xTicks[0] : 1;
    std::erase_if(xTicks, [&](double t) { return t < left - 1e-9 || t > right + 1e-9; });

    int labelWidth = 0;
    for (double t : yTicks)
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(moneyText(std::llround(t))));
    // Only the top-left corner counts: room for the rotated title, the widest money label and
    // padding.
    const QRect plot(line + labelWidth + 2 * pad, 2 * pad + line, 0, 0);
    QRect area = plot;
    // The right edge leaves half the last label's width so that label is not clipped.
    area.setRight(width() - 3 * pad - fm.horizontalAdvance(axisNumber(right, xStep)) / 2);
    area.setBottom(height() - 2 * line - pad);
    // Too small a widget keeps only the frame, legend and titles-free background.
    if (area.width() < 10 || area.height() < 10) return;
    const auto px = [&](double v) {
        return area.left() + (v - left) / (right - left) * area.width();
    };
    // Screen y grows downward, so `lo` maps to the bottom edge.
    const auto py = [&](double v) { return area.bottom() - (v - lo) / (hi - lo) * area.height(); };

    for (double t : yTicks) {
        p.setPen(grid);
        p.drawLine(QPointF(area.left(), py(t)), QPointF(area.right(), py(t)));
        p.setPen(text);
        p.drawText(QRectF(line + pad, py(t) - line / 2.0, labelWidth, line),
                   Qt::AlignRight | Qt::AlignVCenter, moneyText(std::llround(t)));
    }
    for (double t : xTicks) {
        p.setPen(grid);
        p.drawLine(QPointF(px(t), area.top()), QPointF(px(t), area.bottom()));
        p.setPen(text);
        const QString label = axisNumber(t, xStep);
        const int w = fm.horizontalAdvance(label);
        // A box twice the label's width, centred on the tick, keeps the label centred under its
        // gridline.
        p.drawText(QRectF(px(t) - w, area.bottom() + pad / 2.0, 2 * w, line), Qt::AlignCenter,
                   label);
    }
    p.setPen(edgeColour());
    p.drawLine(area.bottomLeft(), area.bottomRight());
    p.drawLine(area.bottomLeft(), area.topLeft());
    p.setPen(text);
    p.drawText(QRect(area.left(), height() - line - pad / 2, area.width(), line), Qt::AlignCenter,
               xTitle_);
    p.save();
    // The vertical title is drawn turned a quarter left about a point at the plot's middle height.
    p.translate(pad / 2.0, area.center().y());
    p.rotate(-90);
    p.drawText(QRect(-area.height() / 2, 0, area.height(), line), Qt::AlignCenter, yTitle_);
    p.restore();

    for (const Series& s : series_) {
        QPainterPath path;
        for (std::size_t i = 0; i < xs_.size(); ++i) {
            const QPointF at(px(xs_[i]), py(s.values[i]));
            if (i == 0) {
                path.moveTo(at);
            } else {
                path.lineTo(at);
            }
        }
        p.setPen(QPen(s.colour, 2.5, s.style, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        // Dots only for 40 points or fewer, so a long history stays a plain line.
        if (xs_.size() <= 40) {
            p.setBrush(s.colour);
            for (std::size_t i = 0; i < xs_.size(); ++i)
                p.drawEllipse(QPointF(px(xs_[i]), py(s.values[i])), 2.5, 2.5);
        }
    }
}

} // namespace zt
