// The focus files: any bytes are a set-up or an error naming the line. What focusFileBytes writes always
// reads back; a filter row whose scrambled form keeps to one line comes back cell for cell, and a row the
// writer had to make safe reads back as written.
#include "fuzz_support.h"

#include "draws/code_page.h"
#include "draws/scrambler.h"
#include "setups/focus_file.h"

#include <algorithm>

using namespace quorvex;

namespace {

// The filter row as focusFileBytes first scrambles it, before any safety rewrite.
std::string scrambledAsWritten(const FilterTable& table, int row, const DateFormat& format) {
    std::string plain;
    for (int column = 1; column <= FilterTable::columnCount; ++column) {
        std::string value = table.cell(row, column);
        if (row == savedForecastDateRow && column == column::enabled) {
            value = func_SYS_DateFormat_toSavedDate(value, format).value_or(value);
        }
        plain += value + ";";
    }
    return Unit_Cript(codepage::utf8ToCp1251(plain), focusFileKey, ScrambleDirection::Add);
}

bool keepsToOneLine(std::string_view scrambled) {
    return std::ranges::none_of(scrambled, [](char c) { return c == '\0' || c == '\n' || c == '\r'; });
}

void requireSameSetup(const FocusSetup& read, const FocusSetup& reread, const DateFormat& format) {
    fuzz::require(reread.arr_VybrannyeChisla == read.arr_VybrannyeChisla, "the chosen numbers survive");
    fuzz::require(reread.tekstBloknota == read.tekstBloknota, "the notebook survives");
    for (int row = 1; row <= FilterTable::rowCount; ++row) {
        if (!keepsToOneLine(scrambledAsWritten(read.arr_Filtry, row, format))) {
            continue;
        }
        for (int column = 1; column <= FilterTable::columnCount; ++column) {
            fuzz::require(reread.arr_Filtry.cell(row, column) == read.arr_Filtry.cell(row, column),
                          "a filter row that keeps to one line survives");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::splitInput(data, size);
    if (!input) {
        return 0;
    }
    const auto& [setting, bytes] = *input;
    const std::string fileName(fuzz::fileName);
    auto setup = parseFocusFile(bytes, fileName, setting.format);
    if (!setup) {
        fuzz::requireClearError(setup.error(), fuzz::lineCount(bytes));
        return 0;
    }
    const std::string written = focusFileBytes(setup.value(), setting.format);
    auto reread = parseFocusFile(written, fileName, setting.format);
    fuzz::require(reread.ok(), "a written focus file reads back");
    requireSameSetup(setup.value(), reread.value(), setting.format);
    // What was written once is written the same way again.
    fuzz::require(focusFileBytes(reread.value(), setting.format) == written, "writing is stable");
    return 0;
}
