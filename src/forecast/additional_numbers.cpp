/*
 * Derives the panel's counts and its listed rows from the number choice. The counts need only how
 * many numbers are chosen; the rows are built from the ascending list of chosen numbers, with each
 * combination of places mapped onto it. An empty table means either too many rows to list or too
 * few chosen numbers for a draw.
 */
#include "forecast/additional_numbers.h"

#include "forecast/combination_count.h"
#include "forecast/combinations.h"
#include "forecast/number_choice.h"

#include <algorithm>

namespace quorvex {

std::vector<int> chosenNumberList(const ChosenNumbers& choice, int highestNumber) {
    std::vector<int> numbers;
    for (int number = 1; number <= std::min(highestNumber, numberControls); ++number) {
        // Chosen as the count reads it, so the grid always has as many rows as `Label3` announces.
        if (numberIsChosen(choice, number)) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

AdditionalNumbersCounts additionalNumbersCounts(const ChosenNumbers& choice, int highestNumber,
                                                int numbersPerDraw, int smallerDrawSize) {
    AdditionalNumbersCounts counts;
    // Must be set before the lambda runs, as it reads `counts` by reference: 10 chosen give C(10,
    // 6) = 210 and C(10, 5) = 252.
    counts.chosen = choice.chosenCount(highestNumber);
    const auto combinations = [&](int drawSize) -> std::int64_t {
        return combinationsOf(static_cast<std::uint8_t>(counts.chosen), static_cast<std::uint8_t>(drawSize),
                              static_cast<std::uint8_t>(numbersPerDraw));
    };
    counts.combinations = combinations(numbersPerDraw);
    counts.smallerCombinations = combinations(smallerDrawSize);
    return counts;
}

bool chosenCombinationsTableFits(std::int64_t combinations) {
    return combinations <= largestChosenCombinationsTable;
}

std::vector<std::vector<int>> chosenCombinations(const ChosenNumbers& choice, int highestNumber,
                                                 int numbersPerDraw) {
    std::vector<std::vector<int>> table;
    const std::vector<int> chosen = chosenNumberList(choice, highestNumber);
    const int n = static_cast<int>(chosen.size());
    // Counted before a row is built: at six per draw, 16 chosen give 8008 rows and are listed, 17
    // give 12376 and are not.
    const std::int64_t rows = binomial(n, numbersPerDraw);
    if (!chosenCombinationsTableFits(rows)) {
        return table;
    }
    table.reserve(static_cast<std::size_t>(rows));
    // The walk yields places 1..n in the list; the row holds the numbers at those places.
    forEachCombination(n, numbersPerDraw, [&](std::int64_t, std::span<const std::uint8_t> places) {
        std::vector<int>& row = table.emplace_back();
        for (const std::uint8_t place : places) {
            // Places start at 1: with 3, 8 and 20 chosen, place 2 reads chosen[1], the number 8.
            row.push_back(chosen[place - 1]);
        }
    });
    return table;
}

} // namespace quorvex
