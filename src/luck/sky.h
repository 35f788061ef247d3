#pragma once

#include "base/error.h"
#include "base/geometry.h"
#include "draws/dates.h"
#include "draws/draw_table.h"
#include "draws/sun_day.h"
#include "texts/localized_text.h"

#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The calendar functions of the luck page (`UnitSky`) and what the page shows: biorhythm curves, the
// compatibility of the user with the lottery, the numerology calendar of the current month and the
// lunar-day / sun-day overlay of the stored draws. Nothing here reads the clock: "today" and "now" are
// always passed in.
namespace quorvex {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

// A wall-clock moment with the time of day (the biorhythms start from "now", not from today's midnight).
using LocalMoment = std::chrono::local_time<std::chrono::milliseconds>;

// ---- Calendar and number functions ----

// Reduction to 1..9 of the luck page: x when x <= 9 (so 0 stays 0), otherwise x mod 9 with 0 read as 9.
int r9(int x);

// Grade 4 (best), 3, 2 or 1 of a pair; the row is chosen by `second`, the column by `first`. Pairs the
// table does not list, and every `second` outside 1..9, are 2.
int pairCompatibility(int first, int second);

// Julian day number of a Gregorian calendar day.
int julianDay(std::chrono::year_month_day date);

// Days since the last new moon by a mean lunation of 29.530589 days, in 0 .. 29.53058.
long double moonAge(std::chrono::year_month_day date);
// The whole days of the moon age (0..29).
int lunarDay(std::chrono::year_month_day date);

// The month's name (1..12) in the given language; nothing for any other value, so the caller keeps what
// its display showed.
std::optional<std::string_view> monthNameOf(int month, Language language);

// The number of days of a month (`daysInMonth`).
int daysInMonth(std::chrono::year_month month);

// Day, separator, month name, separator, year: "5 / март / 2024" (`Label22`).
LocalizedText dateWithMonthName(std::chrono::year_month_day date, std::string_view separator);

// The chart foot while the luck page is shown; it ends with today's date in the short date format.
LocalizedText luckChartFoot(std::chrono::year_month_day today, const DateFormat& format);

// The message shown when a date put together from the day, month and year spinners is no calendar day.
LocalizedText impossibleDate(std::chrono::year_month_day date);

// ---- Biorhythms ----

struct BiorhythmKind {
    double period; // days
    bool checkedAtStart;
    int markerOnlyAtX; // the one x with a point marker; 0 when the series shows no special marker
};
// The six curves, in the order the page lists them.
std::span<const BiorhythmKind> biorhythmKinds();

struct BiorhythmCurve {
    const BiorhythmKind* kind;
    std::vector<ChartPoint> points; // x = 1..50; x = 46 is now (the chart's point type)
};

struct Biorhythms {
    int daysLived = 0; // `StaticText273`
    LocalizedText todayCaption;
    std::vector<BiorhythmCurve> curves; // all six, in kind order; the window draws the checked ones
};

// The curves over the 50 days from 45 days before `now`. An impossible birth date (31 April, 30 February)
// gives the date error instead.
Result<Biorhythms> biorhythms(std::chrono::year_month_day birth, LocalMoment now);

// ---- Compatibility ----

struct GradeLook {
    std::string_view text;   // on `Label46`
    std::string_view legend; // the legend label under the calendar
    Rgb colour;
    LocalizedText hint;
};
// Grades 1..4.
const GradeLook& gradeLook(int grade);

// How the lottery takes to the user: the grade of r9(first-draw day) against r9(birth day).
int lotteryCompatibility(int firstDrawDay, int birthDay);

// ---- Numerology calendar ----

// The four indicators of one day of the month, and where its cell is (rows of 6 days).
struct NumerologyDay {
    int day = 0;
    int row = 0;
    int column = 0;
    bool financeLucky = false;       // (1)
    bool weekdayLucky = false;       // (2)
    int birthCountGrade = 2;         // (3)
    std::optional<int> drawDayGrade; // (4); nothing when the birth or first-draw date is no calendar day
};

struct NumerologyMonth {
    std::chrono::year_month month;
    std::vector<NumerologyDay> days; // 1..daysInMonth
    // Why indicator (4) is missing: the window shows it when that indicator's box is checked.
    std::optional<Error> drawDayError;
};

// The calendar of today's month. Birth and first-draw dates come from the spinners and may be impossible.
NumerologyMonth numerologyCalendar(std::chrono::year_month_day birth, std::chrono::year_month_day firstDraw,
                                   std::chrono::year_month_day today);

// The colours of the four blocks of a day (indicator 1..4 at index 0..3); a missing indicator (4) is white.
std::array<Rgb, 4> blockColours(const NumerologyDay& day);

// ---- Lunar-day and sun-day overlay of the chart (`PopupMenu3`) ----

enum class OverlayKind { LunarDay, SunDay, Off };

struct OverlayMenuItem {
    OverlayKind kind;
    int modulus; // sun-day items only
    LocalizedText caption;
};
// The lunar days, the six sun-day items (mod 3, 5, 7, 11, 12, 13) and "off", in menu order.
std::span<const OverlayMenuItem> overlayMenuItems();

struct OverlaySeries {
    std::optional<LocalizedText> title; // the chart title; nothing when the item leaves the title alone
    std::vector<int> values;            // one per stored draw: draw i at index i - 1, drawn at x = i
};

// The overlay curve of a menu item over the stored draws; a draw date that does not read in the short date
// format stops it with an error.
Result<OverlaySeries> overlaySeries(const OverlayMenuItem& item, const DrawTable& draws,
                                    const DateFormat& format);

} // namespace quorvex
