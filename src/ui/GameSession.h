// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/catalogue.h"
#include "core/game_state.h"
#include "core/ledger.h"
#include "core/random.h"
#include "core/undo_history.h"
#include "market/search.h"
#include "market/trading.h"
#include "services/bank.h"
#include "services/shipyard.h"
#include "services/shops.h"
#include "storage/game_folders.h"
#include "storage/high_scores.h"
#include "storage/kept_game.h"
#include "storage/ledger_file.h"
#include "storage/statistics.h"
#include "travel/flight.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

namespace zt {

class SoundPlayer;

// One game in play: the state, the flight under way, the catalogue, the random source, the
// high score lists and the folders the game's files live in. It is the game's only writer:
// every command of the player is a method below that runs the rule, returns the rule's answer
// and says what changed through the signals, which come in the order the player sees things
// happen. Windows read the state and redraw from the signals.
class GameSession : public QObject {
    Q_OBJECT
  public:
    // Reads "Winners.txt" and the strings table from where `folders` say (throws
    // CatalogueError when the table cannot be used). Every draw of the game comes from
    // `rng`, which the caller has seeded.
    GameSession(const GameFolders& folders, RandomSource& rng, QObject* parent);

    const GameState& state() const { return state_; }
    const Catalogue& catalogue() const { return catalogue_; }
    // The flight under way and what it waits for, or nothing between flights.
    const std::optional<FlightStage>& flight() const { return flight_; }
    const GameFolders& folders() const { return folders_; }
    // The folder of the strings table, Graphics/ and Sounds/.
    QString dataFolder() const { return dataFolder_; }
    const HighScores& highScores() const { return highScores_; }
    // The captain's log of the game in play (or of the game just finished).
    const Ledger& ledger() const { return ledger_; }
    // What the player is told once at start-up about the files the game keeps for them.
    const QStringList& startupNotices() const { return startupNotices_; }

    // The commands in port that can be taken back and made again.
    const UndoHistory& history() const { return history_; }
    // Where the game in progress is kept; empty when the player's folder cannot take it.
    const std::string& keptGamePath() const { return keptGamePath_; }

    // A kept game waits to be continued (seen without reading it, so the start is not slowed).
    bool hasKeptGame() const { return keptGameWaiting_; }
    // Puts the kept game in play exactly as it was left: the map, the labels, the destination
    // and its figures, the history, and a waiting event's window shown again with the values
    // drawn for it. A damaged one is moved aside and nothing changes: false, with the message
    // for the player in `problem`.
    bool continueKeptGame(QString& problem);
    // Edit › Undo and Redo: the last command in port taken back, or made again.
    void undo();
    void redo();
    // The end window's choice is made: the game is over and no longer kept.
    void endGame();
    // Waits until the game in progress is on disk (it is written while play goes on).
    void finishKeeping() { files_.finish(); }

    // The galaxy the status display and the map show as where the ship is: the destination
    // while a flight lands there, otherwise the current galaxy.
    int shownGalaxy() const;
    // While a flight lands nothing can be picked on the map.
    bool landing() const { return flight_.has_value(); }

    // The first half of a new game: the state goes back to its opening values while the
    // game length is asked.
    void resetForNewGame();
    // The second half: the galaxies are laid out and dealt for a game of `gameLength`.
    void startGame(int gameLength);
    // Map cell `cell` (1..42) picked as the destination; nothing happens while a flight
    // lands or when the cell is not one that can be picked.
    void pickDestination(int cell);
    // One press of GO: the departure, then each event's window in turn (see resumeFlight).
    void fly();
    // The answers to the event the flight waits at, as the event's window gives them; the
    // status follows, and the flight then waits for what comes next, which resumeFlight
    // shows. An answer to an event that does not wait does nothing.
    EventOutcome answerHazard(HazardChoice choice);
    EventOutcome answerPirates(PiratesChoice choice);
    EventOutcome answerIrs(IrsChoice choice);
    // The flight goes on after an event's window has closed: the next event's window opens, or
    // the ship lands.
    void resumeFlight();

    // The deals of the market here, with the amount as the player typed it: a purchase from
    // supply slot `slot`, a sale of good `good`; and the scrapping of a Trading Post good
    // nobody here buys.
    TradeOutcome buy(MarketKind kind, int slot, std::string_view typed);
    TradeOutcome sell(MarketKind kind, int good, std::string_view typed);
    TradeOutcome scrap(int good);
    // The bank, the shops and the shipyard, with the amount as the player typed it.
    BankAnswer borrow(std::string_view typed);
    BankAnswer repay(std::string_view typed);
    ShopAnswer buyUnits(const Shop& shop, std::string_view typed);
    ShipAnswer buyShip(int ship);

    // The game in play becomes `state` (a state taken back, a test's own): a flight under way
    // is dropped, the map, the status and the route figures of the destination picked follow.
    void replaceState(const GameState& state);
    // A saved game replaces the one in play; false (nothing changed) when the file cannot
    // be used.
    bool loadGame(const std::string& path);
    bool saveGame(const std::string& path) const;

    // The search's galaxies drawn on the map, and the usual boxes back afterwards.
    void showSearch(const GoodSearch& found);
    void endSearch();

