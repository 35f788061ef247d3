// A filter's strength on the shipped 5-of-36 draws: the real share is the chart's own hit count, the random
// share is what the forecast lets through, and a suggestion is the best setting keeping the share asked.
#include "filters/registry.h"
#include "forecast/filter_strength.h"
#include "reference_forecast.h"
#include "session/program_state.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace quorvex {
namespace {

// A temporary copy of the shipped program folder, opened as a program state. The distributions are
// computed once, in the constructor, from the numbers chosen at that moment; a test that changes
// the chosen numbers afterwards has to compute its own. The folder is declared before the state,
// so it is destroyed after it.
struct ShippedLottery {
    explicit ShippedLottery(std::string_view datIni) {
        testing::copyShippedProgramFolder(folder, datIni);
        EXPECT_TRUE(openProgramFolder(state, folder.path()).empty());
        distributions = forecastDistributions(state.forecastInput(false));
    }
    // Computes the filter's chart from the state's draws with the given setting. The tests use its
    // hit count as the real side of a comparison, independent of the distributions.
    FilterResult press(int filter, const FilterSetting& setting) const {
        return pressFilterButton(filter, setting, state.filterContext()).value();
    }

    testing::TemporaryFolder folder;
    ProgramState state;
    ForecastDistributions distributions;
};

// What the reference reading of the forecast leaves with `filter` alone set as `setting`. Filters 1 and 2
// run whatever their flag: they accept everything unless one of them is the filter.
std::int64_t referencePassing(ForecastInput input, int filter, const FilterSetting& setting) {
    // The input is a copy, so switching off its filters leaves the caller's settings alone.
    for (FilterSetting& other : input.settings.filters) {
        other.enabled = false;
    }
    input.settings[1] = {true, Condition::GreaterOrEqual, 1, 0};
    input.settings[2] = {true, Condition::LessOrEqual, 49, 0};
    // This must come after the two lines above: when the filter under test is 1 or 2, its setting
    // replaces the one that accepts everything.
    input.settings[filter] = setting;
    const ForecastResult result = reference::referenceForecast(input);
    const auto step = std::ranges::find(result.steps, filter, &BlockStep::filter);
    // The other running filters drop nothing, so what remains after this filter's step is what it
    // passes on its own. A filter without a step gives -1, which no real count can equal, so the
    // comparison fails instead of passing as zero.
    return step == result.steps.end() ? -1 : step->remaining;
}

struct Case {
    int filter;
    Condition condition;
};
// First- and second-pass filters with each condition of the four.
constexpr Case cases[] = {{1, Condition::GreaterOrEqual}, {2, Condition::LessOrEqual},
                          {11, Condition::LessOrEqual},   {6, Condition::Equal},
                          {7, Condition::NotEqual},       {175, Condition::LessOrEqual}};

TEST(filterStrength, theRealShareIsTheChartsHitCountAndTheRandomShareWhatTheForecastLetsThrough) {
    const ShippedLottery lottery("5362");
    for (const Case& c : cases) {
        FilterSetting setting = lottery.state.focus.settings[c.filter];
        setting.enabled = true;
        setting.condition = c.condition;
        // The base comes from the state's own settings. A band of 1 is given only to "=", so that
        // one case also exercises a setting with a band.
        setting.band = c.condition == Condition::Equal ? 1 : 0;
        const FilterResult pressed = lottery.press(c.filter, setting);
        const FilterStrength strength = filterStrength(pressed, setting, lottery.distributions);
        EXPECT_EQ(strength.passedDraws, pressed.hitCount) << c.filter;
        EXPECT_LE(strength.passedDraws, strength.judgedDraws) << c.filter;
        // An assertion rather than an expectation, because the value is dereferenced just below.
        ASSERT_TRUE(strength.passingCombinations) << c.filter;
        const ForecastInput input = lottery.state.forecastInput(false);
        // Two counts are checked against the reference: passingCombinations with every number of
        // the lottery chosen, and chosenPassing with only the numbers chosen in the state.
        EXPECT_EQ(*strength.passingCombinations,
                  referencePassing(withEveryNumberChosen(input), c.filter, setting))
            << c.filter;
        EXPECT_EQ(strength.chosenPassing, referencePassing(input, c.filter, setting)) << c.filter;
    }
}

// How many combinations of k numbers from `numbers` have each spread (largest less smallest).
std::vector<std::int64_t> spreadCounts(const std::vector<int>& numbers, int k) {
    // One counter per possible spread, from 0 up to the last number less the first, so `numbers`
    // must be ascending and not empty. For 1, 2, 3, 4 taken two at a time the result is 0, 3, 2,
    // 1: three pairs differ by 1, two by 2 and one by 3.
    std::vector<std::int64_t> counts(static_cast<std::size_t>(numbers.back() - numbers.front() + 1), 0);
    std::vector<bool> taken(numbers.size(), false);
    // With the k marks in front the mask is the greatest arrangement, so stepping back with
    // prev_permutation visits each choice of k positions once and then stops. Any other start
    // would miss some.
    std::fill(taken.begin(), taken.begin() + k, true);
    do {
        const auto first = std::find(taken.begin(), taken.end(), true) - taken.begin();
        // The base of a reverse iterator points one past the element it refers to, hence the 1
        // taken off to get the index of the last mark.
        const auto last = std::find(taken.rbegin(), taken.rend(), true).base() - taken.begin() - 1;
        ++counts[static_cast<std::size_t>(numbers[static_cast<std::size_t>(last)] -
                                          numbers[static_cast<std::size_t>(first)])];
    } while (std::prev_permutation(taken.begin(), taken.end()));
    return counts;
}

std::int64_t spreadAtLeast(const std::vector<std::int64_t>& counts, int spread) {
    // The 64-bit start value makes the whole sum 64-bit. A spread of 0 gives the total, which
    // spreadPercentile relies on. The spread must not exceed the size of `counts`.
    return std::accumulate(counts.begin() + spread, counts.end(), std::int64_t{0});
}

// The smallest spread with at least `share` of the combinations at or below it.
int spreadPercentile(const std::vector<std::int64_t>& counts, double share) {
    const std::int64_t total = spreadAtLeast(counts, 0);
    std::int64_t seen = 0;
    // The loop needs no upper bound as long as the share is at most 1: by the last spread
    // everything has been seen. With counts 0, 3, 2, 1 and a share of 0.9 the target is 5.4 of 6;
    // the running sums are 0, 3, 5, 6, so the answer is 3.
    for (std::size_t spread = 0;; ++spread) {
        seen += counts[spread];
        if (static_cast<double>(seen) >= static_cast<double>(total) * share) {
            return static_cast<int>(spread);
        }
    }
}

// The real draws come from all 36 numbers: with only 8..20 chosen, "max-min >= 10" still lets most of the
// chosen numbers' combinations through, yet chance is measured over every combination of the lottery.
TEST(filterStrength, chanceIsMeasuredOverEveryCombinationOfTheLotteryNotTheChosenNumbersOnly) {
    ShippedLottery lottery("5362");
    for (int number = 1; number <= 36; ++number) {
        lottery.state.focus.numbers.choose(number, number >= 8 && number <= 20);
    }
    // The fixture's own distributions were computed before the chosen numbers changed, so they are
    // computed again here.
    const ForecastDistributions distributions = forecastDistributions(lottery.state.forecastInput(false));
    const FilterSetting setting{true, Condition::GreaterOrEqual, 10, 0};
    const FilterResult pressed = lottery.press(3, setting);
    const FilterStrength strength = filterStrength(pressed, setting, distributions);
    std::vector<int> every(36);
    std::iota(every.begin(), every.end(), 1);
    const std::vector<std::int64_t> allSpreads = spreadCounts(every, 5);
    // The expected count comes from enumerating all 376992 combinations of 5 out of 36, without
    // using any forecast code. 3528 of them have a spread below 10, which leaves 373464, a share
    // of about 0.991.
    const std::int64_t allPassing = spreadAtLeast(allSpreads, 10);
    ASSERT_TRUE(strength.randomShare());
    EXPECT_DOUBLE_EQ(*strength.randomShare(), static_cast<double>(allPassing) / 376992);
    // The lift is the real share divided by the random share, written here as a multiplication by
    // the inverse.
    EXPECT_DOUBLE_EQ(*strength.lift(), strength.realShare() * 376992 / static_cast<double>(allPassing));
    std::vector<int> chosen(13);
    std::iota(chosen.begin(), chosen.end(), 8);
    const std::int64_t chosenPassing = spreadAtLeast(spreadCounts(chosen, 5), 10);
    // 1287 is 13 over 5. Among the chosen numbers only the spreads 10, 11 and 12 pass, with 252 +
    // 240 + 165 = 657 combinations, a share of about 0.51. That is far enough from 0.991 to show
    // which set chance was measured over.
    EXPECT_NE(*strength.randomShare(), static_cast<double>(chosenPassing) / 1287);
    EXPECT_EQ(strength.chosenPassing, chosenPassing);
    EXPECT_EQ(strength.chosenCombinations, 1287);
    // The shaded band lies over the values of all combinations too.
    ASSERT_TRUE(strength.randomMiddle);
    // The band runs from the 10th to the 90th percentile of the spreads of all combinations.
    EXPECT_EQ(*strength.randomMiddle,
              std::make_pair(spreadPercentile(allSpreads, 0.1), spreadPercentile(allSpreads, 0.9)));
}

TEST(filterStrength, aSuggestionKeepsTheShareAskedAndNoOtherSettingPassesFewerCombinations) {
    const ShippedLottery lottery("5362");
    constexpr double share = 0.9;
    for (const Case& c : cases) {
        FilterSetting setting = lottery.state.focus.settings[c.filter];
        setting.enabled = true;
        setting.condition = c.condition;
        const FilterResult pressed = lottery.press(c.filter, setting);
        const auto suggested = suggestSetting(pressed, setting, lottery.distributions, share);
        ASSERT_TRUE(suggested) << c.filter;
        EXPECT_GE(suggested->realShare(), share) << c.filter;
        // The suggestion is worked out from a chart pressed with another setting; pressing the
        // filter again with the suggested one must give the same number of hits.
        EXPECT_EQ(suggested->passedDraws, lottery.press(c.filter, suggested->setting).hitCount) << c.filter;
        EXPECT_EQ(*suggested->passingCombinations,
                  referencePassing(withEveryNumberChosen(lottery.state.forecastInput(false)), c.filter,
                                   suggested->setting))
            << c.filter;
        const FilterInfo& info = *findFilter(c.filter);
        // Tries each base the spinner allows, and for "=" each band from 0 to 12 as well. A
        // setting that keeps the share asked must not pass fewer combinations than the suggestion;
        // one that keeps less is no rival and is ignored.
        for (int base = info.spinner.minimum; base <= info.spinner.maximum; ++base) {
            for (int band = 0; band <= (c.condition == Condition::Equal ? 12 : 0); ++band) {
                FilterSetting other = setting;
                other.base = base;
                other.band = band;
                const FilterStrength strength = filterStrength(pressed, other, lottery.distributions);
                if (strength.realShare() >= share) {
                    EXPECT_GE(*strength.passingCombinations, *suggested->passingCombinations)
                        << c.filter << " base " << base << " band " << band;
                }
            }
        }
    }
    // A yes/no filter has no base to suggest.
    EXPECT_FALSE(suggestSetting(lottery.press(31, {true, Condition::Equal, 1, 0}),
                                {true, Condition::Equal, 1, 0}, lottery.distributions, share));
}

// The suggestion as first written: every candidate weighed in full, the histogram summed anew each time.
std::optional<FilterStrength> everyCandidateInFull(const FilterResult& pressed, const FilterSetting& current,
                                                   const ForecastDistributions& distributions, double share) {
    const FilterInfo* info = findFilter(pressed.filter);
    const auto found = distributions.all.find(pressed.filter);
    // No suggestion is possible for an unknown filter, for one that is not of the four-condition
    // kind, or for one without a distribution.
    if (info == nullptr || info->kind != FilterKind::FourCondition || !found) {
        return std::nullopt;
    }
    const int valueRange = static_cast<int>(found->histogram->counts.size());
    // Only "=" is searched over bands, up to the smaller of maximumBand and the number of
    // histogram entries; the other conditions are tried with band 0 alone.
    const int lastBand = current.condition == Condition::Equal ? std::min(maximumBand, valueRange) : 0;
    std::optional<FilterStrength> best;
    for (int base = info->spinner.minimum; base <= info->spinner.maximum; ++base) {
        for (int band = 0; band <= lastBand; ++band) {
            FilterSetting candidate = current;
            candidate.base = base;
            candidate.band = band;
            const FilterStrength strength = filterStrength(pressed, candidate, distributions);
            // A candidate with no judged draws has no meaningful real share, so it is passed over
            // like one below the share asked.
            if (strength.judgedDraws == 0 || strength.realShare() < share) {
                continue;
            }
            // Fewest passing combinations wins; on a tie, more passed draws wins. With 1000
            // combinations each, 85 passed draws beat 80. Both comparisons are strict, so on a
            // full tie the first candidate stays: the lowest base, then the lowest band. The quick
            // search has to settle ties the same way, since the test compares the settings
            // themselves.
            if (!best || *strength.passingCombinations < *best->passingCombinations ||
                (*strength.passingCombinations == *best->passingCombinations &&
                 strength.passedDraws > best->passedDraws)) {
                best = strength;
            }
        }
    }
    return best;
}

TEST(filterStrength, theQuickSuggestionChoosesWhatWeighingEveryCandidateInFullChooses) {
    ShippedLottery lottery("5362");
    for (int number = 1; number <= 36; ++number) {
        // Leaves out the multiples of 3, so 24 of the 36 numbers are chosen and the count over the
        // chosen numbers is taken from a smaller set than the count over all.
        lottery.state.focus.numbers.choose(number, number % 3 != 0);
    }
    const ForecastDistributions distributions = forecastDistributions(lottery.state.forecastInput(false));
    // Each filter with its own condition and with "=", whose bands the quick search leaves out where they
    // cannot win.
    std::vector<Case> withEquals(std::begin(cases), std::end(cases));
    for (const Case& c : cases) {
        withEquals.push_back({c.filter, Condition::Equal});
    }
    withEquals.push_back({288, Condition::Equal}); // the sum of the numbers: a wide range of values and bands
    for (const Case& c : withEquals) {
        FilterSetting setting = lottery.state.focus.settings[c.filter];
        setting.enabled = true;
        setting.condition = c.condition;
        const FilterResult pressed = lottery.press(c.filter, setting);
        // A share of 1.0 is the strictest: each judged draw has to pass. Where no candidate
        // manages that, both searches must agree on giving no suggestion.
        for (const double share : {0.7, 0.9, 1.0}) {
            const auto quick = suggestSetting(pressed, setting, distributions, share);
            const auto full = everyCandidateInFull(pressed, setting, distributions, share);
            ASSERT_EQ(quick.has_value(), full.has_value()) << c.filter << " " << share;
            if (quick) {
                EXPECT_EQ(quick->setting, full->setting) << c.filter << " " << share;
                EXPECT_EQ(quick->passingCombinations, full->passingCombinations) << c.filter;
                EXPECT_EQ(quick->chosenPassing, full->chosenPassing) << c.filter;
                EXPECT_EQ(quick->randomMiddle, full->randomMiddle) << c.filter;
            }
        }
    }
}

} // namespace
} // namespace quorvex
