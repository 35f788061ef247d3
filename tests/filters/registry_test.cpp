/*
 * Checks the table that ties filter numbers to their form controls, sheets, condition kinds, skips
 * and lottery sizes. The expected values come from compact rules, such as number ranges and runs
 * of buttons, and are compared with the rows given by filterRegistry, findFilter and
 * findFilterByButton; exceptions to a rule are written out by hand. The tests look at the same
 * rows from several sides, so a new filter or a renamed control has to be entered in each rule it
 * touches, starting with the row count and the number ranges.
 */
#include "filters/registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {
namespace {

// Both ends belong to the range, so {10, 10} means the single filter 10.
struct Range {
    int first;
    int last;
    bool contains(int number) const { return first <= number && number <= last; }
};

bool inAny(std::initializer_list<Range> ranges, int number) {
    return std::ranges::any_of(ranges, [number](const Range& range) { return range.contains(number); });
}

std::string numbered(std::string_view prefix, int number) {
    // The prefix is copied into a string first because the digits are appended to it.
    return std::string(prefix) + std::to_string(number);
}

// The sheets by filter numbers, with the page the forecast shows when a filter stops it.
struct SheetRange {
    Range numbers;
    std::string_view tabSheet;
    int pageIndex;
};
// The ranges must not overlap, since the lookup takes the first one that matches. Numbers 25 to 30
// belong to no sheet.
const SheetRange sheetRanges[] = {
    {{1, 24}, "TabSheet1", 2},      {{31, 54}, "TabSheet2", 7},    {{55, 78}, "TabSheet3", 8},
    {{79, 102}, "TabSheet4", 9},    {{103, 126}, "TabSheet5", 10}, {{127, 150}, "TabSheet6", 11},
    {{151, 174}, "TabSheet7", 4},   {{175, 198}, "TabSheet8", 5},  {{199, 222}, "TabSheet9", 12},
    {{223, 245}, "TabSheet10", 3},  {{246, 267}, "TabSheet12", 6}, {{268, 287}, "TabSheet13", 1},
    {{288, 293}, "TabSheet16", 14},
};

// The earlier-draw position filters as their sheets lay out the buttons: position k, distance d and the
// place j of the first button of a run; within a run j rises with the button number.
struct ButtonRun {
    // A run with first button 57, count 4 and first place 2 covers buttons 57 to 60 for the places
    // 2 to 5.
    int firstButton;
    int count;
    int k;
    int d;
    int firstJ;
};
std::vector<ButtonRun> earlierDrawRuns() {
    std::vector<ButtonRun> runs = {
        {32, 5, 1, 1, 1}, {52, 1, 1, 1, 6}, {37, 5, 1, 2, 1}, {53, 1, 1, 2, 6},
        {42, 5, 1, 3, 1}, {54, 1, 1, 3, 6}, {47, 5, 1, 4, 1},
    };
    // On the sheets of positions 2..6 the draw N-1 has no place 1.
    const std::pair<int, int> sheets[] = {{2, 57}, {3, 81}, {4, 105}, {5, 129}, {6, 201}};
    for (const auto& [k, first] : sheets) {
        // Each of these sheets fills 22 consecutive buttons. For position 2 they are 57 to 60, 61
        // to 65, 66 to 70 and 71 to 75 for the distances 1 to 4, then 76, 77 and 78 for place 6 at
        // the distances 1 to 3. Distance 4 has no button for place 6.
        runs.insert(runs.end(), {{first, 4, k, 1, 2},
                                 {first + 19, 1, k, 1, 6},
                                 {first + 4, 5, k, 2, 1},
                                 {first + 20, 1, k, 2, 6},
                                 {first + 9, 5, k, 3, 1},
                                 {first + 21, 1, k, 3, 6},
                                 {first + 14, 5, k, 4, 1}});
    }
    return runs;
}

TEST(registry, holdsExactlyTheFilterRowsInAscendingOrder) {
    const auto filters = filterRegistry();
    // The ranges below add up to this: 24 + 120 + 48 + 24 + 23 + 22 + 20 + 6 = 287.
    ASSERT_EQ(filters.size(), 287u);
    // Using >= instead of > makes two neighbouring rows with the same number a failure too.
    const auto notAscending = [](const FilterInfo& a, const FilterInfo& b) { return a.number >= b.number; };
    EXPECT_EQ(std::ranges::adjacent_find(filters, notAscending), filters.end());
    const std::initializer_list<Range> filterRows = {{1, 24},    {31, 150},  {151, 198}, {199, 222},
                                                     {223, 245}, {246, 267}, {268, 287}, {288, 293}};
    // The loop runs past both ends and through the gap from 25 to 30, so a number that should find
    // nothing is tested as well.
    for (int number = 0; number <= 312; ++number) {
        const FilterInfo* filter = findFilter(number);
        if (inAny(filterRows, number)) {
            ASSERT_NE(filter, nullptr) << number;
            EXPECT_EQ(filter->number, number);
        } else {
            EXPECT_EQ(filter, nullptr) << number;
        }
    }
}

TEST(registry, controlNamesAreUniqueAndFindTheirFilter) {
    std::set<std::string_view> buttons, boxes, spinners, displays;
    for (const FilterInfo& filter : filterRegistry()) {
        EXPECT_TRUE(filter.button.starts_with("BitBtn") && filter.checkBox.starts_with("CheckBox"))
            << filter.number;
        EXPECT_TRUE(buttons.insert(filter.button).second) << filter.button;
        EXPECT_TRUE(boxes.insert(filter.checkBox).second) << filter.checkBox;
        // Addresses are compared, so the lookup has to return the registry's own row and not a
        // copy of it.
        EXPECT_EQ(findFilterByButton(filter.button), &filter);
        // Filters without a spinner have empty control names, which would count as duplicates in
        // the sets.
        if (!filter.spinner.upDown.empty()) {
            EXPECT_TRUE(spinners.insert(filter.spinner.upDown).second) << filter.spinner.upDown;
            EXPECT_TRUE(displays.insert(filter.spinner.display).second) << filter.spinner.display;
        }
    }
    // Spinners of row 28, the frequency tool and the remaining-combinations panel belong to no filter.
    for (const char* other :
         {"UpDown26", "UpDown134", "UpDown135", "UpDown136", "UpDown141", "UpDown142", "UpDown143"}) {
        EXPECT_FALSE(spinners.contains(other)) << other;
    }
    // Band, overlay and run-all buttons are not filters.
    for (const char* other : {"BitBtn278", "BitBtn279", "BitBtn275", "BitBtn225", "", "bitbtn1"}) {
        // The name has to match exactly, including letter case, so "bitbtn1" finds nothing.
        EXPECT_EQ(findFilterByButton(other), nullptr) << other;
    }
}

TEST(registry, namesFollowTheSheetNumbering) {
    // Buttons whose number differs from the filter number, and a few full rows.
    const FilterInfo* full = findFilterByButton("BitBtn27");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->number, 285);
    EXPECT_EQ(full->checkBox, "CheckBox193");
    EXPECT_EQ(full->spinner.upDown, "UpDown126");
    EXPECT_EQ(findFilter(3)->button, "BitBtn23");
    EXPECT_EQ(findFilter(3)->spinner.upDown, "UpDown5");
    EXPECT_EQ(findFilter(3)->spinner.display, "StaticText35");
    EXPECT_EQ(findFilter(293)->button, "BitBtn224");
    EXPECT_EQ(findFilter(246)->spinner.upDown, "UpDown25");

