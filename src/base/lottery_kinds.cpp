/*
 * Looks up entries of the fixed lotteryKinds table by folder name, by the pair of numbers or by
 * menu group index, and builds a folder name from the pair. The lookups return null when nothing
 * matches.
 */
#include "base/lottery_kinds.h"

#include <algorithm>

namespace quorvex {

const LotteryKind* findLotteryKind(std::string_view lotteryName) {
    const auto* it = std::ranges::find(lotteryKinds, lotteryName, &LotteryKind::lotteryName);
    return it == lotteryKinds.end() ? nullptr : it;
}

const LotteryKind* findLotteryKind(int numbersPerDraw, int highestNumber) {
    const auto* it = std::ranges::find_if(lotteryKinds, [&](const LotteryKind& kind) {
        return kind.numbersPerDraw == numbersPerDraw && kind.highestNumber == highestNumber;
    });
    return it == lotteryKinds.end() ? nullptr : it;
}

const LotteryKind* findLotteryKindByGroupIndex(int groupIndex) {
    // Searched, not used as a position: the indexes skip 14, so group 15 is the fifteenth entry,
    // 6_40.
    const auto* it = std::ranges::find(lotteryKinds, groupIndex, &LotteryKind::groupIndex);
    return it == lotteryKinds.end() ? nullptr : it;
}

std::string lotteryNameOf(int numbersPerDraw, int highestNumber) {
    return std::to_string(numbersPerDraw) + "_" + std::to_string(highestNumber);
}

} // namespace quorvex
