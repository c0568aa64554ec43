// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any captain's log file or statistics file is read or refused with a reason, and what reads
// writes back to a file that reads as the same log or the same statistics.
#include "fuzz_support.h"
#include "storage/ledger_file.h"
#include "storage/statistics.h"

using namespace zt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content = fuzz::text(data, size);

    const LedgerRead log = parseLedgerFile(content);
    fuzz::check(log.ledger.has_value() == log.problem.empty(), "a log neither read nor refused");
    if (log.ledger) {
        const LedgerRead back = parseLedgerFile(ledgerFileContent(*log.ledger, log.fingerprint));
        fuzz::check(back.ledger == log.ledger, "a rewritten log reads back as another log");
        ledgerTotals(*log.ledger);
        netWorthSeries(*log.ledger);
    }

    if (const std::optional<Statistics> statistics = parseStatistics(content)) {
        fuzz::check(parseStatistics(statisticsFileContent(*statistics)) == statistics,
                    "rewritten statistics read back as others");
        fuzz::check(statistics->recent.size() <= kRecentGames, "too many recent games kept");
    }
    return 0;
}
