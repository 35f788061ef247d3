/*
 * Works out a whole lottery forecast by walking through the combinations again for each filter
 * block and counting how many times each combination is rejected. referenceForecast builds one
 * ReferenceRun, whose run() checks the input, marks combinations that hold unchosen numbers, then
 * calls passOne and, if few enough combinations remain, passTwo. The blocks share m_errors,
 * indexed by enumeration order, and m_remaining, the number of its entries still at zero, so the
 * two must change together. A block that runs records a step, and one that finds nothing left ends
 * the run as the stop filter. The order of the blocks is therefore part of the result.
 */
#include "reference_forecast.h"

#include "draws/sun_day.h"
#include "texts/filter_texts.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The plain reading of the forecast: every combination in start-array order, every block in its turn,
// every value computed afresh from the combination's numbers. Nothing is prepared ahead or shared between
// combinations, so that a fast engine can be held to it.
namespace quorvex::reference {
namespace {

// One combination, c[0] < c[1] < ... < c[k-1].
struct Combination {
    // Has room for six numbers; on a five-number lottery the last place stays 0, which is why
    // filters that read it must be skipped there.
    std::array<int, 6> c{};
    int k = 0;

    int operator[](int position) const { return c[static_cast<std::size_t>(position)]; }
    // The numbers ascend, so the last place in use holds the largest: c[4] with five numbers, c[5]
    // with six.
    int largest() const { return c[static_cast<std::size_t>(k - 1)]; }
};

// Calls visit(index, combination) for every combination of k numbers out of 1..n in lexicographic order.
void visitCombinations(int n, int k, const std::function<void(std::int64_t, const Combination&)>& visit) {
    Combination combination;
    combination.k = k;
    std::int64_t index = 0;
    // Places one number per level of recursion and then fills the positions after it with larger
    // numbers. It is a std::function because it has to call itself. The visitor is handed the same
    // Combination object on each call, so one that wants to keep a combination must copy it.
    std::function<void(int, int)> fill = [&](int position, int first) {
        if (position == k) {
            // The index advances once per complete combination, so walks with the same n and k
            // give a combination the same index. m_errors depends on this.
            visit(index++, combination);
            return;
        }
        // The upper limit leaves room for the larger numbers still to come: with 6 of 49 the first
        // position stops at 44 and the last at 49.
        for (int number = first; number <= n - (k - 1 - position); ++number) {
            combination.c[static_cast<std::size_t>(position)] = number;
            fill(position + 1, number + 1);
        }
    };
    fill(0, 1);
}

// ---- Values shared by several blocks ----

bool holds(const Combination& combination, int number) {
    for (int i = 0; i < combination.k; ++i) {
        if (combination[i] == number) {
            return true;
        }
    }
    return false;
}

int sumOfNumbers(const Combination& combination) {
    int sum = 0;
    for (int i = 0; i < combination.k; ++i) {
        sum += combination[i];
    }
    return sum;
}

// The decimal texts of the numbers joined without separators.
std::string combinationText(const Combination& combination) {
    // Joining loses the borders between numbers: 1, 12 and 3 become "1123". Callers may count
    // characters or add digits, but cannot get the numbers back.
    std::string text;
    for (int i = 0; i < combination.k; ++i) {
        text += std::to_string(combination[i]);
    }
    return text;
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

int digitSumOf(const std::string& text) {
    int sum = 0;
    for (char character : text) {
        if (isDigit(character)) {
            sum += character - '0';
        }
    }
    return sum;
}

bool contains(const std::string& text, char character) {
    return text.find(character) != std::string::npos;
}

// The digits '0'..'9' of the forecast date, in order.
std::string dateDigitsOf(const std::string& date) {
    std::string digits;
    for (char character : date) {
        if (isDigit(character)) {
            digits += character;
        }
    }
    return digits;
}

// The date digits with every later repetition of a digit removed.
std::string distinctDigitsOf(const std::string& digits) {
    std::string distinct;
    for (char digit : digits) {
        // Keeps the first occurrence, so the order survives: "33031" becomes "301".
        if (!contains(distinct, digit)) {
            distinct += digit;
        }
    }
    return distinct;
}

// How many of the distinct date digits occur in the text of `value` (each digit once).
int dateDigitsIn(int value, const std::string& distinctDateDigits) {
    const std::string text = std::to_string(value);
    int count = 0;
    for (char digit : distinctDateDigits) {
        // Loops over the date digits rather than the characters of the value, so with date digits
        // "301" the value 33 counts 1 and the value 30 counts 2.
        if (contains(text, digit)) {
            ++count;
        }
    }
    return count;
}

// The digital root: x for 1..9, otherwise x mod 9 with 0 read as 9.
int digitalRoot(int x) {
    if (x >= 1 && x <= 9) {
        return x;
    }
    // 49 gives 4 and 45 gives 9. An x of 0 also gives 9, so a date text without digits, whose
    // digit sum is 0, has the root 9.
    const int rest = x % 9;
    return rest == 0 ? 9 : rest;
}

// v = S when modulus >= S, else S mod modulus; 0 read as the modulus.
int reduceDigitSum(int digitSum, int modulus) {
    // With modulus 5 a digit sum of 3 stays 3, 14 becomes 4 and 10 becomes 5, so the result lies
    // in 1..modulus. The modulus must not be 0; the blocks for filters 291 and 292 see to that
    // before they pass one in.
    int value = modulus >= digitSum ? digitSum : digitSum % modulus;
    if (value == 0) {
        value = modulus;
    }
    return value;
}

int percentOf(int part, int whole) {
    // Integer division drops the fraction: 7 of 44 is 15, not 16. The whole must not be 0, which
    // holds for the largest number and for the sum of a combination.
    return 100 * part / whole;
}

// ---- Fixed lists of the blocks ----

// Absent on 5-number lotteries: these filters read a sixth number.
bool readsSixthNumber(int filter) {
    // Both ends of a range belong to it. Among the single entries, 250, 254, 257, 259 and 260 are
    // the pair filters whose later position is the sixth, and 199..222 takes in filter 200, the
    // last block of the second pass.
    const auto within = [filter](int first, int last) { return filter >= first && filter <= last; };
    return within(52, 54) || within(76, 78) || within(100, 102) || within(124, 126) || within(148, 150) ||
           filter == 159 || filter == 160 || within(171, 174) || within(199, 222) || filter == 250 ||
           filter == 254 || filter == 257 || filter == 259 || filter == 260 || filter == 267;
}

// Positions count from 0 and j is the later one, so c[j] - c[i] is positive.
struct PairFilter {
    int filter;
    int j;
    int i;
};
// Filters 246..260 are the differences of the positions of a ranked draw, every later position j against
// every earlier position i, in the order i = 0, 1, ... and, for each i, j ascending. Derived here from that
// rule rather than copied from the engine's plan, so a wrong entry in one does not fool the other.
constexpr std::array<PairFilter, 15> pairFilters = [] {
    // The rule gives 246 = c[1] - c[0] up to 250 = c[5] - c[0], then 251 = c[2] - c[1], and ends
    // at 260 = c[5] - c[4]. Six positions have 15 pairs, which fill the array exactly.
    constexpr int firstPairFilter = 246;
    std::array<PairFilter, 15> filters{};
    std::size_t next = 0;
    for (int i = 0; i < 6; ++i) {
        for (int j = i + 1; j < 6; ++j) {
            filters[next] = {firstPairFilter + static_cast<int>(next), j, i};
            ++next;
        }
    }
    return filters;
}();

// ---- Families read from the filters' short names ----
// The names the user is shown (src/texts/filter_texts) say which numbers, roots, draws or digits a filter
// reads. The families below are parsed from those names rather than copied from the engine's tables, so a
// wrong entry in one does not fool the other, and both are held to what the user is told.

std::string_view shortName(int filter) {
    // A number without a text gives an empty name, which none of the name tests below accepts.
    const texts::FilterText* text = texts::findFilterText(filter);
    return text == nullptr ? std::string_view{} : std::string_view{text->shortName.en};
}

// The text between the first '(' of a name and the next ')'; "" when there is none.
std::string_view bracketed(std::string_view name) {
    // When there is no '(' the search for ')' starts at npos and finds nothing either, so the test
    // below covers both cases. A ')' standing before the '(' is not looked at.
    const auto open = name.find('(');
    const auto close = name.find(')', open);
    if (open == std::string_view::npos || close == std::string_view::npos) {
        return {};
    }
    return name.substr(open + 1, close - open - 1);
}

// The whole numbers written in a text, in order: "N-1 && -2" holds 1 and 2.
std::vector<int> numbersIn(std::string_view text) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A number starts at a digit that does not follow another digit, so 17 is read once and
        // not again as 7. atoi stops at the first character after the digits, and a minus sign in
        // front is ignored.
        if (isDigit(text[i]) && (i == 0 || !isDigit(text[i - 1]))) {
            numbers.push_back(std::atoi(std::string(text.substr(i)).c_str()));
        }
    }
    return numbers;
}

// Every filter, in ascending number, whose short name `names` accepts.
std::vector<int> filtersNamed(const std::function<bool(std::string_view)>& names) {
    std::vector<int> filters;
    // The result keeps the order of filterTexts(). The families run their blocks in that order, so
    // it shows in the recorded steps and in which filter stops a forecast.
    for (const texts::FilterText& text : texts::filterTexts()) {
        if (names(shortName(text.number))) {
            filters.push_back(text.number);
        }
    }
    return filters;
}

bool startsWith(std::string_view name, std::string_view start) {
    // substr shortens the count to what the name has, so a name shorter than the start compares
    // unequal instead of reading past its end.
    return name.substr(0, start.size()) == start;
}

// "2d position", ..., "5th position": the filter judges that ranked position (counted from 1) itself.
struct PositionFilter {
    int filter;
    int position; // from 0
};
const std::vector<PositionFilter>& positionFilters() {
    // Parsed on the first call and shared by later runs; the other families are kept the same way.
    // Callers may therefore hold references into the list.
    static const std::vector<PositionFilter> filters = [] {
        std::vector<PositionFilter> list;
        for (int filter : filtersNamed([](std::string_view name) { return name.ends_with(" position"); })) {
            // "2d position" holds the number 2 and becomes index 1. A name that matched but holds
            // no number makes at(0) throw instead of giving a wrong position.
            list.push_back({filter, numbersIn(shortName(filter)).at(0) - 1});
        }
        return list;
    }();
    return filters;
}

// "amt of factor(17)": how often the prime 17 divides the numbers.
struct PrimeFilter {
    int filter;
    int prime;
};
const std::vector<PrimeFilter>& primeFactorFilters() {
    static const std::vector<PrimeFilter> filters = [] {
        std::vector<PrimeFilter> list;
        for (int filter :
             filtersNamed([](std::string_view name) { return startsWith(name, "amt of factor("); })) {
            // The number is looked for inside the brackets alone; at(0) throws when there is none.
            list.push_back({filter, numbersIn(bracketed(shortName(filter))).at(0)});
        }
        return list;
    }();
    return filters;
}

// "amt from (1-6-8)": how many numbers have one of the digital roots 1, 6, 8.
struct RootSetFilter {
    int filter;
    std::vector<int> roots;
};
const std::vector<RootSetFilter>& rootSetFilters() {
    static const std::vector<RootSetFilter> filters = [] {
        std::vector<RootSetFilter> list;
        for (int filter :
             filtersNamed([](std::string_view name) { return startsWith(name, "amt from ("); })) {
            list.push_back({filter, numbersIn(bracketed(shortName(filter)))});
        }
        return list;
    }();
    return filters;
}

// "amt.from (0,3,6,8,9)": the digits whose characters the filter counts.
std::string digitsNamedBy(int filter) {
    // Collects single characters instead of whole numbers, because the filter compares characters
    // of the joined text: "0,3,6,8,9" becomes "03689".
    std::string digits;
    for (char character : bracketed(shortName(filter))) {
        if (isDigit(character)) {
            digits += character;
        }
    }
    return digits;
}

// The repeat filters: the stored draws Z - lag they look at, deepest lag last. "from (N-1 && -3)" names
// the lags 1 and 3, "from (N-2,&&-3,&&-4)" the lags 2, 3 and 4, "from (N-1&&...&&-5)" every lag 1 to 5.
struct RepeatFilter {
    int filter;
    std::vector<int> lags;
};
const std::vector<RepeatFilter>& repeatFilters() {
    static const std::vector<RepeatFilter> filters = [] {
        std::vector<RepeatFilter> list;
        for (int filter : filtersNamed([](std::string_view name) { return startsWith(name, "from (N-"); })) {
            const std::string_view lagsText = bracketed(shortName(filter));
            std::vector<int> lags = numbersIn(lagsText);
            // Two dots mark a range of which the name shows just the ends: "N-1&&...&&-5" yields 1
            // and 5 and is spread out to 1, 2, 3, 4, 5. The deepest lag stays last, where passTwo
            // looks for it.
            if (lagsText.find("..") != std::string_view::npos) {
                const int first = lags.front();
                const int last = lags.back();
                lags.clear();
                for (int lag = first; lag <= last; ++lag) {
                    lags.push_back(lag);
                }
            }
            list.push_back({filter, lags});
        }
        return list;
    }();
    return filters;
}

// The earlier-draw position filters in ascending number: "2d numb in dr(N-1)" and the like.
const std::vector<int>& earlierDrawPositionFilters() {
    // Searches within the name, since the ordinal in front differs from filter to filter.
    static const std::vector<int> filters =
        filtersNamed([](std::string_view name) { return name.find("numb in dr") != std::string_view::npos; });
    return filters;
}

// "Draw date | mod=9": one on the sheet of each ranked position, the sheets in position order.
const std::vector<int>& dateRootFilters() {
    // The index in this list is used as the ranked position in passTwo, so a change of order would
    // make filters judge the wrong number.
    static const std::vector<int> filters =
        filtersNamed([](std::string_view name) { return name.find("mod=9") != std::string_view::npos; });
    return filters;
}

// Column 2 of an earlier-draw position filter: p d j f.
struct PositionCode {
    // p is the ranked position of the combination to compare, d the number of rows back from the
    // forecast row, j the place within that earlier draw, and f the digit that sets the factor
    // when it is 1. p and j count from 1.
    int p;
    int d;
    int j;
    int f;
};
std::optional<PositionCode> readPositionCode(const std::string& text) {
    // Anything but exactly four digits is no code; its filter is then passed over and leaves the
    // factor as it was.
    if (text.size() != 4 || !std::all_of(text.begin(), text.end(), isDigit)) {
        return std::nullopt;
    }
    return PositionCode{text[0] - '0', text[1] - '0', text[2] - '0', text[3] - '0'};
}

// ---- The run ----

// "=" accepts base .. base + band, or the base alone.
enum class Equals { Band, Exact };

// Where a block makes its stop test: after its last combination, after every combination, or nowhere.
enum class StopTest { AfterBlock, AfterEveryCombination, None };

using Value = std::function<int(const Combination&)>;
using Fails = std::function<bool(const Combination&)>;

// These are the texts that make use of a filter's base; with another text valueBlock leaves base
// and band at 0.
bool isCondition(const std::string& text) {
    return text == "<=" || text == "=" || text == "<>" || text == ">=";
}

// True means the combination is rejected. With "=", base 3 and upper 5 the values 3, 4 and 5 pass.
// A text that is none of the four rejects nothing.
bool failsCondition(const std::string& condition, int value, int base, int upper) {
    if (condition == ">=") {
        return value < base;
    }
    if (condition == "<=") {
        return value > base;
    }
    if (condition == "<>") {
        return value == base;
    }
    if (condition == "=") {
        return value < base || value > upper;
    }
    return false;
}

// Carries the state of one forecast. run() must set the row, the date digits and the error counts
// before the passes read them. Steps are appended and not cleared, so one object serves one run.
// The input is held by reference and has to outlive the object.
class ReferenceRun {
public:
    explicit ReferenceRun(const ForecastInput& input) : m_input(input), m_k(input.numbersPerDraw) {}

