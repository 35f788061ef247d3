/*
 * Turns bytes of unknown encoding into UTF-8 and folds the case of UTF-8 text. decodeText goes
 * from the surest evidence to the weakest: byte-order marks, then strict UTF-8 validity, then a
 * guess between two 8-bit code pages, so the guess is reached only when the other tests fail. The
 * validity test and foldCase share one strict decoder and so agree on what is malformed.
 */
#include "draws/text_encoding.h"

#include "draws/code_page.h"

#include <array>
#include <cstddef>
#include <optional>

namespace quorvex {
namespace {

constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view utf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view utf16BigEndianMark = "\xFE\xFF";
constexpr char32_t replacementCharacter = 0xFFFD;

bool isSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

// The code point at `pos`, moving past it; nothing for a sequence that is not strict UTF-8 (overlong,
// a surrogate, beyond U+10FFFF or cut short), `pos` then moved by one byte.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& pos) {
    // Indexed by sequence length. A code below its entry was written longer than needed, such as
    // C0 80 for 0, and is refused.
    static constexpr std::array<char32_t, 5> smallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[pos]);
    // A stray continuation byte (80..BF) or a lead of F8 and above fits no pattern and gets length
    // 0.
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    ++pos;
    if (length == 0 || pos - 1 + length > text.size()) {
        return std::nullopt;
    }
    // The mask keeps the lead byte's own bits: 0x1F for length 2, 0x0F for 3, 0x07 for 4. D0 81
    // gives 0x10, then (0x10 << 6) | 1 = 0x401, which is Ё.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos - 1 + i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        code = (code << 6) | (next & 0x3F);
    }
    if (code < smallestOfLength[length] || isSurrogate(code) || code > 0x10FFFF) {
        return std::nullopt;
    }
    // The tail is skipped only on success; after a failure the caller resumes at the byte behind
    // the lead.
    pos += length - 1;
    return code;
}

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (!nextCodePoint(bytes, pos)) {
            return false;
        }
    }
    return true;
}

std::string utf16ToUtf8(std::string_view bytes, bool littleEndian) {
    const auto unitAt = [&](std::size_t pos) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[pos]);
        const auto second = static_cast<unsigned char>(bytes[pos + 1]);
        return littleEndian ? first | (second << 8) : (first << 8) | second;
    };
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    for (; pos + 1 < bytes.size(); pos += 2) {
        char32_t code = unitAt(pos);
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A high half without its low
        // half is kept as it is, and the next unit is read on its own.
        if (code >= 0xD800 && code <= 0xDBFF && pos + 3 < bytes.size()) {
            if (const char32_t low = unitAt(pos + 2); low >= 0xDC00 && low <= 0xDFFF) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                pos += 2;
            }
        }
        codepage::appendUtf8(out, isSurrogate(code) ? replacementCharacter : code);
    }
    if (pos < bytes.size()) {
        codepage::appendUtf8(out, replacementCharacter); // half a character at the end
    }
    return out;
}

bool looksRussian(std::string_view bytes) {
    constexpr std::size_t shortestCyrillicRun = 3;
    std::size_t inRuns = 0;
    std::size_t alone = 0;
    for (std::size_t pos = 0; pos < bytes.size();) {
        std::size_t run = 0;
        while (pos + run < bytes.size() && static_cast<unsigned char>(bytes[pos + run]) >= 0x80) {
            ++run;
        }
        (run >= shortestCyrillicRun ? inRuns : alone) += run;
        pos += run == 0 ? 1 : run;
    }
    // A tie goes to Western: "Größe" has one run of two high bytes, so 0 stands against 2.
    return inRuns > alone;
}

char32_t smallLetter(char32_t code) {
    // 0xD7 is the multiplication sign, which sits among the capitals but has no small form.
    const bool latinCapital = (code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7);
    if (latinCapital || (code >= 0x0410 && code <= 0x042F)) {
        return code + 0x20;
    }
    if (code >= 0x0400 && code <= 0x040F) {
        return code + 0x50; // Ё and the other capitals before А
    }
    return code;
}

} // namespace

DecodedText decodeText(std::string_view bytes) {
    if (bytes.starts_with(utf8ByteOrderMark)) {
        return {std::string(bytes.substr(utf8ByteOrderMark.size())), TextEncoding::Utf8WithByteOrderMark};
    }
    if (bytes.starts_with(utf16LittleEndianMark)) {
        return {utf16ToUtf8(bytes.substr(2), true), TextEncoding::Utf16LittleEndian};
    }
    if (bytes.starts_with(utf16BigEndianMark)) {
        return {utf16ToUtf8(bytes.substr(2), false), TextEncoding::Utf16BigEndian};
    }
    // Plain ASCII and empty input also end here, as they are valid UTF-8.
    if (isValidUtf8(bytes)) {
        return {std::string(bytes), TextEncoding::Utf8};
    }
    if (looksRussian(bytes)) {
        return {codepage::cp1251ToUtf8(bytes), TextEncoding::Windows1251};
    }
    return {codepage::cp1252ToUtf8(bytes), TextEncoding::Windows1252};
}

std::string foldCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        if (const auto code = nextCodePoint(utf8, pos)) {
            codepage::appendUtf8(out, smallLetter(*code));
        } else {
            // A malformed byte is copied unchanged, so folding never fails or drops input.
            out.append(utf8.substr(start, pos - start));
        }
    }
    return out;
}

} // namespace quorvex
