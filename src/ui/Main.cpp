// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Main.h"

#include "storage/high_scores.h"
#include "storage/saved_game.h"
#include "ui/GameSession.h"
#include "ui/MapView.h"
#include "ui/RoutePanel.h"
#include "ui/StatusPanel.h"
#include "ui/aboutForm.h"
#include "ui/accessibility.h"
#include "ui/bankForm.h"
#include "ui/blackNormalGoodsPrices.h"
#include "ui/buyNewShipForm.h"
#include "ui/captainsLogForm.h"
#include "ui/endForm.h"
#include "ui/gameFileDialog.h"
#include "ui/highScoresForm.h"
#include "ui/instructionsForm.h"
#include "ui/irsForm.h"
#include "ui/look.h"
#include "ui/messages.h"
#include "ui/naturalHazardForm.h"
#include "ui/normalGoodsPricesForm.h"
#include "ui/panel_parts.h"
#include "ui/sdSearchForm.h"
#include "ui/shopForm.h"
#include "ui/shown_text.h"
#include "ui/spacePiratesForm.h"
#include "ui/startNewGameForm.h"
#include "ui/startupForm.h"
#include "ui/statisticsForm.h"
#include "ui/tradeForm.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

#include <functional>

namespace zt {

namespace {

const char* const kTrendsShift =
    QT_TRANSLATE_NOOP("zt::Main", "CONSUMER TRENDS SHIFT!! ALL GALAXIES SUPPLIES/DEMANDS CHANGE!");

} // namespace

// The session is made first, as a child of the window, because the map, panels and forms below all
// take it; the folder names are turned from the platform's file name encoding into QString.
Main::Main(const GameFolders& folders, RandomSource& rng, QWidget* parent)
    : QMainWindow(parent), session_(new GameSession(folders, rng, this)),
      savedGamesFolder_(QFile::decodeName(folders.savesFolder.c_str())),
      settingsFile_(QFile::decodeName(folders.settingsFile.c_str())) {
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Zenthari Trader"));
    applySpaceLook(this);
    installAccessibleInterfaces();
    // The menus come before the side panel because RoutePanel is given the Go action.
    buildMenus();

    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(8, 4, 8, 8);
    columns->setSpacing(10);
    map_ = new MapView(*session_, central);
    columns->addWidget(map_, 1); // the map takes what the window gains
    auto* side = new QVBoxLayout;
    side->setSpacing(6);
    route_ = new RoutePanel(*session_, menus_.go, central);
    status_ = new StatusPanel(*session_, central);
    side->addWidget(route_);
    side->addWidget(status_);
    side->addWidget(buildActionsPanel());
    side->addStretch();
    columns->addLayout(side);
    setCentralWidget(central);

    // Binding needs the action buttons and the status panel's chart button, so it runs after both
    // are built; updateCommands then greys the game commands out until a game is in progress.
    bindCommands();
    updateCommands();

    GameSession& s = *session_;
    // Each status change enables or disables the game commands again, depending on whether a game
    // is in progress.
    connect(&s, &GameSession::statusChanged, this, &Main::updateCommands);
    connect(&s, &GameSession::trendsShifted, this, [this] { showMessage(this, tr(kTrendsShift)); });
    connect(&s, &GameSession::naturalHazardMet, this, [this] { alert(naturalHazardForm_); });
    connect(&s, &GameSession::spacePiratesMet, this, [this] { alert(spacePiratesForm_); });
    connect(&s, &GameSession::irsMet, this, [this] { alert(irsForm_); });
    connect(&s, &GameSession::gameOver, this, &Main::endOfGame);
    connect(&s, &GameSession::historyChanged, this, &Main::updateEditMenu);
    // Once another game is in play, the kept one is no longer there to continue.
    connect(&s, &GameSession::historyChanged, this, [this] {
        // The startup form is only told when it already exists, so it is not built just to
        // withdraw the offer.
        if (startupForm_.made() && !session_->hasKeptGame()) startupForm().offerContinue(false);
    });
    connect(&s, &GameSession::keepingFailed, this, [this](const QString& path) {
        showMessage(this, tr("The game in progress cannot be kept in %1. Save it "
                             "with File › Save Game before you quit.")
                              .arg(path));
    });
    updateEditMenu();
    // A restored geometry sets sized_, so showEvent leaves the window as it was; without one, the
    // first show works out a size.
    sized_ = restoreSettings();
    connect(&s, &GameSession::fileNotice, this,
            [this](const QString& text) { showMessage(this, text); });
}

Main::~Main() = default;

// The flight's resumeFlight hangs on the event window's finished signal, so the next event or the
// landing comes only after the player closes this one.
template <class Form> void Main::alert(OnceWindow<Form>& window) {
    // Each event window, once answered and closed, lets the flight go on.
    if (!window.made())
        connect(&window(*session_, this), &QDialog::finished, session_, &GameSession::resumeFlight);
    window(*session_, this).alert();
}

// Six buttons are laid out three to a row: button i goes to row i/3 and column i%3, so Repair
// Shield (i = 4) lands at row 1, column 1.
QWidget* Main::buildActionsPanel() {
    QGroupBox* box = panelFrame("Frame4", tr("Actions"), nullptr);
    const struct {
        QPushButton* ActionButtons::*button;
        const char* name;
        const char* caption;
    } buttons[] = {
        {&ActionButtons::trade, "tradeButton", QT_TR_NOOP("Trade")},
        {&ActionButtons::blackMarket, "blackMarketButton", QT_TR_NOOP("Black Market")},
        {&ActionButtons::bank, "bankButton", QT_TR_NOOP("Bank")},
        {&ActionButtons::buyFuel, "buyFuelButton", QT_TR_NOOP("Buy Fuel")},
        {&ActionButtons::repairShield, "repairShieldButton", QT_TR_NOOP("Repair Shield")},
        {&ActionButtons::buyNewShip, "buyNewShipButton", QT_TR_NOOP("Buy New Ship")}};
    auto* grid = new QGridLayout(box);
    int i = 0;
    for (const auto& b : buttons) {
        // The pointer to member stores each new button in its field of buttons_, where
        // bindCommands finds it.
        buttons_.*b.button = panelButton(b.name, tr(b.caption), box);
        grid->addWidget(buttons_.*b.button, i / 3, i % 3);
        ++i;
    }
    return box;
}

void Main::buildMenus() {
    struct Entry {
        QAction* Menus::*action; // nullptr: a separator
        const char* name;
        const char* caption;
        QKeySequence shortcut;
    };
    // Builds one menu from its entries, in order; an entry whose action is null becomes a
    // separator, and every other entry's QAction is stored in its field of menus_.
    const auto fill = [this](const char* menuName, const char* caption,
                             std::initializer_list<Entry> entries) {
        QMenu* menu = menuBar()->addMenu(tr(caption));
        menu->setObjectName(QString::fromLatin1(menuName));
        for (const Entry& e : entries) {
            if (!e.action) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(tr(e.caption));
            action->setObjectName(QString::fromLatin1(e.name));
            action->setShortcut(e.shortcut);
            menus_.*e.action = action;
        }
    };
    const Entry separator{nullptr, nullptr, nullptr, {}};
    const auto ctrl = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };
    using M = Menus;
    fill("fileMenu", QT_TR_NOOP("&File"),
         {{&M::newGame, "newGameMenu", QT_TR_NOOP("&New Game"), ctrl(Qt::Key_N)},
          separator,
          {&M::saveGame, "saveGameMenu", QT_TR_NOOP("&Save Game"), ctrl(Qt::Key_S)},
          {&M::openGame, "openGameMenu", QT_TR_NOOP("&Open Game"), ctrl(Qt::Key_O)},
          separator,
          {&M::highScores, "highScoresMenu", QT_TR_NOOP("&High Scores"), {}},
          {&M::statistics, "statisticsMenu", QT_TR_NOOP("S&tatistics"), {}},
          separator,
          {&M::exit, "exitMenu", QT_TR_NOOP("&Exit"), ctrl(Qt::Key_X)}});
    // Ctrl+Z is the Black Market's key in the Game menu, and Undo uses Alt+Backspace.
    fill("editMenu", QT_TR_NOOP("&Edit"),
         {{&M::undo, "undoMenu", QT_TR_NOOP("&Undo"), QKeySequence(Qt::ALT | Qt::Key_Backspace)},
          {&M::redo, "redoMenu", QT_TR_NOOP("&Redo"),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}});
    // Desktop players quit with Ctrl+Q (the desktops' Quit key; spelled out, since a
    // platform without a theme has none); Ctrl+Y redoes as in many programs.
    menus_.exit->setShortcuts({ctrl(Qt::Key_X), ctrl(Qt::Key_Q)});
    menus_.redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), ctrl(Qt::Key_Y)});
    fill("gameMenu", QT_TR_NOOP("&Game"),
         {{&M::go, "goMenu", QT_TR_NOOP("&Go to selected destination"), ctrl(Qt::Key_G)},
          separator,
          {&M::trade, "tradeMenu", QT_TR_NOOP("&Trade"), ctrl(Qt::Key_T)},
          {&M::blackMarket, "blackMarketMenu", QT_TR_NOOP("&Black Market"), ctrl(Qt::Key_Z)},
          separator,
          {&M::bank, "bankMenu", QT_TR_NOOP("&Bank"), ctrl(Qt::Key_B)},
          separator,
          {&M::repairShield, "repairShieldMenu", QT_TR_NOOP("Repair &Shield"), ctrl(Qt::Key_R)},
          {&M::buyCargoModules, "buyCargoModulesMenu", QT_TR_NOOP("Buy &Cargo Modules"),
           ctrl(Qt::Key_C)},
          {&M::buyFuel, "buyFuelMenu", QT_TR_NOOP("Buy &Fuel"), ctrl(Qt::Key_F)},
          separator,
          {&M::buyNewShip, "buyNewShipMenu", QT_TR_NOOP("Buy New Shi&p"), ctrl(Qt::Key_P)}});
    fill("dataBankMenu", QT_TR_NOOP("&Data Bank"),
         {{&M::instructions, "instructionsMenu", QT_TR_NOOP("&Instructions"), {}},
          {&M::sdSearch, "sdSearchMenu", QT_TR_NOOP("&Supply/Demand Search"),
           QKeySequence(Qt::Key_F2)},
          {&M::normalGoodsPrices, "normalGoodsPricesMenu", QT_TR_NOOP("&Normal Goods Prices"), {}},
          {&M::captainsLog, "captainsLogMenu", QT_TR_NOOP("&Captain's Log"), ctrl(Qt::Key_L)},
          separator,
          {&M::about, "anoutMenu", QT_TR_NOOP("&About Zenthari Trader"), {}}});
    fill("soundMenu", QT_TR_NOOP("&Sound"),
         {{&M::soundOn, "soundOnMenu", QT_TR_NOOP("&On"), {}},
          {&M::soundOff, "soundOffMenu", QT_TR_NOOP("&Off"), {}}});
    // The game has no cargo modules to sell.
    menus_.buyCargoModules->setEnabled(false);
}

