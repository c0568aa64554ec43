// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak/random_play.h"

#include "core/money.h"
#include "core/new_game.h"
#include "core/numbers.h"
#include "events/irs_inspection.h"
#include "events/natural_hazard.h"
#include "events/space_pirates.h"
#include "market/market.h"
#include "market/trading.h"
#include "services/bank.h"
#include "services/scrapping.h"
#include "services/shipyard.h"
#include "services/shops.h"
#include "storage/ledger_file.h"
#include "storage/saved_game.h"
#include "travel/flight.h"
#include "travel/route.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zt::play {

namespace {

// Widens any of the game's 16-, 32- or 64-bit figures to one type, so that every message built in
// this file reads a number the same way.
std::string str(std::int64_t n) {
    return std::to_string(n);
}

// True when every entry lies in 1..count and none comes twice; `seen` has count + 1 places so that
// index `count` exists, and place 0 stays unused. An entry of 0 fails, so a list with an empty
// slot is refused. Example: {3, 1, 3} with count 5 fails at the second 3.
template <int N> bool distinctIn(const OneBased<std::int16_t, N>& list, int count) {
    std::vector<bool> seen(static_cast<std::size_t>(count) + 1);
    for (std::int16_t good : list) {
        if (good < 1 || good > count || seen[static_cast<std::size_t>(good)]) return false;
        seen[static_cast<std::size_t>(good)] = true;
    }
    return true;
}

// True when no good of `a` appears in `b`; each good of `a` is searched for through all of `b`. An
// empty `a` gives true.
template <int N, int M>
bool disjoint(const OneBased<std::int16_t, N>& a, const OneBased<std::int16_t, M>& b) {
    return std::none_of(a.begin(), a.end(), [&b](std::int16_t g) {
        return std::find(b.begin(), b.end(), g) != b.end();
    });
}

// Nothing is kept for a good the galaxy does not demand, and what it wants is priced.
template <int Slots, int Goods>
bool demandsKept(const OneBased<std::int16_t, Slots>& demands,
                 const OneBased<std::int32_t, Goods>& quantity,
                 const OneBased<std::int32_t, Goods>& price) {
    // Runs over every good in the range, not just the demanded ones. A demanded good may have
    // quantity 0 but must be priced at least $1. A good not demanded must have quantity and price
    // both 0. Example: good 4 not in `demands` with quantity 0 and price 7 fails.
    for (int good = 1; good <= Goods; ++good) {
        const bool wanted = std::find(demands.begin(), demands.end(), good) != demands.end();
        if (quantity[good] < 0 || (!wanted && (quantity[good] != 0 || price[good] != 0)) ||
            (wanted && price[good] < 1))
            return false;
    }
    return true;
}

// Checks slots, not goods: each offer slot needs a quantity of at least 0 and a price of at least
// $1, whichever good it holds.
template <int Slots>
bool offered(const OneBased<std::int32_t, Slots>& quantity,
             const OneBased<std::int32_t, Slots>& price) {
    for (int k = 1; k <= Slots; ++k)
        if (quantity[k] < 0 || price[k] < 1) return false;
    return true;
}

// The rules are tried in a fixed order and the first one broken names the message. The lists are
// checked before the quantities and prices that are indexed by their goods.
std::optional<std::string> brokenMarket(const Galaxy& g) {
    if (!distinctIn(g.demands, kGoods) || !distinctIn(g.supplies, kGoods) ||
        !disjoint(g.demands, g.supplies))
        return "goods lists not distinct and disjoint";
    if (!distinctIn(g.blackDemands, kBlackGoods) || !distinctIn(g.blackSupplies, kBlackGoods) ||
        !disjoint(g.blackDemands, g.blackSupplies))
        return "black-market lists not distinct and disjoint";
    if (!demandsKept(g.demands, g.demandQuantity, g.demandPrice) ||
        !demandsKept(g.blackDemands, g.blackDemandQuantity, g.blackDemandPrice))
        return "a want kept for a good not demanded, negative or unpriced";
    if (!offered(g.supplyQuantity, g.supplyPrice) ||
        !offered(g.blackSupplyQuantity, g.blackSupplyPrice))
        return "an offer negative or below $1";
    return std::nullopt;
}

// The maximum: the least of the figures `limits` set.
std::int64_t least(const Limits& limits) {
    // Needs at least one limit, since `front()` is read first. Every caller in this file passes
    // one to three.
    std::int64_t most = limits.front().second;
    for (const auto& limit : limits)
        most = std::min(most, limit.second);
    return most;
}

// Refused above the maximum, or not refused.
Answer aboveLeast(std::int64_t asked, const Limits& limits) {
    // The wanted answer carries `Limit::None` because `expectAnswer` does not compare the limit
    // field. It checks the limit the game names by looking it up in `limits`. Example: asked 12
    // with limits {Cash 10, Offer 30, Hold 8} gives AboveLimit, asked 12, allowed 8.
    const std::int64_t most = least(limits);
    return asked > most ? Answer{Refusal::AboveLimit, Limit::None, asked, most} : Answer{};
}

// The end years, stated apart from the rule that sets them.
constexpr std::int32_t kEndYears[] = {0, 3500, 2700, 2400};

// Names a player might type at the end of a game.
const char* const kNames[] = {"", "Trader", "O\"Neil, \"Ace\" <b>", "Zo\xc3\xab \xe6\x98\x9f",
                              "two\r\nlines"};

} // namespace

