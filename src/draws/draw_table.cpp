#include "draws/draw_table.h"

#include <algorithm>
#include <charconv>

namespace quorvex {

DrawTable::DrawTable() {
    for (auto& row : cells) {
        row.fill("0");
    }
}

void rankDraws(DrawTable& table, int numbersPerDraw) {
    table.rankedDraws.assign(table.drawsStored, RankedDraw{});
    for (int row = 1; row <= table.drawsStored; ++row) {
        RankedDraw& ranked = table.rankedDraws[row - 1];
        for (int position = 0; position < numbersPerDraw; ++position) {
            const std::string& text = table.cell(row, position + 3);
            unsigned value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            ranked[position] = static_cast<std::uint8_t>(value);
        }
        std::sort(ranked.begin(), ranked.begin() + numbersPerDraw);
    }
}

} // namespace quorvex
