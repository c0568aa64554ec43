// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled by the build's tests, not linked: a rules file that includes Qt.
#include <QString>
int probe() {
    return QString("x").size();
}
