/*
 * Shifts each byte of a line by a byte of a repeating key, so the opposite direction with the same
 * key restores it.
 */
#include "draws/scrambler.h"

namespace quorvex {

std::string Unit_Cript(std::string_view line, std::string_view key, ScrambleDirection direction) {
    std::string out(line);
    if (key.empty()) {
        return out;
    }
    const int sign = direction == ScrambleDirection::Add ? 1 : -1;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The key starts at its second byte: three bytes are used as 1, 2, 0, 1.
        const int shift = static_cast<unsigned char>(key[(i + 1) % key.size()]);
        const int shifted = static_cast<unsigned char>(out[i]) + sign * shift;
        // Adding 256 keeps the remainder from going negative: 10 - 20 becomes 246.
        out[i] = static_cast<char>(static_cast<unsigned char>((shifted + 256) % 256));
    }
    return out;
}

} // namespace quorvex