// Returns the first rule the state breaks, as a message, or nothing when all hold. The checks run
// in an order that guards the indexing that follows them.
std::optional<std::string> brokenInvariant(const GameState& s, const Catalogue& catalogue) {
    // The ship type is checked before `catalogue.ships` is indexed by it, and the galaxy before
    // any use of it.
    if (s.shipType < 1 || s.shipType > kShipTypes) return "no such ship " + str(s.shipType);
    if (s.currentGalaxy < 1 || s.currentGalaxy > kGalaxies) return "no such galaxy";
    const ShipSpec& ship = catalogue.ships[s.shipType];
    // Fuel and shields are measured against the current ship's capacities, so a ship change must
    // refill or trim them.
    if (s.fuel < 0 || s.fuel > ship.fuelCapacity) return "fuel " + str(s.fuel) + " beyond the tank";
    if (s.shields < 0 || s.shields > ship.shieldCapacity)
        return "shields " + str(s.shields) + " beyond the ship's";
    // Summed in 64 bits, so that many large quantities cannot wrap before the sum is compared with
    // the hold count.
    std::int64_t aboard = 0;
    bool negative = false;
    const auto count = [&](const CargoItem& item) {
        negative = negative || item.quantity < 0 || item.pricePaid < 0;
        aboard += item.quantity;
    };
    std::for_each(s.cargo.begin(), s.cargo.end(), count);
    std::for_each(s.blackCargo.begin(), s.blackCargo.end(), count);
    if (negative) return "negative cargo or price paid";
    // Only the count itself is checked, not room in the hold: a hold over its ship's capacity is a
    // state the game allows.
    if (aboard != s.cargoInHold)
        return "hold count " + str(s.cargoInHold) + " with " + str(aboard) + " units aboard";
    // The length is range-checked before it indexes `kEndYears`. Example: length 2 must end in
    // 2700.
    if (s.gameLength < 1 || s.gameLength > 3 || s.endYear != kEndYears[s.gameLength])
        return "end year " + str(s.endYear) + " for game length " + str(s.gameLength);
    // Exactly kGalaxies occupied cells, each galaxy sitting on a cell that maps back to it, means
    // the galaxies and the occupied cells match one to one.
    int occupied = 0;
    for (std::int16_t g : s.cellGalaxy)
        occupied += g != 0;
    if (occupied != kGalaxies) return "the map holds " + str(occupied) + " galaxies";
    for (int g = 1; g <= kGalaxies; ++g) {
        const Galaxy& galaxy = s.galaxies[g];
        // Bounds are checked before `cell()` is used to index `cellGalaxy`.
        if (galaxy.column < 1 || galaxy.column > kColumns || galaxy.row < 1 || galaxy.row > kRows ||
            s.cellGalaxy[galaxy.cell()] != g)
            return "galaxy " + str(g) + " is not where the map draws it";
        if (const auto broken = brokenMarket(galaxy)) return "galaxy " + str(g) + ": " + *broken;
    }
    return std::nullopt;
}

// A flight's stages as the player meets them: the payments checked against the route
// figures, and every event answered as it comes, its outcome checked against what the event
// may do.
class RandomPlayer::FlightCalls {
  public:
    // `departure_` holds its own copy of the state as it was at the pick, before `depart` ran. It
    // is the baseline for every figure the departure must move.
    FlightCalls(RandomPlayer& player, const GameState& picked) : p_(player), departure_(picked) {}

    // Collects text such as " trends shift;" and " hazard (ship lost);". `flight` appends it to
    // the command's line.
    std::string seen; // the events and answers, for the log

    // Checks what GO did before the first event: the route's toll, fuel and time were taken and
    // the debt grew by interest. The departure is logged first, against the state at the pick.
    void departed(const Departure& d) {
        const GameState& s = p_.state_;
        p_.logged(EntryKind::Departure,
                  {.destination = d.stage.to, .trendsShifted = d.trendsShifted}, departure_);
        if (d.trendsShifted) seen += " trends shift;";
        p_.expect(d.stage.from == departure_.currentGalaxy &&
                      d.stage.to == galaxyInCell(departure_, departure_.selectedCell),
                  "the flight leaves from or for the wrong galaxy");
        const Route& route = departure_.route;
        // Widened to 64 bits so that cash minus the toll is compared without wrapping.
        p_.expect(s.cash == std::int64_t{departure_.cash} - route.toll, "the toll did not add up");
        p_.expect(s.fuel == departure_.fuel - route.fuelNeeded && s.fuel >= 0,
                  "the fuel burnt did not add up");
        p_.expect(s.earthTime.value() == departure_.earthTime.value() + route.timeNeeded,
                  "the time flown did not add up");
        // 7 % interest, held at the 32-bit limits: a wrap would land far from it.
        const double interest = departure_.debt * 1.07;
        const bool held = (interest > kMoneyMax && s.debt == kMoneyMax) ||
                          (interest < kMoneyMin && s.debt == kMoneyMin);
        p_.expect(held || std::abs(s.debt - interest) <= 0.5 + 1e-6,
                  "debt " + str(departure_.debt) + " became " + str(s.debt) + " with interest");
    }
    // Now and then the answer to another stage than the one the flight waits at, as a window
    // out of step would give it: refused, and nothing changes.
    void outOfStep(FlightStage& stage) {
        using Step = FlightStage::Step;
        // One draw in 0..7. Picks past Arrival, and the stage the flight waits at, try nothing, so
        // only some draws test this.
        const auto asked = static_cast<Step>(p_.chooser_.pick(8));
        if (asked > Step::Arrival || asked == stage.step) return;
        const GameState before = p_.state_;
        const FlightStage waited = stage;
        bool refused = false;
        try {
            switch (asked) {
            case Step::Hazard:
                answerHazard(p_.state_, p_.catalogue_, stage, HazardChoice::Proceed, p_.draws_);
                break;
            case Step::Pirates:
                answerPirates(p_.state_, p_.catalogue_, stage, PiratesChoice::Run, p_.draws_);
                break;
            case Step::Irs:
                answerIrs(p_.state_, p_.catalogue_, stage, IrsChoice::Run, p_.draws_);
                break;
            case Step::Arrival:
                land(p_.state_, stage);
                break;
            }
        } catch (const std::logic_error&) {
            refused = true;
        }
        // `refused` must be true as well. An answer that returns normally fails the check even if
        // it changed nothing.
        p_.expect(refused && p_.state_ == before && stage == waited,
                  "an answer out of step was taken");
    }
    // Answers the event the flight waits at, as a player picks an option.
    void answer(FlightStage& stage) {
        // Copies of the state and stage before the answer let `check` measure what the event took.
        const GameState before = p_.state_;
        const FlightStage waited = stage;
        switch (stage.step) {
        case FlightStage::Step::Hazard: {
            p_.expect(stage.hazard >= 1 && stage.hazard <= kHazards, "no hazard was drawn");
            // Half the time each; Pirates draws one of three choices and the IRS one of four, cast
            // straight to their enums.
            const auto choice =
                p_.chooser_.pick(2) == 0 ? HazardChoice::GoAround : HazardChoice::Proceed;
            check(before, waited, EntryKind::Hazard, static_cast<int>(choice),
                  answerHazard(p_.state_, p_.catalogue_, stage, choice, p_.draws_), " hazard");
            break;
        }
        case FlightStage::Step::Pirates: {
            const auto choice = static_cast<PiratesChoice>(p_.chooser_.pick(3));
            check(before, waited, EntryKind::Pirates, static_cast<int>(choice),
                  answerPirates(p_.state_, p_.catalogue_, stage, choice, p_.draws_), " pirates");
            break;
        }
        case FlightStage::Step::Irs: {
            const auto choice = static_cast<IrsChoice>(p_.chooser_.pick(4));
            check(before, waited, EntryKind::Irs, static_cast<int>(choice),
                  answerIrs(p_.state_, p_.catalogue_, stage, choice, p_.draws_), " IRS");
            break;
        }
        // Nothing to answer here: `flight` lands the ship itself after the loop ends.
        case FlightStage::Step::Arrival:
            break;
        }
    }

