/*
 * Holds the wording of the draw table and its editing panel as pairs of Russian and English text.
 * Most functions return fixed literals; those with parameters turn row, line or ball numbers into
 * text once and put the same figures into both languages. Nothing is checked here and no state is
 * kept, so the caller decides which message applies. Line breaks and outer blanks belong to the
 * texts and reach the screen code unchanged.
 */
#include "texts/draw_table_texts.h"

#include <string>

namespace quorvex::texts {

// The breaks put the word for saving on a line of its own. They are part of the string, so a new
// wording has to set them again.
LocalizedText drawAddedNotice() {
    return {"После добавления или редактирования тиражей\n СОХРАНИТЕ\nновый вариант статистики !",
            "After adding or editing draws\nSAVE\nnew version of the statistics!"};
}

// The Russian text equals that of panelTooFewLines, but the English one differs, so the two cannot
// be merged without changing what English users read.
LocalizedText gridFewerThan15Rows() {
    return {"В статистике\n должно быть БОЛЬШЕ\n14-ти тиражей",
            "The statistics\nmust be greater than\n14-th draws"};
}

LocalizedText panelTooFewLines() {
    return {"В статистике\n должно быть БОЛЬШЕ\n14-ти тиражей",
            "In statistics\n must be more then\n14 draws"};
}

// The same minimum as in the two messages above, on one line. The 14 is written into all three
// texts, so a new minimum has to be changed in each of them and in both languages.
LocalizedText gridNotMoreThan14Draws() {
    return {"Тиражей в статистика должно быть больше 14-ти",
            "Draws in the statistics must be greater than 14"};
}

LocalizedText gridCellError() {
    return {"Ошибка в заполнении поля", "The error in filling out the field"};
}

LocalizedText gridEmptyRow(int row) {
    const std::string shown = std::to_string(row);
    // The last word names the button by its caption, so it has to follow editTableCaption if that
    // is renamed.
    return {"Строка " + shown +
                " пуста, а после неё есть тиражи.\nЗаполните её или удалите в режиме \"редактировать\"",
            "Row " + shown + " is empty, but draws follow it.\nFill it in or remove it with \"edit\""};
}

// Grid and panel share this text, so a panel line is called a row here too, unlike in
// panelFutureDate and panelSameDate.
LocalizedText repeatedNumber(int row, int number) {
    const std::string shownRow = std::to_string(row);
    const std::string shownNumber = std::to_string(number);
    return {"Строка " + shownRow + ": число " + shownNumber + " повторяется в тираже",
            "Row " + shownRow + ": the number " + shownNumber + " is repeated in the draw"};
}

LocalizedText panelInvalidCharacter() {
    return {"Недопустимый символ", "Invalid character"};
}

LocalizedText panelLineFormat(int numbersPerDraw) {
    // The sample has five numbers unless the lottery draws exactly 6: then it ends in "N5-N6".
    // Other counts also get the five-number sample.
    const std::string tail = numbersPerDraw == 6 ? "-N6" : "";
    return {"Недопустимый формат записи\nдолжно быть: НОМЕР-ДАТА-N1-N2-N3-N4-N5" + tail +
                "\nНомер строки может быть ЛЮБОЙ",
            "Invalid format of record.\nShould be: NUMBER-DATE-N1-N2-N3-N4-N5" + tail +
                ".\nThe line number can be any"};
}

LocalizedText panelBadNumber(std::string_view number, int highestNumber) {
    // The text is quoted as typed, so an empty number between two hyphens shows as a pair of
    // quotes and not as a gap in the sentence.
    const std::string shown = "\"" + std::string(number) + "\"";
    const std::string last = std::to_string(highestNumber);
    return {"Неверное число " + shown + ": числа лотереи - от 1 до " + last,
            "Wrong number " + shown + ": the numbers of the lottery are 1 to " + last};
}

LocalizedText panelFutureDate(int line) {
    const std::string shown = std::to_string(line);
    return {"Строка " + shown +
                ": дата позже сегодняшнего дня - уберите этот тираж или проверьте дату компьютера",
            "Line " + shown + ": the date is after today - remove the draw or check the computer's date"};
}

// `line` is the later of the two lines and is named first; swapping the arguments would send the
// reader to the wrong one.
LocalizedText panelSameDate(int line, int earlierLine) {
    const std::string shown = std::to_string(line);
    const std::string earlier = std::to_string(earlierLine);
    return {"Строка " + shown + ": та же дата, что в строке " + earlier + " - оставьте один тираж на дату",
            "Line " + shown + ": the date of line " + earlier + " too - keep one draw a date"};
}

LocalizedText panelSortedOldestFirst() {
    return {"Тиражи записаны по дате: от самого раннего к последнему",
            "The draws are stored by date: the oldest first, the latest last"};
}

LocalizedText drawTableGroupCaption() {
    return {"  Статистика тиражей ", " Statistics of draws "};
}

LocalizedText editingPanelCaption() {
    return {"   Редактирование таблицы тиражей ", "   Editing the table of draws "};
}

LocalizedText panelFormatCaption() {
    return {" Формат записей - ОБЯЗАТЕЛЕН !!!  ", " The format of records is REQUIRED !!!  "};
}

LocalizedText panelNewLineCaption() {
    // The apostrophe in the Russian word marks the stress, which makes it "larger" and not
    // "large", so it belongs to the text.
    return {" Новая строка  =>> тираж с бо'льшей датой ", " A new line  =>> a draw with a later date "};
}

// The limit of 50 is fixed wording, not a parameter, so it has to be kept equal to the number of
// records the panel really keeps.
LocalizedText panelLimitCaption() {
    return {" Если записей больше 50-ти - останутся последние 50-т ",
            " If there are more than 50 records, the last 50 remain "};
}

LocalizedText addDrawCaption() {
    return {"добавить", "add"};
}

LocalizedText addDrawHint() {
    return {"Добавить тираж ", "Add a draw "};
}

LocalizedText saveGridCaption() {
    return {"сохранить", "save"};
}

LocalizedText saveGridHint() {
    return {"СОХРАНИТЬ статистику тиражей", "SAVE statistics of draws"};
}

LocalizedText editTableCaption() {
    return {"редактировать", "edit"};
}

LocalizedText editTableHint() {
    return {"Редактировать таблицу тиражей как текст", "Edit the table of draws as text"};
}

LocalizedText printTableCaption() {
    return {"печатать", "print"};
}

LocalizedText printTableHint() {
    return {"Распечатать таблицу статистики тиражей", "Print table of statistics of draws"};
}

LocalizedText reverseLinesHint() {
    return {"Обратная сортировка по дате", "Reverse sorting by date"};
}

// Same words as saveGridCaption, but for the panel's own button, so either caption can change
// alone.
LocalizedText savePanelCaption() {
    return {"сохранить", "save"};
}

LocalizedText savePanelHint() {
    return {"Сохранить записи как таблицу тиражей", "Save the records as the table of draws"};
}

LocalizedText closePanelCaption() {
    return {" X", " X"};
}

LocalizedText closePanelHint() {
    return {"Закрыть без сохранения", "Close without saving"};
}

LocalizedText panelHelpHint() {
    return {"Помощь + пример", "Help + example"};
}

} // namespace quorvex::texts
