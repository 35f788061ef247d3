/*
 * Turns the filter settings, the stored draws and the forecast date into the ordered checks of one
 * pass, with the tables those checks read. A PlanBuilder goes through a fixed series of block
 * functions; a block works out its values ahead of time and adds a check whose range comes from
 * the stored condition, base and band. The registry says which pass a filter belongs to, so both
 * passes run the same series and the blocks of the other pass drop out. Per-number sums wait as
 * functions until finish(), which lays them out as one matrix once the column count is known.
 */
#include "forecast/forecast_plan.h"

#include "draws/sun_day.h"
#include "filters/catalogue/draw_inputs.h"
#include "filters/catalogue/number_facts.h"
#include "filters/registry.h"
#include "texts/messages.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <span>
#include <string>

namespace quorvex::forecast {
namespace {

using catalogue::reduceInto;

// Stands for "nothing excluded". The precomputed tables hold 16-bit values, so no value read from
// them can equal it.
constexpr int noValue = INT_MIN;

// The date's digit sum and the numbers of a combination both go through this one reduction, which
// is what makes their roots comparable.
int r(int x) {
    return reduceInto(x, 9);
}

std::string textOf(int n) {
    return std::to_string(n);
}

// The settings of a filter as the forecast reads them.
struct Setting {
    Condition condition = Condition::None;
    int base = 0;
    int band = 0;
};

// The setting as a four-condition block reads it: the band counts only where "=" is judged with it.
Setting readSetting(const FilterSetting& stored, EqualsRule equals) {
    Setting setting;
    setting.condition = stored.condition;
    setting.base = stored.base;
    // With any other condition, or an "=" judged without the band, the band stays 0 and "="
    // accepts the base alone.
    if (setting.condition == Condition::Equal && equals == EqualsRule::Band) {
        setting.band = stored.band;
    }
    return setting;
}

// Starts from a range that accepts everything and narrows the side the condition names. For "="
// the band extends upwards from the base: base 20 with band 5 accepts 20 to 25, not 15 to 25.
void setRange(Check& check, const Setting& setting) {
    check.lowest = INT_MIN;
    check.highest = INT_MAX;
    check.excluded = noValue;
    switch (setting.condition) {
    case Condition::LessOrEqual:
        check.highest = setting.base;
        break;
    case Condition::GreaterOrEqual:
        check.lowest = setting.base;
        break;
    case Condition::Equal:
        check.lowest = setting.base;
        // A stored base may sit near the int limit: the top saturates instead of wrapping.
        check.highest = static_cast<int>(
            std::clamp<long long>(static_cast<long long>(setting.base) + setting.band, INT_MIN, INT_MAX));
        break;
    case Condition::NotEqual:
        check.excluded = setting.base;
        break;
    case Condition::None:
        break;
    }
}

// Builds the checks of one pass in block order.
class PlanBuilder {
public:
    // The date filters read the digits of the forecast date as the program shows it.
    PlanBuilder(const ForecastInput& input, ForecastPass pass)
        : m_input(input), m_pass(pass), m_dateText(shownDate(input.forecastDate, input.dateFormat)) {
        // The digit character becomes an index into ten flags, so distinctDigits must return
        // nothing but '0' to '9'.
        for (const char c : catalogue::distinctDigits(m_dateText)) {
            m_dateDigit[c - '0'] = true;
        }
        m_dateDigitSum = catalogue::digitSum(m_dateText);
    }

    const ForecastInput& input() const { return m_input; }
    int k() const { return m_input.numbersPerDraw; }
    int z() const { return m_input.forecastRow; }
    bool isDateDigit(int digit) const { return m_dateDigit[digit]; }
    int dateDigitSum() const { return m_dateDigitSum; }
    const std::string& dateText() const { return m_dateText; }

    // Switched on, and judged in this pass of this lottery.
    bool switchedOn(int filter) const { return present(filter) && m_input.settings[filter].enabled; }
    // A filter of this lottery that this pass judges.
    bool present(int filter) const {
        // A number the registry does not know counts as absent, so the blocks may ask about it
        // without a check of their own.
        const FilterInfo* info = findFilter(filter);
        return info != nullptr && info->pass == m_pass && (k() == 6 || !info->sixNumbersOnly);
    }

