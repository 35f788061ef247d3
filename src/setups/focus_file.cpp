/*
 * Turns a focus setup into the bytes of its file and back. Writing lays the settings out as rows
 * of text cells, scrambles them line by line in CP1251, then adds the number rows and the notebook
 * unscrambled. Reading checks the line count first, because the filter rows, number rows and
 * notebook are then taken from fixed positions. The saved forecast date has the caller's format in
 * memory and a form of its own in the file. Both directions share the row and column constants and
 * the key, so a layout change touches both.
 */
#include "setups/focus_file.h"

#include "base/files.h"
#include "draws/code_page.h"
#include "draws/scrambler.h"
#include "filters/registry.h"
#include "texts/filter_texts.h"
#include "texts/messages.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace quorvex {
namespace {

// The columns of a filter row, counted from 1 as the file's header names them.
namespace column {
constexpr int number = 1;
constexpr int controls = 2;
constexpr int base = 3;
constexpr int enabled = 4;
constexpr int condition = 5;
constexpr int button = 6;
constexpr int shortName = 7;
constexpr int checkBox = 8;
constexpr int band = 9;
} // namespace column

// Rows that hold no filter but data of their own.
constexpr int savedForecastDateRow = 25; // in column 4
constexpr int spinnerDatesRow = 28;      // first draw's day, month, year, then the birth date's, columns 3..8

// An index into the split lines, counted from 0: the header is 0, the filter rows are 1 to 311,
// and numbers 1 to 49 take 312 to 360. The notebook starts at 361, which is focusFileMinimumLines.
constexpr int firstNumberLine = 312;
// 311 filter rows and 49 number rows take tens of KB; the notebook has no limit of its own but is typed by
// hand. 4 MB leaves it a hundred times room and still refuses a wrong file before it is read whole.
constexpr std::uintmax_t maxFocusFileBytes = 4 * 1024 * 1024;

// Columns count from 1, so column 3 is row[2]. The index is not checked: callers must keep column
// within 1 to 9.
std::string& cell(FocusFileRow& row, int column) {
    return row[static_cast<std::size_t>(column - 1)];
}
const std::string& cell(const FocusFileRow& row, int column) {
    return row[static_cast<std::size_t>(column - 1)];
}

// The whole text has to be one int: "12" and "-3" pass, while "", "12a", " 12", "+12" and a value
// too large for int give nothing. The test of the end pointer is what turns "12a" away, since
// from_chars stops at the letter and reports success.
std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// ---- Writing ----

void fillFilterRow(FocusFileRow& row, const FilterInfo& filter, const FilterSetting& setting,
                   Language language) {
    // A filter without an up-down control puts its forecast code in this column; one that has it
    // puts the display and the up-down name, joined by a comma.
    cell(row, column::controls) = filter.spinner.upDown.empty() ? std::string(filter.forecastCode)
                                                                : std::string(filter.spinner.display) + "," +
                                                                      std::string(filter.spinner.upDown);
    cell(row, column::base) = std::to_string(setting.base);
    cell(row, column::enabled) = setting.enabled ? "True" : "False";
    cell(row, column::condition) = std::string(conditionText(setting.condition));
    cell(row, column::button) = std::string(filter.button);
    if (const texts::FilterText* text = texts::findFilterText(filter.number)) {
        cell(row, column::shortName) = text->shortName.in(language);
    }
    cell(row, column::checkBox) = std::string(filter.checkBox);
    cell(row, column::band) = std::to_string(setting.band);
}

void fillSpinnerDates(FocusFileRow& row, const FilterSettings& settings) {
    const std::array<int, 6> positions{settings.firstDrawDate.day,  settings.firstDrawDate.month,
                                       settings.firstDrawDate.year, settings.birthDate.day,
                                       settings.birthDate.month,    settings.birthDate.year};
    // Index 0 lands in column 3 and index 5 in column 8; readSpinnerDates() takes the values back
    // in this same order.
    for (std::size_t index = 0; index < positions.size(); ++index) {
        cell(row, column::base + static_cast<int>(index)) = std::to_string(positions[index]);
    }
}

std::string plainFilterLine(const FocusFileRow& row) {
    std::string line;
    for (const std::string& value : row) {
        line += value + ";";
    }
    return line;
}

bool breaksTheLine(std::string_view scrambled) {
    // A line end inside a scrambled row would cut it in two on reading and shift the rows after
    // it.
    return std::ranges::any_of(scrambled, [](char c) { return c == '\0' || c == '\n' || c == '\r'; });
}

// Tries the row as it is, then with the English short name, and last with single characters
// replaced. The row is taken by value because the second try rewrites one of its cells.
std::string scrambledFilterLine(FocusFileRow row, int number) {
    std::string scrambled =
        Unit_Cript(codepage::utf8ToCp1251(plainFilterLine(row)), focusFileKey, ScrambleDirection::Add);
    if (!breaksTheLine(scrambled)) {
        return scrambled;
    }
    // Column 7 is rewritten from the registry at every reload, so its English form loses nothing.
    const texts::FilterText* text = texts::findFilterText(number);
    cell(row, column::shortName) = text != nullptr ? text->shortName.en : std::string{};
    std::string plain = codepage::utf8ToCp1251(plainFilterLine(row));
    scrambled = Unit_Cript(plain, focusFileKey, ScrambleDirection::Add);
    // A row that is no filter and carries such text elsewhere: the offending characters become "?".
    for (std::size_t i = 0; i < scrambled.size(); ++i) {
        if (breaksTheLine(std::string_view(&scrambled[i], 1))) {
            // Relies on scrambling keeping byte positions, so that scrambled[i] comes from
            // plain[i]. The text is already CP1251 here, where a Cyrillic letter is one byte; in
            // UTF-8 this would overwrite half a letter.
            plain[i] = '?';
        }
    }
    return Unit_Cript(plain, focusFileKey, ScrambleDirection::Add);
}

// ---- Reading ----

Result<FilterSetting> readFilterSetting(const FilterInfo& filter, const FocusFileRow& row) {
    FilterSetting setting;
    // Text other than exactly "True", an empty cell included, leaves the filter switched off.
    setting.enabled = cell(row, column::enabled) == "True";
    setting.condition = parseCondition(cell(row, column::condition));
    const auto base = wholeNumber(cell(row, column::base));
    // The two-condition filters judge 0 and 1 whatever their base says.
    if (filter.kind == FilterKind::FourCondition && !base) {
        return Error{"", 0, texts::filterBaseNotANumber(cell(row, column::base))};
    }
    // A four-condition filter has a base by now; a two-condition filter whose base could not be
    // read gets 0.
    setting.base = base.value_or(0);
    const std::string& bandText = cell(row, column::band);
    // An empty band counts as 0, whereas other text that is no number is an error.
    const auto band = bandText.empty() ? std::optional<int>(0) : wholeNumber(bandText);
    if (!band) {
        return Error{"", 0, texts::filterBandNotANumber(bandText)};
    }
    setting.band = *band;
    return setting;
}

void readSpinnerDates(const FocusFileRow& row, FilterSettings& settings) {
    // The six values fall back one by one: an unreadable month takes the default month while the
    // day and year from the file stay.
    const auto at = [&](int index, int fallback) {
        return wholeNumber(cell(row, column::base + index)).value_or(fallback);
    };
    const FilterSettings defaults;
    settings.firstDrawDate = {at(0, defaults.firstDrawDate.day), at(1, defaults.firstDrawDate.month),
                              at(2, defaults.firstDrawDate.year)};
    settings.birthDate = {at(3, defaults.birthDate.day), at(4, defaults.birthDate.month),
                          at(5, defaults.birthDate.year)};
}

// Undoes the steps of scrambledFilterLine() in reverse: unscramble, convert to UTF-8, split.
// Fields past the ninth are dropped, and a line with fewer leaves the remaining cells empty.
FocusFileRow fileRow(std::string_view scrambledLine) {
    const std::string plain =
        codepage::cp1251ToUtf8(Unit_Cript(scrambledLine, focusFileKey, ScrambleDirection::Subtract));
    const auto fields = splitFields(plain);
    FocusFileRow row;
    std::copy_n(fields.begin(), std::min(row.size(), fields.size()), row.begin());
    return row;
}

// Expects at least focusFileRowCount + 1 lines, which parseFocusFile() checks beforehand, because
// the lines are indexed unchecked. The first row that cannot be read ends the reading.
Result<FilterSettings> readFilterRows(const std::vector<std::string>& lines, const std::string& fileName,
                                      const DateFormat& format) {
    FilterSettings settings;
    for (int number = 1; number <= focusFileRowCount; ++number) {
        const FocusFileRow row = fileRow(lines[static_cast<std::size_t>(number)]);
        if (const FilterInfo* filter = findFilter(number)) {
            auto setting = readFilterSetting(*filter, row);
            if (!setting) {
                return Error{fileName, number + 1, setting.error().reason};
            }
            settings[number] = setting.value();
        } else if (number == savedForecastDateRow) {
            settings.savedForecastDate = cell(row, column::enabled);
        } else if (number == spinnerDatesRow) {
            readSpinnerDates(row, settings);
        }
    }
    // An empty date is allowed and stays empty; any other text has to convert or the whole file is
    // refused.
    if (!settings.savedForecastDate.empty()) {
        const auto shown = savedDateToShown(settings.savedForecastDate, format);
        if (!shown) {
            return Error{fileName, savedForecastDateRow + 1,
                         texts::focusFileBadDate(settings.savedForecastDate)};
        }
        settings.savedForecastDate = *shown;
    }
    return settings;
}

} // namespace