    ForecastResult run();

private:
    bool passOne();
    bool passTwo();
    void markUnchosenNumbers();
    int countNumbersInPlay() const;
    void stopAt(int filter);

    // Each block returns false when it stopped the forecast.
    bool applyBlock(int filter, const Fails& fails, StopTest stopTest);
    bool valueBlock(int filter, bool enabled, Equals equals, const Value& value,
                    StopTest stopTest = StopTest::AfterBlock);
    bool dateRootBlock(int filter, int position, int dateRoot);
    bool earlierDrawPositionBlock();

    bool present(int filter) const { return m_k == 6 || !readsSixthNumber(filter); }
    // A filter that reads the sixth number counts as off on a five-number lottery, whatever its
    // setting says.
    bool enabled(int filter) const { return present(filter) && m_input.settings[filter].enabled; }
    std::string condition(int filter) const {
        return std::string(conditionText(m_input.settings[filter].condition));
    }
    int drawNumber(int row, int place) const;
    std::vector<int> drawNumbers(int row) const;

    const ForecastInput& m_input;
    const int m_k;
    // The forecast row; the earlier draws are rows 1 to m_z - 1, so a lag must be smaller than
    // m_z.
    int m_z = 0;
    std::string m_dateDigits;
    std::string m_distinctDateDigits;
    // Rejections per combination, by enumeration index; 0 means still in play.
    std::vector<int> m_errors;
    std::int64_t m_remaining = 0;
    ForecastResult m_result;
};

int ReferenceRun::drawNumber(int row, int place) const {
    // Rows and places count from 1. A position outside the table throws here instead of reading
    // beyond the array.
    if (row < 1 || row > maxStoredDraws || place < 1 || place > maxNumbersPerDraw) {
        throw std::invalid_argument("draw row " + std::to_string(row) + " holds no number at place " +
                                    std::to_string(place));
    }
    return m_input.draws.draw(row).numbers[static_cast<std::size_t>(place - 1)];
}

std::vector<int> ReferenceRun::drawNumbers(int row) const {
    std::vector<int> numbers;
    // Reads just the places this lottery uses, so a sixth place does not enter the window of a
    // five-number lottery.
    for (int place = 1; place <= m_k; ++place) {
        numbers.push_back(drawNumber(row, place));
    }
    return numbers;
}

bool ReferenceRun::applyBlock(int filter, const Fails& fails, StopTest stopTest) {
    bool stoppedInside = false;
    visitCombinations(m_input.highestNumber, m_k, [&](std::int64_t index, const Combination& combination) {
        // The walk cannot be broken off from inside, so after a stop the remaining visits do
        // nothing and their counts stay as they are.
        if (stoppedInside) {
            return;
        }
        int& count = m_errors[static_cast<std::size_t>(index)];
        // Without error counting, a combination that is already out is not tested again. With it,
        // each block that fails the combination adds to its count.
        if ((m_input.withErrors || count == 0) && fails(combination)) {
            // Only the step from 0 to 1 takes a combination out of play; further rejections must
            // not lower m_remaining again.
            if (count == 0) {
                --m_remaining;
            }
            ++count;
        }
        if (stopTest == StopTest::AfterEveryCombination && m_remaining == 0) {
            stoppedInside = true;
        }
    });
    // Recorded before the stop test, so the block that ends a forecast also appears among the
    // steps, with 0 remaining.
    m_result.steps.push_back({filter, m_remaining});
    if (stopTest != StopTest::None && m_remaining == 0) {
        stopAt(filter);
        return false;
    }
    return true;
}

bool ReferenceRun::valueBlock(int filter, bool enabled, Equals equals, const Value& value,
                              StopTest stopTest) {
    // A block that is switched off leaves no step and cannot stop the forecast.
    if (!enabled) {
        return true;
    }
    const std::string condition = this->condition(filter);
    int base = 0;
    int band = 0;
    if (isCondition(condition)) {
        base = m_input.settings[filter].base;
        if (condition == "=" && equals == Equals::Band) {
            band = m_input.settings[filter].band;
        }
    }
    // With base 10 and band 3, "=" accepts 10 to 13; for an Exact filter the band stays 0 and it
    // accepts 10 alone.
    const int upper = base + band;
    return applyBlock(
        filter,
        [&](const Combination& combination) {
            return failsCondition(condition, value(combination), base, upper);
        },
        stopTest);
}

void ReferenceRun::stopAt(int filter) {
    m_result.outcome = ForecastOutcome::Stopped;
    m_result.stopFilter = filter;
}

void ReferenceRun::markUnchosenNumbers() {
    // Walks the combinations once per unchosen number, so one that holds two of them starts with a
    // count of 2 but leaves play once. This happens whether or not errors are being counted.
    for (int number = 1; number <= m_input.highestNumber; ++number) {
        // A number past the end of the chosen table counts as chosen.
        const bool chosen = number >= static_cast<int>(m_input.chosen.size()) ||
                            m_input.chosen[static_cast<std::size_t>(number)];
        if (chosen) {
            continue;
        }
        visitCombinations(m_input.highestNumber, m_k,
                          [&](std::int64_t index, const Combination& combination) {
                              if (!holds(combination, number)) {
                                  return;
                              }
                              int& count = m_errors[static_cast<std::size_t>(index)];
                              if (count == 0) {
                                  --m_remaining;
                              }
                              ++count;
                          });
    }
}

int ReferenceRun::countNumbersInPlay() const {
    // One entry more than there are numbers, so that a number is its own index; entry 0 stays
    // false.
    std::vector<bool> marked(static_cast<std::size_t>(m_input.highestNumber) + 1, false);
    visitCombinations(m_input.highestNumber, m_k, [&](std::int64_t index, const Combination& combination) {
        if (m_errors[static_cast<std::size_t>(index)] != 0) {
            return;
        }
        for (int i = 0; i < combination.k; ++i) {
            marked[static_cast<std::size_t>(combination[i])] = true;
        }
    });
    return static_cast<int>(std::count(marked.begin(), marked.end(), true));
}

// Runs the blocks that open a forecast in a fixed order: ranked positions, differences, digits and
// divisors, shares, digit sums, then the two that reduce by the date. Returns false as soon as one
// of them stops the forecast.
bool ReferenceRun::passOne() {
    const int k = m_k;
    const auto at = [](int position) { return [position](const Combination& c) { return c[position]; }; };

    // Filters 1 and 2 run in every forecast; filter 1 makes no stop test, so a forecast it empties is
    // stopped by the next block that runs.
    if (!valueBlock(2, true, Equals::Band, at(0))) {
        return false;
    }
    // Uses the ranked position taken from the name, so these blocks differ only in which number
    // they judge.
    for (const PositionFilter& entry : positionFilters()) {
        if (!valueBlock(entry.filter, enabled(entry.filter), Equals::Band, at(entry.position))) {
            return false;
        }
    }
    // The result can be ignored: without a stop test applyBlock returns true.
    valueBlock(1, true, Equals::Band, at(k - 1), StopTest::None);
    if (!valueBlock(3, enabled(3), Equals::Band, [](const Combination& c) { return c.largest() - c[0]; })) {
        return false;
    }
    // enabled() leaves out the pairs with the sixth position on a five-number lottery, where c[5]
    // is 0 and the difference would be negative.
    for (const PairFilter& pair : pairFilters) {
        const Value difference = [pair](const Combination& c) { return c[pair.j] - c[pair.i]; };
        if (!valueBlock(pair.filter, enabled(pair.filter), Equals::Band, difference)) {
            return false;
        }
    }
    // Adds the gaps between neighbours, which comes to the largest minus the smallest: 3, 8, 20
    // gives 5 + 12 = 17.
    const Value sumOfGaps = [](const Combination& c) {
        int sum = 0;
        for (int i = 1; i < c.k; ++i) {
            sum += c[i] - c[i - 1];
        }
        return sum;
    };
    // 10, 25 and 49 add 0 + 5 + 9 = 14.
    const Value sumOfLastDigits = [](const Combination& c) {
        int sum = 0;
        for (int i = 0; i < c.k; ++i) {
            sum += c[i] % 10;
        }
        return sum;
    };
    const Value evenCount = [](const Combination& c) {
        int count = 0;
        for (int i = 0; i < c.k; ++i) {
            count += c[i] % 2 == 0 ? 1 : 0;
        }
        return count;
    };
    // Counts distinct characters of the joined text, not distinct numbers: 1, 11, 12 reads "11112"
    // and gives 2.
    const Value differentCharacters = [](const Combination& c) {
        const std::string text = combinationText(c);
        return static_cast<int>(std::set<char>(text.begin(), text.end()).size());
    };
    const Value smallestDifference = [](const Combination& c) {
        // No two numbers up to 49 differ by more than 48, so the first pair replaces this start
        // value.
        int smallest = 49;
        for (int i = 0; i < c.k; ++i) {
            for (int j = i + 1; j < c.k; ++j) {
                smallest = std::min(smallest, c[j] - c[i]);
            }
        }
        return smallest;
    };
    // The filter counts 1 among the primes.
    const Value listedPrimes = [](const Combination& c) {
        int count = 0;
        for (int i = 0; i < c.k; ++i) {
            // For 1 and 2 the divisor loop does not run and the flag stays true; 9 loses it at
            // divisor 3.
            bool prime = true;
            for (int divisor = 2; divisor < c[i]; ++divisor) {
                prime = prime && c[i] % divisor != 0;
            }
            count += prime ? 1 : 0;
        }
        return count;
    };
    // The chain evaluates from left to right and leaves at the first block that returns false, so
    // the written order is the run order. Filter 10 alone here is Exact and ignores its band.
    if (!valueBlock(261, enabled(261), Equals::Band, sumOfGaps) ||
        !valueBlock(4, enabled(4), Equals::Band, sumOfLastDigits) ||
        !valueBlock(6, enabled(6), Equals::Band, evenCount) ||
        !valueBlock(9, enabled(9), Equals::Band, differentCharacters) ||
        !valueBlock(10, enabled(10), Equals::Exact, smallestDifference) ||
        !valueBlock(11, enabled(11), Equals::Band, listedPrimes)) {
        return false;
    }
    for (const PrimeFilter& entry : primeFactorFilters()) {
        // Counts a prime as often as it divides: for the prime 2, the numbers 8 and 12 add 3 + 2 =
        // 5. The loop needs a prime of at least 2, because dividing by 1 would not end.
        const Value exponentSum = [prime = entry.prime](const Combination& c) {
            int exponents = 0;
            for (int i = 0; i < c.k; ++i) {
                int number = c[i];
                while (number >= prime && number % prime == 0) {
                    number /= prime;
                    ++exponents;
                }
            }
            return exponents;
        };
        if (!valueBlock(entry.filter, enabled(entry.filter), Equals::Band, exponentSum)) {
            return false;
        }
    }
    // Counts pairs in which c[a] is a multiple of c[b]: 2, 4, 8 gives 3, from 4 by 2, 8 by 2 and 8
    // by 4. The number 1 is left out as a divisor, since it would divide everything.
    const Value divisorPairs = [](const Combination& c) {
        int count = 0;
        for (int a = 0; a < c.k; ++a) {
            for (int b = 0; b < c.k; ++b) {
                if (a != b && c[b] > 1 && c[a] % c[b] == 0) {
                    ++count;
                }
            }
        }
        return count;
    };
    // Compares neighbours in rank only: 4, 5, 6 gives 2 at distance 1 but 0 at distance 2,
    // although 4 and 6 are two apart.
    const auto neighboursAt = [](int distance) {
        return [distance](const Combination& c) {
            int count = 0;
            for (int i = 0; i + 1 < c.k; ++i) {
                count += c[i + 1] - c[i] == distance ? 1 : 0;
            }
            return count;
        };
    };
    // The groups are 1-10, 11-20 and so on up to 41-50, so 10 belongs with 1 and not with 11. A
    // group counts once however many numbers it holds.
    const Value playingTens = [](const Combination& c) {
        int groups = 0;
        for (int first = 1; first <= 41; first += 10) {
            bool held = false;
            for (int i = 0; i < c.k; ++i) {
                held = held || (c[i] >= first && c[i] <= first + 9);
            }
            groups += held ? 1 : 0;
        }
        return groups;
    };
    // The returned function owns a copy of the set, because the parameter is gone once this call
    // returns. Repeated characters count each time: 33 adds 2 when the set holds 3.
    const auto charactersFrom = [](std::string set) {
        return [set](const Combination& c) {
            int count = 0;
            for (char character : combinationText(c)) {
                count += contains(set, character) ? 1 : 0;
            }
            return count;
        };
    };
    // The Fibonacci numbers 1, 2, 3, 5, 8, ...: each the sum of the two before it.
    std::vector<int> fibonacci{1, 2};
    // Ends with 55, the first member above 49. It does no harm in the list, since no combination
    // holds it.
    while (fibonacci.back() <= 49) {
        fibonacci.push_back(fibonacci[fibonacci.size() - 1] + fibonacci[fibonacci.size() - 2]);
    }
    const Value fibonacciMembers = [&fibonacci](const Combination& c) {
        int count = 0;
        for (int i = 0; i < c.k; ++i) {
            count += std::find(fibonacci.begin(), fibonacci.end(), c[i]) != fibonacci.end() ? 1 : 0;
        }
        return count;
    };
    if (!valueBlock(15, enabled(15), Equals::Exact, divisorPairs) ||
        !valueBlock(19, enabled(19), Equals::Exact, neighboursAt(1)) ||
        !valueBlock(20, enabled(20), Equals::Exact, neighboursAt(2)) ||
        !valueBlock(21, enabled(21), Equals::Band, playingTens) ||
        !valueBlock(22, enabled(22), Equals::Band, charactersFrom(digitsNamedBy(22))) ||
        !valueBlock(23, enabled(23), Equals::Band, charactersFrom(digitsNamedBy(23))) ||
        !valueBlock(24, enabled(24), Equals::Band, fibonacciMembers)) {
        return false;
    }
    for (const RootSetFilter& entry : rootSetFilters()) {
        // The reference points into the static list of rootSetFilters, so it stays valid. 19 has
        // root 1 and 44 has root 8, so both count for the set 1, 6, 8.
        const Value rootsInSet = [&roots = entry.roots](const Combination& c) {
            int count = 0;
            for (int i = 0; i < c.k; ++i) {
                count += std::find(roots.begin(), roots.end(), digitalRoot(c[i])) != roots.end() ? 1 : 0;
            }
            return count;
        };
        if (!valueBlock(entry.filter, enabled(entry.filter), Equals::Band, rootsInSet)) {
            return false;
        }
    }
    // Takes the odd filters 151 to 159; the even ones next to them judge the date digits in the
    // same shares and run in passTwo. On a five-number lottery position 4 is the largest itself,
    // and 159 is skipped.
    for (int position = 0; position <= 4; ++position) {
        const int filter = 151 + 2 * position;
        const Value shareOfLargest = [position](const Combination& c) {
            return percentOf(c[position], c.largest());
        };
        if (!valueBlock(filter, enabled(filter), Equals::Band, shareOfLargest)) {
            return false;
        }
    }
    // Odd filters 161 to 171, again with even partners in passTwo. Position 5 exists only with six
    // numbers, and 171 is skipped otherwise.
    for (int position = 0; position <= 5; ++position) {
        const int filter = 161 + 2 * position;
        const Value shareOfSum = [position](const Combination& c) {
            return percentOf(c[position], sumOfNumbers(c));
        };
        if (!valueBlock(filter, enabled(filter), Equals::Band, shareOfSum)) {
            return false;
        }
    }
    const std::string digitOfFilter = "1234567890"; // 270 counts "1", ..., 279 counts "0"
    for (int filter = 270; filter <= 279; ++filter) {
        const char digit = digitOfFilter[static_cast<std::size_t>(filter - 270)];
        const Value occurrences = [digit](const Combination& c) {
            const std::string text = combinationText(c);
            return static_cast<int>(std::count(text.begin(), text.end(), digit));
        };
        if (!valueBlock(filter, enabled(filter), Equals::Band, occurrences)) {
            return false;
        }
    }
    for (int filter = 280; filter <= 287; ++filter) {
        // Filter 280 reduces by 5 and filter 287 by 12. With modulus 5 a digit sum of 14 gives 4
        // and one of 10 gives 5, the same rule as in reduceDigitSum.
        const int modulus = filter - 275;
        const Value reducedDigitSum = [modulus](const Combination& c) {
            int sum = digitSumOf(combinationText(c));
            if (sum > modulus) {
                sum = sum % modulus;
            }
            if (sum == 0) {
                sum = modulus;
            }
            return sum;
        };
        if (!valueBlock(filter, enabled(filter), Equals::Band, reducedDigitSum)) {
            return false;
        }
    }
    // Takes every pair, not just neighbours: 3, 8, 20 gives 5 + 17 + 12 = 34, where sumOfGaps
    // gives 17.
    const Value sumOfDifferences = [](const Combination& c) {
        int sum = 0;
        for (int i = 0; i < c.k; ++i) {
            for (int j = i + 1; j < c.k; ++j) {
                sum += c[j] - c[i];
            }
        }
        return sum;
    };
    const Value digitSum = [](const Combination& c) { return digitSumOf(combinationText(c)); };
    if (!valueBlock(288, enabled(288), Equals::Band, sumOfNumbers) ||
        !valueBlock(289, enabled(289), Equals::Band, sumOfDifferences) ||
        !valueBlock(290, enabled(290), Equals::Band, digitSum)) {
        return false;
    }
    if (enabled(291)) {
        const int dateDigitSum = digitSumOf(m_dateDigits);
        // A modulus of 0 would be a division by zero in reduceDigitSum. The check sits inside the
        // enabled test, so a forecast that does not use filter 291 may have a date text without
        // digits.
        if (dateDigitSum == 0) {
            throw std::invalid_argument("the forecast date has no digit sum to reduce by");
        }
        const Value byDate = [dateDigitSum](const Combination& c) {
            return reduceDigitSum(digitSumOf(combinationText(c)), dateDigitSum);
        };
        if (!valueBlock(291, true, Equals::Band, byDate)) {
            return false;
        }
    }
    if (enabled(292)) {
        if (!m_input.forecastDate) {
            throw std::invalid_argument("the forecast has no date");
        }
        int week = sunDayNumber(*m_input.forecastDate);
        // Folds the day number into 1..7: 8 becomes 1, and 14 leaves 0, which is read as 7.
        if (week > 7) {
            week = week % 7;
        }
        if (week == 0) {
            week = 7;
        }
        const Value bySunDay = [week](const Combination& c) {
            return reduceDigitSum(digitSumOf(combinationText(c)), week);
        };
        if (!valueBlock(292, true, Equals::Band, bySunDay)) {
            return false;
        }
    }
    const Value grouping = [](const Combination& c) {
        // The middle is the truncated mean plus one: 1, 2, 3, 4, 5 has the middle 4 and the
        // distances 3 + 2 + 1 + 0 + 1 = 7.
        const int middle = sumOfNumbers(c) / c.k + 1;
        int sum = 0;
        for (int i = 0; i < c.k; ++i) {
            sum += std::abs(middle - c[i]);
        }
        return sum;
    };
    return valueBlock(293, enabled(293), Equals::Band, grouping);
}

// Judges whether the digital root of one position equals that of the date. The filter's base is
// not used. Conditions other than "=" and "<>" reject nothing, but the block still records its
// step.
bool ReferenceRun::dateRootBlock(int filter, int position, int dateRoot) {
    const std::string condition = this->condition(filter);
    return applyBlock(
        filter,
        [&](const Combination& c) {
            const bool agrees = digitalRoot(c[position]) == dateRoot;
            return (condition == "=" && !agrees) || (condition == "<>" && agrees);
        },
        StopTest::AfterBlock);
}

// Compares one ranked position with one number of one earlier draw, as the filter's code directs.
// Until an enabled filter has set the factor, x is 0, which no drawn position of a combination
// equals: "=" then rejects everything and "<>" nothing.
bool ReferenceRun::earlierDrawPositionBlock() {
    // A code whose fourth digit is not 1 keeps the factor of the previous enabled filter of the family.
    int factor = 0;
    for (int filter : earlierDrawPositionFilters()) {
        // Tests the plain setting instead of enabled(), so a filter that is absent on a
        // five-number lottery can still set the factor for those after it; present() is asked
        // further down.
        if (!m_input.settings[filter].enabled) {
            continue;
        }
        const auto code = readPositionCode(std::string(findFilter(filter)->forecastCode));
        if (code && code->f == 1) {
            factor = 1;
        }
        // A code that names no position or place of this lottery, or the forecast row itself, is passed
        // over like a window reaching before row 1.
        const bool codeFits =
            code && code->p >= 1 && code->p <= m_k && code->j >= 1 && code->j <= m_k && code->d >= 1;
        // A distance equal to the forecast row would lead to row 0. With m_z = 3 a d of 2 reads
        // row 1 and a d of 3 is passed over.
        if (!present(filter) || !codeFits || code->d >= m_z) {
            continue;
        }
        const int x = factor * drawNumber(m_z - code->d, code->j);
        const int position = code->p - 1;
        const std::string condition = this->condition(filter);
        const Fails fails = [&](const Combination& c) {
            return (condition == "=" && c[position] != x) || (condition == "<>" && c[position] == x);
        };
        if (!applyBlock(filter, fails, StopTest::AfterBlock)) {
            return false;
        }
    }
    return true;
}

// Runs the blocks that need the date digits or earlier draws. Filters 268, 269, 5 and 200 test for
// a stop after every combination, so when one of them empties the forecast, later combinations
// miss that block's count; the others finish their walk first.
bool ReferenceRun::passTwo() {
    const std::string& distinct = m_distinctDateDigits;
    // The distinct digits serve as a membership test here, so a character that occurs twice in the
    // combination counts twice.
    const Value distinctDateDigitCharacters = [&distinct](const Combination& c) {
        int count = 0;
        for (char character : combinationText(c)) {
            count += contains(distinct, character) ? 1 : 0;
        }
        return count;
    };
    // Matches the digit that completes a date digit to 9: a 2 in the date matches the character 7.
    // Distinct digits have distinct complements, so a character matches at most one of them.
    const Value complementCharacters = [&distinct](const Combination& c) {
        int count = 0;
        for (char character : combinationText(c)) {
            bool matches = false;
            for (char digit : distinct) {
                matches = matches || character == static_cast<char>('0' + 9 - (digit - '0'));
            }
            count += matches ? 1 : 0;
        }
        return count;
    };
    // Two-digit texts made of the digits at two different places of the date, the first not '0'.
    std::set<std::string> dateNumbers;
    // The places must differ, not the digits: "303" gives 30 and 33. The set removes repeats, and
    // numbers below 10 cannot match because its texts have two characters.
    for (std::size_t first = 0; first < m_dateDigits.size(); ++first) {
        for (std::size_t second = 0; second < m_dateDigits.size(); ++second) {
            if (first != second && m_dateDigits[first] != '0') {
                dateNumbers.insert(std::string{m_dateDigits[first], m_dateDigits[second]});
            }
        }
    }
    const Value numbersFromDate = [&dateNumbers](const Combination& c) {
        int count = 0;
        for (int i = 0; i < c.k; ++i) {
            count += dateNumbers.contains(std::to_string(c[i])) ? 1 : 0;
        }
        return count;
    };
    if (!valueBlock(268, enabled(268), Equals::Band, distinctDateDigitCharacters,
                    StopTest::AfterEveryCombination) ||
        !valueBlock(269, enabled(269), Equals::Band, complementCharacters, StopTest::AfterEveryCombination) ||
        !valueBlock(5, enabled(5), Equals::Band, numbersFromDate, StopTest::AfterEveryCombination)) {
        return false;
    }
    for (int position = 0; position <= 4; ++position) {
        const int filter = 152 + 2 * position;
        // The share is a whole percentage: 7 of 44 is 15, which holds one of the date digits
        // "301".
        const Value dateDigitsInShare = [position, &distinct](const Combination& c) {
            return dateDigitsIn(percentOf(c[position], c.largest()), distinct);
        };
        if (!valueBlock(filter, enabled(filter), Equals::Band, dateDigitsInShare)) {
            return false;
        }
    }
    // Goes over the characters of the number, so 33 counts 2 for a date digit 3, where
    // dateDigitsIn would count 1.
    const Value largestDigitsInDate = [&distinct](const Combination& c) {
        int count = 0;
        for (char character : std::to_string(c.largest())) {
            count += contains(distinct, character) ? 1 : 0;
        }
        return count;
    };
    // The part is the fixed number 9 and not a member of the combination: a largest number of 45
    // gives the share 20.
    const Value dateDigitsInNineShare = [&distinct](const Combination& c) {
        return dateDigitsIn(percentOf(9, c.largest()), distinct);
    };
    if (!valueBlock(173, enabled(173), Equals::Band, largestDigitsInDate) ||
        !valueBlock(174, enabled(174), Equals::Band, dateDigitsInNineShare)) {
        return false;
    }
    for (int position = 0; position <= 5; ++position) {
        const int filter = 162 + 2 * position;
        const Value dateDigitsInShare = [position, &distinct](const Combination& c) {
            return dateDigitsIn(percentOf(c[position], sumOfNumbers(c)), distinct);
        };
        if (!valueBlock(filter, enabled(filter), Equals::Band, dateDigitsInShare)) {
            return false;
        }
    }
    for (const RepeatFilter& repeat : repeatFilters()) {
        // Passed over when its window of earlier draws would reach before row 1.
        if (!enabled(repeat.filter) || repeat.lags.back() >= m_z) {
            continue;
        }
        // A set, so a number drawn in several of the named draws counts once for the combination.
        std::set<int> window;
        for (int lag : repeat.lags) {
            for (int number : drawNumbers(m_z - lag)) {
                window.insert(number);
            }
        }
        const Value repeated = [&window](const Combination& c) {
            int count = 0;
            for (int i = 0; i < c.k; ++i) {
                count += window.contains(c[i]) ? 1 : 0;
            }
            return count;
        };
        if (!valueBlock(repeat.filter, true, Equals::Band, repeated)) {
            return false;
        }
    }
    for (int position = 0; position <= 5; ++position) {
        const int filter = 262 + position;
        // Tested before the draws are read, so missing ranked draws matter only to an enabled
        // filter; at() then throws.
        if (!enabled(filter)) {
            continue;
        }
        int earlierSum = 0;
        for (int row = 1; row <= m_z - 1; ++row) {
            earlierSum += m_input.draws.rankedDraws.at(static_cast<std::size_t>(row - 1))
                              .at(static_cast<std::size_t>(position));
        }
        const int z = m_z;
        const Value distanceFromAverage = [position, earlierSum, z](const Combination& c) {
            // Averages the earlier draws together with the combination itself. With three earlier
            // draws summing to 25 and a number 10, the average is 35 / 4 = 8 and the distance 2.
            // In forecast row 1 the average is the number itself and the distance 0.
            const int average = (earlierSum + c[position]) / z;
            return std::abs(average - c[position]);
        };
        if (!valueBlock(filter, true, Equals::Exact, distanceFromAverage)) {
            return false;
        }
    }
    const int dateRoot = digitalRoot(digitSumOf(m_dateDigits));
    for (std::size_t position = 0; position < dateRootFilters().size(); ++position) {
        const int filter = dateRootFilters()[position];
        if (enabled(filter) && !dateRootBlock(filter, static_cast<int>(position), dateRoot)) {
            return false;
        }
    }
    if (!earlierDrawPositionBlock()) {
        return false;
    }
    // Counts numbers whose digital root equals the date's, whereas dateRootBlock looks at one
    // position.
    const Value rootsLikeDate = [dateRoot](const Combination& c) {
        int count = 0;
        for (int i = 0; i < c.k; ++i) {
            count += digitalRoot(c[i]) == dateRoot ? 1 : 0;
        }
        return count;
    };
    return valueBlock(200, enabled(200), Equals::Band, rootsLikeDate, StopTest::AfterEveryCombination);
}

ForecastResult ReferenceRun::run() {
    // Rejects sizes the blocks cannot handle: the Fibonacci list and the start value of the
    // smallest difference assume numbers up to 49, and a Combination has six places.
    if ((m_k != 5 && m_k != 6) || m_input.highestNumber < m_k || m_input.highestNumber > 49) {
        throw std::invalid_argument("no lottery of " + std::to_string(m_k) + " out of " +
                                    std::to_string(m_input.highestNumber));
    }
    m_z = m_input.forecastRow;
    if (m_z < 1) {
        throw std::invalid_argument("the forecast row must be 1 or later");
    }
    // The digits come from the date as it is shown, so the date format decides their order and
    // which of them appear.
    m_dateDigits = dateDigitsOf(shownDate(m_input.forecastDate, m_input.dateFormat));
    m_distinctDateDigits = distinctDigitsOf(m_dateDigits);

    std::int64_t total = 0;
    // Counts by walking, so m_errors has exactly one entry per index the later walks hand out; 6
    // of 49 gives 13983816.
    visitCombinations(m_input.highestNumber, m_k, [&total](std::int64_t, const Combination&) { ++total; });
    m_result.total = total;
    m_errors.assign(static_cast<std::size_t>(total), 0);
    m_remaining = total;
    // Comes before the passes and makes no stop test. If the choice leaves nothing, filter 2,
    // which runs in every forecast, stops it.
    markUnchosenNumbers();
    m_result.afterUnchosen = m_remaining;

    if (!passOne()) {
        return m_result;
    }
    m_result.afterPass1 = m_remaining;
    // The limit itself is already too many: passTwo needs fewer than passTwoLimit combinations.
    if (m_remaining > passTwoLimit - 1) {
        m_result.outcome = ForecastOutcome::TooManyAfterPass1;
    } else {
        const bool finished = passTwo();
        // Set even when the pass was stopped, while a stop in the first pass returns before
        // afterPass1 is filled.
        m_result.afterPass2 = m_remaining;
        if (!finished) {
            return m_result;
        }
        m_result.numbersInPlay = countNumbersInPlay();
        // Reached with 0 when filter 1 emptied the forecast and no later block ran to make the
        // stop test; any other emptying has already ended as Stopped.
        if (m_remaining == 0) {
            m_result.outcome = ForecastOutcome::NoneLeft;
            return m_result;
        }
        // A forecast with exactly listLimit combinations is still listed.
        if (m_remaining > listLimit) {
            m_result.outcome = ForecastOutcome::TooManyAfterPass2;
            return m_result;
        }
        m_result.outcome = ForecastOutcome::Listed;
    }
    // Only a listed forecast and one too large for the second pass keep their error counts.
    m_result.errors.reserve(m_errors.size());
    for (int count : m_errors) {
        // Capped before narrowing, since a larger count would wrap around in 16 bits and could
        // even turn into 0, which means in play.
        m_result.errors.push_back(static_cast<std::uint16_t>(std::min(count, 65535)));
    }
    return m_result;
}

} // namespace

ForecastResult referenceForecast(const ForecastInput& input) {
    return ReferenceRun(input).run();
}

} // namespace quorvex::reference
