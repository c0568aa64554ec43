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

#include <QDir>
#include <QFile>

#include <filesystem>

namespace zt {

GameSession::GameSession(const GameFolders& folders, RandomSource& rng, QObject* parent)
    : QObject(parent), folders_(folders),
      dataFolder_(QFile::decodeName(folders.dataFolder.c_str())), rng_(rng) {
    const QDir folder(dataFolder_);
    const std::string readPath = folders_.highScoresToRead();
    const HighScoresRead read = readHighScores(readPath);
    highScores_ = read.scores;
    startupNotices_ = zt::startupNotices(folders_, read, readPath);
    catalogue_ = loadCatalogue(QFile::encodeName(folder.filePath(kStringsFileName)).toStdString());
    sound_ = new SoundPlayer(folder.filePath(QStringLiteral("Sounds")), this);
}

int GameSession::shownGalaxy() const {
    return flight_ ? flight_->to : state_.currentGalaxy;
}

void GameSession::resetForNewGame() {
    // The status keeps what it shows until the game is laid out.
    flight_.reset();
    zt::resetForNewGame(state_);
}

void GameSession::startGame(int gameLength) {
    layOutNewGame(state_, catalogue_, rng_, gameLength);
    ledger_.begin(state_);
    finishCounted_ = false;
    updateStatistics([&](Statistics& s) { countGameStarted(s, gameLength); });
    emit ledgerChanged();
    emit layoutChanged();
    emit gameStarted();
    emit statusChanged();
}

void GameSession::pickDestination(int cell) {
    if (landing()) return;
    const int previous = state_.selectedCell;
    if (selectDestination(state_, catalogue_, cell)) emit destinationPicked(previous);
}

void GameSession::holdingsChanged() {
    emit statusChanged();
    pickDestination(state_.selectedCell);
}

void GameSession::fly() {
    if (flight_) return; // one flight at a time
    const GameState before = state_;
    const Departure departure = depart(state_, catalogue_, rng_);
    if (departure.outcome == FlightOutcome::GameEnded) emit gameOver();
    if (departure.outcome != FlightOutcome::Departed) {
        emit flightOver();
        return;
    }
    // The rules have flown up to the first event; the windows follow in the flight's order.
    flight_ = departure.stage;
    const FlightStage& stage = departure.stage;
    logCommand(EntryKind::Departure,
               {.destination = stage.to, .trendsShifted = departure.trendsShifted}, before);
    playSound(QStringLiteral("jet.wav"));
    emit mapFlashStarted();
    if (departure.trendsShifted) emit trendsShifted(); // the lists change after the message
    emit departed(stage.from, stage.to);
    emit statusChanged(); // fuel, time, toll and interest paid
    emit arrived(stage.to);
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
        const GameState before = state_;
        land(state_, *flight_);
        const int to = flight_->to;
        flight_.reset();
        logCommand(EntryKind::Landing, {.destination = to}, before);
        emit flightOver();
        return;
    }
    }
}

