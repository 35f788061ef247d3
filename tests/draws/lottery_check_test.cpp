/*
 * Tests the check that tells a history of one lottery from that of another by its highest number.
 * drawsUpTo builds histories that stop at a chosen number, and checkLottery must report the chance
 * of that happening, whether it is too small to believe, and which other kind would fit.
 * kindsFitting is tested by itself with a count of numbers and a highest number.
 */
#include "draws/lottery_check.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

// `count` draws of the lottery's k numbers, none above `highest`, which each of them holds.
std::vector<CsvDraw> drawsUpTo(int highest, int count, DrawShape shape) {
    std::vector<CsvDraw> draws;
    const std::chrono::sys_days first{std::chrono::year{2020} / 1 / 1};
    for (int i = 0; i < count; ++i) {
        CsvDraw draw{first + std::chrono::days{i}, {highest}, i + 2};
        // Fills up with 1, 2, 3 and so on after the highest number: 6 of 45 with 42 on top gives
        // 42, 1, 2, 3, 4, 5. The numbers stay distinct as long as `highest` is not below the count
        // per draw.
        for (int number = 1; std::ssize(draw.numbers) < shape.numbersPerDraw; ++number) {
            draw.numbers.push_back(number);
        }
        draws.push_back(draw);
    }
    return draws;
}

// A null kind becomes "none", so a missing lookalike compares as text like a found one.
std::string nameOf(const LotteryKind* kind) {
    return kind == nullptr ? "none" : std::string(kind->lotteryName);
}

TEST(lotteryCheck, aHistoryThatNeverReachesTheTopIsAnotherLotterysOnceChanceCannotExplainIt) {
    struct Case {
        const char* what;
        DrawShape shape;
        int highest;
        int draws;
        double chance; // (C(M,k)/C(N,k))^n
        bool mismatch;
        const char* lookalike;
    };
    // The chances as (C(M,k)/C(N,k))^n, worked out apart from the program. For 6 of 45 below 43 the share
    // is 0.644, so 16 draws are the first below one in a thousand.
    const Case cases[] = {
        {"15 draws: still chance", {6, 45}, 42, 15, 1.3606431137771786e-3, false, "none"},
        {"16 draws: never by chance", {6, 45}, 42, 16, 8.763155332494457e-4, true, "6_42"},
        {"60 draws", {6, 45}, 42, 60, 3.4274956490006346e-12, true, "6_42"},
        {"the smallest kind that holds the numbers", {6, 49}, 44, 60, 1.539007780043104e-18, true, "6_45"},
        {"no kind between: the numbers never go above",
         {6, 40},
         36,
         60,
         2.1070585422702958e-18,
         true,
         "none"},
        {"the top reached", {5, 36}, 36, 500, 1.0, false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LotteryCheck check = checkLottery(drawsUpTo(c.highest, c.draws, c.shape), c.shape);
        EXPECT_EQ(check.draws, c.draws);
        EXPECT_EQ(check.highestNumber, c.highest);
        // The ratio is compared, not the difference: with chances as small as 1e-18, an absolute
        // tolerance of 1e-9 would accept zero as well.
        EXPECT_NEAR(check.chanceOfNoHigher / c.chance, 1.0, 1e-9);
        EXPECT_EQ(check.mismatch, c.mismatch);
        EXPECT_EQ(nameOf(check.lookalike), c.lookalike);
    }
}

TEST(lotteryCheck, theKindsAHistoryFitsHaveItsCountAndHoldItsHighestNumber) {
    const auto names = [](const std::vector<const LotteryKind*>& kinds) {
        std::vector<std::string> out;
        for (const LotteryKind* kind : kinds) {
            out.push_back(nameOf(kind));
        }
        return out;
    };
    // The limit itself still fits: a highest number of 40 keeps 6_40 in the list, and 41 drops it.
    // The expected order runs from the smallest kind to the largest.
    EXPECT_EQ(names(kindsFitting(6, 41)), (std::vector<std::string>{"6_42", "6_45", "6_49"}));
    EXPECT_EQ(names(kindsFitting(6, 40)), (std::vector<std::string>{"6_40", "6_42", "6_45", "6_49"}));
    EXPECT_EQ(names(kindsFitting(5, 46)), (std::vector<std::string>{"5_47"}));
    EXPECT_TRUE(kindsFitting(5, 48).empty());
    EXPECT_TRUE(kindsFitting(7, 10).empty());
}

} // namespace
} // namespace quorvex
