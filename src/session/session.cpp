#include "session/session.h"

#include "base/files.h"
#include "draws/draw_csv.h"
#include "draws/forecast_target.h"
#include "forecast/forecast_engine.h"

namespace quorvex {

std::vector<Error> Session::open(const std::filesystem::path& dataFolder) {
    return openProgramFolder(m_state, dataFolder);
}

std::vector<Error> Session::openWithoutCreating(const std::filesystem::path& dataFolder,
                                                const LotteryKind& kind, Language language,
                                                const std::filesystem::path& focusFile) {
    m_state.dataFolder = dataFolder;
    m_state.language = language;
    applyLotteryKind(m_state, kind);
    m_state.focusFile = focusFile.empty() ? m_state.startupFocusFile() : focusFile;
    std::vector<Error> problems;
    if (auto loaded = reloadFocusSetup(m_state, MissingFiles::LeaveAlone); !loaded) {
        problems.push_back(loaded.error());
    }
    std::error_code ec;
    if (!std::filesystem::exists(m_state.drawFile(), ec)) {
        m_state.draws = DrawTable{}; // a lottery never used: no draws stored yet
    } else if (auto loaded = quorvex::reloadDraws(m_state); !loaded) {
        problems.push_back(loaded.error());
    }
    setForecastTarget(m_state);
    return problems;
}

std::vector<Error> Session::reload() {
    return reloadProgramState(m_state);
}

Status Session::reloadDraws() {
    return quorvex::reloadDraws(m_state);
}

Status Session::chooseLottery(const LotteryKind& kind) {
    return quorvex::chooseLottery(m_state, kind);
}

Status Session::chooseLanguage(Language language) {
    return quorvex::chooseLanguage(m_state, language);
}

Status Session::importDraws(const DrawCsvReading& reading, bool force) {
    Status imported = importDrawHistory(m_state, reading, force);
    setForecastTarget(m_state);
    return imported;
}

Status Session::undoImport() {
    Status undone = undoLastImport(m_state);
    setForecastTarget(m_state);
    return undone;
}

int Session::importsToUndo() const {
    return quorvex::importsToUndo(m_state);
}

Result<HistorySummary> Session::history() const {
    return historySummary(m_state);
}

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

void Session::useFocusFile(const std::filesystem::path& path) {
    if (!path.empty()) {
        m_state.focusFile = path;
    }
}

FocusSetup Session::setupToSave(const SpinnerDate& firstDrawDate, const SpinnerDate& birthDate) const {
    FocusSetup setup = m_state.focus;
    setup.settings.firstDrawDate = firstDrawDate;
    setup.settings.birthDate = birthDate;
    return setup;
}

Status Session::saveFocusFile(const std::filesystem::path& path, const FocusSetup& setup) {
    Status written = writeFocusFile(path, setup, m_state.shortDateFormat, m_state.language);
    if (written) {
        m_state.focus = setup;
    }
    return written;
}

std::optional<ForecastTarget> Session::chooseForecastDate(std::chrono::year_month_day day) {
    auto target = forecastTargetForDate(m_state.draws, day);
    if (target) {
        m_state.forecastRow = target->forecastRow;
        m_state.forecastDate = target->forecastDate;
        m_state.focus.settings.savedForecastDate = m_state.shortDateFormat.format(day);
    }
    return target;
}

void Session::setFilter(int filter, const FilterSetting& setting) {
    m_state.focus.settings[filter] = setting;
}

void Session::setFilterBase(int filter, int base) {
    m_state.focus.settings[filter].base = base;
}

void Session::setFilterCondition(int filter, Condition condition) {
    m_state.focus.settings[filter].condition = condition;
}

void Session::setFilterEnabled(int filter, bool enabled) {
    m_state.focus.settings[filter].enabled = enabled;
}

int Session::stepFilterBand(int filter, int step) {
    return stepBand(m_state.focus.settings[filter], step);
}

std::vector<int> Session::switchAllFiltersOff() {
    return switchAllOff(m_state.focus.settings);
}

Result<FilterResult> Session::pressFilter(int filter) const {
    return pressFilterButton(filter, m_state.focus.settings[filter], m_state.filterContext());
}

namespace {

// The lottery and the chosen numbers: distributions counted for others share nothing with these.
std::string choiceKey(const ForecastInput& input) {
    std::string key = std::to_string(input.numbersPerDraw) + "/" + std::to_string(input.highestNumber) + "/";
    for (int number = 1; number <= input.highestNumber; ++number) {
        key += input.chosen[number] ? '1' : '0';
    }
    return key;
}

// What the second pass reads besides: the target row and date, and the stored draws.
bool sameTargetAndDraws(const ForecastInput& input, const ForecastInput& counted) {
    return input.forecastRow == counted.forecastRow && input.forecastDate == counted.forecastDate &&
           sameDraws(input.draws, counted.draws);
}

} // namespace

const ForecastDistributions& Session::distributions() const {
    const ForecastInput input = m_state.forecastInput(false);
    std::string choice = choiceKey(input);
    const bool sameChoice = choice == m_choiceCounted;
    // The first pass reads no stored draw; a new target date or draw changes only the checks that read
    // them, and every other check keeps its counts.
    if (!sameChoice || input.forecastDate != m_firstPassDate) {
        m_distributions.first = forecast::valueDistributions(input, ForecastPass::First, 0, {},
                                                             sameChoice ? &m_distributions.first : nullptr);
        m_firstPassDate = input.forecastDate;
    }
    if (!sameChoice || !m_secondPassCounted || !sameTargetAndDraws(input, *m_secondPassCounted)) {
        m_distributions.second = forecast::valueDistributions(input, ForecastPass::Second, 0, {},
                                                              sameChoice ? &m_distributions.second : nullptr);
        m_secondPassCounted = input;
    }
    m_distributions.combinations = chosenCombinations(input);
    m_choiceCounted = std::move(choice);
    return m_distributions;
}

FilterStrength Session::strengthOf(const FilterResult& pressed) const {
    return filterStrength(pressed, m_state.focus.settings[pressed.filter], distributions());
}

std::optional<FilterStrength> Session::suggestSetting(const FilterResult& pressed, double share) const {
    return quorvex::suggestSetting(pressed, m_state.focus.settings[pressed.filter], distributions(), share);
}

NumberCheckOutcome Session::checkNumber(int number, bool checked, bool windowShown) {
    return applyNumberCheck(m_state.focus.numbers, number, checked, m_state.highestNumber, windowShown);
}

void Session::chooseAllNumbers() {
    quorvex::chooseAllNumbers(m_state.focus.numbers, m_state.highestNumber);
}

void Session::setNotebook(std::string text) {
    m_state.focus.notebook = std::move(text);
}

} // namespace quorvex