    // A four-condition block: value range from condition, base and band, "=" judged as the registry says.
    void add(Check check) {
        // Needed although most blocks ask switchedOn() first: the smallest-number and
        // largest-number blocks are added without asking, and this test keeps them out of the pass
        // they do not belong to.
        if (!present(check.filter)) {
            return;
        }
        m_plan.checks.push_back(withSetting(check, m_input.settings[check.filter]));
    }

    // A yes/no block: "=" needs the value 1, "<>" the value 0, any other condition accepts everything.
    void addYesNo(Check check) {
        if (!present(check.filter)) {
            return;
        }
        // Must be set before withSetting(), which chooses between the two ways of making a range
        // by this flag.
        check.yesNo = true;
        m_plan.checks.push_back(withSetting(check, m_input.settings[check.filter]));
    }

    // Reserves a column and keeps the function for later, because the row width of the matrix is
    // not known until the last column is reserved. The function runs in finish(), so what it
    // captures by reference must live until then; the builder itself does.
    Check additive(int filter, const std::function<int(int)>& perNumber) {
        const int column = m_plan.additiveColumns++;
        m_columns.push_back(perNumber);
        return Check{.filter = filter, .kind = ValueKind::Additive, .column = column};
    }
    // Unlike additive(), this calls the function at once, for 1 to 49, so it may capture locals by
    // reference and divide by the number. Entry 0 stays 0. Results must fit 16 bits.
    Check ofPosition(int filter, int p, const std::function<int(int)>& perNumber) {
        std::array<std::int16_t, 301> table{};
        for (int n = 1; n <= maxNumber; ++n) {
            table[n] = static_cast<std::int16_t>(perNumber(n));
        }
        m_plan.tables.push_back(table);
        return Check{.filter = filter,
                     .kind = ValueKind::OfPosition,
                     .p = static_cast<std::uint8_t>(p),
                     .table = static_cast<int>(m_plan.tables.size()) - 1};
    }
    // The first argument of `value` is the number at position p, the second the one at q. It is
    // called for all pairs from 1 to 49, including ones that no ascending combination holds, so it
    // must cope with either order; neither argument is 0.
    Check ofPair(int filter, int p, int q, const std::function<int(int, int)>& value) {
        std::array<std::array<std::int16_t, 50>, 50> table{};
        for (int a = 1; a <= maxNumber; ++a) {
            for (int b = 1; b <= maxNumber; ++b) {
                table[a][b] = static_cast<std::int16_t>(value(a, b));
            }
        }
        m_plan.pairTables.push_back(table);
        return Check{.filter = filter,
                     .kind = ValueKind::OfPair,
                     .p = static_cast<std::uint8_t>(p),
                     .q = static_cast<std::uint8_t>(q),
                     .table = static_cast<int>(m_plan.pairTables.size()) - 1};
    }
    // The index is a share or a digit sum, not a drawn number, so it starts at 0 and `value` must
    // accept 0. A share is at most 100, and six numbers up to 49 have a digit sum below 6 * 13 =
    // 78, so 301 entries are enough.
    Check ofIndex(int filter, ValueKind kind, int p, const std::function<int(int)>& value) {
        std::array<std::int16_t, 301> table{};
        for (int index = 0; index < 301; ++index) {
            table[index] = static_cast<std::int16_t>(value(index));
        }
        m_plan.tables.push_back(table);
        return Check{.filter = filter,
                     .kind = kind,
                     .p = static_cast<std::uint8_t>(p),
                     .table = static_cast<int>(m_plan.tables.size()) - 1};
    }

