#pragma once

#include "base/error.h"
#include "base/lottery_kinds.h"
#include "draws/dates.h"
#include "draws/draw_table.h"
#include "filters/catalogue/catalogue.h"
#include "filters/filter_statistics.h"
#include "filters/hit_summary.h"
#include "forecast/filter_strength.h"
#include "forecast/forecast_input.h"
#include "setups/focus_file.h"
#include "texts/localized_text.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorvex {

// The filter whose chart is shown: its result over the stored draws and how it treats the combinations.
// Filter 0: none is pressed, and no strength belongs on screen.
struct PressedFilter {
    int filter = 0;
    std::optional<FilterResult> result;
    std::optional<FilterStrength> strength;
};

// The program-wide state every part reads: which lottery is open, the language, the folders and the
// stored draws. One instance, owned by the window or the command line; replaced as a whole at reload.
struct ProgramState {
    std::uint8_t numbersPerDraw = 6;
    std::uint8_t highestNumber = 45;
    std::string lotteryName = "6_45";
    Language language = Language::English;
    std::filesystem::path dataFolder;
    std::filesystem::path lotteryFolder;
    std::filesystem::path focusFile;
    std::int32_t combinationsTotal = 0;
    DateFormat shortDateFormat;
    DrawTable draws;
    FocusSetup focus; // arr_Filtry, choice and the notebook of focusFile
    int forecastRow = 1;
    std::optional<std::chrono::year_month_day> forecastDate;
    // Per filter and stored draw whether the filter, set as it is, lets the draw through.
    HitTable hits;
    PressedFilter pressed;

    int drawsStored() const { return draws.drawsStored; }
    std::filesystem::path datIniPath() const { return dataFolder / "bd" / "dat.ini"; }
    std::filesystem::path startupFocusFile() const { return dataFolder / "bd" / "1-st.ini"; }
    std::filesystem::path drawFile() const;
    bool usesStartupFocusFile() const;
    // What the filters read: the stored draws and the forecast target.
    FilterContext filterContext() const;
    // The snapshot a forecast starts from.
    ForecastInput forecastInput(bool withErrors) const;
};

// Sets the forecast target as a reload does, after the focus file and the draws are read; with the
// start-up focus file the saved forecast date becomes the target's date.
void setForecastTarget(ProgramState& state);

// Sets numbersPerDraw, highestNumber, lotteryName, lotteryFolder and combinationsTotal for `kind`.
void applyLotteryKind(ProgramState& state, const LotteryKind& kind);

// "6 из 45" in Russian, "6 / 45" in English: the lottery caption.
std::string lotteryCaption(const ProgramState& state);

// The start-up reading of files: dat.ini (created as "6452" when missing; a damaged one is reported,
// left untouched, and the defaults are used), the lottery folder (created when missing), the start-up
// focus file and the draw statistics file (a damaged one is reported and left untouched; the table stays
// empty). Returns every problem met; the state is usable in every case.
std::vector<Error> openProgramFolder(ProgramState& state, const std::filesystem::path& dataFolder);

// Whether reading the program folder makes what is missing (the window) or leaves the disk as it is (the
// command line's read-only commands).
enum class MissingFiles { Create, LeaveAlone };

// Reads the focus file `focusFile` into state.focus. A missing start-up file bd/1-st.ini is created
// with the default setup (with LeaveAlone the default setup is used and nothing is written); a damaged focus
// file is reported, left as it is, and the default setup is used.
Status reloadFocusSetup(ProgramState& state, MissingFiles missing = MissingFiles::Create);

// Loads the draw statistics file of the current lottery into state.draws; on a problem the table is
// empty and the file is left as it is.
Status reloadDraws(ProgramState& state);

// Makes bd/<lotteryName>/bd_statist/bd_statist.txt (empty) and bd/<lotteryName>/bd_filters where missing.
Status ensureLotteryFolder(const std::filesystem::path& dataFolder, std::string_view lotteryName);

// The file part of the reload sequence: dat.ini again when the start-up focus file is in use (a damaged one
// is reported and the current kind and language stay), the lottery folder, the focus file (a damaged one
// leaves the forecast date in force), the draw statistics file and the forecast target. Returns every
// problem met; the state stays usable.
std::vector<Error> reloadProgramState(ProgramState& state);

// A lottery chosen in the lottery menu: dat.ini written with the new kind, the start-up focus file in use
// again. The caller runs the reload.
Status chooseLottery(ProgramState& state, const LotteryKind& kind);

// A language flag clicked: dat.ini written with the language, even when it is already the current one.
Status chooseLanguage(ProgramState& state, Language language);

} // namespace quorvex
