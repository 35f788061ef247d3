/*
 * Imports lottery draw histories from CSV files into a session, then undoes or refuses them,
 * checking both the session's state and the exact text on disk. The fixture opens a fresh
 * temporary folder for each test and remembers the draw file's text, which later checks use as the
 * baseline. A reading takes its shape from the open session, so the folder has to be opened before
 * a CSV file is read.
 */
#include "session/session.h"

#include "test_support.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

const std::filesystem::path history = std::filesystem::path(QUORVEX_SOURCE_DIR) / "data/history";

DrawCsvReading readingOf(const std::filesystem::path& file, const ProgramState& state) {
    return readDrawHistoryFile(file, {.shape = {state.numbersPerDraw, state.highestNumber}});
}

// A 6 of 45 folder made from the shipped data: its draw file holds the Korean history's last 50 draws.
class drawImport : public ::testing::Test {
protected:
    void SetUp() override {
        testing::copyShippedProgramFolder(m_folder, "6452");
        ASSERT_TRUE(m_session.open(m_folder.path()).empty());
        m_shippedDrawFile = testing::readText(drawFile());
    }
    std::filesystem::path drawFile() const { return m_session.state().drawFile(); }
    std::filesystem::path historyFile() const { return historyFilePath(m_session.state()); }

    // Declared before the session, so the folder is destroyed after it.
    testing::TemporaryFolder m_folder;
    Session m_session;
    std::string m_shippedDrawFile;
};

TEST_F(drawImport, storesTheLastFiftyDrawsKeepsTheWholeHistoryAndUndoesByteForByte) {
    const auto australian = readingOf(history / "6_45-australia-saturday-lotto.csv", m_session.state());
    // The message dereferences the refusal, but it is evaluated only when the assertion fails,
    // that is, when there is one.
    ASSERT_FALSE(australian.refusal(false)) << australian.refusal(false)->describe(Language::English);
    ASSERT_TRUE(m_session.importDraws(australian, false));
    EXPECT_EQ(m_session.state().drawsStored(), 50);
    // Rows count from 1 with the newest last, so row 50 carries the date the whole history ends
    // on.
    EXPECT_EQ(m_session.state().draws.draw(50).date, parseIsoDate("2024-12-14"));
    EXPECT_EQ(testing::readText(historyFile()), historyCsv(australian.draws, 6));
    const auto kept = m_session.history();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept.value().draws, 1989);
    EXPECT_EQ(kept.value().first, parseIsoDate("1986-11-08"));
    EXPECT_EQ(kept.value().last, parseIsoDate("2024-12-14"));
    // Taken between the two imports: the first undo must come back to this text, not to the
    // shipped one.
    const std::string afterFirst = testing::readText(drawFile());

    const auto korean = readingOf(history / "6_45-south-korea-lotto-645.csv", m_session.state());
    ASSERT_TRUE(m_session.importDraws(korean, false));
    EXPECT_EQ(m_session.importsToUndo(), 2);

    ASSERT_TRUE(m_session.undoImport());
    EXPECT_EQ(testing::readText(drawFile()), afterFirst);
    EXPECT_EQ(testing::readText(historyFile()), historyCsv(australian.draws, 6));
    EXPECT_EQ(m_session.state().draws.draw(50).date, parseIsoDate("2024-12-14"));

    ASSERT_TRUE(m_session.undoImport());
    EXPECT_EQ(testing::readText(drawFile()), m_shippedDrawFile);
    EXPECT_FALSE(std::filesystem::exists(historyFile())) << "there was no kept history before";
    EXPECT_EQ(m_session.history().value().draws, 0);

    const Status nothingLeft = m_session.undoImport();
    ASSERT_FALSE(nothingLeft);
    EXPECT_EQ(testing::readText(drawFile()), m_shippedDrawFile);
}

TEST_F(drawImport, keepsTheLastFiveImportsForUndo) {
    const auto korean = readingOf(history / "6_45-south-korea-lotto-645.csv", m_session.state());
    // Importing the same history again still counts as an import, so seven are made and five can
    // be undone.
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(m_session.importDraws(korean, false));
    }
    EXPECT_EQ(m_session.importsToUndo(), 5);
}

TEST_F(drawImport, aRefusedHistoryWritesNothing) {
    testing::writeText(m_folder / "short.csv", "date,n1,n2,n3,n4,n5,n6\n2024-01-06,1,2,3,4,5,6\n");
    const auto refused = readingOf(m_folder / "short.csv", m_session.state());
    ASSERT_TRUE(refused.refusal(true));
    EXPECT_FALSE(m_session.importDraws(refused, true));
    EXPECT_EQ(testing::readText(drawFile()), m_shippedDrawFile);
    EXPECT_FALSE(std::filesystem::exists(historyFile()));
    EXPECT_EQ(m_session.importsToUndo(), 0);
}

TEST_F(drawImport, anImportThatCannotKeepWhatItReplacesWritesNothing) {
    // The reading itself is good here; a directory standing where the history file belongs is what
    // makes the import fail, and the draw file must still be left alone.
    std::filesystem::create_directories(historyFile()); // neither kept for undo nor replaced
    const auto korean = readingOf(history / "6_45-south-korea-lotto-645.csv", m_session.state());
    EXPECT_FALSE(m_session.importDraws(korean, false));
    EXPECT_EQ(testing::readText(drawFile()), m_shippedDrawFile);
    EXPECT_EQ(m_session.importsToUndo(), 0);
}

} // namespace
} // namespace quorvex
