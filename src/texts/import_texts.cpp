/*
 * Builds the wording of a draw-history import as Russian and English pairs, from naming the file
 * through the preview and its buttons to the undo. The functions keep no state between calls, so
 * they can be called in whatever order. Each pair is filled by position, `ru` before `en`; a
 * swapped pair would still compile and show the wrong language. Counts, dates and reasons go into
 * both halves just as the caller passes them. Some sentences quote a label that another function
 * here returns, so those texts have to change together.
 */
#include "texts/import_texts.h"

#include <string>

namespace quorvex::texts {

LocalizedText importNothingToUndo() {
    return {"отменять нечего: импортов тиражей этой лотереи не было (или все уже отменены)",
            "nothing to undo: no draws were imported into this lottery (or every import was undone)"};
}

// `reason` is put into both halves untranslated. It is copied into a std::string first because a
// literal cannot be joined to a string_view with +.
LocalizedText importUndoUnwritable(std::string_view reason) {
    return {"не удалось сохранить прежние тиражи для отмены импорта: " + std::string(reason),
            "the draws replaced could not be kept for undoing the import: " + std::string(reason)};
}

// The `-` and `--undo` are typed by the user, so they stay the same in both languages.
LocalizedText importFileMissing() {
    return {"укажите файл с историей тиражей (или - для стандартного ввода), либо --undo",
            "name the history file (or - for standard input), or give --undo"};
}

// Counterpart of importMismatchConfirm for the command line: the same doubt is overruled there by
// `--force`, in the window by a tick.
LocalizedText importForceHint() {
    return {"если это всё же история этой лотереи, повторите импорт с --force",
            "if this is this lottery's history all the same, import it again with --force"};
}

LocalizedText importPreviewTitle() {
    return {"Импорт тиражей", "Import draws"};
}

LocalizedText importFileDialogTitle() {
    return {"Импорт тиражей: файл с историей", "Import draws: the history file"};
}

// `;;` separates the entries, and the patterns in brackets do the filtering. Only the words before
// the brackets are translated; the patterns must stay alike in both halves.
LocalizedText importFileTypes() {
    return {"Истории тиражей (*.csv *.txt);;Все файлы (*)", "Draw histories (*.csv *.txt);;All files (*)"};
}

LocalizedText exportFileDialogTitle() {
    return {"Экспорт тиражей", "Export draws"};
}

LocalizedText exportFileTypes() {
    return {"CSV (*.csv);;Все файлы (*)", "CSV (*.csv);;All files (*)"};
}

LocalizedText undoImportQuestion() {
    return {"Отменить последний импорт?\nТаблица тиражей станет такой, какой была до него.",
            "Undo the last import?\nThe draw table goes back to what it was before it."};
}

LocalizedText importFileCaption() {
    return {"Файл:", "File:"};
}

LocalizedText importEncodingCaption() {
    return {"Кодировка:", "Encoding:"};
}

LocalizedText importHeaderCaption() {
    return {"Заголовок:", "Header:"};
}

// The `&` marks the letter after it as the keyboard mnemonic: П in Russian, D in English.
LocalizedText importDateOrderCaption() {
    return {"&Порядок в дате:", "&Date order:"};
}

LocalizedText importLotteryCaption() {
    return {"Лотерея:", "Lottery:"};
}

LocalizedText importDrawsCaption() {
    return {"Тиражи:", "Draws:"};
}

LocalizedText importHeaderLine(int line) {
    return {"строка " + std::to_string(line), "line " + std::to_string(line)};
}

// With 6 the English text ends in "a date and 6 numbers".
LocalizedText importNoHeader(int numbersPerDraw) {
    const std::string k = std::to_string(numbersPerDraw);
    return {"нет: каждая строка читается как дата и " + k + " чисел",
            "none: every line is read as a date and " + k + " numbers"};
}

LocalizedText importDayFirst() {
    return {"день первым (ДД/ММ/ГГГГ)", "day first (DD/MM/YYYY)"};
}

LocalizedText importMonthFirst() {
    return {"месяц первым (ММ/ДД/ГГГГ)", "month first (MM/DD/YYYY)"};
}

// The quoted choice is the start of importMonthFirst's text, up to its bracket. Reword both
// together, or the advice names a choice the user cannot find.
LocalizedText importDateOrderGuessed() {
    return {"Каждую дату с косой чертой можно прочесть и так, и так, поэтому взят день первым. Если в файле "
            "первым стоит месяц, выберите «месяц первым».",
            "Every slash date reads both ways, so day first was taken. If the file writes the month first, "
            "choose \"month first\"."};
}

// Each half takes the lottery's caption in its own language, so the two never mix.
LocalizedText importLotteryFits(const LocalizedText& lottery) {
    return {"числа подходят к лотерее " + lottery.ru, "the numbers fit " + lottery.en};
}

LocalizedText importNoDrawsRead() {
    return {"не прочитано ни одного тиража", "no draw was read"};
}

// The dates are inserted as given, with no reformatting. `stored` is not compared with `draws`, so
// the caller passes the number really kept: 1989 draws with 500 stored end in "; the last 500 are
// stored".
LocalizedText importDrawCount(int draws, std::string_view first, std::string_view last, int stored) {
    const std::string count = std::to_string(draws);
    const std::string from(first);
    const std::string to(last);
    const std::string kept = std::to_string(stored);
    return {count + ", с " + from + " по " + to + "; сохраняются последние " + kept,
            count + ", from " + from + " to " + to + "; the last " + kept + " are stored"};
}

LocalizedText importColumnDate() {
    return {"дата", "date"};
}

LocalizedText importColumnNumber(int number) {
    return {"число " + std::to_string(number), "number " + std::to_string(number)};
}

// Describes one column that holds the whole draw, while importColumnNumber describes a column with
// a single number of it.
LocalizedText importColumnNumbers(int numbersPerDraw) {
    return {"все " + std::to_string(numbersPerDraw) + " чисел",
            "all " + std::to_string(numbersPerDraw) + " numbers"};
}

LocalizedText importColumnIgnored() {
    return {"не нужен, пропускается", "not needed, left out"};
}

// Kept apart from importColumnIgnored: both columns are skipped, but this text tells the user that
// the column's meaning was not found.
LocalizedText importColumnUnknown() {
    return {"не распознан, пропускается", "not recognised, left out"};
}

LocalizedText importColumnsBox() {
    return {"Столбцы файла", "The file's columns"};
}

std::vector<LocalizedText> importColumnsHeadings() {
    return {{"Столбец", "Column"}, {"Что в нём", "Holds"}};
}

LocalizedText importStoredBox(int stored) {
    const std::string kept = std::to_string(stored);
    return {"Будут сохранены (последние " + kept + ")", "To be stored (the last " + kept + ")"};
}

// The date heading comes first, then the places counted from 1, so 6 numbers give 7 headings. With
// 0 or less the loop does not run and the date heading stands alone.
std::vector<LocalizedText> importStoredHeadings(int numbersPerDraw) {
    std::vector<LocalizedText> headings{{"Дата", "Date"}};
    for (int place = 1; place <= numbersPerDraw; ++place) {
        // Digits need no translation, so both halves get the same text.
        headings.push_back({std::to_string(place), std::to_string(place)});
    }
    return headings;
}

LocalizedText importRefusedBox(int lines) {
    const std::string count = std::to_string(lines);
    return {"Отклонено: " + count, "Refused: " + count};
}

std::vector<LocalizedText> importRefusedHeadings() {
    return {{"Строка", "Line"}, {"Причина", "Reason"}};
}

// Takes the place of a line number under the "Line" heading of importRefusedHeadings.
LocalizedText importWholeFile() {
    return {"весь файл", "whole file"};
}

LocalizedText importMendAndRetry() {
    return {"Импорт невозможен: исправьте в файле отклонённые строки и импортируйте его снова.",
            "Nothing can be imported yet: mend the refused lines in the file and import it again."};
}

// The quoted label is importAnywayBox's text without its `&`; the two must keep the same wording.
LocalizedText importMismatchConfirm() {
    return {"Тиражи похожи на историю другой лотереи. Если это всё же история этой лотереи, отметьте «Всё "
            "равно импортировать».",
            "The draws look like another lottery's history. If this is this lottery's history all the same, "
            "tick \"Import anyway\"."};
}

LocalizedText importReady(int stored) {
    const std::string kept = std::to_string(stored);
    return {"Импорт заменит сохранённые тиражи последними " + kept +
                " из файла; «Отменить импорт» в меню вернёт прежние.",
            "Import replaces the stored draws with the file's last " + kept +
                "; \"Undo import\" in the menu puts the old ones back."};
}

// The mnemonic letters differ from those of the date order, import and cancel captions within each
// language: р against П, И, О and a against D, I, C. A repeated letter would make the shortcut
// ambiguous.
LocalizedText importAnywayBox() {
    return {"Всё &равно импортировать", "Import &anyway"};
}

LocalizedText importButton() {
    return {"&Импортировать", "&Import"};
}

LocalizedText importCancelButton() {
    return {"&Отмена", "&Cancel"};
}

} // namespace quorvex::texts
