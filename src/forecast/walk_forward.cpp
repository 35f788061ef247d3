#include "forecast/walk_forward.h"

#include "filters/registry.h"
#include "forecast/combinations.h"
#include "forecast/compiled_pass.h"
#include "forecast/forecast_engine.h"
#include "forecast/forecast_plan.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace quorvex {
namespace {

using forecast::Check;
using forecast::PassPlan;

// A field added to Check must join the comparison below, or two different plans could pass for one.
static_assert(sizeof(Check) == 9 * sizeof(int), "compare every field of Check in sameCheck");

bool sameCheck(const Check& a, const Check& b) {
    return std::tie(a.filter, a.kind, a.p, a.q, a.parameter, a.table, a.column, a.lowest, a.highest,
                    a.excluded, a.stopTest) == std::tie(b.filter, b.kind, b.p, b.q, b.parameter, b.table,
                                                        b.column, b.lowest, b.highest, b.excluded,
                                                        b.stopTest);
}

bool samePlan(const PassPlan& a, const PassPlan& b) {
    return std::equal(a.checks.begin(), a.checks.end(), b.checks.begin(), b.checks.end(), sameCheck) &&
           a.additiveColumns == b.additiveColumns && a.additiveStride == b.additiveStride &&
           a.additive == b.additive && a.tables == b.tables && a.pairTables == b.pairTables;
}

using Combination = std::array<std::uint8_t, 6>;

// What the first pass leaves, shared by every target whose first-pass checks are the same: the sweep
// reads nothing else of the target.
struct FirstPass {
    PassPlan plan;
    bool stopped = false; // a first-pass filter left nothing
    std::int64_t afterPass1 = 0;
    std::vector<std::uint16_t> errors;
    // The combinations without error in index order, when few enough for the second pass to run.
    std::vector<std::int64_t> survivorIndices;
    std::vector<Combination> survivors;
};

// The same settings with every second-pass filter switched off, so that a run's counts are the first
// pass's own.
ForecastInput firstPassOnly(ForecastInput input) {
    for (const FilterInfo& filter : filterRegistry()) {
        if (filter.pass == ForecastPass::Second) {
            input.settings[filter.number].enabled = false;
        }
    }
    if (!forecast::planSecondPass(input).checks.empty()) {
        throw std::logic_error("a second-pass check that no setting switches off");
    }
    return input;
}

void collectSurvivors(const ForecastInput& input, FirstPass& first) {
    first.survivorIndices.reserve(static_cast<std::size_t>(first.afterPass1));
    first.survivors.reserve(static_cast<std::size_t>(first.afterPass1));
    forEachCombination(input.highestNumber, input.numbersPerDraw, [&](std::int64_t index, auto numbers) {
        if (first.errors[static_cast<std::size_t>(index)] == 0) {
            Combination combination{};
            std::copy(numbers.begin(), numbers.end(), combination.begin());
            first.survivorIndices.push_back(index);
            first.survivors.push_back(combination);
        }
    });
}

// Nothing when the run was cancelled.
Result<std::optional<FirstPass>> sweepFirstPass(const ForecastInput& target, const PassPlan& plan,
                                                const std::stop_token& stop,
                                                std::vector<std::uint16_t> recycled) {
    ForecastRunOptions options;
    options.keepEveryCount = true;
    options.recycledErrors = std::move(recycled);
    auto run = runForecast(firstPassOnly(target), stop, {}, std::move(options));
    if (!run) {
        return run.error();
    }
    if (run.value().outcome == ForecastOutcome::Cancelled) {
        return std::optional<FirstPass>{};
    }
    FirstPass first;
    first.plan = plan;
    first.stopped = run.value().outcome == ForecastOutcome::Stopped;
    first.afterPass1 = run.value().afterPass1.value_or(0);
    first.errors = std::move(run.value().errors);
    if (!first.stopped && first.afterPass1 < passTwoLimit) {
        collectSurvivors(target, first);
    }
    return std::optional<FirstPass>{std::move(first)};
}

// The index of the target row's draw among the combinations; -1 when it is none of them.
std::int64_t drawIndex(const ForecastInput& input, int row) {
    const RankedDraw& ranked = input.draws.rankedDraws[static_cast<std::size_t>(row - 1)];
    const auto index = combinationIndex({ranked.data(), static_cast<std::size_t>(input.numbersPerDraw)},
                                        input.highestNumber);
    return index >= 0 && index < binomial(input.highestNumber, input.numbersPerDraw) ? index : -1;
}

// As a whole forecast ends: a stop in the first pass keeps nothing, and 2 000 000 or more after it are kept
// without a second pass. A stop in the second pass needs no case of its own: it comes only when nothing is
// left.
WalkForwardTarget judgeTarget(const ForecastInput& target, int row, const FirstPass& first) {
    WalkForwardTarget result{row, target.draws.draw(row).date, 0, false};
    const std::int64_t index = drawIndex(target, row);
    if (first.stopped) {
        return result;
    }
    if (first.afterPass1 >= passTwoLimit) {
        result.survivors = first.afterPass1;
        result.survived = index >= 0 && first.errors[static_cast<std::size_t>(index)] == 0;
        return result;
    }
    const PassPlan second = forecast::planSecondPass(target);
    const forecast::CompiledPass judged(second, target.numbersPerDraw);
    for (std::size_t i = 0; i < first.survivors.size(); ++i) {
        if (judged.failures(first.survivors[i].data()) == 0) {
            ++result.survivors;
            result.survived = result.survived || first.survivorIndices[i] == index;
        }
    }
    return result;
}

void aimAt(ForecastInput& input, int row) {
    input.forecastRow = row;
    input.forecastDate = input.draws.draw(row).date;
}

// The targets of a check, each with its first-pass checks; those alike share one sweep, in whatever order
// their rows come (a date filter repeats its checks on dates with the same digits).
class Walk {
public:
    Walk(const ForecastInput& input, int fromRow, int toRow) : m_target(input), m_fromRow(fromRow) {
        for (int row = fromRow; row <= toRow; ++row) {
            aimAt(m_target, row);
            m_plans.push_back(forecast::planFirstPass(m_target));
        }
        m_judged.resize(m_plans.size());
    }

