#pragma once

#include "base/error.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace quorvex {

// `arr_Perestanovki`: every combination of `width` numbers out of 1..highestNumber in lexicographic order,
// stored flat, one byte per number (no row of its own per combination).
class StartArray {
public:
    int width() const { return m_width; }
    std::size_t size() const { return m_rows; }
    bool empty() const { return m_rows == 0; }
    std::span<const std::uint8_t> row(std::size_t index) const {
        return {m_numbers.get() + index * m_width, static_cast<std::size_t>(m_width)};
    }
    std::size_t bytesUsed() const { return m_rows * m_width; }
    std::size_t bytesReserved() const { return m_capacity; }

    // Length 0. The storage stays for the next build: fresh memory costs far more to fault in than
    // the build itself takes.
    void clear() { m_rows = 0; }
    // Length 0 and the storage given back.
    void release();

    // Makes room for `rows` rows of `width` numbers, keeping the storage when it is large enough; the
    // contents are left undefined for the builder to write. Throws std::bad_alloc.
    std::uint8_t* prepare(int width, std::size_t rows);

    // Spare bytes after the last row, so a row can be stored with one 8-byte write.
    static constexpr std::size_t overhangBytes = 8;

private:
    int m_width = 0;
    std::size_t m_rows = 0;
    std::size_t m_capacity = 0;
    std::unique_ptr<std::uint8_t[]> m_numbers;
};

// Called after each first number with (first number, last first number), to move a progress bar.
using StartArrayProgress = std::function<void(int position, int maximum)>;

// Fill `array` with all C(highestNumber, 5) or C(highestNumber, 6) combinations; an Error when memory runs
// out (the array is then empty).
Status makeStartArray5(StartArray& array, std::uint8_t highestNumber,
                       const StartArrayProgress& progress = {});
Status makeStartArray6(StartArray& array, std::uint8_t highestNumber,
                       const StartArrayProgress& progress = {});

} // namespace quorvex
