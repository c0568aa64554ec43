// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zt {

// The lines of a text file's content, each without its LF or CR LF ending. A last line
// without an ending counts; nothing follows a final line ending.
inline std::vector<std::string_view> splitLines(std::string_view content) {
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < content.size()) {
        std::size_t end = content.find('\n', pos);
        if (end == std::string_view::npos) end = content.size();
        std::string_view line = content.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        pos = end + 1;
    }
    return lines;
}

// The start of `text` for a message that quotes it: a bad value may be megabytes long, and a
// message that carried it whole would bury what it says.
inline std::string excerpt(std::string_view text, std::size_t most = 40) {
    if (text.size() <= most) return std::string(text);
    // Cut before a UTF-8 continuation byte, so the excerpt stays readable text.
    std::size_t cut = most;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(text.substr(0, cut)) + "...";
}

} // namespace zt
