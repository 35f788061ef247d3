#include "forecast/listing_index.h"

#include "forecast/combinations.h"

#include <array>

namespace quorvex {
namespace {

constexpr int largestMaxChislo = 63;
constexpr int mostNumbers = 6;

// C(n, k) for every n and k a lottery can have, so that turning a row into its numbers costs no division.
using BinomialTable = std::array<std::array<std::int64_t, mostNumbers + 1>, largestMaxChislo + 1>;
constexpr BinomialTable makeBinomialTable() {
    BinomialTable table{};
    for (int n = 0; n <= largestMaxChislo; ++n) {
        table[n][0] = 1;
        for (int k = 1; k <= mostNumbers && k <= n; ++k) {
            table[n][k] = table[n - 1][k - 1] + (k <= n - 1 ? table[n - 1][k] : 0);
        }
    }
    return table;
}
constexpr BinomialTable binomials = makeBinomialTable();

} // namespace

Combination combinationAt(std::int64_t row, int kolChisel, int maxChislo) {
    Combination numbers{};
    if (kolChisel < 1 || kolChisel > mostNumbers || maxChislo > largestMaxChislo) {
        return numbers;
    }
    // Each smaller value at a position skips every combination that starts with it there.
    int value = 0;
    for (int position = 0; position < kolChisel; ++position) {
        const int numbersAfter = kolChisel - 1 - position;
        for (++value; value <= maxChislo; ++value) {
            const std::int64_t startingHere = binomials[maxChislo - value][numbersAfter];
            if (row < startingHere) {
                break;
            }
            row -= startingHere;
        }
        numbers[position] = static_cast<std::uint8_t>(value);
    }
    return numbers;
}

ListingIndex::ListingIndex(std::shared_ptr<const ForecastResult> result, int porogOshibok, int kolChisel,
                           int maxChislo)
    : m_result(std::move(result)), m_porogOshibok(static_cast<std::uint16_t>(porogOshibok)),
      m_kolChisel(kolChisel), m_maxChislo(maxChislo) {}

void ListingIndex::add(std::int64_t startRow) {
    if (m_size % stride == 0) {
        m_checkpoints.push_back(static_cast<std::uint32_t>(startRow));
    }
    ++m_size;
}

std::int64_t ListingIndex::startRow(std::int64_t listed) const {
    std::int64_t found = listed - listed % stride;
    std::int64_t row = m_checkpoints[static_cast<std::size_t>(listed / stride)];
    if (m_lastListed >= found && m_lastListed <= listed) {
        found = m_lastListed;
        row = m_lastRow;
    }
    const std::vector<std::uint16_t>& errors = m_result->errors;
    while (found < listed) {
        ++row;
        if (errors[static_cast<std::size_t>(row)] == m_porogOshibok) {
            ++found;
        }
    }
    m_lastListed = listed;
    m_lastRow = row;
    return row;
}

ListedCombination ListingIndex::at(std::int64_t listed) const {
    const std::int64_t row = startRow(listed);
    return {row, combinationAt(row, m_kolChisel, m_maxChislo)};
}

std::optional<IndexedListing> listIndexed(const ForecastInput& input,
                                          const std::shared_ptr<const ForecastResult>& result,
                                          int porogOshibok, const ListingControl& control) {
    ListingIndex index(result, porogOshibok, input.kolChisel, input.maxChislo);
    auto listing = listRemainingCombinations(
        input, *result, porogOshibok, [&](const ListedCombination& entry) { index.add(entry.row); }, control);
    if (!listing) {
        return std::nullopt;
    }
    return IndexedListing{std::move(*listing), std::move(index)};
}

} // namespace quorvex
