#pragma once

#include "base/lottery_kinds.h"
#include "draws/draw_csv.h"

#include <vector>

namespace quorvex {

// A chance below about one in a thousand counts as never by chance.
inline constexpr double neverByChance = 0.001;

// The lottery kinds a history with `numbersPerDraw` numbers a draw, none above `highestNumber`, fits; the
// smallest range first.
std::vector<const LotteryKind*> kindsFitting(int numbersPerDraw, int highestNumber);

// Whether a history reaches the top of its lottery's range as fair draws would.
struct LotteryCheck {
    int draws = 0;
    int highestNumber = 0; // M, the highest number of the history
    // P = (C(M,k) / C(N,k))^n: the chance that n fair draws of k of N never go above M.
    double chanceOfNoHigher = 1;
    // P < neverByChance: the history is most likely another lottery's.
    bool mismatch = false;
    // With a mismatch, the smallest kind of the same k whose range N' (M <= N' < N) holds every number: what
    // the history looks like. Nothing when no kind lies between.
    const LotteryKind* lookalike = nullptr;
};

// Draws of the lottery `shape` (k numbers each, all within 1..N), as a reading accepts them.
LotteryCheck checkLottery(const std::vector<CsvDraw>& draws, DrawShape shape);

} // namespace quorvex
