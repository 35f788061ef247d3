#pragma once

#include "texts/localized_text.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The messages of the forecast's checks, limits and stop, in both languages.
namespace quorvex::texts {

LocalizedText tooFewDrawsForForecast();
LocalizedText forecastDateTooEarly();
LocalizedText unchosenNumbersQuestion(std::span<const int> unchosenNumbers);
LocalizedText forecastStopped();
LocalizedText tooManyAfterFirstPass(std::int64_t count);
LocalizedText tooManyAfterSecondPass();
LocalizedText wrongForecastDate();

// The window during a forecast run.
LocalizedText forecastButtonHint();  // `BitBtn17`
LocalizedText stopForecastCaption(); // the stop button of a running forecast
LocalizedText stopForecastHint();
LocalizedText forecastCancelled();            // after the stop button
LocalizedText digitsAndDatesOfAllDrawsFoot(); // the chart's foot when the button is pressed
LocalizedText statisticsProcessing();         // `StaticText18` while it runs
LocalizedText statisticsProcessed();          // `StaticText18` after a listing
LocalizedText filterAllSelectedWithoutDate(); // `StaticText4` during the first pass
LocalizedText filterAllSelected();            // `StaticText4` during the second pass
LocalizedText filterNotSelectedFoot();        // the chart's foot during the run

} // namespace quorvex::texts
