/*
 * Runs whole commands against a temporary data folder and checks what they have in common. The
 * status is 2 for arguments that cannot be accepted, 1 for a well-formed command that fails and 0
 * for success; a refusal names its cause on the error stream. Most tests call init() first to fill
 * the folder, then compare results or a snapshot of the folder taken before and after. The
 * forecast tests near the end share one argument list, which each copies before adding to it.
 */
#include "base/folder_lock.h"
#include "cli_fixture.h"
#include "filters/filter_settings.h"
#include "setups/default_setup.h"
#include "setups/focus_file.h"

#include <climits>
#include <map>
#include <unistd.h>

namespace quorvex {
namespace {

using cliConventions = testing::CliFixture;

// Every file below `folder` with its bytes.
std::map<std::string, std::string> snapshot(const std::filesystem::path& folder) {
    // Folders are entries too, so an empty folder that a command created shows up as a difference.
    // The full path is the key, which makes the comparison independent of the order in which the
    // disk lists its entries. File times are not compared.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        files[entry.path().string()] = entry.is_regular_file() ? testing::readText(entry.path()) : "<folder>";
    }
    return files;
}

// The last numbers reach 45: a history that never went near the top would look like another lottery's.
void writeTwentyDraws(const std::filesystem::path& file) {
    // Twenty rows, for 10 to 29 May; the last number climbs from 26 to 45 with the day. The days
    // start at 10 so that each has two digits without padding. The 9 stands before the 1, so the
    // rows are not in ascending order.
    std::string csv = "date,n1,n2,n3,n4,n5,n6\n";
    for (int day = 10; day < 30; ++day) {
        csv += "2024-05-" + std::to_string(day) + ",9,1,2,3,4," + std::to_string(day + 16) + "\n";
    }
    testing::writeText(file, csv);
}

TEST_F(cliConventions, badArgumentsExitWithTwoNamingTheArgumentAndTheValue) {
    init();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string argument;
        std::string value;
    };
    // `value` is a piece of the message, not always the argument as typed: it may be the one bad
    // item ("46" out of six numbers), the complaint ("repeated") or the range allowed ("6..45"). A
    // base of 5 lies just below that range and a band of 401 just above 0..400, so these cases
    // also pin the limits.
    const std::vector<Case> cases{
        {{"--lottery", "6_4", "info"}, 2, "--lottery", "6_4"},
        {{"forecast", "--date", "13.09.2025garbage"}, 2, "--date", "13.09.2025garbage"},
        {{"forecast", "--date", "31.02.2025"}, 2, "--date", "31.02.2025"},
        {{"forecast", "--date", "1.9.2025"}, 2, "--date", "1.9.2025"},
        {{"forecast", "--choose", "1,2,3,4,5,46"}, 2, "--choose", "46"},
        {{"forecast", "--choose", "0,1,2,3,4,5"}, 2, "--choose", "0,1,2,3,4,5"},
        {{"forecast", "--choose", "1,2,3,4,5,5,6"}, 2, "--choose", "repeated"},
        {{"forecast", "--choose", "1,2,3,4,5"}, 2, "--choose", "less than 6"},
        {{"forecast", "--choose", "1,,2"}, 2, "--choose", "1,,2"},
        {{"forecast", "--choose", "1,2,3,4,5,6,"}, 2, "--choose", "1,2,3,4,5,6,"}, // an empty last item too
        {{"series", "--filter", "999"}, 2, "--filter", "999"},
        {{"series", "--filter", "26"}, 2, "--filter", "26"}, // row 26 holds no filter
        {{"backtest", "--from", "30", "--to", "20"}, 2, "--from", "30"},
        {{"strength", "--filter", "999"}, 2, "--filter", "999"},
        {{"forecast", "--porog", "-1"}, 2, "--porog", "-1"},
        {{"forecast", "--porog", "288"}, 2, "--porog", "288"},
        {{"forecast", "--set", "999:=:1"}, 2, "--set", "999:=:1"},
        {{"forecast", "--set", "1:=:5:on:off"}, 2, "--set", "1:=:5:on:off"},
        {{"forecast", "--set", "1:=:5"}, 2, "--set", "6..45"},            // below the spinner
        {{"forecast", "--set", "1:=:2147483600:5"}, 2, "--set", "6..45"}, // far above it
        {{"forecast", "--set", "1:=:8:401"}, 2, "--set", "0..400"},
        {{"focus", "save", "x.txt", "--set", "31:<=:0"}, 2, "--set", "<="},     // yes/no: <> and = only
        {{"focus", "save", "x.txt", "--set", "31:=:1"}, 2, "--set", "31:=:1"},  // yes/no: no base to set
        {{"forecast", "--date", "01.01.2000"}, 1, "--date", "01.01.2000"},      // well formed, no draw for it
        {{"strength", "--enabled", "--suggest", "nan"}, 2, "--suggest", "nan"}, // passes any range check
        {{"strength", "--enabled", "--suggest", "-nan"}, 2, "--suggest", "-nan"},
        {{"strength", "--enabled", "--suggest", "inf"}, 2, "--suggest", "inf"},
        {{"strength", "--enabled", "--suggest", "0.009"}, 2, "--suggest", "0.01 to 1"},
        {{"strength", "--enabled", "--suggest", "1.5"}, 2, "--suggest", "1.5"},
        {{"strength", "--enabled", "--suggest", "0.5x"}, 2, "--suggest", "0.5x"},
    };
    for (const Case& test : cases) {
        const auto refused = run(test.args);
        // The status comes from the case because one of them, a well-formed date without a draw,
        // ends with 1 instead of 2.
        EXPECT_EQ(refused.status, test.status) << test.args.back() << ": " << refused.err;
        EXPECT_NE(refused.err.find(test.argument), std::string::npos) << refused.err;
        EXPECT_NE(refused.err.find(test.value), std::string::npos) << refused.err;
        EXPECT_TRUE(refused.out.empty()) << refused.out;
    }
    EXPECT_FALSE(std::filesystem::exists(path("x.txt")));
    EXPECT_NE(run({"--lang", "ru", "--lottery", "6_4", "info"}).err.find("неизвестная лотерея"),
              std::string::npos);
}

