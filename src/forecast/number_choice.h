#pragma once

#include "draws/draw_table.h"
#include "forecast/chosen_numbers.h"
#include "texts/localized_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The logic of the number page: checking and unchecking numbers in the chosen-numbers table, and the two
// charts the page draws from the stored draws.
namespace quorvex {

// Fewer chosen numbers than this are refused.
inline constexpr int fewestChosenNumbers = 6;

// What a click on a number's check box did.
struct NumberCheckOutcome {
    bool rowFound = false;    // the number is one of 1..highestNumber
    bool refused = false;     // unchecking would leave fewer than 6: the box is checked again
    bool chosen = false;      // how the box ends: yellow when chosen, red when not
    int chosenCountAfter = 0; // the chosen count once the click is applied
    std::optional<LocalizedText> message;
};

// Where a number's check comes from. A choice being loaded (the focus file's, at a reload) is taken as it
// stands, however few numbers it plays; a user's click may not leave fewer than six numbers chosen.
enum class NumberCheckOrigin : std::uint8_t { LoadedChoice, UserClick };

// The box of `number` was checked (`nowChecked`) or unchecked.
NumberCheckOutcome applyNumberCheck(ChosenNumbers& choice, int number, bool nowChecked, int highestNumber,
                                    NumberCheckOrigin origin);

// May a user uncheck a number when `chosenCountBefore` numbers are chosen?
bool mayUncheck(int chosenCountBefore);

// "+": every number 1..highestNumber chosen.
void chooseAllNumbers(ChosenNumbers& choice, int highestNumber);

// Whether the user chose `number` (1..49).
bool numberIsChosen(const ChosenNumbers& choice, int number);

// The chosen numbers 1..highestNumber ascending joined by " - " (`Memo1` of the additional numbers panel),
// and the numbers not chosen the same way (`Memo2`).
std::string chosenNumbersText(const ChosenNumbers& choice, int highestNumber);
std::string unchosenNumbersText(const ChosenNumbers& choice, int highestNumber);

// The hits of the chosen numbers in every stored draw.
struct ChosenNumbersChart {
    std::vector<int> hits;       // h(t) for t = 1..drawsStored, the points of `Series2` and `series`
    LocalizedText filterCaption; // `StaticText4`
    LocalizedText title;
    LocalizedText foot;
};
ChosenNumbersChart chosenNumbersHits(const DrawTable& draws, const ChosenNumbers& choice, int numbersPerDraw);

// The hits of one number in draw-table rows 1..50 (rows past the stored draws give 0).
struct NumberHitsChart {
    std::vector<int> hits; // rows 1..50, the points of `Series1`
    int axisMinimum = 1;
    int axisMaximum = 1; // drawsStored + 1
    LocalizedText foot;
};
NumberHitsChart numberHits(const DrawTable& draws, int number, int numbersPerDraw);

} // namespace quorvex