// One closure serves both the button and the menu entry of a command; commands that need a game
// are gathered in gameCommands_ so updateCommands can switch them together, and a null button
// means the command lives only in the menu.
void Main::bindCommands() {
    const auto bind = [this](QPushButton* button, QAction* menu, bool needsGame,
                             std::function<void()> run) {
        if (button) connect(button, &QPushButton::clicked, this, run);
        connect(menu, &QAction::triggered, this, run);
        if (needsGame) gameCommands_.push_back({button, menu});
    };
    GameSession& s = *session_;
    const Menus& m = menus_;
    const ActionButtons& b = buttons_;
    bind(b.trade, m.trade, true, [this] { openMarket(MarketKind::tradingPost); });
    bind(b.blackMarket, m.blackMarket, true, [this] { openMarket(MarketKind::blackMarket); });
    bind(b.bank, m.bank, true, [this, &s] { bankForm_(s, this).openBank(); });
    bind(b.buyFuel, m.buyFuel, true,
         [this, &s] { buyFuelForm_(s, this, kBuyFuelForm).openShop(); });
    bind(b.repairShield, m.repairShield, true,
         [this, &s] { repairShieldForm_(s, this, kRepairShieldForm).openShop(); });
    bind(b.buyNewShip, m.buyNewShip, true, [this, &s] { buyNewShipForm_(s, this).openShipyard(); });
    // The search also checks for a game in progress inside the closure before opening.
    bind(status_->sdChartButton(), m.sdSearch, true, [this, &s] {
        if (s.state().inProgress()) sdSearchForm_(s, this).openSearch();
    });
    bind(nullptr, m.saveGame, true, [this] { saveGame(); });
    // Open Game, Instructions, About and the price list work without a game, so they are not
    // gathered.
    bind(nullptr, m.openGame, false, [this] { loadGame(); });
    bind(nullptr, m.instructions, false, [this] { showInstructions(); });
    bind(nullptr, m.about, false, [this] { showAbout(); });
    bind(nullptr, m.normalGoodsPrices, false, [this] { showPrices(MarketKind::tradingPost); });
    // These entries are connected directly and are never disabled by updateCommands.
    connect(m.newGame, &QAction::triggered, this, &Main::startNewGame);
    connect(m.highScores, &QAction::triggered, this, &Main::showHighScores);
    connect(m.statistics, &QAction::triggered, this, &Main::showStatistics);
    connect(m.captainsLog, &QAction::triggered, this, &Main::showCaptainsLog);
    connect(m.exit, &QAction::triggered, this, &Main::close);
    // Undo and Redo go straight to the session; updateEditMenu keeps their text and enabled state
    // current.
    connect(m.undo, &QAction::triggered, &s, &GameSession::undo);
    connect(m.redo, &QAction::triggered, &s, &GameSession::redo);

    // Two checkable entries, one checked: the check mark shows which setting is on.
    QAction* on = m.soundOn;
    QAction* off = m.soundOff;
    for (QAction* a : {on, off})
        a->setCheckable(true);
    // On starts checked, matching the session's sound setting, which starts on.
    on->setChecked(true);
    // Clicking a checked checkable action unchecks it before triggered fires, so both marks are
    // set again here; this keeps exactly one entry checked even when the checked one is chosen
    // again.
    const auto choose = [this, on, off](bool soundOn) {
        on->setChecked(soundOn);
        off->setChecked(!soundOn);
        session_->setSoundOn(soundOn);
    };
    connect(on, &QAction::triggered, this, [choose] { choose(true); });
    connect(off, &QAction::triggered, this, [choose] { choose(false); });
}

