// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every game the rules allow saves to a text that reads back as the same game and saves to
// the same bytes again. The input is not the file's bytes but the game's values: a laid-out
// game whose money, ship, cargo, time and markets all come from the input, each within what
// a game can hold, so nearly every input is a game and the round trip runs on it. (The
// reader's refusals of damaged bytes are fuzzed by fuzz_played_game.)
#include "core/new_game.h"
#include "fuzz_support.h"
#include "market/market.h"
#include "storage/saved_game.h"

#include <algorithm>
#include <limits>

using namespace zt;

namespace {

constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();

// A whole number of hundredths of a year from 2300 on, written as the game writes a time:
// the shortest decimal ("2301.5", "2400").
std::string earthTimeText(std::int64_t hundredths) {
    std::string text = std::to_string(hundredths / 100);
    if (const int cents = static_cast<int>(hundredths % 100); cents != 0) {
        text += '.' + std::to_string(cents / 10);
        if (cents % 10 != 0) text += std::to_string(cents % 10);
    }
    return text;
}

GameState gameFromValues(FuzzedDataProvider& in) {
    const Catalogue& catalogue = fuzz::shippedCatalogue();
    GameState s;
    resetForNewGame(s);
    ClockRandom layout(in.ConsumeIntegral<std::uint32_t>());
    layOutNewGame(s, catalogue, layout, in.ConsumeIntegralInRange<int>(1, 3));
    const auto money = [&in] { return in.ConsumeIntegral<std::int32_t>(); };
    const auto count = [&in](std::int32_t most) {
        return in.ConsumeIntegralInRange<std::int32_t>(0, most);
    };
    s.cash = money();
    s.debt = money();
    s.currentGalaxy = in.ConsumeIntegralInRange<std::int16_t>(1, kGalaxies);
    s.shipType = in.ConsumeIntegralInRange<std::int16_t>(1, kShipTypes);
    const ShipSpec& ship = currentShip(s, catalogue);
    s.fuel = static_cast<std::int16_t>(count(ship.fuelCapacity));
    s.shields = static_cast<std::int16_t>(count(ship.shieldCapacity));
    // The hold may be over-full after a move to a smaller ship, up to the largest hold.
    std::int32_t room = 0;
    for (const ShipSpec& spec : catalogue.ships)
        room = std::max<std::int32_t>(room, spec.cargoCapacity);
    s.cargoInHold = 0;
    const auto load = [&](CargoItem& item) {
        item.quantity = count(room - s.cargoInHold);
        item.pricePaid = item.quantity > 0 ? count(kTop) : 0;
        s.cargoInHold += item.quantity;
    };
    std::ranges::for_each(s.cargo, load);
    std::ranges::for_each(s.blackCargo, load);
    s.earthTime = *EarthTime::fromText(earthTimeText(
        in.ConsumeIntegralInRange<std::int64_t>(230000, std::int64_t{endYearOf(1) + 500} * 100)));
    // Every market's quantities and prices; the lists of goods stay the dealt ones.
    for (Galaxy& g : s.galaxies) {
        for (int k = 1; k <= kSupplySlots; ++k)
            g.supplyQuantity[k] = count(kTop), g.supplyPrice[k] = 1 + count(kTop - 1);
        for (int k = 1; k <= kBlackSlots; ++k)
            g.blackSupplyQuantity[k] = count(kTop), g.blackSupplyPrice[k] = 1 + count(kTop - 1);
        for (std::int16_t good : g.demands)
            g.demandQuantity[good] = count(kTop), g.demandPrice[good] = 1 + count(kTop - 1);
        for (std::int16_t good : g.blackDemands)
            g.blackDemandQuantity[good] = count(kTop),
            g.blackDemandPrice[good] = 1 + count(kTop - 1);
    }
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const Catalogue& catalogue = fuzz::shippedCatalogue();
    const std::string saved = savedGameText(gameFromValues(input));
    GameState game;
    try {
        game = readSavedGame(saved, catalogue);
    } catch (const DamagedSaveError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        fuzz::check(false, "a game the rules allow was refused when read back");
    }
    const auto broken = play::brokenInvariant(game, catalogue);
    fuzz::check(!broken, broken ? broken->c_str() : "");
    fuzz::check(savedGameText(game) == saved, "save, read, save gave other bytes");
    const GameState again = readSavedGame(saved, catalogue);
    fuzz::check(again == game, "a saved game read back as another game");
    return 0;
}
