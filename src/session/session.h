#pragma once

#include "base/error.h"
#include "base/lottery_kinds.h"
#include "draws/forecast_target.h"
#include "filters/catalogue/catalogue.h"
#include "forecast/filter_strength.h"
#include "forecast/forecast_input.h"
#include "forecast/number_choice.h"
#include "session/draw_import.h"
#include "session/import_preview.h"
#include "session/program_state.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorvex {

// The one owner of the program state: every change goes through here, from the window and from the
// command line alike. Readers get the state as it stands; nothing outside changes it.
class Session {
public:
    const ProgramState& state() const { return m_state; }
    // Tests build states no user action reaches (twenty draws, a broken date) through this; the window and
    // the command line never call it.
    ProgramState& stateForTests() { return m_state; }

    // ---- Files and folders ----
    // The start-up reading of a program folder, creating what is missing (see openProgramFolder).
    std::vector<Error> open(const std::filesystem::path& dataFolder);
    // The command line's reading of a folder whose dat.ini it has read: nothing is created, a missing
    // start-up focus file gives the default setup, a lottery never used has no draws. An empty `focusFile`
    // means the start-up one.
    std::vector<Error> openWithoutCreating(const std::filesystem::path& dataFolder, const LotteryKind& kind,
                                           Language language, const std::filesystem::path& focusFile);
    // Files read again: dat.ini with the start-up focus file, the focus file, the draws, the target.
    std::vector<Error> reload();
    // The draws alone read again, after the draw statistics file was written.
    Status reloadDraws();
    Status chooseLottery(const LotteryKind& kind);
    Status chooseLanguage(Language language);

    // ---- Draw histories ----
    // A history file read for this lottery and shown as the import preview shows it; `dateOrder` given: every
    // slash date is read that way.
    ImportPreview previewImport(const std::filesystem::path& file, std::optional<DateOrder> dateOrder) const;
    // Stores an accepted history: its last 50 draws become the draw file, all of it the kept history; the
    // files replaced are kept for undoImport(). The draws and the target are read again.
    Status importDraws(const DrawCsvReading& reading, bool force);
    // The draw file and the kept history as they were before the newest import.
    Status undoImport();
    int importsToUndo() const;
    Result<HistorySummary> history() const;
    // The stored draws as the command line's export writes them.
    std::string drawsCsv() const;
    Status exportDraws(const std::filesystem::path& file) const;

    // ---- Focus files ----
    // Where a lottery keeps its focus files.
    std::filesystem::path focusFileFolder() const;
    // The focus file a reload reads next; an empty path keeps the one in use.
    void useFocusFile(const std::filesystem::path& path);
    // The setup a save writes: the settings in use with the luck page's two dates as its spinners show them.
    FocusSetup setupToSave(const SpinnerDate& firstDrawDate, const SpinnerDate& birthDate) const;
    // Writes `setup` with the short names of the language and, once written, holds it as the setup in use.
    Status saveFocusFile(const std::filesystem::path& path, const FocusSetup& setup);

    // ---- The forecast target ----
    // A day picked: the stored draw of that date, or the next draw after the stored ones, becomes the target
    // and the saved forecast date. Nothing changes for a day that is no possible target.
    std::optional<ForecastTarget> chooseForecastDate(std::chrono::year_month_day day);

    // ---- Filter settings ----
    void setFilter(int filter, const FilterSetting& setting);
    void setFilterBase(int filter, int base);
    void setFilterCondition(int filter, Condition condition);
    void setFilterEnabled(int filter, bool enabled);
    // One step of the band buttons; returns the new band.
    int stepFilterBand(int filter, int step);
    // Returns the filters that were on.
    std::vector<int> switchAllFiltersOff();
    // A filter's button: its values over the stored draws, hits and chart with its setting in use.
    Result<FilterResult> pressFilter(int filter) const;

    // ---- Number choice and notebook ----
    NumberCheckOutcome checkNumber(int number, bool checked, bool windowShown);
    void chooseAllNumbers();
    void setNotebook(std::string text);

    // ---- The forecast ----
    ForecastInput forecastInput(bool withErrors) const { return m_state.forecastInput(withErrors); }

    // ---- Strength ----
    // How `pressed`'s filter, set as the settings hold it, treats the real draws against all combinations
    // of the chosen numbers at the forecast target. The value distributions behind it are kept: a check is
    // counted again only when the lottery or the number choice changes, or the target or a draw changes
    // what it reads.
    FilterStrength strengthOf(const FilterResult& pressed) const;
    // The setting of the filter's condition that keeps `share` of the real draws and lets the fewest
    // combinations through.
    std::optional<FilterStrength> suggestSetting(const FilterResult& pressed, double share) const;

private:
    const ForecastDistributions& distributions() const;

    ProgramState m_state;
    // The distributions in use, and what they were counted for.
    mutable ForecastDistributions m_distributions;
    mutable std::string m_choiceCounted;
    mutable std::optional<std::chrono::year_month_day> m_firstPassDate;
    mutable std::optional<ForecastInput> m_secondPassCounted;
};

} // namespace quorvex
