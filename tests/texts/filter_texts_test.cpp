/*
 * Pins the short names, chart foot lines and tab sheet captions in both languages, down to blanks,
 * misspellings and mixed alphabets. The first test fixes which filter numbers exist and checks
 * that the list and the lookup by number agree. The tests after it look up single entries and
 * compare them with literal texts. Odd spellings in the tables are expected values, so correcting
 * one here makes the test fail until the program's text changes too.
 */
#include "texts/filter_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quorvex::texts {
namespace {

struct Expected {
    int number;
    std::string_view ru;
    std::string_view en;
};

TEST(filterTexts, coversEveryFilterNumberOnceInAscendingOrder) {
    // The numbers 1..293 without 25..30, which makes 287 entries.
    std::vector<int> expected;
    for (int n = 1; n <= 293; ++n) {
        if (n < 25 || n > 30) {
            expected.push_back(n);
        }
    }
    std::vector<int> numbers;
    for (const FilterText& text : filterTexts()) {
        numbers.push_back(text.number);
        // Set inside the loop, so a failure names the entry it belongs to.
        SCOPED_TRACE(text.number);
        EXPECT_FALSE(text.shortName.ru.empty());
        EXPECT_FALSE(text.shortName.en.empty());
        EXPECT_FALSE(text.foot.ru.empty());
        EXPECT_FALSE(text.foot.en.empty());
        // The lookup has to find the same number that the walk through the list is standing on.
        const FilterText* found = findFilterText(text.number);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->number, text.number);
    }
    // Comparing whole vectors catches a gap, a repeat and a wrong order in one step.
    EXPECT_EQ(numbers, expected);
    // One number below the range, three from the gap and two above the range. The lookup answers
    // with a null pointer, so a caller has to test the result before using it.
    for (int missing : {0, 25, 28, 30, 294, 311}) {
        EXPECT_EQ(findFilterText(missing), nullptr) << missing;
    }
}

TEST(filterTexts, shortNamesFromTheRegistry) {
    // Blanks count: 56 ends in a blank in English but not in Russian, and 1 has a blank after
    // "max." where 2 has none after "min.".
    const Expected cases[] = {
        {1, "max. \"n\"", "max. \"n\""},
        {2, "min.\"n\"", "min.\"n\""},
        {10, "min|Nn-(Nn-1)|", "min|Nn-(Nn-1)|"},
        {19, "кол.|(m-n)=1|", "amt.|(m-n)=1|"},
        {32, "1му числу тир(N-1)", "1t numb in draw(N-1)"},
        {56, "Дата тир. | mod=9", "Draw date |mod=9 "},
        {201, "2е число тир(N-1)", "2d numb in dr(N-1)"},
        {285, "пол. число мод10", "tot. numb mod10"},
        {291, "с.цифр|\u041Cдаты", "summ.dig|\u041C date"}, // Cyrillic М in both languages
        {293, "кучность", "grouping"},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.number);
        const FilterText* text = findFilterText(c.number);
        // ASSERT rather than EXPECT, because the next lines read through the pointer.
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->shortName.ru, c.ru);
        EXPECT_EQ(text->shortName.en, c.en);
    }
}

TEST(filterTexts, chartFootTexts) {
    // Families with a number in their text are sampled at more than one place. For an earlier draw
    // the parts are position, number and distance: 64 gives 2, 4 and "N- 2", and the distance
    // comes back at the end as the multiple on the axis. Latin and Cyrillic letters that look
    // alike are different bytes, so they have to be kept when a line is edited.
    const Expected cases[] = {
        {1, "Максимальные числа для каждого тиража. ", "Maximum number in the draw"},
        // multiplier counts share one text with their own prime
        {12, "Количество множителей, = 2 в числах тиража",
         "Amount of multipliers which are equal to 2 in the draw numbers"},
        {17, "Количество множителей, = 11 в числах тиража",
         "Amount of multipliers which are equal to 11 in the draw numbers"},
        // position and date, mod 9: the position number directly before the text
        {31, "1-я поз. тиража по |9| и сумма цифр даты по |9|: (=)=>1. (<>)=>0",
         "1- pos. of the draw by |9| and summ date numbers by |9|: (=)=>1. (<>)=>0"},
        {199, "6-я поз. тиража по |9| и сумма цифр даты по |9|: (=)=>1. (<>)=>0",
         "6- pos. of the draw by |9| and summ date numbers by |9|: (=)=>1. (<>)=>0"},
        // position against a number of an earlier draw: k, j and d come from the button's place
        {32, "1-я поз. ранж. тиража \"N\" и ( 1-е число тиража \"N- 1\" ) x 1. По \u0425 от \"1\"",
         "1- pos. of ranked draw \"N\" and ( 1- number of the draw\"N- 1\" ) x 1. By \u0425 from \"1\""},
        {64, "2-я поз. ранж. тиража \"N\" и ( 4-е число тиража \"N- 2\" ) x 1. По \u0425 от \"2\"",
         "2- pos. of ranked draw \"N\" and ( 4- number of the draw\"N- 2\" ) x 1. By \u0425 from \"2\""},
        // the registry names this one "1му ...", but its button compares with the 2nd number of N-4
        {144, "5-я поз. ранж. тиража \"N\" и ( 2-е число тиража \"N- 4\" ) x 1. По \u0425 от \"4\"",
         "5- pos. of ranked draw \"N\" and ( 2- number of the draw\"N- 4\" ) x 1. By \u0425 from \"4\""},
        {222, "6-я поз. ранж. тиража \"N\" и ( 6-е число тиража \"N- 3\" ) x 1. По \u0425 от \"3\"",
         "6- pos. of ranked draw \"N\" and ( 6- number of the draw\"N- 3\" ) x 1. By \u0425 from \"3\""},
        {127, "5-я позиция для каждого тиража", "5th position for each draw"},
        {175, "Повторилось чисел из тиража с N=N-1", "Repeatation of the  numbers in draw with N=N-1"},
        {179, "Повторилось чисел из тиражей с N=(N-1 и N-2)",
         " Numbers repeats in draws with N=(N-1 and N-2)"},
        // root sets in square brackets, written as in the short name
        {223, "Чисел из [1-6-8] в каждом тираже.", "Numbers from [1-6-8] in draws."},
        {245, "Чисел из [1-3-5-7-9] в каждом тираже.", "Numbers from [1-3-5-7-9] in draws."},
        {279, "Количество цифр \"0\" в тираже", "The quantity of digits \"0\" in draw figures"},
        {268, "Количество цифр тиража, равных цифрам даты.",
         "Quantity of the digits are the digits of the date in a draw. "},
        {291, "Сумма цифр тиража по модулю, = сумме цифр даты тиража.",
         "The summ of all digits of the draw by Modulo,=  Date\"s digits summ"},
        // the second "мoдулю" is written with a Latin o
        {292,
         "Сумма цифр тиража по модулю, =М1. М1=> дата тиража по м"
         "o"
         "дулю, =7.",
         "The summ of all digits of the draw by Modulo,=M1. M1=> Date of the draw Mod|7"},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.number);
        const FilterText* text = findFilterText(c.number);
        // A missing entry ends the test here instead of being read through a null pointer.
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->foot.ru, c.ru);
        EXPECT_EQ(text->foot.en, c.en);
    }
}

