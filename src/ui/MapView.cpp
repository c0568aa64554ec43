// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MapView.h"

#include "ui/GameSession.h"
#include "ui/look.h"
#include "ui/map_widgets.h"
#include "ui/media_files.h"

#include <QAccessible>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zt {

namespace {

// The map's geometry in pixels at its usual size: each cell's box, the distance between
// boxes, the picture inside a box, the name beneath it and the margin left for the flash
// around the whole grid. Every figure scales with the map.
constexpr int kBox = 88;
// Boxes are 88 pixels wide on a 94-pixel pitch across and a 92-pixel pitch down, which leaves 6
// pixels between boxes in a row and 4 between rows at the usual size.
constexpr int kPitchX = 94;
constexpr int kPitchY = 92;
constexpr int kPicture = 64;
constexpr int kPictureTop = 4;
constexpr int kNameHeight = 17;
constexpr int kMargin = 6;
constexpr int kFlashThickness = 3;
constexpr int kBoxThickness = 2;
// The usual size is both margins plus one pitch for each column or row after the first, plus one
// box for the last column or row.
constexpr QSize kUsualSize(2 * kMargin + (kColumns - 1) * kPitchX + kBox,
                           2 * kMargin + (kRows - 1) * kPitchY + kBox);
// The smallest map, as a share of the usual size, and the smallest share of the usual name
// size, so that names stay readable.
constexpr double kSmallest = 0.7;
// placeCells scales the names by max(k, 0.9). At the smallest map (k = 0.7), names are still drawn
// at 0.9 of their usual size, while the boxes shrink to 0.7.
constexpr double kSmallestNames = 0.9;
// The keyboard's marker: dashed cyan (15:1 against the black ground), inside the box.
const QColor kMarkerColour(0, 255, 255);
// The marker sits 4 pixels inside each side of the box, so an 88-pixel box gets an 80 by 80
// marker.
constexpr int kMarkerInset = 4;
constexpr int kMarkerThickness = 2;

// Rounds to the nearest pixel, not down: scaled(0.7, 88) is 61.6, which gives 62.
int scaled(double k, int pixels) {
    return static_cast<int>(std::lround(k * pixels));
}

} // namespace

// The canvas starts at the usual size and can shrink to 70% of it. The event filter routes the
// canvas's resizes, focus changes and keys to eventFilter. Cells are not made here, so placeCells
// at this point only sizes the flash.
MapView::MapView(GameSession& session, QWidget* parent)
    : QGroupBox(tr("Map"), parent), session_(session) {
    setObjectName(QStringLiteral("Frame1"));
    canvas_ = new MapCanvas(kUsualSize, this);
    canvas_->setObjectName(QStringLiteral("mapCanvas"));
    canvas_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    canvas_->setMinimumSize(scaled(kSmallest, kUsualSize.width()),
                            scaled(kSmallest, kUsualSize.height()));
    canvas_->resize(kUsualSize);
    // Names start at 85% of the canvas font. placeCells scales them further for each map size.
    nameFont_ = scaledFont(canvas_->font(), 0.85);
    zoomGraphic_ = new Outline(kRed, kFlashThickness, canvas_);
    zoomGraphic_->setObjectName(QStringLiteral("zoomGraphic"));
    zoomGraphic_->hide();
    marker_ = new Outline(kMarkerColour, kMarkerThickness, canvas_, true);
    marker_->setObjectName(QStringLiteral("mapFocusMarker"));
    marker_->hide();
    zoomTimer_ = new QTimer(this);
    zoomTimer_->setObjectName(QStringLiteral("zoomTimer"));
    // zoomTimer_Timer toggles the flash on each 200 ms tick and stops after the fourth tick. The
    // flash is therefore shown twice in about 800 ms.
    zoomTimer_->setInterval(200);
    connect(zoomTimer_, &QTimer::timeout, this, &MapView::zoomTimer_Timer);
    placeCells();
    canvas_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(canvas_);

    connect(&session_, &GameSession::layoutChanged, this, &MapView::rebuild);
    connect(&session_, &GameSession::destinationPicked, this, [this](int previousCell) {
        // The old destination's box is hidden and the new destination gets a white box before the
        // spoken names are rebuilt.
        showPicked(previousCell);
        nameGalaxies();
        // A pick by mouse brings the marker along; a new reckoning of the route leaves it.
        if (previousCell != session_.state().selectedCell) markCell(session_.state().selectedCell);
    });
    connect(&session_, &GameSession::mapFlashStarted, this, [this] {
        // Resetting the tick count lets a new flash run its full four ticks, even if one was
        // already running.
        zoomTicks_ = 0;
        zoomTimer_->start();
    });
    connect(&session_, &GameSession::departed, this, [this](int from) {
        // Galaxy cells are numbered from 1, so the outline array is indexed with cell - 1.
        mapOutline_[static_cast<std::size_t>(session_.state().galaxies[from].cell() - 1)]->hide();
        nameGalaxies();
    });
    connect(&session_, &GameSession::arrived, this, [this](int to) {
        // On arrival, the new location gets its red box, and the keyboard marker moves to it.
        showBox(session_.state().galaxies[to].cell(), kRed, BoxMark::here);
        nameGalaxies();
        markHere();
    });
    connect(&session_, &GameSession::searchShown, this, &MapView::showSearch);
    connect(&session_, &GameSession::searchEnded, this, [this] {
        // Dropping the search clears its green and red boxes and the extra words in the spoken
        // names.
        search_.reset();
        showUsualOutlines();
        nameGalaxies();
    });
}