    // The enable box of a static filter bears its number; on the sheets numbered by button the boxes run
    // six (from 199 five) below the button.
    for (const FilterInfo& filter : filterRegistry()) {
        if (filter.number <= 24) {
            EXPECT_EQ(filter.checkBox, numbered("CheckBox", filter.number));
        } else if (filter.number <= 222) {
            EXPECT_EQ(filter.button, numbered("BitBtn", filter.number));
            // Filter 198 has CheckBox192 and filter 199 has CheckBox194. CheckBox193, left out
            // between them, is the box of filter 285.
            EXPECT_EQ(filter.checkBox, numbered("CheckBox", filter.number - (filter.number < 199 ? 6 : 5)));
        }
    }

    // The forecast reads these bases from the filters' own displays.
    const std::pair<int, std::string_view> displays[] = {
        {103, "StaticText112"}, {127, "StaticText113"}, {6, "StaticText38"},
        {9, "StaticText41"},    {10, "StaticText42"},   {153, "StaticText59"},
        {155, "StaticText62"},  {157, "StaticText64"},  {159, "StaticText66"},
    };
    for (const auto& [number, display] : displays) {
        EXPECT_EQ(findFilter(number)->spinner.display, display) << number;
    }
}

TEST(registry, eachFilterSitsOnTheSheetOfItsNumberRange) {
    for (const FilterInfo& filter : filterRegistry()) {
        const auto* range = std::ranges::find_if(
            sheetRanges, [&](const SheetRange& sheet) { return sheet.numbers.contains(filter.number); });
        // Ends the test for a filter outside the ranges before the end pointer would be read
        // below.
        ASSERT_NE(range, std::ranges::end(sheetRanges)) << filter.number;
        EXPECT_EQ(filter.tabSheet, range->tabSheet) << filter.number;
        const TabSheetInfo* page = findTabSheet(filter.tabSheet);
        ASSERT_NE(page, nullptr) << filter.tabSheet;
        EXPECT_EQ(page->pageIndex, range->pageIndex) << filter.number;
        EXPECT_TRUE(page->hasFilters);
    }
}

