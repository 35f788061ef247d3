/*
 * Turns a filter number into a hint in Russian and English. filterHint picks the family by number
 * range and hands over to one helper, which finds the text in a table by number, takes it by
 * index, or computes positions and lags from the number and fills a sentence pattern. The constant
 * tables are the only shared data. Helpers that index a table do no range check of their own and
 * rely on the bounds in filterHint, so a range and its table have to change together. Numbers
 * outside the ranges give an empty text.
 */
#include "texts/filter_hints.h"

#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace quorvex::texts {
namespace {

// The views point at string literals, which live as long as the program, so the tables can be
// constexpr and own nothing. The strings are made only when a hint is asked for.
struct HintPair {
    int number;
    std::string_view ru;
    std::string_view en;
};

std::string str(int n) {
    return std::to_string(n);
}

// "1st", "2nd", "3rd", "4th": positions and places are at most 6, so no teens to care about.
std::string ordinalEn(int n) {
    const char* suffix = n == 1 ? "st" : n == 2 ? "nd" : n == 3 ? "rd" : "th";
    return str(n) + suffix;
}

// The place of a number inside a draw, as in "1-ое число" (neuter); третье is written "3-е".
std::string numberPlaceRu(int n) {
    return str(n) + (n == 3 ? "-е" : "-ое");
}

// Takes both strings by value and moves them on, so the temporaries built by the callers are not
// copied again. Russian comes first; swapping the arguments would compile and show the wrong
// language.
LocalizedText hint(std::string ru, std::string en) {
    return LocalizedText{std::move(ru), std::move(en)};
}

// Static filters whose statistic has no sibling to share a pattern with. The factor counts
// (7, 8, 12..14, 16..18) are built from their prime below.
constexpr HintPair kStaticHints[] = {
    {1, "Максимальное число тиража", "The largest number of the draw"},
    {2, "Минимальное число тиража", "The smallest number of the draw"},
    {3, "Разность между максимальным и минимальным числами тиража",
     "The difference between the largest and the smallest number of the draw"},
    {4, "Сумма последних цифр (единиц) всех чисел тиража",
     "The sum of the last digits (units) of all numbers of the draw"},
    {5, "Количество чисел тиража, составленных из двух цифр даты тиража",
     "How many numbers of the draw are made of two digits of the draw date"},
    {6, "Количество четных чисел в тираже", "The number of even numbers in the draw"},
    {9, "Количество разных цифр (0-9) в числах тиража",
     "The number of different digits (0-9) in the numbers of the draw"},
    {10, "Наименьшая разность между двумя числами тиража",
     "The smallest difference between two numbers of the draw"},
    {11, "Количество простых чисел в тираже (1 тоже считается)",
     "The number of primes in the draw (1 counts as one too)"},
    {15, "Количество пар чисел тиража, где одно число делится нацело на другое, большее 1",
     "The number of pairs of draw numbers where one is divisible by the other, the other above 1"},
    {19, "Количество пар соседних чисел ранжированного тиража с разностью 1",
     "The number of pairs of neighbouring numbers of the ranked draw that differ by 1"},
    {20, "Количество пар соседних чисел ранжированного тиража с разностью 2",
     "The number of pairs of neighbouring numbers of the ranked draw that differ by 2"},
    {21, "Количество десятков (1-10, 11-20, 21-30, 31-40, 41-50), в которых есть числа тиража",
     "The number of tens (1-10, 11-20, 21-30, 31-40, 41-50) that hold numbers of the draw"},
    {22, "Количество цифр 0, 3, 6, 8, 9 в числах тиража",
     "The number of digits 0, 3, 6, 8, 9 in the numbers of the draw"},
    {23, "Количество цифр 1, 4, 5, 7 в числах тиража",
     "The number of digits 1, 4, 5, 7 in the numbers of the draw"},
    {24, "Количество чисел тиража из ряда Фибоначчи (1,2,3,5,8,13,21,34)",
     "The number of draw numbers from the Fibonacci series (1,2,3,5,8,13,21,34)"},
};

// Links a filter to the prime it counts, so one sentence pattern serves eight filters: number 13
// gives the text for factor 3 and number 17 the one for factor 11.
struct FactorFilter {
    int number;
    int prime;
};
constexpr FactorFilter kFactorFilters[] = {{7, 17}, {8, 19}, {12, 2},  {13, 3},
                                           {14, 5}, {16, 7}, {17, 11}, {18, 13}};

// Searches both tables by number, so their entries may stand in any order and have gaps. Together
// they cover 1 to 24 without overlap; the empty text at the end would answer a number in neither.
LocalizedText staticHint(int number) {
    for (const HintPair& h : kStaticHints) {
        if (h.number == number) {
            return hint(std::string(h.ru), std::string(h.en));
        }
    }
    for (const FactorFilter& f : kFactorFilters) {
        if (f.number == number) {
            return hint("Количество множителей " + str(f.prime) + " в разложениях чисел тиража",
                        "How many times the factor " + str(f.prime) + " occurs in the numbers of the draw");
        }
    }
    return {};
}

// The ranked-position sheets: position p on sheet p (filters 31..150 in blocks of 24, the sixth position
// at 199..222). Each sheet opens with its own filters and then lists the earlier-draw comparisons in the
// same order: distance 1 (places 1..5 on the first sheet, 2..5 on the others), distances 2..4 (places
// 1..5 each), and place 6 at distances 1..3.
LocalizedText dateRootHint(int p) {
    // Used at offset 0 for positions 1 and 6 and at offset 1 for positions 2 to 5, which is why
    // the wording stands apart from rankedHint.
    return hint("Совпадение числа " + str(p) +
                    "-й позиции ранжированного тиража (mod=9) и суммы цифр даты (mod=9)",
                "Match of the number at the " + ordinalEn(p) +
                    " position of the ranked draw (mod=9) and the digit sum of the date (mod=9)");
}

// `offset` is the place within a block of 24, from 0 to 23. The branches for a sheet's own filters
// must come first, because the formulas below would read offset 1 as a comparison on every sheet
// and cannot handle offset 0.
LocalizedText rankedHint(int p, int offset) {
    if (offset == 0) {
        // Positions 2 to 5 open with the plain number. Position 1 does not: it is the smallest
        // number, which filter 2 already describes.
        if (p == 1 || p == 6) {
            return dateRootHint(p);
        }
        return hint("Число на " + str(p) + "-й позиции ранжированного тиража",
                    "The number at the " + ordinalEn(p) + " position of the ranked draw");
    }
    // On the first sheet offset 1 is already a comparison, with place 1 of the draw before. The
    // other sheets use this slot for a date filter, so their comparisons at distance 1 begin with
    // place 2.
    if (offset == 1 && p != 1) {
        if (p == 6) {
            return hint("Количество совпадений чисел тиража (mod=9) и полной Даты (mod=9)",
                        "The number of coincidences of the draw numbers (mod=9) and the full date (mod=9)");
        }
        return dateRootHint(p);
    }
    // Offsets 1 to 20 are four groups of five: the quotient gives the distance, the remainder the
    // place. Offset 7 gives 6 / 5 + 1 = 2 and 6 % 5 + 1 = 2, so the 2nd number of draw N-2; offset
    // 20 gives distance 4, place 5. From 21 on the place is fixed at 6 and the distance is 1, 2,
    // 3.
    const int d = offset >= 21 ? offset - 20 : (offset - 1) / 5 + 1;
    const int j = offset >= 21 ? 6 : (offset - 1) % 5 + 1;
    // The place j counts in the order the earlier draw was drawn, not in its ranked order.
    return hint(str(p) + "-я поз. ранжированного тиража и " + numberPlaceRu(j) + " число тир. (N-" + str(d) +
                    ")",
                "The " + ordinalEn(p) + " position of the ranked draw and the " + ordinalEn(j) +
                    " number of the draw (N-" + str(d) + ")");
}

// Shares on the "n (ranked) and date" sheet: which number is divided by which, as the formula reads.
struct ShareFilter {
    int number;
    std::string_view numerator; // "n1", "nMax", "9"
    int position;               // ranked position of the numerator, 0 when it is no position
    bool ofSum;                 // divided by the sum of the numbers, otherwise by the largest number
};
// Filters come in pairs with the same formula: the odd one shows the share, the even one after it
// counts date digits in it. Number 173 is left out because it has no formula, and 174 divides the
// constant 9 by the largest number.
constexpr ShareFilter kShareFilters[] = {
    {151, "n1", 1, false},  {152, "n1", 1, false}, {153, "n2", 2, false}, {154, "n2", 2, false},
    {155, "n3", 3, false},  {156, "n3", 3, false}, {157, "n4", 4, false}, {158, "n4", 4, false},
    {159, "n5", 5, false},  {160, "n5", 5, false}, {161, "n1", 1, true},  {162, "n1", 1, true},
    {163, "n2", 2, true},   {164, "n2", 2, true},  {165, "n3", 3, true},  {166, "n3", 3, true},
    {167, "n4", 4, true},   {168, "n4", 4, true},  {169, "n5", 5, true},  {170, "n5", 5, true},
    {171, "nMax", 0, true}, {172, "n6", 6, true},  {174, "9", 0, false},
};

LocalizedText numberDateHint(int number) {
    // Answered before the search, since the table has no entry for 173 and the loop would end in
    // an empty text.
    if (number == 173) {
        return hint("Количество цифр максимального числа тиража, которые есть в дате",
                    "How many digits of the largest number of the draw occur in the date");
    }
    for (const ShareFilter& s : kShareFilters) {
        if (s.number != number) {
            continue;
        }
        const std::string numerator(s.numerator);
        // The formula is built once and serves both kinds of hint, so the two filters of a pair
        // show it identically. For n3 over the largest number it reads "(n3/nMax)x100".
        const std::string formulaRu = "(" + numerator + (s.ofSum ? "/сумма" : "/nMax") + ")x100";
        const std::string formulaEn = "(" + numerator + (s.ofSum ? "/sum" : "/nMax") + ")x100";
        // Odd buttons up to 171 show the share itself; the others count the date digits found in it.
        const bool share = number % 2 == 1 && number <= 171;
        // For 156 this gives "The number of different date digits found in (n3/nMax)x100", while
        // 155, with the same table values, goes on to the per cent text.
        if (!share) {
            return hint("Количество разных цифр даты в числе " + formulaRu,
                        "The number of different date digits found in " + formulaEn);
        }
        const std::string wholeRu = s.ofSum ? "от суммы чисел тиража" : "от максимального числа тиража";
        const std::string wholeEn =
            s.ofSum ? "of the sum of the draw numbers" : "of the largest number of the draw";
        // Only 171 gets here with position 0, as 174 is even and has returned above. Without this
        // branch it would be called the 0th number of the ranked draw.
        if (s.position == 0) {
            return hint("Максимальное число тиража в процентах " + wholeRu + ": " + formulaRu,
                        "The largest number of the draw as a per cent " + wholeEn + ": " + formulaEn);
        }
        return hint(str(s.position) + "-е число ранжированного тиража в процентах " + wholeRu + ": " +
                        formulaRu,
                    "The " + ordinalEn(s.position) + " number of the ranked draw as a per cent " + wholeEn +
                        ": " + formulaEn);
    }
    return {};
}

// The repeat sheet: the earlier draws each filter looks back at, as lags from the draw N.
struct RepeatWindow {
    int number;
    int firstLag;
    int lastLag;
    bool onlyEnds; // a pair of lags, not every lag between them
};
// `onlyEnds` separates windows with equal lags: 181 compares with N-1 and N-4 alone, 186 with all
// four draws from N-1 to N-4.
constexpr RepeatWindow kRepeatWindows[] = {
    {175, 1, 1, false}, {176, 2, 2, false}, {177, 3, 3, false},  {178, 4, 4, false}, {179, 1, 2, true},
    {180, 1, 3, true},  {181, 1, 4, true},  {182, 2, 3, true},   {183, 2, 4, true},  {184, 3, 4, true},
    {185, 1, 3, false}, {186, 1, 4, false}, {187, 1, 5, false},  {188, 1, 6, false}, {189, 1, 7, false},
    {190, 1, 8, false}, {191, 1, 9, false}, {192, 1, 10, false}, {193, 2, 4, false}, {194, 3, 5, false},
    {195, 4, 6, false}, {196, 5, 7, false}, {197, 6, 8, false},  {198, 7, 9, false},
};

LocalizedText repeatHint(int number) {
    for (const RepeatWindow& w : kRepeatWindows) {
        if (w.number != number) {
            continue;
        }
        // The name of an earlier draw is the same in both languages, so a lag of 4 gives "N-4" for
        // either text.
        const auto draw = [](int lag) { return "N-" + str(lag); };
        // The order of the cases matters: lag 1 alone has its own wording and would otherwise be
        // caught by the single-lag case, and pairs must leave before the `firstLag == 1` case,
        // which would call 1 and 4 the last 4 draws.
        if (w.firstLag == 1 && w.lastLag == 1) {
            return hint("Повтор чисел из предыдущего тиража", "Repeats of numbers from the previous draw");
        }
        if (w.firstLag == w.lastLag) {
            return hint("Повтор чисел из тиража " + draw(w.firstLag),
                        "Repeats of numbers from the draw " + draw(w.firstLag));
        }
        if (w.onlyEnds) {
            const std::string pair = draw(w.firstLag) + " и " + draw(w.lastLag);
            return hint("Повтор чисел из тиражей " + pair,
                        "Repeats of numbers from the draws " + draw(w.firstLag) + " and " + draw(w.lastLag));
        }
        if (w.firstLag == 1) {
            const std::string count = str(w.lastLag);
            return hint("Повтор чисел из последних " + count + " тиражей (N-1 ... " + draw(w.lastLag) + ")",
                        "Repeats of numbers from the last " + count + " draws (N-1 ... " + draw(w.lastLag) +
                            ")");
        }
        // Names the first two lags and the last, so it is right only for windows of three lags,
        // which 193 to 198 all are: 195 gives "N-4, N-5 and N-6". A wider window would need
        // another wording, as its middle draws would be missing.
        const std::string first = draw(w.firstLag) + ", " + draw(w.firstLag + 1);
        return hint("Повтор чисел из тиражей " + first + " и " + draw(w.lastLag),
                    "Repeats of numbers from the draws " + first + " and " + draw(w.lastLag));
    }
    return {};
}

// The differences sheet: 246..260 take two ranked positions, 261 the neighbour gaps, 262..267 one
// position against its average.
struct PositionPair {
    int lower;
    int upper;
};
// Ordered by lower and then upper position, because the index is number - 246. The pair {1, 2} has
// to stay although 246 returns earlier: without it the other entries would move by one.
constexpr PositionPair kDifferencePairs[] = {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 3}, {2, 4}, {2, 5},
                                             {2, 6}, {3, 4}, {3, 5}, {3, 6}, {4, 5}, {4, 6}, {5, 6}};