template <class Rule>
EventOutcome GameSession::answer(FlightStage::Step step, EntryKind kind, int choice, Rule rule) {
    if (!flight_ || flight_->step != step) return {};
    const GameState before = state_;
    const FlightStage stage = *flight_;
    EventOutcome outcome = rule(*flight_);
    logCommand(kind,
               {.destination = stage.to,
                .choice = choice,
                .hazard = stage.hazard,
                .shipDestroyed = outcome.shipDestroyed},
               before);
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

template <class Answer> Answer GameSession::dealt(Answer answer) {
    if (answer.done()) holdingsChanged();
    return answer;
}

TradeOutcome GameSession::buy(MarketKind kind, int slot, std::int64_t units) {
    const GameState before = state_;
    const TradeOutcome answer = dealt(zt::buy(marketHere(state_, catalogue_, kind), slot, units));
    logCommand(EntryKind::Purchase, {.market = kind}, before);
    return answer;
}

TradeOutcome GameSession::sell(MarketKind kind, int good, std::int64_t units) {
    const GameState before = state_;
    const TradeOutcome answer = dealt(zt::sell(marketHere(state_, catalogue_, kind), good, units));
    logCommand(EntryKind::Sale, {.market = kind, .good = good}, before);
    return answer;
}

TradeOutcome GameSession::scrap(int good) {
    const GameState before = state_;
    const TradeOutcome answer = dealt(scrapCargo(state_, good));
    logCommand(EntryKind::Scrap, {.good = good}, before);
    return answer;
}

BankAnswer GameSession::borrow(std::string_view typed) {
    const GameState before = state_;
    const BankAnswer answer = dealt(zt::borrow(state_, typed));
    logCommand(EntryKind::Loan, {}, before);
    return answer;
}

BankAnswer GameSession::repay(std::string_view typed) {
    const GameState before = state_;
    const BankAnswer answer = dealt(zt::repay(state_, typed));
    logCommand(EntryKind::Repayment, {}, before);
    return answer;
}

ShopAnswer GameSession::buyUnits(const Shop& shop, std::string_view typed) {
    const GameState before = state_;
    const ShopAnswer answer = dealt(zt::buyUnits(state_, catalogue_, shop, typed));
    logCommand(shop.level == kFuelShop.level ? EntryKind::Fuel : EntryKind::Shields, {}, before);
    return answer;
}

ShipAnswer GameSession::buyShip(int ship) {
    const GameState before = state_;
    const ShipAnswer answer = dealt(zt::buyShip(state_, catalogue_, ship));
    logCommand(EntryKind::NewShip, {.ship = ship}, before);
    return answer;
}

void GameSession::replaceState(const GameState& state) {
    state_ = state;
    flight_.reset();
    emit layoutChanged();
    holdingsChanged();
}

bool GameSession::loadGame(const std::string& path) {
    // The file is read and checked whole before it replaces the game in play.
    if (const LoadOutcome outcome = loadGameFile(state_, catalogue_, path); !outcome.loaded) {
        reportFileProblem(QString::fromStdString(outcome.problem));
        return false;
    }
    flight_.reset();
    finishCounted_ = false;
    // The log saved with this game goes on; without one (or for another game) it starts here.
    const CompanionLog log = readCompanionLog(path, gameFingerprint(savedGameText(state_)));
    if (log.ledger) {
        ledger_ = *log.ledger;
    } else {
        ledger_.begin(state_);
    }
    if (!log.problem.empty())
        emit fileNotice(QStringLiteral("The captain's log %1. The log starts again here.")
                            .arg(QString::fromStdString(log.problem)));
    emit ledgerChanged();
    emit layoutChanged();
    emit gameLoaded();
    emit statusChanged();
    return true;
}

bool GameSession::saveGame(const std::string& path) const {
    if (!saveGameFile(state_, path)) return false;
    // The game is saved; a log that cannot be written beside it only leaves the log behind.
    if (!writeCompanionLog(path, ledger_, gameFingerprint(savedGameText(state_))))
        reportFileProblem(QStringLiteral("the captain's log could not be written beside %1")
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
    if (makeFolder(std::filesystem::path(path).parent_path().string()))
        entry = enterHighScoreInFile(path, folders_.shippedHighScores, state_.gameLength, name,
                                     score.netWorth);
    using Outcome = HighScoreEntry::Outcome;
    const bool kept = entry.outcome == Outcome::written || entry.outcome == Outcome::notHighEnough;
    if (kept)
        highScores_ = entry.scores;
    else
        enterHighScore(highScores_[state_.gameLength], *score.row, name, score.netWorth);
    emit highScoresChanged();
    return kept;
}

void GameSession::logCommand(EntryKind kind, const EntryDetails& details, const GameState& before) {
    if (ledger_.record(kind, details, before, state_)) emit ledgerChanged();
}

template <class Change> void GameSession::updateStatistics(Change change) {
    const std::string path = statisticsPath(folders_);
    if (path.empty() || !makeFolder(folders_.playerFolder)) return;
    Statistics statistics = this->statistics();
    change(statistics);
    if (!writeStatistics(path, statistics))
        reportFileProblem(QStringLiteral("the statistics could not be written to %1")
                              .arg(QFile::decodeName(path.c_str())));
}

Statistics GameSession::statistics() {
    const std::string path = statisticsPath(folders_);
    if (path.empty()) return {};
    const StatisticsRead read = readStatistics(path);
    if (read.damaged) {
        // Written again at once, so that the damaged file is kept aside and told of only once.
        writeStatistics(path, read.statistics);
        const QString file = QFile::decodeName(path.c_str());
        emit fileNotice(
            read.keptAs.empty()
                ? QStringLiteral("The statistics file %1 was damaged. The statistics start again.")
                      .arg(file)
                : QStringLiteral("The statistics file %1 was damaged and is kept as %2. The "
                                 "statistics start again.")
                      .arg(file, QFile::decodeName(read.keptAs.c_str())));
    }
    return read.statistics;
}

bool GameSession::clearStatistics() {
    const std::string path = statisticsPath(folders_);
    return !path.empty() && makeFolder(folders_.playerFolder) && writeStatistics(path, {});
}

void GameSession::countFinishedGame() {
    if (finishCounted_ || !state_.inProgress()) return;
    finishCounted_ = true;
    const LedgerTotals totals = ledgerTotals(ledger_);
    FinishedGame game{state_.gameLength, netWorth(state_), totals.shipsLost, std::nullopt};
    if (totals.bestTrade) game.bestSale = ledger_.entries()[*totals.bestTrade].profit;
    updateStatistics([&](Statistics& s) { countGameFinished(s, game); });
}

void GameSession::playSound(const QString& fileName) {
    sound_->close();
    if (soundOn_) sound_->play(fileName);
}

void GameSession::stopSound() {
    sound_->close();
}

} // namespace zt
