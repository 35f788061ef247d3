#include "forecast/filter_strength.h"

#include "filters/registry.h"
#include "forecast/forecast_engine.h"

#include <algorithm>

namespace quorvex {
namespace {

std::optional<CountedCombinations::Found> findIn(const forecast::PassDistributions& pass, int filter) {
    for (std::size_t index = 0; index < pass.plan.checks.size(); ++index) {
        if (pass.plan.checks[index].filter == filter) {
            return CountedCombinations::Found{&pass.plan.checks[index], &pass.histograms[index]};
        }
    }
    return std::nullopt;
}

// The smallest value with at least `share` of the combinations at or below it.
int percentile(const forecast::ValueHistogram& histogram, double share) {
    const auto wanted = static_cast<double>(histogram.total()) * share;
    std::int64_t seen = 0;
    for (std::size_t at = 0; at < histogram.counts.size(); ++at) {
        seen += histogram.counts[at];
        if (static_cast<double>(seen) >= wanted) {
            return histogram.lowestValue + static_cast<int>(at);
        }
    }
    return histogram.lowestValue + static_cast<int>(histogram.counts.size()) - 1;
}

// A histogram summed once from its low end, so that the combinations any range lets through take two
// reads: a suggestion weighs tens of thousands of ranges over the same histogram.
class CumulativeCounts {
public:
    explicit CumulativeCounts(const forecast::ValueHistogram& histogram)
        : m_histogram(histogram), m_below(histogram.counts.size() + 1, 0) {
        for (std::size_t at = 0; at < histogram.counts.size(); ++at) {
            m_below[at + 1] = m_below[at] + histogram.counts[at];
        }
    }

