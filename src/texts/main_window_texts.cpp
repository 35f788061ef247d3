#include "texts/main_window_texts.h"

namespace quorvex::texts {

LocalizedText lotteryHeading() {
    return {"Лотерея", "Lottery"};
}

std::vector<std::string> drawGridHeadings(Language language, int kolChisel) {
    std::vector<std::string> headings =
        language == Language::Russian
            ? std::vector<std::string>{"N п/п", "", " Дата ", "1-е", "2-е", "3-е", "4-е", "5-е", "6-е"}
            : std::vector<std::string>{"#", "", " Date ", "1st", "2nd", "3d", "4th", "5th", "6th"};
    headings.resize(kolChisel + 3);
    return headings;
}

} // namespace quorvex::texts