void Main::openMarket(MarketKind kind) {
    if (!session_->state().inProgress()) return;
    // Each market kind has its own window, made on first use.
    OnceWindow<TradeForm>& form = kind == MarketKind::tradingPost ? tradeForm_ : blackMarketForm_;
    // The request for prices is connected only while the window is not yet made, so it is
    // connected once, and it opens the price list of that window's kind.
    if (!form.made())
        connect(&form(*session_, this, kind), &TradeForm::pricesAsked, this,
                [this, kind] { showPrices(kind); });
    form(*session_, this, kind).openMarket();
}

// Both price lists open as modal windows.
void Main::showPrices(MarketKind kind) {
    if (kind == MarketKind::tradingPost) {
        normalGoodsPricesForm_(*session_, this).exec();
    } else {
        blackNormalGoodsPrices_(*session_, this).exec();
    }
}

// Runs at start and on every status change; every gathered button and menu entry follows whether a
// game is in progress.
void Main::updateCommands() {
    const bool inProgress = session_->state().inProgress();
    for (const GameCommand& command : gameCommands_) {
        if (command.button) command.button->setEnabled(inProgress);
        command.menu->setEnabled(inProgress);
    }
}

void Main::updateEditMenu() {
    const UndoHistory& history = session_->history();
    // A good's name is shown as it is, never as a mnemonic.
    const auto step = [](const Text& label) {
        return shownText(label).replace(QLatin1Char('&'), QStringLiteral("&&"));
    };
    // While a flight lands, both entries are disabled even when the history has steps, and their
    // text still names the step.
    const bool inPort = !session_->landing();
    menus_.undo->setText(history.canUndo() ? tr("&Undo %1").arg(step(history.undoLabel()))
                                           : tr("&Undo"));
    menus_.undo->setEnabled(inPort && history.canUndo());
    menus_.redo->setText(history.canRedo() ? tr("&Redo %1").arg(step(history.redoLabel()))
                                           : tr("&Redo"));
    menus_.redo->setEnabled(inPort && history.canRedo());
}

