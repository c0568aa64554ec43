// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

Text plain(const char* text) {
    return Text::plain(text);
}

// A window translates each template of a text and fills it: the parts go where the
// translation puts them, a part may itself be a template, and a % that numbers no part stays.
TEST(Text, FillsEachTranslatedTemplateWithItsParts) {
    const Text ship{"  %1: speed %2\n", {plain("Planet Hopper"), plain("1")}};
    const Text page{"Ships %1 and %2:\n%3",
                    {plain("7 %"), plain("%1"), Text::joined({ship, ship})}};
    EXPECT_EQ(page.english(),
              "Ships 7 % and %1:\n  Planet Hopper: speed 1\n  Planet Hopper: speed 1\n");
    const auto german = [](const char* source) -> std::string {
        if (std::string(source) == "  %1: speed %2\n") return "  %1: Geschwindigkeit %2\n";
        if (std::string(source) == "Ships %1 and %2:\n%3") return "%3 (%2, %1, 100 %)";
        return source;
    };
    EXPECT_EQ(page.shown(german), "  Planet Hopper: Geschwindigkeit 1\n  Planet Hopper: "
                                  "Geschwindigkeit 1\n (%1, 7 %, 100 %)");

    // Two digits number a part only when there are that many parts.
    std::vector<Text> ten;
    for (const char* p : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"})
        ten.push_back(plain(p));
    EXPECT_EQ(Text("%10|%1", ten).english(), "j|a");
    EXPECT_EQ(Text("%10|%0|%", {plain("a")}).english(), "a0|%0|%");
}

} // namespace
} // namespace zt
