/*
 * Opens program folders that are empty, filled with shipped data, littered by killed saves or
 * damaged, and checks the resulting state and the files left behind. Opening reports trouble as a
 * list of problems, each with a file and a line, and still fills the state with usable values.
 */
#include "draws/draw_file.h"
#include "session/program_state.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

std::filesystem::path shippedData() {
    return std::filesystem::path(QUORVEX_SOURCE_DIR) / "data";
}

TEST(programState, anEmptyFolderStartsWithTheDefaultsAndGetsItsFiles) {
    testing::TemporaryFolder folder;
    ProgramState state;
    const auto problems = openProgramFolder(state, folder.path());
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(testing::readText(folder / "bd/dat.ini"), "6452");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "bd/6_45/bd_filters"));
    EXPECT_EQ(testing::readText(folder / "bd/6_45/bd_statist/bd_statist.txt"), "");
    EXPECT_EQ(state.lotteryName, "6_45");
    // The number of ways to choose 6 of 45 numbers, where order does not count.
    EXPECT_EQ(state.combinationsTotal, 8145060);
    EXPECT_EQ(state.drawsStored(), 0);
    EXPECT_EQ(state.focusFile, folder / "bd/1-st.ini");
    EXPECT_EQ(lotteryCaption(state), "6 / 45");
}

TEST(programState, readsTheKindTheLanguageAndTheStoredDraws) {
    testing::TemporaryFolder folder;
    std::filesystem::copy(shippedData() / "bd", folder / "bd", std::filesystem::copy_options::recursive);
    // Written after the copy so that it replaces the shipped choice. The digits split into 5
    // numbers, highest number 45 and language 1, which is Russian.
    testing::writeText(folder / "bd/dat.ini", "5451");
    ProgramState state;
    EXPECT_TRUE(openProgramFolder(state, folder.path()).empty());
    EXPECT_EQ(state.numbersPerDraw, 5);
    EXPECT_EQ(state.highestNumber, 45);
    EXPECT_EQ(state.language, Language::Russian);
    EXPECT_EQ(state.lotteryName, "5_45");
    EXPECT_EQ(state.lotteryFolder, folder / "bd/5_45");
    EXPECT_EQ(state.combinationsTotal, 1221759);
    EXPECT_EQ(lotteryCaption(state), "5 из 45");
    EXPECT_EQ(state.drawsStored(), 50);
    EXPECT_EQ(state.draws.draw(50).date, parseSavedDate("28.02.2013")); // the last draw of the 5/45 history
}

TEST(programState, openingRemovesLeftoversOfKilledSavesFromTheFoldersItWritesTo) {
    testing::TemporaryFolder folder;
    const std::vector<std::string> folders{"bd", "bd/6_45/bd_statist", "bd/6_45/bd_filters"};
    for (const auto& name : folders) {
        // The two names differ only in their temporary marker, so the cleanup has to go by the
        // program's own marker, not by the leading dot or by "tmp" alone.
        testing::writeText(folder / (name + "/.file.txt.quorvex-tmp-Ab12Cd"), "left by a killed save");
        testing::writeText(folder / (name + "/.file.txt.tmp123456"), "not ours");
    }
    ProgramState state;
    // Removing leftovers is not reported as a problem.
    EXPECT_TRUE(openProgramFolder(state, folder.path()).empty());
    for (const auto& name : folders) {
        EXPECT_FALSE(std::filesystem::exists(folder / (name + "/.file.txt.quorvex-tmp-Ab12Cd"))) << name;
        EXPECT_TRUE(std::filesystem::exists(folder / (name + "/.file.txt.tmp123456"))) << name;
    }
}

TEST(programState, damagedFilesAreReportedAndLeftAsTheyAre) {
    testing::TemporaryFolder folder;
    testing::writeText(folder / "bd/dat.ini", "6452\nxx");
    const std::string damagedDraws = "garbage\r\n";
    testing::writeText(folder / "bd/6_45/bd_statist/bd_statist.txt", damagedDraws);
    ProgramState state;
    const auto problems = openProgramFolder(state, folder.path());
    // The size is asserted first because the checks below index both entries. The settings file
    // comes first, then the draw file of the lottery in use.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].file, (folder / "bd/dat.ini").string());
    EXPECT_EQ(problems[0].line, 2);
    EXPECT_EQ(problems[1].file, (folder / "bd/6_45/bd_statist/bd_statist.txt").string());
    EXPECT_EQ(problems[1].line, 1);
    // Opening creates files that are absent, but it must not write defaults over a damaged one,
    // whose content would then be lost.
    EXPECT_EQ(testing::readText(folder / "bd/dat.ini"), "6452\nxx");
    EXPECT_EQ(testing::readText(folder / "bd/6_45/bd_statist/bd_statist.txt"), damagedDraws);
    EXPECT_EQ(state.lotteryName, "6_45"); // the defaults keep the program usable
    EXPECT_EQ(state.drawsStored(), 0);
}

} // namespace
} // namespace quorvex
