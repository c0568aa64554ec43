// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/tab_fields.h"

#include "core/earth_time.h"
#include "core/money.h"

#include <charconv>

namespace zt {

// Each backslash becomes two, and each tab, line feed and carriage return becomes a backslash and
// a letter. The result holds no raw tab or line break, so splitting a line on tabs cannot cut
// inside a text. A real tab between a and b comes out as the four characters a, backslash, t, b.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Reverses escaped: a backslash and the character after it become one character, so escaping a
// text and then unescaping it gives the text back.
std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // The index moves onto the escape letter here; a backslash that is the last character has
        // no letter and is refused.
        if (++i == text.size()) throw BadLine("a text ends in a lone backslash");
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            throw BadLine("a text holds an unknown escape");
        }
    }
    return out;
}

// Each part runs up to the next separator, and the last part takes the rest because substr with
// npos reads to the end. An empty text gives one empty part, and a, tab, tab, b gives a, an empty
// part and b.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// parts_[0] holds the tag, hence count + 1 parts; reading starts at part 1.
TabFields::TabFields(std::string_view line, std::string_view tag, std::size_t count)
    : parts_(split(line, '\t')) {
    if (parts_.size() != count + 1 || parts_[0] != tag)
        throw BadLine("expected a " + std::string(tag) + " line of " + std::to_string(count) +
                      " fields");
}

// std::from_chars must read the whole field, so a '+' sign, spaces or trailing characters such as
// 12x are refused, as is any value outside lo..hi inclusive. next_ has already moved on, so the
// message numbers the field next_ - 1.
std::int64_t TabFields::number(std::int64_t lo, std::int64_t hi) {
    const std::string_view field = parts_[next_++];
    std::int64_t n = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), n);
    if (field.empty() || error != std::errc() || end != field.data() + field.size() || n < lo ||
        n > hi)
        throw BadLine("field " + std::to_string(next_ - 1) + " is not a number from " +
                      std::to_string(lo) + " to " + std::to_string(hi));
    return n;
}

std::int32_t TabFields::money() {
    return static_cast<std::int32_t>(number(kMoneyMin, kMoneyMax));
}

std::int64_t TabFields::amount() {
    // 2 to the 50th, 1125899906842624, on either side of zero.
    constexpr std::int64_t most = std::int64_t{1} << 50;
    return number(-most, most);
}

// The text is only checked, not converted: the caller gets the text as it was written.
std::string TabFields::earthTime() {
    std::string t = text();
    if (!EarthTime::fromText(t)) throw BadLine("an Earth time does not read as a number");
    return t;
}

} // namespace zt
