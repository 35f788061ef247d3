// dat.ini: any text is either one of the lottery kinds and a language or an error naming the line, and the
// setting read is the one datIniLine writes.
#include "fuzz_support.h"

#include "base/dat_ini.h"

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string fileName(fuzz::fileName);
    auto setting = parseDatIni(text, fileName);
    if (!setting) {
        fuzz::requireClearError(setting.error(), fuzz::lineCount(text));
        return 0;
    }
    const DatIni& read = setting.value();
    const LotteryKind* kind = findLotteryKind(read.numbersPerDraw, read.highestNumber);
    fuzz::require(kind != nullptr, "the setting names a lottery kind");
    fuzz::require(read.language == Language::Russian || read.language == Language::English,
                  "the language is known");
    const std::string line = datIniLine(kind->lotteryName, read.language);
    fuzz::require(text.find(line) != std::string_view::npos, "the setting is the line that was read");
    auto reread = parseDatIni(line, fileName);
    fuzz::require(reread.ok() && reread.value() == read, "the written line reads back the same");
    return 0;
}
