#pragma once

#include "texts/localized_text.h"

#include <span>
#include <string_view>

// The captions and hints of the luck page `TabSheet15`. The grade texts, month names, chart foot, overlay
// menu captions and chart titles come from the calendar functions in luck/sky.h.
namespace quorvex::texts {

// One text of a control on the luck page, found by its objectName.
struct LuckControlText {
    std::string_view control;
    LocalizedText text;
};

// Captions of the page's labels, buttons, check boxes and group boxes.
std::span<const LuckControlText> luckPageCaptions();
// Hints (tool tips) of the page's controls.
std::span<const LuckControlText> luckPageHints();

} // namespace quorvex::texts
