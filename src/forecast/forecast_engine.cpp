#include "forecast/forecast_engine.h"

#include "filters/registry.h"
#include "forecast/combinations.h"
#include "forecast/compiled_pass.h"
#include "forecast/forecast_plan.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace quorvex {
namespace {

using forecast::addLanes;
using forecast::Check;
using forecast::CompiledPass;
using forecast::maxColumns;
using forecast::maxSlots;
using forecast::PassPlan;
using forecast::PrefixFacts;
using forecast::ValueKind;

// What one sweep over the combinations gathered.
struct SweepTotals {
    std::vector<std::int64_t> firstFailures; // per check, of the combinations without error before the pass
    std::int64_t withoutError = 0;           // combinations without error before the pass
    std::uint64_t numbersInPlay = 0;         // bits of the numbers in a combination without error after it
    bool cancelled = false;

    void add(const SweepTotals& other) {
        for (std::size_t i = 0; i < firstFailures.size(); ++i) {
            firstFailures[i] += other.firstFailures[i];
        }
        withoutError += other.withoutError;
        numbersInPlay |= other.numbersInPlay;
    }
};

// The first failures each worker of a sweep has counted so far, for the watch that reads them while the
// workers run. A worker writes only its own row, once per piece of the walk, so nothing on the way is
// locked; a count read later is never smaller than one read before, so the sums never go back.
class PublishedFailures {
public:
    PublishedFailures(int workers, std::size_t checks)
        : m_checks(checks), m_counts(static_cast<std::size_t>(workers) * checks) {}

    void publish(int worker, const std::vector<std::int64_t>& firstFailures) {
        std::atomic<std::int64_t>* row = m_counts.data() + static_cast<std::size_t>(worker) * m_checks;
        for (std::size_t check = 0; check < m_checks; ++check) {
            row[check].store(firstFailures[check], std::memory_order_relaxed);
        }
    }

    // Per check, the combinations without error before the pass that failed it first, over every worker.
    std::vector<std::int64_t> sum() const {
        std::vector<std::int64_t> sums(m_checks, 0);
        for (std::size_t at = 0; at < m_counts.size(); ++at) {
            sums[at % m_checks] += m_counts[at].load(std::memory_order_relaxed);
        }
        return sums;
    }

private:
    std::size_t m_checks;
    std::vector<std::atomic<std::int64_t>> m_counts;
};

// The share of a sweep done and, per check, the first failures counted so far.
using SweepProgress = std::function<void(double, const std::vector<std::int64_t>&)>;

// One pass over every combination: judges it by every check of the plan and adds to its error count.
class Sweep {
public:
    Sweep(const ForecastInput& input, const PassPlan& plan, bool firstPass,
          std::vector<std::uint16_t>& errors)
        : m_input(input), m_plan(plan), m_compiled(plan, input.numbersPerDraw), m_firstPass(firstPass),
          m_errors(errors), m_k(input.numbersPerDraw), m_n(input.highestNumber) {}

    SweepTotals run(int threads, std::stop_token stop, const SweepProgress& progress) {
        const auto tasks = prefixTasks();
        std::atomic<std::size_t> next{0};
        std::atomic<std::int64_t> done{0};
        std::atomic<int> workerCount{0};
        PublishedFailures published(progress ? threads : 0, m_plan.checks.size());
        SweepTotals totals = emptyTotals();
        std::mutex merge;
        const auto work = [&] {
            const int worker = workerCount++;
            SweepTotals local = emptyTotals();
            for (std::size_t task = next++; task < tasks.size(); task = next++) {
                if (stop.stop_requested()) {
                    local.cancelled = true;
                    break;
                }
                done += walkPrefix(tasks[task], local);
                if (progress) {
                    published.publish(worker, local.firstFailures);
                }
            }
            const std::lock_guard lock(merge);
            totals.add(local);
            totals.cancelled = totals.cancelled || local.cancelled;
        };
        std::vector<std::jthread> workers;
        for (int i = 1; i < threads; ++i) {
            workers.emplace_back(work);
        }
        if (progress) {
            workers.emplace_back(work);
            watch(done, published, progress, next, tasks.size(), stop);
        } else {
            work();
        }
        workers.clear();
        return totals;
    }

private:
    struct Task {
        std::uint8_t first;
        std::uint8_t second;
        std::int64_t offset;
    };

