// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dark look against the game's black: the contrast of its colours, and the edges, focus
// ring and chosen row as the style really draws them; the map's boxes and the route's
// figures that a player tells apart without their colours; what waits for a window's first
// frame, and the game's icon, large on screens scaled up only.
#include "ui/look.h"
#include "ui/support/command_windows.h"
#include "ui/support/contrast.h"
#include "ui/support/ui_support.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

using namespace zt;
using namespace zt::test;

namespace {

const QColor kBlack(0, 0, 0);

// The pixels of `area` of `widget` that a grey picture of it lights: those brighter than half
// the brightest, whatever grey their colour turns into. `skipped` rectangles count as dark.
std::vector<bool> litInGrey(QWidget* widget, const QRect& area, const QList<QRect>& skipped = {}) {
    const QImage grey = widget->grab(area).toImage().convertToFormat(QImage::Format_Grayscale8);
    std::vector<int> shown;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            const QPoint at = area.topLeft() + QPoint(x, y);
            const bool skip = std::any_of(skipped.begin(), skipped.end(),
                                          [&](const QRect& r) { return r.contains(at); });
            shown.push_back(skip ? 0 : grey.constScanLine(y)[x]);
        }
    const int brightest = *std::max_element(shown.begin(), shown.end());
    std::vector<bool> lit;
    for (int g : shown)
        lit.push_back(2 * g > brightest);
    return lit;
}

// How many pixels two pictures of one size light differently.
int differing(const std::vector<bool>& a, const std::vector<bool>& b) {
    int count = a.size() == b.size() ? 0 : -1000;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        count += a[i] != b[i];
    return count;
}

// Two shapes a player tells apart: more pixels apart than the side of a mark's tab.
constexpr int kApart = 12;

} // namespace

class LookTest : public QObject {
    Q_OBJECT
  private slots:
    void textsAndEdgesStandOutFromTheirGround_data();
    void textsAndEdgesStandOutFromTheirGround();
    void edgesFocusAndChosenRowsAreDrawnVisibleOnBlack_data();
    void edgesFocusAndChosenRowsAreDrawnVisibleOnBlack();
    void aControlPaintedAgainIsDrawnWithTheSamePalette();
    void theMapsBoxesDifferInGrey();
    void aFigureTheShipCannotCoverDiffersInGreyAndIsSaid();
    void whatWaitsForTheFirstFrameComesRightAfterItOnce();
    void theIconHasItsLargeSizesOnScaledScreensOnly();
};

void LookTest::textsAndEdgesStandOutFromTheirGround_data() {
    // The ruler itself, on the grey that just misses 4.5 against white.
    QVERIFY(std::abs(contrastRatio(QColor(119, 119, 119), Qt::white) - 4.478) < 0.005);
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<double>("least");
    const QPalette p = spacePalette();
    const auto pair = [&](const char* name, QPalette::ColorRole role, QPalette::ColorRole on,
                          double least) {
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QTest::addRow("%s %d", name, int(group))
                << p.color(group, role) << p.color(group, on) << least;
    };
    pair("captions", QPalette::WindowText, QPalette::Window, 4.5);
    pair("box and list texts", QPalette::Text, QPalette::Base, 4.5);
    pair("placeholder texts", QPalette::PlaceholderText, QPalette::Base, 4.5);
    pair("button captions", QPalette::ButtonText, QPalette::Button, 4.5);
    pair("chosen rows", QPalette::HighlightedText, QPalette::Highlight, 4.5);
    pair("tool tips", QPalette::ToolTipText, QPalette::ToolTipBase, 4.5);
    // Fusion rings a focused button or box a shade darker than the selection colour.
    QTest::newRow("focused edge") << p.color(QPalette::Highlight).darker(125) << kBlack << 3.0;
    QTest::newRow("edges on a button") << edgeColour() << p.color(QPalette::Button) << 3.0;
    for (const auto& [name, colour] : {std::pair{"yellow values", kYellow},
                                       std::pair{"red warnings", kRed}, std::pair{"white", kWhite}})
        QTest::newRow(name) << colour << kBlack << 4.5;
}

void LookTest::textsAndEdgesStandOutFromTheirGround() {
    QFETCH(QColor, colour);
    QFETCH(QColor, ground);
    QFETCH(double, least);
    const double ratio = contrastRatio(colour, ground);
    QVERIFY2(ratio >= least, qPrintable(QString::number(ratio)));
}

