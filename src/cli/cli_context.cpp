#include "cli/cli_context.h"

#include "app/lottery_kinds.h"
#include "filters/filter_table.h"
#include "texts/messages.h"

namespace quorvex::cli {

Language CliContext::language() const {
    if (options.lang == "ru") {
        return Language::Russian;
    }
    if (options.lang == "en") {
        return Language::English;
    }
    return state.yazyk;
}

std::vector<Error> CliContext::open() {
    std::vector<Error> problems = openProgramFolder(state, options.dir);
    std::erase_if(problems, [&](const Error& problem) {
        const bool aboutSetting = problem.file == state.datIniPath().string();
        if (aboutSetting) {
            warn(problem);
        }
        return aboutSetting;
    });
    if (!options.lang.empty()) {
        state.yazyk = language();
    }
    if (!options.lottery.empty() && options.lottery != state.nameLotery) {
        const LotteryKind* kind = findLotteryKind(options.lottery);
        if (kind == nullptr) {
            return {Error{"", 0, texts::unknownLottery(options.lottery)}};
        }
        applyLotteryKind(state, *kind);
        problems.clear();
        if (auto made = ensureLotteryFolder(state.papkaProgrammy, state.nameLotery); !made) {
            problems.push_back(made.error());
        }
        if (auto loaded = reloadDraws(state); !loaded) {
            problems.push_back(loaded.error());
        }
    }
    if (!options.focus.empty()) {
        std::erase_if(problems,
                      [&](const Error& problem) { return problem.file == state.fileFokusirovki.string(); });
        state.fileFokusirovki = std::filesystem::absolute(options.focus);
        if (auto loaded = reloadFocusSetup(state); !loaded) {
            problems.push_back(loaded.error());
        }
    } else {
        applyShortNames(state.focus.arr_Filtry, state.yazyk);
    }
    setForecastTarget(state);
    return problems;
}

bool CliContext::openForReading() {
    const auto problems = open();
    for (const Error& problem : problems) {
        fail(problem);
    }
    return problems.empty();
}

int CliContext::fail(const Error& error) {
    m_err << error.describe(language()) << "\n";
    return exitUserError;
}

void CliContext::warn(const Error& error) {
    m_err << error.describe(language()) << "\n";
}

} // namespace quorvex::cli
