/*
 * Checks the filters that count how many numbers of a draw came up in earlier draws. Small draw
 * tables go through repeatFilter for the value of each draw, the leading skip and the warning,
 * then through pressFilterButton for the hit count, the hit-table row and the number line. The
 * expected lists are worked out from sixDraws and rollingDraws, so changing one number there
 * shifts several expectations at once. A result has one value per stored draw, with 0 where the
 * history before the draw is too short.
 */
#include "filters/catalogue/catalogue.h"
#include "filters/catalogue/catalogue_fixture.h"
#include "texts/filter_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

namespace quorvex {
namespace {

using testing::DrawFixture;
using testing::settingsWith;

// Six draws of 5 of 36 in which the windows overlap: draw 2 repeats draw 1 in another order, and numbers
// 1, 2, 6, 7, 8 come back from several earlier draws at once.
DrawFixture sixDraws() {
    return DrawFixture({{"01.02.2024", {1, 2, 3, 4, 5}},
                        {"02.02.2024", {5, 4, 3, 2, 1}},
                        {"03.02.2024", {1, 6, 7, 8, 9}},
                        {"04.02.2024", {6, 7, 10, 11, 2}},
                        {"05.02.2024", {10, 12, 13, 14, 1}},
                        {"06.02.2024", {12, 13, 14, 8, 20}}},
                       5, 36);
}

// `count` draws of 6 of 45, each sharing numbers with the ones before.
DrawFixture rollingDraws(int count) {
    std::vector<DrawFixture::Draw> draws;
    for (int i = 0; i < count; ++i) {
        // Neighbouring draws share five numbers and draws six apart share none. A count above 39
        // would produce numbers over 45.
        draws.push_back({"10.03.2024", {i + 1, i + 2, i + 3, i + 4, i + 5, i + 6}});
    }
    return DrawFixture(draws, 6, 45);
}

catalogue::FamilyResult repeats(int filter, const DrawFixture& draws) {
    return catalogue::repeatFilter(filter, draws.context()).value();
}

TEST(repeatFilters, countNumbersOfTheDrawSeenInTheWindowOnce) {
    struct Case {
        int filter;
        std::vector<int> values;
        int skippedDraws;
    };
    // Filter 175 compares with the draw just before: draw 4 shares 6 and 7 with draw 3, hence 2.
    // Filter 185 looks at the three draws before: draw 6 finds 12, 13 and 14 in draw 5 and 8 in
    // draw 3, hence 4.
    const Case cases[] = {
        {175, {0, 5, 1, 2, 1, 3}, 1}, // draw 2 repeats all of draw 1
        {176, {0, 0, 1, 1, 1, 0}, 2},
        {177, {0, 0, 0, 1, 1, 1}, 3},
        {178, {0, 0, 0, 0, 1, 0}, 4},
        {179, {0, 0, 1, 3, 2, 3}, 2}, // number 1 of draw 3 is in draws 1 and 2 and counts once
        {184, {0, 0, 0, 0, 1, 1}, 4},
        {185, {0, 0, 0, 3, 2, 4}, 3},
        {186, {0, 0, 0, 0, 2, 4}, 4},
        {187, {0, 0, 0, 0, 0, 4}, 5},
        {193, {0, 0, 0, 0, 1, 1}, 0}, // the triples leave their leading draws
                                      // unmarked
        {194, {0, 0, 0, 0, 0, 1}, 0},
    };
    const DrawFixture draws = sixDraws();
    for (const Case& c : cases) {
        const auto result = repeats(c.filter, draws);
        EXPECT_EQ(result.values, c.values) << c.filter;
        EXPECT_EQ(result.skippedDraws, c.skippedDraws) << c.filter;
        EXPECT_FALSE(result.message.has_value()) << c.filter;
        EXPECT_EQ(result.foot, texts::findFilterText(c.filter)->foot) << c.filter;
    }
    // The 6 is reached only if the sixth number is compared too and the order is ignored.
    const DrawFixture sameSix({{"01.02.2024", {1, 2, 3, 4, 5, 6}}, {"02.02.2024", {6, 5, 4, 3, 2, 1}}}, 6,
                              45);
    EXPECT_EQ(repeats(175, sameSix).values, (std::vector<int>{0, 6}));
    // With no stored draws there is still a result, but its list is empty.
    EXPECT_EQ(repeats(175, DrawFixture({}, 5, 36)).values, std::vector<int>{});
}

TEST(repeatFilters, shortTablesWarnOnlyForTheRunsAndTheTriples) {
    // The two texts differ in the case of one Russian letter and in the last full stop of the
    // English, so a filter that gives the other group's text fails.
    const LocalizedText runs{"Фильтр не работает. Недостаточно статистики.",
                             "The filter does not work. It is not enough statistics."};
    const LocalizedText triples{"Фильтр Не работает. Недостаточно статистики.",
                                "The filter does not work. It is not enough statistics"};
    struct Case {
        int filter;
        int drawsStored;
        std::optional<LocalizedText> message;
        int nonZeroDraws;
    };
    // A window of ten draws needs an eleventh draw to judge: 192 warns at 10 stored draws and
    // gives one value at 11. In the same position 184 and 175 stay silent and return zeros.
    const Case cases[] = {
        {192, 10, runs, 0},        {192, 11, std::nullopt, 1}, {185, 3, runs, 0},
        {185, 4, std::nullopt, 1}, {198, 9, triples, 0},       {193, 4, triples, 0},
        {193, 5, std::nullopt, 1}, {184, 4, std::nullopt, 0},  {175, 1, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const auto result = repeats(c.filter, rollingDraws(c.drawsStored));
        EXPECT_EQ(result.message, c.message) << c.filter << " with " << c.drawsStored;
        EXPECT_EQ(std::ranges::count_if(result.values, [](int v) { return v != 0; }), c.nonZeroDraws)
            << c.filter << " with " << c.drawsStored;
    }
    EXPECT_EQ(repeats(192, rollingDraws(11)).values.back(), 5); // draw 11 shares 5 numbers with draw 10
}

TEST(repeatFilters, buttonCountsOnlyDrawsWithAFullWindow) {
    struct Case {
        int filter;
        const char* condition;
        int base;
        int hitCount;
        int passedDraws; // the hit-table row judges the leading zeros like any value
        int navy;        // leading numbers of the number line
    };
    // Filter 175 has the values 0, 5, 1, 2, 1, 3. With "=" 0 the button leaves out draw 1 and
    // finds no hit, while the hit-table row passes that leading 0. For 193 the button starts at
    // draw 5 although no number is navy.
    const Case cases[] = {
        {175, "<>", 0, 5, 5, 1}, {175, "=", 0, 0, 1, 1},  {193, "<=", 5, 2, 6, 0},
        {193, "=", 0, 0, 4, 0},  {186, ">=", 2, 2, 2, 4},
    };
    const DrawFixture draws = sixDraws();
    for (const Case& c : cases) {
        const auto pressed =
            pressFilterButton(c.filter, settingsWith(c.filter, c.condition, c.base), draws.context());
        ASSERT_TRUE(pressed.ok()) << c.filter;
        EXPECT_EQ(pressed.value().hitCount, c.hitCount) << c.filter << " " << c.condition;
        EXPECT_EQ(pressed.value().summary.passedDraws, c.passedDraws) << c.filter << " " << c.condition;
        const auto& line = pressed.value().summary.numberLine;
        EXPECT_EQ(std::ranges::count(line, NumberColour::Navy), c.navy) << c.filter;
    }
}

} // namespace
} // namespace quorvex
