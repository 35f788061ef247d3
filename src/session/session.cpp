/*
 * Applies each user action to the one program state and tells the listeners what changed. An edit
 * of the settings, numbers, draws or target first passes mayChangeInputs or refuseWhileJobRuns,
 * then alters m_state, and publishes last so that listeners read a finished state. The paths that
 * read a whole folder end in settleAfterReading, and single filter edits go through changeFilter.
 * Pressing or running filters fills the hit table, from which the overlay is made, while strengths
 * come from distributions kept between calls.
 */
#include "session/session.h"

#include "base/files.h"
#include "draws/draw_csv.h"
#include "draws/forecast_target.h"
#include "forecast/forecast_engine.h"
#include "setups/default_setup.h"
#include "texts/session_texts.h"

#include <algorithm>

namespace quorvex {
namespace {

// The forecast date is where a setup is used, not part of the user's setup: a date picked asks nothing.
FocusSetup withoutForecastDate(FocusSetup setup) {
    // Works on the by-value copy, so the caller's setup keeps its date. Both sides of each
    // comparison with m_setupAsSaved pass through here; picking another forecast day therefore
    // leaves setupUnsaved() false.
    setup.settings.savedForecastDate.clear();
    return setup;
}

} // namespace

// Must run after the focus file is read, since the setup now in m_state becomes the saved one.
// That includes a default setup standing in for a damaged file.
void Session::settleAfterReading() {
    m_state.pressed = {};
    // The old marks belonged to the draws and settings before the reading; '1' lets each draw
    // through until a filter is pressed or run.
    m_state.hits.fill('1');
    m_setupAsSaved = withoutForecastDate(m_state.focus);
}

std::vector<Error> Session::open(const std::filesystem::path& dataFolder) {
    std::vector<Error> problems = openProgramFolder(m_state, dataFolder);
    settleAfterReading();
    publish(ChangeSet::everything());
    return problems;
}

std::vector<Error> Session::openWithoutCreating(const std::filesystem::path& dataFolder,
                                                const LotteryKind& kind, Language language,
                                                const std::filesystem::path& focusFile) {
    // The folder goes in before applyLotteryKind and startupFocusFile, which both build paths from
    // it.
    m_state.dataFolder = dataFolder;
    m_state.language = language;
    applyLotteryKind(m_state, kind);
    m_state.focusFile = focusFile.empty() ? m_state.startupFocusFile() : focusFile;
    std::vector<Error> problems;
    if (auto loaded = reloadFocusSetup(m_state, MissingFiles::LeaveAlone); !loaded) {
        problems.push_back(loaded.error());
    }
    std::error_code ec;
    // Tested beforehand so that a missing draw file gives an empty table instead of an entry in
    // `problems`.
    if (!std::filesystem::exists(m_state.drawFile(), ec)) {
        m_state.draws = DrawTable{}; // a lottery never used: no draws stored yet
    } else if (auto loaded = quorvex::reloadDraws(m_state); !loaded) {
        problems.push_back(loaded.error());
    }
    setForecastTarget(m_state);
    settleAfterReading();
    publish(ChangeSet::everything());
    return problems;
}

std::vector<Error> Session::reload() {
    std::vector<Error> problems = reloadProgramState(m_state);
    settleAfterReading();
    publish(ChangeSet::everything());
    return problems;
}

Status Session::reloadDraws() {
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // argument. After a failed read the table is empty, so the target is still set again and the
    // views are still told.
    Status read = quorvex::reloadDraws(m_state);
    setForecastTarget(m_state);
    m_state.pressed = {};
    publish({Change::Draws, Change::Target, Change::PressedFilter});
    return read;
}

Status Session::saveDraws(const std::function<Status(const std::filesystem::path&)>& write) {
    // A Status is true on success, so !refused means the call was turned down.
    if (Status refused = refuseWhileJobRuns(); !refused) {
        return refused;
    }
    // A failed write returns with the state untouched and nothing published. After a good one the
    // table comes from the file just written, so the state shows what is on disk, and a problem in
    // reading it back is returned.
    Status written = write(m_state.drawFile());
    if (written) {
        Status read = reloadDraws();
        return read;
    }
    return written;
}

// Until the caller's reload, m_state already names the new lottery while its draws and setup are
// still those of the old one.
Status Session::chooseLottery(const LotteryKind& kind) {
    if (Status refused = refuseWhileJobRuns(); !refused) {
        return refused;
    }
    // dat.ini only: the reload that follows reads the new lottery and publishes it.
    return quorvex::chooseLottery(m_state, kind);
}

// Publishes nothing, so no listener hears of the new language from this call.
Status Session::chooseLanguage(Language language) {
    if (Status refused = refuseWhileJobRuns(); !refused) {
        return refused;
    }
    return quorvex::chooseLanguage(m_state, language);
}

Status Session::importDraws(const DrawCsvReading& reading, bool force) {
    if (Status refused = refuseWhileJobRuns(); !refused) {
        return refused;
    }
    // The outcome does not stop the steps below: target, pressed filter and views are refreshed
    // after a failure too, from whatever state the import left.
    Status imported = importDrawHistory(m_state, reading, force);
    setForecastTarget(m_state);
    m_state.pressed = {};
    publish({Change::Draws, Change::Target, Change::History, Change::PressedFilter});
    return imported;
}

Status Session::undoImport() {
    if (Status refused = refuseWhileJobRuns(); !refused) {
        return refused;
    }
    Status undone = undoLastImport(m_state);
    setForecastTarget(m_state);
    m_state.pressed = {};
    publish({Change::Draws, Change::Target, Change::History, Change::PressedFilter});
    return undone;
}

int Session::importsToUndo() const {
    return quorvex::importsToUndo(m_state);
}

Result<HistorySummary> Session::history() const {
    return historySummary(m_state);
}

// Only reads the state, so it needs no job check and works during a forecast. The file is read
// without force; importDraws gets that choice separately.
ImportPreview Session::previewImport(const std::filesystem::path& file,
                                     std::optional<DateOrder> dateOrder) const {
    const DrawShape shape{m_state.numbersPerDraw, m_state.highestNumber};
    DrawCsvReading reading =
        readDrawHistoryFile(file, {.shape = shape, .dateOrder = dateOrder, .force = false});
    return importPreview(std::move(reading), file, shape, m_state.shortDateFormat);
}

std::string Session::drawsCsv() const {
    return drawTableCsv(m_state.draws, m_state.numbersPerDraw);
}

Status Session::exportDraws(const std::filesystem::path& file) const {
    return writeFileAtomically(file, drawsCsv());
}

std::filesystem::path Session::focusFileFolder() const {
    return m_state.dataFolder / "bd" / m_state.lotteryName / "bd_filters";
}

// Records the path only; the setup in use stays as it is until a reload reads the file.
void Session::useFocusFile(const std::filesystem::path& path) {
    // The path is tested first because mayChangeInputs can stop a running setup-strength count,
    // which an empty path should not do.
    if (!path.empty() && mayChangeInputs()) {
        m_state.focusFile = path;
        publish({Change::FocusFile});
    }
}

// Needs no job check, since the setup is only read. The path does not become the focus file in
// use; that takes useFocusFile. After a failed write the setup still counts as unsaved.
Status Session::saveFocusFile(const std::filesystem::path& path) {
    Status written = writeFocusFile(path, m_state.focus, m_state.shortDateFormat, m_state.language);
    if (written) {
        m_setupAsSaved = withoutForecastDate(m_state.focus);
        publish({Change::FocusFile, Change::SavedSetup});
    }
    return written;
}

Status Session::saveDefaultFocusFile(const std::filesystem::path& path) const {
    // A new start-up file carries the registry's English short names whatever the language.
    return writeFocusFile(path, defaultFocusSetup(), m_state.shortDateFormat, Language::English);
}

bool Session::setupUnsaved() const {
    return withoutForecastDate(m_state.focus) != m_setupAsSaved;
}

Session::UnsavedSetup Session::unsavedSetup() const {
    const FocusSetup now = withoutForecastDate(m_state.focus);
    // The filters and the luck dates share one settings object, so they are compared field by
    // field. Comparing it whole would report a new birth date as a changed filter.
    const FilterSettings& saved = m_setupAsSaved.settings;
    return {.filterSettings = now.settings.filters != saved.filters,
            .numbers = now.numbers != m_setupAsSaved.numbers,
            .luckDates = now.settings.firstDrawDate != saved.firstDrawDate ||
                         now.settings.birthDate != saved.birthDate,
            .notebook = now.notebook != m_setupAsSaved.notebook};
}

void Session::rememberSavedSetup() {
    m_setupAsSaved = withoutForecastDate(m_state.focus);
    publish({Change::SavedSetup});
}

void Session::setLuckDates(const SpinnerDate& firstDrawDate, const SpinnerDate& birthDate) {
    if (!mayChangeInputs()) {
        return;
    }
    m_state.focus.settings.firstDrawDate = firstDrawDate;
    m_state.focus.settings.birthDate = birthDate;
    publish({Change::LuckDates});
}

// An empty result has two causes, inputs held by a job or a day that is no possible target;
// inputsHeld() tells them apart.
std::optional<ForecastTarget> Session::chooseForecastDate(std::chrono::year_month_day day) {
    if (!mayChangeInputs()) {
        return std::nullopt;
    }
    auto target = forecastTargetForDate(m_state.draws, day);
    if (target) {
        m_state.forecastRow = target->forecastRow;
        m_state.forecastDate = target->forecastDate;
        // Kept as text in the same format setForecastTarget parses, so a later reload can start
        // from this date.
        m_state.focus.settings.savedForecastDate = m_state.shortDateFormat.format(day);
        // The pressed filter's figures were worked out for the previous target.
        m_state.pressed = {};
        publish({Change::Target, Change::PressedFilter});
    }
    return target;
}

// The way in for each single-filter setter. `change` runs at once on the setting held in the
// state, and `filter` is used as an index unchecked. A refused call does nothing and publishes
// nothing. The filter's hit row stays as the last press or run wrote it; pressFilter writes it
// anew.
void Session::changeFilter(int filter, const std::function<void(FilterSetting&)>& change) {
    if (!mayChangeInputs()) {
        return;
    }
    change(m_state.focus.settings[filter]);
    publish(ChangeSet{}.addFilter(filter));
}

void Session::setFilter(int filter, const FilterSetting& setting) {
    changeFilter(filter, [&](FilterSetting& held) { held = setting; });
}

void Session::setFilterBase(int filter, int base) {
    changeFilter(filter, [&](FilterSetting& held) { held.base = base; });
}

void Session::setFilterCondition(int filter, Condition condition) {
    changeFilter(filter, [&](FilterSetting& held) { held.condition = condition; });
}

void Session::setFilterEnabled(int filter, bool enabled) {
    changeFilter(filter, [&](FilterSetting& held) { held.enabled = enabled; });
}

int Session::stepFilterBand(int filter, int step) {
    changeFilter(filter, [&](FilterSetting& held) { stepBand(held, step); });
    // Read back from the state, so a step refused during a forecast returns the band unchanged.
    return m_state.focus.settings[filter].band;
}

// An empty list means either that no filter was on or that a job holds the inputs.
std::vector<int> Session::switchAllFiltersOff() {
    if (!mayChangeInputs()) {
        return {};
    }
    std::vector<int> switchedOff = switchAllOff(m_state.focus.settings);
    m_state.hits.fill('1');
    publish({Change::Settings, Change::Hits});
    return switchedOff;
}

Result<FilterResult> Session::filterResult(int filter) const {
    return pressFilterButton(filter, m_state.focus.settings[filter], m_state.filterContext());
}

// Changes hits and the pressed filter but no forecast input, so it works during a forecast too. On
// failure the filter pressed before and its hit row stay.
Result<FilterResult> Session::pressFilter(int filter) {
    Result<FilterResult> result = filterResult(filter);
    if (result) {
        m_state.hits.row(filter) = result.value().summary.popadaniya;
        m_state.pressed = {filter, result.value(), strengthOf(result.value())};
        publish({Change::PressedFilter, Change::Hits});
    }
    return result;
}

void Session::forgetPressedFilter() {
    // Tested first so that repeated calls do not make the views redraw.
    if (m_state.pressed.filter != 0 || m_state.pressed.strength) {
        m_state.pressed = {};
        publish({Change::PressedFilter});
    }
}

std::optional<FilterResult> Session::runEveryEnabledFilter() {
    quorvex::runEveryEnabledFilter(m_state.focus.settings, m_state.hits, Catalogue{},
                                   m_state.filterContext());
    m_state.pressed = {};
    std::optional<FilterResult> last;
    // The run presses the enabled buttons in turn: the figures left are those of the last one.
    const std::vector<int> enabled = enabledFilters(m_state.focus.settings, m_state.numbersPerDraw);
    // The run above fills only the hit table, so the figures of the last filter are worked out
    // again here. The largest number counts as last whatever the order of the list: 3, 17, 8 gives
    // 17. With no filter enabled, or if that one fails, nothing is returned.
    if (!enabled.empty()) {
        if (auto result = filterResult(*std::max_element(enabled.begin(), enabled.end()))) {
            last = std::move(result.value());
        }
    }
    publish({Change::Hits, Change::PressedFilter});
    return last;
}

Overlay Session::overlay() const {
    return overlayEnabledFilters(m_state.focus.settings, m_state.hits, m_state.drawsStored(),
                                 m_state.numbersPerDraw);
}

// Can be const because m_distributions is mutable and counts on demand. The reference points into
// that store, so callers use it at once instead of keeping it across changes. Errors are left out
// of the input, hence false.
const ForecastDistributions& Session::distributions() const {
    return m_distributions.countedFor(m_state.forecastInput(false));
}

FilterStrength Session::strengthOf(const FilterResult& pressed) const {
    return filterStrength(pressed, m_state.focus.settings[pressed.filter], distributions());
}

std::optional<FilterStrength> Session::suggestSetting(const FilterResult& pressed, double share) const {
    return quorvex::suggestSetting(pressed, m_state.focus.settings[pressed.filter], distributions(), share);
}

NumberCheckOutcome Session::checkNumber(int number, bool checked, NumberCheckOrigin origin) {
    if (!mayChangeInputs()) {
        return {};
    }
    NumberCheckOutcome outcome =
        applyNumberCheck(m_state.focus.numbers, number, checked, m_state.highestNumber, origin);
    publish({Change::Numbers});
    return outcome;
}

void Session::chooseAllNumbers() {
    if (!mayChangeInputs()) {
        return;
    }
    quorvex::chooseAllNumbers(m_state.focus.numbers, m_state.highestNumber);
    publish({Change::Numbers});
}

// Not guarded by the job check: forecastInput does not include the notebook, so it may be edited
// during a forecast. Equal text publishes nothing.
void Session::setNotebook(std::string text) {
    if (m_state.focus.notebook != text) {
        m_state.focus.notebook = std::move(text);
        publish({Change::Notebook});
    }
}

// With no job the optional is empty and equals neither kind, which gives false.
bool Session::inputsHeld() const {
    const std::optional<JobKind> job = runningJob();
    return job == JobKind::Forecast || job == JobKind::Listing;
}

// More than a question: a setup-strength count is stopped here, after which no job holds the
// inputs and the answer is true. Call it only when a change is about to follow.
bool Session::mayChangeInputs() {
    if (runningJob() == JobKind::SetupStrength) {
        stopJob();
    }
    return !inputsHeld();
}

// The same check for methods that return a Status, with the same effect on a setup-strength count.
// The error's path is empty because no file is involved.
Status Session::refuseWhileJobRuns() {
    if (!mayChangeInputs()) {
        return Error{"", 0, texts::inputsHeldByJob()};
    }
    return {};
}

} // namespace quorvex
