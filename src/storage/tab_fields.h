// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of the game's own small text files (the captain's log, the statistics): a tag and
// tab-separated fields, texts escaped so that they hold no tab or line break.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

// A line that cannot be read; the message says what is wrong with it.
struct BadLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A text with its backslashes, tabs and line breaks escaped, and back (BadLine on a broken
// escape).
std::string escaped(const std::string& text);
std::string unescaped(std::string_view text);

// The parts of `text` between the separators (one part more than there are separators).
std::vector<std::string_view> split(std::string_view text, char separator);

// The fields of one line, read in order; each read throws BadLine when the field is not what
// is asked for.
class TabFields {
  public:
    // A line tagged `tag` with exactly `count` fields after the tag.
    TabFields(std::string_view line, std::string_view tag, std::size_t count);
    std::int64_t number(std::int64_t lo, std::int64_t hi);
    std::int32_t money();
    // A sum of up to a few 32-bit amounts: far inside 64 bits.
    std::int64_t amount();
    bool flag() { return number(0, 1) != 0; }
    std::string text() { return unescaped(parts_[next_++]); }
    // A text that reads as an Earth time.
    std::string earthTime();

  private:
    std::vector<std::string_view> parts_;
    std::size_t next_ = 1;
};

} // namespace zt