// The cells are made with the first map laid out: before a game the map shows none, and the
// start does not wait for them. They go beneath the flash and the keyboard's marker.
void MapView::makeCells() {
    // The first picture doubles as the flag that the cells exist, so later calls from rebuild do
    // nothing.
    if (mapImage_[0]) return;
    for (int i = 0; i < kCells; ++i) {
        const QString index = QString::number(i);

        auto* box = new Outline(kRed, kBoxThickness, canvas_);
        box->setObjectName(QStringLiteral("mapOutline_") + index);
        box->hide();
        mapOutline_[static_cast<std::size_t>(i)] = box;

        auto* picture = new MapPicture(canvas_);
        picture->setObjectName(QStringLiteral("mapImage_") + index);
        picture->hide();
        connect(picture, &MapPicture::clicked, this,
                [this, i] { session_.pickDestination(i + 1); });
        mapImage_[static_cast<std::size_t>(i)] = picture;

        auto* name = new QLabel(canvas_);
        name->setObjectName(QStringLiteral("mapImageLabel_") + index);
        name->setAlignment(Qt::AlignCenter);
        name->setTextFormat(Qt::PlainText);
        // Mouse events pass through the name to the widget beneath it.
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        name->hide();
        mapImageLabel_[static_cast<std::size_t>(i)] = name;
    }
    // Widgets made later are drawn on top, so the flash and marker are raised again to stay above
    // the new cells.
    zoomGraphic_->raise();
    marker_->raise();
    placeCells();
}

const QPixmap& MapView::galaxyPicture(int galaxy) {
    // Each picture is loaded once from Graphics/<galaxy>.jpg in the data folder; galaxy 3 reads
    // Graphics/3.jpg. A picture that fails to load stays null, so the load is tried again on the
    // next call.
    QPixmap& picture = pictures_[static_cast<std::size_t>(galaxy - 1)];
    if (picture.isNull())
        picture = loadPicture(
            QDir(session_.dataFolder()).filePath(QStringLiteral("Graphics/%1.jpg").arg(galaxy)));
    return picture;
}