  private:
    // An event never touches the cash, only ever adds a bounded charge to the debt (a lost
    // ship, a fine, the attorney), adds at most 20 years, and a lost ship is a Planet Hopper
    // with full fuel and shields and nothing aboard.
    void check(const GameState& before, const FlightStage& waited, EntryKind kind, int choice,
               const EventOutcome& outcome, const char* event) {
        // Logged against the state before the answer, with the hazard and outcome of the stage as
        // it waited. The ledger's running money is then checked against the cash and debt.
        ++p_.counts_.events;
        p_.logged(kind,
                  {.destination = waited.to,
                   .choice = choice,
                   .hazard = waited.hazard,
                   .shipDestroyed = outcome.shipDestroyed},
                  before);
        p_.checkLedger(std::string("the") + event);
        const GameState& s = p_.state_;
        // Its entry counts the units gone at their price paid, the years added and, the ship
        // kept, the shields lost.
        std::int64_t unitsGone = 0, valueGone = 0;
        // Only losses count: a good whose quantity grew adds nothing, because of the max with 0.
        // Each unit lost is valued at its own price paid.
        const auto gone = [&](const CargoItem& had, const CargoItem& has) {
            unitsGone += std::max(0, had.quantity - has.quantity);
            valueGone += std::int64_t{std::max(0, had.quantity - has.quantity)} * had.pricePaid;
        };
        for (int good = 1; good <= kGoods; ++good)
            gone(before.cargo[good], s.cargo[good]);
        for (int good = 1; good <= kBlackGoods; ++good)
            gone(before.blackCargo[good], s.blackCargo[good]);
        // The entry just recorded by `logged`, since an event stage is always recorded.
        const LedgerEntry& e = p_.ledger_.entries().back();
        // The years lost are written only when time moved; otherwise the entry's text must be
        // empty.
        const bool later = s.earthTime.value() > before.earthTime.value();
        // A lost ship reports 0 shields lost, since the new Hopper's shields are not a loss of the
        // old ship's.
        p_.expect(e.cargoLost == unitsGone && e.profit == -valueGone &&
                      e.yearsLost ==
                          (later ? (s.earthTime.value() - before.earthTime.value()).text() : "") &&
                      e.shieldsLost ==
                          (outcome.shipDestroyed ? 0 : std::max(0, before.shields - s.shields)),
                  std::string("the") + event + "'s entry in the log does not add up");
        seen += std::string(event) + (outcome.shipDestroyed ? " (ship lost);" : ";");
        const std::string what = std::string("the") + event;
        p_.expect(s.cash == before.cash, what + " changed the cash");
        const std::int64_t charge = std::int64_t{s.debt} - before.debt;
        // The bound grows with the cash before the event. Example: cash $100,000 allows 20000 +
        // 20001 = $40,001; cash $1,000 allows 20000 + 5000 = $25,000. A debt pinned at kMoneyMax
        // passes whatever the charge.
        const std::int64_t mostCharged = 20000 + std::max<std::int64_t>(5000, before.cash / 5 + 1);
        p_.expect((charge >= 0 && charge <= mostCharged) || s.debt == kMoneyMax,
                  what + " charged " + str(charge));
        // Time may stay put or move forward by at most 20 whole years, never back.
        p_.expect(!(s.earthTime.value() < before.earthTime.value()) &&
                      !(s.earthTime.value() > before.earthTime.value() + Decimal::whole(20)),
                  what + " moved the time too far");
        if (outcome.shipDestroyed) {
            ++p_.counts_.shipsLost;
            p_.expect(s.shipType == 1 && s.fuel == kHopperFuel && s.shields == kHopperShields &&
                          s.cargoInHold == 0,
                      what + " left something of the lost ship");
        } else {
            // A ship kept must have shields left, unless its shields are the same as before, as
            // when they were already zero.
            p_.expect(s.shields > 0 || s.shields == before.shields, what + " left no shields");
        }
        if (const auto broken = brokenInvariant(s, p_.catalogue_))
            p_.expect(false, what + ": " + *broken);
    }

    // Held by reference: the helper reaches into the player's state, chooser, draws, log and
    // counts, so it must not outlive the player.
    RandomPlayer& p_;
    GameState departure_;
};

// Every choice the player makes comes from `chooser`, and every draw the game makes from `draws`.
// The same chooser and draws replay the same play.
RandomPlayer::RandomPlayer(const Catalogue& catalogue, Chooser& chooser, RandomSource& draws)
    : catalogue_(catalogue), chooser_(chooser), draws_(draws) {}

// A broken expectation throws `Broken` with its message, which ends the command at once.
void RandomPlayer::expect(bool holds, const std::string& what) const {
    if (!holds) throw Broken(what);
}

void RandomPlayer::expectUnchanged(const GameState& before, const std::string& command) {
    expect(state_ == before, command + " was refused but changed the game");
}

// A refused command must leave the state exactly as it was. It is counted and described as
// refused.
std::string RandomPlayer::refused(const GameState& before, const std::string& command) {
    expectUnchanged(before, command);
    ++counts_.refused;
    return command + ": refused";
}

