/*
 * Works out which field of a CSV history file holds the date and which hold the main numbers.
 * findLayout takes the first lines that are not blank and looks for a header: classifyColumn gives
 * each field a role by its name, and keepFirstOfEachMeaning drops repeats. A line with a date and
 * numbers is taken as the header, and a gap in its numbering is an error. If no line qualifies,
 * headerlessLayout judges the first non-blank line by its values, and noHeader picks the error
 * when that fails too.
 */
#include "draws/csv_columns.h"

#include "draws/csv_lines.h"
#include "draws/history_dates.h"
#include "draws/numbers_field.h"
#include "draws/text_encoding.h"
#include "texts/csv_texts.h"

#include <algorithm>
#include <array>
#include <span>

namespace quorvex {
namespace {

using std::chrono::year_month_day;

// Looked for inside names that compactName has already changed, so a word here needs small letters
// and no blanks, dashes or dots.
constexpr std::array<std::string_view, 4> dateWords{"date", "datum", "дата", "fecha"};

// Extra balls, prizes and the draw's own number or machine: never a main number, though many of them end
// in a digit or say "number".
constexpr std::array<std::string_view, 29> ignoredWords{
    "bonus",   "supp",      "super",  "power",  "mega",    "life",     "extra",   "joker",
    "multipl", "plier",     "star",   "lucky",  "ballset", "machine",  "zusatz",  "encore",
    "jackpot", "prize",     "winner", "payout", "sales",   "cashball", "thunder", "additional",
    "complem", "reintegro", "доп",    "бонус",  "тираж"};

// The draw's own number: "Draw", "DrawNumber", "Draw no", "#", "№".
constexpr std::array<std::string_view, 8> drawNumberEndings{"",    "number", "no", "nr",
                                                            "num", "id",     "#",  "code"};
// Compared with the whole name: searched for inside it, "number" would take "Winning Number 3"
// away from the main numbers.
constexpr std::array<std::string_view, 10> drawNumberNames{"#",      "№",   "no",      "nr",     "id",
                                                           "number", "num", "ziehung", "sorteo", "game"};

// What stands before the digits of a main number's column: "n3", "Ball 3", "Zahl3", "Шар 3". A bare "3" is no
// name: a line of draw numbers would read as a header.
constexpr std::array<std::string_view, 25> numberedPrefixes{"n",
                                                            "b",
                                                            "num",
                                                            "number",
                                                            "numbers",
                                                            "numberdrawn",
                                                            "numbersdrawn",
                                                            "drawnnumber",
                                                            "winningnumber",
                                                            "winningnumbers",
                                                            "winningball",
                                                            "mainnumber",
                                                            "mainball",
                                                            "ball",
                                                            "main",
                                                            "pick",
                                                            "wn",
                                                            "zahl",
                                                            "lottozahl",
                                                            "gewinnzahl",
                                                            "nummer",
                                                            "bola",
                                                            "numero",
                                                            "шар",
                                                            "число"};

// One column for the whole draw: "Winning Numbers", "Combination", "Шары", "Выигрышная комбинация".
constexpr std::array<std::string_view, 11> numbersWords{"numbers", "winningnumber", "combination", "комбинац",
                                                        "шары",    "числа",         "zahlen",      "balls",
                                                        "result",  "результат",     "numeros"};

bool containsAny(std::string_view name, std::span<const std::string_view> words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return name.find(word) != name.npos; });
}

bool isOneOf(std::string_view name, std::span<const std::string_view> words) {
    return std::ranges::find(words, name) != words.end();
}

// The name in small letters without blanks, underscores, dashes and dots: "Draw_Date" and "draw date" are
// both "drawdate".
std::string compactName(std::string_view name) {
    // Only ASCII characters are removed, and no byte of a longer UTF-8 character equals one of
    // them, so Cyrillic names stay whole.
    std::string compact = foldCase(name);
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '_' || c == '-' || c == '.'; });
    return compact;
}

// "data" counts only at the start of a name, as in "Data losowania"; the words of dateWords count
// anywhere.
bool namesDate(std::string_view name) {
    return containsAny(name, dateWords) || name.starts_with("data");
}

bool namesIgnored(std::string_view name) {
    // Cutting off "draw" turns "Draw No" into "no" and a bare "Draw" into "", both listed. "Drawn
    // Number 3" leaves "nnumber3", which is not, and stays free for numberedColumn.
    const bool drawNumber = name.starts_with("draw") && isOneOf(name.substr(4), drawNumberEndings);
    return drawNumber || isOneOf(name, drawNumberNames) || containsAny(name, ignoredWords);
}