void MapView::rebuild() {
    makeCells();
    const GameState& state = session_.state();
    // A search result describes the old layout, so it is dropped before the cells are refilled.
    search_.reset();
    for (int cell = 1; cell <= kCells; ++cell) {
        const auto i = static_cast<std::size_t>(cell - 1);
        const int g = state.cellGalaxy[cell];
        // Only cell values from 1 to kGalaxies count as a galaxy. Any other cell has its picture
        // and name cleared and hidden.
        if (g >= 1 && g <= kGalaxies) {
            showPicture(cell);
            mapImage_[i]->show();
            mapImageLabel_[i]->setText(QString::fromStdString(state.galaxies[g].name));
            mapImageLabel_[i]->show();
        } else {
            mapImage_[i]->clear();
            mapImage_[i]->hide();
            mapImageLabel_[i]->clear();
            mapImageLabel_[i]->hide();
        }
    }
    showUsualOutlines();
    nameGalaxies();
    markHere();
    // Screen readers are told that the canvas's children changed, so they can re-read the cells.
    if (QAccessible::isActive()) {
        QAccessibleEvent reordered(canvas_, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
    }
}

void MapView::placeCells() {
    const QSize room = canvas_->size();
    // k is the smaller of the two stretch ratios, so the grid keeps its shape. It is centred
    // across the canvas and kept at the top.
    const double k = std::min(room.width() / double(kUsualSize.width()),
                              room.height() / double(kUsualSize.height()));
    const QSize grid(scaled(k, kUsualSize.width()), scaled(k, kUsualSize.height()));
    const int left = (room.width() - grid.width()) / 2;
    const QFont font = scaledFont(nameFont_, std::max(k, kSmallestNames));
    const int box = scaled(k, kBox);
    const int nameHeight = std::max(scaled(k, kNameHeight), QFontMetrics(font).height() + 1);
    const int top = scaled(k, kPictureTop);
    // The picture shrinks when the name needs more room. At k = 1 with a 16-pixel font, the name
    // is 17 high, so 88 - 4 - 1 - 17 - 2 = 64 and the picture keeps its 64 pixels.
    const int picture = std::min(scaled(k, kPicture), box - top - 1 - nameHeight - kBoxThickness);
    // The flash covers the whole grid even before any cells exist.
    zoomGraphic_->setGeometry(left, 0, grid.width(), grid.height());
    if (!mapImage_[0]) return; // no map yet
    for (int i = 0; i < kCells; ++i) {
        const auto n = static_cast<std::size_t>(i);
        // The margin and the pitch are scaled together. At k = 1, the third column starts at left
        // + 6 + 2 × 94 = left + 194.
        const int x = left + scaled(k, kMargin + (i % kColumns) * kPitchX);
        const int y = scaled(k, kMargin + (i / kColumns) * kPitchY);
        mapOutline_[n]->setGeometry(x, y, box, box);
        mapImage_[n]->setGeometry(x + (box - picture) / 2, y + top, picture, picture);
        mapImageLabel_[n]->setFont(font);
        mapImageLabel_[n]->setGeometry(x + kBoxThickness, y + box - kBoxThickness - nameHeight,
                                       box - 2 * kBoxThickness, nameHeight);
    }
    // Pictures are rescaled only when their side changes, and hidden cells are skipped.
    if (picture != picturePixels_) {
        picturePixels_ = picture;
        for (int cell = 1; cell <= kCells; ++cell)
            if (!mapImage_[static_cast<std::size_t>(cell - 1)]->isHidden()) showPicture(cell);
    }
    // The marker follows the marked box to its new geometry.
    placeMarker();
}

// Pictures are scaled once for each new size, never as they are painted, and to the
// screen's own pixels, so that a picture drawn at twice the size stays sharp on a screen
// scaled up.
void MapView::showPicture(int cell) {
    MapPicture* image = mapImage_[static_cast<std::size_t>(cell - 1)];
    const QPixmap& original = galaxyPicture(session_.state().cellGalaxy[cell]);
    const qreal ratio = image->devicePixelRatio();
    // The side is counted in device pixels. A 64-pixel picture at ratio 2 becomes a 128 by 128
    // pixmap with ratio 2, which shows as 64 logical pixels.
    const QSize side = QSize(picturePixels_, picturePixels_) * ratio;
    // A missing picture, or one already at the right size and ratio, is shown as is, with no new
    // copy.
    if (original.isNull() || (original.size() == side && original.devicePixelRatio() == ratio)) {
        image->setPixmap(original);
        return;
    }
    QPixmap scaled = original.scaled(side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    image->setPixmap(scaled);
}

void MapView::showBox(int cell, const QColor& colour, BoxMark mark) {
    Outline* box = mapOutline_[static_cast<std::size_t>(cell - 1)];
    box->setBorderColour(colour);
    box->setMark(mark);
    box->show();
}

void MapView::showUsualOutlines() {
    if (!mapImage_[0]) return; // no map yet
    for (Outline* box : mapOutline_)
        box->hide();
    const GameState& state = session_.state();
    // With no game in progress, every box stays hidden. Otherwise the shown galaxy gets a red box,
    // plus a white box on the destination if one is selected.
    if (!state.inProgress()) return;
    showBox(state.galaxies[session_.shownGalaxy()].cell(), kRed, BoxMark::here);
    if (state.selectedCell != kNoCell) showBox(state.selectedCell, kWhite, BoxMark::destination);
}

void MapView::showPicked(int previousCell) {
    const GameState& state = session_.state();
    const int here = state.galaxies[session_.shownGalaxy()].cell();
    // The previous destination's box is hidden unless it is the current location, whose red box
    // must stay.
    if (previousCell != kNoCell && previousCell != here)
        mapOutline_[static_cast<std::size_t>(previousCell - 1)]->hide();
    showBox(state.selectedCell, kWhite, BoxMark::destination);
}

void MapView::showSearch(const GoodSearch& found) {
    for (Outline* box : mapOutline_)
        box->hide();
    const GameState& state = session_.state();
    for (int g : found.supplying)
        showBox(state.galaxies[g].cell(), kGreen, BoxMark::supplying);
    for (int g : found.demanding)
        showBox(state.galaxies[g].cell(), kRed, BoxMark::demanding);
    // The result is kept so that nameGalaxies can add it to the spoken names until the search ends
    // or the map is rebuilt.
    search_ = found;
    nameGalaxies();
}

void MapView::nameGalaxies() {
    const GameState& state = session_.state();
    const bool playing = state.inProgress();
    const int here = playing ? state.galaxies[session_.shownGalaxy()].cell() : kNoCell;
    const auto among = [](const std::vector<int>& galaxies, int g) {
        return std::find(galaxies.begin(), galaxies.end(), g) != galaxies.end();
    };
    for (int cell = 1; cell <= kCells; ++cell) {
        const int g = state.cellGalaxy[cell];
        if (g < 1 || g > kGalaxies) continue;
        QString name = QString::fromStdString(state.galaxies[g].name);
        // For example, the spoken name becomes "<name>, current location". The destination's words
        // are added only when it is not the current location.
        if (cell == here) name += tr(", current location");
        if (playing && cell == state.selectedCell && cell != here)
            name += tr(", selected destination");
        if (search_ && among(search_->supplying, g)) name += tr(", supplies the searched good");
        if (search_ && among(search_->demanding, g)) name += tr(", demands the searched good");
        mapImage_[static_cast<std::size_t>(cell - 1)]->setSpokenName(name);
    }
}

bool MapView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != canvas_) return QGroupBox::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
        placeCells();
        break;
    case QEvent::FocusIn: {
        // Only Tab, Backtab and shortcut focus turn the marker on. A mouse focus leaves
        // keyboardFocus_ as it was.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::ShortcutFocusReason)
            keyboardFocus_ = true;
        markCell(markedCell_);
        // The marked galaxy's focus is told after the map's own, which Qt tells once the
        // map has the focus.
        QMetaObject::invokeMethod(
            this, [this] { markCell(markedCell_); }, Qt::QueuedConnection);
        break;
    }
    case QEvent::FocusOut:
        // Only a focus loss by mouse turns the keyboard marker off. Losing focus for other reasons
        // keeps the flag, but placeMarker still hides the marker while the canvas lacks focus.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            keyboardFocus_ = false;
        markCell(markedCell_);
        break;
    case QEvent::KeyPress: {
        // Keys held with Ctrl or Alt are the menus' shortcuts.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning false passes the key on unhandled, so menu shortcuts and keys the map does not
        // use still work.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) ||
            !handleKey(key->key()))
            return false;
        // A key that the map handles after a mouse focus turns the marker on.
        if (!keyboardFocus_) {
            keyboardFocus_ = true;
            placeMarker();
        }
        return true;
    }
    default:
        break;
    }
    return false;
}