// Compares the refusal, amount asked and amount allowed, then requires a reason exactly when the
// answer is a refusal. It then checks that the English reason shows the figures its refusal kind
// needs.
void RandomPlayer::expectAnswer(const Answer& got, const Answer& want, const Limits& limits,
                                const std::string& command) const {
    expect(got.refusal == want.refusal && got.asked == want.asked && got.allowed == want.allowed,
           command + ": answered " + str(static_cast<int>(got.refusal)) + " for " + str(got.asked) +
               " of " + str(got.allowed) + ", not " + str(static_cast<int>(want.refusal)) +
               " for " + str(want.asked) + " of " + str(want.allowed));
    const std::string reason = refusalReason(got).english();
    expect(reason.empty() == got.done(), command + ": a refusal without a reason or the reverse");
    const auto names = [&reason](const std::string& figure) {
        return reason.find(figure) != std::string::npos;
    };
    // A limit with room left names it; one without says so in words.
    bool figures = true;
    switch (got.refusal) {
    // The limit the game named must be one of `limits`, with the figure it reports.
    case Refusal::AboveLimit: {
        const auto named = std::find_if(limits.begin(), limits.end(),
                                        [&got](const auto& l) { return l.first == got.limit; });
        expect(named != limits.end() && named->second == got.allowed,
               command + ": the limit named does not set the maximum");
        const bool dollars = got.limit == Limit::LoanRoom;
        // The figure appears exactly when at least 1 is allowed, since with nothing left the
        // reason says so in words. Example: allowed 0 means the reason may not contain "0" at all.
        // Loan room is shown as money, other limits as plain counts.
        figures =
            names(dollars ? formatMoney(got.allowed) : str(got.allowed)) == (got.allowed >= 1);
        if (got.limit == Limit::Cash && got.allowed >= 1)
            figures = figures && names(str(got.asked));
        break;
    }
    case Refusal::AboveDebt:
    case Refusal::AboveCash:
        figures = names(formatMoney(got.allowed)) == (got.allowed >= 1);
        break;
    case Refusal::MoneyRange:
        figures = names(formatMoney(kMoneyMax));
        break;
    // Example: net cash of -$300 against a price of $20,000 must name "$0" and the formatted
    // $20,000.
    case Refusal::NetCashShort: // net cash below $0 shows as $0
        figures = names(formatMoney(std::max<std::int64_t>(0, got.allowed))) &&
                  names(formatMoney(got.asked));
        break;
    default:
        break;
    }
    expect(figures, command + ": the reason \"" + reason + "\" does not name its figures");
}

// What a player might type into an amount box whose maximum is `maximum`.
std::string RandomPlayer::typedAmount(std::int64_t maximum) {
    // A negative maximum is treated as 0. Of twelve picks, two type the maximum, one types one
    // over it, and the rest are fractions, signs, text, overlong numbers and an empty box.
    const std::int64_t most = std::max<std::int64_t>(maximum, 0);
    switch (chooser_.pick(12)) {
    case 0:
    case 1:
        return str(most); // a click on the maximum
    case 2:
        return str(most + 1);
    case 3:
        return "0";
    case 4:
        // A share of the maximum in thousandths. Example: maximum 250 and a draw of 400 types
        // "100".
        return str(most * chooser_.pick(1001) / 1000);
    case 5:
        return "2.5";
    case 6:
        return "7.000";
    case 7:
        return "-" + str(most); // the minus stops the reading: 0
    case 8:
        return "99999999999999999999999";
    case 9:
        return " 1 5 apples";
    case 10:
        return ".5";
    default:
        return "";
    }
}

// Draws the length 1..3, lays the game out, and checks the fixed start. One time in four, it gives
// the player a fortune up to kMoneyMax and round-trips the game through its saved text. The log
// begins only after that, so it starts from the game as loaded.
std::string RandomPlayer::startGame() {
    ++games_;
    resetForNewGame(state_);
    const int length = 1 + chooser_.pick(3);
    layOutNewGame(state_, catalogue_, draws_, length);
    expect(state_.cash == 5000 && state_.debt == 0 && state_.cargoInHold == 0 &&
               state_.shipType == 1 && state_.currentGalaxy == kStartGalaxy &&
               state_.earthTime.text() == "2300.00",
           "a new game did not start afresh");
    std::string done = "new game of length " + str(length);
    if (chooser_.pick(4) == 0) {
        const std::int64_t fortunes[] = {100000, 25000000, kMoneyMax - 1000, kMoneyMax};
        state_.cash = static_cast<std::int32_t>(fortunes[chooser_.pick(4)]);
        state_ = readSavedGame(savedGameText(state_), catalogue_);
        done += ", saved with $" + str(state_.cash) + " and loaded";
    }
    if (const auto broken = brokenInvariant(state_, catalogue_)) expect(false, *broken);
    ledger_.begin(state_);
    // `ledgerCash_` is the cash the log's entries add up to. `checkLedger` compares it with the
    // real cash after each command.
    ledgerCash_ = state_.cash;
    return done;
}

// Takes a loaded game as it stands, with no invariant check and no expectations of a fresh start.
// The log begins from that state.
void RandomPlayer::startFrom(const GameState& loaded) {
    ++games_;
    state_ = loaded;
    ledger_.begin(state_);
    ledgerCash_ = state_.cash;
}

void RandomPlayer::logged(EntryKind kind, const EntryDetails& details, const GameState& before) {
    // Flight stages are logged even when nothing changed. Any other command is logged exactly when
    // it changed the game, and logging anything else fails.
    const bool stage = kind == EntryKind::Departure || kind == EntryKind::Hazard ||
                       kind == EntryKind::Pirates || kind == EntryKind::Irs ||
                       kind == EntryKind::Landing;
    const bool recorded = ledger_.record(kind, details, before, state_);
    expect(recorded == (stage || !(state_ == before)),
           recorded ? "a command that changed nothing was logged" : "a command was not logged");
    if (!recorded) return;
    const LedgerEntry& e = ledger_.entries().back();
    // The entry must show the game after the command, and its money in minus money out must equal
    // the change in cash. Example: cash $500 to $350 needs in − out = −150.
    expect(e.kind == kind && e.cash == state_.cash && e.debt == state_.debt &&
               e.netWorth == netWorth(state_) && e.earthTime == state_.earthTime.text() &&
               e.moneyIn - e.moneyOut == std::int64_t{state_.cash} - before.cash &&
               e.debtChange == std::int64_t{state_.debt} - before.debt,
           "the log's entry does not show the game after it or the money it moved");
    ledgerCash_ += e.moneyIn - e.moneyOut;
}

// Reads the last entry, so call it only after a command that was recorded. The callers skip it for
// amounts of zero.
void RandomPlayer::expectDeal(std::int64_t units, std::int64_t price, std::int64_t profit,
                              const std::string& command) const {
    const LedgerEntry& e = ledger_.entries().back();
    expect(e.details.units == units && e.price == price && e.profit == profit,
           command + ": logged " + str(e.details.units) + " at $" + str(e.price) + ", profit " +
               str(e.profit));
}

