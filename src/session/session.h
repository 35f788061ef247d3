#pragma once

#include "base/error.h"
#include "base/lottery_kinds.h"
#include "draws/forecast_target.h"
#include "filters/catalogue/catalogue.h"
#include "filters/overlay.h"
#include "forecast/filter_strength.h"
#include "forecast/forecast_input.h"
#include "forecast/number_choice.h"
#include "session/changes.h"
#include "session/draw_import.h"
#include "session/import_preview.h"
#include "session/program_state.h"
#include "session/session_jobs.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvex {

// The one owner of the program state: every change goes through here, from the window and from the
// command line alike. Readers get the state as it stands; nothing outside changes it. Every call that
// changes something publishes the set of changes once the state is consistent again, so a view redraws
// what it shows from the state instead of being told by another view.
class Session {
public:
    const ProgramState& state() const { return m_state; }

    // A listener hears every set of changes; the ticket unsubscribes it.
    int subscribe(ChangePublisher::Listener listener) { return m_publisher.subscribe(std::move(listener)); }
    void unsubscribe(int ticket) { m_publisher.unsubscribe(ticket); }
    // Changes made while the batch lives are published once, together, when it ends.
    [[nodiscard]] ChangeBatch batch() { return ChangeBatch(m_publisher); }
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
    // The grid's rows, checked by the caller, written as the draw statistics file; the draws and the target
    // are read again. `write` is the draw writer the grid's way of editing calls for.
    Status saveDraws(const std::function<Status(const std::filesystem::path&)>& write);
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
    // The setup a save writes: the settings in use with the luck page's two dates.
    FocusSetup setupToSave() const { return m_state.focus; }
    // Writes the setup in use with the short names of the language; once written it is the saved setup.
    Status saveFocusFile(const std::filesystem::path& path);
    // The start-up focus file of a new data folder: the default setup with the English short names.
    Status saveDefaultFocusFile(const std::filesystem::path& path) const;
    // Settings, numbers, luck dates or notebook changed since the focus file was read or saved (the
    // forecast date is no change of the user's setup).
    bool setupUnsaved() const;
    // Which parts of the setup differ from the setup as read or saved, so that a question names them.
    struct UnsavedSetup {
        bool filterSettings = false;
        bool numbers = false;
        bool luckDates = false;
        bool notebook = false;
    };
    UnsavedSetup unsavedSetup() const;
    // What is in use now counts as saved (a new lottery's emptied notebook, say).
    void rememberSavedSetup();

    // ---- The luck page's two dates, kept with the filter settings ----
    void setLuckDates(const SpinnerDate& firstDrawDate, const SpinnerDate& birthDate);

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
    // Returns the filters that were on; the hit table then lets every draw through.
    std::vector<int> switchAllFiltersOff();
    // A filter's values over the stored draws, hits and chart with its setting in use; nothing changes.
    Result<FilterResult> filterResult(int filter) const;
    // A filter's button: its result and strength become the pressed filter's and its row of the hit table
    // is written.
    Result<FilterResult> pressFilter(int filter);
    // No filter is pressed any more: its strength line goes.
    void forgetPressedFilter();
    // Every enabled filter of this lottery run once into the hit table; the result of the last one the
    // forecast uses, whose figures such a run leaves on screen. No filter stays pressed.
    std::optional<FilterResult> runEveryEnabledFilter();
    // Per stored draw the errors of the enabled filters, from the hit table.
    Overlay overlay() const;

    // ---- Number choice and notebook ----
    NumberCheckOutcome checkNumber(int number, bool checked, NumberCheckOrigin origin);
    void chooseAllNumbers();
    void setNotebook(std::string text);

    // ---- The forecast ----
    ForecastInput forecastInput(bool withErrors) const { return m_state.forecastInput(withErrors); }

    // ---- Strength ----
    // How `pressed`'s filter, set as the settings hold it, treats the real draws against every combination
    // of the lottery at the forecast target, and how many of the chosen numbers' combinations it lets
    // through. The value distributions behind it are kept: a check is counted again only when the lottery
    // or the number choice changes, or the target or a draw changes what it reads.
    FilterStrength strengthOf(const FilterResult& pressed) const;
    // The setting of the filter's condition that keeps `share` of the real draws and lets the fewest of all
    // combinations through.
    std::optional<FilterStrength> suggestSetting(const FilterResult& pressed, double share) const;

    // ---- Jobs ----
    // The long work runs on the session's worker thread, one job at a time: a start while a job runs is
    // refused (nothing), otherwise it gives the generation that takes the job's result. `finished` runs on
    // the worker thread once the result is in. A job reads only what it is handed, never the state.
    std::optional<JobGeneration> startForecast(std::shared_ptr<const ForecastInput> input,
                                               ForecastRunOptions options, JobFinished finished = {});
    std::optional<JobGeneration> startListing(std::shared_ptr<const ForecastInput> input,
                                              std::shared_ptr<const ForecastResult> result, int errorsListed,
                                              JobFinished finished = {});
    std::optional<JobGeneration> startSetupStrength(std::shared_ptr<const ProgramState> state,
                                                    JobFinished finished = {});
    // The stop button: the job ends early and its result, which says it was stopped, is still taken.
    void interruptJob();
    // A reload or a lottery switch: the job ends unseen, its result dropped, its thread joined.
    void stopJob();
    // From a start until its result is taken or the job is stopped.
    bool jobRunning() const;
    std::optional<JobKind> runningJob() const;
    JobProgress jobProgress() const;
    // The result of `job` once it has ended, taken once; nothing while it runs, after a stop, or for an
    // older job than the newest start.
    std::optional<JobResult> takeJobResult(JobGeneration job);
    // Joins the worker of the last job; its result stays to be taken (tests and closing).
    void waitForJob();
    // While a forecast or its listing reads the inputs, every call that would change them is refused: the
    // settings, numbers, draws, target, lottery, language and focus file hold still until it has ended. A
    // setup-strength count is only a view of them: a change stops it, and its window counts again.
    bool inputsHeld() const;

private:
    const ForecastDistributions& distributions() const;
    void changeFilter(int filter, const std::function<void(FilterSetting&)>& change);
    // False while a forecast or its listing runs; a running setup-strength count is stopped.
    bool mayChangeInputs();
    Status refuseWhileJobRuns();
    // A job started or ended: the views of its figures and of the inputs it holds follow.
    void publishJob(std::optional<JobKind> started);
    // Any job's start: the runner takes it unless one runs, and the start is published.
    std::optional<JobGeneration> startJob(JobKind kind, SessionJobRunner::Body body, JobFinished finished);
    // A reload's common end: the target, no filter pressed, the setup as read counts as saved.
    void settleAfterReading();
    void publish(const ChangeSet& changes) { m_publisher.publish(changes); }

    ProgramState m_state;
    ChangePublisher m_publisher;
    FocusSetup m_setupAsSaved; // without the forecast date
    mutable KeptDistributions m_distributions;
    // The jobs' runner, last: its worker is joined before anything else of the session goes.
    JobKind m_jobKind = JobKind::Forecast;
    SessionJobRunner m_jobs;
};

} // namespace quorvex
