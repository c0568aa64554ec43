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
    const HighScoresRead read = readHighScores(readPath);
    highScores_ = read.scores;
    startupNotices_ = zt::startupNotices(folders_, read, readPath);
    catalogue_ = loadCatalogue(QFile::encodeName(folder.filePath(kStringsFileName)).toStdString());
    sound_ = new SoundPlayer(folder.filePath(QStringLiteral("Sounds")), this);
    if (!folders_.playerFolder.empty() && folders_.playerFolderProblem.empty())
        keptGamePath_ = (std::filesystem::path(folders_.playerFolder) / kKeptGameFileName).string();
    keptGameWaiting_ = keptGameExists(keptGamePath_);
}

void GameSession::commandDone(const std::string& step, const GameState* before) {
    if (before) history_.record(step, *before);
    keepGame();
    emit historyChanged();
}

void GameSession::keepGame() {
    if (keptGamePath_.empty() || !state_.inProgress() || ended_) return;
    keptGameWaiting_ = false; // the game in play takes the kept one's place
    // The text is made here; the disk takes it while play goes on.
    bool kept = makeFolder(folders_.playerFolder) && !files_.lastWriteFailed();
    try {
        files_.write(keptGamePath_, keeper_.text(state_, flight_, history_));
    } catch (const std::invalid_argument&) {
        kept = false;
    }
    if (kept || keepingFailedTold_) return;
    keepingFailedTold_ = true;
    emit keepingFailed(QFile::decodeName(keptGamePath_.c_str()));
}

void GameSession::keepReplacedGame() {
    std::optional<GameState> replaced;
    if (state_.inProgress() && !ended_) {
        replaced = state_;
    } else if (keptGameWaiting_) {
        // The game kept from an earlier run, never continued: read only now that it goes.
        const KeptGameRead read = readKeptGameFile(keptGamePath_, catalogue_);
        if (read.status == KeptGameRead::Status::read) replaced = read.game.state;
        if (read.status == KeptGameRead::Status::damaged) setKeptGameAside(keptGamePath_);
    }
    keptGameWaiting_ = false;
    if (replaced && !keptGamePath_.empty())
        zt::keepReplacedGame(folders_.savesFolder, *replaced,
                             replacedGameStamp(std::time(nullptr)));
}

bool GameSession::continueKeptGame(QString& problem) {
    KeptGameRead read = readKeptGameFile(keptGamePath_, catalogue_);
    keptGameWaiting_ = false;
    if (read.status == KeptGameRead::Status::missing) {
        problem = QStringLiteral("The game in progress is gone: %1 is missing.")
                      .arg(QFile::decodeName(keptGamePath_.c_str()));
        return false;
    }
    if (read.status == KeptGameRead::Status::damaged) {
        const std::string aside = setKeptGameAside(keptGamePath_);
        problem = QStringLiteral("The game in progress could not be read: %1.\n")
                      .arg(QString::fromStdString(read.problem));
        problem += aside.empty()
                       ? QStringLiteral("It was left where it is.")
                       : QStringLiteral("It was kept as %1.").arg(QFile::decodeName(aside.c_str()));
        return false;
    }
    state_ = std::move(read.game.state);
    flight_ = read.game.flight;
    history_ = std::move(read.game.history);
    ended_ = false;
    emit layoutChanged();
    emit gameContinued();
    emit statusChanged();
    emit historyChanged();
    if (flight_) {
        // The map and the panels as the ship left them, then the window that waits.
        emit departed(flight_->from, flight_->to);
        emit arrived(flight_->to);
        resumeFlight();
    }
    return true;
}

void GameSession::undo() {
    if (landing() || !history_.undo(state_)) return;
    holdingsChanged();
    commandDone();
}

void GameSession::redo() {
    if (landing() || !history_.redo(state_)) return;
    holdingsChanged();
    commandDone();
}

void GameSession::endGame() {
    ended_ = true;
    flight_.reset();
    history_.clear();
    if (!keptGamePath_.empty()) files_.remove(keptGamePath_);
    emit historyChanged();
}

int GameSession::shownGalaxy() const {
    return flight_ ? flight_->to : state_.currentGalaxy;
}

void GameSession::resetForNewGame() {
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
    commandDone();
    emit layoutChanged();
    emit gameStarted();
    emit statusChanged();
}

void GameSession::pickDestination(int cell) {
    if (landing()) return;
    const int previous = state_.selectedCell;
    if (!selectDestination(state_, catalogue_, cell)) return;
    commandDone(); // no step of the history, but the kept game remembers the pick
    emit destinationPicked(previous);
}

