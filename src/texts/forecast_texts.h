#pragma once

#include "texts/localized_text.h"

#include <cstdint>
#include <string>
#include <string_view>

// The messages of the forecast's checks, limits and stop, in both languages.
namespace quorvex::texts {

LocalizedText tooFewDrawsForForecast();
LocalizedText forecastDateTooEarly();
// `list`: the unchosen numbers, each preceded by " - ".
LocalizedText unchosenNumbersQuestion(std::string_view list);
LocalizedText forecastStopped();
LocalizedText tooManyAfterFirstPass(std::int64_t count);
LocalizedText tooManyAfterSecondPass();
LocalizedText wrongForecastDate();

} // namespace quorvex::texts