// An unset shell variable gives an empty value: refused, naming the option, never read as the option left
// out (an import into dat.ini's lottery, a forecast for the setup's date) nor as 0.
TEST_F(cliConventions, anEmptyValueIsRefusedWhateverTheOption) {
    init();
    // A file that can be imported: were the empty --lottery passed over, the first case would
    // succeed and change the folder.
    writeTwentyDraws(path("ok.csv"));
    const auto before = snapshot(m_folder.path());
    // The second member is the name the message must show: the option, or FILE for an argument
    // given by its position. In the case with two --set options the first is valid, so a check of
    // the first one alone would miss the empty one. "--date=" is the other spelling of an empty
    // value and must give the same message.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--lottery", "", "import", path("ok.csv").string()}, "--lottery"},
        {{"--focus", "", "info"}, "--focus"},
        {{"--lang", "", "info"}, "--lang"},
        {{"init", "--from", ""}, "--from"},
        {{"draws", "--format", ""}, "--format"},
        {{"import", ""}, "FILE"},
        {{"export", ""}, "FILE"},
        {{"focus", "save", ""}, "FILE"},
        {{"focus", "save", path("x.txt").string(), "--set", "1:=:8", "--set", ""}, "--set"},
        {{"focus", "default", ""}, "FILE"},
        {{"series", "--filter", ""}, "--filter"},
        {{"forecast", "--date", ""}, "--date"},
        {{"forecast", "--date="}, "--date"},
        {{"forecast", "--choose", ""}, "--choose"},
        {{"forecast", "--porog", ""}, "--porog"},
        {{"forecast", "--html", ""}, "--html"},
        {{"forecast", "--csv", ""}, "--csv"},
        {{"backtest", "--from", ""}, "--from"},
        {{"backtest", "--to", ""}, "--to"},
        {{"strength", "--filter", ""}, "--filter"},
        {{"strength", "--enabled", "--suggest", ""}, "--suggest"},
    };
    for (const auto& [args, argument] : cases) {
        const auto refused = run(args);
        EXPECT_EQ(refused.status, 2) << argument << ": " << refused.err;
        EXPECT_NE(refused.err.find(argument + " \"\": the value is empty"), std::string::npos) << refused.err;
        EXPECT_TRUE(refused.out.empty()) << refused.out;
    }
    // One comparison covers all the cases above, including x.txt, which the valid part of its
    // command would have written.
    EXPECT_EQ(snapshot(m_folder.path()), before);
    // In the language asked for, although parsing stopped before --lang was taken.
    const auto russian = run({"--lottery", "", "--lang", "ru", "info"});
    EXPECT_NE(russian.err.find("--lottery \"\": пустое значение"), std::string::npos) << russian.err;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(cli::runCli({"--dir", "", "info"}, out, err), 2);
    EXPECT_NE(err.str().find("--dir \"\": the value is empty"), std::string::npos) << err.str();
}