void GameSession::pick(int cell) {
    const int previous = state_.selectedCell;
    if (selectDestination(state_, catalogue_, cell)) emit destinationPicked(previous);
}

void GameSession::holdingsChanged() {
    emit statusChanged();
    if (!landing()) pick(state_.selectedCell);
}

void GameSession::fly() {
    if (flight_) return; // one flight at a time
    const Departure departure = depart(state_, catalogue_, rng_);
    if (departure.outcome == FlightOutcome::GameEnded) emit gameOver();
    if (departure.outcome != FlightOutcome::Departed) {
        emit flightOver();
        return;
    }
    // The rules have flown up to the first event and the game is kept so; the windows follow
    // in the flight's order.
    flight_ = departure.stage;
    history_.clear();
    commandDone();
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
        commandDone();
        emit flightOver();
        return;
    }
}

template <class Rule> EventOutcome GameSession::answer(FlightStage::Step step, Rule rule) {
    if (!flight_ || flight_->step != step) return {};
    EventOutcome outcome = rule(*flight_);
    commandDone();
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

template <class Answer, class Rule, class Label>
Answer GameSession::inPort(Rule rule, Label label) {
    const GameState before = state_;
    const Answer answer = rule();
    if (!answer.done()) return answer;
    holdingsChanged();
    // A deal of nothing changes nothing and is no step.
    if (state_ != before) commandDone(label(answer), &before);
    return answer;
}

namespace {

// The name of good `good` in market `kind`.
std::string goodName(const GameSession& s, MarketKind kind, int good) {
    return marketHere(s.state(), s.catalogue(), kind).names[good];
}

} // namespace

TradeOutcome GameSession::buy(MarketKind kind, int slot, std::int64_t units) {
    const Market market = marketHere(state_, catalogue_, kind);
    const int good =
        OneBased<std::int16_t, kSupplySlots>::contains(slot) ? market.supplies[slot] : 0;
    return inPort<TradeOutcome>([&] { return zt::buy(market, slot, units); },
                                [&](const TradeOutcome& a) {
                                    return unitsStepLabel("Purchase", a.units,
                                                          goodName(*this, kind, good));
                                });
}

TradeOutcome GameSession::sell(MarketKind kind, int good, std::int64_t units) {
    return inPort<TradeOutcome>(
        [&] { return zt::sell(marketHere(state_, catalogue_, kind), good, units); },
        [&](const TradeOutcome& a) {
            return unitsStepLabel("Sale", a.units, goodName(*this, kind, good));
        });
}

TradeOutcome GameSession::scrap(int good) {
    return inPort<TradeOutcome>([&] { return scrapCargo(state_, good); },
                                [&](const TradeOutcome& a) {
                                    return unitsStepLabel(
                                        "Scrapping", a.units,
                                        goodName(*this, MarketKind::tradingPost, good));
                                });
}

BankAnswer GameSession::borrow(std::string_view typed) {
    return inPort<BankAnswer>([&] { return zt::borrow(state_, typed); },
                              [](const BankAnswer& a) { return moneyStepLabel("Loan", a.amount); });
}

BankAnswer GameSession::repay(std::string_view typed) {
    return inPort<BankAnswer>(
        [&] { return zt::repay(state_, typed); },
        [](const BankAnswer& a) { return moneyStepLabel("Repayment", a.amount); });
}

ShopAnswer GameSession::buyUnits(const Shop& shop, std::string_view typed) {
    const bool fuel = shop.level == kFuelShop.level;
    return inPort<ShopAnswer>([&] { return zt::buyUnits(state_, catalogue_, shop, typed); },
                              [fuel](const ShopAnswer& a) {
                                  return fuel ? unitsStepLabel("Purchase", a.units, "Fuel Units")
                                              : unitsStepLabel("Repair", a.units, "Shield Units");
                              });
}

ShipAnswer GameSession::buyShip(int ship) {
    return inPort<ShipAnswer>([&] { return zt::buyShip(state_, catalogue_, ship); },
                              [&](const ShipAnswer&) { return shipStepLabel(catalogue_, ship); });
}

void GameSession::replaceState(const GameState& state) {
    state_ = state;
    flight_.reset();
    history_.clear();
    emit layoutChanged();
    holdingsChanged();
    commandDone();
}

bool GameSession::loadGame(const std::string& path) {
    // The file is read and checked whole before it replaces the game in play.
    GameState loaded;
    if (const LoadOutcome outcome = loadGameFile(loaded, catalogue_, path); !outcome.loaded) {
        reportFileProblem(QString::fromStdString(outcome.problem));
        return false;
    }
    keepReplacedGame();
    state_ = std::move(loaded);
    flight_.reset();
    history_.clear();
    ended_ = false;
    commandDone();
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
