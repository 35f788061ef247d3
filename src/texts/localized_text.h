#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

// The interface language as dat.ini stores it (`language`).
enum class Language : std::uint8_t { Russian = 1, English = 2 };

// One user-visible text in both languages; the caller picks by `language` at the point of use.
struct LocalizedText {
    std::string ru;
    std::string en;

    const std::string& in(Language language) const { return language == Language::Russian ? ru : en; }
    bool operator==(const LocalizedText&) const = default;
};

} // namespace quorvex
