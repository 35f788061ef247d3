/*
 * Turns calendar dates into small numbers and grades, and pairs them with the colours, captions
 * and texts that show them. Dates are reduced to digits 1..9 and looked up in one fixed table,
 * which gives both the single lottery grade and two of the four indicators of each calendar day.
 * The biorhythm curves and the draw overlay are computed separately, from elapsed days and from
 * stored draw dates. No mutable state is kept between calls; the static tables are built once, so
 * spans and references to them stay valid.
 */
#include "luck/sky.h"

#include "filters/catalogue/draw_inputs.h"
#include "texts/luck_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace quorvex {
namespace {

using namespace std::chrono;

int dayOf(year_month_day date) {
    return static_cast<int>(static_cast<unsigned>(date.day()));
}
int monthOf(year_month_day date) {
    return static_cast<int>(static_cast<unsigned>(date.month()));
}
int yearOf(year_month_day date) {
    return static_cast<int>(date.year());
}

// One row of the compatibility table, chosen by `second`: the `first` values of grades 4, 3 and 1.
struct CompatibilityRow {
    std::string_view grade4;
    std::string_view grade3;
    std::string_view grade1;
};
// Entry i serves `second` = i + 1. No digit stands in two strings of one row, so the order in
// which the grades are tested does not affect the result.
constexpr std::array<CompatibilityRow, 9> compatibilityRows{{
    {"9", "48", "67"},
    {"8", "79", "5"},
    {"7", "569", "48"},
    {"6", "18", "35"},
    {"5", "48", "67"},
    {"4", "39", "18"},
    {"3", "2", "19"},
    {"2", "14", "36"},
    {"1", "246", "7"},
}};

// Lucky weekdays (Monday 1 .. Sunday 7) for the keys 1..9 of r9(birth day).
constexpr std::array<std::string_view, 9> luckyWeekdays{"147",  "125",  "245", "167", "356",
                                                        "1245", "1347", "346", "1245"};

bool holdsDigit(std::string_view digits, int value) {
    // The range test comes first because '0' + value is a single digit character only for 0..9;
    // zero is rejected too, so an unreduced 0 matches no row.
    return value >= 1 && value <= 9 && digits.find(static_cast<char>('0' + value)) != std::string_view::npos;
}

constexpr long double meanLunation = 29.530589L;

constexpr Rgb white{255, 255, 255};
constexpr Rgb lime{0, 255, 0};

int daysBetween(year_month_day a, year_month_day b) {
    return std::abs((sys_days{a} - sys_days{b}).count());
}

// The curve's value on day t of life: a sine with 6.28 for a full turn, as the page has always drawn it.
double biorhythmValue(double t, double period) {
    // 6.28 falls just short of two pi, so the curve lags a little more with each turn: at t =
    // period it gives about -0.32, not 0.
    return std::sin(t / period * 6.28) * 100.0;
}

double roundToHundredths(double value) {
    return std::round(value * 100.0) / 100.0;
}

} // namespace

// Multiples of nine must give 9, because the lookup tables have no entry for 0: 18 gives 9, 23
// gives 5. Negative values come back unchanged.
int r9(int x) {
    if (x <= 9) {
        return x;
    }
    const int rest = x % 9;
    return rest == 0 ? 9 : rest;
}

int pairCompatibility(int first, int second) {
    if (second < 1 || second > 9) {
        return 2;
    }
    const CompatibilityRow& row = compatibilityRows[static_cast<std::size_t>(second - 1)];
    if (holdsDigit(row.grade4, first)) {
        return 4;
    }
    if (holdsDigit(row.grade3, first)) {
        return 3;
    }
    if (holdsDigit(row.grade1, first)) {
        return 1;
    }
    return 2;
}

int julianDay(year_month_day date) {
    int y = yearOf(date);
    int m = monthOf(date);
    const int d = dayOf(date);
    // The year is counted from March, so that February's length only matters at the end of a year.
    if (m < 3) {
        y -= 1;
        m += 12;
    }
    // Each division must truncate on its own, so the terms cannot be merged. For 1 January 2000, y
    // = 1999 and m = 13 give 693960 + 36159 + 306 + 1 + 1721119 = 2451545.
    return (146097 * (y / 100)) / 4 + (1461 * (y % 100)) / 4 + (153 * m - 457) / 5 + d + 1721119;
}

