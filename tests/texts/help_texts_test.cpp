/*
 * Checks the help topics, the captions of the tips switch and the program information message.
 * Topics are picked by number and language and hold a title and a list of lines. The tests fix the
 * number of lines, sample some of them byte for byte and compare the block that several filter
 * pages share. The line counts and the positions in the block test depend on each other, so adding
 * a line to a topic means changing both.
 */
#include "texts/help_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace {

using quorvex::Language;
using quorvex::texts::helpTopic;

} // namespace

TEST(help_texts, every_topic_has_the_listed_number_of_lines_in_each_language) {
    // Russian and English line counts of topics 0..18, as the help box shows them.
    constexpr std::array<std::pair<std::size_t, std::size_t>, quorvex::texts::helpTopicCount> lineCounts{{
        {7, 7}, {6, 7}, {5, 6}, {9, 9}, {8, 9}, {6, 7},   {7, 7}, {7, 7}, {7, 7}, {7, 7},
        {9, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {10, 10}, {4, 4}, {5, 5}, {3, 3},
    }};
    for (int topic = 0; topic < quorvex::texts::helpTopicCount; ++topic) {
        SCOPED_TRACE(topic);
        // The pair holds the Russian count first. Topic 1 has 6 Russian lines and 7 English ones,
        // so the two languages cannot be matched line by line.
        const auto& [russian, english] = lineCounts[static_cast<std::size_t>(topic)];
        EXPECT_EQ(helpTopic(topic, Language::Russian).lines.size(), russian);
        EXPECT_EQ(helpTopic(topic, Language::English).lines.size(), english);
        EXPECT_FALSE(helpTopic(topic, Language::Russian).title.empty());
        EXPECT_FALSE(helpTopic(topic, Language::English).title.empty());
    }
    // 19 and -1 lie just outside the topics 0..18. A wrong number throws and does not give an
    // empty topic.
    EXPECT_THROW(helpTopic(19, Language::Russian), std::out_of_range);
    EXPECT_THROW(helpTopic(-1, Language::English), std::out_of_range);
}

TEST(help_texts, lines_keep_their_blanks_quotes_and_invisible_characters) {
    struct Case {
        int topic;
        Language language;
        // Counted from 0, as the lines are indexed.
        std::size_t line;
        std::string_view text;
    };
    // One literal is broken off before "earlier" because a hex escape takes in the hex digits that
    // follow it, and the "e" and "a" of that word are such digits. Joined up, the text would have
    // other bytes or not compile.
    const Case cases[] = {
        {0, Language::Russian, 5, "- если в таблице сделано более 50-ти записей (строк), "},
        {0, Language::English, 0, "- \"add\" button  - add numbers of the draw to the table"},
        {1, Language::Russian, 4,
         "- сделав так, мы НЕ будем использовать сделанные ранее  настройки фильтров "},
        {1, Language::English, 5,
         "- in this case, we will not use the filter settings made \xE2\x80\x8B\xE2\x80\x8B"
         "earlier"},
        {2, Language::English, 5,
         "- click \"filters together\" in block #2, if you want to see how many combinations obtained from "
         "selected numbers.\""},
        {4, Language::English, 4, "- Analyze the behavior of the chart for each filter."},
        {16, Language::Russian, 0, ""},
        {18, Language::Russian, 2, "  совпадающие с днем недели для даты прогноза ."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "topic " << c.topic << " line " << c.line);
        // at() throws on a line that is not there, which fails the test instead of reading past
        // the end.
        EXPECT_EQ(helpTopic(c.topic, c.language).lines.at(c.line), c.text);
    }
    EXPECT_EQ(helpTopic(8, Language::English).title, "- Page reruns. \"The analysis of numbers");
    EXPECT_EQ(helpTopic(4, Language::Russian).title, "- Страница \"ЦИФРЫ\". выбор цифр для игры");
}

TEST(help_texts, filter_pages_share_one_block_in_place) {
    // The shared block follows the page's own lines; in topics 10 and 15 one more Russian line comes after
    // it.
    const auto& staticPage = helpTopic(6, Language::Russian).lines;
    const auto& firstPosition = helpTopic(10, Language::Russian).lines;
    const auto& sixthPosition = helpTopic(15, Language::Russian).lines;
    // Six lines are shared, but they start at different places. In Russian, topic 6 holds them at
    // 1..6, topic 10 at 2..7 of its 9 lines and topic 15 at 3..8 of its 10, which leaves one line
    // after the block. In English, topic 15 has them at 4..9, so there the block ends the page.
    for (std::size_t index = 0; index < 6; ++index) {
        EXPECT_EQ(firstPosition[2 + index], staticPage[1 + index]);
        EXPECT_EQ(sixthPosition[3 + index], staticPage[1 + index]);
        EXPECT_EQ(helpTopic(15, Language::English).lines[4 + index],
                  helpTopic(9, Language::English).lines[1 + index]);
    }
    // Literal lines are checked as well, since the loop would also pass if the pages shared a
    // wrong text.
    EXPECT_EQ(staticPage[1], "- На этой странице по очереди настраиваем фильтры,");
    EXPECT_EQ(firstPosition.back(),
              "- Если хотим посмотреть как ведет себя минимальное число, то включаем фильтр \"n "
              "min\" на странице \"статические\".");
    EXPECT_EQ(helpTopic(9, Language::English).lines[2],
              "- Analyze the behavior of the chart for each filter");
}

TEST(help_texts, tips_captions_tell_the_state_by_their_spelling) {
    using namespace quorvex::texts;
    // The caption names what a click will do. It offers to turn the tips off while they are on,
    // which is why the first two captions must not count as "off" and the third must.
    for (Language language : {Language::Russian, Language::English}) {
        EXPECT_FALSE(tipsCaptionSaysOff(tipsCaptionAtStart().in(language)));
        EXPECT_FALSE(tipsCaptionSaysOff(tipsOnCaption().in(language)));
        EXPECT_TRUE(tipsCaptionSaysOff(tipsOffCaption().in(language)));
    }
    // The start caption and the later one differ by a single capital letter, and both mean that
    // the tips are on.
    EXPECT_EQ(tipsCaptionAtStart().en, "Tips off");
    EXPECT_EQ(tipsOnCaption().en, "Tips Off");
    EXPECT_EQ(tipsOffCaption().ru, "Подсказки включить");
}

TEST(help_texts, information_message_holds_both_blocks) {
    const std::string message = quorvex::texts::programInformationMessage();
    // The line of dashes parts the Russian block from the English one.
    const auto dashes = message.find("\n---");
    ASSERT_NE(dashes, std::string::npos);
    const std::string russian = message.substr(0, dashes);
    // The search starts one past the feed that leads the dashes, so it finds the feed that ends
    // them. The English block begins right after that.
    const std::string english = message.substr(message.find('\n', dashes + 1) + 1);
    for (const std::string& block : {russian, english}) {
        // Two feeds mean three lines. The cut leaves out the feed before the dashes, so both
        // blocks count alike.
        EXPECT_EQ(std::count(block.begin(), block.end(), '\n'), 2) << block;
        EXPECT_NE(block.find("6x45.4.1"), std::string::npos);
        EXPECT_EQ(block.find("http"), std::string::npos) << "no address of a site that does not exist";
    }
    EXPECT_NE(russian.find("лото"), std::string::npos);
    EXPECT_NE(english.find("lotto"), std::string::npos);
}
