/*
 * Checks the forecast messages in both languages: how they break into lines, and how numbers are
 * set into them. The first test counts lines and looks for stray characters, and the second
 * compares three whole wordings.
 */
#include "texts/forecast_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

using quorvex::LocalizedText;
namespace texts = quorvex::texts;

std::size_t lineCount(const std::string& text) {
    // One more than the line feeds: "a\nb" counts as 2, and a text without a feed as 1.
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

} // namespace

// Message boxes and the command line show these as they are, so a line break is "\n" alone: a "\r" would
// reach the terminal or the box as a stray character.
TEST(forecast_texts, messages_break_lines_with_a_bare_line_feed) {
    const std::array<int, 3> unchosen{4, 17, 45};
    // Each message is paired with the lines it should fill.
    const std::vector<std::pair<LocalizedText, std::size_t>> messages{
        {texts::tooFewDrawsForForecast(), 4},          {texts::forecastDateTooEarly(), 2},
        {texts::unchosenNumbersQuestion(unchosen), 3}, {texts::forecastStopped(), 4},
        {texts::tooManyAfterFirstPass(2'500'000), 3},  {texts::tooManyAfterSecondPass(), 3},
    };
    for (const auto& [message, lines] : messages) {
        SCOPED_TRACE(message.en);
        for (const std::string& text : {message.ru, message.en}) {
            EXPECT_EQ(text.find('\r'), std::string::npos);
        }
        EXPECT_EQ(lineCount(message.ru), lines);
    }
}

TEST(forecast_texts, messages_keep_their_wording_around_the_line_breaks) {
    const std::array<int, 2> unchosen{4, 17};
    // Each number is led by " - ", so 4 and 17 give " - 4 - 17" on a line of their own.
    EXPECT_EQ(texts::unchosenNumbersQuestion(unchosen).ru, "Не играют числа: \n - 4 - 17\nЭто правильно ?");
    // The count is printed without grouping, while the limit in the wording has points.
    EXPECT_EQ(texts::tooManyAfterFirstPass(2'500'000).en,
              " Combination after filters = 2500000 !\n Adjust the filters\nto have less than 2.000.000 "
              "combinations");
    EXPECT_EQ(texts::forecastDateTooEarly().ru, " В режиме ПРОГНОЗ\n обрабатываются тиражи, начиная с 13-го");
}
