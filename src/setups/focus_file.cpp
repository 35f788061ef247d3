#include "setups/focus_file.h"

#include "base/files.h"
#include "draws/code_page.h"
#include "draws/scrambler.h"
#include "filters/registry.h"
#include "texts/filter_texts.h"
#include "texts/messages.h"

#include <algorithm>

namespace quorvex {
namespace {

constexpr int firstNumberLine = 312;
// 311 filter rows and 49 number rows take tens of KB; the notebook has no limit of its own but is typed by
// hand. 4 MB leaves it a hundred times room and still refuses a wrong file before it is read whole.
constexpr std::uintmax_t maxFocusFileBytes = 4 * 1024 * 1024;

// A filter row's base and band must be numbers wherever a filter reads them.
std::optional<LocalizedText> checkFilterRow(const FilterTable& table, int row) {
    const FilterInfo* filter = findFilter(row);
    if (filter == nullptr) {
        return std::nullopt;
    }
    if (filter->kind == FilterKind::FourCondition && !table.integer(row, column::base)) {
        return texts::filterBaseNotANumber(table.cell(row, column::base));
    }
    if (!table.band(row)) {
        return texts::filterBandNotANumber(table.cell(row, column::band));
    }
    return std::nullopt;
}

std::string plainFilterLine(const FilterTable& table, int row, const DateFormat& format) {
    std::string line;
    for (int column = 1; column <= FilterTable::columnCount; ++column) {
        std::string value = table.cell(row, column);
        if (row == savedForecastDateRow && column == column::enabled) {
            value = func_SYS_DateFormat_toSavedDate(value, format).value_or(value);
        }
        line += value + ";";
    }
    return line;
}

bool breaksTheLine(std::string_view scrambled) {
    return std::ranges::any_of(scrambled, [](char c) { return c == '\0' || c == '\n' || c == '\r'; });
}

std::string scrambledFilterLine(const FilterTable& table, int row, const DateFormat& format) {
    std::string scrambled = Unit_Cript(codepage::utf8ToCp1251(plainFilterLine(table, row, format)),
                                       focusFileKey, ScrambleDirection::Add);
    if (!breaksTheLine(scrambled)) {
        return scrambled;
    }
    // Column 7 is rewritten from the registry at every reload, so its English form loses nothing.
    FilterTable safe = table;
    const texts::FilterText* text = texts::findFilterText(row);
    std::string& name = safe.cell(row, column::shortName);
    name = text != nullptr ? text->shortName.en : std::string{};
    std::string plain = codepage::utf8ToCp1251(plainFilterLine(safe, row, format));
    scrambled = Unit_Cript(plain, focusFileKey, ScrambleDirection::Add);
    // A row that is no filter and carries such text elsewhere: the offending characters become "?".
    for (std::size_t i = 0; i < scrambled.size(); ++i) {
        if (breaksTheLine(std::string_view(&scrambled[i], 1))) {
            plain[i] = '?';
        }
    }
    return Unit_Cript(plain, focusFileKey, ScrambleDirection::Add);
}

} // namespace

Result<FocusSetup> parseFocusFile(std::string_view bytes, const std::string& fileName,
                                  const DateFormat& format) {
    const auto lines = splitLines(bytes);
    if (static_cast<int>(lines.size()) < focusFileMinimumLines) {
        return Error{fileName, static_cast<int>(lines.size()),
                     texts::focusFileTooShort(static_cast<int>(lines.size()))};
    }
    FocusSetup setup;
    for (int row = 1; row <= FilterTable::rowCount; ++row) {
        const std::string plain =
            codepage::cp1251ToUtf8(Unit_Cript(lines[row], focusFileKey, ScrambleDirection::Subtract));
        const auto fields = splitFields(plain);
        for (int column = 1;
             column <= std::min<int>(FilterTable::columnCount, static_cast<int>(fields.size())); ++column) {
            setup.arr_Filtry.cell(row, column) = fields[column - 1];
        }
        if (auto problem = checkFilterRow(setup.arr_Filtry, row)) {
            return Error{fileName, row + 1, *problem};
        }
    }
    for (int number = 1; number <= numberControls; ++number) {
        const auto fields = splitFields(codepage::cp1251ToUtf8(lines[firstNumberLine + number - 1]));
        for (int column = 1; column <= std::min<int>(3, static_cast<int>(fields.size())); ++column) {
            setup.arr_VybrannyeChisla.cell(number, column) = fields[column - 1];
        }
    }
    for (std::size_t line = focusFileMinimumLines; line < lines.size(); ++line) {
        setup.tekstBloknota += codepage::cp1251ToUtf8(lines[line]) + "\r\n";
    }
    std::string& savedDate = setup.arr_Filtry.cell(savedForecastDateRow, column::enabled);
    if (!savedDate.empty()) {
        const auto shown = func_SavedDate_toSYS_DateFormat(savedDate, format);
        if (!shown) {
            return Error{fileName, savedForecastDateRow + 1, texts::focusFileBadDate(savedDate)};
        }
        savedDate = *shown;
    }
    return setup;
}

Result<FocusSetup> readFocusFile(const std::filesystem::path& path, const DateFormat& format) {
    auto bytes = readFileBytes(path, maxFocusFileBytes);
    if (!bytes) {
        return bytes.error();
    }
    return parseFocusFile(bytes.value(), path.string(), format);
}

std::string focusFileBytes(const FocusSetup& setup, const DateFormat& format) {
    std::string bytes = std::string(focusFileHeader) + "\r\n";
    for (int row = 1; row <= FilterTable::rowCount; ++row) {
        bytes += scrambledFilterLine(setup.arr_Filtry, row, format) + "\r\n";
    }
    for (int number = 1; number <= numberControls; ++number) {
        std::string line;
        for (int column = 1; column <= 3; ++column) {
            line += setup.arr_VybrannyeChisla.cell(number, column) + ";";
        }
        bytes += codepage::utf8ToCp1251(line) + "\r\n";
    }
    for (const std::string& line : splitLines(setup.tekstBloknota)) {
        bytes += codepage::utf8ToCp1251(line) + "\r\n";
    }
    return bytes;
}

Status writeFocusFile(const std::filesystem::path& path, const FocusSetup& setup, const DateFormat& format) {
    return writeFileAtomically(path, focusFileBytes(setup, format));
}

} // namespace quorvex
