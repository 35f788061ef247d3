#pragma once

#include "cli/cli_context.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <variant>

namespace quorvex::cli {

// --date: exactly DD.MM.YYYY, a day that exists, nothing before or after it.
std::optional<std::chrono::year_month_day> readForecastDate(const std::string& text);

// The numbers to play, as the number page marks them (index = number): --choose "all" or "n,n,...", at
// least six different numbers of 1..highestNumber. A refusal names --choose and the text.
using ChosenNumbers = std::array<bool, 50>;
std::variant<ChosenNumbers, ArgumentError> readChoice(const std::string& text, int highestNumber);

} // namespace quorvex::cli
