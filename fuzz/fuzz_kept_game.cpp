// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The kept game's reader takes any bytes: it reads a game or refuses it with DamagedSaveError,
// and a game it reads writes back to a text that reads as the same game and writes to the
// same bytes again.
#include "fuzz_support.h"
#include "storage/kept_game.h"

#include <cstdlib>

using namespace zt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Catalogue& catalogue = fuzz::shippedCatalogue();
    KeptGame game;
    try {
        game = readKeptGame(std::string_view(reinterpret_cast<const char*>(data), size), catalogue);
    } catch (const DamagedSaveError&) {
        return 0;
    }
    const std::string text = KeptGameWriter().text(game.state, game.flight, game.history);
    const KeptGame again = readKeptGame(text, catalogue);
    if (!(again.state == game.state) || again.flight != game.flight ||
        !(again.history == game.history) ||
        KeptGameWriter().text(again.state, again.flight, again.history) != text)
        std::abort();
    return 0;
}
