#pragma once

#include "base/lottery_kinds.h"
#include "draws/draw_file.h"
#include "filters/catalogue/catalogue.h"
#include "setups/default_setup.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quorvex::testing {

// Stored draws for filter tests: a small table written in the test, or the draws shipped for a lottery.
class DrawFixture {
public:
    struct Draw {
        std::string date; // DD.MM.YYYY
        std::vector<int> numbers;
    };

    // Draws in table order (oldest first); the forecast row is the one after the last draw.
    DrawFixture(const std::vector<Draw>& draws, int numbersPerDraw, int highestNumber)
        : m_numbersPerDraw(numbersPerDraw), m_highestNumber(highestNumber) {
        m_table.drawsStored = static_cast<int>(draws.size());
        for (int row = 1; row <= m_table.drawsStored; ++row) {
            quorvex::Draw& draw = m_table.draw(row);
            draw.firstField = "8";
            draw.date = parseSavedDate(draws[row - 1].date).value();
            std::copy_n(draws[row - 1].numbers.begin(), numbersPerDraw, draw.numbers.begin());
        }
        rankDraws(m_table, numbersPerDraw);
    }

    // The 50 draws shipped in data/bd for `lotteryName`.
    static DrawFixture shipped(std::string_view lotteryName) {
        const LotteryKind* kind = findLotteryKind(lotteryName);
        const auto path = std::filesystem::path(QUORVEX_SOURCE_DIR) / "data/bd" / std::string(lotteryName) /
                          "bd_statist/bd_statist.txt";
        DrawFixture fixture({}, kind->numbersPerDraw, kind->highestNumber);
        fixture.m_table = loadDrawTable(path, {kind->numbersPerDraw, kind->highestNumber}).value();
        return fixture;
    }

    FilterContext context() const {
        return FilterContext{m_table,  m_numbersPerDraw,        m_highestNumber,
                             m_format, m_table.drawsStored + 1, std::nullopt};
    }
    const DrawTable& table() const { return m_table; }

private:
    int m_numbersPerDraw;
    int m_highestNumber;
    DateFormat m_format;
    DrawTable m_table;
};

// A filter's setting with a condition, base and band.
inline FilterSetting settingsWith(int /*filter*/, const std::string& condition, int base, int band = 0) {
    return FilterSetting{true, parseCondition(condition), base, band};
}

// One stored draw and the values some filters give it.
struct DrawCase {
    std::string date;
    std::vector<int> numbers;
    std::vector<std::pair<int, int>> filterValues; // (filter, expected value)
};

// Each case as the only stored draw of a lottery out of 49: every listed filter gives its expected value.
inline void expectOneDrawValues(const std::vector<DrawCase>& cases) {
    for (const DrawCase& c : cases) {
        const DrawFixture fixture({{c.date, c.numbers}}, static_cast<int>(c.numbers.size()), 49);
        for (const auto& [filter, expected] : c.filterValues) {
            const auto result = computeFilter(filter, fixture.context());
            ASSERT_TRUE(result.has_value()) << "filter " << filter;
            EXPECT_EQ(result->values, std::vector<int>{expected})
                << "filter " << filter << ", draw " << ::testing::PrintToString(c.numbers) << " " << c.date;
        }
    }
}

} // namespace quorvex::testing
