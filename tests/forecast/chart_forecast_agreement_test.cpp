// Every filter's chart value of a stored draw against the forecast's judgement of that draw's numbers: a
// forecast of the draw's own row, set to "=" its chart value, must keep it, and set to "<>" drop it.
#include "draws/draw_file.h"
#include "filters/catalogue/catalogue.h"
#include "filters/overlay.h"
#include "filters/registry.h"
#include "forecast/combinations.h"
#include "forecast/forecast_engine.h"
#include "forecast/forecast_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace quorvex {
namespace {

// Filters whose chart and forecast are meant to read different things; only these are skipped.
struct KnownDifference {
    int first;
    int last;
    const char* reason;
};
constexpr KnownDifference knownDifferences[] = {
    {262, 267,
     "chart: distance from the average of the last 7 draws; forecast: of every draw before the row"},
};

bool isKnownDifference(int filter) {
    return std::ranges::any_of(knownDifferences, [filter](const KnownDifference& known) {
        return known.first <= filter && filter <= known.last;
    });
}

struct Lottery {
    const char* name;
    int numbersPerDraw;
    int highestNumber;
};

void PrintTo(const Lottery& lottery, std::ostream* out) {
    *out << lottery.name;
}

DrawTable shippedDraws(const Lottery& lottery) {
    const auto path =
        std::filesystem::path(QUORVEX_SOURCE_DIR) / "data/bd" / lottery.name / "bd_statist/bd_statist.txt";
    return loadDrawTable(path, {lottery.numbersPerDraw, lottery.highestNumber}).value();
}

// A forecast of stored row `row` whose only chosen numbers are that draw's, so that it judges exactly
// one combination, with every filter off. Filters 1 and 2 run whatever their flag: they accept every
// combination unless the filter under test is one of them.
ForecastInput oneDrawForecast(const Lottery& lottery, const DrawTable& draws, int row) {
    ForecastInput input;
    input.numbersPerDraw = lottery.numbersPerDraw;
    input.highestNumber = lottery.highestNumber;
    input.draws = draws;
    input.forecastRow = row;
    input.forecastDate = draws.draw(row).date;
    for (int i = 0; i < lottery.numbersPerDraw; ++i) {
        input.chosen[draws.rankedDraws[row - 1][i]] = true;
    }
    input.settings[1] = {true, Condition::GreaterOrEqual, 1, 0};
    input.settings[2] = {true, Condition::LessOrEqual, 49, 0};
    return input;
}

// A filter under test: the conditions that keep and drop a draw whose chart value is `value`.
struct TestedFilter {
    int filter;
    int value;
    FilterSetting keeping;
    FilterSetting dropping;
};

TestedFilter testedFilter(const FilterInfo& filter, int value) {
    const FilterSetting equal{true, Condition::Equal, value, 0};
    const FilterSetting notEqual{true, Condition::NotEqual, value, 0};
    if (filter.kind == FilterKind::TwoCondition && value == 0) {
        return {filter.number, value, notEqual, equal};
    }
    return {filter.number, value, equal, notEqual};
}

std::set<int> filtersOf(const forecast::PassPlan& plan) {
    std::set<int> filters;
    for (const forecast::Check& check : plan.checks) {
        filters.insert(check.filter);
    }
    return filters;
}

// What a forecast made of the one combination: kept (listed as the one left) and its error count.
struct Judgement {
    bool kept;
    int errors;
    ForecastOutcome outcome;
};

// One stored row of one lottery: every tested filter's chart value there and the forecast of that row.
// Forecasting one combination still walks every combination, so the filters are first judged together
// (every one set to keep the draw, then every one of a pass set to drop it, counting the failed checks)
// and only one at a time when that shows a disagreement, to name the filters.
class RowAgreement {
public:
    RowAgreement(const Lottery& lottery, const DrawTable& draws, int row)
        : m_lottery(lottery), m_row(row), m_base(oneDrawForecast(lottery, draws, row)) {
        const DateFormat format;
        const FilterContext context{draws, lottery.numbersPerDraw, lottery.highestNumber, format,
                                    row,   draws.draw(row).date};
        for (const FilterInfo& filter : filterRegistry()) {
            if (!filterPresent(filter.number, lottery.numbersPerDraw) || isKnownDifference(filter.number)) {
                continue;
            }
            const auto chart = computeFilter(filter.number, context);
            EXPECT_TRUE(chart.has_value()) << where(filter.number) << ": no chart";
            if (chart) {
                m_filters.push_back(testedFilter(filter, chart->values[row - 1]));
            }
        }
        const auto ranked = draws.rankedDraws[row - 1];
        m_combination =
            combinationIndex(std::span(ranked.data(), lottery.numbersPerDraw), lottery.highestNumber);
    }

