// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/support/ui_support.h"

#include "core/flight_draws.h"
#include "ui/look.h"
#include "ui/map_widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <QTimer>

namespace zt::test {

// The shared data is linked, not copied. Winners.txt is a real copy with owner read and write, so
// a test can change it whatever the source file's permissions.
ProgramFolder::ProgramFolder() {
    const QDir data(QStringLiteral(ZT_DATA_DIR));
    for (const char* name : {"strings.txt", "Graphics", "Sounds"})
        QFile::link(data.filePath(QString::fromLatin1(name)),
                    dir_.filePath(QString::fromLatin1(name)));
    QFile::copy(data.filePath(QStringLiteral("Winners.txt")),
                dir_.filePath(QStringLiteral("Winners.txt")));
    QFile::setPermissions(dir_.filePath(QStringLiteral("Winners.txt")),
                          QFile::ReadOwner | QFile::WriteOwner);
}

// Queued draws are used up in order before any seeded draw.
float TestRandom::next() {
    if (queued_.empty()) return seeded_.next();
    const float r = queued_.front();
    queued_.pop_front();
    return r;
}

// The flight's draws are built in a scripted source, then moved one by one into rng's queue in the
// same order. This empties the scripted source.
void queueEventFlight(TestRandom& rng, std::array<int, 3> rolls,
                      std::array<std::vector<float>, 3> draws, int trendRoll) {
    ScriptedRandom flight;
    addFlightDraws(flight, trendRoll, rolls, draws);
    while (flight.remaining() > 0)
        rng.queue(flight.next());
}

// Messages and beeps go to this recorder until it is destroyed.
MessageRecorder::MessageRecorder() {
    setMessageSinkForTests(this);
}

// The sink is cleared so no message reaches a destroyed recorder.
MessageRecorder::~MessageRecorder() {
    setMessageSinkForTests(nullptr);
}

// The text is recorded before onMessage runs, so the handler already finds it in messages.
void MessageRecorder::message(QWidget*, const QString& text) {
    messages << text;
    if (onMessage) onMessage(text);
}

// The window is made in the body, after folder, rng and recorder exist, so messages during its
// start are recorded.
TestGame::TestGame(std::uint32_t seed) : rng(seed) {
    main = std::make_unique<Main>(folder.folders(), rng);
    main->show();
}

TestGame::~TestGame() = default;

namespace {

// Polls every 10 ms until `find` gives a window on show and runs `callback` with it; five
// seconds without one fail the test with `missing`.
void whenFound(std::function<QWidget*()> find, std::function<void(QWidget*)> callback,
               const QString& missing) {
    // The timer is parented to the application so it outlives this call. waited is shared by the
    // lambda's copies and counts ticks: 500 ticks of 10 ms give 5 seconds.
    auto* timer = new QTimer(qApp);
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget* window = find();
        // A window that is found but not yet visible is not used.
        if (window && window->isVisible()) {
            timer->stop();
            // The timer is deleted later because this code runs inside its own timeout.
            timer->deleteLater();
            callback(window);
            return;
        }
        if (++*waited > 500) {
            timer->stop();
            timer->deleteLater();
            QFAIL(qPrintable(missing));
        }
    });
    timer->start(10);
}

} // namespace

// activeModalWidget is asked again on each tick, so the callback gets whichever modal window is on
// top when one appears.
void whenModalShown(std::function<void(QWidget*)> callback) {
    whenFound(&QApplication::activeModalWidget, std::move(callback),
              QStringLiteral("no modal window was shown"));
}

void whenShown(const QString& name, std::function<void(QWidget*)> callback) {
    // Only visible top-level windows with that objectName match.
    const auto named = [name]() -> QWidget* {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == name && window->isVisible()) return window;
        return nullptr;
    };
    whenFound(named, std::move(callback), name + QStringLiteral(" was not shown"));
}

void startGame(Main& main, const QString& option) {
    // The answer is queued before startNewGame because that call blocks in the game-length form.
    whenModalShown([option](QWidget* form) {
        qobject_cast<QAbstractButton*>(widget(form, option))->setChecked(true);
        click(form, QStringLiteral("beginNewGameButton"));
    });
    main.startNewGame();
}

