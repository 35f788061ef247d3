#pragma once

#include "texts/caption_and_hint.h"
#include "texts/localized_text.h"

#include <array>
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

// What every reload puts on the main window's own controls; the filter buttons' hints and the tab
// captions come from the filter texts.
struct MainWindowTexts {
    // The top bar.
    LocalizedText greeting;         // `StaticText1`, shown for a second after the first show
    LocalizedText menuLabel;        // `StaticText23`, opens the main menu
    LocalizedText aboutLabel;       // `StaticText106`
    CaptionAndHint lotteryLabel;    // `StaticText171`, opens the lottery menu
    LocalizedText notebookLabel;    // `StaticText138`
    LocalizedText focusFileHeading; // `Label87`, before the focus file's name
    LocalizedText russianFlagHint;  // `Image23`
    LocalizedText englishFlagHint;  // `Image25`
    // The main menu `PopupMenu4`.
    LocalizedText menuTitle;     // `N28`
    LocalizedText openFocusFile; // `N26`
    LocalizedText saveFocusFile; // `N25`
    LocalizedText saveDraws;     // `N9`
    LocalizedText importDraws;   // `ImportDraws`
    LocalizedText exportDraws;   // `ExportDraws`
    LocalizedText undoImport;    // `UndoImport`
    LocalizedText setupStrength; // `SetupStrength`
    LocalizedText userGuide;     // `N15`
    LocalizedText filtersGuide;  // `N23`
    LocalizedText closeProgram;  // `N12`
    LocalizedText englishItem;   // `LanguageEnglish`, the English flag's entry
    LocalizedText russianItem;   // `LanguageRussian`, the Russian flag's entry
    LocalizedText notebookItem;  // `Notebook`
    LocalizedText aboutItem;     // `About`
    // The filter result box `GroupBox2` below the pages.
    LocalizedText filterResultBox;   // `GroupBox2`
    CaptionAndHint runEveryEnabled;  // `BitBtn225`
    CaptionAndHint overlayButton;    // `BitBtn275`
    CaptionAndHint printPreview;     // `BitBtn312`
    LocalizedText bandUpHint;        // `BitBtn278`
    LocalizedText bandDownHint;      // `BitBtn279`
    LocalizedText bandHint;          // `StaticText168`
    LocalizedText weekdayHeading;    // `Label48`
    LocalizedText weekdayBoxHint;    // `CheckBox241`
    LocalizedText hitCountHint;      // `StaticText3`
    LocalizedText passedDrawsHint;   // `Label89`
    LocalizedText saveSetupHint;     // `Image13`, and the save link of every filter page
    LocalizedText conditionItemHint; // the items of the condition menus `PopupMenu1` and `PopupMenu2`
    // The forecast date and the forecast run.
    LocalizedText forecastDateBox;         // `GroupBox5`
    CaptionAndHint forecastButton;         // `BitBtn17`
    CaptionAndHint stopForecast;           // `StopForecast`
    LocalizedText numbersLeftHeading;      // `Label93`
    LocalizedText combinationsHeading;     // `Label94`
    LocalizedText filtersHeading;          // `Label95`
    LocalizedText forecastFilterCountHint; // `Label50`
    // The number frequency tool `GroupBox8` of the digit page.
    LocalizedText frequencyToolHint;    // `GroupBox8`
    LocalizedText frequencyDrawsBefore; // `Label90`
    LocalizedText frequencyDrawsAfter;  // `Label91`
    LocalizedText frequencyButton;      // `BitBtn277`
};
const MainWindowTexts& mainWindowTexts();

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

// What would be thrown away: draw cells not yet saved, and the parts of the setup changed since the focus
// file was read or saved.
struct UnsavedParts {
    bool drawEdits = false;
    bool filterSettings = false;
    bool numbers = false;
    bool luckDates = false;
    bool notebook = false;
};
// The question before closing, switching lottery or language, opening a focus file or a reload would throw
// away unsaved work; it names each part that changed.
LocalizedText unsavedWorkQuestion(const UnsavedParts& parts);
// Its buttons: save, discard, cancel, each with a mnemonic of its own.
std::array<LocalizedText, 3> unsavedWorkButtons();
// The title of every message box and question of the window.
LocalizedText messageBoxTitle();
LocalizedText printPreviewUnavailable();

} // namespace quorvex::texts

namespace quorvex::texts {
// `StaticText4` after the number frequency tool.
LocalizedText filterUnknown();
} // namespace quorvex::texts
