#pragma once

#include "base/error.h"
#include "draws/dates.h"
#include "filters/filter_table.h"
#include "forecast/chosen_numbers.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvex {

// Everything a focus file holds: the filter settings, the choice of numbers and the notebook text.
struct FocusSetup {
    FilterTable arr_Filtry;
    ChosenNumbers arr_VybrannyeChisla;
    std::string tekstBloknota; // UTF-8, every line followed by CR LF

    bool operator==(const FocusSetup&) const = default;
};

inline constexpr std::string_view focusFileHeader =
    "0-> 1n;2st ;3v  ; 4b    ; 5u   ; 6bb    ; 7c    ;8cb   ;9e  ;";
inline constexpr int focusFileMinimumLines = 361;

// Reads a focus file: header, 311 scrambled filter rows, 49 number rows, the notebook. A file of fewer
// than 361 lines, a filter row whose base or band is not a number, or a saved forecast date that is no
// DD.MM.YYYY date is an Error naming the file and the line. Row 25's date comes back in `format`.
Result<FocusSetup> parseFocusFile(std::string_view bytes, const std::string& fileName,
                                  const DateFormat& format);
Result<FocusSetup> readFocusFile(const std::filesystem::path& path, const DateFormat& format);

// The bytes of a focus file for `setup`, with row 25's date stored as DD.MM.YYYY. Everything written
// reads back: a filter row whose scrambled form would hold a byte that ends a line (or a NUL) gets its
// short name written in the registry's English form, which never does.
std::string focusFileBytes(const FocusSetup& setup, const DateFormat& format);
Status writeFocusFile(const std::filesystem::path& path, const FocusSetup& setup, const DateFormat& format);

} // namespace quorvex
