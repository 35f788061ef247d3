#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvex {

// How a forecast ended.
enum class ForecastOutcome {
    Stopped,           // a filter left no combination; the arrays are emptied
    TooManyAfterPass1, // 2 000 000 or more after the first pass; the second did not run
    NoneLeft,          // the second pass left nothing (no filter to blame)
    Listed,            // 1..1 500 left: listed, checked and back-tested
    TooManyAfterPass2, // more than 1 500 left
    Cancelled,         // the user stopped the run; nothing changed
};

// One applied filter block and the combinations without error after it.
struct BlockStep {
    int filter;
    std::int64_t remaining;
    bool operator==(const BlockStep&) const = default;
};

struct ForecastResult {
    ForecastOutcome outcome = ForecastOutcome::NoneLeft;
    std::int64_t total = 0;                 // combinationsTotal
    std::int64_t afterUnchosen = 0;         // without error once the unchosen numbers are marked
    std::optional<std::int64_t> afterPass1; // kolPosleFiltrov; nothing after a stop in the first pass
    std::optional<std::int64_t> afterPass2; // kolOstalos; nothing when the second pass did not run
    std::optional<int> stopFilter;          // the filter that left nothing
    std::optional<int> stopPage;            // the page of `PageControl1` that holds it
    int numbersInPlay = 0;                  // numbers 1..highestNumber in a combination without error
    std::vector<BlockStep> steps;           // the blocks applied, in order (`Label49` counts them)
    double firstPassMilliseconds = 0;
    double secondPassMilliseconds = 0;
    // arr_Oshibki: one count per combination in lexicographic order; empty after a stop or a limit
    // that empties the arrays.
    std::vector<std::uint16_t> errors;
};

} // namespace quorvex
