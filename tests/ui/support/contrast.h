// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic the look's tests judge the colours by.
#include <QColor>

namespace zt::test {

// How far apart two colours are for the eye: the ratio of their relative luminances, each plus
// 0.05, from 1 (the same) to 21 (black and white). Text wants 4.5 against its ground, the
// edges of controls 3.
double contrastRatio(const QColor& a, const QColor& b);

} // namespace zt::test
