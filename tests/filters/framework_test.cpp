#include "filters/overlay.h"
#include "filters/registry.h"
#include "setups/default_setup.h"
#include "texts/filter_texts.h"

#include <gtest/gtest.h>

#include <map>

namespace quorvex {
namespace {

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
    const auto summary = proc_summaAllGraphics(1, "=", 5, 3, std::vector<int>{4, 5, 8, 9}, 0);
    EXPECT_EQ(std::string(summary.popadaniya.begin(), summary.popadaniya.begin() + 5), "01101");
    EXPECT_EQ(colours(summary.numberLine, 6), "RLLRGG");
    EXPECT_EQ(summary.label89, 2);
    // Filter 10 counts "=" exactly on its button, while its hit-table row applies the band.
    EXPECT_EQ(countHits(std::vector<int>{5, 6}, Condition::Equal, 5, 0), 1);
    EXPECT_EQ(proc_summaAllGraphics(10, "=", 5, 1, std::vector<int>{5, 6}, 0).label89, 2);
}

TEST(hitSummary, thirtyStoredDrawsLeaveTheRestGreyAndSkippedDrawsNavy) {
    const std::vector<int> values(30, 7);
    const auto summary = proc_summaAllGraphics(3, "<=", 6, 0, values, 0);
    EXPECT_EQ(summary.label89, 0); // 20 grey and 30 red
    const auto passing = proc_summaAllGraphics(3, ">=", 6, 0, values, 2);
    EXPECT_EQ(passing.label89, 30);
    EXPECT_EQ(colours(passing.numberLine, 50), "NN" + std::string(28, 'L') + std::string(20, 'G'));
}

TEST(hitSummary, twoConditionFiltersJudgeZeroAndOne) {
    const std::vector<int> values{0, 1, 2, 0};
    const auto equal = proc_summaAllGraphics(32, "=", 1, 0, values, 0);
    EXPECT_EQ(std::string(equal.popadaniya.begin(), equal.popadaniya.begin() + 4), "0110");
    const auto differs = proc_summaAllGraphics(32, "<>", 0, 0, values, 0);
    EXPECT_EQ(std::string(differs.popadaniya.begin(), differs.popadaniya.begin() + 4), "1011");
    EXPECT_EQ(colours(differs.numberLine, 4), "LRLL");
    const auto otherCondition = proc_summaAllGraphics(32, "<=", 0, 0, values, 0);
    EXPECT_EQ(otherCondition.label89, 4);
    // A row that is no filter marks no miss.
    EXPECT_EQ(proc_summaAllGraphics(26, "<=", 0, 0, std::vector<int>{5}, 0).popadaniya[0], '1');
}

TEST(filterTable, shortNamesFollowTheLanguageAndCaptionsTheCondition) {
    FilterTable table = defaultFocusSetup().arr_Filtry;
    table.cell(26, column::button) = "BitBtn1"; // a second row naming the same button
    table.cell(27, column::button) = "BitBtn999";
    table.cell(27, column::shortName) = "kept";
    applyShortNames(table, Language::Russian);
    EXPECT_EQ(table.cell(4, column::shortName), "сумма 2-х цифр");
    EXPECT_EQ(table.cell(2, column::shortName), "min.\"n\"");
    EXPECT_EQ(table.cell(26, column::shortName), "");
    EXPECT_EQ(table.cell(27, column::shortName), "kept");
    applyShortNames(table, Language::English);
    EXPECT_EQ(table.cell(4, column::shortName), "sum of 2d dig");
    EXPECT_EQ(table.cell(2, column::shortName), "min.\"n\"");
    EXPECT_EQ(buttonCaption(table, 4), "sum of 2d dig<=");
    EXPECT_EQ(buttonCaption(table, 32), "<>1t numb in draw(N-1)");
    EXPECT_EQ(enabledFilterCount(table), 6);
    table.cell(300, column::checkBox) = "checkBox999";
    table.cell(300, column::enabled) = "True";
    EXPECT_EQ(enabledFilterCount(table), 7);
}

TEST(filterTable, basesGoToTheSpinnersNamedInColumnTwoAndRow28KeepsSixPositions) {
    FilterTable table = defaultFocusSetup().arr_Filtry;
    table.cell(9, column::base) = "12a";
    const auto controls = baseControls(table);
    EXPECT_EQ(controls.size(), 148u); // every four-condition filter
    EXPECT_EQ(controls.front().display, "StaticText33");
    EXPECT_EQ(controls.front().upDown, "UpDown1");
    EXPECT_EQ(controls.front().position, 15);
    EXPECT_EQ(controls[8].caption, "12a"); // the display shows the stored text
    EXPECT_EQ(controls[8].position, std::nullopt);
    setBase(table, 9, 7);
    EXPECT_EQ(table.cell(9, column::base), "7");
    EXPECT_EQ(storedSpinnerPositions(table)[2], 2011);
    storeSpinnerPositions(table, {1, 2, 2020, 4, 5, 1990});
    EXPECT_EQ(table.cell(spinnerPositionsRow, 8), "1990");
}

TEST(filterTable, theControlsChangeTheirRowOnly) {
    FilterTable table = defaultFocusSetup().arr_Filtry;
    table.cell(4, column::band) = "400";
    EXPECT_EQ(stepBand(table, 4, +1), 400);
    EXPECT_EQ(stepBand(table, 4, -1), 399);
    table.cell(4, column::band) = "0";
    EXPECT_EQ(stepBand(table, 4, -1), 0);
    EXPECT_EQ(table.cell(4, column::band), "0");
    EXPECT_EQ(chooseCondition(table, "BitBtn11", "=", 311), 4);
    EXPECT_EQ(table.cell(4, column::condition), "=");
    EXPECT_EQ(chooseCondition(table, "BitBtn307", "=", 288), 0); // row 289 lies beyond the rows searched
    EXPECT_EQ(chooseCondition(table, "BitBtn999", "=", 311), 0);
    EXPECT_EQ(switchFilter(table, "CheckBox4", true), 4);
    EXPECT_TRUE(table.enabled(4));
    const FilterTable before = table;
    EXPECT_EQ(switchFilter(table, "CheckBox999", true), 0);
    EXPECT_EQ(table, before);
    EXPECT_EQ(enabledFilterCount(table), 7);
}

TEST(overlay, withNoEnabledFilterEveryStoredDrawIsYellow) {
    FilterTable table;
    const Overlay overlay = overlayEnabledFilters(table, HitTable{}, 30, 6);
    EXPECT_EQ(overlay.label89, 30);
    EXPECT_EQ(overlay.errors, (std::array<int, numberLineLength>{}));
    EXPECT_EQ(colours(overlay.numberLine, 50), std::string(30, 'Y') + std::string(20, 'G'));
}

TEST(overlay, skippedDrawsAreNeverErrorsAndSixthNumberFiltersSitOutOnFiveNumberLotteries) {
    FilterTable table;
    HitTable hits;
    table.cell(47, column::enabled) = "True"; // skips 2 draws
    hits.row(47)[0] = hits.row(47)[1] = hits.row(47)[4] = '0';
    table.cell(3, column::enabled) = "True";
    hits.row(3)[4] = hits.row(3)[6] = '0';
    table.cell(250, column::enabled) = "True"; // reads the sixth number
    hits.row(250)[9] = '0';

    const Overlay six = overlayEnabledFilters(table, hits, 20, 6);
    EXPECT_EQ((std::vector<int>(six.errors.begin(), six.errors.begin() + 10)),
              (std::vector<int>{0, 0, 0, 0, 2, 0, 1, 0, 0, 1}));
    EXPECT_EQ(six.label89, 20 - 5); // draws 1, 2 (skipped), 5, 7, 10
    EXPECT_EQ(colours(six.numberLine, 10), "YYYYRYRYYR");

    const Overlay five = overlayEnabledFilters(table, hits, 20, 5);
    EXPECT_EQ(five.errors[9], 0);
    EXPECT_EQ(five.label89, 20 - 4);
    // The last enabled filter on a 5-number lottery is 47: its two skipped numbers are navy.
    EXPECT_EQ(colours(five.numberLine, 8), "NNYYRYRY");
}

// Stands in for the statistics: every filter's value of draw t is t, and the calls are counted.
class CountingStatistics : public FilterStatistics {
public:
    FilterSeries series(int filterNumber, const FilterTable&, const FilterContext& context) const override {
        ++calls[filterNumber];
        FilterSeries series;
        for (int draw = 1; draw <= context.draws.kolTirazzey; ++draw) {
            series.values.push_back(draw);
        }
        return series;
    }
    mutable std::map<int, int> calls;
};

TEST(runEveryEnabledFilter, runsEachEnabledFilterOnceAndStoresItsHitRow) {
    DrawTable draws;
    draws.kolTirazzey = 10;
    const DateFormat format;
    FilterContext context{draws, 5, 36, format, 11, ""};
    FilterTable table = defaultFocusSetup().arr_Filtry;
    table.cell(250, column::enabled) = "True"; // absent on 5 numbers
    table.cell(26, column::enabled) = "True";  // no button
    table.cell(1, column::condition) = "<=";   // values 1..10 <= 4
    table.cell(1, column::base) = "4";
    HitTable hits;
    CountingStatistics statistics;
    ASSERT_TRUE(runEveryEnabledFilter(table, hits, statistics, context));
    EXPECT_EQ(statistics.calls, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {6, 1}, {11, 1}, {21, 1}}));
    EXPECT_EQ(hits.text(1, 10), "1111000000");

    table.cell(21, column::base) = "x";
    const auto refused = runEveryEnabledFilter(table, hits, statistics, context);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().line, 21);
}

} // namespace
} // namespace quorvex