void changeState(Main& main, const std::function<void(GameState&)>& change) {
    // The change edits a copy, and replaceState hands the whole edited state to the session.
    GameState s = main.session().state();
    change(s);
    main.session().replaceState(s);
}

void placeGalaxies(Main& main, const std::array<int, 16>& cells) {
    changeState(main, [&](GameState& s) {
        // All cells are cleared first so no cell keeps an old galaxy. Galaxy g goes to cells[g −
        // 1]; with kKnownLayout, galaxy 3 goes to cells[2] = 8.
        s.cellGalaxy.fill(0);
        for (int g = 1; g <= kGalaxies; ++g) {
            const int cell = cells[static_cast<std::size_t>(g - 1)];
            s.galaxies[g].column = static_cast<std::int16_t>(cellColumn(cell));
            s.galaxies[g].row = static_cast<std::int16_t>(cellRow(cell));
            s.cellGalaxy[cell] = static_cast<std::int16_t>(g);
        }
    });
}

void startKnownGame(Main& main) {
    startGame(main);
    placeGalaxies(main, kKnownLayout);
}

// The earth time is set to 2401, so the next GO ends the game.
void lastFlightReady(Main& main, std::int32_t cash) {
    startKnownGame(main);
    changeState(main, [cash](GameState& s) {
        s.cash = cash;
        s.earthTime = *EarthTime::fromText("2401");
    });
    click(&main, QStringLiteral("mapImage_8"));
}

void inWindow(Main& main, const QString& menu, const QString& name,
              const std::function<void(QWidget*)>& look) {
    // The look is queued before the menu entry opens the window, and the window is hidden
    // afterwards.
    whenShown(name, [look](QWidget* window) {
        look(window);
        window->hide();
    });
    trigger(&main, menu);
}

QWidget* widget(QObject* root, const QString& name) {
    // A missing widget gives a warning and a null pointer.
    auto* w = root->findChild<QWidget*>(name);
    if (!w) qWarning("no widget named %s", qPrintable(name));
    return w;
}

QLabel* label(QObject* root, const QString& name) {
    return qobject_cast<QLabel*>(widget(root, name));
}

QString labelText(QObject* root, const QString& name) {
    return label(root, name)->text();
}

QColor labelColour(QObject* root, const QString& name) {
    return textColour(label(root, name));
}

QStringList shownTexts(QObject* root, const QStringList& names) {
    QStringList seen;
    for (const QString& name : names) {
        const QWidget* w = widget(root, name);
        const QVariant text = w->property("text");
        // The text property is read when the control has one. Otherwise its title is read, which
        // covers frames.
        seen << (text.isValid() ? text : w->property("title")).toString();
    }
    return seen;
}

QStringList listRows(QObject* root, const QString& name) {
    QStringList rows;
    auto* list = qobject_cast<QListWidget*>(widget(root, name));
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

bool isChecked(QObject* root, const QString& name) {
    return qobject_cast<QAbstractButton*>(widget(root, name))->isChecked();
}

void click(QObject* root, const QString& name) {
    QWidget* w = widget(root, name);
    // Buttons are clicked through their own click(). Other widgets, such as map pictures, get a
    // left mouse press.
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->click();
    } else {
        QTest::mouseClick(w, Qt::LeftButton);
    }
}

void trigger(QObject* root, const QString& name) {
    auto* action = root->findChild<QAction*>(name);
    if (!action) qWarning("no menu entry named %s", qPrintable(name));
    action->trigger();
}

QStringList visibleOutlines(Main& main) {
    QStringList shown;
    for (int i = 0; i < kCells; ++i) {
        // The cells are made with the first map.
        auto* box = main.findChild<Outline*>(QStringLiteral("mapOutline_%1").arg(i));
        if (box && box->isVisible())
            shown << QStringLiteral("%1 %2").arg(i).arg(box->borderColour().name());
    }
    return shown;
}

} // namespace zt::test