// The state is reset before the length is asked, and the game is dealt only after the modal window
// returns.
void Main::startNewGame() {
    session_->resetForNewGame();
    StartNewGameForm& form = startNewGameForm_(this);
    form.exec(); // closing the window takes the option shown, like its button
    session_->startGame(form.gameLength());
}

// The log request is connected only while the end window is not yet made, so it is connected once.
void Main::endOfGame() {
    if (!endForm_.made())
        connect(&endForm_(*session_, decorations_, this), &EndForm::logAsked, this,
                &Main::showCaptainsLog);
    const std::optional<EndForm::Choice> choice =
        endForm_(*session_, decorations_, this).finishGame();
    // When finishGame gives no choice, the game is not ended here and nothing else happens.
    if (!choice) return;
    session_->endGame();
    if (*choice == EndForm::Choice::Exit) {
        close();
        return;
    }
    // Any choice other than Exit shows the high scores modally, then starts the new-game sequence.
    showHighScores();
    startNewGame();
}

HighScoresForm& Main::highScoresForm() {
    // On first use, the form is filled with the current lists and refilled whenever the session
    // reports a change; the form is the context of that connection.
    if (!highScoresForm_.made()) {
        HighScoresForm& form = highScoresForm_(this);
        form.showScores(session_->highScores());
        connect(session_, &GameSession::highScoresChanged, &form,
                [this, &form] { form.showScores(session_->highScores()); });
    }
    return highScoresForm_(this);
}

