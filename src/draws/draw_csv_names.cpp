/*
 * Maps encodings, date orders and column roles to fixed words, and the two date order words back
 * to their enum, without state.
 */
#include "draws/draw_csv_names.h"

namespace quorvex {

std::string_view encodingName(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        return "UTF-8";
    case TextEncoding::Utf8WithByteOrderMark:
        return "UTF-8 BOM";
    case TextEncoding::Utf16LittleEndian:
        return "UTF-16LE";
    case TextEncoding::Utf16BigEndian:
        return "UTF-16BE";
    case TextEncoding::Windows1251:
        return "Windows-1251";
    case TextEncoding::Windows1252:
        return "Windows-1252";
    }
    // Reached only by a value that has no case above, so every path returns a name.
    return "UTF-8";
}

std::string_view dateOrderName(DateOrder order) {
    return order == DateOrder::MonthFirst ? "mdy" : "dmy";
}

// The match is exact: "MDY" or an empty name gives nothing, which lets the caller tell a wrong
// name from a chosen order.
std::optional<DateOrder> dateOrderNamed(std::string_view name) {
    if (name == "dmy") {
        return DateOrder::DayFirst;
    }
    if (name == "mdy") {
        return DateOrder::MonthFirst;
    }
    return std::nullopt;
}

std::string_view columnRoleName(ColumnRole role) {
    switch (role) {
    case ColumnRole::Date:
        return "date";
    case ColumnRole::Number:
        return "number";
    case ColumnRole::Numbers:
        return "numbers";
    case ColumnRole::Ignored:
        return "ignored";
    case ColumnRole::Unknown:
        return "unknown";
    }
    return "unknown";
}

} // namespace quorvex
