/*
 * Counts and fills the flags of the number choice.
 */
#include "forecast/chosen_numbers.h"

#include <algorithm>

namespace quorvex {

int ChosenNumbers::chosenCount(int highestNumber) const {
    // Keeps the end iterator inside the array: a negative limit counts nothing.
    const int last = std::clamp(highestNumber, 0, numberControls);
    return static_cast<int>(std::count(m_chosen.begin(), m_chosen.begin() + last, true));
}

ChosenNumbers ChosenNumbers::allChosen() {
    ChosenNumbers numbers;
    numbers.m_chosen.fill(true);
    return numbers;
}

} // namespace quorvex
