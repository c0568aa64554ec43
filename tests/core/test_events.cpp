// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/irs_inspection.h"
#include "events/natural_hazard.h"
#include "events/space_pirates.h"
#include "support.h"

#include <gtest/gtest.h>

#include <functional>

namespace zt {
namespace {

using test::drawFor;
using test::Draws;
using test::shippedCatalogue;

// This is the scripted draw that makes a roll from 1 to 100 come out as n.
float roll(int n) {
    return drawFor(n, 1, 100);
}
// This is the draw that makes the pirates' hit land at n within 10 to 40.
float hit(int n) {
    return drawFor(n, 10, 40);
}
// The opening is replaced in the case where the police arrive too late.
std::string robbed(int damage, const std::string& opening = "After taking out ") {
    return opening + std::to_string(damage) +
           " shield units the pirates catch up to you and take your cargo!";
}
// This tail follows both "You tried to get away," and "You tried to get through,".
const std::string kLost = " but your ship was DESTROYED! You have been given another Planet "
                          "Hopper and your debt has been increased by $10,000!";

template <class... Draw> std::vector<float> draws(Draw... d) {
    return {d...};
}
template <class... Text> std::vector<std::string> says(Text... messages) {
    return {messages...};
}

using Event = std::function<EventOutcome(GameState&, RandomSource&)>;
// The choice is captured by value, so the returned event can be stored in the table and called
// later.
Event pirates(PiratesChoice choice) {
    return [=](GameState& s, RandomSource& r) {
        return meetPirates(s, shippedCatalogue(), choice, r);
    };
}
Event irs(IrsChoice choice) {
    return [=](GameState& s, RandomSource& r) { return faceIrs(s, shippedCatalogue(), choice, r); };
}
Event hazard(HazardChoice choice) {
    return [=](GameState& s, RandomSource& r) { return passHazard(s, choice, r); };
}

// What an event leaves of a ship with 40 units of good 3 and maybe 10 black-market units
// aboard: the hold as it was or emptied, or the ship lost (a new Planet Hopper, full, empty,
// on $10,000 more debt); and the shields, debt and time after.
enum class Hold { Kept, Emptied, Lost };
struct Row {
    const char* name;
    std::int16_t ship, shields;
    bool black; // the 10 black-market units aboard, or none
    Event event;
    std::vector<float> draws;
    std::vector<std::string> messages;
    Hold hold;
    std::int16_t shieldsAfter;
    // The debt and time defaults equal the starting state, so a row sets them only when its event
    // changes them.
    std::int32_t debtAfter = 2000;
    const char* timeAfter = "2350.75";
};

TEST(Events, EachChoiceEndsAsTheRulesSay) {
    using enum Hold;
    const std::string away = "You get away from the pirates but hear the words \"Next "
                             "time...\" come over the communication line.";
    const std::string irsAway = "You are able to get away from the IRS, but wonder how long it "
                                "will be before they find you again.";
    const std::string irsCaught = "The IRS catches you and confiscates your cargo! You have "
                                  "been fined $7000 and spend to 20 years in prison.";
    // A runner is caught by pirates on a roll up to 40 − 3 × speed − 1 and gets away from the
    // IRS on one up to 40 + 2 × speed: ships 1 and 4 fly at speed 1, ship 7 at 4. A ship left
    // with no shields is lost.
    const Event run = pirates(PiratesChoice::Run), dump = pirates(PiratesChoice::DumpCargo);
    // Calling for help: a roll of 74 brings the police in time and 75 does not (90 − 17 = 73
    // shields). With black cargo aboard there is no police roll; the hit of 30 comes straight away
    // and leaves 60 shields.
    const Event help = pirates(PiratesChoice::CallForHelp);
    // Ship 1 escapes the IRS up to 40 + 2 = 42. Ship 7 is caught on 49, above 40 + 8 = 48: the
    // $7,000 fine takes the debt from 2,000 to 9,000 and 20 years move the time to 2370.75. A
    // plea's $1,000 fine and 4 years give 3,000 and 2354.75.
    const Event irsRun = irs(IrsChoice::Run), plead = irs(IrsChoice::PleadGuilty);
    // The attorney's fee is a fifth of the $30,000 cash, $6,000, and it lands on the debt: 8,000
    // on an acquittal. When the attorney loses, the $3,000 fine is added too, giving 11,000, and
    // 11 years give 2361.75.
    const Event attorney = irs(IrsChoice::HireAttorney);
    // Going around costs the 20 drawn years. Going through with 6 shields and a loss of 5 leaves
    // 1; 40 shields and a loss of 40 leave none, and the ship is lost.
    const Event around = hazard(HazardChoice::GoAround), through = hazard(HazardChoice::Proceed);
    // A runner's catch limit is 40 − 3 × 1 − 1 = 36 for ship 4, so 36 is caught and 37 escapes;
    // the hit of 12 leaves 90 − 12 = 78 shields.
    const Row rows[] = {
        {"pirates catch ship 4 on 36", 4, 90, true, run, draws(roll(36), hit(12)), says(robbed(12)),
         Emptied, 78},
        {"ship 4 escapes pirates on 37", 4, 90, true, run, draws(roll(37)), says(away), Kept, 90},
        {"pirates shoot shields to 0", 7, 25, true, run, draws(roll(1), hit(25)),
         says("You tried to get away," + kLost), Lost, 100, 12000},
        {"police in time on 74", 1, 90, false, help, draws(roll(74)),
         says("The Zenthari Police arrive just in time to save you. As they are being led off, "
              "you hear one of the pirates say you are now a marked man!"),
         Kept, 90},
        {"police late on 75", 1, 90, false, help, draws(roll(75), hit(17)),
         says(robbed(17, "The Zenthari Police don't make it in time, and after taking out ")),
         Emptied, 73},
        {"no police for black cargo", 1, 90, true, help, draws(hit(30)),
         says("The authorities come but find black market goods on your ship and leave you to the "
              "pirates.",
              robbed(30)),
         Emptied, 60},
        {"ship 1 escapes the IRS on 42", 1, 90, true, irsRun, draws(roll(42)), says(irsAway), Kept,
         90},
        {"the IRS catches ship 7 on 49", 7, 90, true, irsRun,
         draws(roll(49), drawFor(7, 1, 10), drawFor(20, 2, 20)), says(irsCaught), Emptied, 90, 9000,
         "2370.75"},
        {"a plea for 4 years", 1, 90, true, plead, draws(drawFor(4, 2, 4)),
         says("You have been found guilty of posetion of illegal goods! The judge is leniant and "
              "fines you $1000 and gives you 4 years in prison."),
         Emptied, 90, 3000, "2354.75"},
        // The attorney takes a fifth of the $30,000 cash.
        {"an attorney acquits on 50", 1, 90, true, attorney, draws(roll(50)),
         says("Your attorney gets you acquitted on a technicality!"), Kept, 90, 8000},
        {"an attorney loses on 49", 1, 90, true, attorney,
         draws(roll(49), drawFor(3, 1, 10), drawFor(11, 2, 20)),
         says("You have been found guilty of posetion of illegal cargo! You have been fined "
              "$3000 and spend to 11 years in prison."),
         Emptied, 90, 11000, "2361.75"},
        {"around a hazard", 1, 90, true, around, draws(drawFor(20, 1, 20)),
         says("You went around the hazard, but it cost you 20 years of your valuable time!"), Kept,
         90, 2000, "2370.75"},
        {"through a hazard to 1 shield", 6, 6, true, through, draws(drawFor(5, 5, 40)),
         says("You went through, but it cost you 5 shield units!"), Kept, 1},
        {"through a hazard to 0 shields", 6, 40, true, through, draws(drawFor(40, 5, 40)),
         says("You tried to get through," + kLost), Lost, 100, 12000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameState s = test::flying(30000, 2000, row.ship, 60, row.shields);
        s.earthTime = *EarthTime::fromText("2350.75");
        s.cargo[3] = {40, 120};
        if (row.black) s.blackCargo[2] = {10, 900};
        // The hold count is the 40 units of good 3 plus the 10 black-market units when the row has
        // them.
        s.cargoInHold = row.black ? 50 : 40;
        // An emptied or lost ship is expected as a fresh player with no cargo and no shields set,
        // keeping the same cash, debt and fuel. A lost ship then becomes ship 1 with 100 fuel.
        GameState expected = row.hold == Kept ? s : test::flying(30000, 2000, row.ship, 60);
        if (row.hold == Lost) expected.shipType = 1, expected.fuel = 100;
        expected.shields = row.shieldsAfter;
        expected.debt = row.debtAfter;
        expected.earthTime = *EarthTime::fromText(row.timeAfter);
        // Draws fails the test when it is destroyed with draws left over, so each row must list
        // exactly the draws its event takes.
        Draws draws{};
        for (float r : row.draws)
            draws.add(r);
        const EventOutcome out = row.event(s, draws);
        EXPECT_EQ(out.messages, row.messages);
        EXPECT_EQ(s, expected);
        EXPECT_EQ(out.shipDestroyed, row.hold == Lost);
    }
}

// The fee at its floor and just above it, and the last hazard's prompt (its typos are the
// game's own).
TEST(Events, TheAttorneyAsksAFifthAbove5000AndAHazardIsNamedInItsPrompt) {
    // A fifth of 25002 is 5000.4 and a fifth of 25003 is 5000.6, so the fee's floor and the step
    // just above it are both checked.
    EXPECT_EQ(attorneyFee(25002), 5000);
    EXPECT_EQ(attorneyFee(25003), 5001);
    // 0.99999994f is the largest float below 1, so it draws the last hazard.
    Draws last{0.99999994f};
    EXPECT_EQ(hazardPrompt(shippedCatalogue(), drawHazard(last)),
              "An unkown spacial anomaly has been detected. What do you wish to do?");
}

} // namespace
} // namespace zt
