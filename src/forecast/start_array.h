#pragma once

#include "app/error.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace quorvex {

// `arr_Perestanovki`: every combination of `width` numbers out of 1..maxChislo in lexicographic order,
// stored flat, one byte per number (no row of its own per combination).
class StartArray {
public:
    StartArray() = default;
    StartArray(int width, std::size_t rows);

    int width() const { return m_width; }
    std::size_t size() const { return m_rows; }
    bool empty() const { return m_rows == 0; }
    std::span<const std::uint8_t> row(std::size_t index) const {
        return {m_numbers.get() + index * m_width, static_cast<std::size_t>(m_width)};
    }
    std::size_t bytesUsed() const { return m_rows * m_width; }
    std::uint8_t* data() { return m_numbers.get(); }

private:
    int m_width = 0;
    std::size_t m_rows = 0;
    // Left uninitialised: the builder writes every byte.
    std::unique_ptr<std::uint8_t[]> m_numbers;
};

// Called after each first number with (first number, last first number), to move a progress bar.
using StartArrayProgress = std::function<void(int position, int maximum)>;

Result<StartArray> proc_makingStartArray5_nIZ(std::uint8_t maxChislo, const StartArrayProgress& progress = {});
Result<StartArray> proc_makingStartArray6_nIZ(std::uint8_t maxChislo, const StartArrayProgress& progress = {});

} // namespace quorvex
