#pragma once

#include "filters/filter_statistics.h"
#include "texts/localized_text.h"

#include <vector>

// The number-frequency tool of the digit page (`BitBtn277`): how often each lottery number came out in
// the last draws before the forecast, optionally only on the forecast date's weekday.
namespace quorvex {

struct FrequencyToolInput {
    int spinnerPosition = 10;     // `UpDown26`: how many draws back from the last one
    bool sameWeekdayOnly = false; // `CheckBox241`
};

// One point of the chart: a lottery number and how many counted draws hold it.
struct FrequencyPoint {
    int number;
    int count;
    bool operator==(const FrequencyPoint&) const = default;
};

// What the window shows after the tool ran.
struct FrequencyChart {
    bool dateReadable = false; // the forecast date names a calendar day; otherwise the tool does nothing
    int spinnerMaximum = 1;    // the spinner's new range is 1..spinnerMaximum
    int spinnerPosition = 1;   // the position clamped into that range
    int firstDraw = 0;         // F
    int lastDraw = 0;          // L
    bool plotted = false;      // false when the window would start at draw 3 or earlier: chart and foot stay
    LocalizedText title;       // the chart title, set whenever the date is readable
    LocalizedText foot;        // set only when plotted
    LocalizedText weekday;     // the forecast date's weekday name
    std::vector<FrequencyPoint> points; // on the base line series, numbers 1..highestNumber, when plotted
};

// Counts draws F..L: L is the last stored draw when the forecast is after it, else the draw before the
// forecast row; F = L - spinner position + 1.
FrequencyChart numberFrequency(const FilterContext& context, const FrequencyToolInput& input);

} // namespace quorvex
