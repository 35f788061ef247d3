/*
 * Runs the whole command line in-process against a data folder made fresh for each test, and
 * checks four things: the exit status, the JSON on standard output, the message on standard error
 * and the files left behind. The run calls of one test share that folder, so their order matters:
 * init has to fill it before other commands can read draws or filter setups, and a later command
 * sees what an earlier one wrote. Many expected values, such as 50 stored draws or 311 setup rows,
 * come from the data shipped in the source tree, so changing that data changes them too.
 */
#include "cli_fixture.h"
#include "draws/code_page.h"

namespace quorvex {
namespace {

using cliTest = testing::CliFixture;

TEST_F(cliTest, initCopiesTheShippedDataOnceAndInfoDescribesTheLottery) {
    init();
    // The source data has a history folder, as the import test below reads from it, yet init must
    // not bring it into the user's folder.
    EXPECT_FALSE(std::filesystem::exists(path("history")));
    // The marker text does two jobs: it shows whether the second init overwrites an existing file,
    // and it is what makes the plain info below report 5_36 with no --lottery option.
    testing::writeText(path("bd/dat.ini"), "5361");
    const auto again = run({"init", "--from", std::string(QUORVEX_SOURCE_DIR) + "/data"});
    EXPECT_TRUE(again.json()["copied"].empty());
    EXPECT_EQ(testing::readText(path("bd/dat.ini")), "5361"); // the user's file stays

    const auto info = run({"info"});
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_EQ(info.json(), nlohmann::json::parse(R"({"lottery":"5_36","numbers_per_draw":5,
        "highest_number":36,"language":"ru","draws_stored":50,"combinations_total":376992,
        "focus_file":"bd/1-st.ini"})"));
    // The option counts for one run only: 49 choose 6 is 13983816, while dat.ini must still hold
    // the old selection afterwards.
    const auto other = run({"--lottery", "6_49", "info"});
    EXPECT_EQ(other.json()["combinations_total"], 13983816);
    EXPECT_EQ(testing::readText(path("bd/dat.ini")), "5361");
}

// A folder named like a file of the data folder is reported as a folder: not kept by init as if it were the
// user's file, not read as a missing data folder.
TEST_F(cliTest, aFolderWhereAFileBelongsIsNamedAsAFolder) {
    std::filesystem::create_directories(path("bd/dat.ini"));
    const auto refused = run({"init", "--from", std::string(QUORVEX_SOURCE_DIR) + "/data"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find(path("bd/dat.ini").string() + ": this is a folder, not a file"),
              std::string::npos)
        << refused.err;
    const auto info = run({"info"});
    EXPECT_EQ(info.status, 1);
    EXPECT_NE(info.err.find("dat.ini: this is a folder"), std::string::npos) << info.err;

    // std::filesystem::remove deletes a folder only if it is empty, so this also relies on the
    // refused init having put nothing inside. Clearing it lets the next init succeed before the
    // same check is made on the focus file.
    std::filesystem::remove(path("bd/dat.ini"));
    init();
    // The file has to go first, because create_directories can't make a folder where a regular
    // file of that name exists.
    std::filesystem::remove(path("bd/1-st.ini"));
    std::filesystem::create_directories(path("bd/1-st.ini"));
    const auto focus = run({"focus", "show"});
    EXPECT_EQ(focus.status, 1);
    EXPECT_NE(focus.err.find("1-st.ini: this is a folder"), std::string::npos) << focus.err;
}

TEST_F(cliTest, importReplacesTheDrawsAndExportGivesThemBack) {
    init();
    // The last numbers reach 45: a history that never went near the top would look like another lottery's.
    std::string csv = "date,n1,n2,n3,n4,n5,n6\n";
    // Day 1 ends in 26 and day 20 in 45. The leading 9 stands out of order on purpose: the checks
    // below expect 9,1,2,3,4,26 back, so import must keep the order given and not sort it.
    for (int day = 1; day <= 20; ++day) {
        csv += "2024-05-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + ",9,1,2,3,4," +
               std::to_string(25 + day) + "\n";
    }
    testing::writeText(path("in.csv"), csv);
    const auto imported = run({"import", path("in.csv").string()});
    // The status is asserted before the JSON is read, since a failed run may leave output that
    // doesn't parse, and the parse exception would hide the message in err.
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.json()["draws_stored"], 20);

    const auto draws = run({"draws"});
    ASSERT_EQ(draws.status, 0);
    EXPECT_EQ(
        draws.json()["draws"][0],
        nlohmann::json::parse(R"({"row":1,"first_field":"8","date":"01.05.2024","numbers":[9,1,2,3,4,26]})"));
    // The comparison is exact, so the header, the ISO dates, the line ends and the number order
    // must all survive the trip through the stored form, which shows dates as 01.05.2024.
    EXPECT_EQ(run({"draws", "--format", "csv"}).out, csv);
    ASSERT_EQ(run({"export", path("out.csv").string()}).status, 0);
    EXPECT_EQ(testing::readText(path("out.csv")), csv);
}

TEST_F(cliTest, importFromStandardInputKeepsTheHistoryAndUndoPutsTheDrawsBack) {
    init();
    // Read before the import, so that the undo can be checked against the file's exact earlier
    // content. No --lottery is given in this test, and the commands work on the 6_45 files.
    const std::string shipped = testing::readText(path("bd/6_45/bd_statist/bd_statist.txt"));
    const std::string australian = testing::readText(std::filesystem::path(QUORVEX_SOURCE_DIR) /
                                                     "data/history/6_45-australia-saturday-lotto.csv");
    const auto imported = run({"import", "-"}, australian);
    ASSERT_EQ(imported.status, 0) << imported.err;
    // All 1989 draws are read, but the draws file takes 50 of them. The full set goes to the
    // history, which is why the history command below counts 1989. Import reports dates as
    // day.month.year, the history as year-month-day.
    EXPECT_EQ(imported.json()["draws_read"], 1989);
    EXPECT_EQ(imported.json()["draws_stored"], 50);
    EXPECT_EQ(imported.json()["last_date"], "14.12.2024");
    EXPECT_EQ(imported.json()["undo_available"], 1);

    const auto history = run({"history"});
    ASSERT_EQ(history.status, 0) << history.err;
    EXPECT_EQ(history.json()["draws"], 1989);
    EXPECT_EQ(history.json()["first_date"], "1986-11-08");
    EXPECT_EQ(history.json()["last_date"], "2024-12-14");

    // A dash means standard output for export, as it means standard input for import. Both routes
    // must give the same bytes.
    const auto exported = run({"export", "-"});
    ASSERT_EQ(exported.status, 0);
    ASSERT_EQ(run({"export", path("out.csv").string()}).status, 0);
    EXPECT_EQ(exported.out, testing::readText(path("out.csv")));

    const auto undone = run({"import", "--undo"});
    ASSERT_EQ(undone.status, 0) << undone.err;
    // The single import left one step to undo, and using it brings the count to 0. The draws file
    // and the history go back together, so a second undo fails with 1.
    EXPECT_EQ(undone.json()["undo_available"], 0);
    EXPECT_EQ(testing::readText(path("bd/6_45/bd_statist/bd_statist.txt")), shipped);
    EXPECT_EQ(run({"history"}).json()["draws"], 0);
    EXPECT_EQ(run({"import", "--undo"}).status, 1) << "nothing left to undo";
    EXPECT_EQ(run({"import"}).status, 2) << "neither a file nor --undo";
    // Undo together with a file is contradictory, so it counts as a bad argument (2) and not as a
    // failed operation (1).
    EXPECT_EQ(run({"import", "--undo", path("out.csv").string()}).status, 2);
}

TEST_F(cliTest, aWrongCsvIsRefusedNamingTheLineAndTheStoredDrawsStay) {
    init();
    const std::string stored = testing::readText(path("bd/6_45/bd_statist/bd_statist.txt"));
    testing::writeText(path("bad.csv"),
                       "date,n1,n2,n3,n4,n5,n6\n2024-05-01,1,2,3,4,5,6\n2024-05-02,1,2,3,4,5,46\n");
    const auto refused = run({"import", path("bad.csv").string()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("bad.csv, line 3: the column \"n6\" holds \"46\", outside 1..45"),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(testing::readText(path("bd/6_45/bd_statist/bd_statist.txt")), stored);

    const auto russian = run({"--lang", "ru", "import", path("bad.csv").string()});
    EXPECT_NE(russian.err.find("строка 3: в столбце \"n6\" стоит \"46\" — вне 1..45"), std::string::npos)
        << russian.err;
}

TEST_F(cliTest, userErrorsExitWithOneAndBadArgumentsWithTwo) {
    init();
    EXPECT_EQ(run({"import", path("missing.csv").string()}).status, 1);
    // The draws file exists but can't be read as draws, so the command ends with 1 and names the
    // file and line. The arguments were fine, which is what separates this from the cases with 2
    // below.
    testing::writeText(path("bd/6_45/bd_statist/bd_statist.txt"), "broken\r\n");
    const auto damaged = run({"draws"});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.err.find("bd_statist.txt, line 1"), std::string::npos) << damaged.err;
    EXPECT_EQ(run({"nonsense"}).status, 2);
    // Even here the fixture passes --dir, so this is a command line with options but no command.
    EXPECT_EQ(run({}).status, 2);
    EXPECT_EQ(run({"draws", "--format", "xml"}).status, 2);
    EXPECT_EQ(run({"--help"}).status, 0);
}

TEST_F(cliTest, focusShowSaveAndTheFocusOptionWorkOnTheSetupInUse) {
    init();
    const auto shown = run({"focus", "show"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    const auto setup = shown.json();
    ASSERT_EQ(setup["rows"].size(), 311u);
    ASSERT_EQ(setup["numbers"].size(), 49u);
    EXPECT_EQ(setup["rows"][0]["button"], "BitBtn1");
    EXPECT_EQ(setup["rows"][0]["filter"]["spinner"]["up_down"], "UpDown1");
    EXPECT_EQ(setup["rows"][31]["filter"]["code"], "1111");
    EXPECT_EQ(setup["numbers"][0], nlohmann::json::parse(R"({"number":1,"box":"246","chosen":"1"})"));

    // A setting reads filter:condition:base, then an optional band and an optional on or off. The
    // first one thus gives base 120 and band 30, and the second leaves both optional parts out.
    const auto saved =
        run({"focus", "save", path("mine.txt").string(), "--set", "288:=:120:30:on", "--set", "1:<=:40"});
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(saved.json()["enabled_filters"], 7);
    const auto mine = run({"--focus", path("mine.txt").string(), "--lang", "ru", "focus", "show"}).json();
    // Filter numbers start at 1 and JSON indexes at 0, so filter 288 is rows[287]. The setup's
    // values come back as text, hence "120" and "True" and not a number and a boolean.
    EXPECT_EQ(mine["rows"][287]["condition"], "=");
    EXPECT_EQ(mine["rows"][287]["base"], "120");
    EXPECT_EQ(mine["rows"][287]["band"], "30");
    EXPECT_EQ(mine["rows"][287]["enabled"], "True");
    EXPECT_EQ(mine["rows"][287]["short_name"], "сумма чисел");
    EXPECT_EQ(mine["rows"][0]["base"], "40");
    EXPECT_EQ(run({"--focus", path("mine.txt").string(), "info"}).json()["focus_file"], "mine.txt");
}

TEST_F(cliTest, seriesAndOverlayDescribeTheFiltersOverTheStoredDraws) {
    init();
    const auto one = run({"--lang", "ru", "series", "--filter", "1", "--filter", "47"});
    ASSERT_EQ(one.status, 0) << one.err;
    const auto filters = one.json()["filters"];
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0]["button"], "BitBtn1");
    // One value and one hit character for each of the 50 stored draws, so a position in either can
    // be matched to a draw.
    EXPECT_EQ(filters[0]["values"].size(), 50u);
    EXPECT_EQ(filters[0]["hit_row"].get<std::string>().size(), 50u);
    EXPECT_EQ(filters[0]["foot"], "Максимальные числа для каждого тиража. ");
    EXPECT_EQ(filters[1]["skipped_draws"], 4);
    const auto all = run({"--lottery", "5_36", "series", "--all"});
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.json()["filters"].size(), 287u - 51u); // no sixth-number filters on 5 numbers
    EXPECT_EQ(run({"series"}).status, 2);

    const auto overlay = run({"overlay"}).json();
    ASSERT_EQ(overlay["errors"].size(), 50u);
    // Counts the draws on which no filter failed. The command's own total must agree with this
    // count taken from its per-draw list.
    int clean = 0;
    for (const auto& errors : overlay["errors"]) {
        clean += errors.get<int>() == 0;
    }
    EXPECT_EQ(overlay["draws_let_through"], clean); // the start-up setup skips no draw
}

TEST_F(cliTest, forecastListsWhatTheFiltersLeaveAndRefusesWhatTheWindowRefuses) {
    init();
    // 5 of 36: fourteen odd numbers chosen and the sum kept to 60..80 leave a short list.
    const std::vector<std::string> tight{"--lottery",
                                         "5_36",
                                         "forecast",
                                         "--choose",
                                         "1,3,5,7,9,11,13,15,17,19,21,23,25,27",
                                         "--set",
                                         "6:=:1:3:off",
                                         "--set",
                                         "11:<=:3:off",
                                         "--set",
                                         "288:=:60:20:on",
                                         "--html",
                                         path("itog.html").string(),
                                         "--csv",
                                         path("combos.csv").string()};
    const auto listed = run(tight);
    ASSERT_EQ(listed.status, 0) << listed.err;
    const auto report = listed.json();
    ASSERT_TRUE(report["combos"].is_array()) << listed.out;
    const auto survivors = report["after_pass2"].get<std::int64_t>();
    EXPECT_EQ(static_cast<std::int64_t>(report["combos"].size()), survivors);
    EXPECT_GT(survivors, 0);
    // Fourteen numbers give 2002 combinations of five, so staying within 1500 shows that the sum
    // filter really removed some.
    EXPECT_LE(survivors, 1500);
    EXPECT_EQ(report["backtest"].size(), 50u);
    for (const auto& combo : report["combos"]) {
        int sum = 0;
        for (const auto& number : combo) {
            EXPECT_EQ(number.get<int>() % 2, 1);
            sum += number.get<int>();
        }
        // Base 60 with band 20 means 60..80, both ends included. Five odd numbers add up to an odd
        // sum, so the values that can occur here are 61 to 79.
        EXPECT_TRUE(sum >= 60 && sum <= 80) << combo;
    }
    EXPECT_TRUE(std::filesystem::exists(path("itog.html")));
    const std::string csv = testing::readText(path("combos.csv"));
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), survivors + 1); // the header line

