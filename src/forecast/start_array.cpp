/*
 * Fills one contiguous byte array with every ascending combination of 5 or 6 numbers, in
 * lexicographic order. buildStartArray has StartArray::prepare provide the room, then runs
 * fillFrom once per first number, reporting progress after each. All recursion levels advance the
 * same output pointer, so the rows follow one another without gaps.
 */
#include "forecast/start_array.h"

#include "forecast/combination_count.h"
#include "texts/messages.h"

#include <bit>
#include <cstring>
#include <new>

namespace quorvex {
namespace {

static_assert(std::endian::native == std::endian::little, "rows are stored as little-endian words");

// Writes every ascending tuple that extends the first `depth` numbers of `prefix` (byte i of `prefix` holds
// number i). The innermost loop stores each row as one 8-byte write and advances by `width`; the array
// keeps spare bytes after its last row for the overhang.
void fillFrom(int depth, int width, int highestNumber, std::uint64_t prefix, int previous,
              std::uint8_t*& out) {
    // Leaves room for the numbers still to come: with 6 out of 49, the second number stops at 45
    // so that 46 to 49 can follow.
    const int last = highestNumber - (width - 1 - depth);
    if (depth + 1 == width) {
        for (int number = previous + 1; number <= last; ++number) {
            const std::uint64_t row = prefix | (static_cast<std::uint64_t>(number) << (8 * depth));
            // The bytes beyond `width` spill into the next row, which then overwrites them. Rows
            // must therefore be written front to back; the last one spills 3 bytes at width 5 and
            // 2 at width 6.
            std::memcpy(out, &row, sizeof row);
            out += width;
        }
        return;
    }
    for (int number = previous + 1; number <= last; ++number) {
        fillFrom(depth + 1, width, highestNumber,
                 prefix | (static_cast<std::uint64_t>(number) << (8 * depth)), number, out);
    }
}

Status buildStartArray(StartArray& array, int width, std::uint8_t highestNumber,
                       const StartArrayProgress& progress) {
    const auto rows = static_cast<std::size_t>(
        combinationsOf(highestNumber, static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(width)));
    std::uint8_t* out = nullptr;
    try {
        out = array.prepare(width, rows);
    } catch (const std::bad_alloc&) {
        // Running out of memory leaves an empty array and comes back as an error, not as an
        // exception.
        array.release();
        return Error{"", 0, texts::notEnoughMemory()};
    }
    const int lastFirst = highestNumber - width + 1;
    for (int first = 1; first <= lastFirst; ++first) {
        fillFrom(1, width, highestNumber, static_cast<std::uint64_t>(first), first, out);
        if (progress) {
            progress(first, lastFirst);
        }
    }
    return {};
}

} // namespace

void StartArray::release() {
    m_numbers.reset();
    m_rows = 0;
    m_capacity = 0;
}

std::uint8_t* StartArray::prepare(int width, std::size_t rows) {
    const std::size_t needed = rows * width + overhangBytes;
    // A buffer that is large enough is reused. Otherwise the old one is freed before the new one
    // is allocated, so the two never occupy memory together.
    if (needed > m_capacity) {
        release();
        // The bytes start uninitialised; the caller has to write every row.
        m_numbers = std::make_unique_for_overwrite<std::uint8_t[]>(needed);
        m_capacity = needed;
    }
    m_width = width;
    m_rows = rows;
    return m_numbers.get();
}

Status makeStartArray5(StartArray& array, std::uint8_t highestNumber, const StartArrayProgress& progress) {
    return buildStartArray(array, 5, highestNumber, progress);
}

Status makeStartArray6(StartArray& array, std::uint8_t highestNumber, const StartArrayProgress& progress) {
    return buildStartArray(array, 6, highestNumber, progress);
}

} // namespace quorvex