void RandomPlayer::checkLedger(const std::string& command) {
    // A new command, GO, a new game or a load leaves nothing to redo.
    if (!history_.canRedo()) undone_.clear();
    // Each undone log entry pairs with one step the history can redo.
    expect(undone_.size() == history_.redoSteps().size(),
           command + ": the log's undone entries and the steps to redo differ");
    // With no entries yet, the debt is the one the log began with.
    const std::int32_t debt =
        ledger_.entries().empty() ? ledger_.start().debt : ledger_.entries().back().debt;
    expect(ledgerCash_ == state_.cash && debt == state_.debt,
           command + ": the captain's log's money does not add up to the cash and the debt");
}

std::string RandomPlayer::playOne() {
    ++counts_.commands;
    std::string done;
    const GameState before = state_;
    // Of the 106 picks: 0–32 trade, 33–38 bank, 39–56 shop, 57–61 shipyard, 62–96 fly, 97–98 save
    // and load, 99 new game, 100–103 undo or redo, 104–105 keep the game.
    const int command = chooser_.pick(106);
    if (command < 62) {
        // `step_` names the step; each command that changes the game sets it before returning.
        done = command < 33 ? trade() : command < 39 ? bank() : command < 57 ? shop() : shipyard();
        // A command in port that changed the game is a step of the history.
        if (state_ != before) history_.record(step_, before);
    } else if (command < 97) {
        done = flight();
        // GO ends the history; a pick alone does not.
        if (state_.earthTime != before.earthTime) history_.clear();
    } else if (command < 99) {
        done = reload();
        history_.clear();
    } else if (command < 100) {
        done = startGame();
        history_.clear();
    } else if (command < 104) {
        done = undoOrRedo();
    } else {
        done = keepAndGoOn();
    }
    // After every command, in this order: the state's rules, the log's money, a count of over-full
    // holds, and a save round trip.
    if (const auto broken = brokenInvariant(state_, catalogue_))
        expect(false, done + ": " + *broken);
    checkLedger(done);
    if (currentShip(state_, catalogue_).cargoCapacity < state_.cargoInHold) ++counts_.overFull;
    checkRoundTrip();
    return done;
}

std::string RandomPlayer::trade() {
    // A black market one time in three; buying or selling half the time each.
    const MarketKind kind =
        chooser_.pick(3) == 0 ? MarketKind::blackMarket : MarketKind::tradingPost;
    return chooser_.pick(2) == 0 ? buyFrom(kind) : sellTo(kind);
}

std::string RandomPlayer::buyFrom(MarketKind kind) {
    const GameState before = state_;
    const Market market = marketHere(state_, catalogue_, kind);
    int slot = 1 + chooser_.pick(market.supplies.size());
    // The smart player picks the offer whose price is the lowest share of its good's highest
    // price. Ties keep the earlier slot.
    if (smart()) { // the cheapest offer for its kind of good
        const bool post = kind == MarketKind::tradingPost;
        const auto share = [&](int k) {
            const int good = market.supplies[k];
            const PriceRange& range =
                post ? catalogue_.goodsPriceRange[good] : catalogue_.blackPriceRange[good];
            return static_cast<double>(market.supplyPrice[k]) / range.high;
        };
        for (int k = 1; k <= market.supplies.size(); ++k)
            if (share(k) < share(slot)) slot = k;
    }
    const std::int64_t most = purchaseMaximum(market, slot);
    const std::int32_t price = market.supplyPrice[slot];
    const int good = market.supplies[slot];
    // One time in ten the amount is not typed but passed as -1 to -3, to test the rule for
    // negative amounts.
    std::int64_t units = -1 - chooser_.pick(3); // the rule is also asked for less than nothing
    std::string command = std::string(kind == MarketKind::tradingPost ? "buy" : "buy black") +
                          " slot " + str(slot) + " (max " + str(most) + ")";
    if (chooser_.pick(10) != 0) {
        const std::string typed = smart() ? str(most) : typedAmount(most);
        command += " \"" + typed + "\"";
        const auto amount = readWholeAmount(typed);
        // Text that reads as no whole amount must be refused as a fraction when passed to `buy` as
        // text.
        if (!amount) {
            expectAnswer(buy(market, slot, std::string_view(typed)), {Refusal::Fraction}, {},
                         command);
            return refused(before, command);
        }
        units = *amount;
    } else {
        command += " " + str(units);
    }
    // Cash is floor-divided by the unit price. Example: $1,000 at $300 allows 3 units.
    const Limits limits{{Limit::Cash, floorDivide(before.cash, price)},
                        {Limit::Offer, market.supplyQuantity[slot]},
                        {Limit::Hold, freeRoom(before, catalogue_)}};
    expect(most == least(limits), command + ": the maximum shown is not the least limit");
    const TradeOutcome out = buy(market, slot, units);
    // Logged before the answer is checked, so a refusal that changed the game is caught by
    // `logged` too.
    logged(EntryKind::Purchase, {.market = kind}, before);
    expectAnswer(
        out, units < 0 ? Answer{Refusal::Negative, Limit::None, units} : aboveLeast(units, limits),
        limits, command);
    // Zero units is allowed but moves nothing, so it goes through the unchanged check like a
    // refusal.
    if (!out.done() || units == 0) return refused(before, command);
    const CargoItem& had =
        kind == MarketKind::tradingPost ? before.cargo[good] : before.blackCargo[good];
    expect(state_.cash == before.cash - price * units, command + ": the cost did not add up");
    // A purchase never over-fills the hold, since free room is one of its limits. Only a change of
    // ship can over-fill it.
    expect(state_.cargoInHold == before.cargoInHold + units &&
               market.cargo[good].quantity == had.quantity + units &&
               market.supplyQuantity[slot] >= 0 &&
               state_.cargoInHold <= currentShip(state_, catalogue_).cargoCapacity,
           command + ": the hold or the offer did not add up");
    expectDeal(units, price, 0, command);
    step_ = {StepName::Deal::purchase, units, market.names[good]};
    return command + ": bought";
}