bool MapView::handleKey(int key) {
    // With nothing marked, such as before a game, no key is taken.
    if (markedCell_ == kNoCell) return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        // Enter, Return and Space press the marked picture, so the key picks the destination just
        // as a click does.
        mapImage_[static_cast<std::size_t>(markedCell_ - 1)]->press();
        return true;
    }
    const std::pair<int, MapDirection> arrows[] = {{Qt::Key_Left, MapDirection::left},
                                                   {Qt::Key_Right, MapDirection::right},
                                                   {Qt::Key_Up, MapDirection::up},
                                                   {Qt::Key_Down, MapDirection::down}};
    const GameState& state = session_.state();
    for (const auto& [arrow, direction] : arrows)
        if (key == arrow) {
            // The predicate passed to nextCellToward accepts only cells that hold a galaxy.
            markCell(nextCellToward(markedCell_, direction, [&state](int cell) {
                return state.cellGalaxy[cell] >= 1 && state.cellGalaxy[cell] <= kGalaxies;
            }));
            return true;
        }
    return false;
}

void MapView::markHere() {
    const GameState& state = session_.state();
    // Marks the current location, or clears the mark when no game is in progress.
    markCell(state.inProgress() ? state.galaxies[session_.shownGalaxy()].cell() : kNoCell);
}