LocalizedText differenceHint(int number) {
    if (number == 246) {
        // The one wording the English table spells with its own ordinals.
        return hint("Разность между 2-м и 1-м числами одного тиража",
                    "The difference between the 2d and 1t number of the draw");
    }
    // Number 254 takes entry 8, {2, 6}, and gives "The difference between the 6th and 2nd number
    // of the draw". The larger position is named first, as the number there is the larger one.
    if (number < 261) {
        const PositionPair pair = kDifferencePairs[number - 246];
        return hint("Разность между " + str(pair.upper) + "-м и " + str(pair.lower) +
                        "-м числами одного тиража",
                    "The difference between the " + ordinalEn(pair.upper) + " and " + ordinalEn(pair.lower) +
                        " number of the draw");
    }
    if (number == 261) {
        return hint("Сумма разностей между соседними числами ранжированного тиража",
                    "The sum of the differences between neighbouring numbers of the ranked draw");
    }
    // 262 to 267 give positions 1 to 6.
    const int p = number - 261;
    return hint("Разность (по модулю) между " + str(p) +
                    "-м числом ранжированного тиража и средним значением этого числа",
                "The absolute difference between the " + ordinalEn(p) +
                    " number of the ranked draw and the average of that number");
}

// The rows sheet: the digital roots each filter counts, written as its caption on the form shows them.
constexpr std::string_view kRootSets[] = {
    "(1-6-8)",   "(3-5-7)",   "(2-4-9)",       "(2-7-9)",     "(4-6-8)",     "(1-3-5)",
    "(2-4-6)",   "(1-3-8)",   "(5-7-9)",       "(1-3-4-5-7)", "(1-3-6-7-9)", "(1-2-4-7-8 )",
    "(1-5-7-8)", "(2-3-6-9)", "(1-3-4-5-7-8)", "(4-5-7-8)",   "(3-6-9)",     "(1-3-4)",
    "(3-7-9)",   "(1-4-7)",   "(2-5-8)",       "(1-5-9)",     "(1-3-5-7-9)",
};
// Holds the table to one entry for each number from 223 to 245, which rowHint needs for its index.
// It guards the count, not the order: two swapped sets would still compile.
static_assert(std::size(kRootSets) == 23);