TEST(registry, tabSheetsComeInPageOrder) {
    // The place in this list is the page index, so moving a sheet here also means changing its
    // index in sheetRanges. TabSheet11 and TabSheet15 carry no filters, and there is no
    // TabSheet14.
    const std::string_view order[] = {"TabSheet11", "TabSheet13", "TabSheet1", "TabSheet10", "TabSheet7",
                                      "TabSheet8",  "TabSheet12", "TabSheet2", "TabSheet3",  "TabSheet4",
                                      "TabSheet5",  "TabSheet6",  "TabSheet9", "TabSheet15", "TabSheet16"};
    const auto pages = tabSheets();
    ASSERT_EQ(pages.size(), std::size(order));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].name, order[i]);
        EXPECT_EQ(pages[i].pageIndex, static_cast<int>(i));
        EXPECT_EQ(pages[i].sixNumbersOnly, pages[i].name == "TabSheet9") << pages[i].name;
        EXPECT_EQ(pages[i].hasFilters, pages[i].name != "TabSheet11" && pages[i].name != "TabSheet15");
        EXPECT_EQ(findTabSheet(pages[i].name), &pages[i]);
    }
    EXPECT_EQ(findTabSheet("TabSheet14"), nullptr);
}

TEST(registry, twoConditionFiltersAreTheYesNoFiltersWithoutSpinner) {
    // The filters whose value is a count rather than yes/no.
    const std::initializer_list<Range> fourCondition = {{1, 24},    {55, 55},   {79, 79},   {103, 103},
                                                        {127, 127}, {151, 198}, {200, 200}, {223, 293}};
    for (const FilterInfo& filter : filterRegistry()) {
        const bool four = inAny(fourCondition, filter.number);
        EXPECT_EQ(filter.kind, four ? FilterKind::FourCondition : FilterKind::TwoCondition) << filter.number;
        EXPECT_EQ(filter.menu, four ? ConditionMenu::PopupMenu1 : ConditionMenu::PopupMenu2) << filter.number;
        const SpinnerInfo& spinner = filter.spinner;
        if (four) {
            EXPECT_TRUE(spinner.upDown.starts_with("UpDown") && spinner.display.starts_with("StaticText"))
                << filter.number;
            EXPECT_LT(spinner.minimum, spinner.maximum) << filter.number;
            EXPECT_TRUE(spinner.minimum <= spinner.position && spinner.position <= spinner.maximum)
                << filter.number;
        } else {
            EXPECT_TRUE(spinner.upDown.empty() && spinner.display.empty() && spinner.maximum == 0)
                << filter.number;
        }
    }
}

TEST(registry, equalsIsExactWhereTheFilterHasNoBand) {
    for (const FilterInfo& filter : filterRegistry()) {
        const bool yesNo = filter.kind == FilterKind::TwoCondition;
        const bool noBand = inAny({{10, 10}, {15, 15}, {19, 20}}, filter.number);
        // The forecast measures 262..267 against an average over all earlier draws, without band.
        const bool noForecastBand = noBand || inAny({{262, 267}}, filter.number);
        // The || binds tighter than the ?:, so either reason makes the rule exact. Filter 262
        // therefore has Band on its button but Exact in the forecast, while filter 10 has Exact in
        // both.
        EXPECT_EQ(filter.buttonEquals, yesNo || noBand ? EqualsRule::Exact : EqualsRule::Band)
            << filter.number;
        EXPECT_EQ(filter.forecastEquals, yesNo || noForecastBand ? EqualsRule::Exact : EqualsRule::Band)
            << filter.number;
    }
}

TEST(registry, earlierDrawCodesFollowTheButtonLayout) {
    // Collects the filters reached through the runs. A filter reached twice fails at the insert,
    // and the size check after the loop shows that none was left out.
    std::set<int> coded;
    for (const ButtonRun& run : earlierDrawRuns()) {
        for (int i = 0; i < run.count; ++i) {
            const int j = run.firstJ + i;
            const FilterInfo* filter = findFilterByButton(numbered("BitBtn", run.firstButton + i));
            ASSERT_NE(filter, nullptr) << run.firstButton + i;
            EXPECT_TRUE(coded.insert(filter->number).second) << filter->number;
            // The code is position, distance, place and a closing 1. Button 50 is the fourth of
            // the run that starts at 47, so position 1, distance 4 and place 4 give "1441".
            const std::string code = std::to_string(run.k) + std::to_string(run.d) + std::to_string(j) + "1";
            EXPECT_EQ(filter->forecastCode, code) << filter->button;
            EXPECT_EQ(filter->kind, FilterKind::TwoCondition) << filter->button;
            // The overlay skips one leading draw for the distances 1..3 and two for distance 4.
            EXPECT_EQ(filter->overlaySkip, run.d == 4 ? 2 : 1) << filter->button;
            EXPECT_EQ(filter->sixNumbersOnly, j == 6 || run.k == 6) << filter->button;
        }
    }
    // Position 1 has 23 buttons and the five other positions have 22 each, which makes 133.
    EXPECT_EQ(coded.size(), 133u);
    for (const FilterInfo& filter : filterRegistry()) {
        if (!coded.contains(filter.number)) {
            EXPECT_TRUE(filter.forecastCode.empty()) << filter.number;
        }
    }
}

