/*
 * Checks the listing that finds its rows on demand against the one that stores every combination
 * in a vector. First the conversion from row to combination is compared with the walking order
 * that both rely on. Then small lotteries with made-up error counts go through both listings, and
 * their rows and summary figures must agree. A last test covers stopping the walk and the progress
 * it reports.
 */
#include "forecast/listing_index.h"

#include "forecast/combinations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

namespace quorvex {
namespace {

// Every row of the start array turns back into the numbers the start array holds there.
TEST(combinationAt, unranksEveryRowInStartArrayOrder) {
    for (const auto& [numbersPerDraw, highestNumber] : {std::pair{5, 12}, {5, 28}, {6, 14}, {6, 24}}) {
        forEachCombination(highestNumber, numbersPerDraw, [&](std::int64_t row, auto numbers) {
            const Combination found = combinationAt(row, numbersPerDraw, highestNumber);
            // Compares only the numbers the walk supplies, so an unused sixth place is not
            // checked. A failed ASSERT leaves just the lambda, so the walk goes on and later rows
            // may fail too.
            ASSERT_TRUE(std::equal(numbers.begin(), numbers.end(), found.begin()))
                << numbersPerDraw << " of " << highestNumber << ", row " << row;
        });
    }
    EXPECT_EQ(combinationAt(0, 6, 49), (Combination{1, 2, 3, 4, 5, 6}));
    // Rows start at zero, so the last of the 13 983 816 combinations is one below the binomial.
    EXPECT_EQ(combinationAt(binomial(49, 6) - 1, 6, 49), (Combination{44, 45, 46, 47, 48, 49}));
    const Combination middle{3, 17, 22, 30, 41, 49};
    // Goes from combination to row and back, which checks a row in the middle without walking six
    // of 49.
    EXPECT_EQ(combinationAt(combinationIndex(std::span(middle.data(), 6), 49), 6, 49), middle);
}

// A small lottery whose error counts come from unchosen numbers, as the first pass marks them, and from a
// scatter of failed filters; three stored draws give the back-test and the forecast-draw check something.
struct Lottery {
    Lottery(int numbersPerDraw, int highestNumber, std::vector<int> unchosen, int failEvery) {
        input.numbersPerDraw = numbersPerDraw;
        input.highestNumber = highestNumber;
        // A five-number lottery takes only the first five of each draw. That keeps 13 out of the
        // 5-of-12 cases, where it would be above the highest number.
        const std::vector<std::vector<int>> draws{
            {1, 2, 3, 4, 5, 6}, {2, 4, 6, 8, 10, 12}, {3, 5, 7, 9, 11, 13}};
        for (std::size_t draw = 0; draw < draws.size(); ++draw) {
            for (int position = 0; position < numbersPerDraw; ++position) {
                input.draws.draw(static_cast<int>(draw) + 1).numbers[static_cast<std::size_t>(position)] =
                    draws[draw][position];
            }
        }
        input.draws.drawsStored = 3;
        input.forecastRow = 2;
        auto counts = std::make_shared<ForecastResult>();
        forEachCombination(highestNumber, numbersPerDraw, [&](std::int64_t row, auto numbers) {
            // One error for each unchosen number the combination contains.
            const auto missing = std::ranges::count_if(
                numbers, [&](int number) { return std::ranges::find(unchosen, number) != unchosen.end(); });
            // Zero is tested first because the remainder by zero is undefined. Row 0 fails
            // whenever failEvery is set: with 1 unchosen and failEvery 5, the combination 1 2 3 4
            // 5 gets 1 + 1 = 2 errors.
            const int failed = failEvery > 0 && row % failEvery == 0 ? 1 : 0;
            counts->errors.push_back(static_cast<std::uint16_t>(missing + failed));
        });
        counts->total = static_cast<std::int64_t>(counts->errors.size());
        counts->outcome = ForecastOutcome::Listed;
        // Counted from the finished array, so it agrees with the list without error.
        counts->afterPass2 = std::ranges::count(counts->errors, 0);
        result = counts;
    }