// Which number a numbered column holds (1..99), nothing for another name.
std::optional<int> numberedColumn(std::string_view name) {
    // Walks back over the digits at the end: "ball12" splits at 4 into "ball" and 12. "ball0"
    // fails the range, and "3" fails for want of a prefix.
    std::size_t digits = name.size();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') {
        --digits;
    }
    const auto number = wholeNumber(name.substr(digits));
    if (!number || *number < 1 || *number > 99 || !isOneOf(name.substr(0, digits), numberedPrefixes)) {
        return std::nullopt;
    }
    return number;
}

// Only the first column of a meaning is read; a later one (a second date, a number named twice, the
// one-field numbers beside numbered columns) is left out.
void keepFirstOfEachMeaning(std::vector<CsvColumn>& columns) {
    // Found before any role changes, so a one-field column is dropped even when it stands left of
    // the numbered ones.
    const bool numbered =
        std::ranges::any_of(columns, [](const CsvColumn& c) { return c.role == ColumnRole::Number; });
    for (std::size_t i = 0; i < columns.size(); ++i) {
        CsvColumn& column = columns[i];
        // The number is 0 for dates and one-field numbers, so those compare by role alone, while
        // Ball 1 and Ball 2 differ by number.
        const auto earlier = std::ranges::find_if(
            columns.begin(), columns.begin() + static_cast<std::ptrdiff_t>(i),
            [&](const CsvColumn& c) { return c.role == column.role && c.number == column.number; });
        const bool repeated = earlier != columns.begin() + static_cast<std::ptrdiff_t>(i);
        const bool readable = column.role == ColumnRole::Date || column.role == ColumnRole::Number ||
                              column.role == ColumnRole::Numbers;
        if (readable && (repeated || (numbered && column.role == ColumnRole::Numbers))) {
            // The column keeps its place in the list, since each one stands for the field at the
            // same position: Date, Ball 1, Ball 1, Numbers becomes Date, Number 1, Ignored,
            // Ignored.
            column.role = ColumnRole::Ignored;
            column.number = 0;
        }
    }
}

std::vector<CsvColumn> headerColumns(const std::vector<std::string>& names) {
    std::vector<CsvColumn> columns;
    for (const std::string& name : names) {
        columns.push_back(classifyColumn(name));
    }
    keepFirstOfEachMeaning(columns);
    return columns;
}

bool hasRole(const std::vector<CsvColumn>& columns, ColumnRole role) {
    return std::ranges::any_of(columns, [&](const CsvColumn& c) { return c.role == role; });
}

bool hasNumbers(const std::vector<CsvColumn>& columns) {
    return hasRole(columns, ColumnRole::Number) || hasRole(columns, ColumnRole::Numbers);
}

// The first number up to the highest numbered column that has no column.
std::optional<int> missingNumber(const CsvLayout& layout) {
    // Ball 1, Ball 2 and Ball 4 give a highest number of 4 and return 3. With no numbered column
    // the highest is 0, so nothing is missing.
    for (int number = 1; number <= layout.numberColumns(); ++number) {
        if (std::ranges::none_of(layout.columns, [&](const CsvColumn& c) {
                return c.role == ColumnRole::Number && c.number == number;
            })) {
            return number;
        }
    }
    return std::nullopt;
}

bool isLotteryNumber(std::optional<int> number, DrawShape shape) {
    return number && *number >= 1 && *number <= shape.highestNumber;
}

// The role a field of a header-less line shows by its value.
ColumnRole roleByValue(const std::string& field, DrawShape shape, year_month_day today) {
    if (field.empty()) {
        // An empty field is Unknown rather than Ignored: headerlessLayout rejects a line with an
        // Ignored field but lets empty ones pass.
        return ColumnRole::Unknown;
    }
    // Tried first, so that "12" counts as a number of the draw before the date reader sees it.
    if (isLotteryNumber(wholeNumber(field), shape)) {
        return ColumnRole::Number;
    }
    if (readHistoryDate(field, today).readable()) {
        return ColumnRole::Date;
    }
    const NumbersField numbers = splitNumbersField(field);
    const bool allInRange =
        std::ranges::all_of(numbers.numbers, [&](int n) { return isLotteryNumber(n, shape); });
    // The field must hold exactly one draw: for 6 of 49, a list of five numbers or one with a 50
    // in it ends up Ignored.
    if (numbers.notANumber.empty() && std::ssize(numbers.numbers) == shape.numbersPerDraw && allInRange) {
        return ColumnRole::Numbers;
    }
    return ColumnRole::Ignored; // anything else: not a line of a date and k numbers
}

