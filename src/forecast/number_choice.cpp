#include "forecast/number_choice.h"

#include "texts/number_page_texts.h"

#include <algorithm>
#include <charconv>

namespace quorvex {
namespace {

// A draw cell read as a whole number; nothing for any other text.
std::optional<int> cellNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// A drawn number outside 1..49 has no row in the table and so is never a chosen one.
bool drawnNumberIsChosen(const ChosenNumbers& table, const std::string& cell) {
    const std::optional<int> number = cellNumber(cell);
    return number && *number >= 1 && *number <= numberControls && numberIsChosen(table, *number);
}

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

bool mayUncheck(int chosenCountBefore) {
    return !(chosenCountBefore >= 1 && chosenCountBefore <= fewestChosenNumbers);
}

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
        for (int column = 3; column < 3 + numbersPerDraw; ++column) {
            hits += drawnNumberIsChosen(choice, draws.cell(draw, column)) ? 1 : 0;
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
    const std::string text = std::to_string(number);
    for (int row = 1; row <= maxStoredDraws; ++row) {
        int hits = 0;
        // Rows past the stored draws are not draws, whatever an earlier table left in them.
        for (int column = 3; row <= draws.drawsStored && column < 3 + numbersPerDraw; ++column) {
            hits += draws.cell(row, column) == text ? 1 : 0;
        }
        chart.hits.push_back(hits);
    }
    chart.axisMaximum = draws.drawsStored + 1;
    chart.foot = texts::numberHitsFoot(number);
    return chart;
}

} // namespace quorvex
