#pragma once

#include "texts/localized_text.h"

#include <cstdint>
#include <string>
#include <string_view>

// The command-line tool's own messages, in both languages.
namespace quorvex::texts {

// `--lottery "6_4": reason`: every refused argument names the option and the value given.
LocalizedText badArgument(std::string_view argument, std::string_view value, const LocalizedText& reason);

LocalizedText unknownCommand(std::string_view command);
// An empty value, as an unset shell variable gives, is refused rather than read as the option left out.
LocalizedText emptyValue();
LocalizedText unknownLotteryKind(std::string_view knownKinds);
LocalizedText notADate();
LocalizedText notANumberList();
LocalizedText numberOutsideLottery(int number, int highestNumber);
LocalizedText numberRepeated(int number);
LocalizedText noSuchFilter(int filter);
LocalizedText rangeReversed(int from, int to);
LocalizedText errorCountOutside(int largest);
LocalizedText settingForm();
LocalizedText conditionNotInMenu(std::string_view condition);
LocalizedText baseOutsideSpinner(int base, int minimum, int maximum);
LocalizedText baseOfYesNoFilter(int base);
LocalizedText bandOutside(int band, int largest);
LocalizedText bandOfYesNoFilter(int band);
LocalizedText bothSwitches();
LocalizedText shareOutside(double smallest);

// A --dir without bd/dat.ini: only `init` makes a data folder.
LocalizedText noDataFolder();
// --html on a listing longer than a page is refused before anything is written.
LocalizedText pageTooLong(std::int64_t rows, std::int64_t largest);
LocalizedText standardOutputFailed(std::string_view why);

} // namespace quorvex::texts