    // As forecast::passingCount reads the check's range.
    std::int64_t passing(const forecast::Check& check) const {
        const long long lowestValue = m_histogram.lowestValue;
        const long long top = lowestValue + static_cast<long long>(m_histogram.counts.size()) - 1;
        const long long from = std::max<long long>(check.lowest, lowestValue);
        const long long to = std::min<long long>(check.highest, top);
        if (from > to) {
            return 0;
        }
        std::int64_t passing = m_below[static_cast<std::size_t>(to - lowestValue + 1)] -
                               m_below[static_cast<std::size_t>(from - lowestValue)];
        if (check.excluded >= from && check.excluded <= to) {
            passing -= m_histogram.count(check.excluded);
        }
        return passing;
    }

private:
    const forecast::ValueHistogram& m_histogram;
    std::vector<std::int64_t> m_below; // m_below[i]: the combinations of the i lowest values
};

// The lottery and the chosen numbers: distributions counted for others share nothing with these.
std::string choiceKey(const ForecastInput& input) {
    std::string key = std::to_string(input.numbersPerDraw) + "/" + std::to_string(input.highestNumber) + "/";
    for (int number = 1; number <= input.highestNumber; ++number) {
        key += input.chosen[number] ? '1' : '0';
    }
    return key;
}

// What the second pass reads besides: the target row and date, and the stored draws.
bool sameTargetAndDraws(const ForecastInput& input, const ForecastInput& counted) {
    return input.forecastRow == counted.forecastRow && input.forecastDate == counted.forecastDate &&
           sameDraws(input.draws, counted.draws);
}

std::optional<std::int64_t> passingOver(const CountedCombinations& counted, int filter,
                                        const FilterSetting& setting) {
    if (const auto found = counted.find(filter)) {
        return forecast::passingCount(*found->histogram, forecast::withSetting(*found->check, setting));
    }
    return std::nullopt;
}

std::optional<double> shareOf(const std::optional<std::int64_t>& passing, std::int64_t combinations) {
    if (!passing || combinations == 0) {
        return std::nullopt;
    }
    return static_cast<double>(*passing) / static_cast<double>(combinations);
}

} // namespace

std::optional<CountedCombinations::Found> CountedCombinations::find(int filter) const {
    if (auto found = findIn(first, filter)) {
        return found;
    }
    return findIn(second, filter);
}

ForecastInput withEveryNumberChosen(ForecastInput input) {
    for (int number = 1; number <= std::min(input.highestNumber, forecast::maxNumber); ++number) {
        input.chosen[number] = true;
    }
    return input;
}

ForecastDistributions forecastDistributions(const ForecastInput& input, int threads) {
    const auto count = [threads](const ForecastInput& counted) {
        CountedCombinations combinations;
        combinations.first = forecast::valueDistributions(counted, ForecastPass::First, threads);
        combinations.second = forecast::valueDistributions(counted, ForecastPass::Second, threads);
        combinations.combinations = chosenCombinations(counted);
        return combinations;
    };
    ForecastDistributions distributions;
    const ForecastInput everyNumber = withEveryNumberChosen(input);
    distributions.all = count(everyNumber);
    distributions.chosen = choiceKey(everyNumber) == choiceKey(input) ? distributions.all : count(input);
    return distributions;
}

const ForecastDistributions& KeptDistributions::countedFor(const ForecastInput& input) {
    const ForecastInput everyNumber = withEveryNumberChosen(input);
    recount(m_distributions.all, m_all, everyNumber);
    // Every number chosen, as the shipped setups have it: the chosen numbers' counts are the lottery's.
    if (choiceKey(everyNumber) == choiceKey(input)) {
        m_distributions.chosen = m_distributions.all;
        m_chosen = m_all;
    } else {
        recount(m_distributions.chosen, m_chosen, input);
    }
    return m_distributions;
}

void KeptDistributions::recount(CountedCombinations& counted, CountedFor& countedFor,
                                const ForecastInput& input) {
    std::string choice = choiceKey(input);
    const bool sameChoice = choice == countedFor.choice;
    // The first pass reads no stored draw; a new target date or draw changes only the checks that read
    // them, and every other check keeps its counts.
    if (!sameChoice || input.forecastDate != countedFor.firstPassDate) {
        counted.first = forecast::valueDistributions(input, ForecastPass::First, 0, {},
                                                     sameChoice ? &counted.first : nullptr);
        countedFor.firstPassDate = input.forecastDate;
    }
    if (!sameChoice || !countedFor.secondPass || !sameTargetAndDraws(input, *countedFor.secondPass)) {
        counted.second = forecast::valueDistributions(input, ForecastPass::Second, 0, {},
                                                      sameChoice ? &counted.second : nullptr);
        countedFor.secondPass = input;
    }
    counted.combinations = chosenCombinations(input);
    countedFor.choice = std::move(choice);
}

double FilterStrength::realShare() const {
    return judgedDraws > 0 ? static_cast<double>(passedDraws) / judgedDraws : 0;
}

std::optional<double> FilterStrength::randomShare() const {
    return shareOf(passingCombinations, combinations);
}

std::optional<double> FilterStrength::chosenShare() const {
    return shareOf(chosenPassing, chosenCombinations);
}

std::optional<double> FilterStrength::lift() const {
    const auto random = randomShare();
    if (!random || *random == 0) {
        return std::nullopt;
    }
    return realShare() / *random;
}

FilterStrength filterStrength(const FilterResult& pressed, const FilterSetting& setting,
                              const ForecastDistributions& distributions) {
    FilterStrength strength;
    strength.filter = pressed.filter;
    strength.setting = setting;
    strength.passedDraws = buttonHits(pressed, setting);
    strength.judgedDraws = judgedDraws(pressed, setting.condition);
    strength.combinations = distributions.all.combinations;
    strength.passingCombinations = passingOver(distributions.all, pressed.filter, setting);
    if (const auto found = distributions.all.find(pressed.filter); found && found->histogram->total() > 0) {
        strength.randomMiddle = {percentile(*found->histogram, 0.1), percentile(*found->histogram, 0.9)};
    }
    strength.chosenCombinations = distributions.chosen.combinations;
    strength.chosenPassing = passingOver(distributions.chosen, pressed.filter, setting);
    return strength;
}

std::optional<FilterStrength> suggestSetting(const FilterResult& pressed, const FilterSetting& current,
                                             const ForecastDistributions& distributions, double share) {
    const FilterInfo* info = findFilter(pressed.filter);
    const auto found = distributions.all.find(pressed.filter);
    const int judged = judgedDraws(pressed, current.condition);
    if (info == nullptr || info->kind != FilterKind::FourCondition || !found || judged == 0) {
        return std::nullopt;
    }
    const CumulativeCounts cumulative(*found->histogram);
    // With "=" every band up to the width of the values' range, beyond which a band lets nothing more
    // through.
    const int valueRange = static_cast<int>(found->histogram->counts.size());
    const int lastBand = current.condition == Condition::Equal ? std::min(maximumBand, valueRange) : 0;
    std::optional<FilterSetting> best;
    std::int64_t bestPassing = 0;
    int bestPassed = 0;
    // With "=" a wider band lets through the same draws and combinations and more: a base whose widest
    // band keeps too few draws has no band that keeps enough, and once a band lets more combinations
    // through than the best so far, every wider one does too.
    const auto keepsEnough = [&](int passed) { return static_cast<double>(passed) / judged >= share; };
    for (int base = info->spinner.minimum; base <= info->spinner.maximum; ++base) {
        FilterSetting candidate = current;
        candidate.base = base;
        candidate.band = lastBand;
        if (!keepsEnough(buttonHits(pressed, candidate))) {
            continue;
        }
        for (int band = 0; band <= lastBand; ++band) {
            candidate.band = band;
            const std::int64_t passing = cumulative.passing(forecast::withSetting(*found->check, candidate));
            if (best && passing > bestPassing) {
                break;
            }
            const int passed = buttonHits(pressed, candidate);
            if (!keepsEnough(passed)) {
                continue;
            }
            if (!best || passing < bestPassing || (passing == bestPassing && passed > bestPassed)) {
                best = candidate;
                bestPassing = passing;
                bestPassed = passed;
            }
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return filterStrength(pressed, *best, distributions);
}

} // namespace quorvex
