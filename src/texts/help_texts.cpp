/*
 * Supplies the help window's topics, the captions of the tips switch, the about box and the
 * notebook, and the program information message. Topics live in two tables, one for each language,
 * built on first use and then read in place; helpTopic picks the table by language and the entry
 * by position, so both tables must keep the same order. The switch captions are also read back:
 * tipsCaptionSaysOff recovers the state from the wording that tipsSwitchCaption chose, which ties
 * those texts to the search strings.
 */
#include "texts/help_texts.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace quorvex::texts {
namespace {

using Lines = std::vector<std::string_view>;

// Joins several blocks of lines into one topic, so that a shared block can stand before, between
// or after a page's own lines. The parts keep their order: the Russian page for the first ranked
// position is 2 own lines, 6 shared ones and 1 closing line, 9 in all. The lines are views, so the
// text behind them has to outlive the topic; the tables below pass string literals, which last for
// the whole run.
HelpTopic makeTopic(std::string_view title, std::initializer_list<Lines> parts) {
    // The title is set here and the lines start empty, so a topic given no parts would have a
    // title and no text.
    HelpTopic result{title, {}};
    for (const Lines& part : parts) {
        // Appending at the end keeps the order of the parts. An empty part adds nothing, whereas a
        // part holding an empty string adds a blank line.
        result.lines.insert(result.lines.end(), part.begin(), part.end());
    }
    return result;
}

// The table is a function-local static: it is built on the first call, the language runtime makes
// that safe when several threads arrive together, and later calls return the same object. The
// shared block is declared before the table because the table's initialiser reads it. Topics 4 and
// 5, the digits and static pages, spell out their own version of these instructions, so an edit to
// the shared block does not reach them.
const std::vector<HelpTopic>& russianTopics() {
    // The lines every filter page's topic shares.
    static const Lines blockR = {
        "- На этой странице по очереди настраиваем фильтры,",
        "для этого анализируем поведение кривых для каждого фильтра и, по возможности,",
        "- устанавливаем ЗНАЧЕНИЕ ПАРАМЕТРА и УСЛОВИЕ для каждого фильтра,",
        "- если для какого-либо фильтра считаем, что выбор сделан верно, то включаем этот фильтр в "
        "обработку. ",
        "- для этого нажимаем \"галочку\" слева от кнопки фильтра.",
        "- Если хотим посмотреть сколько престановок получится из выбранных чисел, с учетом включенных "
        "фильтров, то в блоке #2 нажимаем кнопку \"фильтры объединить\".",
    };
    // The position in this list is the topic number that helpTopic takes. There are 19 entries, 0
    // to 18: 0 is the draw statistics, 10 to 15 are the pages for the first to the sixth ranked
    // position, and 18 is the weekday mode. Inserting or moving an entry renumbers those after it,
    // so the same change is needed in the English table and in the numbers callers pass. Within an
    // entry a comma ends a displayed line; literals that follow each other without a comma are
    // joined into one line, which is how long lines are wrapped here.
    static const std::vector<HelpTopic> topics{
        makeTopic("- статистика тиражей", {Lines{"- кнопка \"добавить\" - добавляем тираж в таблицу,",
                                                 "- кнопка \"редактировать\" - редактируем таблицу,",
                                                 "- кнопка \"сохранить\" - сохраняем таблицу тиражей в файл,",
                                                 "- кнопка \"печатать\" - выводим таблицу тиражей на печать,",
                                                 "- максимальное количество записей в таблице = 50-ти,",
                                                 "- если в таблице сделано более 50-ти записей (строк), ",
                                                 "  то после сохранения останутся ПОСЛЕДНИЕ 50-т."}}),
        makeTopic("- выбор даты прогноза",
                  {Lines{" для этого используем КАЛЕНДАРЬ.",
                         "- на календаре выбираем нужный месяц и нужную дату и \"кликаем\" на ней,",
                         "- на вопрос программы \"Выключить ВСЕ выбранные фильтры?\" нажимаем \"ДА\"",
                         "- на вопрос программы \"Удалить ВСЕ выбранные графики?\" нажимаем \"ДА\"",
                         "- сделав так, мы НЕ будем использовать сделанные ранее  настройки фильтров ",
                         "-  и удалим все графики, подготовленные для вывода на печать."}}),
        makeTopic(
            "- выбор чисел для игры",
            {Lines{
                "- На этой странице,- клик на любом числе показывает статистику выпадений этого числа в "
                "тиражах ",
                "- На этой странице,- отмечаем \"галочками\" числа, которые, как мы считаем, будут играть в "
                "выбранном тираже,",
                "- одновременно на графике смотрим, как отмеченные числа играли в предыдущих тиражах.",
                "- для того, чтобы СПЕЦИАЛЬНО получить график выбранных чисел, - нажимаем кнопку \"ГРАФИК\".",
                "- Если хотим посмотреть сколько престановок получится из выбранных чисел, то в блоке #2 "
                "нажимаем кнопку \"фильтры объединить\"."}}),
        makeTopic("- Числа УДАЧИ",
                  {Lines{" Здесь - введите свою дату рождения и", " \"дату рождения\" своей лотереи.",
                         " На закладке отображаются: ", " - графики Ваших биоритмов.",
                         " - дни Удачи в финансах.", " - удачные дни недели,",
                         " - порядковые дни от дня рождения.", " - нумерологическая связь Ваших текущих дней",
                         " - с порядковыми днями от \"дня рождения\" лотереи"}}),
        makeTopic(
            "- Страница \"ЦИФРЫ\". выбор цифр для игры",
            {Lines{"- На этой странице фильтры дают возможность увидеть, как ведут себя ЦИФРЫ тиражей и",
                   "числа, взятые по модулю. То есть остатки от деления чисел тиража на некоторые числа.",
                   "- По очереди настраиваем фильтры, -",
                   "- для этого анализируем поведение кривых для каждого фильтра и, по возможности,",
                   "- устанавливаем ЗНАЧЕНИЕ ПАРАМЕТРА и УСЛОВИЕ для каждого фильтра,",
                   "- если для какого-либо фильтра считаем, что выбор сделан верно, то включаем этот "
                   "фильтр в обработку. ",
                   "- для этого нажимаем \"галочку\" слева от кнопки фильтра.",
                   "- Если хотим посмотреть сколько престановок получится из выбранных чисел, с учетом "
                   "включенных фильтров, то в блоке #2 нажимаем кнопку \"фильтры объединить\"."}}),
        makeTopic("- Страница \"статические\". Анализ чисел",
                  {Lines{"- На этой странице по очереди настраиваем фильтры.",
                         "- Анализируем поведение кривых для каждого фильтра и, по возможности,",
                         "  устанавливаем ЗНАЧЕНИЕ ПАРАМЕТРА и УСЛОВИЕ для каждого фильтра.",
                         "- Если для какого-либо фильтра считаем, что выбор сделан верно, то включаем этот "
                         "фильтр в обработку. ",
                         "  для этого нажимаем \"галочку\" слева от кнопки фильтра.",
                         "- Если хотим посмотреть сколько престановок получится из выбранных чисел, с учетом "
                         "включенных фильтров, то в блоке #2 нажимаем кнопку \"фильтры объединить\"."}}),
        makeTopic("- Страница \"числа в рядах\". Анализ чисел",
                  {Lines{"- На этой странице фильтры дают возможность увидеть, как проявляют себя в тиражах "
                         "числа, взятые из разных числовых рядов."},
                   blockR}),
        makeTopic("- Страница \"n (ранж.) и дата\". Анализ чисел и даты",
                  {Lines{"- Фильтры на этой странице дают возможность увидеть, как связаны между собой числа "
                         "даты тиража и числа тиража, пронумерованные по возрастанию."},
                   blockR}),
        makeTopic("- Страница \"повторы\". Анализ чисел",
                  {Lines{"- Фильтры на этой странице дают возможность увидеть, как связаны между собой числа "
                         "каждого тиража и числа предыдущих тиражей."},
                   blockR}),
        makeTopic(
            "- Страница \"разности\". Анализ чисел",
            {Lines{"- Фильтры на этой странице дают возможность увидеть, как связаны между собой разные "
                   "числа каждого тиража между собой."},
             blockR}),
        makeTopic(
            "- Страница \"1-я поз ранж.\". Анализ чисел",
            {Lines{"- Фильтр \"Дата тир.|mod=9\" - (1-я поз. ранжированного тиража) по mod=9 и (дата "
                   "тиража) по mod=9",
                   "- Остальные фильтры на этой странице дают возможность увидеть связь между минимальным "
                   "числом тиража (первая позиция в ранжированном тираже) с остальными числами каждого "
                   "тиража."},
             blockR,
             Lines{"- Если хотим посмотреть как ведет себя минимальное число, то включаем фильтр \"n min\" "
                   "на странице \"статические\"."}}),
        makeTopic(
            "- Страница \"2-я поз ранж.\". Анализ чисел",
            {Lines{"- Если хотим посмотреть как ведет себя САМО ВТОРОЕ число, то включаем фильтр \"2-я "
                   "позиция\" на ЭТОЙ ЖЕ странице.",
                   "- Остальные фильтры на этой странице дают возможность увидеть связь между ВТОРЫМ по "
                   "возрастанию числом тиража (вторая позиция в ранжированном тираже) с остальными числами "
                   "каждого тиража."},
             blockR}),
        makeTopic(
            "- Страница \"3-я поз ранж.\". Анализ чисел",
            {Lines{"- Если хотим посмотреть как ведет себя САМО ТРЕТЬЕ число, то включаем фильтр \"3-я "
                   "позиция\" на ЭТОЙ ЖЕ странице.",
                   "- Остальные фильтры на этой странице дают возможность увидеть связь между ТРЕТЬИМ по "
                   "возрастанию числом тиража (третья позиция в ранжированном тираже) с остальными числами "
                   "каждого тиража."},
             blockR}),
        makeTopic(
            "- Страница \"4-я поз ранж.\". Анализ чисел",
            {Lines{"- Если хотим посмотреть как ведет себя САМО ЧЕТВЕРТОЕ число, то включаем фильтр \"4-я "
                   "позиция\" на ЭТОЙ ЖЕ странице.",
                   "- Остальные фильтры на этой странице дают возможность увидеть связь между ЧЕТВЕРТЫМ по "
                   "возрастанию числом тиража (четвертая позиция в ранжированном тираже) с остальными "
                   "числами каждого тиража."},
             blockR}),
        makeTopic(
            "- Страница \"5-я поз ранж.\". Анализ чисел",
            {Lines{"- Если хотим посмотреть как ведет себя САМО ПЯТОЕ число, то включаем фильтр \"5-я "
                   "позиция\" на ЭТОЙ ЖЕ странице.",
                   "- Остальные фильтры на этой странице дают возможность увидеть связь между ПЯТЫМ по "
                   "возрастанию числом тиража (пятая позиция в ранжированном тираже) с остальными числами "
                   "каждого тиража."},
             blockR}),
        makeTopic(
            "- Страница \"6-я поз ранж.\". Анализ чисел",
            {Lines{
                 "- Фильтр - (дата тир.|mod=9) - 6-я позиция ранжир. тиража по мод=9 и Дата тиража по мод=9",
                 "- Фильтр - (дата|9 и числа тир) - количество совпадений чисел тиража (mod=9) и полной Даты "
                 "(mod=9)",
                 "- Остальные фильтры на этой странице дают возможность увидеть связь между ШЕСТЫМ по "
                 "возрастанию числом тиража (шестая позиция в ранжированном тираже) с остальными числами "
                 "каждого тиража."},
             blockR,
             Lines{"- Если хотим посмотреть как ведет себя САМО ШЕСТОЕ число, то включаем фильтр \"n- max\" "
                   "на странице \"статические\"."}}),
        makeTopic(
            "- Исполнительная кнопка \"Фильтры объединить\".",
            {Lines{
                "",
                "- При нажатии этой кнопки программа просматривает ВСЕ перестановки лотереи и вычеркивает "
                "те перестановки, которые НЕ ПРОХОДЯТ по ВЫБРАННЫМ ПАРАМЕТРАМ и ВЫБРАННЫМ УСЛОВИЯМ для "
                "ВЫБРАННЫХ ФИЛЬТРОВ.",
                "- Результаты обработки, т.е. оставшиеся перестановки отображаются в таблице перестановок.",
                "- Таблица результирующих перестановок находится в ВЕРХНЕМ ЛЕВОМ УГЛУ экрана."}}),
        makeTopic(
            "- Блок Графического сложения фильтров.",
            {Lines{"", "- При обработке статистики ЛЮБЫМ фильтром результат отображается на этой панели.",
                   "Если условия фильтра выполняются для некоторого тиража, то порядковый номер этого "
                   "тиража в строке ИМЕЕТ ЖЕЛТЫЙ ЦВЕТ",
                   "Если же условия фильтра НЕ выполняются для некоторого тиража, то порядковый номер "
                   "этого тиража в строке ИМЕЕТ КРАСНЫЙ ЦВЕТ",
                   "- При нажатии кнопки \"НАЛОЖЕНИЕ\" программа ОБЪЕДИНИТ результаты работы ВСЕХ "
                   "ВЫБРАННЫХ фильтров"}}),
        makeTopic("- День недели.", {Lines{"", "- При включенном режиме на графике отображаются дни недели,",
                                           "  совпадающие с днем недели для даты прогноза ."}}),
    };
    // Returns a reference to the static table, not a copy, so entries handed out by helpTopic stay
    // valid after the call.
    return topics;
}

// The English counterpart of russianTopics, built separately on its own first call, so a run that
// asks for one language does not build the other table. The two have to agree in the number and
// order of topics, but not in the lines of a topic: the page for the first ranked position has 8
// lines here and 9 in Russian. A line number from one language therefore cannot be used in the
// other.
const std::vector<HelpTopic>& englishTopics() {
    // Six lines that are copied into the topics when the table is built. The static page uses this
    // block too, unlike its Russian counterpart; the digits page, topic 4, still has its own
    // wording and must be edited separately.
    static const Lines blockE = {
        "- Set up filters one by one.",
        "- Analyze the behavior of the chart for each filter",
        "- set the value of parameters and conditions for each filter.",
        "- Turn on the filter in the process, if we assume for it, that choice is made right.",
        "- Click \"check\" button to the left of the filter for that.",
        "- Click \"filters together\" button in block #2, if we want to see how many combinations obtained "
        "from selected numbers, taking into account the included filters.",
    };
    static const std::vector<HelpTopic> topics{
        makeTopic(
            "- statistics of a draws",
            {Lines{"- \"add\" button  - add numbers of the draw to the table",
                   "- \"edit\" button - edit table of a draws",
                   "- \"save\" button - save table of a draws to the file",
                   "- \"print\" button - print table of a draws,",
                   "- the maximum number of entries in the table = 50",
                   "- if the table is made of more than 50 records (rows)", "- after saving will LAST 50."}}),
        makeTopic(
            "- the choice of the date for forecast",
            {Lines{"- choose any date for the forecast,", "- use the calendar for it .",
                   "- select the desired month, and the desired date on the calendar and the \"click\" on it",
                   "- the question of the \"Disable all selected filters?\" Click \"YES\"",
                   "- the question of the \"delete all the graphics?\" Click \"YES\"",
                   "- in this case, we will not use the filter settings made \u200B\u200Bearlier",
                   "- and delete all the graphics prepared for print."}}),
        makeTopic(
            "- the choice of numbers for the game",
            {Lines{"- open the page \"select number\" in block #1.",
                   "- on this page - click on any number of statistics shows win numbers in draws",
                   "- on this page - note the \"tick\" number, which will win in the forecast draw, as we "
                   "believe",
                   "- look at the chart, as marked numbers played in previous draws.",
                   "- click on the \"Chart\" in order to get chart for SPECIALLY selected draws.",
                   "- click \"filters together\" in block #2, if you want to see how many combinations "
                   "obtained from selected numbers.\""}}),
        makeTopic("- Numbers of LUCK",
                  {Lines{"Here - enter your date of birth", "and \"birth date\" of your lottery.",
                         "Tab displays:", "- your biorhythms charts,", "- days of fun in finance,",
                         "- a good day of the week,", "- the sequence of the days from the birth,",
                         "- numerological link your current days",
                         "- with the order of the \"birthday\" of lottery"}}),
        makeTopic(
            "- Page, \"Digits.\" The choice of igits for the game",
            {Lines{
                "- Filters make it possible to see the digits and", "number of a draw taken modulo the page.",
                "The numbers, taken modulo are the remnants of the division of draw numbers at some numbers.",
                "- Set up filters one by one.", "- Analyze the behavior of the chart for each filter.",
                "- Set the value of parameters and conditions for each filter.",
                "- Turn on the filter in the process, if we assume for it, that choice is made right.",
                "- Click \"check\" button to the left of the filter for that.",
                "- Click \"filters together\" button in block #2, if we want to see how many combinations "
                "obtained from selected numbers, taking into account the included filters."}}),
        makeTopic("- Page \"static.\" The analysis of numbers",
                  {Lines{"- On this page to a queue set up filters."}, blockE}),
        makeTopic("- Page \"numbers from a ranks.\" The analysis of numbers",
                  {Lines{"- on this page filters make it possible to see the numbers of the draw, and the "
                         "numbers from a different number ranks."},
                   blockE}),
        makeTopic(
            "- Page \"n (rank) and the date.\" The analysis of numbers and dates",
            {Lines{"- Filters on this page show the relationship ranked numbers of a adraw and numbers of "
                   "a dates."},
             blockE}),
        makeTopic("- Page reruns. \"The analysis of numbers",
                  {Lines{"- Filters on this page show the relationship numbers of the draw and numbers of a "
                         "previous draw."},
                   blockE}),
        makeTopic(
            "- Page \"difference.\" The analysis of numbers",
            {Lines{"- Filters on this page show the relationship between the numbers of a draw for each "
                   "other."},
             blockE}),
        makeTopic(
            "- Page \"1st pos. ranking.\". The analysis of numbers",
            {Lines{"- Filter \"date of draw|mod=9\"->> (1-st position of the ranked draw) by mod=9 and "
                   "(date of the draw by mod=9)",
                   "- Filters on this page show the relationship between the minimum number of a draw (the "
                   "first position in the ranking draw) with the rest of the numbers of each draw."},
             blockE}),
        makeTopic(
            "- Page \"2nd ranking pos.\". The analysis of numbers",
            {Lines{"- Turn on filter \"2nd position\" on this page if you want to see the second ranking "
                   "number.",
                   "- Other filters on this page provide an opportunity to see the relationship between "
                   "second rankig number in draw with the real numbers of the draw."},
             blockE}),
        makeTopic(
            "- Page \"3d ranking pos.\". The analysis of numbers",
            {Lines{
                 "- Turn on filter \"3d position\" on this page if you want to see the third ranking number.",
                 "- Other filters on this page provide an opportunity to see the relationship between third "
                 "rankig number in draw with the real numbers of the draw."},
             blockE}),
        makeTopic(
            "- Page \"4th ranking pos.\". The analysis of numbers",
            {Lines{"- Turn on filter \"4th position\" on this page if you want to see the fourth ranking "
                   "number.",
                   "- Other filters on this page provide an opportunity to see the relationship between "
                   "the fourth rankig number in a draw with the real numbers of the draw."},
             blockE}),
        makeTopic(
            "- Page \"5th ranking pos.\". The analysis of numbers",
            {Lines{"- Turn on filter \"5th position\" on this page if you want to see the fifth ranking "
                   "number.",
                   "- Other filters on this page provide an opportunity to see the relationship between "
                   "the fifth rankig number in a draw with the real numbers of the draw."},
             blockE}),
        makeTopic(
            "- Page \"6th ranking pos.\". The analysis of numbers",
            {Lines{"- Turn on filter \"n max\" on page \"static\", if you want to see the maximum number "
                   "in draw.",
                   "- Filter - (Draw date|mod=9), if you want to see the relationship between 6th number "
                   "of the ranked draw by mod=9 and date of the draw by mod=9",
                   "- Filter - (Date|9+digits|9), if you want to see the relationship between the total "
                   "NUMBER of the draw date (by |mod9|) and ALL the numbers of the draw by the |mod9|.",
                   "- Other filters on this page provide an opportunity to see the relationship between "
                   "the sixth ranked number in a draw with the real numbers of the draw."},
             blockE}),
        makeTopic(
            "- Executive Button \"Filters combine.\"",
            {Lines{"",
                   "- When this button is pressed, the program scans all combinations of the lottery and "
                   "deletes those combinations that do not go to settings and select the conditions for "
                   "the filter.",
                   "- The results of processing, ie, the remaining combinations are shown in the table of "
                   "combinations.",
                   "- Table of the resulting combinations is in the upper left corner of the screen."}}),
        makeTopic(
            "- adding a graphical block filters.",
            {Lines{"", "- Processing statistics ANY filter result is shown in this panel.",
                   "If the filter criteria are satisfied for a draw, then the serial number of this draw "
                   "in the line is yellow",
                   "If the filter condition is not satisfied for a draw, then the serial number of this "
                   "draw in the line is red",
                   "- When you click the \"overlay\" programs combine the results of all the selected "
                   "filter together"}}),
        makeTopic("- Week day.", {Lines{"", "- Days of the week, coinciding with the day to forecast",
                                        "- are displayed on the chart when the mode."}}),
    };
    // As in the Russian table, the result refers to the static object, which is const and so never
    // reallocates under a reference already handed out.
    return topics;
}

constexpr std::string_view copyrightYears = "2009-2013";

} // namespace