    // Six different numbers add up to at least 1+2+3+4+5+6 = 21, so a sum of at most 10 leaves
    // nothing. That is a valid answer, not an error: the status is 0, the filter that emptied the
    // list is named, and combos is null.
    const auto stopped = run({"forecast", "--set", "288:<=:10:on"});
    ASSERT_EQ(stopped.status, 0) << stopped.err;
    EXPECT_EQ(stopped.json()["stop_filter"], 288);
    EXPECT_EQ(stopped.json()["stop_page"], 14); // the arithmetic page
    EXPECT_TRUE(stopped.json()["combos"].is_null());
    EXPECT_EQ(run({"forecast", "--date", "01.01.2000"}).status, 1); // before row 13 of no draw: the next draw
}

// A 5-number lottery has no 6-winner: the counters go as far as its draw.
TEST_F(cliTest, winnersAreCountedUpToTheLotterysDraw) {
    init();
    // Index 39 is row 40, a draw already stored. Its result is known, so the forecast for its date
    // can count winners.
    const std::string date = run({"--lottery", "5_36", "draws"}).json()["draws"][39]["date"];
    const auto listed = run({"--lottery", "5_36", "forecast", "--date", date, "--choose",
                             "1,3,5,7,9,11,13,15,17,19,21,23,25,27", "--set", "6:=:1:3:off", "--set",
                             "11:<=:3:off", "--set", "288:=:60:20:on"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    const auto winners = listed.json()["winners"];
    ASSERT_TRUE(winners.is_object()) << listed.out;
    std::vector<std::string> keys;
    for (const auto& [key, count] : winners.items()) {
        keys.push_back(key);
    }
    // nlohmann::json keeps object keys sorted, so the order is fixed whatever order the counters
    // were added in.
    EXPECT_EQ(keys, (std::vector<std::string>{"2", "3", "4", "5"}));
}

// Asked for files, a forecast that lists nothing still writes them, so an older page never reads as this
// forecast's.
TEST_F(cliTest, aForecastWithNothingToListWritesFilesSayingSo) {
    init();
    struct Case {
        const char* language;
        const char* line;
    };
    for (const Case& c :
         {Case{"en", "No combination is left."}, Case{"ru", "Не осталось ни одной перестановки."}}) {
        // The old contents make a skipped write visible: if the forecast left either file alone,
        // the checks below would find this text.
        testing::writeText(path("itog.html"), "an older page");
        testing::writeText(path("combos.csv"), "an older list");
        const auto stopped =
            run({"--lottery", "5_36", "--lang", c.language, "forecast", "--set", "288:<=:10:on", "--html",
                 path("itog.html").string(), "--csv", path("combos.csv").string()});
        ASSERT_EQ(stopped.status, 0) << stopped.err;
        EXPECT_EQ(testing::readText(path("combos.csv")), "n1,n2,n3,n4,n5\n");
        // The page is written in Windows-1251 while the expected lines are UTF-8, so it is
        // converted before the search. Without that the Russian line would never match.
        const std::string page = codepage::cp1251ToUtf8(testing::readText(path("itog.html")));
        EXPECT_NE(page.find(c.line), std::string::npos) << page;
    }
}

TEST_F(cliTest, backtestForecastsEveryStoredDrawFromRow13) {
    init();
    const auto walked = run({"--lottery", "5_36", "backtest", "--from", "45"});
    ASSERT_EQ(walked.status, 0) << walked.err;
    const auto report = walked.json();
    // Rows 45 to 50 of the 50 stored draws, both ends included, make 6 targets.
    ASSERT_EQ(report["targets"].size(), 6u);
    EXPECT_EQ(report["targets"][0]["row"], 45);
    int survived = 0;
    double chance = 0;
    for (const auto& target : report["targets"]) {
        survived += target["survived"].get<bool>();
        chance += target["random_share"].get<double>();
        // The share is the part of all 376992 combinations (36 choose 5) that the filters leave.
        // Added over the targets, it gives the number of hits expected from chance, which is
        // compared with expected_random below.
        EXPECT_DOUBLE_EQ(target["random_share"].get<double>(), target["survivors"].get<double>() / 376992);
    }
    EXPECT_EQ(report["survived"], survived);
    EXPECT_GT(report["expected_random"].get<double>(), 0.0);
    EXPECT_DOUBLE_EQ(report["expected_random"].get<double>(), chance);
}

TEST_F(cliTest, aWrongSettingOrADamagedFocusFileIsRefused) {
    init();
    // Each entry breaks the setting format or its limits in its own way, such as an unknown
    // condition, a base that isn't a number, a band after the on/off word, or a missing condition
    // and base.
    for (const char* setting : {"25:=:1", "1:=<:5", "1:=:x", "1:=:5:401", "1:=:5:on:3", "1"}) {
        EXPECT_EQ(run({"focus", "save", path("x.txt").string(), "--set", setting}).status, 2) << setting;
    }
    // The settings are checked before anything is written, so a refused save leaves no file.
    EXPECT_FALSE(std::filesystem::exists(path("x.txt")));
    testing::writeText(path("short.txt"), "header\r\n");
    const auto refused = run({"--focus", path("short.txt").string(), "focus", "show"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("short.txt, line 1: 1 lines, a focus file has at least 361"),
              std::string::npos)
        << refused.err;
}

TEST_F(cliTest, strengthSetsEachFiltersRealDrawsAgainstAllCombinationsAndSuggestsASetting) {
    init();
    const auto series = run({"--lottery", "5_36", "series", "--filter", "11"}).json();
    const auto ran =
        run({"--lottery", "5_36", "strength", "--filter", "11", "--filter", "31", "--suggest", "0.9"});
    ASSERT_EQ(ran.status, 0) << ran.err;
    const auto report = ran.json();
    const auto combinations = report["combinations"].get<std::int64_t>();
    EXPECT_EQ(combinations, 376992);
    EXPECT_TRUE(report["target"].contains("row") && report["target"].contains("date"));
    const auto& primes = report["filters"][0];
    EXPECT_EQ(primes["filter"], 11);
    // Two commands count the same thing by separate requests: the stored draws that pass filter 11
    // must be equal in strength and in series.
    EXPECT_EQ(primes["real_passed"], series["filters"][0]["hits"]);
    std::int64_t total = 0;
    for (const auto& [value, count] :
         primes["distribution"].get<std::vector<std::pair<int, std::int64_t>>>()) {
        // The distribution pairs a filter value with the number of combinations having it. Every
        // combination has exactly one value, so the counts must add up to 376992.
        total += count;
    }
    EXPECT_EQ(total, combinations);
    const double random = primes["random_share"].get<double>();
    EXPECT_DOUBLE_EQ(random, primes["random_passing"].get<double>() / static_cast<double>(combinations));
    // Lift is the share of real draws that pass divided by the share of all combinations that
    // pass, so 1 means the filter does no better than chance.
    EXPECT_DOUBLE_EQ(primes["lift"].get<double>(), primes["real_share"].get<double>() / random);
    // Every number chosen: the chosen numbers' combinations are all of them.
    EXPECT_EQ(report["chosen_combinations"], combinations);
    EXPECT_EQ(primes["chosen_passing"], primes["random_passing"]);
    EXPECT_GE(primes["suggested"]["real_share"].get<double>(), 0.9);
    // A yes/no filter has its shares but no base to suggest.
    EXPECT_TRUE(report["filters"][1]["random_share"].is_number());
    // Null and absent differ here: with --suggest the key is present but null when there is no
    // base to offer, and without the option it is left out altogether.
    EXPECT_TRUE(report["filters"][1]["suggested"].is_null());
    // Without --suggest there is no suggestion key; --enabled lists the setup's filters.
    const auto enabled = run({"--lottery", "5_36", "strength", "--enabled"}).json();
    // Checked first because the loop below would pass without testing anything on an empty list.
    EXPECT_FALSE(enabled["filters"].empty());
    for (const auto& filter : enabled["filters"]) {
        EXPECT_TRUE(filter["enabled"].get<bool>());
        EXPECT_FALSE(filter.contains("suggested"));
    }
}

} // namespace
} // namespace quorvex
