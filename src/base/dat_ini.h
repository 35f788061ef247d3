#pragma once

#include "base/error.h"
#include "texts/localized_text.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace quorvex {

// What dat.ini says: the lottery kind and the interface language.
struct DatIni {
    std::uint8_t numbersPerDraw = 6;
    std::uint8_t highestNumber = 45;
    Language language = Language::English;

    bool operator==(const DatIni&) const = default;
};

// The setting the program starts with when dat.ini is missing: "6452", 6 of 45 in English.
inline constexpr DatIni defaultDatIni{};

// The last non-empty line, blanks trimmed, must be four digits naming one of the 18 kinds and a
// language. `fileName` only labels errors.
Result<DatIni> parseDatIni(std::string_view text, const std::string& fileName);
Result<DatIni> readDatIni(const std::filesystem::path& path);

// k, N and the language digit, with no line break: "6452".
std::string datIniLine(std::string_view lotteryName, Language language);
Status writeDatIni(const std::filesystem::path& path, std::string_view lotteryName, Language language);

} // namespace quorvex
