#pragma once

#include "texts/localized_text.h"

#include <cstdint>
#include <string_view>

// Why a draw CSV is refused, in both languages.
namespace quorvex::texts {

LocalizedText csvEmpty();
LocalizedText csvTooLarge(std::uintmax_t bytes, std::uintmax_t limit);
// The header lacks `missing`; `expected` is the plain header of this lottery ("date,n1,..,n6").
LocalizedText csvHeader(std::string_view expected, std::string_view missing);
// A number column beyond the lottery's count, as "n6" in a file for a lottery of 5 numbers.
LocalizedText csvHeaderExtraNumber(std::string_view column, int kolChisel);
LocalizedText csvFieldCount(int found, int expected);
LocalizedText csvBadQuotes();
LocalizedText csvBadDate(std::string_view text);
LocalizedText csvMonthFirstDate(std::string_view text);
LocalizedText csvFutureDate(std::string_view text, std::string_view today);
LocalizedText csvSameDate(std::string_view text, int otherLine);
LocalizedText csvNotANumber(std::string_view text);
LocalizedText csvNumberOutsideLottery(int number, int maxChislo);
LocalizedText csvRepeatedNumber(int number);
LocalizedText csvTooFewDraws(int found, int needed);

// `reason` followed by the column it was found in: "... (column n3)".
LocalizedText csvInColumn(const LocalizedText& reason, std::string_view column);

} // namespace quorvex::texts
