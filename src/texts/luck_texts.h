#pragma once

#include "texts/caption_and_hint.h"
#include "texts/localized_text.h"

#include <array>
#include <optional>
#include <string_view>

// The words of the luck page `TabSheet15`: its captions and hints, the month names, the date and chart
// captions, the compatibility grades and the lunar-day / sun-day overlay.
namespace quorvex::texts {

// The captions and hints of the luck page's own controls; its help image takes `helpImageHint()`.
struct LuckPageTexts {
    LocalizedText biorhythmsBox;                  // `GroupBoxBiorhythms`
    LocalizedText birthDateHeading;               // `StaticTextBirthDate`
    LocalizedText daysLivedHeading;               // `StaticTextDaysLived`
    LocalizedText daysLivedHint;                  // `StaticText273`, the count of days lived
    CaptionAndHint biorhythmsButton;              // `BitBtn284`
    std::array<LocalizedText, 6> biorhythmCurves; // `CheckBox276`..`CheckBox281`, physical .. astromental
    LocalizedText compatibilityBox;               // `GroupBoxCompatibility`
    LocalizedText firstDrawDateHeading;           // `StaticTextFirstDrawDate`
    CaptionAndHint compatibilityButton;           // `BitBtn304`
    LocalizedText numerologyBox;                  // `GroupBoxNumerology`
    CaptionAndHint numerologyButton;              // `BitBtn302`, colours the calendar
    LocalizedText calendarHint;                   // `Image196`
    // The calendar's blocks (1)..(4): `CheckBox346`, `CheckBox348`, `CheckBox347`, `CheckBox349`.
    std::array<LocalizedText, 4> calendarBlocks;
};
const LuckPageTexts& luckPageTexts();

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
