#pragma once

#include "base/lottery_kinds.h"

#include <QString>

class QMenu;

namespace quorvex::ui {

// The objectName of a lottery kind's item in the lottery menu `PopupMenu6` ("N5281" for 5 of 28); the
// focus files and the window tests find the items by it.
QString lotteryMenuItemName(const LotteryKind& kind);

// A mnemonic for each item, none used twice. The 6-number kinds, the most played, choose first: the last
// digit of their highest number. The 5-number kinds take what is left, from the end of their caption.
void assignLotteryMnemonics(QMenu* menu);

// The menu's two separators: after the 5-number kinds, and at its end.
inline constexpr const char* fiveNumberKindsSeparatorName = "N10";
inline constexpr const char* lotteryMenuEndName = "N21";

} // namespace quorvex::ui
