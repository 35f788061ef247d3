/*
 * Checks calculations that start from calendar dates: day numbers of the Julian count, the moon
 * and the sun, biorhythm curves, compatibility grades, a month of numerology indicators and the
 * series laid over stored draws. Most tests walk a local table of inputs with expected values and
 * name the failing row in the message. The current date or moment is passed in as an argument, so
 * the expected values do not depend on the day the tests run. Later tests build on rules pinned by
 * earlier ones: the overlay values are the sun-day numbers reduced by a modulus, and several
 * grades use the folding to one digit. Impossible dates are passed on purpose, to see which
 * results fail and which are merely left incomplete.
 */
#include "luck/sky.h"

#include "filters/catalogue/catalogue_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace quorvex {
namespace {

using namespace std::chrono;

// Does not check that the day exists: 30 February can be built, and the tests of impossible dates
// need that.
constexpr year_month_day ymd(int y, unsigned m, unsigned d) {
    return year_month_day{year{y}, month{m}, day{d}};
}

std::string show(year_month_day date) {
    return formatIsoDate(date);
}

TEST(sky, r9KeepsSmallValuesAndFoldsLargerOnes) {
    // Folding gives the repeated digit sum: 2036 gives 11 and then 2. A multiple of nine ends at 9
    // and not at 0, as 18 shows; only 0 itself gives 0.
    const std::vector<std::pair<int, int>> cases{{0, 0},  {1, 1},  {9, 9},   {10, 1},
                                                 {18, 9}, {31, 4}, {2036, 2}};
    for (const auto& [x, expected] : cases) {
        EXPECT_EQ(r9(x), expected) << x;
    }
}

TEST(sky, compatibilityGradeReadsTheRowBySecond) {
    struct Case {
        int first, second, grade;
    };
    // Pairs such as 9 and 1 grade the same both ways and cannot reveal swapped arguments. 5 and 3
    // can: they give 3 in this order and 2 in the other.
    const std::vector<Case> cases{{9, 1, 4},
                                  {1, 9, 4},
                                  {5, 5, 4},
                                  {6, 4, 4},
                                  // The table is not symmetric: the row belongs to `second`.
                                  {5, 3, 3},
                                  {3, 5, 2},
                                  {4, 5, 3},
                                  {5, 4, 1},
                                  {9, 3, 3},
                                  {3, 9, 2},
                                  {7, 9, 1},
                                  {8, 3, 1},
                                  {1, 2, 2},
                                  // Outside 1..9 nothing is listed.
                                  {5, 10, 2},
                                  {1, 0, 2},
                                  {0, 1, 2},
                                  {10, 1, 2},
                                  {19, 1, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(pairCompatibility(c.first, c.second), c.grade) << c.first << ", " << c.second;
    }
}

TEST(sky, julianDayNumberOfKnownDates) {
    struct Case {
        year_month_day date;
        int jdn;
    };
    // The pairs of neighbouring days cover the places where month arithmetic tends to slip: the
    // year end of 2023 and the leap day of 2024 each step by exactly one. 15 October 1582 is the
    // first day of the Gregorian calendar.
    const std::vector<Case> cases{{ymd(2000, 1, 1), 2451545},   {ymd(1970, 1, 1), 2440588},
                                  {ymd(1582, 10, 15), 2299161}, {ymd(1858, 11, 17), 2400001},
                                  {ymd(2023, 12, 31), 2460310}, {ymd(2024, 1, 1), 2460311},
                                  {ymd(2024, 2, 29), 2460370},  {ymd(2024, 3, 1), 2460371}};
    for (const Case& c : cases) {
        EXPECT_EQ(julianDay(c.date), c.jdn) << show(c.date);
    }
}

TEST(sky, julianDayNumberAgreesWithTheCalendarOverTwoCenturies) {
    // Day 0 of the system clock, 1 January 1970, is Julian day 2440588.
    for (sys_days d = sys_days{ymd(1900, 1, 1)}; d <= sys_days{ymd(2100, 12, 31)}; d += days{1}) {
        // ASSERT ends the test at the first wrong day; a constant offset would otherwise be
        // reported for some 73000 days. The range holds 1900 and 2100, which are not leap years,
        // and 2000, which is.
        ASSERT_EQ(julianDay(year_month_day{d}), d.time_since_epoch().count() + 2440588)
            << show(year_month_day{d});
    }
}

// The distance of a moon age from a phase, going round the lunation.
double phaseDistance(long double age, double phase) {
    // An age of 29 is 29 days from phase 0 counted forwards but only about 0.53 days across the
    // end of the lunation, and the smaller value is the one returned.
    const double distance = std::fabs(static_cast<double>(age) - phase);
    return std::min(distance, 29.530589 - distance);
}

TEST(sky, moonAgeFollowsObservedNewAndFullMoons) {
    struct Case {
        year_month_day date;
        double phase; // 0 at a new moon, half a lunation at a full moon
    };
    const std::vector<Case> cases{
        {ymd(2000, 1, 6), 0},      {ymd(2010, 3, 15), 0},     {ymd(2024, 1, 11), 0},    {ymd(2025, 1, 29), 0},
        {ymd(2000, 1, 21), 14.77}, {ymd(2010, 3, 30), 14.77}, {ymd(2024, 1, 25), 14.77}};
    for (const Case& c : cases) {
        // A day and a half either way is allowed, since a whole date is compared with a phase that
        // falls at some hour of it.
        EXPECT_LT(phaseDistance(moonAge(c.date), c.phase), 1.5) << show(c.date);
    }
}

TEST(sky, lunarDayStepsByOneAndWrapsToZero) {
    // The day before the loop starts, so that the first step has something to compare with.
    int previous = lunarDay(ymd(2023, 11, 30));
    for (sys_days d = sys_days{ymd(2023, 12, 1)}; d <= sys_days{ymd(2025, 3, 31)}; d += days{1}) {
        const int current = lunarDay(year_month_day{d});
        ASSERT_GE(current, 0);
        ASSERT_LE(current, 29);
        // A lunation lasts about 29.53 days, so a run of whole days has 29 or 30 members: the wrap
        // to 0 may follow either 28 or 29.
        ASSERT_TRUE(current == previous + 1 || (current == 0 && previous >= 28)) << show(year_month_day{d});
        previous = current;
    }
}

TEST(sky, sunDayNumberCountsFromTwentiethOfMarch2010) {
    struct Case {
        year_month_day date;
        int number;
    };
    // A turn is 365 days long even across a leap year. 19 March 2012 is 730 days after 20 March
    // 2010, two full turns, so it is day 1 again, a day earlier in March than the year before. The
    // number can also be 0, which the overlay test further down relies on.
    const std::vector<Case> cases{{ymd(2010, 3, 20), 1},    {ymd(2010, 3, 19), 0},  {ymd(2010, 1, 1), 1},
                                  {ymd(2009, 12, 31), 1},   {ymd(2011, 3, 20), 1},  {ymd(2011, 3, 19), 365},
                                  {ymd(2010, 12, 31), 287}, {ymd(2011, 1, 1), 288}, {ymd(2012, 2, 29), 347},
                                  {ymd(2012, 3, 1), 348},   {ymd(2012, 3, 18), 0},  {ymd(2012, 3, 19), 1},
                                  {ymd(2012, 12, 31), 288}, {ymd(2013, 1, 1), 289}, {ymd(2015, 6, 15), 89}};
    for (const Case& c : cases) {
        EXPECT_EQ(sunDayNumber(c.date), c.number) << show(c.date);
    }
}

TEST(sky, sunDayNumberReadsTheShortDateFormat) {
    struct Case {
        std::string text;
        std::string pattern;
        std::optional<int> number;
    };
    // The pattern decides how the text is read: an ISO date under a dotted pattern has no number,
    // and neither has a well-formed text that names a day the calendar lacks.
    const std::vector<Case> cases{{"20.03.2010", "dd.MM.yyyy", 1},
                                  {"2012-03-01", "yyyy-MM-dd", 348},
                                  {"1/1/2013", "d/M/yyyy", 289},
                                  {"2010-03-20", "dd.MM.yyyy", std::nullopt},
                                  {"30.02.2012", "dd.MM.yyyy", std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(sunDayNumber(c.text, DateFormat(c.pattern)), c.number) << c.text;
    }
}

TEST(sky, monthNamesInBothLanguages) {
    struct Case {
        int month;
        std::optional<std::string_view> ru, en;
    };
    // Names are compared letter by letter, so the spellings here are part of what callers get.
    // Months outside 1 to 12 have no name in either language.
    const std::vector<Case> cases{{1, "январь", "january"},
                                  {3, "март", "marth"},
                                  {7, "июль", "jule"},
                                  {12, "декабрь", "december"},
                                  {0, std::nullopt, std::nullopt},
                                  {13, std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(monthNameOf(c.month, Language::Russian), c.ru) << c.month;
        EXPECT_EQ(monthNameOf(c.month, Language::English), c.en) << c.month;
    }
}

TEST(sky, pageCaptionsCarryTodaysDate) {
    const LocalizedText caption = dateWithMonthName(ymd(2024, 3, 5), " / ");
    // The caption writes the day as 5, without a leading zero, while the default date format below
    // gives 05. The parentheses round the braced value keep its commas from splitting the macro
    // arguments.
    EXPECT_EQ(caption, (LocalizedText{"5 / март / 2024", "5 / marth / 2024"}));
    EXPECT_EQ(luckChartFoot(ymd(2024, 3, 5), DateFormat()),
              (LocalizedText{"Ось \"Х\" =>> Позиция N=25 =>>05.03.2024",
                             " \"Х\" =>> position #=25 =>>05.03.2024"}));
}

// Returns a reference into `result`, which must outlive it. An unknown period throws, which fails
// the test at once instead of checking some other curve.
const BiorhythmCurve& curveWithPeriod(const Biorhythms& result, double period) {
    for (const BiorhythmCurve& curve : result.curves) {
        // Compared exactly, so a test must write the period just as the curve kind defines it,
        // such as 27.33.
        if (curve.kind->period == period) {
            return curve;
        }
    }
    throw std::logic_error("no curve with that period");
}

TEST(sky, biorhythmCurvesRunFrom45DaysBackToFourAhead) {
    struct Case {
        year_month_day birth;
        LocalMoment now;
        int daysLived;
        double period;
        int x;
        double y;
    };
    // The heights follow 100 * sin(6.28 * t / period), where t is the age in days plus x - 46. For
    // period 84 at x = 50 and age 0, t is 4, the angle is 0.299 and the height 29.461.
    const std::vector<Case> cases{
        // Born today at midnight: today's point (x = 46) is 0 on every curve.
        {ymd(2000, 1, 1), local_days{ymd(2000, 1, 1)}, 0, 33, 46, 0},
        {ymd(2000, 1, 1), local_days{ymd(2000, 1, 1)}, 0, 27.33, 1, 79.2872},
        {ymd(2000, 1, 1), local_days{ymd(2000, 1, 1)}, 0, 84, 50, 29.4610},
        // 59 days across a year end: a turn is 6.28, so two periods do not come back to 0.
        {ymd(1999, 12, 3), local_days{ymd(2000, 1, 31)}, 59, 29.5, 46, -0.6371},
        // The time of day counts: 9.567 days are rounded to 9.57 for the curve and to 10 days lived.
        {ymd(2023, 12, 25), local_days{ymd(2024, 1, 3)} + hours{13} + minutes{37}, 10, 33, 46, 96.8812},
        {ymd(2024, 2, 20), local_days{ymd(2024, 2, 29)} + hours{18}, 10, 33, 46, 95.9758},
    };
    for (const Case& c : cases) {
        const auto result = biorhythms(c.birth, c.now);
        ASSERT_TRUE(result.ok()) << show(c.birth);
        EXPECT_EQ(result.value().daysLived, c.daysLived) << show(c.birth);
        ASSERT_EQ(result.value().curves.size(), biorhythmKinds().size());
        const BiorhythmCurve& curve = curveWithPeriod(result.value(), c.period);
        // 45 days back, today and 4 days ahead make 50 points; the size must hold before the
        // points are read.
        ASSERT_EQ(curve.points.size(), 50U);
        EXPECT_EQ(curve.points.front().x, 1.0);
        EXPECT_EQ(curve.points.back().x, 50.0);
        // Points are numbered from 1, so x = 46 is element 45. The tolerance suits expected
        // heights written to four decimals.
        EXPECT_NEAR(curve.points[static_cast<std::size_t>(c.x - 1)].y, c.y, 1e-3)
            << show(c.birth) << " x=" << c.x;
    }
}

TEST(sky, biorhythmsOfAnImpossibleBirthDateStopWithTheDateError) {
    // The date is passed as a value and not as text, so it is the function itself that has to
    // notice that 1950 had no 30 February. The reason names the date in both languages.
    const auto result = biorhythms(ymd(1950, 2, 30), local_days{ymd(2024, 1, 1)});
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().reason.ru.find("30.02.1950"), std::string::npos);
    EXPECT_NE(result.error().reason.en.find("30.02.1950"), std::string::npos);
}

TEST(sky, biorhythmTodayCaptionUsesSlashes) {
    // An hour before midnight the caption still names the 9th: the day is cut off here, unlike the
    // number of days lived, which is rounded.
    const auto result = biorhythms(ymd(1947, 8, 1), local_days{ymd(2024, 1, 9)} + hours{23});
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value().todayCaption, (LocalizedText{"9/январь/2024", "9/january/2024"}));
}

TEST(sky, compatibilityWithTheLottery) {
    struct Case {
        int firstDrawDay, birthDay, grade;
        std::string_view text;
        Rgb colour;
        std::string_view hintEn;
    };
    // Days of the month are folded to one digit before the grade is looked up. Birth day 10
    // becomes 1, and 9 with 1 grades 4; left at 10 it would lie outside the table and give 2.
    const std::vector<Case> cases{{9, 10, 4, " ++ ", {0, 255, 0}, "Lottery loves you"},
                                  {4, 17, 3, " + ", {96, 255, 255}, "Lottery loves you"},
                                  {1, 2, 2, " 0 ", {255, 255, 119}, "Lottery neutral to You"},
                                  {25, 1, 1, " -- ", {255, 170, 170}, "Lottery loves You not enough"}};
    for (const Case& c : cases) {
        const int grade = lotteryCompatibility(c.firstDrawDay, c.birthDay);
        // Stops here on a wrong grade, as the look compared below would then belong to another
        // grade.
        ASSERT_EQ(grade, c.grade) << c.firstDrawDay << ", " << c.birthDay;
        // Grades 4 and 3 share their English hint, so the text and the colour are what tells them
        // apart.
        EXPECT_EQ(gradeLook(grade).text, c.text);
        EXPECT_EQ(gradeLook(grade).colour, c.colour);
        EXPECT_EQ(gradeLook(grade).hint.en, c.hintEn);
    }
    EXPECT_EQ(gradeLook(4).hint.ru, "Лотерея Вас любит");
    EXPECT_EQ(gradeLook(4).legend, "  ++  ");
    EXPECT_EQ(gradeLook(1).hint.ru, "Лотерея Вас не очень любит");
}

TEST(sky, numerologyCalendarHasOneCellPerDayInRowsOfSix) {
    struct Case {
        year_month_day today;
        int days, lastRow, lastColumn;
    };
    // Rows and columns count from 0: day d stands in row (d - 1) / 6 and column (d - 1) % 6, so
    // day 29 is in row 4, column 4. February of 2000 has 29 days and that of 2100 has 28.
    const std::vector<Case> cases{{ymd(2024, 2, 10), 29, 4, 4},
                                  {ymd(2023, 2, 10), 28, 4, 3},
                                  {ymd(2000, 2, 1), 29, 4, 4},
                                  {ymd(2100, 2, 1), 28, 4, 3},
                                  // A 30-day month fills five rows; day 31 opens the sixth.
                                  {ymd(2024, 4, 30), 30, 4, 5},
                                  {ymd(2025, 1, 1), 31, 5, 0},
                                  {ymd(2024, 12, 31), 31, 5, 0}};
    for (const Case& c : cases) {
        const NumerologyMonth month = numerologyCalendar(ymd(1947, 8, 1), ymd(2011, 10, 10), c.today);
        EXPECT_EQ(month.month, (year_month{c.today.year(), c.today.month()}));
        // Must hold before back() and days[6] are read below.
        ASSERT_EQ(month.days.size(), static_cast<std::size_t>(c.days)) << show(c.today);
        EXPECT_EQ(daysInMonth(month.month), c.days);
        EXPECT_EQ(month.days.back().day, c.days);
        EXPECT_EQ(month.days.back().row, c.lastRow) << show(c.today);
        EXPECT_EQ(month.days.back().column, c.lastColumn) << show(c.today);
        // Element 6 is day 7, the first one past a full row of six.
        EXPECT_EQ(month.days[6].row, 1);
        EXPECT_EQ(month.days[6].column, 0);
    }
}

// Expected indicators of one day: two yes or no marks, then two grades from 1 to 4.
struct DayIndicators {
    int day;
    bool finance, weekday;
    int birthCount, drawDay;
};

void expectIndicators(const NumerologyMonth& month, const std::vector<DayIndicators>& expected) {
    for (const DayIndicators& e : expected) {
        // at() throws for a day the month does not have, where plain indexing would read past the
        // end.
        const NumerologyDay& cell = month.days.at(static_cast<std::size_t>(e.day - 1));
        EXPECT_EQ(cell.financeLucky, e.finance) << "day " << e.day;
        EXPECT_EQ(cell.weekdayLucky, e.weekday) << "day " << e.day;
        EXPECT_EQ(cell.birthCountGrade, e.birthCount) << "day " << e.day;
        // The grade in the cell may be empty, and an empty optional never equals a number, so a
        // missing grade fails here too.
        EXPECT_EQ(cell.drawDayGrade, e.drawDay) << "day " << e.day;
    }
}

TEST(sky, numerologyIndicatorsOfALeapFebruary) {
    // Born 1 August 1947 (weekday key 1: Monday, Thursday, Sunday), first draw 10 October 2011.
    const NumerologyMonth month = numerologyCalendar(ymd(1947, 8, 1), ymd(2011, 10, 10), ymd(2024, 2, 15));
    // No error means that both dates were usable and the draw-day grades could be worked out.
    EXPECT_FALSE(month.drawDayError);
    // Between them the eight days show all four combinations of the two marks and each grade from
    // 1 to 4 in both grade columns, so a mix-up of neighbouring fields shows up.
    expectIndicators(month, {{1, false, true, 1, 2},
                             {3, false, false, 4, 2},
                             {4, false, true, 2, 4},
                             {7, true, false, 3, 1},
                             {8, false, true, 2, 3},
                             {13, false, false, 2, 4},
                             {25, true, true, 3, 1},
                             {29, false, true, 3, 2}});
}

TEST(sky, numerologyIndicatorsAfterAYearEnd) {
    // Born 5 December 1990 (weekday key 5: Wednesday, Friday, Saturday); January 2025.
    const NumerologyMonth month = numerologyCalendar(ymd(1990, 12, 5), ymd(2011, 10, 10), ymd(2025, 1, 20));
    // The finance days move with the birth day: 8 and 26 here, where birth day 1 had 7 and 25. In
    // both pairs the two days fold to the same digit.
    expectIndicators(month, {{1, false, true, 3, 2},
                             {7, false, false, 4, 4},
                             {8, true, true, 1, 2},
                             {26, true, false, 1, 2},
                             {31, false, true, 2, 2}});
}

TEST(sky, birthDayAboveNineMakesTheBirthCountNeutral) {
    const NumerologyMonth month = numerologyCalendar(ymd(1980, 5, 23), ymd(2011, 10, 10), ymd(2024, 2, 1));
    for (const NumerologyDay& cell : month.days) {
        // The birth day is not folded for this grade: 23 stays outside 1 to 9, and each day of the
        // month gets 2, the grade of a pair that is not listed. The weekday key, by contrast, is
        // folded.
        EXPECT_EQ(cell.birthCountGrade, 2) << cell.day;
    }
}

TEST(sky, impossibleDatesLeaveOnlyTheDrawDayIndicatorOut) {
    struct Case {
        year_month_day birth, firstDraw;
        std::string named;
    };
    // One case spoils the birth date and the other the first draw date; either is enough to lose
    // the draw-day grade.
    const std::vector<Case> cases{{ymd(1950, 2, 30), ymd(2011, 10, 10), "30.02.1950"},
                                  {ymd(1947, 8, 1), ymd(2011, 4, 31), "31.04.2011"}};
    for (const Case& c : cases) {
        const NumerologyMonth month = numerologyCalendar(c.birth, c.firstDraw, ymd(2024, 2, 15));
        // Checked before the error is dereferenced below. The month itself is still delivered with
        // all its 29 days.
        ASSERT_TRUE(month.drawDayError) << c.named;
        EXPECT_NE(month.drawDayError->reason.en.find(c.named), std::string::npos);
        ASSERT_EQ(month.days.size(), 29U);
        for (const NumerologyDay& cell : month.days) {
            EXPECT_FALSE(cell.drawDayGrade) << cell.day;
            // The fourth block belongs to the draw day and turns white when there is no grade, so
            // it cannot be taken for one of the grade colours.
            EXPECT_EQ(blockColours(cell)[3], (Rgb{255, 255, 255}));
        }
    }
    // The birth day itself still keys the finance and weekday indicators.
    const NumerologyMonth month = numerologyCalendar(ymd(1950, 2, 30), ymd(2011, 10, 10), ymd(2024, 2, 15));
    // The birth day 30 lies above nine, hence the neutral 2, just as for day 23 in the test
    // before.
    EXPECT_EQ(month.days[0].birthCountGrade, 2);
    EXPECT_TRUE(
        month.days[0].weekdayLucky); // key r9(30) = 3: Tuesday, Thursday, Friday; 1 Feb 2024 is a Thursday
}

TEST(sky, blockColoursFollowTheIndicators) {
    NumerologyDay cell;
    cell.financeLucky = true;
    cell.weekdayLucky = false;
    cell.birthCountGrade = 3;
    cell.drawDayGrade = 1;
    // The blocks come in the order finance, weekday, birth count, draw day. The last two use the
    // colours that gradeLook gives for grades 3 and 1.
    const std::array<Rgb, 4> expected{Rgb{0, 255, 0}, Rgb{255, 255, 191}, Rgb{96, 255, 255},
                                      Rgb{255, 170, 170}};
    EXPECT_EQ(blockColours(cell), expected);
    // With both marks swapped, a lucky block is the same green in either place, but the unlucky
    // shades differ: 119 in the last component for finance and 191 for the weekday.
    cell.financeLucky = false;
    cell.weekdayLucky = true;
    EXPECT_EQ(blockColours(cell)[0], (Rgb{255, 255, 119}));
    EXPECT_EQ(blockColours(cell)[1], (Rgb{0, 255, 0}));
}

// Finds an item by kind and modulus. The default of 0 fits the lunar-day and off items, which have
// no modulus to tell apart.
const OverlayMenuItem& menuItem(OverlayKind kind, int modulus = 0) {
    for (const OverlayMenuItem& item : overlayMenuItems()) {
        if (item.kind == kind && item.modulus == modulus) {
            return item;
        }
    }
    throw std::logic_error("no such menu item");
}

// All draws hold the same numbers, as the overlays depend on the dates alone. Each date also
// stands in the sun-day table above, with the numbers 0, 1, 347, 0, 288 and 89.
testing::DrawFixture overlayDraws() {
    return testing::DrawFixture({{"19.03.2010", {1, 2, 3, 4, 5}},
                                 {"20.03.2010", {1, 2, 3, 4, 5}},
                                 {"29.02.2012", {1, 2, 3, 4, 5}},
                                 {"18.03.2012", {1, 2, 3, 4, 5}},
                                 {"31.12.2012", {1, 2, 3, 4, 5}},
                                 {"15.06.2015", {1, 2, 3, 4, 5}}},
                                5, 36);
}

TEST(sky, overlayOfSunDayNumbersPerStoredDraw) {
    struct Case {
        int modulus;
        std::vector<int> values; // a sun-day number of 0 counts as the modulus
    };
    // A remainder of 0 is replaced by the modulus as well, so the values run from 1 up: 288
    // divides evenly by 3 and by 12 and gives 3 and 12, while 347 modulo 5 gives 2.
    const std::vector<Case> cases{{3, {3, 1, 2, 3, 3, 2}},      {5, {5, 1, 2, 5, 3, 4}},
                                  {7, {7, 1, 4, 7, 1, 5}},      {11, {11, 1, 6, 11, 2, 1}},
                                  {12, {12, 1, 11, 12, 12, 5}}, {13, {13, 1, 9, 13, 2, 11}}};
    const auto draws = overlayDraws();
    // Counted by index because the position of each item in the menu is checked too.
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& c = cases[index];
        const OverlayMenuItem& item = menuItem(OverlayKind::SunDay, c.modulus);
        // The window binds its menu items in this order: the sun-day items follow the lunar days.
        EXPECT_EQ(&item, &overlayMenuItems()[index + 1]);
        const std::string m = std::to_string(c.modulus);
        EXPECT_EQ(item.caption,
                  (LocalizedText{"Номер дня по Солнцу, mod=" + m, "Number of the Sun day, mod=" + m}));
        const auto series = overlaySeries(item, draws.table(), DateFormat());
        ASSERT_TRUE(series.ok());
        EXPECT_EQ(series.value().values, c.values) << c.modulus;
        EXPECT_EQ(
            series.value().title,
            (LocalizedText{"Номер Солнечного дня по модулю = " + m + ". 20-е Марта => 1-й день Солнца.",
                           "Number of the Sun day by modul = " + m + ". 20th Marth => 1st Day of the Sun."}));
    }
}

TEST(sky, overlayOfLunarDaysAndTurningItOff) {
    const auto draws = overlayDraws();
    const auto lunar = overlaySeries(menuItem(OverlayKind::LunarDay), draws.table(), DateFormat());
    ASSERT_TRUE(lunar.ok());
    EXPECT_EQ(lunar.value().values, (std::vector<int>{3, 4, 6, 24, 17, 27}));
    EXPECT_EQ(lunar.value().title, (LocalizedText{"Номера лунных дней", "Numbers of the Moon days"}));
    EXPECT_EQ(menuItem(OverlayKind::LunarDay).caption, (LocalizedText{"Вкл. Лунные дни", "Turn Lunar Days"}));

    const auto off = overlaySeries(menuItem(OverlayKind::Off), draws.table(), DateFormat());
    // Turning the overlay off is a normal result with no values and no title, not an error.
    ASSERT_TRUE(off.ok());
    EXPECT_TRUE(off.value().values.empty());
    EXPECT_FALSE(off.value().title);
    EXPECT_EQ(menuItem(OverlayKind::Off).caption, (LocalizedText{"Выключить", "Turn off"}));
    // One lunar-day item, six sun-day items and the one that turns the overlay off.
    EXPECT_EQ(overlayMenuItems().size(), 8U);
    EXPECT_EQ(overlayMenuItems().front().kind, OverlayKind::LunarDay);
    EXPECT_EQ(overlayMenuItems().back().kind, OverlayKind::Off);
}

TEST(sky, overlayStopsAtADrawDateThatIsNoCalendarDay) {
    // `auto` makes a copy of the table, which is needed twice over: the fixture is a temporary
    // that is gone after this statement, and the next line changes a date.
    auto draws = overlayDraws().table();
    // Rows count from 1, so this replaces 18.03.2012 with a day that does not exist; building the
    // date this way does not check it.
    draws.draw(4).date = std::chrono::year{2012} / 2 / 30;
    const auto series = overlaySeries(menuItem(OverlayKind::LunarDay), draws, DateFormat());
    ASSERT_FALSE(series.ok());
    // The error carries the row of the offending draw, and no partial series is returned for the
    // three good draws before it.
    EXPECT_EQ(series.error().line, 4);
    EXPECT_NE(series.error().reason.en.find("30.02.2012"), std::string::npos);
}

} // namespace
} // namespace quorvex
