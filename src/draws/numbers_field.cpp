/*
 * Turns a cell's text into whole numbers. splitNumbersField cuts it at separators and gives each
 * piece to wholeNumber; the first piece that fails ends the reading, with the numbers before it
 * kept.
 */
#include "draws/numbers_field.h"

#include <charconv>

namespace quorvex {
namespace {

bool separatesNumbers(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == '-' || c == ';';
}

} // namespace

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    // from_chars takes a leading minus; a draw's number never has one.
    if (text.empty() || text.front() == '-') {
        return std::nullopt;
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first non-digit without an error, so "12a" would pass as 12 without
    // the end test. A value beyond int sets ec.
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

NumbersField splitNumbersField(std::string_view text) {
    NumbersField field;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && separatesNumbers(text[pos])) {
            ++pos;
        }
        std::size_t end = pos;
        while (end < text.size() && !separatesNumbers(text[end])) {
            ++end;
        }
        // Reached after trailing separators, so "2, 13, " gives two numbers and no empty part.
        if (end == pos) {
            break;
        }
        const std::string_view part = text.substr(pos, end - pos);
        const auto number = wholeNumber(part);
        if (!number) {
            field.notANumber = part;
            return field;
        }
        field.numbers.push_back(*number);
        pos = end;
    }
    return field;
}

} // namespace quorvex
