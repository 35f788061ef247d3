#include "base/dat_ini.h"
#include "base/files.h"
#include "draws/draw_file.h"
#include "setups/focus_file.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sys/stat.h>

namespace quorvex {
namespace {

std::vector<std::string> fileNamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

TEST(files, aFileOverTheBoundIsRefusedNamingItsSize) {
    testing::TemporaryFolder folder;
    const auto path = folder / "ten.txt";
    testing::writeText(path, "0123456789");
    EXPECT_EQ(readFileBytes(path).value(), "0123456789");
    EXPECT_EQ(readFileBytes(path, 10).value(), "0123456789");
    const auto refused = readFileBytes(path, 9);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().file, path.string());
    EXPECT_NE(refused.error().reason.en.find("too large: 10 bytes"), std::string::npos)
        << refused.error().reason.en;
    EXPECT_NE(refused.error().reason.ru.find("10 байт"), std::string::npos);
}

// A sparse file of 300 MB stands in for a huge file put in place of a small one: it is refused unread.
TEST(files, everyReaderRefusesAFileFarLargerThanItsFormatHolds) {
    const std::pair<const char*, std::function<Status(const std::filesystem::path&)>> readers[] = {
        {"bd_statist.txt",
         [](const auto& path) {
             const auto read = loadDrawTable(path, {6, 45}, DateFormat{});
             return read ? Status{} : Status{read.error()};
         }},
        {"1-st.ini",
         [](const auto& path) {
             const auto read = readFocusFile(path, DateFormat{});
             return read ? Status{} : Status{read.error()};
         }},
        {"dat.ini",
         [](const auto& path) {
             const auto read = readDatIni(path);
             return read ? Status{} : Status{read.error()};
         }},
    };
    testing::TemporaryFolder folder;
    for (const auto& [name, read] : readers) {
        const auto path = folder / name;
        testing::writeText(path, "");
        std::filesystem::resize_file(path, 300 * 1024 * 1024);
        const Status status = read(path);
        ASSERT_FALSE(status) << name;
        EXPECT_EQ(status.error().file, path.string());
        EXPECT_NE(status.error().reason.en.find("too large"), std::string::npos) << status.error().reason.en;
    }
}

TEST(files, aFailedWriteGivesTheRealReasonAndLeavesNoTemporary) {
    testing::TemporaryFolder folder;
    // Fails at creating the temporary file, and at the rename over a folder after the temporary was written.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {folder / "missing/file.txt", "No such file or directory"},
        {folder / "taken", "Is a directory"},
    };
    std::filesystem::create_directories(folder / "taken/inside");
    for (const auto& [path, reason] : cases) {
        const Status written = writeFileAtomically(path, "text");
        ASSERT_FALSE(written) << path;
        EXPECT_EQ(written.error().file, path.string());
        EXPECT_EQ(written.error().reason.en, "file not written: " + reason);
    }
    EXPECT_EQ(fileNamesIn(folder.path()), std::vector<std::string>{"taken"});
}

TEST(files, aWrittenFileGetsTheModeOfAnyNewFile) {
    testing::TemporaryFolder folder;
    const mode_t previous = ::umask(022);
    const Status written = writeFileAtomically(folder / "page.html", "text");
    ::umask(previous);
    ASSERT_TRUE(written);
    struct stat info {};
    ASSERT_EQ(::stat((folder / "page.html").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST(files, leftoversOfKilledSavesAreRemovedAndNothingElse) {
    testing::TemporaryFolder folder;
    const std::vector<std::string> kept{
        ".bd_statist.txt.tmp123456",         // another writer's pattern
        ".bd_statist.txt.quorvex-tmp-ABCDE", // one letter short
        ".bd_statist.txt.quorvex-tmp-ABCDEFG",
        ".bd_statist.txt.quorvex-tmp-AB-DEF",
        "bd_statist.txt.quorvex-tmp-ABCDEF", // no leading dot
        "..quorvex-tmp-ABCDEF",              // no target name
        "bd_statist.txt",
    };
    for (const auto& name : kept) {
        testing::writeText(folder / name, "x");
    }
    std::filesystem::create_directories(folder / ".bd_filters.quorvex-tmp-ABCDEF");
    testing::writeText(folder / ".1-st.ini.quorvex-tmp-x7Yz09", "left by a killed save");
    {
        // A save still under way when the program starts stands for one that was killed.
        AtomicFileWriter killed(folder / "dat.ini");
        killed.write("6452");
        removeLeftoverTemporaries(folder.path());
        const Status committed = killed.commit();
        ASSERT_FALSE(committed);
        EXPECT_EQ(committed.error().reason.en, "file not written: No such file or directory");
    }
    std::vector<std::string> expected = kept;
    expected.push_back(".bd_filters.quorvex-tmp-ABCDEF");
    std::ranges::sort(expected);
    EXPECT_EQ(fileNamesIn(folder.path()), expected);

    removeLeftoverTemporaries(folder / "missing");
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

} // namespace
} // namespace quorvex
