// A filter's strength on the shipped 5-of-36 draws: the real share is the chart's own hit count, the random
// share is what the forecast lets through, and a suggestion is the best setting keeping the share asked.
#include "filters/registry.h"
#include "forecast/filter_strength.h"
#include "reference_forecast.h"
#include "session/program_state.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvex {
namespace {

struct ShippedLottery {
    explicit ShippedLottery(std::string_view datIni) {
        testing::copyShippedProgramFolder(folder, datIni);
        EXPECT_TRUE(openProgramFolder(state, folder.path()).empty());
        distributions = forecastDistributions(state.forecastInput(false));
    }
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
    for (FilterSetting& other : input.settings.filters) {
        other.enabled = false;
    }
    input.settings[1] = {true, Condition::GreaterOrEqual, 1, 0};
    input.settings[2] = {true, Condition::LessOrEqual, 49, 0};
    input.settings[filter] = setting;
    const ForecastResult result = reference::referenceForecast(input);
    const auto step = std::ranges::find(result.steps, filter, &BlockStep::filter);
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
        setting.band = c.condition == Condition::Equal ? 1 : 0;
        const FilterResult pressed = lottery.press(c.filter, setting);
        const FilterStrength strength = filterStrength(pressed, setting, lottery.distributions);
        EXPECT_EQ(strength.passedDraws, pressed.hitCount) << c.filter;
        EXPECT_LE(strength.passedDraws, strength.judgedDraws) << c.filter;
        ASSERT_TRUE(strength.passingCombinations) << c.filter;
        EXPECT_EQ(*strength.passingCombinations,
                  referencePassing(lottery.state.forecastInput(false), c.filter, setting))
            << c.filter;
    }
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
        EXPECT_EQ(suggested->passedDraws, lottery.press(c.filter, suggested->setting).hitCount) << c.filter;
        EXPECT_EQ(*suggested->passingCombinations,
                  referencePassing(lottery.state.forecastInput(false), c.filter, suggested->setting))
            << c.filter;
        const FilterInfo& info = *findFilter(c.filter);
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

} // namespace
} // namespace quorvex
