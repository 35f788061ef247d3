/*
 * Supplies the main window's wording in Russian and English: controls, menu items, titles, notices
 * and questions. Wording that never varies is gathered once into one structure, which
 * mainWindowTexts() hands out by const reference, while the other functions build a fresh text by
 * value on each call. A localized text holds the Russian first and the English second, so the
 * choice of language is left to whoever shows it; drawGridHeadings() alone takes the language and
 * returns plain strings. The question about unsaved work is the one text assembled from several
 * optional sentences.
 */
#include "texts/main_window_texts.h"

#include "texts/forecast_texts.h"
#include "texts/strength_texts.h"

#include <array>
#include <string>
#include <vector>

namespace quorvex::texts {
namespace {

// Fills the structure by field name, so the order of the lines here doesn't matter. A field added
// to MainWindowTexts without a line here still compiles and simply stays empty in both languages.
// The leading and trailing spaces in the literals are part of the text.
MainWindowTexts buildMainWindowTexts() {
    MainWindowTexts texts;
    texts.greeting = {" Удачи !!!", " Good luck !!!"};
    texts.menuLabel = {"Меню", "Menu"};
    texts.aboutLabel = {"О программе", "About"};
    // The outer braces hold two language pairs: the caption first, then the hint. Swapping the
    // pairs would still compile.
    texts.lotteryLabel = {{"Лотерея", "Lottery"}, {"Выбрать лотерею", "Choose the lottery"}};
    texts.notebookLabel = {"Блокнот", "Notepad"};
    texts.focusFileHeading = {"Файл фокусировки:", "Focus file:"};
    // Both languages get the same word, but each slot has to be filled, since neither falls back
    // on the other here.
    texts.russianFlagHint = {"Russian", "Russian"};
    texts.englishFlagHint = {"English", "English"};

    texts.menuTitle = {"Меню", "Menu"};
    texts.openFocusFile = {"Открыть Файл Фильтров", "Open filters file"};
    texts.saveFocusFile = {"Сохранить Файл Фильтров", "Save filters file"};
    texts.saveDraws = {"Статистику тиражей сохранить", "Save draws statistics"};
    texts.importDraws = {"Импорт тиражей…", "Import draws…"};
    texts.exportDraws = {"Экспорт тиражей…", "Export draws…"};
    texts.undoImport = {"Отменить импорт", "Undo import"};
    // This wording belongs to the strength texts; change it there, not here.
    texts.setupStrength = setupStrengthMenuItem();
    texts.userGuide = {"Помощь", "Help"};
    texts.filtersGuide = {"Фильтры", "Filters"};
    texts.closeProgram = {"Выход", "Close"};
    // Each language's entry is written in that language, so a player finds it whatever the menu speaks.
    texts.englishItem = {"English", "English"};
    texts.russianItem = {"Русский", "Русский"};
    texts.notebookItem = {"Блокнот", "Notepad"};
    texts.aboutItem = {"О программе", "About"};

    texts.filterResultBox = {"  Результат работы фильтра  ", " The result of the filter  "};
    texts.runEveryEnabled = {{"все->clik", "all->click"},
                             {"Пересчитать все включённые фильтры", "Run every enabled filter again"}};
    texts.overlayButton = {
        {" наложение", "combination"},
        {"Накладываются графики выбранных фильтров", "Charts of the enabled filters overlaid"}};
    texts.printPreview = {{"Print", "Print"},
                          {"Предварительный просмотр графика", "Print preview of the chart"}};
    texts.bandUpHint = {"Полоса +1", "Band +1"};
    texts.bandDownHint = {"Полоса -1", "Band -1"};
    texts.bandHint = {"Полоса над базой для условия \"=\"", "Band above the base for \"=\""};
    texts.weekdayHeading = {"День недели =>>", "Week day =>>"};
    texts.weekdayBoxHint = {"Отметить тиражи в день недели даты прогноза",
                            "Mark the draws on the forecast date's weekday"};
    texts.hitCountHint = {"Количество попаданий", "Number of hits"};
    texts.passedDrawsHint = {"Тиражей прошло через фильтр", "Draws the filter lets through"};
    texts.saveSetupHint = {"СОХРАНИТЬ Базу фильтров и дату прогноза",
                           "To save base of filters and date of the forecast"};
    texts.conditionItemHint = {"Выбрать условие", "Select the condition"};

    texts.forecastDateBox = {" Дата тиража ", " Date of the draw "};
    // Only the caption is spelled here. The hint comes from the forecast texts, as do both halves
    // of the stop button on the next line.
    texts.forecastButton = {{"объединить", "combining filters"}, forecastButtonHint()};
    texts.stopForecast = {stopForecastCaption(), stopForecastHint()};
    texts.numbersLeftHeading = {" чисел осталось :", " numbers left :"};
    texts.combinationsHeading = {" перестановок :", " combinations :"};
    texts.filtersHeading = {"фильтров:", "filters:"};
    texts.forecastFilterCountHint = {"Фильтров включено в прогноз", "Filters enabled for the forecast"};

    texts.frequencyToolHint = {"Выбрать тираж для определения итоговых комбинаций",
                               "Choose the draws for the number frequency"};
    // Reads as one phrase with the next field, "in the last : ... draws", so translate the two
    // together.
    texts.frequencyDrawsBefore = {"в последних :", "in the last :"};
    texts.frequencyDrawsAfter = {"тиражах", "draws"};
    texts.frequencyButton = {"получить", "get"};
    return texts;
}

} // namespace

// The structure is built on the first call, and the language guarantees that this happens once
// even if threads race for it. Callers may keep the reference until static objects are destroyed
// at program exit.
const MainWindowTexts& mainWindowTexts() {
    static const MainWindowTexts texts = buildMainWindowTexts();
    return texts;
}

// The numbers are converted once and shared by both languages: 6 and 45 give "6 из 45" and "6 /
// 45". Neither value is checked.
LocalizedText lotteryCaption(int numbersPerDraw, int highestNumber) {
    const std::string k = std::to_string(numbersPerDraw);
    const std::string n = std::to_string(highestNumber);
    return {k + " из " + n, k + " / " + n};
}

LocalizedText lotteryHeading() {
    return {"Лотерея", "Lottery"};
}

LocalizedText filterPageSaveLink() {
    return {"сохр.", "save"};
}

// Starts from the full row for six numbers, three leading columns plus six ordinals, and cuts it
// to length. For 5 numbers the size becomes 8 and the sixth ordinal drops off; for 6 it stays 9. A
// larger count would append empty headings, and one below -3 would make resize() throw. Any
// language other than Russian gets the English row.
std::vector<std::string> drawGridHeadings(Language language, int numbersPerDraw) {
    std::vector<std::string> headings =
        language == Language::Russian
            ? std::vector<std::string>{"N п/п", "", " Дата ", "1-е", "2-е", "3-е", "4-е", "5-е", "6-е"}
            : std::vector<std::string>{"#", "", " Date ", "1st", "2nd", "3d", "4th", "5th", "6th"};
    headings.resize(numbersPerDraw + 3);
    return headings;
}

LocalizedText mainWindowTitle() {
    return {"Quorvex - лото 5.6", "Quorvex - lotto 5.6.2"};
}

LocalizedText mainWindowTitleAfterOpen() {
    return {"Quorvex - лото 5.6.2", "Quorvex - Lotto 5.6.2"};
}

// Ends in a space, so a filter's name can be appended directly.
LocalizedText filterCaptionPrefix() {
    return {"Фильтр: ", "Filter: "};
}

LocalizedText filterNotSelected() {
    return {" Фильтр: не выбран", " Filter: not selected "};
}

LocalizedText selectedFilterResultFoot() {
    return {"Результат работы выбранного фильтра.", "Result of the selected filter."};
}

LocalizedText overlayChartTitle() {
    return {"Обрабатываются ВСЕ ЧИСЛА для ВСЕХ тиражей", "All numbers for all draws are processing"};
}

LocalizedText overlayChartFoot() {
    return {"Количество сделанных ошибок для каждого тиража", "The number of errors made for each draw"};
}

LocalizedText focusFileLoading() {
    return {"Загружается файл фокусировки", "Focus file is loading"};
}

LocalizedText statisticsFileLoaded() {
    return {"Файл статистики загружен", "File of statistics is loaded"};
}

// The view is copied into a string because a string and a string_view can't be joined with +. The
// date goes in exactly as given: "05.03.2024" yields " Forecast for 05.03.2024 ".
LocalizedText forecastGroupCaption(std::string_view forecastDate) {
    const std::string date(forecastDate);
    return {" Прогноз на " + date + " ", " Forecast for " + date + " "};
}

LocalizedText additionalPanelCaption(std::string_view forecastDate) {
    const std::string date(forecastDate);
    return {"Числа - дополнительная панель. Прогноз на " + date + " ",
            "The numbers - additional panel. Forecast for " + date + " "};
}

LocalizedText switchOffAllFiltersQuestion() {
    return {"ВЫКЛЮЧИТЬ ВСЕ ВЫБРАННЫЕ ФИЛЬТРЫ ?", "All selected filters - OFF ?"};
}

LocalizedText focusFileSaveDialogTitle() {
    return {"Сохранение файла фокусировки", "Saving of the focused file"};
}

LocalizedText focusFileOpenDialogTitle() {
    return {"Открыть файл фильтров", "Open filters file"};
}

LocalizedText focusFileSaved() {
    return {"Файл фильтров сохранен", "The file of filters is saved"};
}

LocalizedText focusFileSaveCancelled() {
    return {"Отмена", "Cancellation"};
}

// The \n splits the notice into two displayed lines. The Russian second line is two adjacent
// literals, which the compiler joins, so the space after "под" is needed to keep the words apart.
LocalizedText noFocusFilesForLottery() {
    return {
        "Для выбранной лотереи нет файлов фокусировки.\nНастройте фильтры и сохраните фокусировку под "
        "любым именем",
        "No focus files for the selected lottery. \nSet up filters and keep the focus file under any name"};
}

namespace {

// "a", "a and b", "a, b and c"; Russian lists the same way with "и".
std::string listed(const std::vector<std::string>& parts, std::string_view conjunction) {
    // A separator goes before each part except the first, and the last part takes the conjunction,
    // which must bring its own spaces. With three parts, index 1 gets ", " and index 2 gets " and
    // ", because 2 + 1 equals the size. An empty list gives an empty string.
    std::string list;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (index > 0) {
            list += index + 1 == parts.size() ? std::string(conjunction) : std::string(", ");
        }
        list += parts[index];
    }
    return list;
}

} // namespace