    // The game's end: the net worth and the high score row earned; nothing when the game
    // has no list of its length.
    std::optional<FinalScore> finalScore() const;
    // Enters the player's name at the row earned into the lists on disk, merged with what
    // another copy of the game may have written meanwhile; false when the file could not be
    // written (the lists in play still hold the new row).
    bool enterFinalScore(const FinalScore& score, const std::string& name);

    // The game's end was answered: it counts as finished in the statistics (once).
    void countFinishedGame();
    // The statistics across games, read from the player's data folder; a damaged file is
    // kept aside and they start again, which fileNotice tells.
    Statistics statistics();
    // Forgets every game counted; false when the file could not be written.
    bool clearStatistics();

    // The sound setting of the Sound menu, and the wave player every sound goes through.
    void setSoundOn(bool on) { soundOn_ = on; }
    // Plays a wave file of the Sounds folder if the sound is on; a sound still playing
    // stops first in every case.
    void playSound(const QString& fileName);
    void stopSound();

  signals:
    // Location, supplies, demands, cash, debt, fuel, shields, Earth time, and whether a
    // game is in progress.
    void statusChanged();
    // The galaxies moved on the map (a new or a loaded game): the map is redrawn.
    void layoutChanged();
    // A new game was laid out: the current galaxy is the selection.
    void gameStarted();
    // A saved game replaced the one in play: nothing is selected.
    void gameLoaded();
    // The kept game is in play again, its destination picked as it was.
    void gameContinued();
    // What Edit › Undo and Redo would do changed.
    void historyChanged();
    // The game in progress could not be kept (told once a run).
    void keepingFailed(const QString& path);
    // A destination was picked (or its route figures worked out again); `previousCell` had
    // the selection before.
    void destinationPicked(int previousCell);
    // The flight's steps, in its order.
    void mapFlashStarted();
    void trendsShifted();
    void departed(int from, int to);
    void arrived(int to);
    void naturalHazardMet();
    void spacePiratesMet();
    void irsMet();
    void flightOver();
    // GO was pressed after the end year.
    void gameOver();
    // The search's galaxies, and its end.
    void searchShown(const GoodSearch& found);
    void searchEnded();
    // The high score lists changed.
    void highScoresChanged();
    // The captain's log gained, lost or replaced entries.
    void ledgerChanged();
    // Something the player should hear about a file the game keeps (a damaged log or
    // statistics file); the game has gone on without it.
    void fileNotice(const QString& text);

  private:
    // Every command that changed the game ends here once its rule has run. `step`, for a
    // command in port, names it in the undo history with the state `before` it; then the game
    // in progress is kept on disk. GO, a new game and a load end the history before they come
    // here. The captain's log takes its entries from here too.
    void commandDone(const StepName& step = {}, const GameState* before = nullptr);
    // Writes the game in progress to the player's folder, when there is one to keep.
    void keepGame();
    // A game in progress that a new game or a load replaces stays as a saved game.
    void keepReplacedGame();
    // Picks cell `cell` without being a command of its own: the route figures follow.
    void pick(int cell);
    // A deal or a service in port: the rule runs; when it went through and changed the game,
    // the holdings follow and the command is a step of the history named by `label`.
    template <class Answer, class Rule, class Label>
    Answer inPort(EntryKind kind, const EntryDetails& details, Rule rule, Label label);
    // A rule changed the player's cash, cargo, fuel, shields or ship: the status follows,
    // and so do the route figures of the destination picked.
    void holdingsChanged();
    // The answer `rule` gives to the event at `step`, when the flight waits there; the status
    // follows.
    template <class Rule>
    EventOutcome answer(FlightStage::Step step, EntryKind kind, int choice, Rule rule);
    // The captain's log takes the entry of the command just run on the game `before` it.
    void logCommand(EntryKind kind, const EntryDetails& details, const GameState& before);
    // Reads the statistics, changes them with `change` and writes them back.
    // Counts a game in the player's statistics file (see updateStatisticsFile).
    void updateStatistics(const std::function<void(Statistics&)>& change);
    // Tells the player the statistics file at `path` was damaged and where it was kept.
    void tellDamagedStatistics(const std::string& path, const std::string& keptAs);

    GameFolders folders_;
    QString dataFolder_;
    RandomSource& rng_;
    Catalogue catalogue_;
    // The names as the strings table gives them: the history names its steps with them, and
    // the windows show them in the language spoken when they show the step.
    Catalogue englishCatalogue_;
    GameState state_;
    HighScores highScores_;
    QStringList startupNotices_;
    std::optional<FlightStage> flight_; // the flight under way
    UndoHistory history_;
    KeptGameWriter keeper_;
    KeptLogWriter logKeeper_;
    FileKeeper files_;
    std::string keptGamePath_;
    bool keptGameWaiting_ = false; // on disk from an earlier run, not continued or replaced
    bool ended_ = false;           // the end window's choice is made: nothing to keep
    bool keepingFailedTold_ = false;
    Ledger ledger_;
    std::vector<LedgerEntry> undoneEntries_; // the entries of the steps to redo, next last
    bool finishCounted_ = false;             // the game in play was counted as finished
    bool soundOn_ = true;
    SoundPlayer* sound_;
};

} // namespace zt
