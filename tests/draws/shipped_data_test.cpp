// The shipped draw statistics files are the last 50 real draws of data/history, written by the program's
// own writer. With QUORVEX_REGENERATE=1 this test writes them (scripts/make_shipped_data.sh) instead of
// comparing, so the files and the check come from one piece of code.
#include "base/files.h"
#include "base/lottery_kinds.h"
#include "draws/draw_csv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace quorvex {
namespace {

// Built on the source folder set at compile time, since the test both reads and rewrites files in
// the source tree.
const std::filesystem::path dataFolder = std::filesystem::path(QUORVEX_SOURCE_DIR) / "data";

struct History {
    std::filesystem::path file;
    std::vector<CsvDraw> draws;
};

// Per kind, the history whose last draw is the most recent.
std::map<std::string, History> newestHistories() {
    std::map<std::string, History> chosen;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder / "history")) {
        if (entry.path().extension() != ".csv") {
            continue;
        }
        // The kind is the first four characters of the file name, "6_40" for
        // "6_40-romania-loto-5-din-40-six-balls.csv". A history file must therefore start with the
        // name of a known kind, or the test fails.
        const std::string name = entry.path().filename().string().substr(0, 4);
        const LotteryKind* kind = findLotteryKind(name);
        if (kind == nullptr) {
            ADD_FAILURE() << "history of no known kind: " << entry.path();
            continue;
        }
        auto parsed = parseDrawCsv(readFileBytes(entry.path()).value(), entry.path().string(),
                                   {kind->numbersPerDraw, kind->highestNumber});
        // A history that does not parse fails the test but does not end the loop, so one run
        // reports every bad file.
        if (!parsed) {
            ADD_FAILURE() << parsed.error().describe(Language::English);
            continue;
        }
        // The lookup creates an empty entry for a kind met for the first time, and empty draws
        // mark it as still to be filled. Only a strictly later last draw replaces an entry, so on
        // equal dates the one met first stays.
        auto& current = chosen[name];
        if (current.draws.empty() || current.draws.back().date < parsed.value().back().date) {
            current = {entry.path(), std::move(parsed.value())};
        }
    }
    return chosen;
}

TEST(shippedData, drawFilesAreTheLastFiftyRealDrawsWrittenByTheProgram) {
    // Only the presence of the variable counts, so setting it to 0 also rewrites the files.
    const bool regenerate = std::getenv("QUORVEX_REGENERATE") != nullptr;
    const auto histories = newestHistories();
    const DateFormat format;
    for (const auto& kind : lotteryKinds) {
        const auto shipped =
            dataFolder / "bd" / std::string(kind.lotteryName) / "bd_statist" / "bd_statist.txt";
        // Stays empty for a kind without a history. Its shipped file must still exist, and must be
        // empty.
        std::string expected;
        if (const auto found = histories.find(std::string(kind.lotteryName)); found != histories.end()) {
            auto bytes = drawFileFromGridRows(gridRowsFromCsv(found->second.draws, format),
                                              kind.numbersPerDraw, format);
            ASSERT_TRUE(bytes) << bytes.error().describe(Language::English);
            expected = bytes.value();
        }
        // Writing comes before reading, so a regenerating run also reads its own output back and
        // compares it.
        if (regenerate) {
            ASSERT_TRUE(writeFileAtomically(shipped, expected));
        }
        const auto stored = readFileBytes(shipped);
        ASSERT_TRUE(stored) << shipped;
        EXPECT_EQ(stored.value(), expected)
            << kind.lotteryName << ": regenerate with scripts/make_shipped_data.sh";
    }
}

TEST(shippedData, theNewestHistoryOfAKindIsChosen) {
    const auto histories = newestHistories();
    // Adding the first history of a further kind changes this count.
    EXPECT_EQ(histories.size(), 13u); // 5/30, 5/32, 5/38, 5/40 and 5/44 have no real history
    // at() throws when the kind has no entry, which fails the test as well.
    EXPECT_EQ(histories.at("6_40").file.filename(), "6_40-romania-loto-5-din-40-six-balls.csv");
    EXPECT_EQ(histories.at("6_42").file.filename(), "6_42-philippines-pcso-lotto-642.csv");
    EXPECT_EQ(histories.at("6_45").file.filename(), "6_45-south-korea-lotto-645.csv");
}

} // namespace
} // namespace quorvex
