// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the rules hand to the windows. The rules write English; a window shows the same
// text in the player's language. So a rule answers with its English template (placeholders
// %1, %2, ...) and the parts that fill it, and the window translates the template before
// filling it. The rules stay free of Qt: the translation tools find the templates by the
// marker below.

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// Marks an English template for the translation tools; the program sees the plain literal.
// Every template of the rules uses the context "zt::Rules" (kRulesContext).
#define ZT_TRANSLATE_NOOP(context, source) source

namespace zt {

inline constexpr const char* kRulesContext = "zt::Rules";

// A text of the rules: a template with its parts, a text shown as it is (a number, a sum of
// money, a galaxy's name), a name from the strings table (a good, a ship) or parts shown one
// after the other.
class Text {
  public:
    Text() = default;
    // `source` is a template marked with ZT_TRANSLATE_NOOP(kRulesContext, ...).
    Text(const char* source, std::vector<Text> parts = {});
    static Text plain(std::string text);
    // The name of a good, a black-market good or a ship as the strings table gives it
    // (English); a window shows it in the player's language.
    static Text name(std::string name);
    static Text joined(std::vector<Text> parts);

    // The text with every template passed through `translate` (which returns the template
    // itself when it has no translation) and filled: %N is the Nth part. Names go through
    // `translateName` when there is one, and are shown as they are when not.
    std::string
    shown(const std::function<std::string(const char* source)>& translate,
          const std::function<std::string(const std::string& name)>& translateName = {}) const;
    // The game's own English text.
    std::string english() const;

  private:
    const char* source_ = nullptr;
    std::string plain_;
    bool name_ = false; // plain_ is a name of the strings table
    std::vector<Text> parts_;
};

// The English text equals `english` (the rules' tests compare answers with their texts).
bool operator==(const Text& text, std::string_view english);
bool operator==(const std::vector<Text>& texts, const std::vector<std::string>& english);
std::ostream& operator<<(std::ostream& out, const Text& text);

} // namespace zt