void MapView::markCell(int cell) {
    // The previous cell is unmarked first, so at most one picture is marked.
    if (markedCell_ != kNoCell)
        mapImage_[static_cast<std::size_t>(markedCell_ - 1)]->setMarked(false);
    markedCell_ = cell;
    placeMarker();
    if (cell == kNoCell) return;
    MapPicture* picture = mapImage_[static_cast<std::size_t>(cell - 1)];
    picture->setMarked(true);
    // A screen reader follows the marker as it follows the focus.
    if (canvas_->hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent focused(picture, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
}

void MapView::placeMarker() {
    // The marker shows only when a cell is marked, the canvas has focus and that focus came from
    // the keyboard.
    if (markedCell_ == kNoCell || !canvas_->hasFocus() || !keyboardFocus_) {
        marker_->hide();
        return;
    }
    const QRect box = mapOutline_[static_cast<std::size_t>(markedCell_ - 1)]->geometry();
    marker_->setGeometry(box.adjusted(kMarkerInset, kMarkerInset, -kMarkerInset, -kMarkerInset));
    marker_->raise();
    marker_->show();
}

void MapView::stopFlash() {
    // Stopping the timer leaves the flash at whatever visibility it last had.
    zoomTimer_->stop();
}

void MapView::zoomTimer_Timer() {
    ++zoomTicks_;
    zoomGraphic_->setVisible(!zoomGraphic_->isVisible());
    // From a hidden start, ticks 1 and 3 show the flash and ticks 2 and 4 hide it. Tick 4 then
    // stops the timer.
    if (zoomTicks_ > 3) {
        zoomTimer_->stop();
        zoomGraphic_->hide();
    }
}

} // namespace zt