long double moonAge(year_month_day date) {
    const long double cycles = (julianDay(date) + 4.867L) / meanLunation;
    const long double phase = cycles - std::floor(cycles);
    const long double g = 2 * phase - 1;
    // The new moon lies at phase 0.5, so the two branches shift the phase by half a cycle: 0.75
    // gives a quarter of a lunation, 0.25 gives three quarters. 1 January 2000 has phase 0.303 and
    // so an age of about 23.7 days.
    const long double age = g >= 0 ? g * meanLunation / 2 : (g / 2 + 1) * meanLunation;
    return age >= 29.53058L ? 0 : age;
}

int lunarDay(year_month_day date) {
    return static_cast<int>(moonAge(date));
}

std::optional<std::string_view> monthNameOf(int month, Language language) {
    return texts::monthName(month, language);
}

int daysInMonth(year_month month) {
    return static_cast<int>(
        static_cast<unsigned>(year_month_day_last{month.year(), month_day_last{month.month()}}.day()));
}

LocalizedText dateWithMonthName(year_month_day date, std::string_view separator) {
    return texts::dateWithMonthName(dayOf(date), monthOf(date), yearOf(date), separator);
}

LocalizedText luckChartFoot(year_month_day today, const DateFormat& format) {
    return texts::luckChartFoot(format.format(today));
}

// Reads only the date's fields and never converts it to a day count, so 31 April is reported as
// entered.
LocalizedText impossibleDate(year_month_day date) {
    return texts::impossibleDate(dayOf(date), monthOf(date), yearOf(date));
}

std::span<const BiorhythmKind> biorhythmKinds() {
    static constexpr std::array<BiorhythmKind, 6> kinds{{
        {27.33, false, 0},
        {29.5, false, 26},
        {33, true, 0},
        {37, false, 0},
        {54, false, 0},
        {84, false, 0},
    }};
    return kinds;
}

Result<Biorhythms> biorhythms(year_month_day birth, LocalMoment now) {
    if (!birth.ok()) {
        return Error{{}, 0, impossibleDate(birth)};
    }
    // The fraction of the day is kept, so the curves move with the time of day. `daysLived` is
    // rounded, not cut: 10.75 days count as 11.
    const double lived = duration<double, days::period>(now - local_days{birth}).count();
    Biorhythms result;
    result.daysLived = static_cast<int>(std::lround(lived));
    result.todayCaption = dateWithMonthName(year_month_day{floor<days>(now)}, "/");
    // The window shows 45 days back and 4 ahead; today is the 46th point.
    const double start = lived - 45;
    // Each curve keeps a pointer to its kind, which is valid because the kinds live in a static
    // array. Point i = 45 falls on `lived` itself, and for a birth less than 45 days ago the
    // earliest points have negative t, which the sine accepts.
    for (const BiorhythmKind& kind : biorhythmKinds()) {
        BiorhythmCurve curve{&kind, {}};
        for (int i = 0; i < 50; ++i) {
            curve.points.push_back(
                {static_cast<double>(i + 1), biorhythmValue(roundToHundredths(start + i), kind.period)});
        }
        result.curves.push_back(std::move(curve));
    }
    return result;
}

const GradeLook& gradeLook(int grade) {
    static const std::array<GradeLook, 4> looks{{
        {" -- ", " -- ", {255, 170, 170}, texts::compatibilityHint(1)},
        {" 0 ", " 0 ", {255, 255, 119}, texts::compatibilityHint(2)},
        {" + ", " + ", {96, 255, 255}, texts::compatibilityHint(3)},
        {" ++ ", "  ++  ", lime, texts::compatibilityHint(4)},
    }};
    // `at` throws std::out_of_range for a grade outside 1..4; grade 0 wraps to a huge index and is
    // caught as well.
    return looks.at(static_cast<std::size_t>(grade - 1));
}

// The argument order matters, since the table is not symmetric: days 14 and 12 reduce to 5 and 3
// and give grade 3, while swapped they give 2.
int lotteryCompatibility(int firstDrawDay, int birthDay) {
    return pairCompatibility(r9(firstDrawDay), r9(birthDay));
}

