#include "draws/draw_table.h"

#include <algorithm>
#include <charconv>

namespace quorvex {

DrawTable::DrawTable() {
    for (auto& row : arr_Statistika) {
        row.fill("0");
    }
}

void proc_makingArray_RanzzirovStatistika(DrawTable& table, int kolChisel) {
    table.arr_RanzzirStatistika.assign(table.kolTirazzey, RankedDraw{});
    for (int row = 1; row <= table.kolTirazzey; ++row) {
        RankedDraw& ranked = table.arr_RanzzirStatistika[row - 1];
        for (int position = 0; position < kolChisel; ++position) {
            const std::string& text = table.cell(row, position + 3);
            unsigned value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            ranked[position] = static_cast<std::uint8_t>(value);
        }
        std::sort(ranked.begin(), ranked.begin() + kolChisel);
    }
}

} // namespace quorvex