void Main::showHighScores() {
    highScoresForm().exec();
}

// Before accepting, each step has a reason: direct child windows are closed and hidden, the map's
// flash and any sound are stopped, the session waits until the game in progress is on disk, and
// the window's settings are written.
void Main::closeEvent(QCloseEvent* event) {
    // Windows that refuse Escape and the close box are hidden all the same.
    for (QWidget* window : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (window->isWindow()) {
            window->close();
            window->hide();
        }
    map_->stopFlash();
    session_->stopSound();
    session_->finishKeeping();
    storeSettings();
    event->accept();
}

bool Main::restoreSettings() {
    // Without a settings file path or file, the result is false and the first show sizes the
    // window.
    if (settingsFile_.isEmpty() || !QFileInfo(settingsFile_).isFile()) return false;
    // A damaged file reads as missing values, and a damaged geometry is refused.
    const QSettings settings(settingsFile_, QSettings::IniFormat);
    const QString folder = settings.value(QStringLiteral("dialogs/folder")).toString();
    // A remembered folder is taken only while it still exists as a directory; otherwise the saves
    // folder given at construction stays.
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) savedGamesFolder_ = folder;
    // The result is restoreGeometry's, so a missing or damaged geometry gives false.
    return restoreGeometry(settings.value(QStringLiteral("window/geometry")).toByteArray());
}

// Nothing is written when no settings file path was given.
void Main::storeSettings() {
    if (settingsFile_.isEmpty()) return;
    QSettings settings(settingsFile_, QSettings::IniFormat);
    settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
    settings.setValue(QStringLiteral("dialogs/folder"), savedGamesFolder_);
}

void Main::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show is sized, and none when a stored geometry was restored.
    if (sized_) return;
    sized_ = true;
    const QRect room = screen()->availableGeometry();
    // The frame is known once the window manager has framed the window; until then room is
    // kept for a desktop's usual title bar.
    constexpr int kUsualTitleBar = 32;
    // Before the window manager frames the window, this difference can be zero; the height then
    // gets 32 more pixels, so a 1280×720 room allows at most 1280×688 of window.
    QSize frame = frameGeometry().size() - size();
    if (frame.height() < kUsualTitleBar) frame.rheight() += kUsualTitleBar;
    // The preferred size is cut down to the room left for the window, then grown back to the
    // minimum size hint, which wins when the screen is too small.
    resize(sizeHint().boundedTo(room.size() - frame).expandedTo(minimumSizeHint()));
    // A window whose frame does not fit on the screen is moved to the room's top-left corner.
    if (!room.contains(frameGeometry())) move(room.topLeft());
}

