/*
 * Keeps the program state in step with the files below the data folder's bd directory: dat.ini for
 * lottery and language, the focus file for the setup and the draw file for the table. The order of
 * the steps matters. The lottery kind comes first because folder and draw paths are built from its
 * name, then the folder is ensured, the focus file and draws are read, and the forecast target is
 * set last from both. A file problem is collected and the sequence goes on with defaults or an
 * empty table.
 */
#include "session/program_state.h"

#include "base/dat_ini.h"
#include "base/files.h"
#include "draws/draw_file.h"
#include "draws/forecast_target.h"
#include "forecast/combination_count.h"
#include "setups/default_setup.h"
#include "texts/main_window_texts.h"
#include "texts/messages.h"

namespace quorvex {

std::filesystem::path ProgramState::drawFile() const {
    return drawFilePath(dataFolder, lotteryName);
}

// Looks at the file name alone, whatever the folder; reloadFocusSetup compares the whole path
// before it creates a file.
bool ProgramState::usesStartupFocusFile() const {
    return focusFile.filename().string().find("1-st.ini") != std::string::npos;
}

FilterContext ProgramState::filterContext() const {
    return FilterContext{draws, numbersPerDraw, highestNumber, shortDateFormat, forecastRow, forecastDate};
}

ForecastInput ProgramState::forecastInput(bool withErrors) const {
    ForecastInput input;
    input.numbersPerDraw = numbersPerDraw;
    input.highestNumber = highestNumber;
    input.draws = draws;
    input.settings = focus.settings;
    // Runs to numberControls rather than highestNumber, so the choice of each control is handed
    // over whatever the lottery. The number itself is the index, starting at 1.
    for (int number = 1; number <= numberControls; ++number) {
        input.chosen[number] = focus.numbers.chosen(number);
    }
    input.forecastRow = forecastRow;
    input.forecastDate = forecastDate;
    input.dateFormat = shortDateFormat;
    input.withErrors = withErrors;
    return input;
}

void setForecastTarget(ProgramState& state) {
    // The focus file keeps its date as text in the system's format.
    std::string& savedDate = state.focus.settings.savedForecastDate;
    // The row in force goes in and the new row comes out, so this must run after the draws are
    // loaded and before forecastRow is overwritten.
    const ForecastTarget target = forecastTargetAtReload(
        state.draws, state.usesStartupFocusFile(), state.shortDateFormat.parse(savedDate), state.forecastRow);
    state.forecastRow = target.forecastRow;
    state.forecastDate = target.forecastDate;
    // With another focus file the saved text stays as it was read, even if the target has a
    // different date.
    if (state.usesStartupFocusFile()) {
        savedDate = shownDate(target.forecastDate, state.shortDateFormat);
    }
}

// dataFolder must be set before this call: lotteryFolder is built from it, for example
// <dataFolder>/bd/6_45 for the name 6_45. The draws are not touched and stay those of the previous
// kind until reloadDraws.
void applyLotteryKind(ProgramState& state, const LotteryKind& kind) {
    state.numbersPerDraw = kind.numbersPerDraw;
    state.highestNumber = kind.highestNumber;
    state.lotteryName = std::string(kind.lotteryName);
    state.lotteryFolder = state.dataFolder / "bd" / state.lotteryName;
    state.combinationsTotal = combinationsOf(kind.highestNumber, kind.numbersPerDraw, kind.numbersPerDraw);
}

std::string lotteryCaption(const ProgramState& state) {
    return texts::lotteryCaption(state.numbersPerDraw, state.highestNumber).in(state.language);
}

Status ensureLotteryFolder(const std::filesystem::path& dataFolder, std::string_view lotteryName) {
    const auto lotteryFolder = dataFolder / "bd" / std::string(lotteryName);
    std::error_code ec;
    // Creates bd and the lottery folder on the way; a folder that already exists is no error.
    std::filesystem::create_directories(lotteryFolder / "bd_statist", ec);
    // The second folder is tried only after the first succeeded, so ec still holds the first
    // failure when it is reported below.
    if (!ec) {
        std::filesystem::create_directories(lotteryFolder / "bd_filters", ec);
    }
    if (ec) {
        return Error{lotteryFolder.string(), 0, texts::fileUnwritable(ec.message())};
    }
    const auto drawFile = drawFilePath(dataFolder, lotteryName);
    if (!std::filesystem::exists(drawFile, ec)) {
        // An empty file stands for a lottery without draws and gives the reloadDraws that follows
        // something to open.
        return writeFileAtomically(drawFile, "");
    }
    return {};
}

Status reloadFocusSetup(ProgramState& state, MissingFiles missing) {
    Status status;
    std::error_code ec;
    // Only the exact start-up path may be missing without being an error. Any other focus file
    // goes straight to readFocusFile.
    if (state.focusFile == state.startupFocusFile() && !std::filesystem::exists(state.focusFile, ec)) {
        // Set before the write, so a failed write is reported but still leaves a usable setup in
        // the state.
        state.focus = defaultFocusSetup();
        if (missing == MissingFiles::Create) {
            // A new start-up file carries the registry's English short names whatever the language.
            status = writeFocusFile(state.focusFile, state.focus, state.shortDateFormat, Language::English);
        }
    } else if (auto read = readFocusFile(state.focusFile, state.shortDateFormat)) {
        state.focus = std::move(read.value());
    } else {
        state.focus = defaultFocusSetup();
        // `read` was declared in the else-if condition and is still in scope in this branch, which
        // is how its error gets out.
        status = read.error();
    }
    return status;
}

// The file is read against the current numbersPerDraw and highestNumber, so applyLotteryKind has
// to come first.
Status reloadDraws(ProgramState& state) {
    auto loaded = loadDrawTable(state.drawFile(), {state.numbersPerDraw, state.highestNumber});
    if (!loaded) {
        // Emptied so that draws of the lottery open before cannot pass for those of this one.
        state.draws = DrawTable{};
        return loaded.error();
    }
    state.draws = std::move(loaded.value());
    return {};
}

std::vector<Error> openProgramFolder(ProgramState& state, const std::filesystem::path& dataFolder) {
    std::vector<Error> problems;
    const auto report = [&](const Status& status) {
        if (!status) {
            problems.push_back(status.error());
        }
    };
    state.dataFolder = dataFolder;
    state.focusFile = state.startupFocusFile();
    // Serves both failure paths: a missing dat.ini is written from it, and a damaged one leaves it
    // unchanged.
    DatIni setting = defaultDatIni;
    std::error_code ec;
    if (!std::filesystem::exists(state.datIniPath(), ec)) {
        std::filesystem::create_directories(state.datIniPath().parent_path(), ec);
        report(writeDatIni(state.datIniPath(), lotteryNameOf(setting.numbersPerDraw, setting.highestNumber),
                           setting.language));
    } else if (auto read = readDatIni(state.datIniPath())) {
        setting = read.value();
    } else {
        problems.push_back(read.error());
    }
    state.language = setting.language;
    // The result is dereferenced without a test, so defaultDatIni and each setting readDatIni
    // returns must name a kind that findLotteryKind knows.
    applyLotteryKind(state, *findLotteryKind(setting.numbersPerDraw, setting.highestNumber));
    // Saves killed half way leave their temporary files in the folders the program writes to.
    for (const auto& folder :
         {dataFolder / "bd", state.lotteryFolder / "bd_statist", state.lotteryFolder / "bd_filters"}) {
        // On a first start the two lottery folders do not exist yet, because ensureLotteryFolder
        // runs after this loop. reloadProgramState does not repeat this step.
        removeLeftoverTemporaries(folder);
    }
    report(ensureLotteryFolder(dataFolder, state.lotteryName));
    report(reloadFocusSetup(state));
    report(reloadDraws(state));
    setForecastTarget(state);
    return problems;
}

std::vector<Error> reloadProgramState(ProgramState& state) {
    std::vector<Error> problems;
    const auto report = [&](const Status& status) {
        if (!status) {
            problems.push_back(status.error());
        }
    };
    // With another focus file in use dat.ini is not read, so the lottery and language in force
    // stay.
    if (state.usesStartupFocusFile()) {
        if (auto read = readDatIni(state.datIniPath())) {
            state.language = read.value().language;
            applyLotteryKind(state,
                             *findLotteryKind(read.value().numbersPerDraw, read.value().highestNumber));
        } else {
            problems.push_back(read.error());
        }
    }
    report(ensureLotteryFolder(state.dataFolder, state.lotteryName));
    // Held in a variable because a failure is needed twice: to put the date back before
    // setForecastTarget parses it, and for the report.
    const Status focusRead = reloadFocusSetup(state);
    if (!focusRead) {
        // The default setup standing in for a damaged focus file carries no date: the one in force stays.
        state.focus.settings.savedForecastDate = shownDate(state.forecastDate, state.shortDateFormat);
    }
    report(focusRead);
    report(reloadDraws(state));
    setForecastTarget(state);
    return problems;
}

// Writes first and changes the state only on success, so a failed write leaves the old lottery in
// force.
Status chooseLottery(ProgramState& state, const LotteryKind& kind) {
    const Status written = writeDatIni(state.datIniPath(), kind.lotteryName, state.language);
    if (!written) {
        return written;
    }
    applyLotteryKind(state, kind);
    // reloadProgramState reads dat.ini only with the start-up focus file, so without this line the
    // next reload would skip the file just written.
    state.focusFile = state.startupFocusFile();
    return {};
}

Status chooseLanguage(ProgramState& state, Language language) {
    // Set before the write, unlike the lottery above: the new language holds for this run even
    // when dat.ini cannot be written.
    state.language = language;
    return writeDatIni(state.datIniPath(), state.lotteryName, language);
}

} // namespace quorvex