// Looks a topic up by its zero-based position and throws std::out_of_range when there is no such
// entry: 0 and 18 are valid, -1 and 19 are not. The result refers to an entry of a static table,
// so the caller can keep the reference while the program runs and has nothing to free.
const HelpTopic& helpTopic(int topic, Language language) {
    // Any value other than Russian selects the English table. Both functions return const
    // references of the same type, so the conditional expression yields the table itself and not a
    // temporary. If either returned by value, this would bind to a local copy and the reference
    // returned below would dangle.
    const auto& topics = language == Language::Russian ? russianTopics() : englishTopics();
    // The size is converted to int so that the comparison is signed. Against the unsigned size a
    // negative topic would be converted to a huge value; here the first test catches it
    // explicitly.
    if (topic < 0 || topic >= static_cast<int>(topics.size())) {
        // The rejected number goes into the message, for example "help topic 19", which points to
        // the caller that passed it.
        throw std::out_of_range("help topic " + std::to_string(topic));
    }
    // The cast to an unsigned index is harmless at this point because the test above has ruled out
    // negative values. Without that test operator[] would not detect a bad index.
    return topics[static_cast<std::size_t>(topic)];
}

LocalizedText helpImageHint() {
    return {"Помощь + пример", "Help + example"};
}

LocalizedText helpBoxCaption() {
    // The spaces around the Russian caption are part of the text; the English one has none.
    return {"  Работа с программой  ", "How to use"};
}

