#pragma once

#include "texts/localized_text.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex::texts {

inline constexpr const char* applicationTitle = "Quorvex - Lotto 5.6.2";
inline constexpr const char* mainWindowCaption = "Quorvex - \u043b\u043e\u0442\u043e 5.6.2 ";
// The file type of the open and save dialogs, the same in both languages.
inline constexpr const char* textFileFilter = "Text file (*.txt)";

// `StaticText14`: "Лотерея" / "Lottery".
LocalizedText lotteryHeading();
// "6 из 45" in Russian, "6 / 45" in English.
LocalizedText lotteryCaption(int numbersPerDraw, int highestNumber);
// The save link of every filter page.
LocalizedText filterPageSaveLink();

// Row 0 of the draw grid `StringGrid1`: 8 headings for 5 numbers, 9 for 6.
std::vector<std::string> drawGridHeadings(Language language, int numbersPerDraw);

// One text of a main-window control: what a reload puts on it in each language.
enum class ControlTextKind { Caption, Hint };
struct ControlText {
    std::string_view control; // the objectName
    ControlTextKind kind;
    LocalizedText text;
};
// The main window's text table, applied in order at every reload (the filter buttons' hints and the tab
// captions come from the filter texts).
std::span<const ControlText> mainWindowControlTexts();

// The window caption a reload sets.
LocalizedText mainWindowTitle();
// The caption after a focus file was opened.
LocalizedText mainWindowTitleAfterOpen();

// `StaticText4` and the chart.
LocalizedText filterCaptionPrefix();      // "Фильтр: "
LocalizedText filterNotSelected();        // at reload
LocalizedText selectedFilterResultFoot(); // "Результат работы выбранного фильтра."
LocalizedText overlayChartTitle();
LocalizedText overlayChartFoot();

// `StaticText18` during a reload.
LocalizedText focusFileLoading();
LocalizedText statisticsFileLoaded();

// `GroupBox1`: " Прогноз на " + date + " ".
LocalizedText forecastGroupCaption(std::string_view forecastDate);
// The caption of the additional numbers panel after a forecast date was chosen.
LocalizedText additionalPanelCaption(std::string_view forecastDate);
LocalizedText switchOffAllFiltersQuestion();

// Focus files: dialogs and notices.
LocalizedText focusFileSaveDialogTitle();
LocalizedText focusFileOpenDialogTitle();
LocalizedText focusFileSaved();
LocalizedText focusFileSaveCancelled();
LocalizedText noFocusFilesForLottery();

// The question before closing, switching lottery or language, opening a focus file or a reload would throw
// away draw cells not yet saved or filter settings changed since the focus file was read or saved.
LocalizedText unsavedWorkQuestion(bool drawEdits, bool filterSettings);
// Its buttons: save, discard, cancel.
std::array<LocalizedText, 3> unsavedWorkButtons();
LocalizedText printPreviewUnavailable();

} // namespace quorvex::texts

namespace quorvex::texts {
// `StaticText4` after the number frequency tool.
LocalizedText filterUnknown();
} // namespace quorvex::texts
