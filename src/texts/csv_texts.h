#pragma once

#include "texts/localized_text.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Why a draw history file is refused, in both languages. Each reason about a line names the column as the
// file's header does, and says what would put it right.
namespace quorvex::texts {

// A lottery named in a reason: "6 of 45".
struct LotteryFigures {
    int numbersPerDraw = 0;
    int highestNumber = 0;
};

LocalizedText csvEmpty();
LocalizedText csvTooLarge(std::uintmax_t bytes, std::uintmax_t limit);
LocalizedText csvIsFolder();

// None of the first `linesSearched` lines is a header, and the first is no draw either.
LocalizedText csvNoHeader(int numbersPerDraw, int linesSearched);
LocalizedText csvNoDateColumn();
LocalizedText csvNoNumberColumns(int numbersPerDraw);
// The header numbers its columns past `number` but has none for it.
LocalizedText csvMissingNumberColumn(int number);
// The file's draws have `found` numbers; `fitting` are the kinds with as many up to the file's `highest`.
LocalizedText csvNumbersPerDraw(int found, int numbersPerDraw, int highest,
                                const std::vector<LotteryFigures>& fitting);

// `referenceLine` is the header or, in a file without one, the first draw.
LocalizedText csvFieldCount(int found, int expected, int referenceLine);
// `column` empty: the quote stands past the header's last column.
LocalizedText csvBadQuotes(std::string_view column);
// `monthFirst`: the file's slash dates are month first, so the example is written that way.
LocalizedText csvBadDate(std::string_view column, std::string_view text, bool monthFirst);
// A date that reads only in the other order than the file's: `orderGiven` when the order was set by
// --date-order, else it is the order most of the file's dates show.
LocalizedText csvDateAgainstOrder(std::string_view column, std::string_view text, bool monthFirst,
                                  bool orderGiven);
LocalizedText csvFutureDate(std::string_view column, std::string_view text, std::string_view today);
LocalizedText csvSameDate(std::string_view column, std::string_view text, int otherLine);
LocalizedText csvNotANumber(std::string_view column, std::string_view text);
// One field holds a draw's numbers, `found` of them.
LocalizedText csvNumbersInField(std::string_view column, int found, int numbersPerDraw);
// `fitting`: the kinds the whole file fits (with its highest number), named when the number is above N.
LocalizedText csvNumberOutsideLottery(std::string_view column, int number, int highestNumber,
                                      const std::vector<LotteryFigures>& fitting);
LocalizedText csvRepeatedNumber(std::string_view column, int number);
LocalizedText csvTooFewDraws(int found, int needed);

// No number of `draws` draws goes above `highest` though fair draws of `lottery` would with a chance of all
// but `chance`; `lookalike` is the smallest kind the history looks like, if any.
LocalizedText csvLotteryMismatch(int draws, int highest, LotteryFigures lottery, double chance,
                                 std::optional<LotteryFigures> lookalike);

} // namespace quorvex::texts
