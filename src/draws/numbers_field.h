#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// Digits only, as a number cell holds it ("07" is 7); nothing for anything else or a number beyond int.
std::optional<int> wholeNumber(std::string_view text);

struct NumbersField {
    std::vector<int> numbers;
    std::string notANumber; // the first part that is no whole number; empty when all are
};

// The numbers of a cell that holds a whole draw ("10 16 21 29 38", "2,13,18", "02-13-18", "2; 13; 18"):
// whole numbers between runs of blanks, commas, dashes and semicolons.
NumbersField splitNumbersField(std::string_view text);

} // namespace quorvex