TEST(registry, overlaySkipsTheDrawsItsRepeatAndDateFiltersCannotJudge) {
    // The skips outside the earlier-draw position filters; every other filter has none.
    const std::pair<int, int> skips[] = {
        {56, 1},  {80, 1},  {104, 1},  {128, 1}, {200, 1}, {175, 1}, {176, 2}, {177, 3}, {178, 4}, {179, 2},
        {180, 3}, {181, 4}, {182, 3},  {183, 4}, {184, 4}, {185, 3}, {186, 4}, {187, 5}, {188, 6}, {189, 7},
        {190, 8}, {191, 9}, {192, 10}, {193, 4}, {194, 5}, {195, 6}, {196, 7}, {197, 8}, {198, 9},
    };
    for (const FilterInfo& filter : filterRegistry()) {
        // Filters with a code are covered by the earlier-draw test, which derives their skip from
        // the distance.
        if (!filter.forecastCode.empty()) {
            continue;
        }
        // The projection searches by the first number of each pair, and a filter that is not
        // listed is expected to skip nothing.
        const auto* skip = std::ranges::find(skips, filter.number, &std::pair<int, int>::first);
        EXPECT_EQ(filter.overlaySkip, skip != std::ranges::end(skips) ? skip->second : 0) << filter.number;
    }
}

TEST(registry, sixthNumberFiltersAreThoseHiddenOnFiveNumberLotteries) {
    // Groups hidden on 5-number lotteries outside the position sheets: box, button, display, spinner.
    struct Group {
        std::string_view checkBox, button, display, upDown;
    };
    const Group groups[] = {
        {"CheckBox252", "BitBtn255", "StaticText147", "UpDown106"},
        {"CheckBox256", "BitBtn259", "StaticText151", "UpDown110"},
        {"CheckBox259", "BitBtn262", "StaticText154", "UpDown113"},
        {"CheckBox261", "BitBtn264", "StaticText156", "UpDown115"},
        {"CheckBox262", "BitBtn265", "StaticText157", "UpDown116"},
        {"CheckBox269", "BitBtn272", "StaticText164", "UpDown123"},
        {"CheckBox153", "BitBtn159", "StaticText66", "UpDown35"},
        {"CheckBox154", "BitBtn160", "StaticText67", "UpDown36"},
        {"CheckBox165", "BitBtn171", "StaticText78", "UpDown47"},
        {"CheckBox166", "BitBtn172", "StaticText79", "UpDown48"},
        {"CheckBox167", "BitBtn173", "StaticText80", "UpDown49"},
        {"CheckBox168", "BitBtn174", "StaticText82", "UpDown50"},
    };
    std::set<int> hidden;
    for (const Group& group : groups) {
        const FilterInfo* filter = findFilterByButton(group.button);
        ASSERT_NE(filter, nullptr) << group.button;
        EXPECT_EQ(filter->checkBox, group.checkBox);
        EXPECT_EQ(filter->spinner.display, group.display);
        EXPECT_EQ(filter->spinner.upDown, group.upDown);
        // The groups are keyed by button, but the check below goes by filter number, and the two
        // need not agree: BitBtn27 belongs to filter 285.
        hidden.insert(filter->number);
    }
    // Besides these groups: the whole sixth-position sheet and the buttons that read place 6 of an
    // earlier draw.
    for (const FilterInfo& filter : filterRegistry()) {
        // The third character of a code is the place, so "1161" reads place 6. The length is
        // tested before that character is read because the other filters have an empty code. The
        // sheet is tested by name because some of its filters, such as 200, have no code.
        const bool sixth = hidden.contains(filter.number) || filter.tabSheet == "TabSheet9" ||
                           (filter.forecastCode.size() == 4 && filter.forecastCode[2] == '6');
        EXPECT_EQ(filter.sixNumbersOnly, sixth) << filter.number;
    }
}

} // namespace
} // namespace quorvex
