#pragma once

#include "forecast/chosen_numbers.h"

#include <cstdint>
#include <vector>

// What the additional numbers panel mirrors of the number choice: the counts it shows and the table of
// every combination of the chosen numbers, while there are few enough to list.
namespace quorvex {

// The panel lists the combinations of the chosen numbers only up to this many.
inline constexpr std::int64_t largestChosenCombinationsTable = 10'500;

// The smaller draws the folded-away part counts, one per radio button `RadioButton1`..`RadioButton4`.
inline constexpr int smallerDrawSizes[] = {5, 4, 3, 2};

// The chosen numbers 1..highestNumber in ascending order, a number counting as chosen as the chosen count
// reads it.
std::vector<int> chosenNumberList(const ChosenNumbers& choice, int highestNumber);

// The counts of the panel for the current choice.
struct AdditionalNumbersCounts {
    int chosen = 0;                       // `Label14`
    std::int64_t combinations = 0;        // `Label3`: C(chosen, numbersPerDraw)
    std::int64_t smallerCombinations = 0; // `Label13`: C(chosen, m) for the checked radio button's m
};
AdditionalNumbersCounts additionalNumbersCounts(const ChosenNumbers& choice, int highestNumber,
                                                int numbersPerDraw, int smallerDrawSize);

// Whether a choice giving `combinations` combinations is listed in the panel's grid.
bool chosenCombinationsTableFits(std::int64_t combinations);

// `chosenCombinations`: every combination of numbersPerDraw chosen numbers, in lexicographic
// order of the numbers' places in the ascending list; none when they are more than the panel lists.
std::vector<std::vector<int>> chosenCombinations(const ChosenNumbers& choice, int highestNumber,
                                                 int numbersPerDraw);

} // namespace quorvex
