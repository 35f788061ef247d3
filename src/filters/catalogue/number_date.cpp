#include "filters/catalogue/draw_inputs.h"
#include "filters/catalogue/family.h"
#include "filters/registry.h"
#include "texts/filter_texts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <span>
#include <string>
#include <string_view>

// The shares of a ranked position in the largest number or in the sum of the draw, in per cent, and how
// many digits of the draw date appear in them.
namespace quorvex::catalogue {
namespace {

// One side of a share: a ranked position, the largest number, the sum of the draw or the constant 9.
enum class Term : std::uint8_t { Position, Largest, Sum, Nine };

struct Operand {
    Term term;
    int position = 0; // 1-based ranked position, with Term::Position only
};

enum class Reading : std::uint8_t {
    Share,              // (100 x a) div b
    DateDigitsInShare,  // digits of the date found in that share
    NumberDigitsInDate, // characters of the numerator found in the date
};

struct NumberDateRule {
    int filter;
    Reading reading;
    Operand numerator;
    Operand denominator;
};

constexpr Operand position(int k) {
    return {Term::Position, k};
}
constexpr Operand largest{Term::Largest};
constexpr Operand sum{Term::Sum};
constexpr Operand nine{Term::Nine};

// Filter 172 takes position 6, which is the largest number on the 6-number lotteries it exists for.
constexpr std::array<NumberDateRule, 24> kRules{{
    {151, Reading::Share, position(1), largest},
    {152, Reading::DateDigitsInShare, position(1), largest},
    {153, Reading::Share, position(2), largest},
    {154, Reading::DateDigitsInShare, position(2), largest},
    {155, Reading::Share, position(3), largest},
    {156, Reading::DateDigitsInShare, position(3), largest},
    {157, Reading::Share, position(4), largest},
    {158, Reading::DateDigitsInShare, position(4), largest},
    {159, Reading::Share, position(5), largest},
    {160, Reading::DateDigitsInShare, position(5), largest},
    {161, Reading::Share, position(1), sum},
    {162, Reading::DateDigitsInShare, position(1), sum},
    {163, Reading::Share, position(2), sum},
    {164, Reading::DateDigitsInShare, position(2), sum},
    {165, Reading::Share, position(3), sum},
    {166, Reading::DateDigitsInShare, position(3), sum},
    {167, Reading::Share, position(4), sum},
    {168, Reading::DateDigitsInShare, position(4), sum},
    {169, Reading::Share, position(5), sum},
    {170, Reading::DateDigitsInShare, position(5), sum},
    {171, Reading::Share, largest, sum},
    {172, Reading::DateDigitsInShare, position(6), sum},
    {173, Reading::NumberDigitsInDate, largest, largest},
    {174, Reading::DateDigitsInShare, nine, largest},
}};

const NumberDateRule* findRule(int filter) {
    const auto* rule = std::ranges::find(kRules, filter, &NumberDateRule::filter);
    return rule == kRules.end() ? nullptr : rule;
}

// Whether the rule reads a ranked position the lottery does not have.
bool readsBeyondDraw(const NumberDateRule& rule, int numbersPerDraw) {
    const auto beyond = [numbersPerDraw](const Operand& operand) {
        return operand.term == Term::Position && operand.position > numbersPerDraw;
    };
    return beyond(rule.numerator) || beyond(rule.denominator);
}

int valueOf(const Operand& operand, std::span<const std::uint8_t> ranked) {
    switch (operand.term) {
    case Term::Position:
        return ranked[operand.position - 1];
    case Term::Largest:
        return ranked.back();
    case Term::Sum:
        return std::accumulate(ranked.begin(), ranked.end(), 0);
    case Term::Nine:
        return 9;
    }
    return 0;
}

// The share of a in b in per cent, rounded down. A draw without numbers has no share rather than a
// division by zero.
int percentShare(int a, int b) {
    return b == 0 ? 0 : 100 * a / b;
}

// How many of `digits` occur in the decimal text of `value`.
int digitsFoundIn(std::string_view digits, int value) {
    const std::string text = std::to_string(value);
    return static_cast<int>(
        std::ranges::count_if(digits, [&text](char digit) { return text.find(digit) != std::string::npos; }));
}

// How many characters of the decimal text of `value` occur in `date`, repeats counted.
int charactersFoundIn(int value, std::string_view date) {
    const std::string text = std::to_string(value);
    return static_cast<int>(
        std::ranges::count_if(text, [date](char c) { return date.find(c) != std::string_view::npos; }));
}

int drawValue(const NumberDateRule& rule, std::span<const std::uint8_t> ranked, std::string_view date) {
    const int numerator = valueOf(rule.numerator, ranked);
    switch (rule.reading) {
    case Reading::Share:
        return percentShare(numerator, valueOf(rule.denominator, ranked));
    case Reading::DateDigitsInShare:
        return digitsFoundIn(distinctDigits(date),
                             percentShare(numerator, valueOf(rule.denominator, ranked)));
    case Reading::NumberDigitsInDate:
        return charactersFoundIn(numerator, date);
    }
    return 0;
}

} // namespace

std::optional<FamilyResult> numberDateFilter(int filter, const FilterContext& context) {
    const NumberDateRule* rule = findRule(filter);
    const FilterInfo* info = findFilter(filter);
    // The sheet hides its sixth-number filters on the 5-number lotteries.
    if (rule == nullptr || info == nullptr || (info->sixNumbersOnly && context.numbersPerDraw < 6) ||
        readsBeyondDraw(*rule, context.numbersPerDraw)) {
        return std::nullopt;
    }
    FamilyResult result;
    const int drawsStored = context.draws.drawsStored;
    result.values.reserve(drawsStored);
    for (int row = 1; row <= drawsStored; ++row) {
        result.values.push_back(drawValue(*rule, rankedDraw(context, row), drawDate(context, row)));
    }
    if (const texts::FilterText* text = texts::findFilterText(filter)) {
        result.foot = text->foot;
    }
    return result;
}

} // namespace quorvex::catalogue