LocalizedText helpBoxCloseCaption() {
    return {"Закрыть", "Close"};
}

// The caption while tips are shown and the switch has not been used yet. It differs from
// tipsOnCaption in the English text alone, "Tips off" against "Tips Off"; the Russian texts are
// identical.
LocalizedText tipsCaptionAtStart() {
    return {"Подсказки вЫключить", "Tips off"};
}

// The caption while tips are shown after the switch has been used. It names what a press will do,
// not the current state, so it offers to turn the tips off.
LocalizedText tipsOnCaption() {
    return {"Подсказки вЫключить", "Tips Off"};
}

// The caption while tips are hidden, offering to turn them on. Its wording is what
// tipsCaptionSaysOff searches for: the Russian text must keep "включить" and the English one "On",
// or the hidden state will no longer be recognised.
LocalizedText tipsOffCaption() {
    return {"Подсказки включить", "Tips On"};
}

// Chooses the caption from the state of the tips and from whether the switch has been used. In
// English, hidden tips give "Tips On", shown tips give "Tips Off" after use and "Tips off" before
// it.
LocalizedText tipsSwitchCaption(bool tipsShown, bool used) {
    // Tested first because the hidden state has a single caption, whatever the value of used.
    if (!tipsShown) {
        return tipsOffCaption();
    }
    // The distinction made here shows in English alone, as the Russian captions for both cases are
    // the same.
    return used ? tipsOnCaption() : tipsCaptionAtStart();
}

