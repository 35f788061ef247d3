/*
 * Exercises a table of chosen lottery numbers: single checks and unchecks, choosing a whole
 * lottery, the joined texts, and hit charts built from stored draws. Tests that need a table get a
 * fresh one from sevenChosen, so no state passes between them. Within the first test the calls
 * build on each other, since applyNumberCheck changes the table it is given. The chart tests fill
 * rows through setDraw and then set drawsStored, which bounds the rows that count.
 */
#include "forecast/number_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace quorvex {
namespace {

// A 5 of 28 lottery with numbers 1..7 chosen.
ChosenNumbers sevenChosen() {
    // Clearing runs to 49 rather than 28, so no number beyond the lottery stays chosen.
    ChosenNumbers table = ChosenNumbers::allChosen();
    for (int number = 8; number <= 49; ++number) {
        table.choose(number, false);
    }
    return table;
}

void setDraw(DrawTable& draws, int row, std::initializer_list<int> numbers) {
    // Overwrites just as many places as the list has; a list of five leaves the sixth place of the
    // row as it was.
    std::ranges::copy(numbers, draws.draw(row).numbers.begin());
}

constexpr auto userClick = NumberCheckOrigin::UserClick;

TEST(numberChoice, aUsersUncheckingStopsAtSixALoadedChoiceStandsAsItIs) {
    ChosenNumbers table = sevenChosen();
    const NumberCheckOutcome first = applyNumberCheck(table, 1, false, 28, userClick);
    EXPECT_TRUE(first.rowFound);
    EXPECT_FALSE(first.refused);
    EXPECT_FALSE(first.chosen);
    EXPECT_EQ(first.chosenCountAfter, 6);
    EXPECT_FALSE(table.chosen(1));

    // With six left the same click is refused, and chosen reports the unchanged state of the box,
    // true, not the requested one.
    const NumberCheckOutcome second = applyNumberCheck(table, 2, false, 28, userClick);
    EXPECT_TRUE(second.refused);
    EXPECT_TRUE(second.chosen);
    EXPECT_EQ(second.chosenCountAfter, 6);
    EXPECT_TRUE(table.chosen(2));
    ASSERT_TRUE(second.message.has_value());
    EXPECT_EQ(second.message->ru, "Чисел выбрано меньше 6-ти !");
    EXPECT_EQ(second.message->en, "Numbers chosen less than 6 !");

    // The focus file's choice is loaded however few numbers it plays.
    const NumberCheckOutcome loaded = applyNumberCheck(table, 2, false, 28, NumberCheckOrigin::LoadedChoice);
    EXPECT_FALSE(loaded.refused);
    EXPECT_EQ(loaded.chosenCountAfter, 5);

    const NumberCheckOutcome checked = applyNumberCheck(table, 1, true, 28, userClick);
    EXPECT_TRUE(checked.chosen);
    EXPECT_EQ(checked.chosenCountAfter, 6);
}

TEST(numberChoice, boxesOutsideTheLotteryChangeNothing) {
    // 45 lies beyond the 28 numbers of the lottery but within the table, 50 beyond both, and 0
    // below the first number.
    for (const int name : {45, 50, 0}) {
        ChosenNumbers table = sevenChosen();
        const ChosenNumbers before = table;
        const NumberCheckOutcome outcome = applyNumberCheck(table, name, true, 28, userClick);
        EXPECT_FALSE(outcome.rowFound) << name;
        EXPECT_EQ(table, before) << name;
        EXPECT_EQ(outcome.chosenCountAfter, 7) << name;
    }
}

TEST(numberChoice, mayUncheckTable) {
    struct Case {
        int before;
        bool allowed;
    };
    // Seven leaves six, which is enough; six or one would leave too few; yet a count of 0 is
    // allowed.
    for (const Case c : {Case{7, true}, Case{6, false}, Case{1, false}, Case{0, true}}) {
        EXPECT_EQ(mayUncheck(c.before), c.allowed) << c.before;
    }
}

TEST(numberChoice, chooseAllAndTheJoinedTexts) {
    ChosenNumbers table = sevenChosen();
    table.choose(2, false);
    table.choose(29, true); // beyond the lottery: in no text
    EXPECT_EQ(chosenNumbersText(table, 10), "1 - 3 - 4 - 5 - 6 - 7");
    EXPECT_EQ(unchosenNumbersText(table, 10), "2 - 8 - 9 - 10");

    chooseAllNumbers(table, 10);
    EXPECT_EQ(table.chosenCount(10), 10);
    EXPECT_EQ(unchosenNumbersText(table, 10), "");
    EXPECT_FALSE(table.chosen(11));
}

TEST(numberChoice, hitsOfTheChosenNumbersPerDraw) {
    DrawTable draws;
    setDraw(draws, 1, {1, 2, 3, 4, 5});      // all chosen
    setDraw(draws, 2, {20, 21, 22, 23, 24}); // none
    setDraw(draws, 3, {7, 12, 6, 49, 55});   // two; a number with no row counts as not chosen
    draws.drawsStored = 3;
    const ChosenNumbersChart chart = chosenNumbersHits(draws, sevenChosen(), 5);
    EXPECT_EQ(chart.hits, (std::vector<int>{5, 0, 2}));
    EXPECT_EQ(chart.filterCaption.ru, "Фильтр: -");
    EXPECT_EQ(chart.title.ru, "Выбранные числа играют от тиража с N п/п= 1 до тиража с N п/п= 3");
    EXPECT_EQ(chart.title.en, "Selected numbers are in draws from #= 1 until #= 3");
    EXPECT_EQ(chart.foot.en, "Horizontal - numbers of draws (1 -:- 3), the vertical - the amount of hits for "
                             "selected numbers in draw");
}

TEST(numberChoice, hitsOfOneNumberOverFiftyRows) {
    DrawTable draws;
    setDraw(draws, 1, {7, 1, 2, 3, 4});
    // 17 contains the digit 7 but is another number, so row 2 gives no hit.
    setDraw(draws, 2, {17, 1, 2, 3, 4});
    setDraw(draws, 3, {1, 2, 3, 4, 7});
    setDraw(draws, 4, {7, 1, 2, 3, 4}); // left over beyond the stored draws
    draws.drawsStored = 3;
    const NumberHitsChart chart = numberHits(draws, 7, 5);
    // Row r lands at index r - 1 of a list of 50, so the hits of rows 1 and 3 are entries 0 and 2.
    std::vector<int> expected(50, 0);
    expected[0] = 1;
    expected[2] = 1;
    EXPECT_EQ(chart.hits, expected);
    EXPECT_EQ(chart.axisMaximum, 4);
    EXPECT_EQ(chart.foot.ru, "Выпадение числа 7 в тиражах");
    EXPECT_EQ(chart.foot.en, "Hits of 7 in draws");
}

} // namespace
} // namespace quorvex
