#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quorvex {

inline constexpr int maxStoredDraws = 50;
// The forecast needs this many stored draws; tables and imports with fewer are refused.
inline constexpr int fewestDrawsForForecast = 15;
inline constexpr int maxNumbersPerDraw = 6;

// One stored draw's numbers sorted ascending; the first `numbersPerDraw` entries are used.
using RankedDraw = std::array<std::uint8_t, maxNumbersPerDraw>;

// One line of the draw file.
struct Draw {
    // The draw file's first field: free text the grid keeps hidden ("8" from the import writer, a draw
    // number in older files).
    std::string firstField;
    std::chrono::year_month_day date;
    // In drawn order; the first `numbersPerDraw` entries are used.
    std::array<int, maxNumbersPerDraw> numbers{};

    bool operator==(const Draw&) const = default;
};

// The first `numbersPerDraw` numbers of `draw`, in drawn order.
std::span<const int> drawnNumbers(const Draw& draw, int numbersPerDraw);

// The stored draws, oldest first, and each one's numbers ranked.
struct DrawTable {
    // Rows counted from 1, as everywhere in the program; rows past `drawsStored` hold no draw.
    const Draw& draw(int row) const;
    Draw& draw(int row);

    std::array<Draw, maxStoredDraws> rows{};
    int drawsStored = 0;
    // Index 0 belongs to draw-table row 1.
    std::vector<RankedDraw> rankedDraws;
};

// Whether both tables store the same draws; rows past `drawsStored` do not count.
bool sameDraws(const DrawTable& a, const DrawTable& b);

// Sorts the numbers of every stored draw into `rankedDraws`.
void rankDraws(DrawTable& table, int numbersPerDraw);

} // namespace quorvex
