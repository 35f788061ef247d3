#pragma once

#include "filters/catalogue/catalogue.h"
#include "forecast/value_distributions.h"

#include <cstdint>
#include <optional>

// How strong a filter is: how often the real draws pass it on its chart against how often any combination
// of the chosen numbers passes the forecast's check of it at the same target.
namespace quorvex {

// The value distributions of both passes at one forecast target.
struct ForecastDistributions {
    forecast::PassDistributions first;
    forecast::PassDistributions second;
    std::int64_t combinations = 0; // of the chosen numbers

    // The forecast's check of `filter` and its histogram; none when the forecast does not apply it here.
    struct Found {
        const forecast::Check* check = nullptr;
        const forecast::ValueHistogram* histogram = nullptr;
    };
    std::optional<Found> find(int filter) const;
};

ForecastDistributions forecastDistributions(const ForecastInput& input, int threads = 0);

struct FilterStrength {
    int filter = 0;
    FilterSetting setting;
    int passedDraws = 0; // the chart's hit count
    int judgedDraws = 0;
    std::optional<std::int64_t> passingCombinations; // none where the forecast has no check of the filter
    std::int64_t combinations = 0;
    // The values between which the middle 80 % of all combinations lie (10th to 90th percentile).
    std::optional<std::pair<int, int>> randomMiddle;

    double realShare() const;
    std::optional<double> randomShare() const;
    std::optional<double> lift() const; // real share over random share, where the random share is not 0
};

// `pressed`: the filter's button result (its values over the stored draws) for any setting of it.
FilterStrength filterStrength(const FilterResult& pressed, const FilterSetting& setting,
                              const ForecastDistributions& distributions);

// The base (and for "=" the band) of the filter's own condition that keeps at least `share` of the judged
// draws while letting the fewest combinations through; among equals, the one keeping most real draws.
// None when no setting keeps that share, or the forecast has no check of the filter.
std::optional<FilterStrength> suggestSetting(const FilterResult& pressed, const FilterSetting& current,
                                             const ForecastDistributions& distributions, double share);

} // namespace quorvex
