// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests read back of the files the game wrote: each file whole, in one go (the game
// itself reads its files through the guarded readers of src/storage).
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace zt::test {

// The whole content of the file at `path`, or nothing when it cannot be read.
inline std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return content.str();
}

} // namespace zt::test