LocalizedText rowHint(int number) {
    // Number 223 takes the first set and 234 entry 11, the one with a blank before its closing
    // bracket.
    const std::string set(kRootSets[number - 223]);
    // The caption "из (1-2-4-7-8 )" has one blank after "из", the others two.
    const std::string gap = number == 234 ? " " : "  ";
    // The blank inside set 234 is kept in the Russian text, which follows the caption; the English
    // text uses the set without it.
    std::string setEn = set;
    if (number == 234) {
        setEn = "(1-2-4-7-8)";
    }
    return hint("Количество чисел из" + gap + set + " в тираже",
                "The amount of numbers from " + setEn + " in the draw");
}

// The digits sheet: 270..279 count one digit (1..9, then 0), 280..287 reduce the digit sum by 5..12.
LocalizedText digitHint(int number) {
    if (number == 268) {
        return hint("Количество цифр тиража, которые есть среди цифр даты",
                    "The number of digits of the draw that are among the digits of the date");
    }
    if (number == 269) {
        return hint("Количество цифр тиража, дополняющих цифры даты до 9",
                    "The number of digits of the draw that complement a digit of the date to 9");
    }
    // 268 and 269 have returned by now, so the digit runs from 1 at 270 to 9 at 278, and the
    // remainder turns 279 into 0.
    if (number <= 279) {
        const std::string digit = str((number - 269) % 10);
        return hint("Количество цифр \"" + digit + "\" в числах тиража",
                    "The number of digits \"" + digit + "\" in the numbers of the draw");
    }
    // 280 gives modulus 5 and 287 gives 12. Since a remainder of 0 is read as the modulus, results
    // run from 1 to the modulus: with 9, a digit sum of 27 reads as 9 and 28 as 1.
    const std::string m = str(number - 275);
    return hint("Полное число: сумма цифр всех чисел тиража по модулю " + m + " (0 читается как " + m + ")",
                "Full number: the sum of the digits of all draw numbers modulo " + m + " (0 read as " + m +
                    ")");
}

