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
    return drawFilePath(papkaProgrammy, nameLotery);
}

bool ProgramState::usesStartupFocusFile() const {
    return fileFokusirovki.filename().string().find("1-st.ini") != std::string::npos;
}

FilterContext ProgramState::filterContext() const {
    return FilterContext{draws, kolChisel, maxChislo, shortDateFormat, nomStrokiPrognoza, dataPrognoza};
}

ForecastInput ProgramState::forecastInput(bool withErrors) const {
    ForecastInput input;
    input.kolChisel = kolChisel;
    input.maxChislo = maxChislo;
    input.draws = draws;
    input.settings = focus.settings;
    for (int number = 1; number <= numberControls; ++number) {
        input.chosen[number] = focus.numbers.chosen(number);
    }
    input.nomStrokiPrognoza = nomStrokiPrognoza;
    input.dataPrognoza = dataPrognoza;
    input.dateFormat = shortDateFormat;
    input.withErrors = withErrors;
    return input;
}

void setForecastTarget(ProgramState& state) {
    std::string& savedDate = state.focus.settings.savedForecastDate;
    const ForecastTarget target = forecastTargetAtReload(state.draws, state.usesStartupFocusFile(), savedDate,
                                                         state.nomStrokiPrognoza, state.shortDateFormat);
    state.nomStrokiPrognoza = target.nomStrokiPrognoza;
    state.dataPrognoza = target.dataPrognoza;
    if (state.usesStartupFocusFile()) {
        savedDate = target.dataPrognoza;
    }
}

void applyLotteryKind(ProgramState& state, const LotteryKind& kind) {
    state.kolChisel = kind.kolChisel;
    state.maxChislo = kind.maxChislo;
    state.nameLotery = std::string(kind.nameLotery);
    state.papkaLotery = state.papkaProgrammy / "bd" / state.nameLotery;
    state.kolPerestanovokVsego = func_factorialPerestanovok(kind.maxChislo, kind.kolChisel, kind.kolChisel);
}

std::string lotteryCaption(const ProgramState& state) {
    return texts::lotteryCaption(state.kolChisel, state.maxChislo).in(state.yazyk);
}

Status ensureLotteryFolder(const std::filesystem::path& papkaProgrammy, std::string_view nameLotery) {
    const auto lotteryFolder = papkaProgrammy / "bd" / std::string(nameLotery);
    std::error_code ec;
    std::filesystem::create_directories(lotteryFolder / "bd_statist", ec);
    if (!ec) {
        std::filesystem::create_directories(lotteryFolder / "bd_filters", ec);
    }
    if (ec) {
        return Error{lotteryFolder.string(), 0, texts::fileUnwritable(ec.message())};
    }
    const auto drawFile = drawFilePath(papkaProgrammy, nameLotery);
    if (!std::filesystem::exists(drawFile, ec)) {
        return writeFileAtomically(drawFile, "");
    }
    return {};
}

Status reloadFocusSetup(ProgramState& state, MissingFiles missing) {
    Status status;
    std::error_code ec;
    if (state.fileFokusirovki == state.startupFocusFile() &&
        !std::filesystem::exists(state.fileFokusirovki, ec)) {
        state.focus = defaultFocusSetup();
        if (missing == MissingFiles::Create) {
            // A new start-up file carries the registry's English short names whatever the language.
            status =
                writeFocusFile(state.fileFokusirovki, state.focus, state.shortDateFormat, Language::English);
        }
    } else if (auto read = readFocusFile(state.fileFokusirovki, state.shortDateFormat)) {
        state.focus = std::move(read.value());
    } else {
        state.focus = defaultFocusSetup();
        status = read.error();
    }
    return status;
}

Status reloadDraws(ProgramState& state) {
    auto loaded = loadDrawTable(state.drawFile(), {state.kolChisel, state.maxChislo}, state.shortDateFormat);
    if (!loaded) {
        state.draws = DrawTable{};
        return loaded.error();
    }
    state.draws = std::move(loaded.value());
    return {};
}

std::vector<Error> openProgramFolder(ProgramState& state, const std::filesystem::path& papkaProgrammy) {
    std::vector<Error> problems;
    const auto report = [&](const Status& status) {
        if (!status) {
            problems.push_back(status.error());
        }
    };
    state.papkaProgrammy = papkaProgrammy;
    state.fileFokusirovki = state.startupFocusFile();
    DatIni setting = defaultDatIni;
    std::error_code ec;
    if (!std::filesystem::exists(state.datIniPath(), ec)) {
        std::filesystem::create_directories(state.datIniPath().parent_path(), ec);
        report(writeDatIni(state.datIniPath(), lotteryName(setting.kolChisel, setting.maxChislo),
                           setting.yazyk));
    } else if (auto read = readDatIni(state.datIniPath())) {
        setting = read.value();
    } else {
        problems.push_back(read.error());
    }
    state.yazyk = setting.yazyk;
    applyLotteryKind(state, *findLotteryKind(setting.kolChisel, setting.maxChislo));
    // Saves killed half way leave their temporary files in the folders the program writes to.
    for (const auto& folder :
         {papkaProgrammy / "bd", state.papkaLotery / "bd_statist", state.papkaLotery / "bd_filters"}) {
        removeLeftoverTemporaries(folder);
    }
    report(ensureLotteryFolder(papkaProgrammy, state.nameLotery));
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
    if (state.usesStartupFocusFile()) {
        if (auto read = readDatIni(state.datIniPath())) {
            state.yazyk = read.value().yazyk;
            applyLotteryKind(state, *findLotteryKind(read.value().kolChisel, read.value().maxChislo));
        } else {
            problems.push_back(read.error());
        }
    }
    report(ensureLotteryFolder(state.papkaProgrammy, state.nameLotery));
    const Status focusRead = reloadFocusSetup(state);
    if (!focusRead) {
        // The default setup standing in for a damaged focus file carries no date: the one in force stays.
        state.focus.settings.savedForecastDate = state.dataPrognoza;
    }
    report(focusRead);
    report(reloadDraws(state));
    setForecastTarget(state);
    return problems;
}

Status chooseLottery(ProgramState& state, const LotteryKind& kind) {
    const Status written = writeDatIni(state.datIniPath(), kind.nameLotery, state.yazyk);
    if (!written) {
        return written;
    }
    applyLotteryKind(state, kind);
    state.fileFokusirovki = state.startupFocusFile();
    return {};
}

Status chooseLanguage(ProgramState& state, Language language) {
    state.yazyk = language;
    return writeDatIni(state.datIniPath(), state.nameLotery, language);
}

} // namespace quorvex