void LookTest::edgesFocusAndChosenRowsAreDrawnVisibleOnBlack_data() {
    QTest::addColumn<int>("element");
    QTest::addColumn<int>("state");
    QTest::newRow("unchecked option button")
        << int(QStyle::PE_IndicatorRadioButton) << int(QStyle::State_Enabled | QStyle::State_Off);
    QTest::newRow("menu") << int(QStyle::PE_PanelMenu) << int(QStyle::State_None);
    QTest::newRow("entry box") << int(QStyle::PE_FrameLineEdit) << int(QStyle::State_Enabled);
    QTest::newRow("list frame") << int(QStyle::PE_Frame) << int(QStyle::State_Enabled);
    QTest::newRow("focus ring") << int(QStyle::PE_FrameFocusRect)
                                << int(QStyle::State_Enabled | QStyle::State_HasFocus |
                                       QStyle::State_KeyboardFocusChange);
    // The current row of a list that has lost the focus, in a window that is not active.
    QTest::newRow("chosen row of an unfocused list")
        << int(QStyle::PE_PanelItemViewItem) << int(QStyle::State_Enabled | QStyle::State_Selected);
}

void LookTest::edgesFocusAndChosenRowsAreDrawnVisibleOnBlack() {
    QFETCH(int, element);
    QFETCH(int, state);
    QDialog window;
    applySpaceLook(&window);
    QListWidget list(&window); // lists have edges; frames that only group things need none
    QImage picture(40, 24, QImage::Format_RGB32);
    picture.fill(kBlack);
    QPainter painter(&picture);
    const auto draw = [&](auto option) {
        option.initFrom(&list);
        option.rect = picture.rect().adjusted(2, 2, -2, -2);
        option.state = QStyle::State(state);
        if constexpr (std::is_same_v<decltype(option), QStyleOptionFrame>) option.lineWidth = 1;
        QApplication::style()->drawPrimitive(QStyle::PrimitiveElement(element), &option, &painter,
                                             &list);
    };
    if (element == QStyle::PE_FrameLineEdit || element == QStyle::PE_Frame)
        draw(QStyleOptionFrame());
    else if (element == QStyle::PE_IndicatorRadioButton)
        draw(QStyleOptionButton());
    else if (element == QStyle::PE_PanelItemViewItem) {
        QStyleOptionViewItem row; // a row of blanks: only its ground is drawn
        row.features = QStyleOptionViewItem::HasDisplay;
        row.text = QString(6, QLatin1Char(' '));
        draw(row);
    } else
        draw(QStyleOption()); // the menu and the focus ring
    painter.end();
    double strongest = 1; // of anything drawn on the black
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            strongest = std::max(strongest, contrastRatio(picture.pixelColor(x, y), kBlack));
    QVERIFY2(strongest >= 3, qPrintable(QString::number(strongest)));
}

void LookTest::aControlPaintedAgainIsDrawnWithTheSamePalette() {
    // Each paint hands the style a copy of the control's palette; each control inheriting a
    // palette holds one with a key of its own.
    const QPalette own = spacePalette(), another = spacePalette();
    QPalette red(own), disabled(another);
    red.setColor(QPalette::Button, Qt::red);
    disabled.setCurrentColorGroup(QPalette::Disabled);
    QVERIFY(own.cacheKey() != another.cacheKey());
    const qint64 once = edgePalette(QPalette(own)).cacheKey();
    QCOMPARE(edgePalette(QPalette(own)).cacheKey(), once);
    QCOMPARE(edgePalette(another).cacheKey(), once);
    QCOMPARE(edgePalette(disabled).cacheKey(), once);
    QVERIFY(edgePalette(red).cacheKey() != once);
    // Drawn in the control's own colours and colour group, with the edges' Window colour.
    QCOMPARE(edgePalette(red).color(QPalette::Button), QColor(Qt::red));
    QCOMPARE(edgePalette(disabled).currentColorGroup(), QPalette::Disabled);
    QCOMPARE(edgePalette(own).currentColorGroup(), QPalette::Active);
    QVERIFY(edgePalette(own).color(QPalette::Window) != own.color(QPalette::Window));
}