    // Call it once, after the last block, since it moves the plan out of the builder. The stride
    // is rounded up to a multiple of 8: 9 columns give (9 + 7) / 8 * 8 = 16. The padding columns
    // and the row of number 0 stay 0, so they add nothing to a sum.
    PassPlan finish() {
        m_plan.additiveStride = (m_plan.additiveColumns + 7) / 8 * 8;
        m_plan.additive.assign(static_cast<std::size_t>(maxNumber + 1) * m_plan.additiveStride, 0);
        for (int n = 1; n <= maxNumber; ++n) {
            for (int column = 0; column < m_plan.additiveColumns; ++column) {
                m_plan.additive[n * m_plan.additiveStride + column] =
                    static_cast<std::int16_t>(m_columns[column](n));
            }
        }
        return std::move(m_plan);
    }

private:
    // Held by reference: the input must outlive the builder. The finished plan holds copies of
    // what it needs and does not refer to it.
    const ForecastInput& m_input;
    ForecastPass m_pass;
    std::string m_dateText;
    PassPlan m_plan;
    // Entry i fills column i of the matrix; additive() advances the count and this list together
    // to keep the two in step.
    std::vector<std::function<int(int)>> m_columns;
    std::array<bool, 10> m_dateDigit{};
    int m_dateDigitSum = 0;
};

// Counts digit characters with repeats: for 44 and the digit 4 the result is 2. The text has no
// leading zero, so 7 does not contain a 0.
int countChars(int n, const std::function<bool(int)>& digitCounts) {
    int count = 0;
    for (const char c : textOf(n)) {
        count += digitCounts(c - '0') ? 1 : 0;
    }
    return count;
}

bool inList(int n, std::span<const int> list) {
    return std::find(list.begin(), list.end(), n) != list.end();
}
// Lets a caller write the list in braces. The span refers to that temporary list, which lives
// until the call returns.
bool inList(int n, std::initializer_list<int> list) {
    return inList(n, std::span<const int>(list.begin(), list.size()));
}

// Positions count from 0 in ascending order, so filter 55 at p = 1 judges the second-smallest
// number. The identity table makes a plain number go through the same range check as a derived
// value.
void addPositionBlocks(PlanBuilder& plan) {
    const auto identity = [](int n) { return n; };
    constexpr std::pair<int, int> positionFilters[] = {{55, 1}, {79, 2}, {103, 3}, {127, 4}};
    plan.add(plan.ofPosition(2, 0, identity)); // always applied
    for (const auto& [filter, p] : positionFilters) {
        if (plan.switchedOn(filter)) {
            plan.add(plan.ofPosition(filter, p, identity));
        }
    }
    Check largest = plan.ofPosition(1, plan.k() - 1, identity); // always applied, no stop test
    largest.stopTest = false;
    plan.add(largest);
    const auto difference = [](int a, int b) { return a - b; };
    if (plan.switchedOn(3)) {
        plan.add(plan.ofPair(3, plan.k() - 1, 0, difference));
    }
    // Each row is filter, higher position, lower position, so the difference is positive in an
    // ascending combination: for 3, 11, 20 filter 247 gives 20 - 3 = 17. Rows with position 5 need
    // a sixth number and depend on sixNumbersOnly in their registry entries, because nothing here
    // compares the position with k().
    constexpr std::array<std::array<int, 3>, 15> pairs{{{246, 1, 0},
                                                        {247, 2, 0},
                                                        {248, 3, 0},
                                                        {249, 4, 0},
                                                        {250, 5, 0},
                                                        {251, 2, 1},
                                                        {252, 3, 1},
                                                        {253, 4, 1},
                                                        {254, 5, 1},
                                                        {255, 3, 2},
                                                        {256, 4, 2},
                                                        {257, 5, 2},
                                                        {258, 4, 3},
                                                        {259, 5, 3},
                                                        {260, 5, 4}}};
    for (const auto& [filter, j, i] : pairs) {
        if (plan.switchedOn(filter)) {
            plan.add(plan.ofPair(filter, j, i, difference));
        }
    }
    // Reads the same span from smallest to largest as filter 3, but with its own setting and after
    // the pair differences.
    if (plan.switchedOn(261)) {
        plan.add(plan.ofPair(261, plan.k() - 1, 0, difference));
    }
}

void addNumberBlocks(PlanBuilder& plan) {
    // The sum of last digits: 14 and 23 add 4 + 3 = 7.
    if (plan.switchedOn(4)) {
        plan.add(plan.additive(4, [](int n) { return n % 10; }));
    }
    if (plan.switchedOn(6)) {
        plan.add(plan.additive(6, [](int n) { return n % 2 == 0 ? 1 : 0; }));
    }
    // Not a per-number sum: a digit that occurs in two numbers counts once, so the value depends
    // on the combination as a whole.
    if (plan.switchedOn(9)) {
        plan.add(Check{.filter = 9, .kind = ValueKind::DistinctDigits});
    }
    if (plan.switchedOn(10)) {
        plan.add(Check{.filter = 10, .kind = ValueKind::SmallestGap});
    }
    if (plan.switchedOn(11)) {
        plan.add(plan.additive(11, [](int n) { return inList(n, catalogue::listedPrimes) ? 1 : 0; }));
    }
    constexpr std::pair<int, int> factorFilters[] = {{7, 17}, {8, 19}, {12, 2},  {13, 3},
                                                     {14, 5}, {16, 7}, {17, 11}, {18, 13}};
    // Exponents add up when numbers are multiplied, so the column sum is the exponent of the prime
    // in the product of the combination. The prime is captured by value because the function runs
    // in finish(), after this loop has ended.
    for (const auto& [filter, prime] : factorFilters) {
        if (plan.switchedOn(filter)) {
            plan.add(plan.additive(filter, [prime](int n) { return catalogue::exponentOf(n, prime); }));
        }
    }
    if (plan.switchedOn(15)) {
        plan.add(Check{.filter = 15, .kind = ValueKind::DivisorPairs});
    }
    // Counts neighbours, not runs: 4, 5, 6, 9 has two gaps of 1, so filter 19 gives 2 there and
    // filter 20 gives 0.
    if (plan.switchedOn(19)) {
        plan.add(Check{.filter = 19, .kind = ValueKind::GapCount, .parameter = 1});
    }
    if (plan.switchedOn(20)) {
        plan.add(Check{.filter = 20, .kind = ValueKind::GapCount, .parameter = 2});
    }
    if (plan.switchedOn(21)) {
        plan.add(Check{.filter = 21, .kind = ValueKind::PlayingTens});
    }
    // This digit list and the one of filter 23 leave out 2, so the two counts need not add up to
    // the number of digits: 28 adds 1 here and 0 there.
    if (plan.switchedOn(22)) {
        plan.add(plan.additive(22, [](int n) {
            return countChars(n, [](int d) { return inList(d, {0, 3, 6, 8, 9}); });
        }));
    }
    if (plan.switchedOn(23)) {
        plan.add(plan.additive(23, [](int n) {
            return countChars(n, [](int d) { return inList(d, {1, 4, 5, 7}); });
        }));
    }
    if (plan.switchedOn(24)) {
        plan.add(plan.additive(24, [](int n) { return inList(n, catalogue::fibonacciNumbers) ? 1 : 0; }));
    }
    for (int filter = 223; filter <= 245; ++filter) {
        if (plan.switchedOn(filter)) {
            // The lambda copies the view, not the characters. They must stay in place until
            // finish() has filled the matrix.
            const std::string_view roots = catalogue::rowGroupRoots(filter);
            plan.add(
                plan.additive(filter, [roots](int n) { return catalogue::inRowGroup(roots, n) ? 1 : 0; }));
        }
    }
}

void addShareAndDigitBlocks(PlanBuilder& plan) {
    // The odd filters 151 to 159 judge the share itself; the even ones between them, in
    // addDateBlocks(), judge its digits. The share is a whole percentage of the largest number,
    // cut off, not rounded: 7 against 45 gives 700 / 45 = 15.
    for (int p = 0; p <= 4; ++p) {
        const int filter = 151 + 2 * p;
        if (plan.switchedOn(filter)) {
            plan.add(plan.ofPair(filter, p, plan.k() - 1, [](int a, int b) { return 100 * a / b; }));
        }
    }
    // The same odd and even split for shares of the sum: 161 to 171 here, 162 to 172 in
    // addDateBlocks().
    for (int p = 0; p <= 5; ++p) {
        const int filter = 161 + 2 * p;
        if (plan.switchedOn(filter)) {
            plan.add(plan.ofIndex(filter, ValueKind::OfSumShare, p, [](int share) { return share; }));
        }
    }
    for (int digit = 1; digit <= 10; ++digit) {
        const int filter = 269 + digit; // 270 counts "1" .. 279 counts "0"
        const int counted = digit % 10;
        if (plan.switchedOn(filter)) {
            plan.add(plan.additive(
                filter, [counted](int n) { return countChars(n, [&](int d) { return d == counted; }); }));
        }
    }
    // Filters 280 to 287 take the moduli 5 to 12. The reduction applies to the digit sum of the
    // whole combination, so it needs a table by digit sum; reducing number by number and adding
    // would give another value.
    for (int modulus = 5; modulus <= 12; ++modulus) {
        const int filter = 275 + modulus;
        if (plan.switchedOn(filter)) {
            plan.add(plan.ofIndex(filter, ValueKind::OfDigitSum, 0,
                                  [modulus](int s) { return reduceInto(s, modulus); }));
        }
    }
}

void addArithmeticBlocks(PlanBuilder& plan) {
    if (plan.switchedOn(288)) {
        plan.add(plan.additive(288, [](int n) { return n; }));
    }
    if (plan.switchedOn(289)) {
        plan.add(Check{.filter = 289, .kind = ValueKind::PairDifferences});
    }
    if (plan.switchedOn(290)) {
        plan.add(plan.ofIndex(290, ValueKind::OfDigitSum, 0, [](int s) { return s; }));
    }
    // The digit sum brought into 1..D, D the date's digit sum; 292 uses the sun-day number in 1..7 instead.
    if (plan.switchedOn(291)) {
        const int modulus = plan.dateDigitSum();
        // A digit sum of 0 for the date gives no range to reduce into, so the combination's digit
        // sum is then judged as it is.
        plan.add(plan.ofIndex(291, ValueKind::OfDigitSum, 0,
                              [modulus](int s) { return modulus > 0 ? reduceInto(s, modulus) : s; }));
    }
    if (plan.switchedOn(292)) {
        const auto& date = plan.input().forecastDate;
        // Without a date 0 is reduced in place of the sun-day number, so the block still gets a
        // check.
        const int modulus = reduceInto(date ? sunDayNumber(*date) : 0, 7);
        plan.add(
            plan.ofIndex(292, ValueKind::OfDigitSum, 0, [modulus](int s) { return reduceInto(s, modulus); }));
    }
    if (plan.switchedOn(293)) {
        plan.add(Check{.filter = 293, .kind = ValueKind::Grouping});
    }
}

// How many distinct date digits occur in the text of `value`.
int dateDigitsIn(const PlanBuilder& plan, int value) {
    // Works on distinct digits, unlike countChars(): with 4 among the date digits, 44 counts once
    // here and twice there.
    int count = 0;
    for (const char c : catalogue::distinctDigits(textOf(value))) {
        count += plan.isDateDigit(c - '0') ? 1 : 0;
    }
    return count;
}

void addDateBlocks(PlanBuilder& plan) {
    if (plan.switchedOn(268)) {
        plan.add(plan.additive(
            268, [&plan](int n) { return countChars(n, [&](int d) { return plan.isDateDigit(d); }); }));
    }
    // Counts digits whose complement to 9 is a date digit: a 2 in the date makes each 7 count.
    if (plan.switchedOn(269)) {
        plan.add(plan.additive(
            269, [&plan](int n) { return countChars(n, [&](int d) { return plan.isDateDigit(9 - d); }); }));
    }
    if (plan.switchedOn(5)) {
        // Captured by value below, because this local is gone by the time finish() calls the
        // function.
        const auto formed = catalogue::numbersFormedFrom(plan.dateText());
        plan.add(plan.additive(5, [formed](int n) { return n < 100 && formed[n] ? 1 : 0; }));
    }
    const int last = plan.k() - 1;
    for (int p = 0; p <= 4; ++p) {
        const int filter = 152 + 2 * p;
        if (plan.switchedOn(filter)) {
            // Judges the digits of the cut-off percentage: 7 against 45 gives 15, so the value is
            // how many of 1 and 5 occur in the date.
            plan.add(plan.ofPair(filter, p, last,
                                 [&plan](int a, int b) { return dateDigitsIn(plan, 100 * a / b); }));
        }
    }
    if (plan.switchedOn(173)) {
        plan.add(plan.ofPosition(
            173, last, [&plan](int n) { return countChars(n, [&](int d) { return plan.isDateDigit(d); }); }));
    }
    if (plan.switchedOn(174)) {
        // The quotient is cut off, so a largest number of 45 is judged by the digits of 20. The
        // table starts at 1, which rules out a division by 0.
        plan.add(plan.ofPosition(174, last, [&plan](int n) { return dateDigitsIn(plan, 900 / n); }));
    }
    for (int p = 0; p <= 5; ++p) {
        const int filter = 162 + 2 * p;
        if (plan.switchedOn(filter)) {
            plan.add(plan.ofIndex(filter, ValueKind::OfSumShare, p,
                                  [&plan](int share) { return dateDigitsIn(plan, share); }));
        }
    }
}

// The numbers of draw-table row `row`, in the order stored.
std::vector<int> numbersOfRow(const ForecastInput& input, int row) {
    const auto numbers = drawnNumbers(input.draws.draw(row), input.numbersPerDraw);
    return {numbers.begin(), numbers.end()};
}

// A repeat block: how many of the combination's numbers came out in the draws Z - lag for the lags given.
void addRepeat(PlanBuilder& plan, int filter, std::vector<int> lags) {
    // The list must not be empty. The block is left out as a whole when its deepest draw would lie
    // before row 1: a depth of 3 needs Z of at least 4, where it reads row 1. Judging the draws
    // that do exist would give a different count.
    const int depth = *std::max_element(lags.begin(), lags.end());
    if (!plan.switchedOn(filter) || depth >= plan.z()) {
        return;
    }
    // A union over the draws: a number that came out in two of them still counts once.
    std::array<bool, 50> seen{};
    for (const int lag : lags) {
        for (const int n : numbersOfRow(plan.input(), plan.z() - lag)) {
            if (n >= 1 && n <= maxNumber) {
                seen[n] = true;
            }
        }
    }
    plan.add(plan.additive(filter, [seen](int n) { return seen[n] ? 1 : 0; }));
}

// Both ends are included. A `from` above `to` gives an empty list, which addRepeat() cannot take.
std::vector<int> lagsFromTo(int from, int to) {
    std::vector<int> lags;
    for (int lag = from; lag <= to; ++lag) {
        lags.push_back(lag);
    }
    return lags;
}

// The filter numbers follow from the lags: 175 to 178 read one draw, 179 to 184 two, 185 to 192
// the last 3 to 10 draws together, and 193 to 198 windows of three. Filter 193, for example, has b
// = 2 and reads draws Z - 2, Z - 3 and Z - 4.
void addRepeatBlocks(PlanBuilder& plan) {
    for (int t = 1; t <= 4; ++t) {
        addRepeat(plan, 174 + t, {t});
    }
    constexpr std::array<std::pair<int, int>, 6> pairs{{{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        addRepeat(plan, 179 + static_cast<int>(i), {pairs[i].first, pairs[i].second});
    }
    for (int depth = 3; depth <= 10; ++depth) {
        addRepeat(plan, 182 + depth, lagsFromTo(1, depth));
    }
    for (int b = 2; b <= 7; ++b) {
        addRepeat(plan, 191 + b, lagsFromTo(b, b + 2));
    }
}

// The distance of position p from the average of that position over the draws before the forecast row
// and the combination itself.
void addAverageBlocks(PlanBuilder& plan) {
    const ForecastInput& input = plan.input();
    // Rows from the forecast row onwards stay out of the average, and the table is not read past
    // its last stored draw.
    const int rowsBefore = std::min(plan.z() - 1, input.draws.drawsStored);
    for (int p = 0; p < plan.k(); ++p) {
        const int filter = 262 + p;
        if (!plan.switchedOn(filter)) {
            continue;
        }
        int sum = 0;
        for (int row = 1; row <= rowsBefore; ++row) {
            sum += input.draws.rankedDraws[row - 1][p];
        }
        const int z = std::max(1, plan.z());
        // With 9 draws before row Z = 10 that add up to 90 at this position, the number 20 gives
        // (90 + 20) / 10 = 11 and a distance of 9. The number takes part in its own average, which
        // is cut off to a whole number. The lower limit of 1 on z prevents a division by 0.
        plan.add(plan.ofPosition(filter, p, [sum, z](int n) { return std::abs((sum + n) / z - n); }));
    }
}

void addDateRootBlocks(PlanBuilder& plan) {
    const int dateRoot = r(plan.dateDigitSum());
    // Indexed by position, so the order matters and there must be an entry for each of up to six
    // positions.
    constexpr int filters[] = {31, 56, 80, 104, 128, 199};
    for (int p = 0; p < plan.k(); ++p) {
        if (plan.switchedOn(filters[p])) {
            // The value is 1 or 0, so "=" demands the date's root at this position and "<>"
            // forbids it. A date digit sum of 23 has the root 5, as has the number 14.
            plan.addYesNo(
                plan.ofPosition(filters[p], p, [dateRoot](int n) { return r(n) == dateRoot ? 1 : 0; }));
        }
    }
}

// The earlier-draw position filters: position p of the combination against the j-th number of draw Z - d,
// times a factor that the code's fourth digit sets to 1 and otherwise carries over from the filter before.
void addEarlierDrawBlocks(PlanBuilder& plan) {
    // Carried through the loop, so registry order and the set of enabled filters affect the
    // values. While it is still 0, x is 0, which equals no number from 1 to 49, and the block's
    // value is 0 for the whole table.
    double factor = 0;
    for (const FilterInfo& filter : filterRegistry()) {
        if (filter.forecastCode.empty() || !plan.switchedOn(filter.number)) {
            continue;
        }
        const std::string_view code = filter.forecastCode;
        const bool readable = code.size() == 4 && std::all_of(code.begin(), code.end(),
                                                              [](char c) { return c >= '0' && c <= '9'; });
        if (!readable) {
            continue;
        }
        // The digits are position, lag, index in the earlier draw, and factor. The code "2131"
        // compares the second-smallest number with the third number of draw Z - 1 and sets the
        // factor to 1.
        const int p = code[0] - '0';
        const int d = code[1] - '0';
        const int j = code[2] - '0';
        if (code[3] == '1') {
            factor = 1;
        }
        // Comes after the factor is set, so a filter left out here still passes its factor on. The
        // limits keep p and j within a draw and the row Z - d at 1 or above.
        if (p < 1 || p > plan.k() || j < 1 || j > plan.k() || d < 1 || d >= plan.z()) {
            continue;
        }
        // The earlier draw is read in stored order, not ranked as in addAverageBlocks().
        const int x = static_cast<int>(factor * numbersOfRow(plan.input(), plan.z() - d)[j - 1]);
        plan.addYesNo(plan.ofPosition(filter.number, p - 1, [x](int n) { return n == x ? 1 : 0; }));
    }
}

void addDateRootCountBlock(PlanBuilder& plan) {
    if (plan.switchedOn(200)) {
        const int dateRoot = r(plan.dateDigitSum());
        // Counts the numbers that share the date's root, wherever they stand; addDateRootBlocks()
        // asks the same question position by position.
        plan.add(plan.additive(200, [dateRoot](int n) { return r(n) == dateRoot ? 1 : 0; }));
    }
}

// Every block in the order the passes judge them; the registry says which pass takes which filter.
PassPlan planPass(const ForecastInput& input, ForecastPass pass) {
    PlanBuilder plan(input, pass);
    addPositionBlocks(plan);
    addNumberBlocks(plan);
    addShareAndDigitBlocks(plan);
    addArithmeticBlocks(plan);
    addDateBlocks(plan);
    addRepeatBlocks(plan);
    addAverageBlocks(plan);
    addDateRootBlocks(plan);
    addEarlierDrawBlocks(plan);
    addDateRootCountBlock(plan);
    // The stored per-number functions refer to `plan`, so the matrix has to be filled here, while
    // the builder still exists.
    return plan.finish();
}

} // namespace

PassPlan planFirstPass(const ForecastInput& input) {
    return planPass(input, ForecastPass::First);
}

PassPlan planSecondPass(const ForecastInput& input) {
    return planPass(input, ForecastPass::Second);
}

PassPlan planWholePass(const ForecastInput& input, ForecastPass pass) {
    // Works on a copy so that the caller's settings stay as they are. The plan is returned by
    // value and keeps no reference to this copy.
    ForecastInput everyFilter = input;
    for (const FilterInfo& filter : filterRegistry()) {
        if (filter.pass == pass) {
            everyFilter.settings[filter.number].enabled = true;
        }
    }
    return planPass(everyFilter, pass);
}

Check withSetting(Check check, const FilterSetting& setting) {
    // Yes/no values are 0 or 1, so a one-sided limit is enough: "=" sets the lowest to 1, "<>" the
    // highest to 0. Base and band play no part.
    if (check.yesNo) {
        check.lowest = setting.condition == Condition::Equal ? 1 : INT_MIN;
        check.highest = setting.condition == Condition::NotEqual ? 0 : INT_MAX;
        check.excluded = noValue;
        return check;
    }
    // The filter must be in the registry, since the result of findFilter() is used without a test.
    // Checks added through the builder have passed present() first.
    setRange(check, readSetting(setting, findFilter(check.filter)->forecastEquals));
    return check;
}

} // namespace quorvex::forecast
