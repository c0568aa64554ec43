// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/random.h"
#include "storage/game_folders.h"
#include "ui/OnceWindow.h"

#include <QMainWindow>

#include <vector>

class QAction;
class QPushButton;
class QWidget;

namespace zt {

enum class GameFileDialogKind;
enum class MarketKind;
class AboutForm;
class BankForm;
class BlackNormalGoodsPrices;
class BuyNewShipForm;
class CaptainsLogForm;
class EndForm;
class GameSession;
class HighScoresForm;
class InstructionsForm;
class IrsForm;
class MapView;
class NaturalHazardForm;
class NormalGoodsPricesForm;
class RoutePanel;
class SdSearchForm;
class ShopForm;
class SpacePiratesForm;
class StartNewGameForm;
class StartupForm;
class StatisticsForm;
class StatusPanel;
class TradeForm;

// The game's main window: the map, the route panel, the status panel, the actions and the
// menus, wired to the game session. It opens every other window.
class Main : public QMainWindow {
    Q_OBJECT
  public:
    // Opens the window as the game starts: reads "Winners.txt" and the strings table from
    // where `folders` say (throws CatalogueError when the table cannot be used). Every draw of
    // the game comes from `rng`, which the caller has seeded.
    Main(const GameFolders& folders, RandomSource& rng, QWidget* parent = nullptr);
    ~Main() override;

    GameSession& session() { return *session_; }
    const GameSession& session() const { return *session_; }

    // Shows the greeting with its new game, saved game and instructions buttons beside the
    // main window, without waiting for it; the program does so once the window is up. A
    // damaged high score file is reported first, once.
    void showStartupForm();

    // The program's start with a saved game given on the command line: the game is put in
    // play without the greeting; a file that cannot be loaded gets the game's load message
    // and then the greeting. A folder or high score file the game cannot use is told first.
    void startWithGameFile(const QString& path);

    // File › New Game: asks the game length and starts a new game at once.
    void startNewGame();

  protected:
    // Closing the window closes every other window and the sound, and keeps the window's
    // place; the program then ends. Nothing is asked: the game in progress is kept already.
    void closeEvent(QCloseEvent* event) override;
    // The window opens at its usual size, or shrunk to fit a smaller screen.
    void showEvent(QShowEvent* event) override;

  private:
    // A command that needs a game in progress: its button (if any) and menu entry.
    struct GameCommand {
        QWidget* button;
        QAction* menu;
    };
    // The menu entries, kept as they are made.
    struct Menus {
        QAction *newGame, *saveGame, *openGame, *highScores, *statistics, *exit;
        QAction *undo, *redo;
        QAction *go, *trade, *blackMarket, *bank, *repairShield, *buyCargoModules, *buyFuel,
            *buyNewShip;
        QAction *instructions, *sdSearch, *normalGoodsPrices, *captainsLog, *about;
        QAction *soundOn, *soundOff;
    };
    // The buttons of the actions panel.
    struct ActionButtons {
        QPushButton *trade, *blackMarket, *bank, *buyFuel, *repairShield, *buyNewShip;
    };

    QWidget* buildActionsPanel();
    void buildMenus();
    void bindCommands();
    void openMarket(MarketKind kind);
    void showPrices(MarketKind kind);
    void updateCommands();
    // Edit › Undo and Redo name what they would do, and are off when there is nothing.
    void updateEditMenu();
    // The window's place and the dialogs' folder of the last run, from the settings file;
    // true when the window's place came back.
    bool restoreSettings();
    void storeSettings();
    void endOfGame();
    void tellOfFileProblems();
    void showHighScores();
    void saveGame();
    // Asks for a saved game and loads it; true when a game was loaded.
    bool loadGame();
    // Loads the saved game at `path`, or beeps and gives the game's load message.
    bool loadGameFile(const QString& path);
    void showInstructions();
    void showCaptainsLog();
    void showStatistics();
    void showAbout();
    // Asks for a saved game's file, starting where the last one was chosen in this run.
    QString chooseSavedGame(GameFileDialogKind kind);
    HighScoresForm& highScoresForm();
    StartupForm& startupForm();
    // The event window of the flight's stage, made and wired on first use.
    template <class Form> void alert(OnceWindow<Form>& window);

    GameSession* session_;
    ClockRandom decorations_;  // draws of the end window's colour cycling
    QString savedGamesFolder_; // where the file dialog opens next
    QString settingsFile_;     // empty: no settings kept
    MapView* map_ = nullptr;
    RoutePanel* route_ = nullptr;
    StatusPanel* status_ = nullptr;
    bool fileProblemsTold_ = false;
    bool sized_ = false; // the first showing has fitted the window to its screen
    std::vector<GameCommand> gameCommands_;
    Menus menus_{};
    ActionButtons buttons_{};

    // Every other window, made on first use.
    OnceWindow<StartNewGameForm> startNewGameForm_;
    OnceWindow<EndForm> endForm_;
    OnceWindow<HighScoresForm> highScoresForm_;
    OnceWindow<StartupForm> startupForm_;
    OnceWindow<InstructionsForm> instructionsForm_;
    OnceWindow<AboutForm> aboutForm_;
    OnceWindow<TradeForm> tradeForm_;
    OnceWindow<TradeForm> blackMarketForm_;
    OnceWindow<BankForm> bankForm_;
    OnceWindow<ShopForm> buyFuelForm_;
    OnceWindow<ShopForm> repairShieldForm_;
    OnceWindow<BuyNewShipForm> buyNewShipForm_;
    OnceWindow<SdSearchForm> sdSearchForm_;
    OnceWindow<NormalGoodsPricesForm> normalGoodsPricesForm_;
    OnceWindow<BlackNormalGoodsPrices> blackNormalGoodsPrices_;
    OnceWindow<NaturalHazardForm> naturalHazardForm_;
    OnceWindow<SpacePiratesForm> spacePiratesForm_;
    OnceWindow<IrsForm> irsForm_;
    OnceWindow<CaptainsLogForm> captainsLogForm_;
    OnceWindow<StatisticsForm> statisticsForm_;
};

} // namespace zt
