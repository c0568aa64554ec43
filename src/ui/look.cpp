// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <vector>

namespace zt {

namespace {

// Fusion, with the edges of controls and the focus ring made to stand out on black. Fusion
// draws an edge a shade darker than the Window colour, which is black here; these controls
// paint no ground of their own, so they are drawn with a Window colour from which that shade
// comes out as edgeColour(). Fusion's own focus rectangle is nearly transparent; ours is a
// solid ring in the selection colour.
class SpaceStyle : public QProxyStyle {
  public:
    SpaceStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        switch (element) {
        case PE_FrameFocusRect:
            if (option->state & State_KeyboardFocusChange) {
                painter->save();
                painter->setRenderHint(QPainter::Antialiasing, true);
                painter->setPen(QPen(option->palette.color(QPalette::Highlight), 1.5));
                painter->setBrush(Qt::NoBrush);
                painter->drawRoundedRect(QRectF(option->rect).adjusted(0.75, 0.75, -0.75, -0.75), 2,
                                         2);
                painter->restore();
            }
            return;
        case PE_IndicatorRadioButton:
        case PE_IndicatorCheckBox:
        case PE_PanelButtonCommand:
            if (withEdges<QStyleOptionButton>(element, option, painter, widget)) return;
            break;
        case PE_Frame:
            // The frames of lists and text boxes; plain frames only group things and stay dark.
            if (qobject_cast<const QAbstractScrollArea*>(widget)) {
                drawEdge(option->rect, painter);
                return;
            }
            break;
        case PE_PanelMenu: // a menu, a window of its own, is framed on the black
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            drawEdge(option->rect, painter);
            return;
        case PE_FrameLineEdit:
            if (withEdges<QStyleOptionFrame>(element, option, painter, widget)) return;
            break;
        default:
            break;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

  private:
    // Filled rather than stroked, so that no scale factor rounds the edge away under the
    // contents.
    static void drawEdge(const QRect& r, QPainter* painter) {
        for (const QRect& side :
             {QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.bottom(), r.width(), 1),
              QRect(r.left(), r.top(), 1, r.height()), QRect(r.right(), r.top(), 1, r.height())})
            painter->fillRect(side, edgeColour());
    }

    template <class Option>
    bool withEdges(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const {
        const auto* typed = qstyleoption_cast<const Option*>(option);
        if (!typed) return false;
        Option lit(*typed);
        lit.palette = edgePalette(typed->palette);
        QProxyStyle::drawPrimitive(element, &lit, painter, widget);
        return true;
    }
};

// Gives the whole program the style and the palette, once: menus, message boxes and file
// dialogs are windows of their own and take the program's palette, not their parent's.
void useSpaceLookEverywhere() {
    static const bool done = [] {
        QApplication::setStyle(new SpaceStyle);
        QApplication::setPalette(spacePalette());
        return true;
    }();
    (void)done;
}

} // namespace

QColor edgeColour() {
    return {128, 128, 140};
}

QPalette edgePalette(const QPalette& palette) {
    // Each widget that inherits its palette holds a copy of its own, with a key of its own:
    // palettes are matched by their colours, and the keys already seen are remembered. There
    // are a handful of palettes in a run; the lists start again past a few dozen.
    struct Changed {
        QPalette from, lit;
    };
    constexpr std::size_t kMostPalettes = 64;
    constexpr qsizetype kMostKeys = 1024;
    static std::vector<Changed> changed;
    static QHash<qint64, std::size_t> byKey;
    std::size_t at = 0;
    if (const auto known = byKey.constFind(palette.cacheKey()); known != byKey.cend()) {
        at = *known;
    } else {
        const auto same = std::find_if(changed.begin(), changed.end(),
                                       [&](const Changed& c) { return c.from == palette; });
        at = static_cast<std::size_t>(same - changed.begin());
        if (same == changed.end()) {
            if (changed.size() >= kMostPalettes) {
                changed.clear();
                byKey.clear();
                at = 0;
            }
            QPalette lit(palette);
            lit.setColor(QPalette::Window, edgeColour().lighter(140));
            changed.push_back({palette, lit});
        }
        if (byKey.size() >= kMostKeys) byKey.clear();
        byKey.insert(palette.cacheKey(), at);
    }
    // The colour group in use (active, inactive, disabled) is the control's own.
    QPalette lit = changed[at].lit;
    lit.setCurrentColorGroup(palette.currentColorGroup());
    return lit;
}

QPalette spacePalette() {
    QPalette p;
    const QColor black(0, 0, 0), light(225, 225, 235), panel(40, 40, 52);
    p.setColor(QPalette::Window, black);
    p.setColor(QPalette::WindowText, light);
    p.setColor(QPalette::Base, QColor(16, 16, 24));
    p.setColor(QPalette::AlternateBase, panel);
    p.setColor(QPalette::Text, light);
    p.setColor(QPalette::PlaceholderText, QColor(140, 140, 150));
    p.setColor(QPalette::Button, panel);
    p.setColor(QPalette::ButtonText, light);
    // Light enough for the ring Fusion draws around a focused button or box (a shade darker)
    // to stand out on black, dark enough for white text on a chosen row.
    p.setColor(QPalette::Highlight, QColor(30, 120, 200));
    p.setColor(QPalette::HighlightedText, kWhite);
    p.setColor(QPalette::ToolTipBase, panel);
    p.setColor(QPalette::ToolTipText, light);
    p.setColor(QPalette::Link, QColor(110, 170, 255));
    p.setColor(QPalette::Light, QColor(90, 90, 110));
    p.setColor(QPalette::Midlight, QColor(70, 70, 90));
    p.setColor(QPalette::Mid, QColor(55, 55, 70));
    p.setColor(QPalette::Dark, QColor(25, 25, 32));
    p.setColor(QPalette::Shadow, black);
    // Greyed captions are still read (what a button would do), so they stay legible.
    const QColor dim(140, 140, 150);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, dim);
    p.setColor(QPalette::Disabled, QPalette::Button, QColor(24, 24, 30));
    return p;
}

void applySpaceLook(QWidget* window) {
    useSpaceLookEverywhere();
    window->setPalette(spacePalette());
    window->setAutoFillBackground(true);
}

QFont scaledFont(QFont font, double scale) {
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * scale);
    } else {
        font.setPixelSize(qRound(font.pixelSize() * scale));
    }
    return font;
}