std::string RandomPlayer::sellTo(MarketKind kind) {
    const GameState before = state_;
    const Market market = marketHere(state_, catalogue_, kind);
    std::vector<int> carried;
    for (int good = 1; good <= market.cargo.size(); ++good)
        if (isCarried(market.cargo[good])) carried.push_back(good);
    // Returns without touching the game and without counting a refusal.
    if (carried.empty()) return "sell: nothing aboard";
    // The smart player sells the carried good with the highest demand price. Ties keep the good
    // drawn first.
    int good = carried[static_cast<std::size_t>(chooser_.pick(static_cast<int>(carried.size())))];
    if (smart())
        for (int g : carried)
            if (market.demandPrice[g] > market.demandPrice[good]) good = g;
    const std::int64_t held = market.cargo[good].quantity;
    // With no demand, a trading post scraps the whole load instead, and a black market refuses.
    if (!buysGood(market, good)) {
        if (kind == MarketKind::blackMarket)
            return refused(before, "sell black " + str(good) + ": no demand");
        const std::string command = "scrap good " + str(good);
        const TradeOutcome out = scrapCargo(state_, good);
        logged(EntryKind::Scrap, {.good = good}, before);
        // The cash check counts $2 a unit. Example: 10 units paid at $30 give cash +$20 and a
        // logged profit of 10 × (2 − 30) = −$280.
        const bool over = before.cash + 2 * held > kMoneyMax;
        expectAnswer(out, over ? Answer{Refusal::MoneyRange, Limit::None, 2 * held} : Answer{}, {},
                     command);
        if (!out.done()) return refused(before, command);
        expect(state_.cash == before.cash + 2 * held && state_.cargo[good].quantity == 0 &&
                   state_.cargoInHold == before.cargoInHold - held,
               command + ": the scrap did not add up");
        expectDeal(held, kScrapDollarsPerUnit,
                   held * (kScrapDollarsPerUnit - before.cargo[good].pricePaid), command);
        step_ = {StepName::Deal::scrapping, held, market.names[good]};
        return command + ": scrapped";
    }
    const std::int64_t most = saleMaximum(market, good);
    const std::int32_t price = market.demandPrice[good];
    const std::string typed = smart() ? str(most) : typedAmount(most);
    std::string command = std::string(kind == MarketKind::tradingPost ? "sell" : "sell black") +
                          " good " + str(good) + " (max " + str(most) + ") \"" + typed + "\"";
    const auto amount = readWholeAmount(typed);
    if (!amount) {
        expectAnswer(sell(market, good, std::string_view(typed)), {Refusal::Fraction}, {}, command);
        return refused(before, command);
    }
    const Limits limits{{Limit::Carried, held}, {Limit::Demand, market.demandQuantity[good]}};
    expect(most == least(limits), command + ": the maximum shown is not the least limit");
    const TradeOutcome out = sell(market, good, *amount);
    logged(EntryKind::Sale, {.market = kind, .good = good}, before);
    // Zero is refused as too few here, unlike a purchase. The money range is checked only for an
    // amount every limit allows.
    Answer want = aboveLeast(*amount, limits);
    if (*amount < 1)
        want = {*amount < 0 ? Refusal::Negative : Refusal::TooFew, Limit::None, *amount};
    else if (want.done() && !fitsMoney(before.cash + price * *amount))
        want = {Refusal::MoneyRange, Limit::None, *amount};
    expectAnswer(out, want, limits, command);
    if (!out.done()) return refused(before, command);
    expect(state_.cash == before.cash + price * *amount &&
               state_.cargoInHold == before.cargoInHold - *amount &&
               market.cargo[good].quantity == held - *amount && market.demandQuantity[good] >= 0,
           command + ": the sale did not add up");
    const CargoItem& had =
        kind == MarketKind::tradingPost ? before.cargo[good] : before.blackCargo[good];
    // Example: 5 units sold at $40, paid $25 each, log a profit of $75.
    expectDeal(*amount, price, *amount * (price - had.pricePaid), command);
    step_ = {StepName::Deal::sale, *amount, market.names[good]};
    return command + ": sold";
}

std::string RandomPlayer::bank() {
    const GameState before = state_;
    const bool borrowing = chooser_.pick(2) == 0;
    // The box's maximum is the loan room when borrowing, and the lesser of cash and debt when
    // repaying.
    const std::string typed = typedAmount(
        borrowing ? maxLoan(state_.debt) : std::min<std::int64_t>(state_.cash, state_.debt));
    const std::string command = std::string(borrowing ? "borrow" : "repay") + " \"" + typed + "\"";
    const BankAnswer answer = borrowing ? borrow(state_, typed) : repay(state_, typed);
    logged(borrowing ? EntryKind::Loan : EntryKind::Repayment, {}, before);
    const auto amount = readWholeAmount(typed);
    // Room can be negative when the debt is already above the ceiling. The loan offered is then 0.
    const std::int64_t room = kDebtCeiling - std::int64_t{before.debt};
    const Limits limits{{Limit::LoanRoom, room}};
    expect(maxLoan(before.debt) == std::max<std::int64_t>(0, room),
           command + ": the loan offered is not the room left");
    Answer want;
    // The refusals are tried in the order the bank applies them: unreadable text, then the loan
    // room or money range for a loan, then the debt and then the cash for a repayment.
    if (!amount)
        want = {Refusal::Fraction};
    else if (borrowing && *amount > room)
        want = aboveLeast(*amount, limits);
    else if (borrowing && !fitsMoney(before.cash + *amount))
        want = {Refusal::MoneyRange, Limit::None, *amount};
    else if (borrowing)
        want = {};
    else if (*amount > before.debt)
        want = {Refusal::AboveDebt, Limit::None, *amount, before.debt};
    else if (*amount > before.cash)
        want = {Refusal::AboveCash, Limit::None, *amount, before.cash};
    expectAnswer(answer, want, limits, command);
    if (!answer.done()) return refused(before, command);
    const std::int64_t sign = borrowing ? 1 : -1;
    // Cash and debt move by the same amount, up for a loan and down for a repayment.
    expect(answer.amount == readWholeAmount(typed) &&
               state_.cash == before.cash + sign * answer.amount &&
               state_.debt == before.debt + sign * answer.amount,
           command + ": cash and debt did not move together");
    expect(borrowing ? state_.debt <= kDebtCeiling : state_.debt >= 0 && state_.cash >= 0,
           command + ": beyond the bank's limits");
    // A zero amount changes nothing and is not logged, so there is no entry to check.
    if (answer.amount != 0) expectDeal(0, 0, 0, command);
    step_ = {borrowing ? StepName::Deal::loan : StepName::Deal::repayment, answer.amount, {}};
    return command + ": done";
}

