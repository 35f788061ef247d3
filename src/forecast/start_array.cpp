#include "forecast/start_array.h"

#include "forecast/combination_count.h"
#include "texts/messages.h"

#include <new>

namespace quorvex {
namespace {

// Writes every ascending tuple whose numbers from `depth` on follow `tuple[depth - 1]`.
void fillFrom(int depth, int width, int maxChislo, std::uint8_t* tuple, std::uint8_t*& out) {
    const int first = depth == 0 ? 1 : tuple[depth - 1] + 1;
    const int last = maxChislo - (width - 1 - depth);
    for (int number = first; number <= last; ++number) {
        tuple[depth] = static_cast<std::uint8_t>(number);
        if (depth + 1 == width) {
            for (int i = 0; i < width; ++i) {
                *out++ = tuple[i];
            }
        } else {
            fillFrom(depth + 1, width, maxChislo, tuple, out);
        }
    }
}

Result<StartArray> buildStartArray(int width, std::uint8_t maxChislo, const StartArrayProgress& progress) {
    const auto rows = static_cast<std::size_t>(
        func_factorialPerestanovok(maxChislo, static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(width)));
    StartArray array;
    try {
        array = StartArray(width, rows);
    } catch (const std::bad_alloc&) {
        return Error{"", 0, texts::notEnoughMemory()};
    }
    std::uint8_t tuple[6] = {};
    std::uint8_t* out = array.data();
    const int lastFirst = maxChislo - width + 1;
    for (int first = 1; first <= lastFirst; ++first) {
        tuple[0] = static_cast<std::uint8_t>(first);
        fillFrom(1, width, maxChislo, tuple, out);
        if (progress) {
            progress(first, lastFirst);
        }
    }
    return array;
}

} // namespace

StartArray::StartArray(int width, std::size_t rows)
    : m_width(width), m_rows(rows), m_numbers(std::make_unique_for_overwrite<std::uint8_t[]>(rows * width)) {}

Result<StartArray> proc_makingStartArray5_nIZ(std::uint8_t maxChislo, const StartArrayProgress& progress) {
    return buildStartArray(5, maxChislo, progress);
}

Result<StartArray> proc_makingStartArray6_nIZ(std::uint8_t maxChislo, const StartArrayProgress& progress) {
    return buildStartArray(6, maxChislo, progress);
}

} // namespace quorvex
