#include "forecast/chosen_numbers.h"

#include <algorithm>

namespace quorvex {
namespace {

constexpr std::array<NumberControl, numberControls> controls{{
    {1, "StaticText191", "CheckBox246"},  {2, "StaticText192", "CheckBox247"},
    {3, "StaticText193", "CheckBox282"},  {4, "StaticText194", "CheckBox283"},
    {5, "StaticText195", "CheckBox284"},  {6, "StaticText196", "CheckBox285"},
    {7, "StaticText197", "CheckBox301"},  {8, "StaticText198", "CheckBox302"},
    {9, "StaticText199", "CheckBox303"},  {10, "StaticText200", "CheckBox304"},
    {11, "StaticText201", "CheckBox305"}, {12, "StaticText202", "CheckBox308"},
    {13, "StaticText203", "CheckBox309"}, {14, "StaticText204", "CheckBox310"},
    {15, "StaticText205", "CheckBox311"}, {16, "StaticText206", "CheckBox312"},
    {17, "StaticText207", "CheckBox313"}, {18, "StaticText208", "CheckBox314"},
    {19, "StaticText209", "CheckBox315"}, {20, "StaticText210", "CheckBox316"},
    {21, "StaticText211", "CheckBox317"}, {22, "StaticText212", "CheckBox318"},
    {23, "StaticText213", "CheckBox319"}, {24, "StaticText214", "CheckBox320"},
    {25, "StaticText215", "CheckBox321"}, {26, "StaticText216", "CheckBox322"},
    {27, "StaticText217", "CheckBox323"}, {28, "StaticText218", "CheckBox324"},
    {29, "StaticText219", "CheckBox325"}, {30, "StaticText230", "CheckBox326"},
    {31, "StaticText231", "CheckBox327"}, {32, "StaticText232", "CheckBox328"},
    {33, "StaticText233", "CheckBox329"}, {34, "StaticText234", "CheckBox330"},
    {35, "StaticText235", "CheckBox331"}, {36, "StaticText236", "CheckBox332"},
    {37, "StaticText237", "CheckBox333"}, {38, "StaticText238", "CheckBox334"},
    {39, "StaticText239", "CheckBox335"}, {40, "StaticText240", "CheckBox336"},
    {41, "StaticText241", "CheckBox337"}, {42, "StaticText242", "CheckBox338"},
    {43, "StaticText243", "CheckBox339"}, {44, "StaticText244", "CheckBox340"},
    {45, "StaticText245", "CheckBox341"}, {46, "StaticText246", "CheckBox342"},
    {47, "StaticText247", "CheckBox343"}, {48, "StaticText248", "CheckBox344"},
    {49, "StaticText249", "CheckBox345"},
}};

} // namespace

std::span<const NumberControl> numberControlList() {
    return controls;
}

ChosenNumbers::ChosenNumbers() {
    for (auto& row : m_cells) {
        row.fill("0");
    }
}

int ChosenNumbers::chosenCount(int maxChislo) const {
    const int last = std::min(maxChislo, numberControls);
    const auto unchosen =
        std::count_if(m_cells.begin(), m_cells.begin() + last, [](const auto& row) { return row[2] == "0"; });
    return maxChislo - static_cast<int>(unchosen);
}

ChosenNumbers ChosenNumbers::allChosen() {
    ChosenNumbers numbers;
    for (const NumberControl& control : controls) {
        numbers.cell(control.number, 1) = std::to_string(control.number);
        constexpr std::size_t prefixLength = std::string_view("CheckBox").size();
        numbers.cell(control.number, 2)
            .assign(control.checkBox.data() + prefixLength, control.checkBox.size() - prefixLength);
        numbers.cell(control.number, 3) = "1";
    }
    return numbers;
}

} // namespace quorvex
