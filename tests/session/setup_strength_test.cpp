/*
 * Measures a filter setup against the stored draws in two ways: setupStrength on a whole program
 * state, and a Session that answers for one pressed filter. The first two tests start from
 * shipped536, a temporary copy of the shipped data opened as a 5 of 36, and look at the order of
 * the results, the running sums, the progress calls and the effect of a stop. The last test takes
 * a Session through three changes and, at the start and after each change, compares its answers
 * with distributions counted anew from the same state.
 */
#include "filters/overlay.h"
#include "filters/registry.h"
#include "session/session.h"
#include "session/setup_strength.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <stop_token>

namespace quorvex {
namespace {

// The shipped 5 of 36 with two filters on that a 5-number lottery does not have.
ProgramState shipped536(const testing::TemporaryFolder& folder) {
    // The data is copied because dat.ini is overwritten next; the files in the source tree stay as
    // they are.
    std::filesystem::copy(std::filesystem::path(QUORVEX_SOURCE_DIR) / "data/bd", folder / "bd",
                          std::filesystem::copy_options::recursive);
    testing::writeText(folder / "bd/dat.ini", "5362");
    ProgramState state;
    EXPECT_TRUE(openProgramFolder(state, folder.path()).empty());
    int sixNumbersOnly = 0;
    for (const FilterInfo& filter : filterRegistry()) {
        // The counter moves only for a filter with sixNumbersOnly set, so the first two of those
        // in registry order are switched on, whatever stands between them.
        if (filter.sixNumbersOnly && sixNumbersOnly++ < 2) {
            state.focus.settings[filter.number].enabled = true;
        }
    }
    return state;
}

TEST(setupStrength, listsTheLotterysEnabledFiltersAndForecastsEveryStoredDrawFromRow13) {
    testing::TemporaryFolder folder;
    const ProgramState state = shipped536(folder);
    std::vector<std::pair<int, int>> progress;
    const auto strength =
        setupStrength(state, {}, [&](int done, int total) { progress.emplace_back(done, total); });
    ASSERT_TRUE(strength);

    // Asked for a 5-number lottery, enabledFilters has to leave out the two filters that
    // shipped536 added. The loop below checks this and that the results keep the same order.
    const std::vector<int> enabled = enabledFilters(state.focus.settings, 5);
    ASSERT_FALSE(enabled.empty());
    ASSERT_EQ(strength.value().filters.size(), enabled.size());
    for (std::size_t i = 0; i < enabled.size(); ++i) {
        const FilterStrength& filter = strength.value().filters[i];
        EXPECT_EQ(filter.filter, enabled[i]);
        EXPECT_FALSE(findFilter(filter.filter)->sixNumbersOnly);
        EXPECT_EQ(filter.setting.base, state.focus.settings[filter.filter].base);
        EXPECT_LE(filter.passedDraws, filter.judgedDraws);
    }
    const WalkForward& walk = strength.value().walk;
    EXPECT_FALSE(walk.cancelled);
    // Rows 13 to 50 with both ends included: 50 - 13 + 1 = 38.
    ASSERT_EQ(walk.targets.size(), 38u);
    EXPECT_EQ(walk.targets.front().row, firstWalkForwardRow);
    EXPECT_EQ(walk.targets.back().row, 50);
    double chance = 0;
    int kept = 0;
    for (const WalkForwardTarget& target : walk.targets) {
        // 376992 is the number of ways to take 5 numbers out of 36: 36*35*34*33*32 / 120. A target
        // with 94248 survivors has a random share of 0.25.
        EXPECT_DOUBLE_EQ(target.randomShare, static_cast<double>(target.survivors) / 376992);
        chance += target.randomShare;
        kept += target.survived ? 1 : 0;
        // The SoFar fields include the target they stand on, so both sums are raised before they
        // are compared.
        EXPECT_DOUBLE_EQ(target.expectedRandomSoFar, chance);
        EXPECT_EQ(target.survivedSoFar, kept);
    }
    EXPECT_EQ(strength.value().targets, 38);
    EXPECT_DOUBLE_EQ(walk.expectedRandom, chance);

    // One step for each enabled filter, then one for each target. The total is the full count from
    // the first call on: with 6 filters the calls would run from (1, 44) to (44, 44).
    const int steps = static_cast<int>(enabled.size()) + 38;
    ASSERT_EQ(progress.size(), static_cast<std::size_t>(steps));
    for (std::size_t i = 0; i < progress.size(); ++i) {
        EXPECT_EQ(progress[i], std::make_pair(static_cast<int>(i) + 1, steps));
    }
}

TEST(setupStrength, aStopEndsItEarlyAndFewDrawsLeaveNothingToWalk) {
    testing::TemporaryFolder folder;
    ProgramState state = shipped536(folder);
    const int filters = static_cast<int>(enabledFilters(state.focus.settings, 5).size());

    std::stop_source stop;
    const auto stopped = setupStrength(state, stop.get_token(), [&](int done, int) {
        // The filters take the first steps, so this is the third step of the walk. The stop lands
        // inside it, after the filters are done.
        if (done == filters + 3) {
            stop.request_stop();
        }
    });
    ASSERT_TRUE(stopped);
    EXPECT_TRUE(stopped.value().walk.cancelled);
    EXPECT_LT(stopped.value().walk.targets.size(), 38u);

    std::stop_source before;
    // A stop requested before the call still gives a value and not an error: no filter is measured
    // and the walk counts as cancelled.
    before.request_stop();
    const auto notBegun = setupStrength(state, before.get_token());
    ASSERT_TRUE(notBegun);
    EXPECT_TRUE(notBegun.value().walk.cancelled);
    EXPECT_TRUE(notBegun.value().filters.empty());

    // Twelve stored draws leave no row 13 to forecast. The forecast row moves along to stay just
    // behind the last draw. A walk that is empty for this reason is not a cancelled one, and the
    // filters are still measured.
    state.draws.drawsStored = firstWalkForwardRow - 1;
    state.forecastRow = state.draws.drawsStored + 1;
    const auto short12 = setupStrength(state);
    ASSERT_TRUE(short12);
    EXPECT_TRUE(short12.value().walk.targets.empty());
    EXPECT_FALSE(short12.value().walk.cancelled);
    EXPECT_EQ(short12.value().filters.size(), static_cast<std::size_t>(filters));
}

// The session keeps the distributions between presses: whatever changes what they count must count them
// again, pass by pass.
TEST(sessionStrength, keptDistributionsFollowTheTargetTheNumberChoiceAndTheDraws) {
    testing::TemporaryFolder folder;
    std::filesystem::copy(std::filesystem::path(QUORVEX_SOURCE_DIR) / "data/bd", folder / "bd",
                          std::filesystem::copy_options::recursive);
    testing::writeText(folder / "bd/dat.ini", "5362");
    Session session;
    ASSERT_TRUE(session.open(folder.path()).empty());
    std::vector<int> filters{1}; // the largest number: first pass
    for (const FilterInfo& filter : filterRegistry()) {
        if (filter.pass == ForecastPass::Second && filter.kind == FilterKind::FourCondition &&
            !filter.sixNumbersOnly) {
            filters.push_back(filter.number);
        }
    }
    // Each filter's count for every value it takes: its whole distribution, read through the session.
    std::set<std::vector<std::int64_t>> seen;
    // Presses each filter again after a change and compares the session's counts with fresh ones
    // for every value in the histogram. A histogram with lowestValue 5 and 32 counts is asked for
    // 5 to 36.
    const auto agreeWithAFreshCount = [&](const char* after) {
        const ForecastDistributions fresh = forecastDistributions(session.state().forecastInput(false));
        std::vector<std::int64_t> counts;
        for (const int filter : filters) {
            const FilterResult pressed = session.pressFilter(filter).value();
            const forecast::ValueHistogram& histogram = *fresh.all.find(filter)->histogram;
            for (int value = histogram.lowestValue;
                 value < histogram.lowestValue + static_cast<int>(histogram.counts.size()); ++value) {
                const FilterSetting setting{true, Condition::Equal, value, 0};
                // strengthOf is given no setting, so the session must hold this one before it is
                // asked; filterStrength gets the same setting directly.
                session.setFilter(filter, setting);
                const FilterStrength kept = session.strengthOf(pressed);
                const FilterStrength counted = filterStrength(pressed, setting, fresh);
                EXPECT_EQ(kept.passingCombinations, counted.passingCombinations)
                    << after << ", filter " << filter << " = " << value;
                EXPECT_EQ(kept.chosenPassing, counted.chosenPassing)
                    << after << ", filter " << filter << " = " << value;
                EXPECT_EQ(kept.combinations, counted.combinations) << after;
                EXPECT_EQ(kept.chosenCombinations, counted.chosenCombinations) << after;
                // The -1 keeps a missing count apart from a real count of 0.
                counts.push_back(counted.passingCombinations.value_or(-1));
                counts.push_back(counted.chosenPassing.value_or(-1));
            }
        }
        seen.insert(counts);
    };
    agreeWithAFreshCount("at start");
    ASSERT_TRUE(session.chooseForecastDate(session.state().draws.draw(30).date));
    agreeWithAFreshCount("another target");
    session.checkNumber(7, false, NumberCheckOrigin::LoadedChoice);
    agreeWithAFreshCount("a number left out");
    // The ten draws before the target moved one row on: each holds the numbers of the draw before it.
    for (int row = 29; row >= 20; --row) {
        // Rows are taken from 29 down to 20 so that row - 1 still holds its old numbers; going up
        // would copy the numbers of draw 19 into all ten. The draws are written directly into the
        // state, with no call that tells the session about it.
        session.stateForTests().draws.draw(row).numbers = session.state().draws.draw(row - 1).numbers;
    }
    agreeWithAFreshCount("changed draws");
    EXPECT_EQ(seen.size(), 4u); // the changes do move the counts
}

} // namespace
} // namespace quorvex
