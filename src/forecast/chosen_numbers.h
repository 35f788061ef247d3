#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace quorvex {

inline constexpr int numberControls = 49;

// The caption and the check box of one number on the number page.
struct NumberControl {
    int number;
    std::string_view caption;  // "StaticText191"
    std::string_view checkBox; // "CheckBox246"
};

// Numbers 1..49 with their captions and check boxes.
std::span<const NumberControl> numberControlList();

// `arr_VybrannyeChisla`: per number 1..49 the number (column 1, carried as read), the digits of its check
// box name (column 2) and "1" when chosen (column 3).
class ChosenNumbers {
public:
    ChosenNumbers();

    const std::string& cell(int number, int column) const { return m_cells[number - 1][column - 1]; }
    std::string& cell(int number, int column) { return m_cells[number - 1][column - 1]; }

    bool chosen(int number) const { return cell(number, 3) == "1"; }
    // `maxChislo` minus the numbers of 1..maxChislo marked "0".
    int chosenCount(int maxChislo) const;

    // Every number 1..49 chosen, with its box suffix: the choice a new setup starts with.
    static ChosenNumbers allChosen();

    bool operator==(const ChosenNumbers&) const = default;

private:
    std::array<std::array<std::string, 3>, numberControls> m_cells;
};

} // namespace quorvex