std::string RandomPlayer::shop() {
    const GameState before = state_;
    // Fuel three times in four.
    const bool fuel = chooser_.pick(4) != 0; // shields last longer than a tank
    const Shop& which = fuel ? kFuelShop : kShieldShop;
    const std::string typed = typedAmount(maxUnits(state_, catalogue_, which));
    const std::string command = std::string(fuel ? "fuel" : "shields") + " \"" + typed + "\"";
    const ShopAnswer answer = buyUnits(state_, catalogue_, which, typed);
    logged(fuel ? EntryKind::Fuel : EntryKind::Shields, {}, before);
    const auto units = readWholeAmount(typed);
    // The shop names its own room limit. Example: a 50-unit tank holding 20, at $10 a unit with
    // $200 cash, allows min(30, 20) = 20.
    const Limits limits{
        {which.room, stockCapacity(before, catalogue_, which) - stockLevel(before, which)},
        {Limit::Cash, floorDivide(before.cash, which.unitPrice)}};
    expect(maxUnits(before, catalogue_, which) == least(limits),
           command + ": the maximum shown is not the least limit");
    expectAnswer(answer, units ? aboveLeast(*units, limits) : Answer{Refusal::Fraction}, limits,
                 command);
    if (!answer.done()) return refused(before, command);
    expect(state_.cash == before.cash - std::int64_t{answer.units} * which.unitPrice &&
               stockLevel(state_, which) == stockLevel(before, which) + answer.units &&
               stockLevel(state_, which) <= stockCapacity(state_, catalogue_, which),
           command + ": the purchase did not add up");
    if (answer.units != 0) expectDeal(answer.units, 0, 0, command);
    step_ = {fuel ? StepName::Deal::fuel : StepName::Deal::shields, answer.units, {}};
    return command + ": bought";
}

std::string RandomPlayer::shipyard() {
    const GameState before = state_;
    // Draws 0..kShipTypes + 1, so the two ends name no ship.
    int ship = chooser_.pick(kShipTypes + 2); // 0 and 8 are no ships
    // Now and then a ship too small for the cargo aboard, so that the hold is over-full.
    if (chooser_.pick(4) == 0)
        for (int smaller = 1; smaller <= kShipTypes; ++smaller)
            if (catalogue_.ships[smaller].cargoCapacity < state_.cargoInHold &&
                canBuyShip(state_, catalogue_, smaller))
                ship = smaller;
    const std::string command = "ship " + str(ship);
    const ShipAnswer answer = buyShip(state_, catalogue_, ship);
    logged(EntryKind::NewShip, {.ship = ship}, before);
    Answer want;
    if (ship < 1 || ship > kShipTypes)
        want = {Refusal::NoSuchShip};
    else if (ship == before.shipType)
        want = {Refusal::SameShip};
    else if (std::int64_t{before.cash} - before.debt < catalogue_.ships[ship].price)
        want = {Refusal::NetCashShort, Limit::None, catalogue_.ships[ship].price,
                std::int64_t{before.cash} - before.debt};
    expectAnswer(answer, want, {}, command);
    if (!answer.done()) return refused(before, command);
    const ShipSpec& spec = catalogue_.ships[ship];
    // The new ship comes with full fuel and shields, and the same cargo whatever its hold.
    expect(state_.cash == before.cash - spec.price && state_.debt == before.debt &&
               state_.shipType == ship && state_.fuel == spec.fuelCapacity &&
               state_.shields == spec.shieldCapacity && state_.cargo == before.cargo &&
               state_.blackCargo == before.blackCargo,
           command + ": the purchase did not add up");
    expectDeal(0, spec.price, 0, command);
    expect(ledger_.entries().back().previousShip == before.shipType,
           command + ": the log forgot the ship given up");
    step_ = {StepName::Deal::ship, 0, spec.name};
    // A new ship smaller than the cargo leaves the hold over-full, which is counted apart.
    if (state_.cargoInHold <= spec.cargoCapacity) return command + ": bought";
    ++counts_.overFullMoves;
    return command + ": bought (hold over-full)";
}

std::string RandomPlayer::flight() {
    const GameState before = state_;
    // Mostly a galaxy; now and then any cell, 0 and 43 off the map included.
    int cell = chooser_.pick(4) == 0 ? chooser_.pick(kCells + 2)
                                     : state_.galaxies[1 + chooser_.pick(kGalaxies)].cell();
    if (smart()) { // where the good most carried is wanted
        // The trading-post good carried most, with ties keeping the lowest number. The cell
        // becomes the last other galaxy that demands it.
        int most = 1;
        for (int good = 2; good <= kGoods; ++good)
            if (state_.cargo[good].quantity > state_.cargo[most].quantity) most = good;
        for (int g = 1; g <= kGalaxies && state_.cargo[most].quantity > 0; ++g)
            if (state_.galaxies[g].demandQuantity[most] > 0 && g != state_.currentGalaxy)
                cell = state_.galaxies[g].cell();
    }
    std::string command = "pick cell " + str(cell);
    // A failed pick must change nothing. A successful one is never the galaxy the ship is at.
    const bool chosen = selectDestination(state_, catalogue_, cell);
    expect(!chosen || galaxyInCell(before, cell) != before.currentGalaxy,
           command + ": the galaxy the ship is at was picked");
    if (!chosen) {
        expectUnchanged(before, command);
        // GO with nothing picked goes nowhere.
        if (state_.selectedCell == kNoCell && !state_.earthTime.isAfterYear(state_.endYear)) {
            expect(depart(state_, catalogue_, draws_).outcome == FlightOutcome::NoDestination,
                   command + ", GO: flew with nothing picked");
            expectUnchanged(before, command + ", GO with nothing picked");
        }
        return command + ": nothing to pick";
    }
    // The pick stays in the state; `playOne` keeps the history, since the time did not move.
    if (!canDepart(state_)) return command + ": GO stays off";
    const GameState picked = state_;
    FlightCalls calls(*this, picked);
    Departure departure = depart(state_, catalogue_, draws_);
    // GO ends the game exactly when the time at the pick is past the end year, and ending changes
    // nothing before the new game.
    expect((departure.outcome == FlightOutcome::GameEnded) ==
               picked.earthTime.isAfterYear(picked.endYear),
           command + ": the game ended at the wrong time");
    if (departure.outcome == FlightOutcome::GameEnded) {
        expectUnchanged(picked, command + ", GO past the end year");
        return command + ", GO: " + endOfGame();
    }
    calls.departed(departure);
    FlightStage& stage = departure.stage;
    // At most three events, each first tried out of step and then answered. The loop stops when
    // the stage reaches Arrival.
    for (int events = 0; stage.step != FlightStage::Step::Arrival; ++events) {
        expect(events < 3, command + ": the flight met more than three events");
        calls.outOfStep(stage);
        calls.answer(stage);
    }
    // An answer out of step is tried at Arrival too, before landing.
    calls.outOfStep(stage);
    const GameState beforeLanding = state_;
    land(state_, stage);
    logged(EntryKind::Landing, {.destination = stage.to}, beforeLanding);
    ++counts_.flights;
    // The ship must be at the galaxy of the cell picked, with no destination left selected.
    expect(state_.currentGalaxy == galaxyInCell(picked, cell) && state_.selectedCell == kNoCell,
           command + ": the ship did not arrive");
    return command + ", GO: flown" + calls.seen;
}