    SweepTotals emptyTotals() const {
        SweepTotals totals;
        totals.firstFailures.assign(m_plan.checks.size() + 1, 0);
        return totals;
    }

    // The walk is split by the first two numbers; each piece knows the index of its first combination.
    std::vector<Task> prefixTasks() const {
        std::vector<Task> tasks;
        std::int64_t offset = 0;
        for (int first = 1; first <= m_n - m_k + 1; ++first) {
            for (int second = first + 1; second <= m_n - m_k + 2; ++second) {
                tasks.push_back(
                    {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second), offset});
                offset += binomial(m_n - second, m_k - 2);
            }
        }
        return tasks;
    }

    void watch(const std::atomic<std::int64_t>& done, const PublishedFailures& published,
               const SweepProgress& progress, const std::atomic<std::size_t>& next, std::size_t tasks,
               const std::stop_token& stop) const {
        const auto total = static_cast<double>(m_errors.size());
        // A stopped run leaves tasks untaken: the watch ends with the stop request too.
        while (next.load() < tasks && !stop.stop_requested()) {
            progress(static_cast<double>(done.load()) / total, published.sum());
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    std::int64_t walkPrefix(const Task& task, SweepTotals& totals) {
        std::int64_t index = task.offset;
        if (m_k == 6) {
            walkFrom<6>(task, index, totals);
        } else {
            walkFrom<5>(task, index, totals);
        }
        return index - task.offset;
    }

    template <int K> void walkFrom(const Task& task, std::int64_t& index, SweepTotals& totals) {
        alignas(16) std::int16_t prefix[K - 1][maxColumns] = {};
        alignas(16) std::int16_t slots[maxSlots] = {}; // the padding lanes stay 0
        std::uint8_t c[K] = {task.first, task.second};
        const int stride = m_plan.additiveStride;
        addLanes(prefix[0], m_plan.additive.data() + task.first * stride, prefix[0], stride);
        addLanes(prefix[0], m_plan.additive.data() + task.second * stride, prefix[1], stride);
        descend<K, 2>(c, prefix, slots, index, totals);
    }

    // Chooses number `Depth` of the combination; the last one is chosen by the innermost loop, which
    // judges each combination with the sums of the numbers before it.
    template <int K, int Depth>
    void descend(std::uint8_t* c, std::int16_t (*prefix)[maxColumns], std::int16_t* slots,
                 std::int64_t& index, SweepTotals& totals) {
        const int stride = m_plan.additiveStride;
        PrefixFacts facts;
        int unchosenBefore = 0;
        if constexpr (Depth + 1 == K) {
            m_compiled.prefixValues(c, facts, slots);
            for (int i = 0; i < K - 1; ++i) {
                unchosenBefore += m_input.chosen[c[i]] ? 0 : 1;
            }
        }
        for (int number = c[Depth - 1] + 1; number <= m_n - (K - 1 - Depth); ++number) {
            c[Depth] = static_cast<std::uint8_t>(number);
            if constexpr (Depth + 1 == K) {
                judge(c, prefix[Depth - 1], facts, unchosenBefore + (m_input.chosen[number] ? 0 : 1), slots,
                      index++, totals);
            } else {
                addLanes(prefix[Depth - 1], m_plan.additive.data() + number * stride, prefix[Depth], stride);
                descend<K, Depth + 1>(c, prefix, slots, index, totals);
            }
        }
    }

    // `unchosen`: how many of the combination's numbers are not chosen.
    void judge(const std::uint8_t* c, const std::int16_t* additive, const PrefixFacts& facts, int unchosen,
               std::int16_t* slots, std::int64_t index, SweepTotals& totals) {
        const int before = m_firstPass ? unchosen : m_errors[index];
        const bool withoutError = before == 0;
        int failures = 0;
        std::size_t firstFailure = m_plan.checks.size();
        if (withoutError || m_input.withErrors) {
            m_compiled.values(c, additive, facts, slots);
            const auto [failed, earliest] = m_compiled.judge(slots, !m_input.withErrors);
            failures = failed;
            if (failed > 0) {
                firstFailure = static_cast<std::size_t>(earliest);
            }
        }
        const int added = m_input.withErrors ? failures : std::min(failures, 1);
        const int count = std::min(before + added, 0xFFFF);
        m_errors[index] = static_cast<std::uint16_t>(count);
        if (withoutError) {
            ++totals.withoutError;
            ++totals.firstFailures[firstFailure];
        }
        if (count == 0 && totals.numbersInPlay != m_everyNumber) {
            for (int i = 0; i < m_k; ++i) {
                totals.numbersInPlay |= std::uint64_t{1} << c[i];
            }
        }
    }

    const ForecastInput& m_input;
    const PassPlan& m_plan;
    CompiledPass m_compiled;
    bool m_firstPass;
    std::vector<std::uint16_t>& m_errors;
    int m_k;
    int m_n;
    std::uint64_t m_everyNumber = ((std::uint64_t{1} << (m_n + 1)) - 1) & ~std::uint64_t{1};
};

// The blocks a pass applied, in order, and where it stopped: the first block after which no combination
// is left without error, except the largest-number block, which makes no such test.
struct PassSteps {
    std::vector<BlockStep> steps;
    std::optional<int> stopFilter;
    std::int64_t remaining = 0;
};

PassSteps stepsOf(const PassPlan& plan, const SweepTotals& totals) {
    PassSteps result;
    result.remaining = totals.withoutError;
    for (std::size_t i = 0; i < plan.checks.size(); ++i) {
        result.remaining -= totals.firstFailures[i];
        result.steps.push_back({plan.checks[i].filter, result.remaining});
        if (result.remaining == 0 && plan.checks[i].stopTest) {
            result.stopFilter = plan.checks[i].filter;
            return result;
        }
    }
    return result;
}

// The figures of a pass under way. `before`: the combinations without error when the pass began; a block
// leaves those that neither it nor a block before it has ruled out so far. The display reaches the blocks
// in step with the share done, and stays on a block that already leaves nothing: the pass stops there.
ForecastProgress liveProgress(const PassPlan& plan, int pass, double done, std::int64_t before,
                              const std::vector<std::int64_t>& firstFailures, int appliedBefore) {
    ForecastProgress progress;
    progress.pass = pass;
    progress.done = done;
    progress.filtersApplied = appliedBefore;
    progress.remaining = before;
    const std::size_t count = plan.checks.size();
    std::int64_t remaining = before;
    for (std::size_t i = 0; i < count; ++i) {
        remaining -= firstFailures[i];
        progress.blocks.push_back({plan.checks[i].filter, remaining});
    }
    std::size_t reached = std::min(count, static_cast<std::size_t>(done * static_cast<double>(count)) + 1);
    for (std::size_t i = 0; i + 1 < reached; ++i) {
        if (progress.blocks[i].remaining == 0 && plan.checks[i].stopTest) {
            reached = i + 1;
            break;
        }
    }
    if (reached > 0) {
        progress.filtersApplied += static_cast<int>(reached);
        progress.currentFilter = progress.blocks[reached - 1].filter;
        progress.remaining = progress.blocks[reached - 1].remaining;
    }
    return progress;
}

// The figures of a pass that is over: the blocks it applied with their exact counts.
ForecastProgress passEnd(int pass, const PassSteps& steps, int applied) {
    ForecastProgress progress;
    progress.pass = pass;
    progress.done = 1;
    progress.filtersApplied = applied;
    progress.remaining = steps.remaining;
    progress.currentFilter = steps.steps.empty() ? 0 : steps.steps.back().filter;
    progress.blocks = steps.steps;
    return progress;
}

int countBits(std::uint64_t mask, int highestNumber) {
    int count = 0;
    for (int n = 1; n <= highestNumber; ++n) {
        count += (mask >> n) & 1u;
    }
    return count;
}

} // namespace

std::int64_t chosenCombinations(const ForecastInput& input) {
    int chosen = 0;
    for (int number = 1; number <= std::min(input.highestNumber, forecast::maxNumber); ++number) {
        chosen += input.chosen[number] ? 1 : 0;
    }
    return binomial(chosen, input.numbersPerDraw);
}

Result<ForecastResult> runForecast(const ForecastInput& input, std::stop_token stop,
                                   const ForecastProgressCallback& progress, ForecastRunOptions options) {
    int threads = options.threads;
    const auto emptyArrays = [&](ForecastResult& result) {
        if (!options.keepEveryCount) {
            result.errors.clear();
        }
    };
    const PassPlan first = forecast::planFirstPass(input);
    const PassPlan second = forecast::planSecondPass(input);
    if (threads <= 0) {
        threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    }
    ForecastResult result;
    result.total = binomial(input.highestNumber, input.numbersPerDraw);
    // The first pass writes every count, so recycled counts need no clearing.
    result.errors = std::move(options.recycledErrors);
    result.errors.resize(static_cast<std::size_t>(result.total));
    const auto reportEnd = [&](int pass, const PassSteps& steps) {
        if (progress) {
            progress(passEnd(pass, steps, static_cast<int>(result.steps.size())));
        }
    };
    const auto sweep = [&](const PassPlan& plan, bool firstPass, int pass, std::int64_t before) {
        Sweep walker(input, plan, firstPass, result.errors);
        SweepProgress onProgress;
        if (progress) {
            const int appliedBefore = static_cast<int>(result.steps.size());
            onProgress = [&, pass, before, appliedBefore](double done,
                                                          const std::vector<std::int64_t>& failures) {
                progress(liveProgress(plan, pass, done, before, failures, appliedBefore));
            };
        }
        return walker.run(threads, stop, onProgress);
    };
    const auto stopped = [&](int filter) {
        result.outcome = ForecastOutcome::Stopped;
        result.stopFilter = filter;
        if (const FilterInfo* info = findFilter(filter)) {
            result.stopPage = findTabSheet(info->tabSheet)->pageIndex;
        }
        emptyArrays(result);
        return result;
    };
    const auto cancelled = [&] {
        result = ForecastResult{};
        result.outcome = ForecastOutcome::Cancelled;
        return result;
    };

    const auto millisecondsSince = [](std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    const auto firstStarted = std::chrono::steady_clock::now();
    const SweepTotals firstTotals = sweep(first, true, 1, chosenCombinations(input));
    result.firstPassMilliseconds = millisecondsSince(firstStarted);
    if (firstTotals.cancelled) {
        return cancelled();
    }
    result.afterUnchosen = firstTotals.withoutError;
    PassSteps firstSteps = stepsOf(first, firstTotals);
    result.steps = firstSteps.steps;
    reportEnd(1, firstSteps);
    if (firstSteps.stopFilter) {
        return stopped(*firstSteps.stopFilter);
    }
    result.afterPass1 = firstSteps.remaining;
    if (firstSteps.remaining >= passTwoLimit) {
        result.outcome = ForecastOutcome::TooManyAfterPass1;
        return result;
    }

    const auto secondStarted = std::chrono::steady_clock::now();
    const SweepTotals secondTotals = sweep(second, false, 2, firstSteps.remaining);
    result.secondPassMilliseconds = millisecondsSince(secondStarted);
    if (secondTotals.cancelled) {
        return cancelled();
    }
    PassSteps secondSteps = stepsOf(second, secondTotals);
    result.steps.insert(result.steps.end(), secondSteps.steps.begin(), secondSteps.steps.end());
    reportEnd(2, secondSteps);
    if (secondSteps.stopFilter) {
        result.afterPass2 = 0; // a stop leaves nothing
        return stopped(*secondSteps.stopFilter);
    }
    result.afterPass2 = secondSteps.remaining;
    result.numbersInPlay = countBits(secondTotals.numbersInPlay, input.highestNumber);
    if (secondSteps.remaining == 0) {
        result.outcome = ForecastOutcome::NoneLeft;
        emptyArrays(result);
    } else if (secondSteps.remaining <= listLimit) {
        result.outcome = ForecastOutcome::Listed;
    } else {
        result.outcome = ForecastOutcome::TooManyAfterPass2;
        emptyArrays(result);
    }
    return result;
}

} // namespace quorvex
