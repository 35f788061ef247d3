#pragma once

#include "app/error.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// The whole file as bytes.
Result<std::string> readFileBytes(const std::filesystem::path& path);

// Writes `bytes` to a temporary file beside `path` and renames it over `path`, so an interrupted
// write leaves either the old file or the new one, never a mix.
Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Lines as a text-file reader sees them: split at LF, a CR before it dropped, no extra empty line
// after a final line break.
std::vector<std::string> splitLines(std::string_view bytes);

std::string_view trimBlanks(std::string_view text);

// The fields of a line of the program's files: each field ends with ";"; text after the last ";" is not a
// field.
std::vector<std::string> splitFields(std::string_view line);

} // namespace quorvex
