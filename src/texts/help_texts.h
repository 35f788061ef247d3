#pragma once

#include "texts/localized_text.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The in-place help of the main window, the tips switch, the About window, the notebook window and the
// program's information message, in both languages.
namespace quorvex::texts {

inline constexpr int helpTopicCount = 19;

// One help topic: the title of `StaticText60` and the lines of `Memo4`, in order.
struct HelpTopic {
    std::string_view title;
    std::vector<std::string_view> lines;
};

// Topic 0..18 (`hintNumber`) in `language`; another number is a programming error (std::out_of_range).
const HelpTopic& helpTopic(int topic, Language language);

// The hint of every help image.
LocalizedText helpImageHint();

// `GroupBox7` and its close button `BitBtn274`.
LocalizedText helpBoxCaption();
LocalizedText helpBoxCloseCaption();

// The tips switch `N22`. A reload puts the start caption on it; using it sets the on or off caption.
LocalizedText tipsCaptionAtStart(); // "Подсказки вЫключить" / "Tips off"
LocalizedText tipsOnCaption();      // tips shown: "Подсказки вЫключить" / "Tips Off"
LocalizedText tipsOffCaption();     // tips hidden: "Подсказки включить" / "Tips On"
// The caption for tips shown or hidden; `used` false gives the start caption of shown tips.
LocalizedText tipsSwitchCaption(bool tipsShown, bool used);
// Whether a caption of `N22` says the tips are hidden now. The lower-case "в" of "включить" tells it from
// "вЫключить"; "On" is not part of "Tips Off" nor of "Tips off".
bool tipsCaptionSaysOff(std::string_view caption);

// The About window `TForm2` in one language: its caption and the lines it shows. The eighth line, the
// program's web site, is the address itself, which the window takes from the reports.
struct AboutTexts {
    std::string caption;
    std::string programName;
    std::string version;
    std::string copyright;
    std::string email; // the line with the maker's address
    std::string guide; // the link to the user guide of the data folder
    std::string wish;
    std::string close; // the "X" that closes the window
};
AboutTexts aboutTexts(Language language);
inline constexpr std::string_view makerEmail = "support@quorvex-lotto.example";

// The notebook window `TForm3`: the caption it is made with, and the caption it gets each time it is
// shown (the same in both languages).
std::string notebookCaption();
std::string notebookCaptionForLottery(std::string_view lotteryName);

// The message of the `Panel14` click: a Russian and an English block of three lines (name and version,
// copyright, place and year) with a line of dashes between them, whatever the language.
std::string programInformationMessage();

// The help pages the main menu opens, relative to the program folder, and the part of the filters page
// the menu item jumps to.
std::string_view userGuideFile(Language language);
inline constexpr std::string_view filtersGuideFile = "help_en/filters_5x6_en.html";
inline constexpr std::string_view filtersGuideAnchor = "Фильтры";

} // namespace quorvex::texts
