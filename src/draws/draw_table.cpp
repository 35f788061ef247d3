/*
 * Serves draws by rows counted from 1, compares two tables and builds the sorted copy of each
 * stored draw. That copy is a snapshot: rankDraws has to run again after a stored draw or
 * drawsStored changes.
 */
#include "draws/draw_table.h"

#include <algorithm>

namespace quorvex {

std::span<const int> drawnNumbers(const Draw& draw, int numbersPerDraw) {
    return {draw.numbers.data(), static_cast<std::size_t>(numbersPerDraw)};
}

const Draw& DrawTable::draw(int row) const {
    // Row 0 or 51 makes at() throw; an unused row up to 50 does not.
    return rows.at(static_cast<std::size_t>(row - 1));
}

Draw& DrawTable::draw(int row) {
    return rows.at(static_cast<std::size_t>(row - 1));
}

bool sameDraws(const DrawTable& a, const DrawTable& b) {
    return a.drawsStored == b.drawsStored &&
           std::equal(a.rows.begin(), a.rows.begin() + a.drawsStored, b.rows.begin());
}

void rankDraws(DrawTable& table, int numbersPerDraw) {
    table.rankedDraws.assign(table.drawsStored, RankedDraw{});
    for (int row = 1; row <= table.drawsStored; ++row) {
        RankedDraw& ranked = table.rankedDraws[row - 1];
        const auto numbers = drawnNumbers(table.draw(row), numbersPerDraw);
        std::transform(numbers.begin(), numbers.end(), ranked.begin(),
                       [](int number) { return static_cast<std::uint8_t>(number); });
        // Entries past numbersPerDraw stay 0 and must stay out of the sort, or the zeros would
        // move to the front.
        std::sort(ranked.begin(), ranked.begin() + numbersPerDraw);
    }
}

} // namespace quorvex
