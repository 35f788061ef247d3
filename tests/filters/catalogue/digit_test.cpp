#include "filters/catalogue/catalogue.h"
#include "filters/catalogue/catalogue_fixture.h"
#include "filters/catalogue/family.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quorvex {
namespace {

using testing::DrawCase;
using testing::DrawFixture;
using testing::settingsWith;

TEST(digitFilters, valuesOfOneDraw) {
    const std::vector<DrawCase> cases{
        // Draw text 7 1 2 3 0 4 1 4 5, digit sum 27; date digits 1, 2, 0, 3, complements 8, 7, 9, 6.
        {"12.03.2013",
         {7, 12, 30, 41, 45},
         {{268, 5},
          {269, 1},
          {270, 2},
          {271, 1},
          {273, 2},
          {276, 1},
          {277, 0},
          {279, 1},
          {280, 2},
          {281, 3},
          {282, 6},
          {283, 3},
          {284, 9},
          {285, 7},
          {286, 5},
          {287, 3}}},
        // Digit sum 15: 15 mod 5 = 0 reads as 5.
        {"12.03.2013",
         {1, 2, 3, 4, 5},
         {{270, 1},
          {271, 1},
          {274, 1},
          {275, 0},
          {279, 0},
          {280, 5},
          {281, 3},
          {282, 1},
          {283, 7},
          {284, 6},
          {285, 5},
          {286, 4},
          {287, 3}}},
        // Digit sum 9 (the sum of the numbers is 36): equal to m stays m, below m stays itself.
        {"01.01.2001", {1, 2, 3, 10, 20}, {{279, 2}, {280, 4}, {284, 9}, {285, 9}, {287, 9}}},
        // Repeated date digits do not multiply the count: 1, 1, 2, 2 of the draw are in 11.11.2011.
        {"11.11.2011", {11, 22, 33, 44, 45}, {{268, 4}, {269, 0}}},
        // Six numbers: every one of them is read.
        {"30.06.2024", {9, 19, 29, 39, 49, 40}, {{278, 5}, {279, 1}, {268, 5}, {269, 6}}},
    };
    testing::expectOneDrawValues(cases);
}

TEST(digitFilters, onlyItsOwnFilterNumbers) {
    const DrawFixture fixture({{"12.03.2013", {7, 12, 30, 41, 45}}}, 5, 45);
    for (const int filter : {267, 288}) {
        EXPECT_FALSE(catalogue::digitFilter(filter, fixture.context()));
    }
}

TEST(digitFilters, buttonCountsBandAndShowsFootText) {
    // Count of "1" per draw: 2, 0, 4.
    const DrawFixture fixture({{"01.02.2013", {7, 12, 30, 41, 45}},
                               {"02.02.2013", {2, 3, 4, 5, 6}},
                               {"03.02.2013", {1, 10, 11, 20, 30}}},
                              5, 36);
    const auto pressed = pressFilterButton(270, settingsWith(270, "=", 2, 2), fixture.context());
    ASSERT_TRUE(pressed.ok());
    EXPECT_EQ(pressed.value().values, (std::vector<int>{2, 0, 4}));
    EXPECT_EQ(pressed.value().hitCount, 2);
    EXPECT_EQ(pressed.value().foot.ru, "Количество цифр \"1\" в тираже");

    const auto zeros = pressFilterButton(279, settingsWith(279, "<>", 0), fixture.context());
    ASSERT_TRUE(zeros.ok());
    EXPECT_EQ(zeros.value().values, (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(zeros.value().hitCount, 2);
    EXPECT_EQ(zeros.value().foot.en, "The quantity of digits \"0\" in draw figures");
}

} // namespace
} // namespace quorvex