void Main::saveGame() {
    if (!session_->state().inProgress()) return;
    const QString file = chooseSavedGame(GameFileDialogKind::Save);
    // An empty name means the dialog was cancelled.
    if (file.isEmpty()) return;
    // The path goes to the session in the platform's file name encoding; a failed write is met
    // with a beep and a message.
    if (session_->saveGame(QFile::encodeName(file).toStdString())) return;
    beep();
    showMessage(this, shownText(kCannotWriteMessage));
}

bool Main::loadGame() {
    const QString file = chooseSavedGame(GameFileDialogKind::Open);
    // True only when a file was chosen and loaded; cancelling gives false, with no message.
    return !file.isEmpty() && loadGameFile(file);
}

bool Main::loadGameFile(const QString& path) {
    // On failure the session keeps the game in play, and the player hears a beep and the
    // damaged-file message.
    if (!session_->loadGame(QFile::encodeName(path).toStdString())) {
        beep();
        showMessage(this, shownText(kDamagedFileMessage));
        return false;
    }
    return true;
}

QString Main::chooseSavedGame(GameFileDialogKind kind) {
    // The game's own saves folder is made when first needed; one the player chose is not.
    const std::string& ownFolder = session_->folders().savesFolder;
    // Both folders are compared as encoded byte strings, the form the session holds them in.
    if (QFile::encodeName(savedGamesFolder_).toStdString() == ownFolder) makeFolder(ownFolder);
    const QString file = chooseGameFile(this, savedGamesFolder_, kind);
    // The remembered folder follows the chosen file only when one was chosen and its folder
    // exists.
    if (const QFileInfo chosen(file); !file.isEmpty() && chosen.absoluteDir().exists())
        savedGamesFolder_ = chosen.absolutePath();
    return file;
}

StartupForm& Main::startupForm() {
    // The picture path is worked out on every call, but the signal connections below are made only
    // on first use.
    const QString picture =
        QDir(session_->dataFolder()).filePath(QStringLiteral("Graphics/startup.jpg"));
    if (!startupForm_.made()) {
        StartupForm* form = &startupForm_(picture, this);
        connect(form, &StartupForm::continueChosen, this, [this, form] {
            QString problem;
            // A successful continuation hides the form; a failed one withdraws the offer (the
            // session has moved the damaged file aside) and tells the problem.
            if (session_->continueKeptGame(problem)) {
                form->hide();
                return;
            }
            form->offerContinue(false);
            beep();
            showMessage(this, problem);
        });
        connect(form, &StartupForm::startNewGameChosen, this, [this, form] {
            form->hide();
            startNewGame();
        });
        connect(form, &StartupForm::loadSavedGameChosen, this, [this, form] {
            // The form stays up when loading is cancelled or fails, so the player can choose
            // again.
            if (loadGame()) form->hide();
        });
        connect(form, &StartupForm::instructionsChosen, this, &Main::showInstructions);
    }
    return startupForm_(picture, this);
}

void Main::showStartupForm() {
    tellOfFileProblems();
    StartupForm& form = startupForm();
    // Continue is offered only while a kept game waits from an earlier run.
    form.offerContinue(session_->hasKeptGame());
    form.show();
}

// Used when a game file is given at launch; when it cannot be loaded, the startup form follows,
// and the file notices are not repeated there because tellOfFileProblems has already run.
void Main::startWithGameFile(const QString& path) {
    tellOfFileProblems();
    if (!loadGameFile(path)) showStartupForm();
}

// A folder or a high score file the game cannot use as it should: the player hears of each
// once, before the greeting.
void Main::tellOfFileProblems() {
    // The notices are shown once per run, however many entry paths call this.
    if (fileProblemsTold_) return;
    fileProblemsTold_ = true;
    for (const QString& notice : session_->startupNotices())
        showMessage(this, notice);
}

// The instructions, log, statistics and About windows are each made on first use; the instructions
// and About windows are shown modally.
void Main::showInstructions() {
    instructionsForm_(session_->catalogue(), this).exec();
}

void Main::showCaptainsLog() {
    captainsLogForm_(*session_, this).openLog();
}

void Main::showStatistics() {
    statisticsForm_(*session_, this).openStatistics();
}

void Main::showAbout() {
    aboutForm_(QDir(session_->dataFolder()).filePath(QStringLiteral("Graphics/about.jpg")), this)
        .exec();
}

} // namespace zt
