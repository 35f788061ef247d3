#pragma once

#include <cstdint>

namespace quorvex {

// C(nIZ_f, nPO_f), by cancelling common factors before multiplying; 0 when no lottery is set
// (`kolChisel` = 0) and when nIZ_f < nPO_f. Throws std::overflow_error if a product leaves the signed
// 32-bit range, which no lottery of the program reaches.
std::int32_t func_factorialPerestanovok(std::uint8_t nIZ_f, std::uint8_t nPO_f, std::uint8_t kolChisel);

} // namespace quorvex
