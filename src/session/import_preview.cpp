/*
 * Turns a reading of a history file into the texts and rows a window shows before importing. It
 * judges nothing itself: the problems, the lottery mismatch and the guessed date order come from
 * the reading, and each picks the text to show. The reading then moves into the preview, whose
 * import checks consult it.
 */
#include "session/import_preview.h"

#include "draws/draw_csv_names.h"
#include "texts/import_texts.h"
#include "texts/main_window_texts.h"

#include <string>
#include <utility>

namespace quorvex {
namespace {

LocalizedText columnHolds(const CsvColumn& column, int numbersPerDraw) {
    switch (column.role) {
    case ColumnRole::Date:
        return texts::importColumnDate();
    case ColumnRole::Number:
        return texts::importColumnNumber(column.number);
    case ColumnRole::Numbers:
        return texts::importColumnNumbers(numbersPerDraw);
    case ColumnRole::Ignored:
        return texts::importColumnIgnored();
    case ColumnRole::Unknown:
        // Shares the return after the switch, which also serves a value outside the listed roles.
        break;
    }
    return texts::importColumnUnknown();
}

LocalizedText lineOf(const Error& problem) {
    if (problem.line == 0) {
        return texts::importWholeFile();
    }
    const std::string line = std::to_string(problem.line);
    return {line, line};
}

} // namespace

ImportPreview importPreview(DrawCsvReading reading, const std::filesystem::path& file, DrawShape shape,
                            const DateFormat& format) {
    ImportPreview preview;
    preview.fileName = file.filename().string();
    preview.filePath = file.string();
    preview.encoding = std::string(encodingName(reading.encoding));
    preview.header = reading.headerLine > 0 ? texts::importHeaderLine(reading.headerLine)
                                            : texts::importNoHeader(shape.numbersPerDraw);
    for (const CsvColumn& column : reading.columns) {
        preview.columns.push_back({column.name, columnHolds(column, shape.numbersPerDraw)});
    }
    preview.dateOrder = reading.dateOrder;
    if (reading.dateOrderGuessed) {
        preview.dateOrderNote = texts::importDateOrderGuessed();
    }
    // A mismatch is reported even when no draws were read, so its reason is not hidden behind the
    // text for an empty reading.
    if (reading.lotteryMismatch) {
        preview.lotteryCheck = reading.lotteryMismatch->reason;
    } else if (reading.draws.empty()) {
        preview.lotteryCheck = texts::importNoDrawsRead();
    } else {
        preview.lotteryCheck =
            texts::importLotteryFits(texts::lotteryCaption(shape.numbersPerDraw, shape.highestNumber));
    }
    for (const GridRow& row : gridRowsFromCsv(reading.draws, format)) {
        // The grid row's first field is the hidden one the draw file keeps.
        preview.storedDraws.emplace_back(row.begin() + 1, row.end());
    }
    // Counted from the rows to be stored, not from the file: with 1200 draws read and 50 rows
    // kept, the count text gets both 1200 and 50.
    const int stored = static_cast<int>(preview.storedDraws.size());
    preview.drawCount = reading.draws.empty()
                            ? texts::importNoDrawsRead()
                            : texts::importDrawCount(static_cast<int>(reading.draws.size()),
                                                     format.format(reading.draws.front().date),
                                                     format.format(reading.draws.back().date), stored);
    for (const Error& problem : reading.problems) {
        preview.refused.push_back({lineOf(problem), problem.reason});
    }
    // Problems come before a mismatch because force lifts only the mismatch: a confirmation would
    // not help while problems remain.
    if (!reading.problems.empty()) {
        preview.verdict = texts::importMendAndRetry();
    } else if (reading.lotteryMismatch) {
        preview.verdict = texts::importMismatchConfirm();
    } else {
        preview.verdict = texts::importReady(stored);
    }
    // Moved last, since the steps above still read it.
    preview.reading = std::move(reading);
    return preview;
}

} // namespace quorvex