// The reverse of tipsSwitchCaption: true means that the tips are hidden, which is when the caption
// offers to turn them on. It needs no language argument because it looks for the Russian and the
// English wording in turn. An empty caption gives false, the same answer as for shown tips.
bool tipsCaptionSaysOff(std::string_view caption) {
    // Both searches are case-sensitive and match anywhere in the caption. "Подсказки вЫключить"
    // does not match, because the extra letter "Ы" after the "в" breaks up "включить"; "Tips Off"
    // and "Tips off" do not match because neither contains "On". A new caption for shown tips must
    // avoid both strings.
    return caption.find("включить") != std::string_view::npos || caption.find("On") != std::string_view::npos;
}

// Fills the about box for one language. The values are given by position, so the two lists have to
// follow the field order of AboutTexts: a new or moved field must be changed in both, and a swap
// between two text fields would still compile.
AboutTexts aboutTexts(Language language) {
    // Built once ahead of the branch, since this line is the same in both languages. The
    // conversion to std::string lets the address be joined to the prefix with +.
    const std::string email = "e-mail: " + std::string(makerEmail);
    // Russian is the special case and the return below serves any other value, the same fallback
    // as in helpTopic and userGuideFile.
    if (language == Language::Russian) {
        return {"О программе ", "Quorvex - лото",
                "ver. 5.6.2",   "© Quorvex, " + std::string(copyrightYears) + ". Все права защищены.",
                email,          "Руководство пользователя (F1)",
                "Удачи ВСЕМ",   "X"};
    }
    return {"About",       "Quorvex - lotto",
            "ver. 5.6.2",  "© Quorvex, " + std::string(copyrightYears) + ". All rights reserved.",
            email,         "User guide (F1)",
            "Good luck !", "X"};
}