std::optional<CsvLayout> headerlessLayout(std::string_view line, DrawShape shape, year_month_day today) {
    CsvLayout layout{.headerLine = 0, .separator = fieldSeparatorOf(line), .columns = {}};
    const CsvFields fields = splitCsvLine(line, layout.separator);
    // Counts the single numbers from the left and doubles as their column number, so the third
    // number field becomes number 3.
    int numbers = 0;
    for (const std::string& field : fields.fields) {
        const ColumnRole role = roleByValue(field, shape, today);
        numbers += role == ColumnRole::Number ? 1 : 0;
        layout.columns.push_back(
            {std::to_string(layout.columns.size() + 1), role, role == ColumnRole::Number ? numbers : 0});
    }
    const auto count = [&](ColumnRole role) {
        return std::ranges::count(layout.columns, role, &CsvColumn::role);
    };
    const bool oneDate = count(ColumnRole::Date) == 1 && count(ColumnRole::Ignored) == 0;
    const bool separateNumbers = numbers == shape.numbersPerDraw && count(ColumnRole::Numbers) == 0;
    const bool numbersInOneField = numbers == 0 && count(ColumnRole::Numbers) == 1;
    // With six numbers a draw, a date and six single numbers fit, and so do a date and one field
    // of six. A draw number 12 in front would make seven numbers, and the line is refused.
    if (fields.quotesBroken || !oneDate || !(separateNumbers || numbersInOneField)) {
        return std::nullopt;
    }
    return layout;
}

// Says why no header was found, at the first line that looks like a header short of a date or numbers.
Error noHeader(const std::vector<std::pair<int, std::vector<CsvColumn>>>& candidates,
               const std::string& fileName, DrawShape shape) {
    for (const auto& [line, columns] : candidates) {
        // A line of one field is passed over: a title such as "Lottery results" contains "result"
        // and would otherwise be blamed for having no date column.
        if (columns.size() < 2) {
            continue;
        }
        if (hasNumbers(columns)) {
            return Error{fileName, line, texts::csvNoDateColumn()};
        }
        if (hasRole(columns, ColumnRole::Date)) {
            return Error{fileName, line, texts::csvNoNumberColumns(shape.numbersPerDraw)};
        }
    }
    return Error{fileName, 0, texts::csvNoHeader(shape.numbersPerDraw, linesSearchedForHeader)};
}

} // namespace

CsvColumn classifyColumn(std::string_view name) {
    const std::string compact = compactName(name);
    CsvColumn column{std::string(name), ColumnRole::Unknown, 0};
    // The order decides names that fit more than one test: "Bonus Numbers" contains "numbers" and
    // must be ignored first, and "Winning Number 3" contains "winningnumber" and must become
    // number 3 before the one-field test.
    if (namesDate(compact)) {
        column.role = ColumnRole::Date;
    } else if (namesIgnored(compact)) {
        column.role = ColumnRole::Ignored;
    } else if (const auto number = numberedColumn(compact)) {
        column.role = ColumnRole::Number;
        column.number = *number;
    } else if (containsAny(compact, numbersWords)) {
        column.role = ColumnRole::Numbers;
    }
    return column;
}

int CsvLayout::numberColumns() const {
    int highest = 0;
    for (const CsvColumn& column : columns) {
        // The highest number, not the count of columns; missingNumber relies on this to see gaps.
        highest = column.role == ColumnRole::Number ? std::max(highest, column.number) : highest;
    }
    return highest;
}

LayoutSearch findLayout(const std::vector<std::string_view>& lines, const std::string& fileName,
                        DrawShape shape, year_month_day today) {
    std::vector<std::pair<int, std::vector<CsvColumn>>> candidates;
    std::optional<std::string_view> firstLine;
    // Blank lines do not use up the limit, since it counts candidates.
    for (std::size_t index = 0; index < lines.size() && std::ssize(candidates) < linesSearchedForHeader;
         ++index) {
        if (isBlankLine(lines[index])) {
            continue;
        }
        firstLine = firstLine.value_or(lines[index]);
        const char separator = fieldSeparatorOf(lines[index]);
        const CsvFields fields = splitCsvLine(lines[index], separator);
        // Counted from 1 with blank lines included, so an error names the line's real place in the
        // file.
        const int line = static_cast<int>(index) + 1;
        CsvLayout layout{line, separator, headerColumns(fields.fields)};
        if (!fields.quotesBroken && hasRole(layout.columns, ColumnRole::Date) && hasNumbers(layout.columns)) {
            // A gap ends the search at once: this line already has a date and numbers, and reading
            // on would hide the missing column behind a vaguer error.
            if (const auto missing = missingNumber(layout)) {
                return {std::move(layout), Error{fileName, line, texts::csvMissingNumberColumn(*missing)}};
            }
            return {std::move(layout), std::nullopt};
        }
        candidates.emplace_back(line, std::move(layout.columns));
    }
    if (!firstLine) {
        return {std::nullopt, Error{fileName, 0, texts::csvEmpty()}};
    }
    // Only tried after the search, so a header further down wins over a first line that looks like
    // data.
    if (auto layout = headerlessLayout(*firstLine, shape, today)) {
        return {std::move(layout), std::nullopt};
    }
    return {std::nullopt, noHeader(candidates, fileName, shape)};
}

} // namespace quorvex