int charsWide(const QWidget* widget, int characters) {
    return widget->fontMetrics().averageCharWidth() * characters;
}

int linesHigh(const QWidget* widget, double lines) {
    return qRound(widget->fontMetrics().lineSpacing() * lines);
}

QLabel* headingLabel(const char* objectName, const QString& text, double scale, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    QFont big = scaledFont(label->font(), scale);
    big.setBold(true);
    label->setFont(big);
    label->setAlignment(Qt::AlignCenter);
    setTextColour(label, kYellow);
    return label;
}

void setTextColour(QLabel* label, const QColor& colour) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

QColor textColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

QIcon gameIcon(bool largeSizesToo) {
    // The pictures are built into the program, so the build tree and every install show the
    // same icon; the desktop's menu finds its own in the icon theme.
    QIcon icon;
    const auto add = [&icon](int size) {
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/" ZT_APP_ID ".png").arg(size),
                     QSize(size, size));
    };
    for (int size : kWindowIconSizes)
        add(size);
    if (largeSizesToo)
        for (int size : kLargeWindowIconSizes)
            add(size);
    return icon;
}

void wearGameIcon(const QWidget& window) {
    QApplication::setWindowIcon(gameIcon(window.devicePixelRatio() > 1.0));
}

namespace {

// Waits for the first frame of a window, then does its work right after that frame is on
// screen, not in its way.
class FirstFrameWatch : public QObject {
  public:
    FirstFrameWatch(QWindow* window, std::function<void()> then)
        : QObject(window), then_(std::move(then)) {
        window->installEventFilter(this);
        // A window started minimised or on another workspace is drawn only when the player
        // looks at it; what waits for it must not wait that long.
        QTimer::singleShot(kLongestWait, this, [this] { go(); });
    }

    static void after(std::function<void()> then) { QTimer::singleShot(0, qApp, std::move(then)); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) go();
        return false;
    }

  private:
    static constexpr int kLongestWait = 1000; // milliseconds

    void go() {
        if (!then_) return;
        parent()->removeEventFilter(this);
        after(std::move(then_));
        then_ = nullptr;
        deleteLater();
    }

    std::function<void()> then_;
};

} // namespace

void afterFirstFrame(QWidget& window, std::function<void()> then) {
    window.winId(); // the window system's window, whose first frame is watched
    QWindow* handle = window.windowHandle();
    if (handle->isExposed())
        FirstFrameWatch::after(std::move(then));
    else
        new FirstFrameWatch(handle, std::move(then));
}

} // namespace zt
