#include "session/data_folder.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvex {
namespace {

using testing::readText;
using testing::TemporaryFolder;
using testing::writeText;

// Shipped data of bd/ and one help page a language, the pages saying which release wrote them.
void shipRelease(const TemporaryFolder& shipped, const std::string& release) {
    writeText(shipped / "bd/dat.ini", "6452");
    writeText(shipped / "help_en/guide.html", "en " + release);
    writeText(shipped / "help_ru/guide.html", "ru " + release);
}

// The help pages are the program's: a newer program brings its own, an older or the same one leaves them.
// Everything else in the folder is the player's and stays.
TEST(dataFolder, helpPagesFollowANewerProgramAndThePlayersFilesStay) {
    TemporaryFolder shipped;
    TemporaryFolder target;
    shipRelease(shipped, "5.6.2");
    ASSERT_TRUE(installShippedData(shipped.path(), target.path(), false, "5.6.2"));
    writeText(target / "help_en/my_notes.html", "mine");
    writeText(target / "bd/dat.ini", "5361");
    struct Case {
        const char* programVersion;
        const char* shippedRelease;
        const char* pagesAfter;
    };
    const Case cases[] = {
        {"5.6.2", "5.6.2 again", "5.6.2"},
        {"5.6.1", "5.6.1", "5.6.2"},
        {"5.10.0", "5.10.0", "5.10.0"}, // numbers, not text: 10 is after 6
        {"5.9.9", "5.9.9", "5.10.0"},
    };
    for (const Case& c : cases) {
        shipRelease(shipped, c.shippedRelease);
        const auto installed = installShippedData(shipped.path(), target.path(), false, c.programVersion);
        ASSERT_TRUE(installed) << c.programVersion;
        EXPECT_EQ(readText(target / "help_en/guide.html"), std::string("en ") + c.pagesAfter)
            << c.programVersion;
        EXPECT_EQ(readText(target / "help_ru/guide.html"), std::string("ru ") + c.pagesAfter)
            << c.programVersion;
        EXPECT_EQ(readText(target / "help_en/my_notes.html"), "mine") << c.programVersion;
        EXPECT_EQ(readText(target / "bd/dat.ini"), "5361") << c.programVersion;
    }
}

// A folder a program wrote before it stamped its help pages has pages of an older release.
TEST(dataFolder, unstampedHelpPagesAreRefreshed) {
    TemporaryFolder shipped;
    TemporaryFolder target;
    shipRelease(shipped, "old");
    ASSERT_TRUE(installShippedData(shipped.path(), target.path(), false, "5.6.2"));
    std::filesystem::remove(target / std::string(helpVersionFileName));
    shipRelease(shipped, "new");
    const auto installed = installShippedData(shipped.path(), target.path(), false, "5.6.2");
    ASSERT_TRUE(installed);
    EXPECT_EQ(readText(target / "help_en/guide.html"), "en new");
    auto copied = installed.value().copied;
    std::ranges::sort(copied);
    EXPECT_EQ(copied, (std::vector<std::string>{"help_en/guide.html", "help_ru/guide.html"}));
}

} // namespace
} // namespace quorvex
