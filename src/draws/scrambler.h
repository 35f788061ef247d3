#pragma once

#include <string>
#include <string_view>

// The byte-wise line scrambler of the draw statistics file and of the focus files' filter rows.
namespace quorvex {

enum class ScrambleDirection { Add, Subtract };

// Shifts byte i (1-based) of `line` by the code of key character (i mod L) + 1, modulo 256: the first byte
// by the second key character, byte L by the first. Add when writing, Subtract when reading.
std::string Unit_Cript(std::string_view line, std::string_view key, ScrambleDirection direction);

// The program's two 15-digit keys; every file written with one is read with the same one.
inline constexpr std::string_view drawFileKey = "739154082641937";
inline constexpr std::string_view focusFileKey = "264810573928461";

} // namespace quorvex
