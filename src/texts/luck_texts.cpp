#include "texts/luck_texts.h"

#include <array>

namespace quorvex::texts {

std::span<const LuckControlText> luckPageCaptions() {
    static const std::array<LuckControlText, 19> captions{{
        {"GroupBoxBiorhythms", {"  Биоритмы  ", "  Biorhythms  "}},
        {"StaticTextBirthDate", {"Дата рождения => Д-М-Г", "Date of birth => D-M-Y"}},
        {"StaticTextDaysLived", {"прожито дней:", "days lived:"}},
        {"BitBtn284", {"биоритмы", "biorhythms"}},
        {"CheckBox276", {"физический", "physical"}},
        {"CheckBox277", {"эмоциональный", "emotional"}},
        {"CheckBox278", {"интеллектуальный", "intellectual"}},
        {"CheckBox279", {"интуитивный", "intuitive"}},
        {"CheckBox280", {"психокинетический", "psychokinetic"}},
        {"CheckBox281", {"астроментальный", "astromental"}},
        {"GroupBoxCompatibility", {"  Вы и лотерея  ", "  You and the lottery  "}},
        {"StaticTextFirstDrawDate", {"Дата первого тиража=>Д-М-Г", "Date of the first draw=>D-M-Y"}},
        {"BitBtn304", {"Совместимость =>>", "Compatibility =>>"}},
        {"GroupBoxNumerology", {"  Нумерологический календарь  ", "  Numerology calendar  "}},
        {"BitBtn302", {"нумерология", "numerology"}},
        {"CheckBox346", {"Дни удачи в финансах (1)", "Lucky days in finance (1)"}},
        {"CheckBox348", {"Удачные дни недели (2)", "Lucky days of the week (2)"}},
        {"CheckBox347", {"Номер суток от рождения (3)", "Number of the day from birth (3)"}},
        {"CheckBox349", {"Номер дня тиража в лотерее (4)", "Number of the day in the lottery (4)"}},
    }};
    return captions;
}

std::span<const LuckControlText> luckPageHints() {
    static const std::array<LuckControlText, 6> hints{{
        {"Image197", {"Помощь + пример", "Help + example"}},
        {"BitBtn284",
         {"Биоритмы за 45 дней до сегодня и 4 дня после", "Biorhythms of 45 days before today and 4 after"}},
        {"BitBtn304",
         {"Совместимость дня Вашего рождения и дня первого тиража",
          "Compatibility of your birthday and the day of the first draw"}},
        {"BitBtn302", {"Раскрасить календарь текущего месяца", "Colour the calendar of the current month"}},
        {"StaticText273", {"Дней от даты рождения до сегодня", "Days from the birth date to today"}},
        {"Image196",
         {"Календарь текущего месяца: блоки (1)..(4) каждого дня",
          "The current month: blocks (1)..(4) of every day"}},
    }};
    return hints;
}

} // namespace quorvex::texts
