/*
 * Checks the two forms a draw's date takes: the system's short date, which DateFormat writes and
 * reads by its pattern, and the fixed DD.MM.YYYY used for saving. savedDateToShown and
 * shownDateToSaved carry a date from one form to the other. Both give nothing when the text they
 * start from does not parse.
 */
#include "draws/dates.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

constexpr std::chrono::year_month_day fifthOfJanuary2013{year{2013}, month{1}, day{5}};

TEST(dates, theShortDateFormatShowsAndReadsItsPattern) {
    const std::pair<const char*, const char*> cases[] = {
        {"dd.MM.yyyy", "05.01.2013"}, {"d/M/yyyy", "5/1/2013"}, {"yyyy-MM-dd", "2013-01-05"},
        {"MM/dd/yy", "01/05/13"},     {"d.M.yy", "5.1.13"},
    };
    for (const auto& [pattern, text] : cases) {
        const DateFormat format(pattern);
        EXPECT_EQ(format.format(fifthOfJanuary2013), text) << pattern;
        EXPECT_EQ(format.parse(text), fifthOfJanuary2013) << pattern;
    }
    // Single letters in a pattern write no leading zero but accept one when reading.
    EXPECT_EQ(DateFormat("d/M/yyyy").parse("05/01/2013"), fifthOfJanuary2013);
}

TEST(dates, textThatIsNoRealDayDoesNotParse) {
    const DateFormat format;
    for (const char* text : {"31.02.2013", "29.02.2013", "5.01.2013", "05.01.13", "05-01-2013", "05.01.2013 ",
                             "", "00.01.2013", "05.13.2013"}) {
        EXPECT_FALSE(format.parse(text)) << text;
    }
    // 2012 is a leap year, so the day refused for 2013 above is real here.
    EXPECT_TRUE(format.parse("29.02.2012"));
}

TEST(dates, savedDatesAreReadByPlaceAndConvertedToTheSystemFormat) {
    EXPECT_EQ(parseSavedDate("05.01.2013"), fifthOfJanuary2013);
    EXPECT_EQ(parseSavedDate("05/01/2013"), fifthOfJanuary2013); // places 3 and 6 are not looked at
    EXPECT_FALSE(parseSavedDate("5.1.2013"));
    EXPECT_FALSE(parseSavedDate("32.01.2013"));
    const DateFormat slashes("d/M/yyyy");
    EXPECT_EQ(savedDateToShown("05.01.2013", slashes), "5/1/2013");
    EXPECT_EQ(shownDateToSaved("5/1/2013", slashes), "05.01.2013");
    // This is the saved form, with dots where the pattern has slashes, so it does not count as a
    // shown date.
    EXPECT_FALSE(shownDateToSaved("05.01.2013", slashes));
    EXPECT_FALSE(savedDateToShown("xx.01.2013", slashes));
}

} // namespace
} // namespace quorvex
