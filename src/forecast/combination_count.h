#pragma once

#include <cstdint>

namespace quorvex {

// C(from, taken), by cancelling common factors before multiplying; 0 when no lottery is set
// (`numbersPerDraw` = 0) and when from < taken. Throws std::overflow_error if a product leaves the signed
// 32-bit range, which no lottery of the program reaches.
std::int32_t combinationsOf(std::uint8_t from, std::uint8_t taken, std::uint8_t numbersPerDraw);

} // namespace quorvex
