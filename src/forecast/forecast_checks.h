#pragma once

#include "forecast/forecast_input.h"
#include "texts/localized_text.h"

#include <chrono>
#include <optional>
#include <vector>

namespace quorvex {

// Why the forecast button refuses to start: fewer than 15 stored draws, or a forecast date less than 12
// days after the date of draw row 12. Nothing when it may start.
std::optional<LocalizedText> forecastRefusal(const DrawTable& draws,
                                             std::optional<std::chrono::year_month_day> forecastDate);

// The numbers of 1..highestNumber that are not chosen, ascending.
std::vector<int> unchosenNumbers(const ForecastInput& input);
// The question asked before a forecast with unchosen numbers; nothing when every number is chosen.
std::optional<LocalizedText> unchosenQuestion(const ForecastInput& input);

} // namespace quorvex
