#pragma once

#include "filters/filter_settings.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace quorvex {

inline constexpr int numberLineLength = 50; // the draw numbers 1..50 under the chart

// The colour of a draw number in the number line `RichEdit1`.
enum class NumberColour : std::uint8_t {
    Lime,   // a stored draw the filter lets through
    Grey,   // no draw stored under this number
    Red,    // a miss
    Navy,   // a draw the filter cannot judge (it looks back before the first draw)
    Yellow, // the overlay: a stored draw
};

using NumberLine = std::array<NumberColour, numberLineLength>;

// `hitTable`: per filter row and per draw 1..50, '1' for a hit and '0' for a miss.
class HitTable {
public:
    using Row = std::array<char, numberLineLength>;

    HitTable() { fill('1'); }

    const Row& row(int filterRow) const { return m_rows[filterRow - 1]; }
    Row& row(int filterRow) { return m_rows[filterRow - 1]; }
    bool hit(int filterRow, int draw) const { return m_rows[filterRow - 1][draw - 1] != '0'; }
    void fill(char mark);
    // "1101...": draws 1..count of one row.
    std::string text(int filterRow, int count) const;

private:
    std::array<Row, filterTableRows> m_rows;
};

// What `summarizeHits` hands the window: the hit-table row of the filter, the colours of the
// number line and the count of draws the filter lets through.
struct HitSummary {
    HitTable::Row popadaniya;
    NumberLine numberLine;
    int passedDraws = 0;
};

// The hit summary of filter `filterNumber` over its series `series` (one value per stored draw).
// Four-condition filters judge value, condition, base and band; two-condition filters the values 0/1 (2 is
// always a hit); any other row marks no miss. The first `skippedDraws` numbers are coloured navy.
HitSummary summarizeHits(int filterNumber, Condition condition, int base, int band,
                         std::span<const int> series, int skippedDraws);

// The button's hit count (`hitCount`) of a four-condition filter: the draws whose value meets the
// condition; "=" with the band given (0 for the filters whose button counts "=" exactly).
int countHits(std::span<const int> series, Condition condition, int base, int band);

} // namespace quorvex
