/*
 * Turns the draw table, forecast date and number choice into a text for the caller, or an empty
 * optional when nothing stands against starting.
 */
#include "forecast/forecast_checks.h"

#include "texts/forecast_texts.h"

#include <chrono>

namespace quorvex {
namespace {

constexpr int rowOfEarliestWindow = 12;
constexpr int daysAfterIt = 12;

} // namespace

std::optional<LocalizedText> forecastRefusal(const DrawTable& draws,
                                             std::optional<std::chrono::year_month_day> forecastDate) {
    // Tested first, so that row 12 is read below only once enough draws are stored.
    if (draws.drawsStored < fewestDrawsForForecast) {
        return texts::tooFewDrawsForForecast();
    }
    const auto twelfthDate = draws.draw(rowOfEarliestWindow).date;
    // A missing date is refused too. With row 12 on 1 March, 12 March (11 days) is refused and 13
    // March passes.
    if (!forecastDate ||
        (std::chrono::sys_days{*forecastDate} - std::chrono::sys_days{twelfthDate}).count() < daysAfterIt) {
        return texts::forecastDateTooEarly();
    }
    return std::nullopt;
}

std::vector<int> unchosenNumbers(const ForecastInput& input) {
    std::vector<int> numbers;
    for (int number = 1; number <= input.highestNumber; ++number) {
        // Indexed by the number itself, so entry 0 is not read here.
        if (!input.chosen[number]) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

std::optional<LocalizedText> unchosenQuestion(const ForecastInput& input) {
    const auto numbers = unchosenNumbers(input);
    if (numbers.empty()) {
        return std::nullopt;
    }
    return texts::unchosenNumbersQuestion(numbers);
}

} // namespace quorvex
