// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GameSession.h"

#include "core/new_game.h"
#include "market/market.h"
#include "services/scrapping.h"
#include "storage/ledger_file.h"
#include "storage/saved_game.h"
#include "travel/route.h"
#include "ui/SoundPlayer.h"
#include "ui/file_notices.h"
#include "ui/media_files.h"
#include "ui/shown_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <ctime>
#include <filesystem>

namespace zt {

GameSession::GameSession(const GameFolders& folders, RandomSource& rng, QObject* parent)
    : QObject(parent), folders_(folders),
      dataFolder_(QFile::decodeName(folders.dataFolder.c_str())), rng_(rng) {
    const QDir folder(dataFolder_);
    const std::string readPath = folders_.highScoresToRead();
    // High scores are read from the path highScoresToRead gives, and the start-up notices are
    // built from what that read found.
    const HighScoresRead read = readHighScores(readPath);
    highScores_ = read.scores;
    startupNotices_ = zt::startupNotices(folders_, read, readPath);
    englishCatalogue_ = loadCatalogue(
        QFile::encodeName(folder.filePath(QLatin1String(kStringsFileName))).toStdString());
    // Two catalogues are kept. The English one names the steps of the history, and the translated
    // copy serves play and display.
    catalogue_ = englishCatalogue_;
    translateCatalogueNames(catalogue_);
    sound_ = new SoundPlayer(folder.filePath(QStringLiteral("Sounds")), this);
    // Without a usable player folder keptGamePath_ stays empty, and keepGame and keepReplacedGame
    // then keep nothing.
    if (!folders_.playerFolder.empty() && folders_.playerFolderProblem.empty())
        keptGamePath_ = (std::filesystem::path(folders_.playerFolder) / kKeptGameFileName).string();
    // A kept game found here is not read yet. continueKeptGame or keepReplacedGame reads it when
    // it is needed.
    keptGameWaiting_ = keptGameExists(keptGamePath_);
}

void GameSession::commandDone(const StepName& step, const GameState* before) {
    // Only a command that passes the state before it becomes a step that undo can take back.
    if (before) history_.record(step, *before);
    // The log's entries of the steps undone go with the steps: a new command, GO, a new game
    // or a load leaves nothing to redo.
    if (!history_.canRedo()) undoneEntries_.clear();
    // Every command ends by keeping the game, so the kept file follows play command by command.
    keepGame();
    emit historyChanged();
}

void GameSession::keepGame() {
    // Nothing is kept without a path, before a game is laid out, or after it has ended.
    if (keptGamePath_.empty() || !state_.inProgress() || ended_) return;
    keptGameWaiting_ = false; // the game in play takes the kept one's place
    // The text is made here; the disk takes it while play goes on.
    bool kept = makeFolder(folders_.playerFolder) && !files_.lastWriteFailed();
    // An invalid_argument while the text is made or written counts as a failure to keep; it does
    // not leave the command.
    try {
        files_.write(keptGamePath_,
                     keeper_.text(state_, flight_, history_,
                                  logKeeper_.sections(ledger_, undoneEntries_, state_)));
    } catch (const std::invalid_argument&) {
        kept = false;
    }
    // Only the first failure is told; after that, keepingFailedTold_ silences the later ones.
    if (kept || keepingFailedTold_) return;
    keepingFailedTold_ = true;
    emit keepingFailed(QFile::decodeName(keptGamePath_.c_str()));
}

void GameSession::keepReplacedGame() {
    std::optional<GameState> replaced;
    // This is the game that a new game or a load replaces. It is the one in play if it has not
    // ended; otherwise it is a kept game from an earlier run that was never continued.
    if (state_.inProgress() && !ended_) {
        replaced = state_;
    } else if (keptGameWaiting_) {
        // The game kept from an earlier run, never continued: read only now that it goes.
        const KeptGameRead read = readKeptGameFile(keptGamePath_, catalogue_);
        if (read.status == KeptGameRead::Status::read) replaced = read.game.state;
        // A damaged kept file is set aside and nothing is saved from it; a missing one yields
        // nothing.
        if (read.status == KeptGameRead::Status::damaged) setKeptGameAside(keptGamePath_);
    }
    // Cleared either way, because what comes next takes the waiting kept game's place.
    keptGameWaiting_ = false;
    // The replaced game goes to the saves folder under a stamp made from the current time, and
    // only while keeping is on.
    if (replaced && !keptGamePath_.empty())
        zt::keepReplacedGame(folders_.savesFolder, *replaced,
                             replacedGameStamp(std::time(nullptr)));
}

bool GameSession::continueKeptGame(QString& problem) {
    KeptGameRead read = readKeptGameFile(keptGamePath_, catalogue_);
    // The waiting flag is cleared even when the read fails, so the same offer is not made again.
    keptGameWaiting_ = false;
    if (read.status == KeptGameRead::Status::missing) {
        problem = tr("The game in progress is gone: %1 is missing.")
                      .arg(QFile::decodeName(keptGamePath_.c_str()));
        return false;
    }
    if (read.status == KeptGameRead::Status::damaged) {
        const std::string aside = setKeptGameAside(keptGamePath_);
        problem = tr("The game in progress could not be read: %1.\n")
                      .arg(QString::fromStdString(read.problem));
        problem += aside.empty() ? tr("It was left where it is.")
                                 : tr("It was kept as %1.").arg(QFile::decodeName(aside.c_str()));
        return false;
    }
    // Everything from the file replaces the session at once. finishCounted_ is reset so that this
    // game's end is counted.
    state_ = std::move(read.game.state);
    flight_ = read.game.flight;
    history_ = std::move(read.game.history);
    ended_ = false;
    finishCounted_ = false;
    // A log that cannot go on starts again here, and nothing before it can be undone.
    if (!restoreKeptLog(read.game.sections, state_, history_, ledger_, undoneEntries_)) {
        ledger_.begin(state_);
        history_.clear();
    }
    emit ledgerChanged();
    emit layoutChanged();
    emit gameContinued();
    emit statusChanged();
    emit historyChanged();
    // A flight kept part-way replays its departure and arrival signals so the map and panels
    // match. resumeFlight then opens the waiting event window or lands.
    if (flight_) {
        // The map and the panels as the ship left them, then the window that waits.
        emit departed(flight_->from, flight_->to);
        emit arrived(flight_->to);
        resumeFlight();
    }
    return true;
}

void GameSession::undo() {
    // Refused while landing() holds; undoInPort returning false means there is nothing to undo.
    if (landing() || !undoInPort(history_, state_, ledger_, undoneEntries_)) return;
    // The holdings changed, so the status is redrawn and the route figures are worked out again.
    holdingsChanged();
    emit ledgerChanged();
    // Passed no step, so the undo is not itself recorded, but the game is kept.
    commandDone();
}

void GameSession::redo() {
    if (landing() || !redoInPort(history_, state_, ledger_, undoneEntries_)) return;
    holdingsChanged();
    emit ledgerChanged();
    commandDone();
}

void GameSession::endGame() {
    // Counted while the game is still in progress and not yet marked ended; countFinishedGame does
    // nothing for a game that is not in progress.
    countFinishedGame();
    ended_ = true;
    flight_.reset();
    history_.clear();
    // The kept file is removed, so a finished game is not offered to continue at the next run.
    if (!keptGamePath_.empty()) files_.remove(keptGamePath_);
    emit historyChanged();
}

int GameSession::shownGalaxy() const {
    // During a flight the destination is shown, because currentGalaxy changes only on landing.
    return flight_ ? flight_->to : state_.currentGalaxy;
}

void GameSession::resetForNewGame() {
    // Must run before the state is reset, while state_ still holds the game that is being
    // replaced.
    keepReplacedGame();
    // The status keeps what it shows until the game is laid out.
    flight_.reset();
    history_.clear();
    zt::resetForNewGame(state_);
    emit historyChanged();
}

void GameSession::startGame(int gameLength) {
    layOutNewGame(state_, catalogue_, rng_, gameLength);
    ended_ = false;
    ledger_.begin(state_);
    finishCounted_ = false;
    // The statistics count the start; a file problem is reported but does not stop the game.
    updateStatistics([&](Statistics& s) { countGameStarted(s, gameLength); });
    emit ledgerChanged();
    commandDone();
    emit layoutChanged();
    emit gameStarted();
    emit statusChanged();
}

void GameSession::pickDestination(int cell) {
    if (landing()) return;
    // Captured before selectDestination overwrites it, so listeners can clear the old pick.
    const int previous = state_.selectedCell;
    if (!selectDestination(state_, catalogue_, cell)) return;
    commandDone(); // no step of the history, but the kept game remembers the pick
    emit destinationPicked(previous);
}

void GameSession::pick(int cell) {
    const int previous = state_.selectedCell;
    // Used after the holdings change, to work out the route again for the ship flown now. It keeps
    // no game and records nothing.
    if (selectDestination(state_, catalogue_, cell)) emit destinationPicked(previous);
}

void GameSession::holdingsChanged() {
    emit statusChanged();
    if (!landing()) pick(state_.selectedCell);
}

void GameSession::fly() {
    // A press of GO during a flight is ignored.
    if (flight_) return; // one flight at a time
    const GameState before = state_;
    const Departure departure = depart(state_, catalogue_, rng_);
    // A game past its end year emits gameOver and then, like a press with no destination,
    // flightOver.
    if (departure.outcome == FlightOutcome::GameEnded) emit gameOver();
    if (departure.outcome != FlightOutcome::Departed) {
        emit flightOver();
        return;
    }
    // The rules have flown up to the first event and the game is kept so; the windows follow
    // in the flight's order.
    flight_ = departure.stage;
    // Once the ship has paid and left, nothing from before the departure can be undone.
    history_.clear();
    const FlightStage& stage = departure.stage;
    logCommand(EntryKind::Departure,
               {.destination = stage.to, .trendsShifted = departure.trendsShifted}, before);
    // The game is kept with the flight stage, so a run that stops now resumes at the waiting
    // event.
    commandDone();
    playSound(QStringLiteral("jet.wav"));
    emit mapFlashStarted();
    if (departure.trendsShifted) emit trendsShifted(); // the lists change after the message
    emit departed(stage.from, stage.to);
    emit statusChanged(); // fuel, time, toll and interest paid
    emit arrived(stage.to);
    // Opens the first waiting window, or lands at once if no event struck.
    resumeFlight();
}

void GameSession::resumeFlight() {
    if (!flight_) return;
    switch (flight_->step) {
    case FlightStage::Step::Hazard:
        emit naturalHazardMet();
        return;
    case FlightStage::Step::Pirates:
        emit spacePiratesMet();
        return;
    case FlightStage::Step::Irs:
        emit irsMet();
        return;
    case FlightStage::Step::Arrival: {
        // The landing's log entry compares this state with the one after land.
        const GameState before = state_;
        land(state_, *flight_);
        // Copied before flight_ is reset, which ends the flight.
        const int to = flight_->to;
        flight_.reset();
        logCommand(EntryKind::Landing, {.destination = to}, before);
        commandDone();
        emit flightOver();
        return;
    }
    }
}

template <class Rule>
EventOutcome GameSession::answer(FlightStage::Step step, EntryKind kind, int choice, Rule rule) {
    // An answer to a step that does not wait returns an empty outcome here, so the rule's own
    // check never throws from the session.
    if (!flight_ || flight_->step != step) return {};
    const GameState before = state_;
    // Copied before the rule, because the rolls after the answer clear flight_->hazard and the log
    // must name the hazard that was met.
    const FlightStage stage = *flight_;
    EventOutcome outcome = rule(*flight_);
    logCommand(kind,
               {.destination = stage.to,
                .choice = choice,
                .hazard = stage.hazard,
                .shipDestroyed = outcome.shipDestroyed},
               before);
    // The kept game holds the stage the rolls moved the flight to.
    commandDone();
    emit statusChanged();
    return outcome;
}

EventOutcome GameSession::answerHazard(HazardChoice choice) {
    return answer(FlightStage::Step::Hazard, EntryKind::Hazard, static_cast<int>(choice),
                  [&](FlightStage& stage) {
                      return zt::answerHazard(state_, catalogue_, stage, choice, rng_);
                  });
}

EventOutcome GameSession::answerPirates(PiratesChoice choice) {
    return answer(FlightStage::Step::Pirates, EntryKind::Pirates, static_cast<int>(choice),
                  [&](FlightStage& stage) {
                      return zt::answerPirates(state_, catalogue_, stage, choice, rng_);
                  });
}

EventOutcome GameSession::answerIrs(IrsChoice choice) {
    return answer(
        FlightStage::Step::Irs, EntryKind::Irs, static_cast<int>(choice),
        [&](FlightStage& stage) { return zt::answerIrs(state_, catalogue_, stage, choice, rng_); });
}

template <class Answer, class Rule, class Label>
Answer GameSession::inPort(EntryKind kind, const EntryDetails& details, Rule rule, Label label) {
    // Shared by every command in port; the state before is kept for the log and the history.
    const GameState before = state_;
    const Answer answer = rule();
    // A refused answer returns with no redraw, log entry or step.
    if (!answer.done()) return answer;
    // Redrawn for every accepted answer, even one that changed nothing.
    holdingsChanged();
    // A deal of nothing changes nothing and is no step.
    if (state_ != before) {
        logCommand(kind, details, before);
        commandDone(label(answer), &before);
    }
    return answer;
}

namespace {

// A deal of `units` of good `good` in market `kind`, named with the good's English name.
StepName goodsStep(StepName::Deal deal, std::int64_t units, const GameSession& s,
                   const Catalogue& english, MarketKind kind, int good) {
    // The caller passes the English catalogue, so the step's name does not follow the translation.
    return {deal, units, marketHere(s.state(), english, kind).names[good]};
}

} // namespace

TradeOutcome GameSession::buy(MarketKind kind, int slot, std::string_view typed) {
    const Market market = marketHere(state_, catalogue_, kind);
    // The good is looked up before the deal, from the market as it stood. A slot that OneBased
    // does not contain names good 0.
    const int good =
        OneBased<std::int16_t, kSupplySlots>::contains(slot) ? market.supplies[slot] : 0;
    return inPort<TradeOutcome>(
        EntryKind::Purchase, {.market = kind}, [&] { return zt::buy(market, slot, typed); },
        [&](const TradeOutcome& a) {
            return goodsStep(StepName::Deal::purchase, a.units, *this, englishCatalogue_, kind,
                             good);
        });
}

TradeOutcome GameSession::sell(MarketKind kind, int good, std::string_view typed) {
    return inPort<TradeOutcome>(
        EntryKind::Sale, {.market = kind, .good = good},
        [&] { return zt::sell(marketHere(state_, catalogue_, kind), good, typed); },
        [&](const TradeOutcome& a) {
            return goodsStep(StepName::Deal::sale, a.units, *this, englishCatalogue_, kind, good);
        });
}

TradeOutcome GameSession::scrap(int good) {
    return inPort<TradeOutcome>(
        EntryKind::Scrap, {.good = good}, [&] { return scrapCargo(state_, good); },
        [&](const TradeOutcome& a) {
            // Scrapping is named with the trading post's English names.
            return goodsStep(StepName::Deal::scrapping, a.units, *this, englishCatalogue_,
                             MarketKind::tradingPost, good);
        });
}

BankAnswer GameSession::borrow(std::string_view typed) {
    return inPort<BankAnswer>(
        EntryKind::Loan, {}, [&] { return zt::borrow(state_, typed); },
        [](const BankAnswer& a) {
            return StepName{StepName::Deal::loan, a.amount, {}};
        });
}

BankAnswer GameSession::repay(std::string_view typed) {
    return inPort<BankAnswer>(
        EntryKind::Repayment, {}, [&] { return zt::repay(state_, typed); },
        [](const BankAnswer& a) {
            return StepName{StepName::Deal::repayment, a.amount, {}};
        });
}

ShopAnswer GameSession::buyUnits(const Shop& shop, std::string_view typed) {
    // Any shop whose level differs from the fuel shop's is logged and named as shields.
    const bool fuel = shop.level == kFuelShop.level;
    return inPort<ShopAnswer>(
        fuel ? EntryKind::Fuel : EntryKind::Shields, {},
        [&] { return zt::buyUnits(state_, catalogue_, shop, typed); },
        [fuel](const ShopAnswer& a) {
            return StepName{fuel ? StepName::Deal::fuel : StepName::Deal::shields, a.units, {}};
        });
}

ShipAnswer GameSession::buyShip(int ship) {
    return inPort<ShipAnswer>(
        EntryKind::NewShip, {.ship = ship}, [&] { return zt::buyShip(state_, catalogue_, ship); },
        [&](const ShipAnswer&) {
            // The ship's English name, whatever the language shown.
            return StepName{StepName::Deal::ship, 0, englishCatalogue_.ships[ship].name};
        });
}

void GameSession::replaceState(const GameState& state) {
    state_ = state;
    // Any flight under way and every step of the history go with the old state.
    flight_.reset();
    history_.clear();
    // The log cannot account for a state put in place whole: it starts again from it.
    ledger_.begin(state_);
    emit ledgerChanged();
    emit layoutChanged();
    holdingsChanged();
    commandDone();
}

bool GameSession::loadGame(const std::string& path) {
    // The file is read and checked whole before it replaces the game in play.
    GameState loaded;
    // On a failure the game in play is left untouched and only the problem is reported.
    if (const LoadOutcome outcome = loadGameFile(loaded, catalogue_, path); !outcome.loaded) {
        reportFileProblem(QString::fromStdString(outcome.problem));
        return false;
    }
    // Only after the read has succeeded is the old game kept aside and replaced.
    keepReplacedGame();
    state_ = std::move(loaded);
    flight_.reset();
    history_.clear();
    ended_ = false;
    finishCounted_ = false;
    // The log saved with this game goes on; without one (or for another game) it starts here.
    const CompanionLog log = readCompanionLog(path, gameFingerprint(savedGameText(state_)));
    if (log.ledger) {
        ledger_ = *log.ledger;
    } else {
        ledger_.begin(state_);
    }
    // A log problem is told, but the load still succeeds.
    if (!log.problem.empty())
        emit fileNotice(tr("The captain's log %1. The log starts again here.")
                            .arg(QString::fromStdString(log.problem)));
    emit ledgerChanged();
    commandDone();
    emit layoutChanged();
    emit gameLoaded();
    emit statusChanged();
    return true;
}

bool GameSession::saveGame(const std::string& path) const {
    // Only the game file decides the result.
    if (!saveGameFile(state_, path)) return false;
    // The game is saved; a log that cannot be written beside it only leaves the log behind.
    if (!writeCompanionLog(path, ledger_, gameFingerprint(savedGameText(state_))))
        reportFileProblem(tr("the captain's log could not be written beside %1")
                              .arg(QFile::decodeName(path.c_str())));
    return true;
}

void GameSession::showSearch(const GoodSearch& found) {
    emit searchShown(found);
}

void GameSession::endSearch() {
    emit searchEnded();
}

std::optional<FinalScore> GameSession::finalScore() const {
    return zt::finalScore(highScores_, state_);
}

bool GameSession::enterFinalScore(const FinalScore& score, const std::string& name) {
    const std::string& path = folders_.highScoresFile;
    HighScoreEntry entry;
    // The file is tried only when its folder can be made.
    if (makeFolder(std::filesystem::path(path).parent_path().string()))
        entry = enterHighScoreInFile(path, folders_.shippedHighScores, state_.gameLength, name,
                                     score.netWorth);
    using Outcome = HighScoreEntry::Outcome;
    // When the file is written or the score is not high enough, the file's scores are taken.
    // Otherwise the score is entered only in memory, and false tells the caller the file missed
    // it.
    const bool kept = entry.outcome == Outcome::written || entry.outcome == Outcome::notHighEnough;
    if (kept)
        highScores_ = entry.scores;
    else
        enterHighScore(highScores_[state_.gameLength], *score.row, name, score.netWorth);
    emit highScoresChanged();
    return kept;
}

void GameSession::logCommand(EntryKind kind, const EntryDetails& details, const GameState& before) {
    // ledgerChanged is emitted only when the ledger takes the entry.
    if (ledger_.record(kind, details, before, state_)) emit ledgerChanged();
}

void GameSession::updateStatistics(const std::function<void(Statistics&)>& change) {
    const std::string path = statisticsPath(folders_);
    // No statistics path, or a player folder that cannot be made, skips the update without a
    // report.
    if (path.empty() || !makeFolder(folders_.playerFolder)) return;
    const StatisticsUpdate update = updateStatisticsFile(path, change);
    // A damaged file is told of even when the update is then written.
    if (update.read.damaged) tellDamagedStatistics(path, update.read.keptAs);
    if (!update.written)
        reportFileProblem(QCoreApplication::translate("zt::GameSession",
                                                      "the statistics could not be written to %1")
                              .arg(QFile::decodeName(path.c_str())));
}

Statistics GameSession::statistics() {
    const std::string path = statisticsPath(folders_);
    if (path.empty()) return {};
    const StatisticsRead read = readStatistics(path);
    if (read.damaged) {
        // Written again at once, so that the damaged file is kept aside and told of only once.
        writeStatistics(path, read.statistics);
        tellDamagedStatistics(path, read.keptAs);
    }
    return read.statistics;
}

void GameSession::tellDamagedStatistics(const std::string& path, const std::string& keptAs) {
    const QString file = QFile::decodeName(path.c_str());
    emit fileNotice(
        keptAs.empty()
            ? tr("The statistics file %1 was damaged. The statistics start again.").arg(file)
            : tr("The statistics file %1 was damaged and is kept as %2. The "
                 "statistics start again.")
                  .arg(file, QFile::decodeName(keptAs.c_str())));
}

bool GameSession::clearStatistics() {
    const std::string path = statisticsPath(folders_);
    // Writing an empty Statistics clears them. The result is false when there is no path, no
    // folder can be made, or the write fails.
    return !path.empty() && makeFolder(folders_.playerFolder) && writeStatistics(path, {});
}

void GameSession::countFinishedGame() {
    // Each game is counted once: finishCounted_ stays set until startGame, loadGame or
    // continueKeptGame resets it.
    if (finishCounted_ || !state_.inProgress()) return;
    finishCounted_ = true;
    const LedgerTotals totals = ledgerTotals(ledger_);
    FinishedGame game{state_.gameLength, netWorth(state_), totals.shipsLost, std::nullopt};
    // bestSale stays empty when the ledger has no best trade.
    if (totals.bestTrade) game.bestSale = ledger_.entries()[*totals.bestTrade].profit;
    updateStatistics([&](Statistics& s) { countGameFinished(s, game); });
}

void GameSession::playSound(const QString& fileName) {
    // The sound playing is closed first, even with sound off, so a new sound does not play over
    // the last one.
    sound_->close();
    if (soundOn_) sound_->play(fileName);
}

void GameSession::stopSound() {
    sound_->close();
}

} // namespace zt