TEST_F(cliConventions, aMistypedLotteryTouchesNothingWhateverTheCommand) {
    init();
    writeTwentyDraws(path("ok.csv"));
    const auto before = snapshot(m_folder.path());
    const std::string file = path("written.txt").string();
    // Apart from the lottery put in front below, these are ordinary commands, among them the ones
    // that overwrite: init with --force, import and focus default. A lottery checked only after
    // the work began would show in the snapshot.
    const std::vector<std::vector<std::string>> commands{
        {"init", "--from", std::string(QUORVEX_SOURCE_DIR) + "/data", "--force"},
        {"info"},
        {"draws"},
        {"import", path("ok.csv").string()},
        {"export", file},
        {"focus", "show"},
        {"focus", "save", file},
        {"focus", "default", file},
        {"series", "--all"},
        {"overlay"},
        {"forecast", "--csv", file},
        {"backtest"},
        {"strength", "--enabled"},
    };
    // Taken by value because the lottery is inserted into it.
    for (std::vector<std::string> command : commands) {
        command.insert(command.begin(), {"--lottery", "6_4"});
        const auto refused = run(command);
        // The two inserted items push the command's name to index 2.
        EXPECT_EQ(refused.status, 2) << command[2];
        EXPECT_NE(refused.err.find("--lottery \"6_4\""), std::string::npos) << refused.err;
    }
    EXPECT_EQ(snapshot(m_folder.path()), before);
}

TEST_F(cliConventions, importStopsOnAnyProblemButADamagedDrawFileOfItsLottery) {
    init();
    writeTwentyDraws(path("ok.csv"));
    const std::string stored = testing::readText(path("bd/6_45/bd_statist/bd_statist.txt"));
    // Too short for a focus file. The option itself is well formed, so the failure gives 1, and
    // the import stops although it would only have changed the draws.
    testing::writeText(path("short.txt"), "header\r\n");
    EXPECT_EQ(run({"--focus", path("short.txt").string(), "import", path("ok.csv").string()}).status, 1);
    EXPECT_EQ(testing::readText(path("bd/6_45/bd_statist/bd_statist.txt")), stored);

    // The one problem an import gets past, since it replaces this very file. The count of 20 shows
    // that the new file holds the imported draws and nothing else.
    testing::writeText(path("bd/6_45/bd_statist/bd_statist.txt"), "broken\r\n");
    const auto replaced = run({"import", path("ok.csv").string()});
    ASSERT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_EQ(replaced.json()["draws_stored"], 20);
}

