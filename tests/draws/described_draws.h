#pragma once

#include "draws/draw_csv.h"

#include <string>
#include <vector>

namespace quorvex::testing {

// Draws as "YYYY-MM-DD n1 n2 ...", one a line, so a failed comparison shows the draw that differs.
inline std::vector<std::string> described(const std::vector<CsvDraw>& draws) {
    std::vector<std::string> lines;
    for (const CsvDraw& draw : draws) {
        std::string line = formatIsoDate(draw.date);
        for (const int number : draw.numbers) {
            line += " " + std::to_string(number);
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace quorvex::testing