    ForecastInput input;
    std::shared_ptr<const ForecastResult> result;
};

struct IndexCase {
    // Becomes part of the gtest test name, so it must be unique and hold only letters and digits.
    const char* name;
    int numbersPerDraw;
    int highestNumber;
    std::vector<int> unchosen;
    int failEvery; // every this-many-th row fails a filter; 0 for none
    int errorsListed;
};

class listingIndex : public ::testing::TestWithParam<IndexCase> {};

TEST_P(listingIndex, findsTheCombinationsTheVectorListingLists) {
    const IndexCase& c = GetParam();
    const Lottery lottery(c.numbersPerDraw, c.highestNumber, c.unchosen, c.failEvery);
    const ForecastListing expected =
        listRemainingCombinations(lottery.input, *lottery.result, c.errorsListed);
    const auto indexed = listIndexed(lottery.input, lottery.result, c.errorsListed);
    ASSERT_TRUE(indexed.has_value());
    const ListingIndex& index = indexed->index;
    const auto& listed = expected.combinations;
    // Must stop the test on a mismatch, since the loops below use the index's size to read from
    // the vector.
    ASSERT_EQ(index.size(), static_cast<std::int64_t>(listed.size()));

    // Row by row as a grid scrolls down, back up, and in jumps that cross the stored rows.
    for (std::int64_t row = 0; row < index.size(); ++row) {
        ASSERT_EQ(index.at(row), listed[row]) << "down, row " << row;
    }
    for (std::int64_t row = index.size() - 1; row >= 0; --row) {
        ASSERT_EQ(index.at(row), listed[row]) << "up, row " << row;
    }
    // The walk up ended at row 0, so the first jump goes to the last row and each later one 37
    // rows back.
    for (std::int64_t row = 0; row < index.size(); row += 37) {
        const std::int64_t mirrored = index.size() - 1 - row;
        ASSERT_EQ(index.at(mirrored), listed[mirrored]) << "jump, row " << mirrored;
    }
    // The limit grows with the rows listed: 792 rows allow 99 + 64 = 163 bytes, and an empty list
    // 64.
    EXPECT_LE(index.bytesUsed(), static_cast<std::size_t>(index.size()) / 8 + 64); // under a bit a row

    const ForecastListing& listing = indexed->listing;
    // The rows come from the index alone, so the vector stays empty while the summary figures must
    // still be filled in.
    EXPECT_TRUE(listing.combinations.empty());
    EXPECT_EQ(listing.inGame, expected.inGame);
    EXPECT_EQ(listing.backTest, expected.backTest);
    EXPECT_EQ(listing.forecastDrawFound, expected.forecastDrawFound);
    EXPECT_EQ(listing.winners, expected.winners);
    EXPECT_EQ(listing.distribution, numberDistribution(listed, c.numbersPerDraw, c.highestNumber));
    EXPECT_EQ(expected.distribution, listing.distribution);
}

// The cases include a full list, an empty one, where no combination can have an error, and lists
// mixing both sources of error. In the last, six errors need all six numbers from 1 to 10, which
// leaves 210 of 18 564 rows.
INSTANTIATE_TEST_SUITE_P(
    lotteries, listingIndex,
    ::testing::Values(IndexCase{"fiveOfTwelveEveryRow", 5, 12, {}, 0, 0},
                      IndexCase{"fiveOfTwelveNothing", 5, 12, {}, 0, 1},
                      IndexCase{"fiveOfTwentyWithoutError", 5, 20, {1, 7, 8, 15}, 5, 0},
                      IndexCase{"fiveOfTwentyOneError", 5, 20, {1, 7, 8, 15}, 5, 1},
                      IndexCase{"fiveOfTwentyThreeErrors", 5, 20, {1, 7, 8, 15, 16, 20}, 3, 3},
                      IndexCase{"sixOfEighteenWithoutError", 6, 18, {2, 3, 11}, 7, 0},
                      IndexCase{"sixOfEighteenTwoErrors", 6, 18, {2, 3, 11, 12}, 7, 2},
                      IndexCase{"sixOfEighteenSparse", 6, 18, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, 6}),
    [](const ::testing::TestParamInfo<IndexCase>& info) { return std::string(info.param.name); });

TEST(listIndexed, aStoppedWalkListsNothingAndAWholeOneReportsItsWay) {
    const Lottery lottery(6, 30, {1, 2}, 0); // 593 775 rows: several looks at the stop token
    std::stop_source stop;
    std::vector<double> reported;
    // The callback asks for the stop on its first report, from inside the walk. It captures by
    // reference, so the stop source and the vector must outlive the call.
    const ListingControl control{stop.get_token(), [&](double done) {
                                     reported.push_back(done);
                                     stop.request_stop();
                                 }};
    EXPECT_FALSE(listIndexed(lottery.input, lottery.result, 0, control).has_value());
    // Exactly one report shows that the walk gave up before reporting again.
    EXPECT_EQ(reported.size(), 1u);

    reported.clear();
    // A default stop token can never be stopped, so this walk runs to its end.
    const auto whole = listIndexed(lottery.input, lottery.result, 0,
                                   {std::stop_token{}, [&](double done) { reported.push_back(done); }});
    ASSERT_TRUE(whole.has_value());
    // Without failed filters, the rows without error are those avoiding 1 and 2: six out of the
    // other 28 numbers, 376 740 in all.
    EXPECT_EQ(whole->index.size(), binomial(28, 6));
    EXPECT_GT(reported.size(), 4u);
    EXPECT_TRUE(std::ranges::is_sorted(reported));
    // Reports stay below 1 even for a whole walk; the returned value, not a last report, tells
    // that it is done.
    EXPECT_LT(reported.back(), 1.0);
}

} // namespace
} // namespace quorvex