TEST_F(cliConventions, readOnlyCommandsOnAFolderWithoutDataCreateNothing) {
    // init() has not run yet: the folder exists but is empty. Each message must name the folder
    // and the command that fills it.
    for (const std::vector<std::string>& command :
         std::vector<std::vector<std::string>>{{"info"},
                                               {"draws"},
                                               {"series", "--all"},
                                               {"overlay"},
                                               {"forecast"},
                                               {"backtest"},
                                               {"strength", "--enabled"},
                                               {"focus", "show"},
                                               {"export", path("out.csv").string()},
                                               {"--lottery", "5_36", "info"}}) {
        const auto refused = run(command);
        EXPECT_EQ(refused.status, 1) << command[0];
        EXPECT_NE(refused.err.find(m_folder.path().string()), std::string::npos) << refused.err;
        EXPECT_NE(refused.err.find("init"), std::string::npos) << refused.err;
    }
    EXPECT_TRUE(std::filesystem::is_empty(m_folder.path()));

    // A data folder whose start-up focus file and lottery folder are gone is read, not repaired.
    init();
    std::filesystem::remove(path("bd/1-st.ini"));
    std::filesystem::remove_all(path("bd/5_36"));
    const auto before = snapshot(m_folder.path());
    const auto info = run({"--lottery", "5_36", "info"});
    ASSERT_EQ(info.status, 0) << info.err;
    // A lottery without its folder is one with no draws, and the command succeeds; a data folder
    // without any data, as above, is a failure.
    EXPECT_EQ(info.json()["draws_stored"], 0);
    EXPECT_EQ(run({"focus", "show"}).status, 0);
    // Neither the focus file nor the lottery's folder has come back.
    EXPECT_EQ(snapshot(m_folder.path()), before);
}

// While another program holds the data folder, a command that writes is refused before it writes anything,
// naming the holder; reading goes on. Here the holder is this test program itself.
TEST_F(cliConventions, commandsThatWriteHoldTheDataFolderAndReadersNeverLock) {
    init();
    const std::string file = path("setup.txt").string();
    // The order counts in the second loop below: focus default reads the setup that focus save has
    // just written. While the lock is held that file does not exist yet, so the expected refusal
    // also shows that the lock is tried before the file is looked for.
    const std::vector<std::vector<std::string>> writers{
        {"init", "--from", std::string(QUORVEX_SOURCE_DIR) + "/data", "--force"},
        {"focus", "save", file},
        {"focus", "default", file},
    };
    {
        testing::writeText(path("bd/dat.ini"), "5361"); // the refusal comes in Russian
        // Held to the end of the block; the writers after it need the folder free.
        auto held = DataFolderLock::take(m_folder.path());
        ASSERT_TRUE(held);
        // Taken after the lock, so the lock file is part of it: a refused command may not touch
        // the holder's record either.
        const auto before = snapshot(m_folder.path());
        const std::string holder = std::filesystem::read_symlink("/proc/self/exe").filename().string() +
                                   " (процесс " + std::to_string(::getpid()) + ")";
        for (const auto& command : writers) {
            const auto refused = run(command);
            EXPECT_EQ(refused.status, 1) << command[0];
            EXPECT_NE(refused.err.find(m_folder.path().string()), std::string::npos) << refused.err;
            EXPECT_NE(refused.err.find(holder), std::string::npos) << refused.err;
        }
        EXPECT_EQ(snapshot(m_folder.path()), before);
        for (const std::vector<std::string>& reader : std::vector<std::vector<std::string>>{
                 {"info"}, {"draws"}, {"focus", "show"}, {"series", "--filter", "1"}}) {
            EXPECT_EQ(run(reader).status, 0) << reader[0];
        }
    }
    // The same commands succeed once the holder is gone, so the refusals above came from the lock
    // and not from their arguments.
    for (const auto& command : writers) {
        const auto written = run(command);
        EXPECT_EQ(written.status, 0) << command[0] << ": " << written.err;
    }
    // Each writer took the lock for itself and has removed its file again.
    EXPECT_FALSE(std::filesystem::exists(dataFolderLockPath(m_folder.path())));
    // A folder without bd/ has nothing to lock and nothing to write beside.
    testing::TemporaryFolder empty;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(cli::runCli({"--dir", empty.path().string(), "focus", "default", file}, out, err), 1);
    // The advice to run init is expected here, not the system's "No such file or directory" that
    // taking a lock in a missing folder gives.
    EXPECT_NE(err.str().find("init"), std::string::npos) << err.str();
    EXPECT_TRUE(std::filesystem::is_empty(empty.path()));
}

