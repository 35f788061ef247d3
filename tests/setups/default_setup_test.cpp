/*
 * Holds the start-up setup to three things: the bytes of the shipped start-up file, the filter
 * registry, and the draw histories shipped for each lottery. The first two tests compare the setup
 * with what the writer and the registry give. The last one loads every history and counts how many
 * draws each default filter lets through, taking the filter values from a separate table of small
 * functions so that an error in the program's own statistics cannot hide itself.
 */
#include "base/files.h"
#include "base/lottery_kinds.h"
#include "draws/draw_file.h"
#include "filters/registry.h"
#include "setups/default_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace quorvex {
namespace {

const std::filesystem::path shippedBd = std::filesystem::path(QUORVEX_SOURCE_DIR) / "data" / "bd";

// The comparison is byte for byte, so a change to the defaults, to the default date format or to
// the English texts written into the file calls for a regenerated 1-st.ini.
TEST(defaultSetup, theShippedStartUpFileIsExactlyWhatTheWriterMakes) {
    const auto shipped = readFileBytes(shippedBd / "1-st.ini");
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped.value(), focusFileBytes(defaultFocusSetup(), DateFormat(), Language::English))
        << "regenerate with scripts/make_shipped_data.sh";
}

TEST(defaultSetup, everyFilterRowNamesItsControlsAndEveryNumberIsChosen) {
    const FocusSetup setup = defaultFocusSetup();
    const std::vector<FocusFileRow> rows = focusFileRows(setup.settings, Language::English);
    for (const FilterInfo& filter : filterRegistry()) {
        // Filter numbers start at 1 and rows at 0: filter 1 is rows[0].
        const FocusFileRow& row = rows[static_cast<std::size_t>(filter.number - 1)];
        const FilterSetting& setting = setup.settings[filter.number];
        EXPECT_EQ(row[5], filter.button);
        EXPECT_EQ(row[7], filter.checkBox);
        // A filter with a spinner is written as two control names joined by a comma, in the form
        // "StaticText37,UpDown4"; a filter without one has its forecast code in the same field.
        const std::string controls =
            filter.spinner.upDown.empty()
                ? std::string(filter.forecastCode)
                : std::string(filter.spinner.display) + "," + std::string(filter.spinner.upDown);
        EXPECT_EQ(row[1], controls) << filter.number;
        EXPECT_NE(setting.condition, Condition::None) << filter.number;
        // Only a spinner has limits, so the base of other filters is not held to a range.
        if (!filter.spinner.upDown.empty()) {
            EXPECT_TRUE(setting.base >= filter.spinner.minimum && setting.base <= filter.spinner.maximum)
                << filter.number;
        }
        EXPECT_FALSE(filter.sixNumbersOnly && setting.enabled)
            << "a 5-number lottery could not use " << filter.number;
    }
    EXPECT_EQ(setup.settings.firstDrawDate.year, 2011);
    EXPECT_EQ(setup.numbers.chosenCount(49), 49);
    EXPECT_TRUE(setup.notebook.empty());
}

// The values of the filters the start-up setup switches on, computed here independently of the
// program's statistics.
const std::map<int, std::function<int(const std::vector<int>&)>> independentValues{
    {1, [](const auto& d) { return *std::ranges::max_element(d); }},
    {2, [](const auto& d) { return *std::ranges::min_element(d); }},
    {3, [](const auto& d) { return *std::ranges::max_element(d) - *std::ranges::min_element(d); }},
    {6,
     [](const auto& d) {
         return static_cast<int>(std::ranges::count_if(d, [](int n) { return n % 2 == 0; }));
     }},
    {11,
     [](const auto& d) {
         // The list holds 1 beside the primes up to 47, so 1, 2, 4, 9, 13 gives 3 and not 2.
         const std::set<int> listed{1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
         return static_cast<int>(std::ranges::count_if(d, [&](int n) { return listed.contains(n); }));
     }},
    {21,
     [](const auto& d) {
         std::set<int> tens;
         for (int n : d) {
             // Taking 1 off first puts 10 with 1 to 9 and 20 with 11 to 19: the numbers 3, 10, 11,
             // 20, 36 fall into groups 0, 0, 1, 1, 3, which gives 3.
             tens.insert((n - 1) / 10);
         }
         return static_cast<int>(tens.size());
     }},
};

TEST(defaultSetup, eachEnabledFilterLetsFourFifthsOfEveryShippedHistoryThrough) {
    for (const auto& kind : lotteryKinds) {
        const auto draws =
            loadDrawTable(shippedBd / std::string(kind.lotteryName) / "bd_statist" / "bd_statist.txt",
                          {kind.numbersPerDraw, kind.highestNumber});
        ASSERT_TRUE(draws) << kind.lotteryName;
        const DrawTable& table = draws.value();
        for (const DefaultFilterSetting& setting : defaultEnabledFilters()) {
            // Stops the test with a message when a newly enabled default has no function here; the
            // lookup with at() below would throw instead.
            ASSERT_TRUE(independentValues.contains(setting.number))
                << "no independent check of " << setting.number;
            int passed = 0;
            for (const RankedDraw& ranked : table.rankedDraws) {
                // Only the first numbersPerDraw places of a ranked draw are taken, so places
                // beyond them cannot change a minimum or a count.
                const std::vector<int> numbers(ranked.begin(), ranked.begin() + kind.numbersPerDraw);
                passed +=
                    meetsCondition(parseCondition(setting.condition),
                                   independentValues.at(setting.number)(numbers), setting.base, setting.band);
            }
            // Four fifths in whole numbers, without rounding: of 50 stored draws at least 40 have
            // to pass.
            EXPECT_GE(passed * 5, table.drawsStored * 4) << kind.lotteryName << " filter " << setting.number;
        }
    }
}

} // namespace
} // namespace quorvex
