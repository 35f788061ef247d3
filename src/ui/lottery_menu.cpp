/*
 * Names the lottery menu's items and gives them their underlined keys. The name comes from a table
 * looked up by lotteryName, and the key pass finds each item again by that same name, so the items
 * must be named before keys are given. One set of taken keys runs through the whole pass, which
 * makes the order of the kinds decide who gets which key.
 */
#include "ui/lottery_menu.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <array>
#include <set>
#include <string_view>
#include <utility>

namespace quorvex::ui {
namespace {

// By the lottery's folder name; the item names carry no rule of their own.
constexpr std::array<std::pair<std::string_view, std::string_view>, lotteryKinds.size()> menuItemNames{{
    {"5_28", "N5281"},
    {"5_30", "N5301"},
    {"5_31", "N5311"},
    {"5_32", "N5321"},
    {"5_34", "N5341"},
    {"5_35", "N5351"},
    {"5_36", "N5361"},
    {"5_37", "N5371"},
    {"5_38", "N5381"},
    {"5_39", "N5391"},
    {"5_40", "N5401"},
    {"5_44", "N5441"},
    {"5_45", "N5451"},
    {"5_47", "N5471"},
    {"6_40", "N6421"},
    {"6_42", "N6422"},
    {"6_45", "N6452"},
    {"6_49", "N6451"},
}};

// The item's caption with a mark before the last letter or digit not yet taken; none when all are.
void markLastFreeKey(QAction* item, std::set<QChar>& taken) {
    // The old mark goes first, so the pass can be repeated on captions already marked.
    QString caption = item->text().remove('&');
    for (qsizetype at = caption.size() - 1; at >= 0; --at) {
        const QChar key = caption[at].toLower();
        // The insert tests and claims the key at once: with 8 taken, a caption ending in 28 is
        // marked before the 2.
        if (key.isLetterOrNumber() && taken.insert(key).second) {
            caption.insert(at, '&');
            break;
        }
    }
    item->setText(caption);
}

} // namespace

QString lotteryMenuItemName(const LotteryKind& kind) {
    const auto* found = std::ranges::find(menuItemNames, kind.lotteryName,
                                          &std::pair<std::string_view, std::string_view>::first);
    if (found == menuItemNames.end()) {
        return {};
    }
    return QString::fromUtf8(found->second.data(), static_cast<qsizetype>(found->second.size()));
}

void assignLotteryMnemonics(QMenu* menu) {
    std::set<QChar> taken;
    for (const int numbersPerDraw : {6, 5}) {
        for (const LotteryKind& kind : lotteryKinds) {
            if (kind.numbersPerDraw != numbersPerDraw) {
                continue;
            }
            for (QAction* item : menu->actions()) {
                if (item->objectName() == lotteryMenuItemName(kind)) {
                    markLastFreeKey(item, taken);
                }
            }
        }
    }
}

} // namespace quorvex::ui
