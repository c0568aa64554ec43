// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GameSession.h"

#include "core/new_game.h"
#include "market/market.h"
#include "services/scrapping.h"
#include "storage/saved_game.h"
#include "travel/route.h"
#include "ui/SoundPlayer.h"
#include "ui/file_notices.h"
#include "ui/media_files.h"
#include "ui/shown_text.h"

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
    catalogue_ = loadCatalogue(
        QFile::encodeName(folder.filePath(QLatin1String(kStringsFileName))).toStdString());
    translateCatalogueNames(catalogue_);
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
    const Departure departure = depart(state_, catalogue_, rng_);
    if (departure.outcome == FlightOutcome::GameEnded) emit gameOver();
    if (departure.outcome != FlightOutcome::Departed) {
        emit flightOver();
        return;
    }
    // The rules have flown up to the first event; the windows follow in the flight's order.
    flight_ = departure.stage;
    const FlightStage& stage = departure.stage;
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
    case FlightStage::Step::Arrival:
        land(state_, *flight_);
        flight_.reset();
        emit flightOver();
        return;
    }
}

template <class Rule> EventOutcome GameSession::answer(FlightStage::Step step, Rule rule) {
    if (!flight_ || flight_->step != step) return {};
    EventOutcome outcome = rule(*flight_);
    emit statusChanged();
    return outcome;
}

EventOutcome GameSession::answerHazard(HazardChoice choice) {
    return answer(FlightStage::Step::Hazard, [&](FlightStage& stage) {
        return zt::answerHazard(state_, catalogue_, stage, choice, rng_);
    });
}

EventOutcome GameSession::answerPirates(PiratesChoice choice) {
    return answer(FlightStage::Step::Pirates, [&](FlightStage& stage) {
        return zt::answerPirates(state_, catalogue_, stage, choice, rng_);
    });
}

EventOutcome GameSession::answerIrs(IrsChoice choice) {
    return answer(FlightStage::Step::Irs, [&](FlightStage& stage) {
        return zt::answerIrs(state_, catalogue_, stage, choice, rng_);
    });
}

template <class Answer> Answer GameSession::dealt(Answer answer) {
    if (answer.done()) holdingsChanged();
    return answer;
}

TradeOutcome GameSession::buy(MarketKind kind, int slot, std::int64_t units) {
    return dealt(zt::buy(marketHere(state_, catalogue_, kind), slot, units));
}

TradeOutcome GameSession::sell(MarketKind kind, int good, std::int64_t units) {
    return dealt(zt::sell(marketHere(state_, catalogue_, kind), good, units));
}

TradeOutcome GameSession::scrap(int good) {
    return dealt(scrapCargo(state_, good));
}

BankAnswer GameSession::borrow(std::string_view typed) {
    return dealt(zt::borrow(state_, typed));
}

BankAnswer GameSession::repay(std::string_view typed) {
    return dealt(zt::repay(state_, typed));
}

ShopAnswer GameSession::buyUnits(const Shop& shop, std::string_view typed) {
    return dealt(zt::buyUnits(state_, catalogue_, shop, typed));
}

ShipAnswer GameSession::buyShip(int ship) {
    return dealt(zt::buyShip(state_, catalogue_, ship));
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
    emit layoutChanged();
    emit gameLoaded();
    emit statusChanged();
    return true;
}

bool GameSession::saveGame(const std::string& path) const {
    return saveGameFile(state_, path);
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

void GameSession::playSound(const QString& fileName) {
    sound_->close();
    if (soundOn_) sound_->play(fileName);
}

void GameSession::stopSound() {
    sound_->close();
}

} // namespace zt
