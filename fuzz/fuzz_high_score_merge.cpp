// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Scores entered one after another into a real high score file that starts as any bytes:
// the file always ends whole, holding exactly what the ranking rule makes of the rows that
// read whole plus every score entered, and a damaged start is kept once, byte for byte.
#include "fuzz_files.h"
#include "fuzz_support.h"
#include "storage/high_scores.h"

#include <fstream>

using namespace zt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::filesystem::path& folder = fuzz::scratch().fresh();
    const std::string path = (folder / kHighScoresFileName).string();
    const bool startsMissing = input.ConsumeBool();
    const std::string start = input.ConsumeRandomLengthString(2048);
    if (!startsMissing) std::ofstream(path, std::ios::binary) << start;

    HighScoresRead model = startsMissing ? HighScoresRead{} : parseHighScores(start);
    bool damagedKept = false;
    while (input.remaining_bytes() > 0) {
        const int list = input.ConsumeIntegralInRange<int>(1, kHighScoreLists);
        const std::string name = input.ConsumeRandomLengthString(40);
        const auto score = input.ConsumeIntegral<std::int32_t>();
        const HighScoreEntry entry = enterHighScoreInFile(path, "", list, name, score);
        const std::optional<int> row = highScoreRow(model.scores[list], score);
        using Outcome = HighScoreEntry::Outcome;
        fuzz::check(entry.outcome == (row ? Outcome::written : Outcome::notHighEnough),
                    "a score was not entered as the rule says");
        if (!row) continue;
        enterHighScore(model.scores[list], *row, name, score);
        fuzz::check(entry.scores == model.scores, "the lists written are not the rule's");
        if (model.damaged && !damagedKept) {
            fuzz::check(fuzz::readWholeFile(entry.damagedCopy) == start,
                        "the damaged list was not kept");
            damagedKept = true;
        } else {
            fuzz::check(entry.damagedCopy.empty(), "a whole list was kept as damaged");
        }
        const HighScoresRead back = readHighScores(path);
        fuzz::check(!back.damaged && back.scores == model.scores, "the file is not the lists");
    }
    return 0;
}
