#pragma once

#include "texts/localized_text.h"

#include <optional>
#include <span>
#include <string_view>

// The words of the luck page `TabSheet15`: its captions and hints, the month names, the date and chart
// captions, the compatibility grades and the lunar-day / sun-day overlay.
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

// The month's name (1..12); nothing for any other value.
std::optional<std::string_view> monthName(int month, Language language);
// Day, separator, month name, separator, year: "5 / март / 2024".
LocalizedText dateWithMonthName(int day, int month, int year, std::string_view separator);
// The chart foot while the page is shown; `date` is today in the short date format.
LocalizedText luckChartFoot(std::string_view date);
// A day, month and year that make no calendar day.
LocalizedText impossibleDate(int day, int month, int year);
// A stored draw date the overlay cannot read.
LocalizedText unreadableDrawDate(std::string_view text);

// The hint of compatibility grade 1..4.
LocalizedText compatibilityHint(int grade);

// The overlay menu `PopupMenu3` and the chart titles its items set.
LocalizedText lunarDaysMenuCaption();
LocalizedText sunDayMenuCaption(int modulus);
LocalizedText overlayOffMenuCaption();
LocalizedText lunarDaysChartTitle();
LocalizedText sunDayChartTitle(int modulus);

} // namespace quorvex::texts