TEST_F(cliConventions, versionUnknownCommandAndAFailedStandardOutput) {
    const auto version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    // Only the form is checked, a leading digit and a dot, so a new version number does not break
    // the test. The cast is needed because isdigit is undefined for a negative char.
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(version.out.front())) &&
                version.out.find('.') != std::string::npos)
        << version.out;

    const auto unknown = run({"--lottery", "6_45", "frobnicate"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown command 'frobnicate'"), std::string::npos) << unknown.err;

    init();
    // A stream without a buffer is in the bad state from the start.
    std::ostream full(nullptr); // every write fails, as on a full disk
    std::ostringstream err;
    EXPECT_EQ(cli::runCli({"--dir", m_folder.path().string(), "info"}, full, err), 1);
    EXPECT_NE(err.str().find("standard output"), std::string::npos) << err.str();
    // Such a stream fails without setting errno, and the system's text for errno 0 is "Success": a
    // message built from it would contradict itself.
    EXPECT_EQ(err.str().find("Success"), std::string::npos) << err.str();
}

TEST_F(cliConventions, aPathThatIsNotUtf8IsReportedReplaced) {
    init();
    // The byte 0xff never occurs in UTF-8, while a Linux file name may hold it. The dot after it
    // also ends the hex escape, which would swallow a following letter from a to f.
    const auto exported = run({"export", path("draws\xff.csv").string()});
    ASSERT_EQ(exported.status, 0) << exported.err;
    // The output could be parsed as JSON in spite of the path. The next check looks for the file
    // under its real name: a replacement concerns the report, not the disk.
    EXPECT_EQ(exported.json()["draws_written"], 50);
    EXPECT_TRUE(std::filesystem::exists(path("draws\xff.csv")));
}

// 5 of 36 with the sum kept to 60..80 and fourteen odd numbers: few without error, many with errors.
const std::vector<std::string> tightForecast{
    "--lottery",     "5_36",        "forecast", "--choose",    "1,3,5,7,9,11,13,15,17,19,21,23,25,27",
    "--set",         "6:=:1:3:off", "--set",    "11:<=:3:off", "--set",
    "288:=:60:20:on"};

TEST_F(cliConventions, longListingsAreStreamedToCsvAndBoundedElsewhere) {
    init();
    // A copy, since arguments are added below. Each --set reads filter, condition, base, band and
    // on or off: "288:=:60:20:on" accepts 60 to 80, the base and up to 20 above it, while filters
    // 6 and 11 are switched off.
    auto args = tightForecast;
    args.push_back("--with-errors"); // the error counts of every combination, not only of the survivors
    const auto first = run(args);
    ASSERT_EQ(first.status, 0) << first.err;
    // The error count with the most combinations: a listing far longer than a report or a page holds.
    std::string porog;
    std::int64_t most = 0;
    // Kept in a variable because items() only refers to its object; called on the temporary
    // report, it would outlive what the loop walks through.
    const auto histogram = first.json()["errors_histogram"];
    for (const auto& [errors, count] : histogram.items()) {
        // Of equal counts the first met stays. The key is kept as text, ready to be passed to
        // --porog.
        if (count.get<std::int64_t>() > most) {
            porog = errors;
            most = count.get<std::int64_t>();
        }
    }
    // Makes sure that the listing is far above the report's bound of 1500; with a short one the
    // checks below would prove nothing.
    ASSERT_GT(most, 100'000);

    args.insert(args.end(), {"--porog", porog, "--csv", path("all.csv").string()});
    const auto listed = run(args);
    ASSERT_EQ(listed.status, 0) << listed.err;
    const auto report = listed.json();
    // Equal to the histogram's figure for this one error count: --porog lists the combinations
    // with exactly that many errors, not those with fewer as well.
    EXPECT_EQ(report["combos_total"], most);
    EXPECT_EQ(report["combos"].size(), 1500u);
    EXPECT_TRUE(report["combos_truncated"].get<bool>());
    EXPECT_EQ(report["backtest"].size(), 50u);
    const std::string csv = testing::readText(path("all.csv"));
    // One line for each combination and one for the header, the last line ended too. The file is
    // complete where the report stops at 1500.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), most + 1);
    EXPECT_TRUE(csv.starts_with("n1,n2,n3,n4,n5\n"));

    // This works only while the file's name is the last argument, so it has to come before --html
    // is added.
    args.back() = path("again.csv").string(); // the --csv file
    args.insert(args.end(), {"--html", path("page.html").string()});
    const auto refused = run(args);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("--html"), std::string::npos) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(path("page.html")));
    // The refusal of the page covers the whole command: the list, which could have been written by
    // itself, is not left behind either.
    EXPECT_FALSE(std::filesystem::exists(path("again.csv")));
}

