// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/normalGoodsPricesForm.h"

#include "ui/GameSession.h"
#include "ui/form_parts.h"

namespace zt {

namespace {

// The guide's own texts, as the guide's author wrote them.
constexpr PriceGuide::Item kItems[] = {
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "Bandiwdth"), "$150,000 - 200,000"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "Web Servers"), "$100,000 - 150,000"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "Fiber Optic Cable"), "$80,000 - 120,000"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "Concentrators"), "$60,000 - 80,000"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "Motherboards"), "$40,000 - 60,000"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "21\" LCD Monitors"), "$25,000 - 40,000"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "DSL Modems"), "$10,000 - 15,000"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "Cable Modems"), "$4,000 - 6,000"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "Multiplexers"), "$1,000 - 1,500"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "Video Cards"), "$200 - 400"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "Routers"), "$150 - 200"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "Laser Printers"), "$100 - 150"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "Scanners"), "$60 - 100"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "DVD Burners"), "$50 - 70"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "Protocol Converters"), "$30 - 50"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "Hard Drives"), "$25 - 40"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "Sound Cards"), "$20 - 30"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "Smart Cards"), "$10 - 15"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "Web Cams"), "$5 - 7"},
    {QT_TRANSLATE_NOOP("zt::PriceGuide", "56k Modems"), "$3 - 5"},
};

} // namespace

// Everything is handed to PriceGuide: the window's name, its title and the Done button's name and
// caption, the picture trade.jpg, the twenty items of kItems set out in 2 columns, and the
// session's data folder, where the picture is looked for. The title and caption are only marked
// for translation under zt::PriceGuide here, like the item names in kItems. Those marked texts are
// also the keys that translations are found by, so changing a spelling in them loses any
// translation already made for it.
NormalGoodsPricesForm::NormalGoodsPricesForm(GameSession& session, QWidget* parent)
    : PriceGuide({"normalGoodsPricesForm",
                  QT_TRANSLATE_NOOP("zt::PriceGuide", "Normal Goods Prices"), "doneButton",
                  QT_TRANSLATE_NOOP("zt::PriceGuide", "&Done"), "trade.jpg"},
                 kItems, 2, session.dataFolder(), parent) {}

} // namespace zt
