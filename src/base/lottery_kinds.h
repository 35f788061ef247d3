#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvex {

// One lottery the program plays, in the order of the lottery menu.
struct LotteryKind {
    std::string_view caption; // the menu's caption, with the Cyrillic "х" between the numbers
    int groupIndex;
    std::string_view lotteryName; // folder name below bd
    std::uint8_t numbersPerDraw;
    std::uint8_t highestNumber;
};

inline constexpr std::array<LotteryKind, 18> lotteryKinds{{
    {"5 \u0445 28", 0, "5_28", 5, 28},
    {"5 \u0445 30", 1, "5_30", 5, 30},
    {"5 \u0445 31", 2, "5_31", 5, 31},
    {"5 \u0445 32", 3, "5_32", 5, 32},
    {"5 \u0445 34", 4, "5_34", 5, 34},
    {"5 \u0445 35", 5, "5_35", 5, 35},
    {"5 \u0445 36", 6, "5_36", 5, 36},
    {"5 \u0445 37", 7, "5_37", 5, 37},
    {"5 \u0445 38", 8, "5_38", 5, 38},
    {"5 \u0445 39", 9, "5_39", 5, 39},
    {"5 \u0445 40", 10, "5_40", 5, 40},
    {"5 \u0445 44", 11, "5_44", 5, 44},
    {"5 \u0445 45", 12, "5_45", 5, 45},
    {"5 \u0445 47", 13, "5_47", 5, 47},
    {"6 \u0445 40", 15, "6_40", 6, 40},
    {"6 \u0445 42", 16, "6_42", 6, 42},
    {"6 \u0445 45", 17, "6_45", 6, 45},
    {"6 \u0445 49", 18, "6_49", 6, 49},
}};

const LotteryKind* findLotteryKind(std::string_view lotteryName);
const LotteryKind* findLotteryKind(int numbersPerDraw, int highestNumber);
const LotteryKind* findLotteryKindByGroupIndex(int groupIndex);

// k + "_" + N, for example "6_45".
std::string lotteryNameOf(int numbersPerDraw, int highestNumber);

} // namespace quorvex
