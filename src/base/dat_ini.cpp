/*
 * Converts between a four-character setting line and a lottery kind plus language. Reading passes
 * size-limited file bytes to the parser, which returns an Error at the first failed check, so a
 * DatIni it returns has a known kind and language. Writing builds the line from a lottery name
 * without checking it, then replaces the file atomically.
 */
#include "base/dat_ini.h"

#include "base/files.h"
#include "base/lottery_kinds.h"
#include "texts/messages.h"

#include <algorithm>
#include <cctype>

namespace quorvex {
namespace {

// The setting is one line of four digits; 64 KB leaves room for any stray lines an editor adds.
constexpr std::uintmax_t maxDatIniBytes = 64 * 1024;

} // namespace

Result<DatIni> parseDatIni(std::string_view text, const std::string& fileName) {
    const auto lines = splitLines(text);
    int lineNumber = static_cast<int>(lines.size());
    // Counting down leaves a 1-based number for the error messages; zero means every line was
    // blank.
    while (lineNumber > 0 && trimBlanks(lines[lineNumber - 1]).empty()) {
        --lineNumber;
    }
    if (lineNumber == 0) {
        return Error{fileName, 0, texts::datIniEmpty()};
    }
    const std::string_view line = trimBlanks(lines[lineNumber - 1]);
    if (line.size() != 4) {
        return Error{fileName, lineNumber, texts::datIniLength(line)};
    }
    if (!std::ranges::all_of(line, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
        return Error{fileName, lineNumber, texts::datIniNotDigits(line)};
    }
    // "6452" gives 6, 45 and 2; the digit check above keeps each subtraction within 0 to 9.
    const int numbersPerDraw = line[0] - '0';
    const int highestNumber = (line[1] - '0') * 10 + (line[2] - '0');
    const int language = line[3] - '0';
    if (findLotteryKind(numbersPerDraw, highestNumber) == nullptr) {
        return Error{fileName, lineNumber, texts::datIniUnknownKind(line)};
    }
    if (language != 1 && language != 2) {
        return Error{fileName, lineNumber, texts::datIniUnknownLanguage(line)};
    }
    return DatIni{static_cast<std::uint8_t>(numbersPerDraw), static_cast<std::uint8_t>(highestNumber),
                  static_cast<Language>(language)};
}

Result<DatIni> readDatIni(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path, maxDatIniBytes);
    if (!bytes) {
        return bytes.error();
    }
    return parseDatIni(bytes.value(), path.string());
}

// Drops the character at index 1: "6/45" with language 2 gives "6452". A name under two characters
// makes substr throw.
std::string datIniLine(std::string_view lotteryName, Language language) {
    return std::string(lotteryName.substr(0, 1)) + std::string(lotteryName.substr(2)) +
           std::to_string(static_cast<int>(language));
}

Status writeDatIni(const std::filesystem::path& path, std::string_view lotteryName, Language language) {
    return writeFileAtomically(path, datIniLine(lotteryName, language));
}

} // namespace quorvex
