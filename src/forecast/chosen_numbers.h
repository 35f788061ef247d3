#pragma once

#include "filters/registry.h"

#include <array>

namespace quorvex {

// `choice`: which of the numbers 1..49 the user chose to play.
class ChosenNumbers {
public:
    bool chosen(int number) const { return m_chosen[static_cast<std::size_t>(number - 1)]; }
    void choose(int number, bool chosen) { m_chosen[static_cast<std::size_t>(number - 1)] = chosen; }
    // The chosen numbers of 1..highestNumber.
    int chosenCount(int highestNumber) const;

    // Every number 1..49 chosen: the choice a new setup starts with.
    static ChosenNumbers allChosen();

    bool operator==(const ChosenNumbers&) const = default;

private:
    std::array<bool, numberControls> m_chosen{};
};

} // namespace quorvex
