// The filter button's sequence around the families: base, band, hit count, summary and chart data.
#include "catalogue_fixture.h"

#include "filters/overlay.h"
#include "filters/registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace quorvex {
namespace {

using testing::DrawFixture;
using testing::settingsWith;

// Largest numbers 10, 20, 30, 40 (filter 1).
DrawFixture fourDraws() {
    // The fourth draw has no 1, so its smallest number is 2 while the other draws start at 1. The
    // test of filter 37 relies on this for the 0 it expects in draw 4.
    return DrawFixture({{"05.01.2013", {1, 2, 3, 4, 5, 10}},
                        {"12.01.2013", {1, 2, 3, 4, 5, 20}},
                        {"19.01.2013", {1, 2, 3, 4, 5, 30}},
                        {"26.01.2013", {30, 2, 3, 4, 5, 40}}},
                       6, 45);
}

TEST(filterButton, theBandFollowsTheConditionAndTheMarkerTheForecastRow) {
    const DrawFixture fixture = fourDraws();
    struct Case {
        const char* condition;
        int band;
        int hits;
        ChartRectangle rectangle;
    };
    // With base 20 and band 10, "=" accepts 20 to 30: the band reaches upward from the base, so 10
    // is no hit. "<=" passes 10 and 20 and shades down to 0. ">=" passes 20, 30 and 40 and shades
    // up to the largest value. "<>" passes 10, 30 and 40, and its rectangle has no height at 20.
    const Case cases[] = {
        {"=", 10, 2, {1, 4, 20, 30}},
        {"<=", 10, 2, {1, 4, 20, 0}},
        {">=", 0, 3, {1, 4, 20, 40}},
        {"<>", 0, 3, {1, 4, 20, 20}},
    };
    for (const auto& c : cases) {
        const auto result = pressFilterButton(1, settingsWith(1, c.condition, 20, c.band), fixture.context());
        ASSERT_TRUE(result) << c.condition;
        EXPECT_EQ(result.value().values, (std::vector<int>{10, 20, 30, 40}));
        EXPECT_EQ(result.value().hitCount, c.hits) << c.condition;
        // The band of 10 set for "<=" must come back as 0, because here a band counts with "="
        // alone. The std::string makes this a comparison of text, not of pointers.
        EXPECT_EQ(result.value().band, c.condition == std::string("=") ? c.band : 0);
        EXPECT_EQ(result.value().chart.band, c.rectangle) << c.condition;
        EXPECT_EQ(result.value().chart.baseLine.front(), (ChartPoint{1, 20}));
        EXPECT_EQ(result.value().chart.marker, (ChartRectangle{4, 4, 40, 0})); // forecast row 5
        EXPECT_EQ(result.value().summary.passedDraws, c.hits);
    }
}

TEST(filterButton, earlierDrawFiltersCountTheirLeadingDrawsWithNotEqualAndDrawNoBand) {
    // Filter 37 compares position 1 with the first number two draws back.
    const DrawFixture fixture = fourDraws();
    // Draw 3 has 1 in position 1 and draw 1 starts with 1, which gives 1. Draw 4 has 2 there
    // against the 1 of draw 2, which gives 0.
    const auto equal = pressFilterButton(37, settingsWith(37, "=", 0), fixture.context());
    ASSERT_TRUE(equal);
    EXPECT_EQ(equal.value().values, (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(equal.value().hitCount, 1);
    // The 0 from the settings is not used as the base: with "=" this filter looks for the value 1.
    EXPECT_EQ(equal.value().base, 1);
    EXPECT_FALSE(equal.value().chart.band);
    // Draws 1 and 2 have nothing two draws back, so the series and the base line start at draw 3,
    // although `values` keeps a 0 for both.
    EXPECT_EQ(equal.value().chart.series.front(), (ChartPoint{3, 1}));
    EXPECT_EQ(equal.value().chart.baseLine.front(), (ChartPoint{3, 1}));
    EXPECT_EQ(equal.value().chart.marker, (ChartRectangle{4, 4, 1, 0}));
    const auto differs = pressFilterButton(37, settingsWith(37, "<>", 0), fixture.context());
    EXPECT_EQ(differs.value().hitCount, 1 + 2); // draw 4, and the two draws without a value
}

TEST(filterButton, aFilterOfAnotherLotteryIsRefused) {
    const DrawFixture five({{"05.01.2013", {1, 2, 3, 4, 5}}}, 5, 36);
    // Filter 250 needs the sixth ranked position, which a draw of five numbers does not have.
    EXPECT_FALSE(pressFilterButton(250, settingsWith(250, "<=", 5), five.context()));
    EXPECT_FALSE(pressFilterButton(25, settingsWith(1, "<=", 5), five.context()));
}

TEST(filterButton, everyFilterOfBothKindsOfLotteryGivesOneValuePerStoredDraw) {
    for (const char* lottery : {"6_45", "5_36"}) {
        const DrawFixture fixture = DrawFixture::shipped(lottery);
        const FilterSettings settings = defaultFocusSetup().settings;
        for (const FilterInfo& filter : filterRegistry()) {
            // Filters that do not exist for this number count would be refused by the button, so
            // they are left out before the press.
            if (!filterPresent(filter.number, fixture.context().numbersPerDraw)) {
                continue;
            }
            const auto result = pressFilterButton(filter.number, settings[filter.number], fixture.context());
            ASSERT_TRUE(result) << lottery << " " << filter.number;
            EXPECT_EQ(result.value().values.size(), 50u) << lottery << " " << filter.number;
            // An empty foot text is accepted only when the result carries a message instead.
            EXPECT_FALSE(result.value().foot.ru.empty() && !result.value().message) << filter.number;
        }
    }
}

// Lines "<lottery> <filter> <value of draw 1> .. <value of draw 50>" that small independent scripts
// (tests/fixtures/catalogue/*_reference.py) computed from the real histories the shipped draws come from.
TEST(filterButton, shippedDrawsMatchTheIndependentReferenceScripts) {
    // Keeps one fixture per lottery, so the shipped draws are loaded once and not again for every
    // line.
    std::map<std::string, DrawFixture> fixtures;
    int compared = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(QUORVEX_TEST_FIXTURES) + "/catalogue")) {
        if (!entry.path().filename().string().ends_with("_expected.txt")) {
            continue;
        }
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            if (line.empty() || line.front() == '#') {
                continue;
            }
            std::istringstream fields(line);
            std::string lottery;
            int filter = 0;
            fields >> lottery >> filter;
            std::vector<int> expected;
            // The loop ends when no further integer can be read, so the length of `expected`
            // follows the line and a missing value shows up as a size mismatch below.
            for (int value = 0; fields >> value;) {
                expected.push_back(value);
            }
            auto fixture = fixtures.find(lottery);
            if (fixture == fixtures.end()) {
                fixture = fixtures.emplace(lottery, DrawFixture::shipped(lottery)).first;
            }
            const auto computed = computeFilter(filter, fixture->second.context());
            ASSERT_TRUE(computed) << lottery << " filter " << filter;
            EXPECT_EQ(computed->values, expected)
                << entry.path().filename() << ": " << lottery << " filter " << filter;
            ++compared;
        }
    }
    // Without this lower limit the test would pass with no comparison at all if the expected files
    // were absent or empty.
    EXPECT_GT(compared, 200);
}

} // namespace
} // namespace quorvex
