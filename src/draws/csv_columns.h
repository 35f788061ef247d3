#pragma once

#include "base/error.h"
#include "draws/draw_file.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// What a column of the file holds.
enum class ColumnRole {
    Date,
    Number,  // one main number: `number` says which (1..k)
    Numbers, // all k main numbers in one field
    Ignored, // recognised and left out: bonus, supplementary, power, draw number, machine, ...
    Unknown, // not recognised; left out
};

struct CsvColumn {
    std::string name; // as the header writes it; in a file without a header, "1", "2", ...
    ColumnRole role = ColumnRole::Unknown;
    int number = 0;
};

// The role of a header's field by its meaning, whatever the language, case, blanks and underscores: "Draw
// Date", "Datum", "Дата тиража"; "n3", "Ball 3", "NUMBER DRAWN 3", "Zahl3", "Шар 3"; "Winning Numbers",
// "Шары". Extra balls (bonus, supplementary, power, mega, life, joker, ...), draw numbers and machines are
// Ignored before numbers are looked for, so "Supplementary Number 1" is no main number.
CsvColumn classifyColumn(std::string_view name);

// How the lines of a file hold its draws.
struct CsvLayout {
    int headerLine = 0; // 0: none, every line is a draw
    char separator = ',';
    std::vector<CsvColumn> columns;

    // How many numbers a draw has by its numbered columns; 0 when one field holds them all.
    int numberColumns() const;
};

// A title may stand above the header: the header is looked for among this many non-blank lines.
inline constexpr int linesSearchedForHeader = 10;

struct LayoutSearch {
    std::optional<CsvLayout> layout;
    // Why the draws cannot be read: no header and no draw on the first line, or a header without a column
    // for one of its numbers. With a header found, `layout` is kept to show its columns.
    std::optional<Error> problem;
};

// The first line among the first linesSearchedForHeader non-blank ones that names a date column and number
// columns (with the field separator it uses most) is the header. Without one, a file whose first line is a
// date and the k numbers of the lottery (in separate fields or in one) is read without a header.
LayoutSearch findLayout(const std::vector<std::string_view>& lines, const std::string& fileName,
                        DrawShape shape, std::chrono::year_month_day today);

} // namespace quorvex