// Entries must stay in number order without gaps, since arithmeticHint takes them by position and
// does not look at `number`.
constexpr HintPair kArithmeticHints[] = {
    {288, "Сумма всех чисел тиража", "The sum of all numbers of the draw"},
    {289, "Сумма разностей всех пар чисел тиража",
     "The sum of the differences of all pairs of numbers of the draw"},
    {290, "Сумма всех цифр чисел тиража", "The sum of all digits of the draw numbers"},
    {291, "Сумма цифр тиража по модулю суммы цифр даты тиража",
     "The digit sum of the draw modulo the digit sum of the draw date"},
    {292, "Сумма цифр тиража по модулю номера дня по Солнцу для даты тиража (mod=7)",
     "The digit sum of the draw modulo the Sun day number of the draw date (mod=7)"},
    {293, "Кучность: сумма отклонений чисел тиража от целой части их среднего, увеличенной на 1",
     "Grouping: the sum of the deviations of the draw numbers from the whole part of their average plus 1"},
};

LocalizedText arithmeticHint(int number) {
    // Valid for 288 to 293 only; another number would read outside the table.
    const HintPair& h = kArithmeticHints[number - 288];
    return hint(std::string(h.ru), std::string(h.en));
}

} // namespace

LocalizedText filterHint(int filterNumber) {
    const int n = filterNumber;
    if (n >= 1 && n <= 24) {
        return staticHint(n);
    }
    if (n >= 31 && n <= 150) {
        // The quotient gives the position and the remainder the offset in its block: 62 gives 31 /
        // 24 + 1 = 2 and 31 % 24 = 7, and 150 gives position 5 and offset 23.
        return rankedHint((n - 31) / 24 + 1, (n - 31) % 24);
    }
    if (n >= 151 && n <= 174) {
        return numberDateHint(n);
    }
    if (n >= 175 && n <= 198) {
        return repeatHint(n);
    }
    if (n >= 199 && n <= 222) {
        // The block for position 6 does not follow on from 150, so the position is fixed and only
        // the offset is computed: 199 gives 0 and 222 gives 23.
        return rankedHint(6, n - 199);
    }
    if (n >= 223 && n <= 245) {
        return rowHint(n);
    }
    if (n >= 246 && n <= 267) {
        return differenceHint(n);
    }
    if (n >= 268 && n <= 287) {
        return digitHint(n);
    }
    if (n >= 288 && n <= 293) {
        return arithmeticHint(n);
    }
    // Reached by 25 to 30, by numbers below 1 and by those above 293. Both texts are then empty,
    // so a caller can tell that there is no hint to show.
    return {};
}

} // namespace quorvex::texts
