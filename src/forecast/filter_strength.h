#pragma once

#include "filters/catalogue/catalogue.h"
#include "forecast/value_distributions.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// How strong a filter is: how often the real draws pass it on its chart against how often a random
// combination of the lottery passes the forecast's check of it at the same target. The real draws come
// from all N numbers, so chance is measured over every combination of them, never over the chosen
// numbers' combinations alone; the chosen numbers' share is a figure of its own.
namespace quorvex {

// The value distributions of both passes at one forecast target over one set of combinations.
struct CountedCombinations {
    forecast::PassDistributions first;
    forecast::PassDistributions second;
    std::int64_t combinations = 0;

    // The forecast's check of `filter` and its histogram; none when the forecast does not apply it here.
    struct Found {
        const forecast::Check* check = nullptr;
        const forecast::ValueHistogram* histogram = nullptr;
    };
    std::optional<Found> find(int filter) const;
};

struct ForecastDistributions {
    CountedCombinations all;    // every combination of the lottery, as if every number were chosen
    CountedCombinations chosen; // the combinations of the chosen numbers
};

// The input with every number of the lottery chosen.
ForecastInput withEveryNumberChosen(ForecastInput input);

ForecastDistributions forecastDistributions(const ForecastInput& input, int threads = 0);

// The distributions counted for the last input asked, kept so that a check is counted again only when the
// lottery or the number choice changes, or the target or a draw changes what it reads.
class KeptDistributions {
public:
    const ForecastDistributions& countedFor(const ForecastInput& input);

private:
    // What one set of combinations was counted for.
    struct CountedFor {
        std::string choice;
        std::optional<std::chrono::year_month_day> firstPassDate;
        std::optional<ForecastInput> secondPass;
    };
    static void recount(CountedCombinations& counted, CountedFor& countedFor, const ForecastInput& input);

    ForecastDistributions m_distributions;
    CountedFor m_all;
    CountedFor m_chosen;
};

struct FilterStrength {
    int filter = 0;
    FilterSetting setting;
    int passedDraws = 0; // the chart's hit count
    int judgedDraws = 0;
    // Over every combination of the lottery; none where the forecast has no check of the filter.
    std::optional<std::int64_t> passingCombinations;
    std::int64_t combinations = 0;
    // The values between which the middle 80 % of all combinations lie (10th to 90th percentile).
    std::optional<std::pair<int, int>> randomMiddle;
    // Over the combinations of the chosen numbers only.
    std::optional<std::int64_t> chosenPassing;
    std::int64_t chosenCombinations = 0;

    double realShare() const;
    std::optional<double> randomShare() const;
    std::optional<double> chosenShare() const;
    std::optional<double> lift() const; // real share over random share, where the random share is not 0
};

// `pressed`: the filter's button result (its values over the stored draws) for any setting of it.
FilterStrength filterStrength(const FilterResult& pressed, const FilterSetting& setting,
                              const ForecastDistributions& distributions);

// The base (and for "=" the band) of the filter's own condition that keeps at least `share` of the judged
// draws while letting the fewest of all combinations through; among equals, the one keeping most real
// draws, and among those the lowest base and band. None when no setting keeps that share, or the forecast
// has no check of the filter.
std::optional<FilterStrength> suggestSetting(const FilterResult& pressed, const FilterSetting& current,
                                             const ForecastDistributions& distributions, double share);

} // namespace quorvex