TEST(filterTexts, tabSheetsInPageOrder) {
    // The names are views into the sheet table, so no text is copied. The table has to outlive
    // this vector.
    std::vector<std::string_view> names;
    for (const TabSheetText& sheet : tabSheetTexts()) {
        names.push_back(sheet.name);
    }
    // The order is that of the pages, not of the numbers in the names: 11 comes first and 1 third.
    // TabSheet14 is not among them, and its lookup below has to give null.
    const std::vector<std::string_view> pageOrder{"TabSheet11", "TabSheet13", "TabSheet1",  "TabSheet10",
                                                  "TabSheet7",  "TabSheet8",  "TabSheet12", "TabSheet2",
                                                  "TabSheet3",  "TabSheet4",  "TabSheet5",  "TabSheet6",
                                                  "TabSheet9",  "TabSheet15", "TabSheet16"};
    EXPECT_EQ(names, pageOrder);
    EXPECT_EQ(findTabSheetText("TabSheet14"), nullptr);

    const TabSheetText* sheet1 = findTabSheetText("TabSheet1");
    ASSERT_NE(sheet1, nullptr);
    // The inner parentheses are needed: without them the macro would split the braced pair at its
    // comma into two arguments.
    EXPECT_EQ(sheet1->caption, (LocalizedText{"статические", "static"}));
    EXPECT_EQ(sheet1->chartTitle, (LocalizedText{"Обрабатываются цифры и числа тиража",
                                                 "The numbers and the digits of draw are handled"}));
    EXPECT_EQ(sheet1->chartFoot,
              (LocalizedText{"Результат работы выбранного фильтра.", "The result of the selected filter."}));

    const TabSheetText* sheet8 = findTabSheetText("TabSheet8");
    ASSERT_NE(sheet8, nullptr);
    EXPECT_EQ(sheet8->caption, (LocalizedText{"повторы", "repeats"}));
    EXPECT_EQ(sheet8->chartTitle, (LocalizedText{"Повторение чисел из предыдущих тиражей",
                                                 "Repeat of numbers from the previous draw"}));
    // The foot lines of the pages differ in small ways. This one has neither "The" at the start
    // nor a full stop, unlike the foot of TabSheet1, and TabSheet12 doubles a "the". Each is
    // compared as it stands.
    EXPECT_EQ(sheet8->chartFoot.en, "Result of the selected filter");

    EXPECT_EQ(findTabSheetText("TabSheet12")->chartFoot.en, "The result of the the selected filter.");
    // each page keeps its own caption; the 5-number shift of the last tabs is the tab strip's business
    EXPECT_EQ(findTabSheetText("TabSheet9")->caption,
              (LocalizedText{"6-я поз. ранж.", "6th pos of ranked draw"}));
    const TabSheetText* sheet11 = findTabSheetText("TabSheet11");
    ASSERT_NE(sheet11, nullptr);
    // A sheet can exist and still have no chart texts. Its title and foot are then empty in both
    // languages, which is not the same as a sheet that is not found.
    EXPECT_EQ(sheet11->chartTitle, LocalizedText{});
    EXPECT_EQ(sheet11->chartFoot, LocalizedText{});
}

} // namespace
} // namespace quorvex::texts