std::vector<FocusFileRow> focusFileRows(const FilterSettings& settings, Language language) {
    std::vector<FocusFileRow> rows(focusFileRowCount);
    for (int number = 1; number <= focusFileRowCount; ++number) {
        FocusFileRow& row = rows[static_cast<std::size_t>(number - 1)];
        cell(row, column::number) = std::to_string(number);
        if (const FilterInfo* filter = findFilter(number)) {
            fillFilterRow(row, *filter, settings[number], language);
        } else if (number == savedForecastDateRow) {
            cell(row, column::enabled) = settings.savedForecastDate;
        } else if (number == spinnerDatesRow) {
            fillSpinnerDates(row, settings);
        }
    }
    return rows;
}

Result<FocusSetup> parseFocusFile(std::string_view bytes, const std::string& fileName,
                                  const DateFormat& format) {
    const auto lines = splitLines(bytes);
    if (static_cast<int>(lines.size()) < focusFileMinimumLines) {
        return Error{fileName, static_cast<int>(lines.size()),
                     texts::focusFileTooShort(static_cast<int>(lines.size()))};
    }
    auto settings = readFilterRows(lines, fileName, format);
    if (!settings) {
        return settings.error();
    }
    FocusSetup setup;
    setup.settings = std::move(settings.value());
    for (int number = 1; number <= numberControls; ++number) {
        // Number 1 is read from index 312 and number 49 from index 360. A row of fewer than three
        // fields also leaves its number unchosen.
        const auto fields = splitFields(
            codepage::cp1251ToUtf8(lines[static_cast<std::size_t>(firstNumberLine + number - 1)]));
        // A number is left out only by a "0" in its third column, as the chosen count has always read it.
        setup.numbers.choose(number, fields.size() >= 3 && fields[2] != "0");
    }
    for (std::size_t line = focusFileMinimumLines; line < lines.size(); ++line) {
        setup.notebook += codepage::cp1251ToUtf8(lines[line]) + "\n";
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

std::string focusFileBytes(const FocusSetup& setup, const DateFormat& format, Language language) {
    std::vector<FocusFileRow> rows = focusFileRows(setup.settings, language);
    // A reference into rows, so the next line changes the row before the loop below scrambles it.
    // A date that cannot be converted is written as it stands.
    std::string& savedDate = cell(rows[savedForecastDateRow - 1], column::enabled);
    savedDate = shownDateToSaved(savedDate, format).value_or(savedDate);
    std::string bytes = std::string(focusFileHeader) + "\r\n";
    for (int number = 1; number <= focusFileRowCount; ++number) {
        bytes += scrambledFilterLine(rows[static_cast<std::size_t>(number - 1)], number) + "\r\n";
    }
    for (const NumberControl& control : numberControlList()) {
        // These rows go out unscrambled, as parseFocusFile() expects, with the choice in the third
        // field.
        bytes += std::to_string(control.number) + ";" + std::string(checkBoxDigits(control)) + ";" +
                 (setup.numbers.chosen(control.number) ? "1" : "0") + ";\r\n";
    }
    // The notebook's lines end in CR LF in the file and in a single newline once read back.
    for (const std::string& line : splitLines(setup.notebook)) {
        bytes += codepage::utf8ToCp1251(line) + "\r\n";
    }
    return bytes;
}

Status writeFocusFile(const std::filesystem::path& path, const FocusSetup& setup, const DateFormat& format,
                      Language language) {
    return writeFileAtomically(path, focusFileBytes(setup, format, language));
}

} // namespace quorvex