    // Every tested filter has a block in one of the passes.
    void expectEveryFilterJudged() {
        const ForecastInput input = withSettings([](const TestedFilter& f) { return f.keeping; });
        std::set<int> judged = filtersOf(forecast::planFirstPass(input));
        judged.merge(filtersOf(forecast::planSecondPass(input)));
        std::set<int> tested;
        for (const TestedFilter& f : m_filters) {
            tested.insert(f.filter);
        }
        EXPECT_EQ(judged, tested) << where(0);
    }

    void expectKeptByEveryFilter() {
        if (run(withSettings([](const TestedFilter& f) { return f.keeping; })).kept) {
            return;
        }
        ADD_FAILURE() << where(0) << ": the draw fails a filter set to its chart value";
        for (const TestedFilter& f : m_filters) {
            const Judgement judgement = run(withOnly(f.filter, f.keeping));
            EXPECT_TRUE(judgement.kept) << where(f.filter) << " chart value " << f.value << ", \""
                                        << conditionText(f.keeping.condition) << "\" drops it (outcome "
                                        << static_cast<int>(judgement.outcome) << ")";
        }
    }

    // A stop after the first pass leaves the second unrun, so each pass's filters are dropped in a run of
    // their own, with the other pass's filters off. Judging every combination by every filter is what
    // makes these runs slow; the fewer filters each applies, the better.
    void expectDroppedByEveryFilter() {
        const std::set<int> firstPass =
            filtersOf(forecast::planFirstPass(withSettings([](const TestedFilter& f) { return f.keeping; })));
        for (const bool inFirstPass : {true, false}) {
            std::vector<TestedFilter> ofPass;
            std::ranges::copy_if(m_filters, std::back_inserter(ofPass), [&](const TestedFilter& f) {
                return firstPass.contains(f.filter) == inFirstPass;
            });
            ForecastInput input = m_base;
            for (const TestedFilter& f : ofPass) {
                input.settings[f.filter] = f.dropping;
            }
            input.withErrors = true;
            if (run(input).errors == static_cast<int>(ofPass.size())) {
                continue;
            }
            ADD_FAILURE() << where(0) << ": a filter set against its chart value keeps the draw";
            for (const TestedFilter& f : ofPass) {
                EXPECT_FALSE(run(withOnly(f.filter, f.dropping)).kept)
                    << where(f.filter) << " chart value " << f.value << ", \""
                    << conditionText(f.dropping.condition) << "\" keeps it";
            }
        }
    }

private:
    template <class Choose> ForecastInput withSettings(Choose choose) const {
        ForecastInput input = m_base;
        for (const TestedFilter& f : m_filters) {
            input.settings[f.filter] = choose(f);
        }
        return input;
    }

    ForecastInput withOnly(int filter, const FilterSetting& setting) const {
        ForecastInput input = m_base;
        input.settings[filter] = setting;
        return input;
    }

    // Every count is kept, also after a stop; the counts' storage is reused from run to run.
    Judgement run(const ForecastInput& input) {
        ForecastRunOptions options = ForecastRunOptions::withThreads(1);
        options.keepEveryCount = true;
        options.recycledErrors = std::move(m_errors);
        ForecastResult result = runForecast(input, {}, {}, std::move(options)).value();
        m_errors = std::move(result.errors);
        const bool kept = result.outcome == ForecastOutcome::Listed && result.afterPass2 == 1;
        return {kept, m_errors.at(static_cast<std::size_t>(m_combination)), result.outcome};
    }

    std::string where(int filter) const {
        std::ostringstream text;
        text << m_lottery.name << " row " << m_row;
        if (filter != 0) {
            text << " filter " << filter;
        }
        return text.str();
    }

    Lottery m_lottery;
    int m_row;
    ForecastInput m_base;
    std::vector<TestedFilter> m_filters;
    std::int64_t m_combination = 0;
    std::vector<std::uint16_t> m_errors;
};

class ChartForecastAgreement : public ::testing::TestWithParam<Lottery> {};

TEST_P(ChartForecastAgreement, theForecastKeepsAStoredDrawExactlyWhenItsChartValueMeetsTheCondition) {
    const Lottery lottery = GetParam();
    const DrawTable draws = shippedDraws(lottery);
    // From row 13 on every draw a filter looks back at (ten at most) is in the table, so no value is missing.
    for (const int row : {13, 30, draws.drawsStored}) {
        RowAgreement agreement(lottery, draws, row);
        agreement.expectEveryFilterJudged();
        agreement.expectKeptByEveryFilter();
        agreement.expectDroppedByEveryFilter();
    }
}

INSTANTIATE_TEST_SUITE_P(shippedDraws, ChartForecastAgreement,
                         ::testing::Values(Lottery{"6_45", 6, 45}, Lottery{"5_36", 5, 36}),
                         [](const auto& info) { return std::string("lottery_") + info.param.name; });

} // namespace
} // namespace quorvex
