#pragma once

#include "texts/localized_text.h"

#include <string>
#include <vector>

namespace quorvex::texts {

inline constexpr const char* applicationTitle = "Quorvex - Lotto 5.6.2";
inline constexpr const char* mainWindowCaption = "Quorvex - \u043b\u043e\u0442\u043e 5.6.2 ";

// `StaticText14`: "Лотерея" / "Lottery".
LocalizedText lotteryHeading();

// Row 0 of the draw grid `StringGrid1`: 8 headings for 5 numbers, 9 for 6.
std::vector<std::string> drawGridHeadings(Language language, int kolChisel);

} // namespace quorvex::texts
