/*
 * Supplies the wording of the biorhythm, compatibility and numerology page, along with its date
 * texts, error messages, chart titles and menu captions. Fixed labels sit in one shared object
 * built once, while texts that depend on a date, grade or modulus are composed anew at each call.
 * The month tables feed monthName, which in turn feeds dateWithMonthName. Month and grade count
 * from 1 and are shifted to array indexes here.
 */
#include "texts/luck_texts.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

namespace quorvex::texts {
namespace {

// January is at index 0, so a month is looked up at month - 1. Both tables must keep this order.
constexpr std::array<std::string_view, 12> monthNamesRu{"январь",   "февраль", "март",   "апрель",
                                                        "май",      "июнь",    "июль",   "август",
                                                        "сентябрь", "октябрь", "ноябрь", "декабрь"};
constexpr std::array<std::string_view, 12> monthNamesEn{"january",   "february", "marth",    "april",
                                                        "may",       "june",     "jule",     "august",
                                                        "september", "october",  "november", "december"};

// Pads to at least two digits but never cuts: 7 gives "07", 123 stays "123".
std::string twoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

} // namespace

// The static object is built at the first call and lives until the program ends, so callers may
// keep the reference. Its values are matched to the fields of LuckPageTexts by position;
// reordering either side alone would put labels in the wrong places.
const LuckPageTexts& luckPageTexts() {
    static const LuckPageTexts texts{
        {"  Биоритмы  ", "  Biorhythms  "},
        {"Дата рождения => Д-М-Г", "Date of birth => D-M-Y"},
        {"прожито дней:", "days lived:"},
        {"Дней от даты рождения до сегодня", "Days from the birth date to today"},
        {{"биоритмы", "biorhythms"},
         {"Биоритмы за 45 дней до сегодня и 4 дня после", "Biorhythms of 45 days before today and 4 after"}},
        {{{"физический", "physical"},
          {"эмоциональный", "emotional"},
          {"интеллектуальный", "intellectual"},
          {"интуитивный", "intuitive"},
          {"психокинетический", "psychokinetic"},
          {"астроментальный", "astromental"}}},
        {"  Вы и лотерея  ", "  You and the lottery  "},
        {"Дата первого тиража=>Д-М-Г", "Date of the first draw=>D-M-Y"},
        {{"Совместимость =>>", "Compatibility =>>"},
         {"Совместимость дня Вашего рождения и дня первого тиража",
          "Compatibility of your birthday and the day of the first draw"}},
        {"  Нумерологический календарь  ", "  Numerology calendar  "},
        {{"нумерология", "numerology"},
         {"Раскрасить календарь текущего месяца", "Colour the calendar of the current month"}},
        {"Календарь текущего месяца: блоки (1)..(4) каждого дня",
         "The current month: blocks (1)..(4) of every day"},
        {{{"Дни удачи в финансах (1)", "Lucky days in finance (1)"},
          {"Удачные дни недели (2)", "Lucky days of the week (2)"},
          {"Номер суток от рождения (3)", "Number of the day from birth (3)"},
          {"Номер дня тиража в лотерее (4)", "Number of the day in the lottery (4)"}}},
    };
    return texts;
}

std::optional<std::string_view> monthName(int month, Language language) {
    // Must come before the lookup: month 0 would turn into a huge index after the subtraction and
    // the cast.
    if (month < 1 || month > 12) {
        return std::nullopt;
    }
    const auto& names = language == Language::Russian ? monthNamesRu : monthNamesEn;
    return names[static_cast<std::size_t>(month - 1)];
}

// Day and year are not padded: 8, 11, 1986 with a space gives "8 november 1986". A month outside
// 1..12 has no name, and `value_or` lets the text be built all the same.
LocalizedText dateWithMonthName(int day, int month, int year, std::string_view separator) {
    const auto withName = [&](Language language) {
        const std::string sep(separator);
        return std::to_string(day) + sep + std::string(monthName(month, language).value_or("")) + sep +
               std::to_string(year);
    };
    return {withName(Language::Russian), withName(Language::English)};
}

LocalizedText luckChartFoot(std::string_view date) {
    const std::string shown(date);
    return {"Ось \"Х\" =>> Позиция N=25 =>>" + shown, " \"Х\" =>> position #=25 =>>" + shown};
}

// Works from plain numbers because the date has no calendar day: 31, 2, 2024 is shown as
// "31.02.2024", in quotes.
LocalizedText impossibleDate(int day, int month, int year) {
    const std::string text =
        "\"" + twoDigits(day) + "." + twoDigits(month) + "." + std::to_string(year) + "\"";
    return {"дата " + text + " не существует", "the date " + text + " does not exist"};
}

// Quotes the text exactly as it was read, so stray characters in it can be seen.
LocalizedText unreadableDrawDate(std::string_view text) {
    const std::string quoted = "\"" + std::string(text) + "\"";
    return {"дата тиража " + quoted + " не читается", "the draw date " + quoted + " cannot be read"};
}

// Accepts grades 1 to 4. Grades 3 and 4 share a wording but keep separate entries, so that the
// index stays grade - 1.
LocalizedText compatibilityHint(int grade) {
    static const std::array<LocalizedText, 4> hints{{
        {"Лотерея Вас не очень любит", "Lottery loves You not enough"},
        {"Лотерея к Вам нейтральна", "Lottery neutral to You"},
        {"Лотерея Вас любит", "Lottery loves you"},
        {"Лотерея Вас любит", "Lottery loves you"},
    }};
    // `at` throws std::out_of_range for other grades; 0 does so too, as -1 becomes a huge index in
    // the cast.
    return hints.at(static_cast<std::size_t>(grade - 1));
}

LocalizedText lunarDaysMenuCaption() {
    return {"Вкл. Лунные дни", "Turn Lunar Days"};
}

LocalizedText sunDayMenuCaption(int modulus) {
    const std::string m = std::to_string(modulus);
    return {"Номер дня по Солнцу, mod=" + m, "Number of the Sun day, mod=" + m};
}

LocalizedText overlayOffMenuCaption() {
    return {"Выключить", "Turn off"};
}

LocalizedText lunarDaysChartTitle() {
    return {"Номера лунных дней", "Numbers of the Moon days"};
}

// Only the modulus varies; the starting day of the count is fixed wording in both halves.
LocalizedText sunDayChartTitle(int modulus) {
    const std::string m = std::to_string(modulus);
    return {"Номер Солнечного дня по модулю = " + m + ". 20-е Марта => 1-й день Солнца.",
            "Number of the Sun day by modul = " + m + ". 20th Marth => 1st Day of the Sun."};
}

} // namespace quorvex::texts
