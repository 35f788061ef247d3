#include "forecast/filter_strength.h"

#include "filters/registry.h"
#include "forecast/forecast_engine.h"

#include <algorithm>

namespace quorvex {
namespace {

std::optional<ForecastDistributions::Found> findIn(const forecast::PassDistributions& pass, int filter) {
    for (std::size_t index = 0; index < pass.plan.checks.size(); ++index) {
        if (pass.plan.checks[index].filter == filter) {
            return ForecastDistributions::Found{&pass.plan.checks[index], &pass.histograms[index]};
        }
    }
    return std::nullopt;
}

// The settings a suggestion tries: every base of the filter's spinner, and with "=" every band up to the
// width of the values' range, beyond which a band lets nothing more through.
std::vector<FilterSetting> candidateSettings(const FilterInfo& info, const FilterSetting& current,
                                             const forecast::ValueHistogram& histogram) {
    std::vector<FilterSetting> candidates;
    const int valueRange = static_cast<int>(histogram.counts.size());
    const int lastBand = current.condition == Condition::Equal ? std::min(maximumBand, valueRange) : 0;
    for (int base = info.spinner.minimum; base <= info.spinner.maximum; ++base) {
        for (int band = 0; band <= lastBand; ++band) {
            FilterSetting candidate = current;
            candidate.base = base;
            candidate.band = band;
            candidates.push_back(candidate);
        }
    }
    return candidates;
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

bool better(const FilterStrength& candidate, const std::optional<FilterStrength>& best) {
    if (!best) {
        return true;
    }
    if (*candidate.passingCombinations != *best->passingCombinations) {
        return *candidate.passingCombinations < *best->passingCombinations;
    }
    return candidate.passedDraws > best->passedDraws;
}

} // namespace

std::optional<ForecastDistributions::Found> ForecastDistributions::find(int filter) const {
    if (auto found = findIn(first, filter)) {
        return found;
    }
    return findIn(second, filter);
}

ForecastDistributions forecastDistributions(const ForecastInput& input, int threads) {
    ForecastDistributions distributions;
    distributions.first = forecast::valueDistributions(input, ForecastPass::First, threads);
    distributions.second = forecast::valueDistributions(input, ForecastPass::Second, threads);
    distributions.combinations = chosenCombinations(input);
    return distributions;
}

double FilterStrength::realShare() const {
    return judgedDraws > 0 ? static_cast<double>(passedDraws) / judgedDraws : 0;
}

std::optional<double> FilterStrength::randomShare() const {
    if (!passingCombinations || combinations == 0) {
        return std::nullopt;
    }
    return static_cast<double>(*passingCombinations) / static_cast<double>(combinations);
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
    strength.combinations = distributions.combinations;
    if (const auto found = distributions.find(pressed.filter)) {
        strength.passingCombinations =
            forecast::passingCount(*found->histogram, forecast::withSetting(*found->check, setting));
        if (found->histogram->total() > 0) {
            strength.randomMiddle = {percentile(*found->histogram, 0.1), percentile(*found->histogram, 0.9)};
        }
    }
    return strength;
}

std::optional<FilterStrength> suggestSetting(const FilterResult& pressed, const FilterSetting& current,
                                             const ForecastDistributions& distributions, double share) {
    const FilterInfo* info = findFilter(pressed.filter);
    const auto found = distributions.find(pressed.filter);
    if (info == nullptr || info->kind != FilterKind::FourCondition || !found) {
        return std::nullopt;
    }
    std::optional<FilterStrength> best;
    for (const FilterSetting& candidate : candidateSettings(*info, current, *found->histogram)) {
        const FilterStrength strength = filterStrength(pressed, candidate, distributions);
        if (strength.judgedDraws > 0 && strength.realShare() >= share && better(strength, best)) {
            best = strength;
        }
    }
    return best;
}

} // namespace quorvex