std::string RandomPlayer::endOfGame() {
    ++counts_.gamesEnded;
    const std::int32_t worth = netWorth(state_);
    // High scores are kept per game length.
    HighScoreList& list = highScores_[state_.gameLength];
    std::string done = "game over at $" + str(worth);
    if (const auto row = highScoreRow(list, worth)) {
        ++counts_.highScores;
        // The names include an empty one, quotes and a line break, so the file's escaping is
        // tested. The whole table must read back undamaged.
        enterHighScore(list, *row, kNames[chooser_.pick(std::size(kNames))], worth);
        const HighScoresRead read = parseHighScores(highScoresFileContent(highScores_));
        expect(!read.damaged && read.scores == highScores_, "the high scores did not read back");
        done += ", row " + str(*row);
    }
    return done + "; " + startGame();
}

std::string RandomPlayer::reload() {
    ++counts_.reloads;
    // The save does not keep the selected destination or its route, so the game loaded is expected
    // without them.
    GameState expected = state_;
    expected.selectedCell = kNoCell;
    expected.route = Route{};
    // The log saved beside the game reads back as the same log.
    const std::string fingerprint = gameFingerprint(savedGameText(state_));
    // The log is written with the fingerprint of the saved text and must read back as the same
    // log, fingerprint included.
    const LedgerRead log = parseLedgerFile(ledgerFileContent(ledger_, fingerprint));
    expect(log.ledger == ledger_ && log.fingerprint == fingerprint,
           "the captain's log did not read back: " + log.problem);
    state_ = readSavedGame(savedGameText(state_), catalogue_);
    expect(state_ == expected, "a saved game loaded as another game");
    return "save and load";
}

std::string RandomPlayer::undoOrRedo() {
    const bool undoing = chooser_.pick(3) != 0;
    // Undo two times in three.
    const std::vector<UndoStep>& steps = undoing ? history_.undoSteps() : history_.redoSteps();
    if (steps.empty()) {
        const GameState before = state_;
        expect(!(undoing ? history_.undo(state_) : history_.redo(state_)),
               "an empty history undid or redid something");
        expectUnchanged(before, "undo or redo of nothing");
        return "undo or redo of nothing";
    }
    const std::string label = steps.back().label.text().english();
    // Bytes of the step's saved state, and of the state now, for checking both ways.
    const std::string expected = savedGameText(steps.back().state);
    const std::string now = savedGameText(state_);
    const int cell = state_.selectedCell;
    // The step's entry of the log goes and comes back with it.
    const std::size_t entries = ledger_.size();
    // Moving a step also moves its log entry, between the ledger and `undone_`.
    expect(undoing ? undoInPort(history_, state_, ledger_, undone_)
                   : redoInPort(history_, state_, ledger_, undone_),
           "the history refused a step");
    expect(ledger_.size() == (undoing ? entries - 1 : entries + 1),
           "undo or redo did not take its entry of the log with it");
    const LedgerEntry& moved = undoing ? undone_.back() : ledger_.entries().back();
    // The log's running cash follows the entry that left or came back.
    ledgerCash_ += (undoing ? -1 : 1) * (moved.moneyIn - moved.moneyOut);
    expect(savedGameText(state_) == expected && state_.selectedCell == cell,
           "undo or redo did not bring the game back exactly");
    // The selection is kept across the step, and the destination must still be pickable.
    if (cell != kNoCell)
        expect(selectDestination(state_, catalogue_, cell), "the destination cannot be picked");
    // The way back leads to the same bytes.
    GameState again = state_;
    // Each call moves the history's own step too. Going back and then forth leaves the history
    // where it was, while `again` proves the bytes.
    expect(undoing ? history_.redo(again) : history_.undo(again), "no way back");
    expect(savedGameText(again) == now, "redo after undo gave other bytes");
    expect(undoing ? history_.undo(again) : history_.redo(again), "no way forth");
    ++(undoing ? counts_.undos : counts_.redos);
    return (undoing ? "undo " : "redo ") + label;
}

std::string RandomPlayer::keepAndGoOn() {
    ++counts_.keptAndRead;
    // The log as the game keeps it, remembering its lines, is the log written afresh.
    const std::vector<KeptSection> logSections = logKeeper_.sections(ledger_, undone_, state_);
    expect(logSections == keptLogSections(ledger_, undone_, state_),
           "the remembered log differs from the log written afresh");
    const std::string text = keeper_.text(state_, {}, history_, logSections);
    KeptGame read;
    try {
        read = readKeptGame(text, catalogue_);
    } catch (const DamagedSaveError& e) {
        expect(false, std::string("a kept game does not read back: ") + e.what());
    }
    // Kept in port, so no flight stage is expected back.
    expect(read.state == state_ && !read.flight && read.history == history_,
           "the kept game read back as another game");
    // Writing the read-back game with a fresh writer must give the same bytes.
    expect(KeptGameWriter().text(read.state, read.flight, read.history, read.sections) == text,
           "the kept game wrote other bytes the second time");
    Ledger log;
    std::vector<LedgerEntry> undone;
    expect(restoreKeptLog(read.sections, read.state, read.history, log, undone) && log == ledger_ &&
               undone == undone_,
           "the kept game's log read back as another log");
    // Play goes on from the game as read back, so later commands test what was read.
    state_ = read.state;
    history_ = std::move(read.history);
    return "keep, read back, go on";
}

// Every state the game reaches saves, loads and saves again to the same bytes (a state
// met again was proven already).
void RandomPlayer::checkRoundTrip() {
    // Skips a state equal to the last one checked, such as one left by a refused command.
    if (state_ == roundTripped_) return;
    roundTripped_ = state_;
    const std::string text = savedGameText(state_);
    try {
        expect(savedGameText(readSavedGame(text, catalogue_)) == text,
               "save, load, save gave other bytes");
    } catch (const DamagedSaveError& e) {
        expect(false, std::string("a state the game reached does not load: ") + e.what());
    }
}

} // namespace zt::play
