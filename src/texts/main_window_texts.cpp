#include "texts/main_window_texts.h"

#include "texts/forecast_texts.h"
#include "texts/strength_texts.h"

#include <array>

namespace quorvex::texts {
namespace {

using enum ControlTextKind;

const LocalizedText helpImageHint{"Помощь + пример", "Help + example"};
const LocalizedText saveSetupHint{"СОХРАНИТЬ Базу фильтров и дату прогноза",
                                  "To save base of filters and date of the forecast"};
const LocalizedText conditionItemHint{"Выбрать условие", "Select the condition"};

// The help images of the filter pages and of the main window's boxes.
constexpr std::array<std::string_view, 21> helpImages{
    "Image16", "Image17", "Image22", "Image38", "Image39", "Image40",  "Image41",
    "Image42", "Image47", "Image48", "Image49", "Image50", "Image51",  "Image52",
    "Image53", "Image54", "Image55", "Image56", "Image59", "Image197", "Image199"};

std::vector<ControlText> buildControlTexts() {
    std::vector<ControlText> table = {
        {"StaticText1", Caption, {" Удачи !!!", " Good luck !!!"}},
        {"StaticText23", Caption, {"Меню", "Menu"}},
        {"N28", Caption, {"Меню", "Menu"}},
        {"N26", Caption, {"Открыть Файл Фильтров", "Open filters file"}},
        {"N25", Caption, {"Сохранить Файл Фильтров", "Save filters file"}},
        {"N9", Caption, {"Статистику тиражей сохранить", "Save draws statistics"}},
        {"ImportDraws", Caption, {"Импорт тиражей…", "Import draws…"}},
        {"ExportDraws", Caption, {"Экспорт тиражей…", "Export draws…"}},
        {"UndoImport", Caption, {"Отменить импорт", "Undo import"}},
        {"SetupStrength", Caption, setupStrengthMenuItem()},
        {"N15", Caption, {"Помощь", "Help"}},
        {"N23", Caption, {"Фильтры", "Filters"}},
        {"N19", Caption, {"Сайт программы", "Program website"}},
        {"N12", Caption, {"Выход", "Close"}},
        {"StaticText106", Caption, {"О программе", "About"}},
        {"StaticText14", Caption, {"Лотерея", "Lottery"}},
        {"StaticText171", Caption, {"Лотерея", "Lottery"}},
        {"StaticText171", Hint, {"Выбрать лотерею", "Choose the lottery"}},
        {"StaticText138", Caption, {"Блокнот", "Notepad"}},
        {"Label87", Caption, {"Файл фокусировки:", "Focus file:"}},
        {"Image23", Hint, {"Russian", "Russian"}},
        {"Image25", Hint, {"English", "English"}},
        {"GroupBox2", Caption, {"  Результат работы фильтра  ", " The result of the filter  "}},
        {"GroupBox5", Caption, {" Дата тиража ", " Date of the draw "}},
        {"GroupBox7", Caption, {"  Работа с программой  ", "How to use"}},
        {"BitBtn17", Caption, {"объединить", "combining filters"}},
        {"BitBtn17", Hint, forecastButtonHint()},
        {"StopForecast", Caption, stopForecastCaption()},
        {"StopForecast", Hint, stopForecastHint()},
        {"Label93", Caption, {" чисел осталось :", " numbers left :"}},
        {"Label94", Caption, {" перестановок :", " combinations :"}},
        {"Label95", Caption, {"фильтров:", "filters:"}},
        {"BitBtn275", Caption, {" наложение", "combination"}},
        {"BitBtn275",
         Hint,
         {"Накладываются графики выбранных фильтров", "Charts of the enabled filters overlaid"}},
        {"BitBtn225", Caption, {"все->clik", "all->click"}},
        {"BitBtn225", Hint, {"Пересчитать все включённые фильтры", "Run every enabled filter again"}},
        {"BitBtn312", Caption, {"Print", "Print"}},
        {"BitBtn312", Hint, {"Предварительный просмотр графика", "Print preview of the chart"}},
        {"BitBtn278", Hint, {"Полоса +1", "Band +1"}},
        {"BitBtn279", Hint, {"Полоса -1", "Band -1"}},
        {"StaticText168", Hint, {"Полоса над базой для условия \"=\"", "Band above the base for \"=\""}},
        {"Label48", Caption, {"День недели =>>", "Week day =>>"}},
        {"CheckBox241",
         Hint,
         {"Отметить тиражи в день недели даты прогноза", "Mark the draws on the forecast date's weekday"}},
        {"Label50", Hint, {"Фильтров включено в прогноз", "Filters enabled for the forecast"}},
        {"Label89", Hint, {"Тиражей прошло через фильтр", "Draws the filter lets through"}},
        {"StaticText3", Hint, {"Количество попаданий", "Number of hits"}},
        {"GroupBox8",
         Hint,
         {"Выбрать тираж для определения итоговых комбинаций", "Choose the draws for the number frequency"}},
        {"Label90", Caption, {"в последних :", "in the last :"}},
        {"Label91", Caption, {"тиражах", "draws"}},
        {"BitBtn277", Caption, {"получить", "get"}},
        {"Image13", Hint, saveSetupHint},
        {"n1", Hint, conditionItemHint},
        {"n2", Hint, conditionItemHint},
        {"n3", Hint, conditionItemHint},
        {"N8", Hint, conditionItemHint},
        {"n4", Hint, conditionItemHint},
        {"n5", Hint, conditionItemHint},
    };
    for (std::string_view image : helpImages) {
        table.push_back({image, Hint, helpImageHint});
    }
    return table;
}

} // namespace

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

std::vector<std::string> drawGridHeadings(Language language, int numbersPerDraw) {
    std::vector<std::string> headings =
        language == Language::Russian
            ? std::vector<std::string>{"N п/п", "", " Дата ", "1-е", "2-е", "3-е", "4-е", "5-е", "6-е"}
            : std::vector<std::string>{"#", "", " Date ", "1st", "2nd", "3d", "4th", "5th", "6th"};
    headings.resize(numbersPerDraw + 3);
    return headings;
}

std::span<const ControlText> mainWindowControlTexts() {
    static const std::vector<ControlText> table = buildControlTexts();
    return table;
}

LocalizedText mainWindowTitle() {
    return {"Quorvex - лото 5.6", "Quorvex - lotto 5.6.2"};
}

LocalizedText mainWindowTitleAfterOpen() {
    return {"Quorvex - лото 5.6.2", "Quorvex - Lotto 5.6.2"};
}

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

LocalizedText noFocusFilesForLottery() {
    return {
        "Для выбранной лотереи нет файлов фокусировки.\nНастройте фильтры и сохраните фокусировку под "
        "любым именем",
        "No focus files for the selected lottery. \nSet up filters and keep the focus file under any name"};
}

LocalizedText unsavedWorkQuestion(bool drawEdits, bool filterSettings) {
    LocalizedText question;
    if (drawEdits) {
        question.ru += "Изменения в таблице тиражей не сохранены.\n";
        question.en += "The draw table has changes that are not saved.\n";
    }
    if (filterSettings) {
        question.ru += "Настройки фильтров изменены после чтения или сохранения файла фокусировки.\n";
        question.en += "The filter settings have changed since the focus file was read or saved.\n";
    }
    question.ru += "Сохранить изменения?";
    question.en += "Save the changes?";
    return question;
}

std::array<LocalizedText, 3> unsavedWorkButtons() {
    return {LocalizedText{"Сохранить", "Save"}, LocalizedText{"Не сохранять", "Discard"},
            LocalizedText{"Отмена", "Cancel"}};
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
