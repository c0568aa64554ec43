// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The captain's log in words: what each entry says happened, built from its plain values.
#include "core/catalogue.h"
#include "core/ledger.h"

#include <QString>

#include <cstdint>

namespace zt {

// "Sold 5 Food at $50", "Left for Zorgon: toll $20, interest $42", ...
QString entryDescription(const LedgerEntry& entry, const Catalogue& catalogue);

// The game's money text ("$1,234"), empty for 0 when `blankZero`.
QString moneyText(std::int64_t amount, bool blankZero = false);

// The names of the groups the log's window filters by.
QString groupName(EntryGroup group);

} // namespace zt
