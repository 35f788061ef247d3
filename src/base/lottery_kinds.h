#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvex {

// One item of the lottery menu `PopupMenu6`.
struct LotteryKind {
    std::string_view menuItem; // objectName of the menu item
    std::string_view caption;  // with the Cyrillic "х" between the numbers
    int groupIndex;
    std::string_view lotteryName; // folder name below bd
    std::uint8_t numbersPerDraw;
    std::uint8_t highestNumber;
};

inline constexpr std::array<LotteryKind, 18> lotteryKinds{{
    {"N5281", "5 \u0445 28", 0, "5_28", 5, 28},
    {"N5301", "5 \u0445 30", 1, "5_30", 5, 30},
    {"N5311", "5 \u0445 31", 2, "5_31", 5, 31},
    {"N5321", "5 \u0445 32", 3, "5_32", 5, 32},
    {"N5341", "5 \u0445 34", 4, "5_34", 5, 34},
    {"N5351", "5 \u0445 35", 5, "5_35", 5, 35},
    {"N5361", "5 \u0445 36", 6, "5_36", 5, 36},
    {"N5371", "5 \u0445 37", 7, "5_37", 5, 37},
    {"N5381", "5 \u0445 38", 8, "5_38", 5, 38},
    {"N5391", "5 \u0445 39", 9, "5_39", 5, 39},
    {"N5401", "5 \u0445 40", 10, "5_40", 5, 40},
    {"N5441", "5 \u0445 44", 11, "5_44", 5, 44},
    {"N5451", "5 \u0445 45", 12, "5_45", 5, 45},
    {"N5471", "5 \u0445 47", 13, "5_47", 5, 47},
    {"N6421", "6 \u0445 40", 15, "6_40", 6, 40},
    {"N6422", "6 \u0445 42", 16, "6_42", 6, 42},
    {"N6452", "6 \u0445 45", 17, "6_45", 6, 45},
    {"N6451", "6 \u0445 49", 18, "6_49", 6, 49},
}};

// The two separators of the menu: `N10` after the 5-number kinds and `N21` at the end.
struct MenuSeparator {
    std::string_view menuItem;
    int groupIndex;
};
inline constexpr std::array<MenuSeparator, 2> lotteryMenuSeparators{{{"N10", 14}, {"N21", 18}}};

const LotteryKind* findLotteryKind(std::string_view lotteryName);
const LotteryKind* findLotteryKind(int numbersPerDraw, int highestNumber);
const LotteryKind* findLotteryKindByGroupIndex(int groupIndex);

// k + "_" + N, for example "6_45".
std::string lotteryNameOf(int numbersPerDraw, int highestNumber);

} // namespace quorvex