// Up to two sentences are put before the closing question, each ending in a line break. With no
// flag set, only "Save the changes?" remains.
LocalizedText unsavedWorkQuestion(const UnsavedParts& parts) {
    LocalizedText question;
    if (parts.drawEdits) {
        question.ru += "Изменения в таблице тиражей не сохранены.\n";
        question.en += "The draw table has changes that are not saved.\n";
    }
    std::vector<std::string> ru;
    std::vector<std::string> en;
    // Adds to both lists in one step, so they always have the same length and order; that is why
    // the tests below look at the English list alone. The order of the calls is the order in the
    // sentence.
    const auto add = [&](bool changed, const char* russian, const char* english) {
        if (changed) {
            ru.emplace_back(russian);
            en.emplace_back(english);
        }
    };
    add(parts.filterSettings, "настройки фильтров", "filter settings");
    add(parts.numbers, "выбранные числа", "chosen numbers");
    add(parts.luckDates, "даты страницы удачи", "luck dates");
    add(parts.notebook, "текст блокнота", "notebook text");
    if (!en.empty()) {
        question.ru += "После чтения или сохранения файла фокусировки изменены: " + listed(ru, " и ") + ".\n";
        // "notebook text" is the only singular part, so "has" fits only when it stands alone.
        // Filter settings plus notebook give "The filter settings and notebook text have changed
        // ...". The Russian sentence puts its verb before the list and needs no such choice.
        const std::string verb = en.size() == 1 && parts.notebook ? " has" : " have";
        question.en +=
            "The " + listed(en, " and ") + verb + " changed since the focus file was read or saved.\n";
    }
    question.ru += "Сохранить изменения?";
    question.en += "Save the changes?";
    return question;
}

// The English title is the shared constant from the header, so a change there shows up here; the
// Russian one is spelled out separately.
LocalizedText messageBoxTitle() {
    return {"Quorvex - Лото 5.6.2", applicationTitle};
}

// The letter after & is the mnemonic: С, Н, О in Russian and S, D, C in English, so a new wording
// must not repeat a letter within its language. LocalizedText is written out because bare nested
// braces would be taken for the array's own inner storage and fail to compile.
std::array<LocalizedText, 3> unsavedWorkButtons() {
    return {LocalizedText{"&Сохранить", "&Save"}, LocalizedText{"&Не сохранять", "&Discard"},
            LocalizedText{"&Отмена", "&Cancel"}};
}

LocalizedText printPreviewUnavailable() {
    return {"Печать недоступна: в системе нет принтера",
            "Printing is not available: no printer is installed"};
}

} // namespace quorvex::texts

namespace quorvex::texts {
LocalizedText filterUnknown() {
    return {"Фильтр: ?", "Filter: ?"};
}
} // namespace quorvex::texts
