/*
 * Applies check-box changes to the chosen numbers and derives the page's texts and chart data from
 * them and the stored draws. applyNumberCheck changes one number and reports how the box must end
 * up, asking mayUncheck first when a user unchecks. The text and chart functions only read the
 * choice or the draw table and build their result afresh on each call.
 */
#include "forecast/number_choice.h"

#include "texts/number_page_texts.h"

#include <algorithm>

namespace quorvex {
namespace {

// A drawn number outside 1..49 has no row in the table and so is never a chosen one.
bool drawnNumberIsChosen(const ChosenNumbers& table, int number) {
    // The range test comes first, so numberIsChosen is not asked about a number without a row.
    return number >= 1 && number <= numberControls && numberIsChosen(table, number);
}

// `wanted` selects the chosen or the unchosen numbers. The separator goes in front of each number
// but the first, so 3 and 7 give "3 - 7" and no match gives an empty text.
std::string joinedNumbers(const ChosenNumbers& table, int highestNumber, bool wanted) {
    std::string text;
    for (int number = 1; number <= std::min(highestNumber, numberControls); ++number) {
        if (numberIsChosen(table, number) != wanted) {
            continue;
        }
        if (!text.empty()) {
            text += " - ";
        }
        text += std::to_string(number);
    }
    return text;
}

} // namespace

// Takes the count before the click: 7 may drop to 6, while 6 may not drop to 5. A count of 0 is
// not refused.
bool mayUncheck(int chosenCountBefore) {
    return !(chosenCountBefore >= 1 && chosenCountBefore <= fewestChosenNumbers);
}

// A number outside the rows leaves the choice untouched, but the count is still reported. The
// minimum is checked before the choice changes, so a refused click never lowers the count.
NumberCheckOutcome applyNumberCheck(ChosenNumbers& choice, int number, bool nowChecked, int highestNumber,
                                    NumberCheckOrigin origin) {
    NumberCheckOutcome outcome;
    outcome.chosen = nowChecked;
    outcome.rowFound = number >= 1 && number <= std::min(highestNumber, numberControls);
    if (outcome.rowFound) {
        const bool userUnchecks = origin == NumberCheckOrigin::UserClick && !nowChecked;
        if (userUnchecks && !mayUncheck(choice.chosenCount(highestNumber))) {
            outcome.refused = true;
            outcome.chosen = true;
            outcome.message = texts::fewerThanSixChosen();
        }
        // After a refusal this writes true, so the table agrees with the box that is checked
        // again.
        choice.choose(number, outcome.chosen);
    }
    outcome.chosenCountAfter = choice.chosenCount(highestNumber);
    return outcome;
}

void chooseAllNumbers(ChosenNumbers& choice, int highestNumber) {
    for (int number = 1; number <= std::min(highestNumber, numberControls); ++number) {
        choice.choose(number, true);
    }
}

bool numberIsChosen(const ChosenNumbers& choice, int number) {
    return choice.chosen(number);
}

std::string chosenNumbersText(const ChosenNumbers& choice, int highestNumber) {
    return joinedNumbers(choice, highestNumber, true);
}

std::string unchosenNumbersText(const ChosenNumbers& choice, int highestNumber) {
    return joinedNumbers(choice, highestNumber, false);
}

ChosenNumbersChart chosenNumbersHits(const DrawTable& draws, const ChosenNumbers& choice,
                                     int numbersPerDraw) {
    ChosenNumbersChart chart;
    for (int draw = 1; draw <= draws.drawsStored; ++draw) {
        int hits = 0;
        for (const int number : drawnNumbers(draws.draw(draw), numbersPerDraw)) {
            hits += drawnNumberIsChosen(choice, number) ? 1 : 0;
        }
        chart.hits.push_back(hits);
    }
    chart.filterCaption = texts::chosenNumbersFilterCaption();
    chart.title = texts::chosenNumbersChartTitle(draws.drawsStored);
    chart.foot = texts::chosenNumbersChartFoot(draws.drawsStored);
    return chart;
}

NumberHitsChart numberHits(const DrawTable& draws, int number, int numbersPerDraw) {
    NumberHitsChart chart;
    // The chart has maxStoredDraws points however few draws are stored; with 12 stored, the later
    // rows count over an empty span and give 0, and the axis ends at 13.
    for (int row = 1; row <= maxStoredDraws; ++row) {
        // Rows past the stored draws are not draws, whatever an earlier table left in them.
        const auto numbers =
            row <= draws.drawsStored ? drawnNumbers(draws.draw(row), numbersPerDraw) : std::span<const int>{};
        chart.hits.push_back(static_cast<int>(std::ranges::count(numbers, number)));
    }
    chart.axisMaximum = draws.drawsStored + 1;
    chart.foot = texts::numberHitsFoot(number);
    return chart;
}

} // namespace quorvex
