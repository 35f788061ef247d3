#include "filters/catalogue/draw_inputs.h"
#include "filters/catalogue/family.h"
#include "texts/filter_texts.h"

#include <algorithm>
#include <string>
#include <string_view>

// Statistics of the decimal digits of a draw: how often a digit occurs, how many digits the draw shares
// with its date (or with the date digits' complements to 9), and its digit sum reduced by a modulus.
namespace quorvex::catalogue {
namespace {

constexpr int kDateDigitsInDraw = 268;
constexpr int kComplementsInDraw = 269;
constexpr int kFirstDigitCount = 270; // 270..278 count "1".."9", 279 counts "0"
constexpr int kLastDigitCount = 279;
constexpr int kFirstFullNumber = 280; // 280..287 reduce by m = 5..12
constexpr int kLastFullNumber = 287;

// The draw's numbers as decimal texts joined in table order: 7, 12, 30 gives "71230".
std::string drawText(const FilterContext& context, int row) {
    std::string text;
    for (const int number : drawNumbers(context, row)) {
        text += std::to_string(number);
    }
    return text;
}

std::string complementsToNine(std::string_view digits) {
    std::string complements;
    for (const char digit : digits) {
        complements.push_back(static_cast<char>('9' - (digit - '0')));
    }
    return complements;
}

// Characters of `text` whose digit is one of `digits`, every occurrence counted.
int charactersAmong(std::string_view text, std::string_view digits) {
    return static_cast<int>(
        std::ranges::count_if(text, [digits](char c) { return digits.find(c) != std::string_view::npos; }));
}

char countedDigit(int filter) {
    return static_cast<char>('0' + (filter - kFirstDigitCount + 1) % 10);
}

int drawValue(int filter, std::string_view text, std::string_view date) {
    if (filter == kDateDigitsInDraw) {
        return charactersAmong(text, distinctDigits(date));
    }
    if (filter == kComplementsInDraw) {
        return charactersAmong(text, complementsToNine(distinctDigits(date)));
    }
    if (filter <= kLastDigitCount) {
        return static_cast<int>(std::ranges::count(text, countedDigit(filter)));
    }
    const int modulus = filter - kFirstFullNumber + 5;
    return reduceInto(digitSum(text), modulus);
}

} // namespace

std::optional<FamilyResult> digitFilter(int filter, const FilterContext& context) {
    if (filter < kDateDigitsInDraw || filter > kLastFullNumber) {
        return std::nullopt;
    }
    FamilyResult result;
    const int drawsStored = context.draws.drawsStored;
    result.values.reserve(drawsStored);
    for (int row = 1; row <= drawsStored; ++row) {
        result.values.push_back(drawValue(filter, drawText(context, row), drawDate(context, row)));
    }
    if (const texts::FilterText* text = texts::findFilterText(filter)) {
        result.foot = text->foot;
    }
    return result;
}

} // namespace quorvex::catalogue
