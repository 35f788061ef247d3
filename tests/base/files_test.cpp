#include "base/dat_ini.h"
#include "base/files.h"
#include "base/signal_cleanup.h"
#include "draws/draw_file.h"
#include "setups/focus_file.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

using Reader = std::pair<const char*, std::function<Status(const std::filesystem::path&)>>;

// The readers of the data folder's files, each by the file's name.
std::vector<Reader> dataFileReaders() {
    return {
        {"bd_statist.txt",
         [](const auto& path) {
             const auto read = loadDrawTable(path, {6, 45});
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
}

// A sparse file of 300 MB stands in for a huge file put in place of a small one: it is refused unread.
TEST(files, everyReaderRefusesAFileFarLargerThanItsFormatHolds) {
    testing::TemporaryFolder folder;
    for (const auto& [name, read] : dataFileReaders()) {
        const auto path = folder / name;
        testing::writeText(path, "");
        std::filesystem::resize_file(path, 300 * 1024 * 1024);
        const Status status = read(path);
        ASSERT_FALSE(status) << name;
        EXPECT_EQ(status.error().file, path.string());
        EXPECT_NE(status.error().reason.en.find("too large"), std::string::npos) << status.error().reason.en;
    }
}

// A folder, or a pipe, where a file belongs is named for what it is: "file not found" would send the user
// looking for a file that is there.
TEST(files, everyReaderNamesAFolderWhereItsFileBelongsAsAFolder) {
    testing::TemporaryFolder folder;
    std::vector<Reader> readers = dataFileReaders();
    readers.emplace_back("any.txt", [](const auto& path) {
        const auto read = readFileBytes(path);
        return read ? Status{} : Status{read.error()};
    });
    for (const auto& [name, read] : readers) {
        const auto path = folder / name;
        const std::pair<std::function<void()>, std::string> cases[] = {
            {[] {}, "file not found"},
            {[&] { std::filesystem::create_directory(path); }, "this is a folder, not a file"},
            {[&] { ::mkfifo(path.c_str(), 0600); }, "this is not a regular file"},
        };
        for (const auto& [make, reason] : cases) {
            std::filesystem::remove(path);
            make();
            const Status status = read(path);
            ASSERT_FALSE(status) << name;
            EXPECT_EQ(status.error().file, path.string());
            EXPECT_EQ(status.error().reason.en, reason) << name;
        }
        EXPECT_EQ(checkIsFile(path).error().reason.ru, "это не обычный файл");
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

// A draw file or a focus file kept on a synced drive and linked into the data folder: the link stays, the
// file it finally names gets the new bytes, and no temporary is left in either folder.
TEST(files, aWriteThroughALinkReplacesTheFileItNames) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links; // link below local/, what it points to
        std::string target;                                     // below synced/
    };
    const std::vector<Case> cases{
        {"absolute link", {{"bd_statist.txt", "@/synced/draws.txt"}}, "draws.txt"},
        {"relative link", {{"bd_statist.txt", "../synced/draws.txt"}}, "draws.txt"},
        {"chain of links", {{"bd_statist.txt", "hop.txt"}, {"hop.txt", "../synced/draws.txt"}}, "draws.txt"},
        {"dangling link", {{"bd_statist.txt", "../synced/new.txt"}}, "new.txt"},
    };
    for (const Case& test : cases) {
        testing::TemporaryFolder folder;
        std::filesystem::create_directories(folder / "local");
        std::filesystem::create_directories(folder / "synced");
        if (std::string(test.target) == "draws.txt") {
            testing::writeText(folder / "synced/draws.txt", "old");
        }
        std::vector<std::string> localNames;
        for (const auto& [link, pointee] : test.links) {
            const std::string to =
                pointee.starts_with("@") ? folder.path().string() + pointee.substr(1) : pointee;
            std::filesystem::create_symlink(to, folder / "local" / link);
            localNames.push_back(link);
        }
        std::ranges::sort(localNames);
        const Status written = writeFileAtomically(folder / "local/bd_statist.txt", "new");
        ASSERT_TRUE(written) << test.what << ": " << written.error().describe(Language::English);
        EXPECT_TRUE(std::filesystem::is_symlink(folder / "local/bd_statist.txt")) << test.what;
        EXPECT_EQ(testing::readText(folder / "synced" / test.target), "new") << test.what;
        EXPECT_EQ(fileNamesIn(folder / "local"), localNames) << test.what;
        EXPECT_EQ(fileNamesIn(folder / "synced"), std::vector<std::string>{test.target}) << test.what;
    }

    testing::TemporaryFolder folder;
    std::filesystem::create_symlink("loop.txt", folder / "loop.txt");
    const Status looped = writeFileAtomically(folder / "loop.txt", "new");
    ASSERT_FALSE(looped);
    EXPECT_EQ(looped.error().file, (folder / "loop.txt").string());
    EXPECT_EQ(looped.error().reason.en, "file not written: Too many levels of symbolic links");
}

// Every write clears what killed saves of its own target left beside it; nothing else: not another target's
// leftovers, not a link, and not the temporary of a save of the same file still under way elsewhere.
TEST(files, aWriteRemovesTheLeftoversOfItsOwnTarget) {
    testing::TemporaryFolder folder;
    std::filesystem::create_directories(folder / "synced");
    testing::writeText(folder / "synced/all.csv", "old");
    std::filesystem::create_symlink(folder / "synced/all.csv", folder / "all.csv");
    testing::writeText(folder / "synced/.all.csv.quorvex-tmp-Ab12Cd", "left by a killed forecast --csv");
    testing::writeText(folder / "synced/.all.csv.quorvex-tmp-Zz99zz", "another one");
    testing::writeText(folder / "synced/.other.csv.quorvex-tmp-Ab12Cd", "another target's");
    testing::writeText(folder / "synced/.all.csv.quorvex-tmp-Ab12C", "not the pattern");
    std::filesystem::create_symlink("all.csv", folder / "synced/.all.csv.quorvex-tmp-Link00");

    AtomicFileWriter stillWriting(folder / "synced/all.csv");
    stillWriting.write("first");
    ASSERT_TRUE(writeFileAtomically(folder / "all.csv", "second"));
    EXPECT_EQ(fileNamesIn(folder / "synced").size(), 5u); // all.csv, the three kept and stillWriting's
    ASSERT_TRUE(stillWriting.commit());
    EXPECT_EQ(testing::readText(folder / "synced/all.csv"), "first");
    EXPECT_EQ(fileNamesIn(folder / "synced"),
              (std::vector<std::string>{".all.csv.quorvex-tmp-Ab12C", ".all.csv.quorvex-tmp-Link00",
                                        ".other.csv.quorvex-tmp-Ab12Cd", "all.csv"}));
}

// Ctrl+C or a kill in the middle of a long save: the temporaries go, the target stays as it was, and the
// program ends by the signal. A signal the program was started with ignored stays ignored.
TEST(files, aSignalDuringASaveRemovesItsTemporaries) {
    struct Case {
        int signal;
        bool ignoredAtStart;
    };
    for (const Case test :
         {Case{SIGTERM, false}, Case{SIGINT, false}, Case{SIGHUP, false}, Case{SIGINT, true}}) {
        testing::TemporaryFolder folder;
        testing::writeText(folder / "all.csv", "old");
        const pid_t child = ::fork();
        if (child == 0) {
            if (test.ignoredAtStart) {
                ::signal(test.signal, SIG_IGN);
            }
            removeTemporariesOnSignals();
            bool committed = false;
            {
                AtomicFileWriter csv(folder / "all.csv");
                AtomicFileWriter page(folder / "page.html");
                csv.write("new");
                page.write("<html>");
                ::raise(test.signal);
                committed = csv.commit().ok(); // the page is dropped uncommitted
            }
            ::_exit(committed ? 3 : 4);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (test.ignoredAtStart) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
            EXPECT_EQ(testing::readText(folder / "all.csv"), "new");
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == test.signal)
                << test.signal << ": " << status;
            EXPECT_EQ(testing::readText(folder / "all.csv"), "old");
        }
        EXPECT_EQ(fileNamesIn(folder.path()), std::vector<std::string>{"all.csv"}) << test.signal;
    }
}

} // namespace
} // namespace quorvex
