#pragma once

#include "draws/draw_csv.h"
#include "session/program_state.h"
#include "test_support.h"

#include <QtGlobal>

#include <chrono>

namespace quorvex::testing {

// The shipped data copied into `folder` with dat.ini set to `datIni`, opened as the program opens it.
inline void openShippedProgramState(const TemporaryFolder& folder, std::string_view datIni,
                                    ProgramState& state) {
    copyShippedProgramFolder(folder, datIni);
    if (!openProgramFolder(state, folder.path()).empty()) {
        qFatal("the shipped data folder does not open");
    }
}

// A 6 of 45 reading with every part the import preview shows: a second-line header whose columns take each
// role, a guessed date order, a lottery mismatch, `draws` draws a day apart from 2020-01-01, and, when
// `refused`, a refusal of the whole file and of two lines with long reasons. Texts from the file carry
// markup that must be shown as it stands.
inline DrawCsvReading readingWithEverything(int draws, bool refused) {
    DrawCsvReading reading;
    const std::chrono::sys_days first{std::chrono::year{2020} / 1 / 1};
    for (int index = 0; index < draws; ++index) {
        reading.draws.push_back({std::chrono::year_month_day{first + std::chrono::days{index}},
                                 {1 + index % 7, 9 + index % 5, 17, 25 + index % 3, 33, 41 + index % 2},
                                 index + 3});
    }
    reading.encoding = TextEncoding::Windows1251;
    reading.headerLine = 2;
    reading.columns = {{"Draw <b>No</b>", ColumnRole::Ignored, 0},
                       {"Date", ColumnRole::Date, 0},
                       {"Winning Numbers", ColumnRole::Numbers, 0},
                       {"Ball 1", ColumnRole::Number, 1},
                       {"Supp", ColumnRole::Ignored, 0},
                       {"Jackpot", ColumnRole::Unknown, 0}};
    reading.dateOrderGuessed = true;
    reading.lotteryMismatch =
        Error{"history.csv", 0, {"похоже на историю <b>6 из 42</b>", "looks like a <b>6 of 42</b> history"}};
    if (refused) {
        reading.problems = {
            Error{"history.csv",
                  0,
                  {"кавычка не закрыта до конца файла", "a quote is not closed by the end of "
                                                        "the file"}},
            Error{"history.csv",
                  7,
                  {"дата \"31/02/2024\" не в виде ГГГГ-ММ-ДД, ДД.ММ.ГГГГ или ДД/ММ/ГГГГ (столбец Date)",
                   "the date \"31/02/2024\" is none of YYYY-MM-DD, DD.MM.YYYY, DD/MM/YYYY (column Date)"}},
            Error{"history.csv",
                  1234,
                  {"число 46 вне 1..45 (столбец Ball 1)", "the number 46 is outside 1..45 "
                                                          "(column Ball 1)"}}};
    }
    return reading;
}

} // namespace quorvex::testing
