#pragma once

#include "base/error.h"
#include "base/lottery_kinds.h"
#include "draws/dates.h"
#include "draws/draw_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

// What every fuzz target shares: a failed check stops the run where libFuzzer keeps the input, and the first
// input byte picks the lottery and the system date format, so one corpus reaches every draw shape.
namespace quorvex::fuzz {

inline constexpr std::string_view fileName = "fuzzed-input";

// Patterns the program meets on real systems; the two-digit year is the one that loses the century.
inline constexpr std::array<std::string_view, 5> datePatterns{"dd.MM.yyyy", "d/M/yyyy", "yyyy-MM-dd",
                                                              "MM/dd/yyyy", "dd.MM.yy"};

[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    __builtin_trap();
}

inline void require(bool holds, const char* what) {
    if (!holds) {
        fail(what);
    }
}

// A refusal must say which input it is about, in words in both languages.
inline void requireClearError(const Error& error, int lastLine) {
    require(error.file == fileName, "the error names the file");
    require(error.line >= 0 && error.line <= lastLine + 1, "the error's line lies inside the input");
    require(!error.describe(Language::English).empty(), "the error has an English message");
    require(!error.describe(Language::Russian).empty(), "the error has a Russian message");
}

struct Setting {
    DrawShape shape;
    DateFormat format;
};

// The first byte picks the setting, the rest is the text to read; an empty input has neither.
struct Input {
    Setting setting;
    std::string_view text;
};
inline std::optional<Input> splitInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return std::nullopt;
    }
    const LotteryKind& kind = lotteryKinds[data[0] % lotteryKinds.size()];
    const std::string_view pattern = datePatterns[(data[0] / lotteryKinds.size()) % datePatterns.size()];
    return Input{{DrawShape{kind.numbersPerDraw, kind.highestNumber}, DateFormat(std::string(pattern))},
                 {reinterpret_cast<const char*>(data) + 1, size - 1}};
}

inline int lineCount(std::string_view text) {
    int lines = 0;
    for (const char c : text) {
        lines += c == '\n' ? 1 : 0;
    }
    return lines + 1;
}

} // namespace quorvex::fuzz
