/*
 * Judges whether a history's highest number is too low for its lottery and, if so, names a kind
 * with a smaller range that would fit. checkLottery turns the highest number into a chance and
 * takes its candidate from kindsFitting, relying on the ascending order of that list.
 */
#include "draws/lottery_check.h"

#include <algorithm>
#include <cmath>

namespace quorvex {
namespace {

// log(C(M,k) / C(N,k)) = sum over i < k of log((M - i) / (N - i)); in logs, as a thousand draws' power
// of it is far below the smallest double.
double logShareOfCombinationsUpTo(int highest, DrawShape shape) {
    double logShare = 0;
    for (int i = 0; i < shape.numbersPerDraw; ++i) {
        // For k = 2, M = 3, N = 4 the factors 3/4 and 2/3 multiply to 1/2, which is C(3,2) /
        // C(4,2). M below k would reach log(0) or a negative value, so the caller handles that
        // case itself.
        logShare += std::log(static_cast<double>(highest - i) / (shape.highestNumber - i));
    }
    return logShare;
}

} // namespace

std::vector<const LotteryKind*> kindsFitting(int numbersPerDraw, int highestNumber) {
    std::vector<const LotteryKind*> kinds;
    for (const LotteryKind& kind : lotteryKinds) {
        if (kind.numbersPerDraw == numbersPerDraw && kind.highestNumber >= highestNumber) {
            kinds.push_back(&kind);
        }
    }
    std::ranges::stable_sort(kinds, {}, &LotteryKind::highestNumber);
    return kinds;
}

LotteryCheck checkLottery(const std::vector<CsvDraw>& draws, DrawShape shape) {
    LotteryCheck check;
    check.draws = static_cast<int>(draws.size());
    for (const CsvDraw& draw : draws) {
        for (const int number : draw.numbers) {
            check.highestNumber = std::max(check.highestNumber, number);
        }
    }
    // The defaults stand: chance 1 and no mismatch.
    if (draws.empty() || check.highestNumber >= shape.highestNumber) {
        return check;
    }
    check.chanceOfNoHigher =
        check.highestNumber < shape.numbersPerDraw
            ? 0.0
            : std::exp(check.draws * logShareOfCombinationsUpTo(check.highestNumber, shape));
    // For 6 of 49 with nothing above 45 the share is about 0.58 a draw: 12 draws still pass at
    // about 0.0015, 13 fall to 0.0009.
    check.mismatch = check.chanceOfNoHigher < neverByChance;
    if (check.mismatch) {
        for (const LotteryKind* kind : kindsFitting(shape.numbersPerDraw, check.highestNumber)) {
            if (kind->highestNumber < shape.highestNumber) {
                check.lookalike = kind;
                break;
            }
        }
    }
    return check;
}

} // namespace quorvex
