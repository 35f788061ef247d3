/*
 * Turns the texts of the date and --choose options into values and accepts only exact forms.
 * readChoice cuts its text at the commas, and wholeNumber checks each item before its flag is set.
 * The first item that fails ends the reading with a refusal.
 */
#include "cli/option_values.h"

#include "draws/dates.h"
#include "forecast/number_choice.h"
#include "texts/cli_texts.h"
#include "texts/number_page_texts.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace quorvex::cli {
namespace {

// The whole text must be used up: "12a" stops at "a" and is refused instead of giving 12.
std::optional<int> wholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || failure != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

} // namespace

std::optional<std::chrono::year_month_day> readForecastDate(const std::string& text) {
    // The length is tested first, so the two index reads stay inside the text.
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') {
        return std::nullopt;
    }
    return parseSavedDate(text);
}

std::variant<ChosenNumbers, ArgumentError> readChoice(const std::string& text, int highestNumber) {
    const auto refusal = [&](LocalizedText reason) {
        return ArgumentError{"--choose", text, std::move(reason)};
    };
    ChosenNumbers chosen{};
    if (text == "all") {
        // Index 0 stays false, and highestNumber may be at most 49 for the array of 50.
        std::fill(chosen.begin() + 1, chosen.begin() + highestNumber + 1, true);
        return chosen;
    }
    int count = 0;
    // Every item between commas is a number: "1,,2" and a trailing "," are refused alike.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const auto number = wholeNumber(std::string_view(text).substr(start, comma - start));
        if (!number) {
            return refusal(texts::notANumberList());
        }
        // Must come before the lookup below, which uses the number as an index.
        if (*number < 1 || *number > highestNumber) {
            return refusal(texts::numberOutsideLottery(*number, highestNumber));
        }
        if (chosen[static_cast<std::size_t>(*number)]) {
            return refusal(texts::numberRepeated(*number));
        }
        chosen[static_cast<std::size_t>(*number)] = true;
        ++count;
        // For "1,2," start becomes 4, the text's size, so the loop runs once more and refuses the
        // empty last item.
        start = comma + 1;
    }
    if (count < fewestChosenNumbers) {
        return refusal(texts::fewerThanSixChosen());
    }
    return chosen;
}

} // namespace quorvex::cli