TEST_F(cliConventions, theForecastPageHasTheWindowsHeaderRow) {
    init();
    auto args = tightForecast;
    // In front of the command, with the other general options; the headings looked for below are
    // the English ones.
    args.insert(args.begin(), {"--lang", "en"});
    args.insert(args.end(), {"--html", path("itog.html").string()});
    ASSERT_EQ(run(args).status, 0);
    const std::string page = testing::readText(path("itog.html"));
    for (const char* heading : {"> # </td>", ">1-st</td>", ">5-th</td>"}) {
        EXPECT_NE(page.find(heading), std::string::npos) << heading;
    }
    // 5 of 36 draws five numbers, so the row must end with the fifth column.
    EXPECT_EQ(page.find(">6-th</td>"), std::string::npos);
}

TEST_F(cliConventions, aStoredBaseNearTheIntLimitIsJudgedWithoutWrapping) {
    // The value lies 5 above the base, within the band, but base plus band is beyond INT_MAX: a
    // sum taken in int would overflow and could turn the answer into false.
    EXPECT_TRUE(meetsCondition(Condition::Equal, INT_MAX, INT_MAX - 5, maximumBand));
    init();
    // A focus file may hold any whole number as a base: it is used as it stands.
    FocusSetup setup = defaultFocusSetup();
    // The upper end would be 2147484000, 353 more than an int holds. The setup goes through a file
    // because --set refuses such a base, as the first test shows.
    setup.settings[1] = {true, Condition::Equal, 2147483600, 400};
    ASSERT_TRUE(writeFocusFile(path("edge.txt"), setup, DateFormat{}, Language::English).ok());
    const auto series = run({"--focus", path("edge.txt").string(), "series", "--filter", "1"});
    ASSERT_EQ(series.status, 0) << series.err;
    // Reported as stored, not cut down to the range that --set allows.
    EXPECT_EQ(series.json()["filters"][0]["base"], 2147483600);
    EXPECT_EQ(series.json()["filters"][0]["hits"], 0);
    // A forecast for a date without a draw fails, so the date is taken from the stored draws and
    // not written out here.
    const std::string lastDraw = run({"draws"}).json()["draws"].back()["date"];
    const auto forecast = run({"--focus", path("edge.txt").string(), "forecast", "--date", lastDraw});
    ASSERT_EQ(forecast.status, 0) << forecast.err;
    EXPECT_EQ(forecast.json()["outcome"], "stopped"); // no combination reaches a base that high
}

} // namespace
} // namespace quorvex
