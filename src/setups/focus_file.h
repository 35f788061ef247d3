#pragma once

#include "base/error.h"
#include "draws/dates.h"
#include "filters/filter_settings.h"
#include "forecast/chosen_numbers.h"
#include "texts/localized_text.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// Everything a focus file holds: the filter settings, the choice of numbers and the notebook text.
struct FocusSetup {
    FilterSettings settings;
    ChosenNumbers numbers;
    std::string notebook; // UTF-8, every line followed by "\n"

    bool operator==(const FocusSetup&) const = default;
};

inline constexpr std::string_view focusFileHeader =
    "0-> 1n;2st ;3v  ; 4b    ; 5u   ; 6bb    ; 7c    ;8cb   ;9e  ;";
inline constexpr int focusFileMinimumLines = 361;
inline constexpr int focusFileRowCount = filterTableRows;

// The nine columns of a filter row as the file lays them out: 1n number, 2st "display,spinner" or the
// forecast code, 3v base, 4b "True"/"False", 5u condition, 6bb button, 7c short name, 8cb enable box, 9e
// band.
using FocusFileRow = std::array<std::string, 9>;

// The 311 filter rows a focus file holds for `settings`, short names in `language`, row 25's date as the
// short date format shows it. The control names come from the registry.
std::vector<FocusFileRow> focusFileRows(const FilterSettings& settings, Language language);

// Reads a focus file: header, 311 scrambled filter rows, 49 number rows, the notebook. A file of fewer
// than 361 lines, a filter row whose band or (four-condition) base is not a number, or a saved forecast
// date that is no DD.MM.YYYY date is an Error naming the file and the line. Row 25's date comes back in
// `format`.
Result<FocusSetup> parseFocusFile(std::string_view bytes, const std::string& fileName,
                                  const DateFormat& format);
Result<FocusSetup> readFocusFile(const std::filesystem::path& path, const DateFormat& format);

// The bytes of a focus file for `setup`, short names in `language`, row 25's date stored as DD.MM.YYYY.
// Everything written reads back: a filter row whose scrambled form would hold a byte that ends a line (or a
// NUL) gets its short name written in the registry's English form, which never does.
std::string focusFileBytes(const FocusSetup& setup, const DateFormat& format, Language language);
Status writeFocusFile(const std::filesystem::path& path, const FocusSetup& setup, const DateFormat& format,
                      Language language);

} // namespace quorvex
