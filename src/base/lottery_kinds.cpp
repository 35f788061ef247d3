#include "base/lottery_kinds.h"

#include <algorithm>

namespace quorvex {

const LotteryKind* findLotteryKind(std::string_view nameLotery) {
    const auto* it = std::ranges::find(lotteryKinds, nameLotery, &LotteryKind::nameLotery);
    return it == lotteryKinds.end() ? nullptr : it;
}

const LotteryKind* findLotteryKind(int kolChisel, int maxChislo) {
    const auto* it = std::ranges::find_if(lotteryKinds, [&](const LotteryKind& kind) {
        return kind.kolChisel == kolChisel && kind.maxChislo == maxChislo;
    });
    return it == lotteryKinds.end() ? nullptr : it;
}

const LotteryKind* findLotteryKindByGroupIndex(int groupIndex) {
    const auto* it = std::ranges::find(lotteryKinds, groupIndex, &LotteryKind::groupIndex);
    return it == lotteryKinds.end() ? nullptr : it;
}

std::string lotteryName(int kolChisel, int maxChislo) {
    return std::to_string(kolChisel) + "_" + std::to_string(maxChislo);
}

} // namespace quorvex