void LookTest::theMapsBoxesDifferInGrey() {
    TestGame game;
    Main& main = *game.main;
    startKnownGame(main);
    QWidget* canvas = widget(&main, "mapCanvas");
    // The box of cell `index` without the galaxy's picture and name: its lines and its mark.
    const auto box = [&](int index) {
        const QString n = QString::number(index);
        return litInGrey(canvas, widget(canvas, "mapOutline_" + n)->geometry(),
                         {widget(canvas, "mapImage_" + n)->geometry(),
                          widget(canvas, "mapImageLabel_" + n)->geometry()});
    };
    click(&main, "mapImage_8"); // galaxy 5, beside galaxy 3 where the ship is
    std::vector<std::vector<bool>> boxes = {box(7), box(8)}; // here, the destination
    main.session().showSearch({{5}, {6}}); // galaxy 5 supplies the good, galaxy 6 demands it
    boxes.push_back(box(8));
    boxes.push_back(box(14));
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            QVERIFY2(differing(boxes[i], boxes[j]) >= kApart,
                     qPrintable(QStringLiteral("boxes %1 and %2 look alike").arg(i).arg(j)));
}

void LookTest::aFigureTheShipCannotCoverDiffersInGreyAndIsSaid() {
    // The flight to galaxy 5 needs 10 units of fuel and a $20 toll; `have` gives the ship
    // just enough, or one short.
    const struct {
        const char* figure;
        const char* mark;
        std::function<void(GameState&, bool)> have;
        const char* said;
    } rows[] = {
        {"fuelNeededLabel", "fuelWarningMark",
         [](GameState& s, bool enough) { s.fuel = enough ? 10 : 9; }, "Not enough fuel"},
        {"bridgeTollLabel", "tollWarningMark",
         [](GameState& s, bool enough) { s.cash = enough ? 20 : 19; }, "Not enough cash"},
    };
    for (const auto& r : rows) {
        StartedGame s;
        click(&s.main, "mapImage_8");
        QWidget* panel = widget(&s.main, "Frame5");
        QLabel* figure = label(panel, r.figure);
        const QRect area = widget(panel, r.mark)->geometry().united(figure->geometry());
        const auto have = [&](bool enough) {
            changeState(s.main, [&](GameState& state) { r.have(state, enough); });
            return std::pair{
                litInGrey(panel, area),
                QAccessible::queryAccessibleInterface(figure)->text(QAccessible::Description)};
        };
        const QString text = figure->text();
        const auto [covered, saidCovered] = have(true);
        const auto [notCovered, saidNotCovered] = have(false);
        QVERIFY2(differing(covered, notCovered) >= kApart, r.figure);
        QCOMPARE(figure->text(), text);
        QCOMPARE(saidCovered, QString());
        QCOMPARE(saidNotCovered, QString::fromLatin1(r.said));
        QCOMPARE(have(true), std::pair(covered, QString())); // and gone once covered again
    }
}

void LookTest::whatWaitsForTheFirstFrameComesRightAfterItOnce() {
    QWidget window;
    int runs = 0;
    afterFirstFrame(window, [&runs] { ++runs; });
    QTest::qWait(50);
    QCOMPARE(runs, 0); // not before the window is drawn
    window.show();
    QTRY_COMPARE(runs, 1);
    QTest::qWait(1200); // past the longest wait: still once
    QCOMPARE(runs, 1);

    // A window that is not drawn (started minimised, on another workspace) lets it wait a
    // second, not for ever.
    QWidget unseen;
    afterFirstFrame(unseen, [&runs] { ++runs; });
    QTRY_COMPARE_WITH_TIMEOUT(runs, 2, 3000);
}

void LookTest::theIconHasItsLargeSizesOnScaledScreensOnly() {
    QWidget window;
    window.show();
    wearGameIcon(window);
    const QIcon icon = QApplication::windowIcon();
    const bool scaled = window.devicePixelRatio() > 1.0;
    QCOMPARE(icon.availableSizes().contains(QSize(256, 256)), scaled);
    QVERIFY(icon.availableSizes().contains(QSize(64, 64)));
    // Every size is really built into the program.
    for (const QSize& size : icon.availableSizes())
        QCOMPARE(icon.pixmap(size, 1.0).size(), size);
}

QTEST_MAIN(LookTest)
#include "test_look.moc"