// Takes no language and returns the Russian word alone, unlike the captions above that come as a
// pair.
std::string notebookCaption() {
    return "Блокнот";
}

// Adds the lottery's name to the notebook caption, again in Russian whatever the program's
// language. The name is used as given: an empty one leaves the caption ending in a space after
// "Лотерея".
std::string notebookCaptionForLottery(std::string_view lotteryName) {
    return "Блокнот. Лотерея " + std::string(lotteryName);
}

// One message that carries both languages, Russian above the dashed rule and English below it, so
// it needs no language argument. Its program and version lines are literals of their own, separate
// from those in aboutTexts, and a change there does not carry over to here.
std::string programInformationMessage() {
    const std::string years(copyrightYears);
    // The neighbouring literals are merged before any + is applied, so each run of lines acts as
    // one operand next to the years. The line breaks are written out as \n, and the last line has
    // none.
    return "Quorvex - лото 6x45.4.1\n"
           "© Quorvex, " +
           years +
           ". Все права защищены.\n"
           "Россия, 2013\n"
           "----------------------------------------\n"
           "Quorvex - lotto 6x45.4.1\n"
           "© Quorvex, " +
           years +
           ". All rights reserved.\n"
           "Russia, 2013";
}

// Gives a relative path with forward slashes, so whoever opens the guide has to resolve it against
// the right folder. The view refers to a string literal and stays valid after the call. The
// function does not check that the file exists.
std::string_view userGuideFile(Language language) {
    // Language and file name are tied together here, so renaming a guide or its folder means
    // changing the matching literal. Any value other than Russian leads to the English guide.
    return language == Language::Russian ? "help_ru/quorvex5x6_help_ru.html"
                                         : "help_en/quorvex5x6_help_en.html";
}

} // namespace quorvex::texts