    // False when a stop request ended it.
    Result<bool> run(const std::stop_token& stop, const WalkForwardProgress& progress) {
        std::vector<std::uint16_t> recycled;
        for (std::size_t first = 0; first < m_plans.size(); ++first) {
            if (m_judged[first]) {
                continue;
            }
            aimAt(m_target, row(first));
            auto swept = sweepFirstPass(m_target, m_plans[first], stop, std::move(recycled));
            if (!swept) {
                return swept.error();
            }
            if (!swept.value() || !judgeAlike(first, *swept.value(), stop, progress)) {
                return false;
            }
            recycled = std::move(swept.value()->errors);
        }
        return true;
    }

    // The targets judged, in row order, with their totals summed in that order.
    WalkForward result(bool cancelled) const {
        WalkForward walk;
        walk.cancelled = cancelled;
        const auto combinations =
            static_cast<double>(binomial(m_target.highestNumber, m_target.numbersPerDraw));
        for (const auto& target : m_judged) {
            if (target) {
                walk.targets.push_back(*target);
                WalkForwardTarget& judged = walk.targets.back();
                judged.randomShare = static_cast<double>(target->survivors) / combinations;
                walk.survived += target->survived ? 1 : 0;
                walk.expectedRandom += judged.randomShare;
                judged.survivedSoFar = walk.survived;
                judged.expectedRandomSoFar = walk.expectedRandom;
            }
        }
        return walk;
    }

private:
    int row(std::size_t target) const { return m_fromRow + static_cast<int>(target); }

    bool judgeAlike(std::size_t first, const FirstPass& pass, const std::stop_token& stop,
                    const WalkForwardProgress& progress) {
        for (std::size_t target = first; target < m_plans.size(); ++target) {
            if (m_judged[target] || !samePlan(m_plans[target], pass.plan)) {
                continue;
            }
            if (stop.stop_requested()) {
                return false;
            }
            aimAt(m_target, row(target));
            m_judged[target] = judgeTarget(m_target, row(target), pass);
            ++m_done;
            if (progress) {
                progress(m_done, static_cast<int>(m_plans.size()));
            }
        }
        return true;
    }

    ForecastInput m_target;
    int m_fromRow;
    std::vector<PassPlan> m_plans;
    std::vector<std::optional<WalkForwardTarget>> m_judged;
    int m_done = 0;
};

} // namespace

Result<WalkForward> walkForward(const ForecastInput& input, int fromRow, int toRow, std::stop_token stop,
                                const WalkForwardProgress& progress) {
    Walk walk(input, fromRow, toRow);
    const auto finished = walk.run(stop, progress);
    if (!finished) {
        return finished.error();
    }
    return walk.result(!finished.value());
}

} // namespace quorvex
