#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// The lines of a text whose lines end in LF, CR LF or CR alone (old Mac programs); no empty line after a
// last line end.
std::vector<std::string_view> textLines(std::string_view text);

bool isBlankLine(std::string_view line);

// ",", ";" or a tab, whichever the line holds most; a comma when it holds none.
char fieldSeparatorOf(std::string_view line);

// The fields of one line, blanks around them removed. When its quotes are broken, `fields` holds the fields
// before the broken one.
struct CsvFields {
    std::vector<std::string> fields;
    bool quotesBroken = false;

    // Only empty fields, as spreadsheets write below a table.
    bool blank() const;
};

// Splits a line by libcsv, strictly: no draw value holds a line break, so a quote still open at the line's
// end is refused on that line instead of swallowing the rest of the file.
CsvFields splitCsvLine(std::string_view line, char separator);

} // namespace quorvex