NumerologyMonth numerologyCalendar(year_month_day birth, year_month_day firstDraw, year_month_day today) {
    NumerologyMonth result{year_month{today.year(), today.month()}, {}, std::nullopt};
    // The birth date is tested first, so its error is the one reported when both dates are
    // impossible. An impossible first-draw date alone leaves the other three indicators intact.
    if (!birth.ok()) {
        result.drawDayError = Error{{}, 0, impossibleDate(birth)};
    } else if (!firstDraw.ok()) {
        result.drawDayError = Error{{}, 0, impossibleDate(firstDraw)};
    }
    // Kept unreduced: the birth-count grade uses it directly as the table row, so a birth on the
    // 10th or later gets grade 2 on every day.
    const int birthDay = dayOf(birth);
    // Everything but the day of the month is summed once. Birth on 15 March seen in May 2024 gives
    // 2047, which reduces to 4, so the 4th, 13th, 22nd and 31st reach 8.
    const int financeSum = birthDay + monthOf(birth) + yearOf(today) + monthOf(today);
    const int weekdayKey = r9(birthDay);
    const std::string_view weekdays =
        weekdayKey >= 1 && weekdayKey <= 9 ? luckyWeekdays[static_cast<std::size_t>(weekdayKey - 1)] : "";

    const int monthLength = daysInMonth(result.month);
    for (int d = 1; d <= monthLength; ++d) {
        const year_month_day date{result.month / day{static_cast<unsigned>(d)}};
        NumerologyDay cell;
        cell.day = d;
        cell.row = (d - 1) / 6;
        cell.column = (d - 1) % 6;
        cell.financeLucky = r9(financeSum + d) == 8;
        cell.weekdayLucky = holdsDigit(weekdays, static_cast<int>(weekday{date}.iso_encoding()));
        // An impossible birth date has a day of 29..31, for which the birth-day row gives 2 anyway.
        cell.birthCountGrade = birth.ok() ? pairCompatibility(r9(daysBetween(birth, date)), birthDay) : 2;
        // No error means both dates are real, which the conversion to day counts relies on.
        if (!result.drawDayError) {
            cell.drawDayGrade =
                pairCompatibility(r9(daysBetween(firstDraw, date)), r9(daysBetween(birth, date)));
        }
        result.days.push_back(cell);
    }
    return result;
}

std::array<Rgb, 4> blockColours(const NumerologyDay& day) {
    return {day.financeLucky ? lime : Rgb{255, 255, 119}, day.weekdayLucky ? lime : Rgb{255, 255, 191},
            gradeLook(day.birthCountGrade).colour,
            day.drawDayGrade ? gradeLook(*day.drawDayGrade).colour : white};
}

// The list is built on the first call and never changed, so the returned span stays valid between
// calls.
std::span<const OverlayMenuItem> overlayMenuItems() {
    static const std::vector<OverlayMenuItem> items = [] {
        std::vector<OverlayMenuItem> built{{OverlayKind::LunarDay, 0, texts::lunarDaysMenuCaption()}};
        for (const int modulus : {3, 5, 7, 11, 12, 13}) {
            built.push_back({OverlayKind::SunDay, modulus, texts::sunDayMenuCaption(modulus)});
        }
        built.push_back({OverlayKind::Off, 0, texts::overlayOffMenuCaption()});
        return built;
    }();
    return items;
}

Result<OverlaySeries> overlaySeries(const OverlayMenuItem& item, const DrawTable& draws,
                                    const DateFormat& format) {
    OverlaySeries series;
    if (item.kind == OverlayKind::Off) {
        return series;
    }
    series.title = item.kind == OverlayKind::LunarDay ? texts::lunarDaysChartTitle()
                                                      : texts::sunDayChartTitle(item.modulus);
    // The row count is capped at `maxStoredDraws`, whatever `drawsStored` says.
    const int stored = std::min(draws.drawsStored, maxStoredDraws);
    for (int row = 1; row <= stored; ++row) {
        const std::chrono::year_month_day date = draws.draw(row).date;
        // One bad date ends the whole series: the values gathered so far are dropped, and the
        // error carries the row, counted from 1.
        if (!date.ok()) {
            return Error{{}, row, texts::unreadableDrawDate(format.format(date))};
        }
        series.values.push_back(item.kind == OverlayKind::LunarDay
                                    ? lunarDay(date)
                                    : catalogue::reduceInto(sunDayNumber(date), item.modulus));
    }
    return series;
}

} // namespace quorvex
