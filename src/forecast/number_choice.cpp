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

std::string joinedNumbers(const ChosenNumbers& table, int maxChislo, bool wanted) {
    std::string text;
    for (int number = 1; number <= std::min(maxChislo, numberControls); ++number) {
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

bool mayUncheck(int chosenCountBefore, bool formPokazana) {
    return !(formPokazana && chosenCountBefore >= 1 && chosenCountBefore <= fewestChosenNumbers);
}

NumberCheckOutcome applyNumberCheck(ChosenNumbers& arr_VybrannyeChisla, int number, bool nowChecked,
                                    int maxChislo, bool formPokazana) {
    const int countBefore = formPokazana ? arr_VybrannyeChisla.chosenCount(maxChislo) : maxChislo;
    NumberCheckOutcome outcome;
    outcome.chosen = nowChecked;
    outcome.rowFound = number >= 1 && number <= std::min(maxChislo, numberControls);
    if (outcome.rowFound) {
        if (!nowChecked && !mayUncheck(countBefore, formPokazana)) {
            outcome.refused = true;
            outcome.chosen = true;
            outcome.message = texts::fewerThanSixChosen();
        }
        arr_VybrannyeChisla.choose(number, outcome.chosen);
    }
    outcome.chosenCountAfter = arr_VybrannyeChisla.chosenCount(maxChislo);
    return outcome;
}

void chooseAllNumbers(ChosenNumbers& arr_VybrannyeChisla, int maxChislo) {
    for (int number = 1; number <= std::min(maxChislo, numberControls); ++number) {
        arr_VybrannyeChisla.choose(number, true);
    }
}

bool numberIsChosen(const ChosenNumbers& arr_VybrannyeChisla, int number) {
    return arr_VybrannyeChisla.chosen(number);
}

std::string chosenNumbersText(const ChosenNumbers& arr_VybrannyeChisla, int maxChislo) {
    return joinedNumbers(arr_VybrannyeChisla, maxChislo, true);
}

std::string unchosenNumbersText(const ChosenNumbers& arr_VybrannyeChisla, int maxChislo) {
    return joinedNumbers(arr_VybrannyeChisla, maxChislo, false);
}

ChosenNumbersChart proc_igrayutVseVibrannieChisla(const DrawTable& draws,
                                                  const ChosenNumbers& arr_VybrannyeChisla, int kolChisel) {
    ChosenNumbersChart chart;
    for (int draw = 1; draw <= draws.kolTirazzey; ++draw) {
        int hits = 0;
        for (int column = 3; column < 3 + kolChisel; ++column) {
            hits += drawnNumberIsChosen(arr_VybrannyeChisla, draws.cell(draw, column)) ? 1 : 0;
        }
        chart.hits.push_back(hits);
    }
    chart.filterCaption = texts::chosenNumbersFilterCaption();
    chart.title = texts::chosenNumbersChartTitle(draws.kolTirazzey);
    chart.foot = texts::chosenNumbersChartFoot(draws.kolTirazzey);
    return chart;
}

NumberHitsChart numberHits(const DrawTable& draws, int number, int kolChisel) {
    NumberHitsChart chart;
    const std::string text = std::to_string(number);
    for (int row = 1; row <= maxStoredDraws; ++row) {
        int hits = 0;
        // Rows past the stored draws are not draws, whatever an earlier table left in them.
        for (int column = 3; row <= draws.kolTirazzey && column < 3 + kolChisel; ++column) {
            hits += draws.cell(row, column) == text ? 1 : 0;
        }
        chart.hits.push_back(hits);
    }
    chart.axisMaximum = draws.kolTirazzey + 1;
    chart.foot = texts::numberHitsFoot(number);
    return chart;
}

} // namespace quorvex
