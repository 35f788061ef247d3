#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quorvex {

inline constexpr int maxStoredDraws = 50;
// The forecast needs this many stored draws; tables and imports with fewer are refused.
inline constexpr int fewestDrawsForForecast = 15;
inline constexpr int drawColumns = 8;

// One stored draw's numbers sorted ascending; the first `numbersPerDraw` entries are used.
using RankedDraw = std::array<std::uint8_t, 6>;

// The draw table `cells` (50 rows x 8 text columns, oldest draw first), the count of rows in use
// and the ranked draw array built from it.
struct DrawTable {
    DrawTable();

    // Rows and columns counted from 1, as everywhere in the program.
    const std::string& cell(int row, int column) const { return cells[row - 1][column - 1]; }
    std::string& cell(int row, int column) { return cells[row - 1][column - 1]; }

    std::array<std::array<std::string, drawColumns>, maxStoredDraws> cells;
    int drawsStored = 0;
    // Index 0 belongs to draw-table row 1.
    std::vector<RankedDraw> rankedDraws;
};

// Sorts columns 3 .. numbersPerDraw + 2 of every stored row into `rankedDraws`.
void rankDraws(DrawTable& table, int numbersPerDraw);

} // namespace quorvex
