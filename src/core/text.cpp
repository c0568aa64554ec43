// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text.h"

#include <algorithm>
#include <ostream>

namespace zt {

// A non-null source makes shown() read the text as a template whose %N markers the parts fill;
// without one, the parts are shown one after another.
Text::Text(const char* source, std::vector<Text> parts)
    : source_(source), parts_(std::move(parts)) {}

Text Text::plain(std::string text) {
    Text t;
    t.plain_ = std::move(text);
    return t;
}

// This is a plain text flagged as a name, so shown() hands it to translateName when one is given.
Text Text::name(std::string name) {
    Text t = plain(std::move(name));
    t.name_ = true;
    return t;
}

Text Text::joined(std::vector<Text> parts) {
    Text t;
    t.parts_ = std::move(parts);
    return t;
}

std::string Text::shown(const std::function<std::string(const char*)>& translate,
                        const std::function<std::string(const std::string&)>& translateName) const {
    // The plain text or name comes first; a template or joined text leaves it empty, so out starts
    // empty for them.
    std::string out = name_ && translateName ? translateName(plain_) : plain_;
    if (!source_) {
        for (const Text& part : parts_)
            out += part.shown(translate, translateName);
        return out;
    }
    // %N (N from 1, one or two digits, as many as there are parts) is the Nth part; any other
    // % stays as it is ("7 % per flight").
    const std::string pattern = translate(source_);
    // With two parts, "%12" reads 1, finds 12 too many and stops, giving part 1 and then "2"; "%0"
    // and "% " keep n at 0 and are copied as they are.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        std::size_t n = 0, digits = 0;
        while (pattern[i] == '%' && digits < 2 && i + 1 + digits < pattern.size() &&
               pattern[i + 1 + digits] >= '0' && pattern[i + 1 + digits] <= '9') {
            const std::size_t longer =
                n * 10 + static_cast<std::size_t>(pattern[i + 1 + digits] - '0');
            if (longer < 1 || longer > parts_.size()) break;
            n = longer;
            ++digits;
        }
        if (n == 0) {
            out += pattern[i];
            continue;
        }
        out += parts_[n - 1].shown(translate, translateName);
        // Skips the digits just read; the loop's ++i skips the % itself.
        i += digits;
    }
    return out;
}

// The template serves as its own translation, and with no translateName the names stay in English.
std::string Text::english() const {
    return shown([](const char* source) { return std::string(source); });
}

bool operator==(const Text& text, std::string_view english) {
    return text.english() == english;
}

bool operator==(const std::vector<Text>& texts, const std::vector<std::string>& english) {
    return std::equal(texts.begin(), texts.end(), english.begin(), english.end(),
                      [](const Text& t, const std::string& e) { return t == e; });
}

std::ostream& operator<<(std::ostream& out, const Text& text) {
    return out << text.english();
}

} // namespace zt
