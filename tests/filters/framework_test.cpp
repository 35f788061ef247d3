/*
 * Checks the machinery the filters share: judging a value against a condition, turning a filter's
 * values into a row of '1' and '0' marks with a coloured number line, editing the settings, and
 * laying the rows of the enabled filters over each other. When all enabled filters run, values
 * come from a statistics object, pass through the condition and end as rows of the HitTable; the
 * overlay combines such rows into errors per draw. Index 0 of a row, a number line or an error
 * list belongs to draw 1.
 */
#include "filters/overlay.h"
#include "filters/registry.h"
#include "setups/default_setup.h"
#include "texts/filter_texts.h"

#include <gtest/gtest.h>

#include <map>

namespace quorvex {
namespace {

// Writes the first `count` colours as letters, with the enumerator's value as the index. The
// letters must therefore stay in the order in which NumberColour declares its values, and `count`
// must not exceed the length of the line.
std::string colours(const NumberLine& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "LGRNY"[static_cast<int>(line[i])];
    }
    return text;
}

TEST(conditions, baseBandAndTheFourConditions) {
    struct Case {
        const char* condition;
        int base;
        int band;
        std::vector<int> hits;
        std::vector<int> misses;
    };
    // The band widens "=" upwards only: base 5 and band 3 accept 5 to 8. "<=" and ">=" ignore the
    // band, and a text that is none of the four conditions, such as "=>", accepts no value.
    const Case cases[] = {
        {"=", 5, 3, {5, 6, 7, 8}, {4, 9}},
        {"=", 5, 0, {5}, {4, 6}},
        {"<>", 0, 0, {1, 2, 30}, {0}},
        {"<=", 5, 9, {0, 5}, {6}},
        {">=", 5, 9, {5, 40}, {4}},
        {"=>", 5, 0, {}, {0, 5, 9}},
        {"", 5, 0, {}, {5}},
    };
    for (const auto& c : cases) {
        const Condition condition = parseCondition(c.condition);
        for (int value : c.hits) {
            EXPECT_TRUE(meetsCondition(condition, value, c.base, c.band)) << c.condition << " " << value;
        }
        for (int value : c.misses) {
            EXPECT_FALSE(meetsCondition(condition, value, c.base, c.band)) << c.condition << " " << value;
        }
    }
    EXPECT_EQ(countHits(std::vector<int>{4, 5, 6, 8, 9}, Condition::Equal, 5, 3), 3);
}

TEST(hitSummary, fourConditionFiltersMarkMissesAndColourTheNumberLine) {
    // Filter 1, "=" base 5 band 3, over four stored draws.
    const auto summary = summarizeHits(1, parseCondition("="), 5, 3, std::vector<int>{4, 5, 8, 9}, 0);
    // The values 4 and 9 of draws 1 and 4 lie outside 5 to 8. The fifth mark has no draw behind it
    // and stays '1', so passed draws cannot be counted from the marks alone.
    EXPECT_EQ(std::string(summary.popadaniya.begin(), summary.popadaniya.begin() + 5), "01101");
    EXPECT_EQ(colours(summary.numberLine, 6), "RLLRGG");
    EXPECT_EQ(summary.passedDraws, 2);
    // Filter 10 counts "=" exactly on its button, while its hit-table row applies the band.
    EXPECT_EQ(countHits(std::vector<int>{5, 6}, Condition::Equal, 5, 0), 1);
    EXPECT_EQ(summarizeHits(10, parseCondition("="), 5, 1, std::vector<int>{5, 6}, 0).passedDraws, 2);
}

TEST(hitSummary, thirtyStoredDrawsLeaveTheRestGreyAndSkippedDrawsNavy) {
    const std::vector<int> values(30, 7);
    const auto summary = summarizeHits(3, parseCondition("<="), 6, 0, values, 0);
    EXPECT_EQ(summary.passedDraws, 0); // 20 grey and 30 red
    // The skip recolours the first numbers but does not lower the count: 28 passing draws and 2
    // navy ones make 30.
    const auto passing = summarizeHits(3, parseCondition(">="), 6, 0, values, 2);
    EXPECT_EQ(passing.passedDraws, 30);
    EXPECT_EQ(colours(passing.numberLine, 50), "NN" + std::string(28, 'L') + std::string(20, 'G'));
}

TEST(hitSummary, twoConditionFiltersJudgeZeroAndOne) {
    // The value 2 passes both ways, because "=" misses the draws worth 0 and "<>" the draw worth
    // 1. With "<=" no draw is missed.
    const std::vector<int> values{0, 1, 2, 0};
    const auto equal = summarizeHits(32, parseCondition("="), 1, 0, values, 0);
    EXPECT_EQ(std::string(equal.popadaniya.begin(), equal.popadaniya.begin() + 4), "0110");
    const auto differs = summarizeHits(32, parseCondition("<>"), 0, 0, values, 0);
    EXPECT_EQ(std::string(differs.popadaniya.begin(), differs.popadaniya.begin() + 4), "1011");
    EXPECT_EQ(colours(differs.numberLine, 4), "LRLL");
    const auto otherCondition = summarizeHits(32, parseCondition("<="), 0, 0, values, 0);
    EXPECT_EQ(otherCondition.passedDraws, 4);
    // A row that is no filter marks no miss.
    EXPECT_EQ(summarizeHits(26, parseCondition("<="), 0, 0, std::vector<int>{5}, 0).popadaniya[0], '1');
}

TEST(filterSettings, theForecastCaptionAddsTheBaseOfFourConditionFiltersOnly) {
    FilterSettings settings = defaultFocusSetup().settings;
    settings[4].base = 17;
    settings[55] = {true, Condition::GreaterOrEqual, 7, 0}; // a counting filter on a yes/no sheet
    settings[32].base = 5;                                  // yes/no: the base is no figure to show
    EXPECT_EQ(forecastBlockCaption(4, settings[4], Language::Russian), "сумма 2-х цифр<=17");
    EXPECT_EQ(forecastBlockCaption(4, settings[4], Language::English), "sum of 2d dig<=17");
    EXPECT_EQ(forecastBlockCaption(55, settings[55], Language::English), "2d position>=7");
    EXPECT_EQ(forecastBlockCaption(32, settings[32], Language::English), "<>1t numb in draw(N-1)");
}

TEST(filterSettings, captionsFollowTheLanguageAndTheConditionAndTheControlsChangeOneFilter) {
    FilterSettings settings = defaultFocusSetup().settings;
    EXPECT_EQ(buttonCaption(4, settings[4], Language::Russian), "сумма 2-х цифр<=");
    EXPECT_EQ(buttonCaption(4, settings[4], Language::English), "sum of 2d dig<=");
    EXPECT_EQ(buttonCaption(32, settings[32], Language::English), "<>1t numb in draw(N-1)");
    // The band runs from 0 to 400, and a step past either end leaves it at that end.
    settings[4].band = 400;
    EXPECT_EQ(stepBand(settings[4], +1), 400);
    EXPECT_EQ(stepBand(settings[4], -1), 399);
    settings[4].band = 0;
    EXPECT_EQ(stepBand(settings[4], -1), 0);
    EXPECT_EQ(enabledFilterCount(settings), 6);
    settings[4].enabled = true;
    EXPECT_EQ(enabledFilterCount(settings), 7);
    // The result lists the filters that were on, in ascending order: the six of the default setup
    // and filter 4.
    EXPECT_EQ(switchAllOff(settings), (std::vector<int>{1, 2, 3, 4, 6, 11, 21}));
    EXPECT_EQ(enabledFilterCount(settings), 0);
}

TEST(overlay, withNoEnabledFilterEveryStoredDrawIsYellow) {
    const FilterSettings settings;
    const Overlay overlay = overlayEnabledFilters(settings, HitTable{}, 30, 6);
    EXPECT_EQ(overlay.passedDraws, 30);
    EXPECT_EQ(overlay.errors, (std::array<int, numberLineLength>{}));
    EXPECT_EQ(colours(overlay.numberLine, 50), std::string(30, 'Y') + std::string(20, 'G'));
}

TEST(overlay, skippedDrawsAreNeverErrorsAndSixthNumberFiltersSitOutOnFiveNumberLotteries) {
    FilterSettings table;
    // Marks that are never written count as hits, so only the '0' marks set below can cause
    // errors.
    HitTable hits;
    table[47].enabled = true; // skips 2 draws
    hits.row(47)[0] = hits.row(47)[1] = hits.row(47)[4] = '0';
    table[3].enabled = true;
    hits.row(3)[4] = hits.row(3)[6] = '0';
    table[250].enabled = true; // reads the sixth number
    hits.row(250)[9] = '0';

    // Draw 5 is missed by filters 47 and 3, hence 2 errors at index 4. The misses of 47 in draws 1
    // and 2 are not errors, yet both draws are left out of passedDraws.
    const Overlay six = overlayEnabledFilters(table, hits, 20, 6);
    EXPECT_EQ((std::vector<int>(six.errors.begin(), six.errors.begin() + 10)),
              (std::vector<int>{0, 0, 0, 0, 2, 0, 1, 0, 0, 1}));
    EXPECT_EQ(six.passedDraws, 20 - 5); // draws 1, 2 (skipped), 5, 7, 10
    // Only the skip of the last enabled filter turns numbers navy. Here that filter is 250, which
    // skips none, so draws 1 and 2 stay yellow.
    EXPECT_EQ(colours(six.numberLine, 10), "YYYYRYRYYR");

    const Overlay five = overlayEnabledFilters(table, hits, 20, 5);
    EXPECT_EQ(five.errors[9], 0);
    EXPECT_EQ(five.passedDraws, 20 - 4);
    // The last enabled filter on a 5-number lottery is 47: its two skipped numbers are navy.
    EXPECT_EQ(colours(five.numberLine, 8), "NNYYRYRY");
}

// Stands in for the statistics: every filter's value of draw t is t, and the calls are counted.
class CountingStatistics : public FilterStatistics {
public:
    FilterSeries series(int filterNumber, const FilterContext& context) const override {
        ++calls[filterNumber];
        FilterSeries series;
        for (int draw = 1; draw <= context.draws.drawsStored; ++draw) {
            series.values.push_back(draw);
        }
        return series;
    }
    // Mutable because series() is const and still has to count its calls.
    mutable std::map<int, int> calls;
};

TEST(runEveryEnabledFilter, runsEachEnabledFilterOnceAndStoresItsHitRow) {
    DrawTable draws;
    // No numbers are filled in, since CountingStatistics reads nothing but the count of stored
    // draws.
    draws.drawsStored = 10;
    const DateFormat format;
    FilterContext context{draws, 5, 36, format, 11, std::nullopt};
    FilterSettings settings = defaultFocusSetup().settings;
    settings[250].enabled = true;                       // absent on 5 numbers
    settings[26].enabled = true;                        // no filter
    settings[1] = {true, Condition::LessOrEqual, 4, 0}; // values 1..10 <= 4
    HitTable hits;
    CountingStatistics statistics;
    runEveryEnabledFilter(settings, hits, statistics, context);
    // Comparing the whole map shows both that each expected filter ran once and that 250 and 26
    // did not run.
    EXPECT_EQ(statistics.calls, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {6, 1}, {11, 1}, {21, 1}}));
    EXPECT_EQ(hits.text(1, 10), "1111000000");
}

} // namespace
} // namespace quorvex
