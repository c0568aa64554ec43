// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/instructions.h"

#include "core/numbers.h"

#include <utility>

namespace zt {

namespace {

// "$2 for 56k Modems to $220,000 for Bandwidth": the cheapest and the dearest of a kind.
template <int N>
Text priceSpan(const OneBased<std::string, N>& names, const OneBased<PriceRange, N>& ranges) {
    // Both searches start at entry 1 and use strict comparisons, so on a tie the lower-numbered
    // entry wins. The cheapest is picked by low price and the dearest by high price, so they can
    // be different entries: lows 5, 2, 2 with highs 9, 12, 30 pick entry 2 as cheapest and entry 3
    // as dearest.
    int cheapest = 1, dearest = 1;
    for (int i = 2; i <= N; ++i) {
        if (ranges[i].low < ranges[cheapest].low) cheapest = i;
        if (ranges[i].high > ranges[dearest].high) dearest = i;
    }
    // The four plain arguments follow the order of %1 to %4: the lowest low price, its name, the
    // highest high price, its name; prices go through formatMoney and names are shown as stored.
    return {ZT_TRANSLATE_NOOP("zt::Rules", "%1 for %2 to %3 for %4"),
            {Text::plain(formatMoney(ranges[cheapest].low)), Text::plain(names[cheapest]),
             Text::plain(formatMoney(ranges[dearest].high)), Text::plain(names[dearest])}};
}

// %1 is ship 1's name and %2 the name the catalogue gives galaxy kStartGalaxy. The cash, fuel and
// shield figures in the text are written out, not read from kHopperFuel, kHopperShields or the
// catalogue, so a change to those values must be made here as well.
Text overview(const Catalogue& c) {
    // The body is one raw string literal, so its blank lines and layout reach the page unchanged;
    // only %1 and %2 are filled in.
    return {
        ZT_TRANSLATE_NOOP(
            "zt::Rules",
            R"(It is the year 2300. You are a new trader in the Zenthari universe, the owner of an aging %1, $5,000 in cash, no debt, 100 units of fuel and 100 units of shields, parked at %2.

YOUR MISSION
Buy goods where they are cheap, fly them to where they are wanted and sell them dear. On the way you will have to manage bank loans, bigger and faster ships, shields and fuel, natural hazards, space pirates and the Zenthari Revenue Service (the IRS).

THE UNIVERSE
Sixteen galaxies lie at random on a map of 6 columns by 7 rows. Each one sells four of the 20 regular goods and buys four others, and keeps a black market that sells two of the 6 black-market goods and buys two others.

THE GAME'S LENGTH
When you start a new game you choose its length:
  Short:  the game ends after the year 2400.
  Normal: the game ends after the year 2700.
  Long:   the game ends after the year 3500.
The Earth time moves on with every flight, and with some misfortunes. The first time you press GO after the Earth time has passed the end year, the game is over (a time exactly at the end year still lets you fly once more).

SCORING
Your net worth is your cash, minus your debt, plus every unit of cargo you carry valued at the price you paid for it. Each game length has its own high score list of three places; a net worth above one of them earns you a place.

THE BANK
The Zenthari Bank (Bank, Ctrl+B) lends you money and takes it back at any time between flights. You may borrow as long as your debt stays at $50,000 or less. Every flight adds 7 % interest to your debt, however long or short the flight is, so borrowed money must earn more than that between two flights. Repayments come out of your cash.

SAVING
File > Save Game (Ctrl+S) writes your game to a file; File > Open Game (Ctrl+O) carries on from one.)"),
        {Text::plain(c.ships[1].name), Text::plain(c.galaxyNames[kStartGalaxy])}};
}

// The first two arguments are whole Text values from priceSpan, filling %1 and %2; %3 and %4 are
// ship 1's cargo capacity, passed through addCommas, and its name.
Text trading(const Catalogue& c) {
    // Every other figure on this page, such as the $2 scrap price and the 4-in-100 trend shift, is
    // literal text and has to follow any change to the trading rules by hand.
    return {ZT_TRANSLATE_NOOP("zt::Rules", R"(SUPPLY AND DEMAND
Each galaxy supplies (sells) four of the 20 regular goods and demands (buys) four others; its black market sells two of the 6 black-market goods and buys two others. You can only sell a good where it is demanded.

Every flight, anywhere, draws every price and every quantity in the universe anew, so the prices you saw before leaving will have changed when you arrive. Now and then (4 flights in 100) consumer trends shift: every galaxy then supplies and demands a new set of goods.

FINDING PLACES TO TRADE
Click a galaxy on the map to see what it supplies and demands. To find every galaxy that trades in one good, press the S/D button, choose Data Bank > Supply/Demand Search, or press F2: the galaxies that supply the good are outlined in green on the map, those that demand it in red.

WHAT IS A FAIR PRICE?
Data Bank > Normal Goods Prices (also a button in the Trading Post) lists the usual price range of every regular good; the Black Market has its own guide. Prices offered can lie a little outside these ranges. Regular goods run from about %1; black-market goods from about %2.

BUYING AND SELLING
Open the Trading Post (Trade, Ctrl+T) or the Black Market (Ctrl+Z). Double-click a good for sale to buy it, or a good in your inventory to sell it, then type the quantity; click the maximum to put it into the box. You can buy at most what your cash pays for, what is on offer and what fits in your hold. Buying more of a good you already carry keeps one inventory line with the average price you paid.

A regular good that the galaxy does not buy can be scrapped at the Trading Post for $2 a unit. The Black Market scraps nothing.

CARGO CAPACITY
Every unit of every good, regular or black-market, takes one unit of room in your hold. Your ship's cargo capacity (%3 units for a %4) is the most you can carry; a bigger ship carries more.)"),
            {priceSpan(c.goodsNames, c.goodsPriceRange),
             priceSpan(c.blackGoodsNames, c.blackPriceRange),
             Text::plain(addCommas(std::to_string(c.ships[1].cargoCapacity))),
             Text::plain(c.ships[1].name)}};
}

// One line per ship in catalogue order, each ending in a line break. The speed is the stored text
// from the strings table, not speedFactor(), so it appears exactly as written there.
Text movement(const Catalogue& c) {
    std::vector<Text> speeds;
    for (const ShipSpec& ship : c.ships)
        speeds.push_back({ZT_TRANSLATE_NOOP("zt::Rules", "  %1: speed %2\n"),
                          {Text::plain(ship.name), Text::plain(ship.speed)}});
    // The joined ship lines fill %1; the last line's own break plus the pattern's gives a blank
    // line before INTEREST. The map figures follow from the 6 by 7 grid: corners lie 5 columns and
    // 6 rows apart, √61 ≈ 7.81 squares, and at $20 a square that is about $156.
    return {ZT_TRANSLATE_NOOP("zt::Rules", R"(HOW TO MOVE
Your current location has a red box on the map. Click another galaxy to select it as your destination: it gets a white box, and the Map Information panel shows what it supplies and demands, the fuel and time the flight needs and the bridge toll. Then press GO.

GO only works when you have the fuel and the cash for the flight. A figure you cannot afford is shown in red.

DISTANCE
Distances are measured in map squares, straight across: a neighbour to the side is 1 square away, a diagonal neighbour about 1.41, and the corners of the map about 7.81.

FUEL
Every square costs 10 units of fuel.

THE ZENTHARI BRIDGE TOLL
Every square costs $20 of toll, paid in cash when you leave: $20 to a neighbour, $28 across a diagonal, $156 from corner to corner. The longer the trip, the higher the toll.

SPEED
At standard speed a flight takes one Earth year per square. A faster ship needs less: speed 2 takes half the time, speed 3 a third and speed 4 a quarter. Ships and their speeds:
%1
INTEREST
Every flight, long or short, adds 7 % to your debt.

SPECIAL EVENTS ON THE WAY
A flight may meet a natural hazard and, separately, space pirates: each has a chance of 4 in 100 for a trip of one square, and 5 more in 100 for each further square (rounded), up to 39 in 100 for the longest trips. With black-market goods on board the IRS may stop you as well. See the Special Events page.)"),
            {Text::joined(std::move(speeds))}};
}

// One line per ship, with its price through formatMoney and its three capacities through
// addCommas; the speed is again the stored text.
Text shipyards(const Catalogue& c) {
    std::vector<Text> ships;
    for (const ShipSpec& ship : c.ships)
        ships.push_back(
            {ZT_TRANSLATE_NOOP("zt::Rules", "  %1: %2, cargo %3, shields %4, fuel %5, speed %6\n"),
             {Text::plain(ship.name), Text::plain(formatMoney(ship.price)),
              Text::plain(addCommas(std::to_string(ship.cargoCapacity))),
              Text::plain(addCommas(std::to_string(ship.shieldCapacity))),
              Text::plain(addCommas(std::to_string(ship.fuelCapacity))), Text::plain(ship.speed)}});
    // %1 is ship 1's name, the replacement for a lost ship, and the ship list fills %2 at the very
    // end, so its last line break ends the page. The 100 units of fuel and shields named here are
    // written out and match kHopperFuel and kHopperShields only while those stay 100.
    return {ZT_TRANSLATE_NOOP("zt::Rules", R"(FUEL
Fuel costs $10 a unit (Buy Fuel, Ctrl+F); you can fill the tank up to your ship's fuel capacity. Every flight burns 10 units per square of distance. When your tank holds less than a flight needs, the Fuel needed figure turns red and GO stays off.

SHIELDS
Shield repairs cost $100 a unit (Repair Shield, Ctrl+R), up to your ship's shield capacity. Shields are lost to natural hazards and to space pirates. A ship whose shields reach zero is destroyed: you lose your whole cargo, are given a new %1 with 100 units of fuel and 100 of shields, and $10,000 is added to your debt. Your cash is not touched.

NEW SHIPS
Buy New Ship (Ctrl+P) sells any other ship. The shipyard takes no borrowed money: a ship's price must be covered by your net cash (cash minus debt), and is paid from your cash. Nothing is paid for your old ship. Every ship comes with a full tank and full shields, even a smaller one than before. Your cargo stays aboard; if it is more than the new hold takes, you cannot buy more until you have sold some.

The ships:
%2)"),
            {Text::plain(c.ships[1].name), Text::joined(std::move(ships))}};
}

// Takes no catalogue: the hazard names and every chance, cost and term on this page are written
// out, so they do not follow the strings table.
Text specialEvents() {
    // The IRS examples follow the stated rule: 100 units × 5 squares = 500, / 20 = 25, less one is
    // 24; 20 × 1 / 20 = 1, less one is 0; 2,001 / 20 rounds up to 101, less one is 100.
    return ZT_TRANSLATE_NOOP("zt::Rules", R"(NATURAL HAZARDS
A black hole, an asteroid storm, a supernova, a worm hole or another anomaly may lie in your path (from 4 in 100 on a one-square trip up to 39 in 100 on the longest). You choose:
  Go around: always safe, but it costs 1 to 20 years of Earth time.
  Go through: it costs 5 to 40 shield units. If that brings your shields to zero, your ship is destroyed (see Shipyards). With 41 shield units or more you always come through.

SPACE PIRATES
Pirates may stop you with the same chance as a hazard, drawn separately, after any hazard. You choose:
  Run: the pirates catch you 36 times in 100 at speed 1, 33 at speed 2, 30 at speed 3 and 27 at speed 4.
  Dump cargo: you lose your whole cargo, but always escape unharmed.
  Call for help: the Zenthari Police arrive in time 74 times in 100. If you carry black-market goods, the police leave you to the pirates every time.
When the pirates catch you, they take your whole cargo and their fire costs you 10 to 40 shield units; at zero shields your ship is destroyed.

THE IRS
Only a ship carrying black-market goods is ever inspected. The chance, in 100, is the distance in squares times the black-market units aboard, divided by 20 and rounded up, less one: 100 units over 5 squares give 24 in 100, 20 units over 1 square give none, and past 2,000 squares times units the inspection is certain. You choose:
  Dump cargo: your whole cargo goes overboard, regular goods included; no fine, no prison.
  Run: you escape 42 times in 100 at speed 1, 44 at speed 2, 46 at speed 3 and 48 at speed 4. If caught, your whole cargo is confiscated, you are fined $1,000 to $10,000 and spend 2 to 20 years in prison.
  Plead guilty: your whole cargo is confiscated, the fine is $1,000 and the prison term 2 to 4 years.
  Hire an attorney: the fee is 20 % of your cash or $5,000, whichever is greater, and is due whatever the verdict. You are acquitted 51 times in 100 and keep your cargo; otherwise your whole cargo is confiscated, you are fined $1,000 to $10,000 and spend 2 to 20 years in prison.
Fines and fees are added to your debt, not taken from your cash. Prison years are added to the Earth time and can carry it past the end of the game.)");
}

// Literal text only; its figures (shields above 40, 7 % per flight) repeat the Special Events and
// Bank rules and must change with them.
Text strategies() {
    return ZT_TRANSLATE_NOOP("zt::Rules", R"(A FEW TIPS
- Travel short distances. Fuel, toll and time grow with the distance, and so do the chances of hazards, pirates and the IRS.
- Check the normal goods prices before you buy: a price near the top of its range leaves little profit.
- Make sure a galaxy buys what you buy. Use the S/D search (F2) before you load up, and remember that prices are drawn anew on every flight.
- Do not carry many black-market goods far: the IRS chance grows with both.
- Keep your shields above 40 if you like to go through hazards.
- Watch your debt. At 7 % per flight, a loan grows fast; repay it when the cash is not earning more.
- Keep an eye on the Earth time. The game ends at the first GO after the end year, and a long prison term or a detour can bring that day closer than you think.)");
}

} // namespace

// Builds the six pages in the order listed, anew on each call from the catalogue passed in. Each
// entry holds a title marked for translation, a plain name string that is not, and the page's
// Text; only the first four pages read the catalogue.
std::vector<InstructionPage> instructionPages(const Catalogue& catalogue) {
    return {
        {ZT_TRANSLATE_NOOP("zt::Rules", "Overview"), "overviewText", overview(catalogue)},
        {ZT_TRANSLATE_NOOP("zt::Rules", "Trading"), "tradingText", trading(catalogue)},
        {ZT_TRANSLATE_NOOP("zt::Rules", "Movement"), "movementText", movement(catalogue)},
        {ZT_TRANSLATE_NOOP("zt::Rules", "Shipyards"), "shipyardsText", shipyards(catalogue)},
        {ZT_TRANSLATE_NOOP("zt::Rules", "Special Events"), "specialEventsText", specialEvents()},
        {ZT_TRANSLATE_NOOP("zt::Rules", "Strategies"), "strategiesText", strategies()},
    };
}

} // namespace zt
