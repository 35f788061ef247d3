/*
 * Checks what a session tells its subscribers and what it refuses, saves and forgets. Calls change
 * the state and publish sets of changes, which the fixture records and merges for comparison. A
 * forecast job holds its inputs until it is stopped or its result is taken, and changes to them
 * are refused meanwhile. Tables pair a call with its expected effect; the publication table runs
 * on one session without resetting it, so its order matters.
 */
#include "session/session.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorvex {
namespace {

using std::chrono::year_month_day;

const std::filesystem::path history = std::filesystem::path(QUORVEX_SOURCE_DIR) / "data/history";

// A forecast of the state as it stands; its result is not taken, so it holds the inputs until stopped.
std::optional<JobGeneration> startForecast(Session& s) {
    // The input is built from the state at this moment and then shared as constant data.
    return s.startForecast(std::make_shared<const ForecastInput>(s.forecastInput(false)), {});
}

// A 6 of 45 folder made from the shipped data, opened, with every published set of changes recorded.
class session : public ::testing::Test {
protected:
    void SetUp() override {
        testing::copyShippedProgramFolder(m_folder, "6452");
        ASSERT_TRUE(m_session.open(m_folder.path()).empty());
        // Subscribed after the open, so the record holds nothing that opening published.
        m_session.subscribe([this](const ChangeSet& changes) { m_heard.push_back(changes); });
    }

    // What the session published since the last call, as one set (and how many times it published).
    ChangeSet heard() {
        // Merging loses the order and the number of publications, and the record is cleared at the
        // end, so a test that needs the count must read `m_heard.size()` before calling this.
        ChangeSet all;
        for (const ChangeSet& changes : m_heard) {
            all |= changes;
        }
        m_heard.clear();
        return all;
    }

    year_month_day storedDrawDate(int row) const { return m_session.state().draws.draw(row).date; }

    static year_month_day dayAfter(year_month_day day) {
        // A calendar date has no arithmetic in days, so the step goes through a day count, which
        // also carries over month ends: 2013-02-28 gives 2013-03-01.
        return year_month_day{std::chrono::sys_days{day} + std::chrono::days{1}};
    }

    DrawCsvReading australianHistory() const {
        const ProgramState& state = m_session.state();
        return readDrawHistoryFile(history / "6_45-australia-saturday-lotto.csv",
                                   {.shape = {state.numbersPerDraw, state.highestNumber}});
    }

    testing::TemporaryFolder m_folder;
    Session m_session;
    std::vector<ChangeSet> m_heard;
};

// Each case acts on the state the one before it left. The same notebook publishes nothing because
// the text was set just before, the undo needs the import above it, and the stop needs the job
// started above it.
TEST_F(session, eachCallPublishesWhatItChanged) {
    struct Case {
        const char* call;
        std::function<void(Session&)> act;
        ChangeSet expected;
        std::size_t publications = 1; // a stopped count tells its end before the change that stopped it
    };
    // A copy, not a reference: the first filter case changes this setting, and a later case puts
    // the copy back.
    const FilterSetting first = m_session.state().focus.settings[1];
    const std::vector<Case> cases{
        {"reload", [](Session& s) { s.reload(); }, ChangeSet::everything()},
        {"a filter's base", [](Session& s) { s.setFilterBase(1, 7); }, ChangeSet{}.addFilter(1)},
        {"a filter's condition", [](Session& s) { s.setFilterCondition(4, Condition::GreaterOrEqual); },
         ChangeSet{}.addFilter(4)},
        {"a filter set back", [&](Session& s) { s.setFilter(1, first); }, ChangeSet{}.addFilter(1)},
        {"a band step", [](Session& s) { s.stepFilterBand(1, 1); }, ChangeSet{}.addFilter(1)},
        {"two filters at once",
         [](Session& s) {
             // The batch holds publication back until it goes out of scope at the end of the
             // lambda, so the two calls come out as one set.
             const ChangeBatch together = s.batch();
             s.setFilterEnabled(1, true);
             s.setFilterEnabled(2, true);
         },
         ChangeSet{Change::Filter, Change::Settings}},
        {"every filter off", [](Session& s) { s.switchAllFiltersOff(); }, {Change::Settings, Change::Hits}},
        {"a press", [](Session& s) { ASSERT_TRUE(s.pressFilter(1)); }, {Change::PressedFilter, Change::Hits}},
        {"the press forgotten", [](Session& s) { s.forgetPressedFilter(); }, {Change::PressedFilter}},
        {"nothing pressed to forget", [](Session& s) { s.forgetPressedFilter(); }, {}},
        {"every enabled filter run",
         [](Session& s) { s.runEveryEnabledFilter(); },
         {Change::Hits, Change::PressedFilter}},
        {"a stored draw's date",
         [&](Session& s) { s.chooseForecastDate(storedDrawDate(30)); },
         {Change::Target, Change::PressedFilter}},
        {"a day that is no target",
         [&](Session& s) { s.chooseForecastDate(dayAfter(storedDrawDate(30))); },
         {}},
        {"a number unchecked",
         [](Session& s) { s.checkNumber(7, false, NumberCheckOrigin::UserClick); },
         {Change::Numbers}},
        {"every number", [](Session& s) { s.chooseAllNumbers(); }, {Change::Numbers}},
        {"the notebook", [](Session& s) { s.setNotebook("lucky"); }, {Change::Notebook}},
        {"the same notebook", [](Session& s) { s.setNotebook("lucky"); }, {}},
        {"the luck dates",
         [](Session& s) {
             s.setLuckDates({1, 2, 2003}, {4, 5, 1966});
         },
         {Change::LuckDates}},
        {"a focus file saved",
         [&](Session& s) { ASSERT_TRUE(s.saveFocusFile(s.focusFileFolder() / "mine.txt")); },
         {Change::FocusFile, Change::SavedSetup}},
        {"an import",
         [&](Session& s) { ASSERT_TRUE(s.importDraws(australianHistory(), false)); },
         {Change::Draws, Change::Target, Change::History, Change::PressedFilter}},
        {"its undo",
         [](Session& s) { ASSERT_TRUE(s.undoImport()); },
         {Change::Draws, Change::Target, Change::History, Change::PressedFilter}},
        {"an import and a reload together",
         [&](Session& s) {
             // The import publishes a few changes and the reload all of them; the batch merges
             // both into one publication of everything.
             const ChangeBatch together = s.batch();
             ASSERT_TRUE(s.importDraws(australianHistory(), false));
             s.reload();
         },
         ChangeSet::everything()},
        {"inputs held for a job",
         [](Session& s) { ASSERT_TRUE(startForecast(s)); },
         {Change::Job, Change::PressedFilter}},
        {"the job stopped", [](Session& s) { s.stopJob(); }, {Change::Job}},
        {"a strength count started",
         [](Session& s) {
             // The count works on its own copy of the state. That is why the next case can change
             // a filter while it runs: the change is accepted and stops the count, where a running
             // forecast would have the change refused.
             ASSERT_TRUE(s.startSetupStrength(std::make_shared<const ProgramState>(s.state())));
         },
         {Change::Job}},
        {"a filter changed during the count stops it", [](Session& s) { s.setFilterBase(1, 5); },
         ChangeSet{Change::Job}.addFilter(1), 2},
    };
    heard();
    for (const Case& c : cases) {
        c.act(m_session);
        // Read before `heard()`, which empties the record.
        const std::size_t publications = m_heard.size();
        EXPECT_EQ(heard().describe(), c.expected.describe()) << c.call;
        // An upper bound, not an equality, because calls that change nothing publish nothing while
        // their case still allows one.
        EXPECT_LE(publications, c.publications) << c.call << ": one call, one publication";
    }
}

TEST_F(session, heldInputsRefuseEveryChangeAndPublishNothing) {
    const std::string drawFileBefore = testing::readText(m_session.state().drawFile());
    const FilterSetting settingBefore = m_session.state().focus.settings[1];
    const int targetBefore = m_session.state().forecastRow;
    ASSERT_TRUE(startForecast(m_session));
    // Starting the job publishes changes of its own; they are dropped here so that the later check
    // sees only the refused calls.
    heard();

    // The new base and the flipped switch differ from the stored values on purpose: setting a
    // value already in place would publish nothing even without a refusal.
    m_session.setFilterBase(1, settingBefore.base + 1);
    m_session.setFilterEnabled(1, !settingBefore.enabled);
    m_session.switchAllFiltersOff();
    m_session.checkNumber(7, false, NumberCheckOrigin::UserClick);
    m_session.chooseAllNumbers();
    m_session.setLuckDates({1, 2, 2003}, {4, 5, 1966});
    // These calls report their refusal to the caller; for the ones above, it shows only in the
    // unchanged state and the silence checked below.
    EXPECT_FALSE(m_session.chooseForecastDate(storedDrawDate(30)));
    EXPECT_FALSE(m_session.importDraws(australianHistory(), false));
    EXPECT_FALSE(m_session.chooseLottery(lotteryKinds[0]));
    EXPECT_FALSE(m_session.chooseLanguage(Language::Russian));

    EXPECT_EQ(heard().describe(), "nothing");
    EXPECT_EQ(m_session.state().focus.settings[1], settingBefore);
    EXPECT_EQ(m_session.state().forecastRow, targetBefore);
    // Number 7 was to be unchecked above, so its still being chosen shows that the call had no
    // effect.
    EXPECT_TRUE(m_session.state().focus.numbers.chosen(7));
    EXPECT_EQ(testing::readText(m_session.state().drawFile()), drawFileBefore);
    EXPECT_EQ(m_session.importsToUndo(), 0);
    EXPECT_FALSE(m_session.setupUnsaved());
}

TEST_F(session, theUnsavedSetupIsWhatASaveWouldChange) {
    struct Case {
        const char* change;
        std::function<void(Session&)> act;
        std::string unsaved; // the parts changed, as `partsOf` names them
    };
    // Names the changed parts in a fixed order, each with a trailing space, so the expected text
    // does not depend on the order of the calls: a number and the luck dates always give "numbers
    // luck ".
    const auto partsOf = [](const Session::UnsavedSetup& parts) {
        std::string named;
        for (const auto& [changed, name] : {std::pair{parts.filterSettings, "settings "},
                                            {parts.numbers, "numbers "},
                                            {parts.luckDates, "luck "},
                                            {parts.notebook, "notebook "}}) {
            named += changed ? name : "";
        }
        return named;
    };
    const std::vector<Case> cases{
        {"nothing", [](Session&) {}, ""},
        {"a forecast date", [&](Session& s) { s.chooseForecastDate(storedDrawDate(30)); }, ""},
        {"a press", [](Session& s) { ASSERT_TRUE(s.pressFilter(1)); }, ""},
        {"a filter's base", [](Session& s) { s.setFilterBase(1, 3); }, "settings "},
        {"a number", [](Session& s) { s.checkNumber(7, false, NumberCheckOrigin::UserClick); }, "numbers "},
        {"the luck dates",
         [](Session& s) {
             s.setLuckDates({1, 2, 2003}, {4, 5, 1966});
         },
         "luck "},
        {"the notebook", [](Session& s) { s.setNotebook("lucky"); }, "notebook "},
        {"a number and the luck dates",
         [](Session& s) {
             s.checkNumber(7, false, NumberCheckOrigin::UserClick);
             s.setLuckDates({1, 2, 2003}, {4, 5, 1966});
         },
         "numbers luck "},
    };
    for (const Case& c : cases) {
        // Gives every case a start without unsaved parts; otherwise the changes of the case before
        // would add their names to this one's.
        m_session.reload();
        c.act(m_session);
        // The yes-or-no answer and the list of parts must agree, both before a save and after it.
        // A chosen forecast date or a pressed filter counts in neither.
        EXPECT_EQ(m_session.setupUnsaved(), !c.unsaved.empty()) << c.change;
        EXPECT_EQ(partsOf(m_session.unsavedSetup()), c.unsaved) << c.change;
        if (!c.unsaved.empty()) {
            // Every saving case writes the same file, so from the second one on the save replaces
            // an existing file.
            ASSERT_TRUE(m_session.saveFocusFile(m_session.focusFileFolder() / "saved.txt"));
            EXPECT_FALSE(m_session.setupUnsaved()) << c.change << " once saved";
            EXPECT_EQ(partsOf(m_session.unsavedSetup()), "") << c.change << " once saved";
        }
    }
}

TEST_F(session, aPressedFilterKeepsItsStrengthUntilSomethingReplacesItsFigures) {
    ASSERT_TRUE(m_session.pressFilter(1));
    EXPECT_EQ(m_session.state().pressed.filter, 1);
    // Asserted before it is dereferenced below. The strength carries its own filter number, which
    // must be that of the pressed filter.
    ASSERT_TRUE(m_session.state().pressed.strength);
    EXPECT_EQ(m_session.state().pressed.strength->filter, 1);

    // A forecast's figures replace the chart's: no strength line may stay under them.
    ASSERT_TRUE(startForecast(m_session));
    // Filter 0 stands for no pressed filter.
    EXPECT_EQ(m_session.state().pressed.filter, 0);
    EXPECT_FALSE(m_session.state().pressed.strength);
    // Lets go of the held inputs; while the forecast held them, the date chosen below would be
    // refused.
    m_session.stopJob();

    ASSERT_TRUE(m_session.pressFilter(1));
    // The press stands for the target it was made on, so choosing another stored draw must drop
    // its strength.
    m_session.chooseForecastDate(storedDrawDate(30));
    EXPECT_FALSE(m_session.state().pressed.strength) << "the strength belongs to the old target";
}

TEST_F(session, aLotterySwitchAndASaveGoThroughTheFiles) {
    const LotteryKind* fiveOf36 = findLotteryKind("5_36");
    // The lookup gives a pointer, which is dereferenced on the next line, so a null has to end the
    // test here.
    ASSERT_NE(fiveOf36, nullptr);
    ASSERT_TRUE(m_session.chooseLottery(*fiveOf36));
    // The new lottery is checked after a reload, so the values have to survive the way through the
    // settings file.
    m_session.reload();
    EXPECT_EQ(m_session.state().lotteryName, "5_36");
    EXPECT_EQ(m_session.state().numbersPerDraw, 5);
    // Only the first four characters are compared: 5 numbers, highest number 36, then the language
    // digit. Whatever follows them in the file is left open.
    EXPECT_EQ(testing::readText(m_session.state().datIniPath()).substr(0, 4), "5362");

    m_session.setFilterBase(1, 3);
    const auto saved = m_session.focusFileFolder() / "five.txt";
    ASSERT_TRUE(m_session.saveFocusFile(saved));
    // Base 3 is in the saved file and 4 only in memory. Reading 3 after the reload shows that the
    // value came from the file and that the unsaved 4 was dropped.
    m_session.setFilterBase(1, 4);
    m_session.useFocusFile(saved);
    m_session.reload();
    EXPECT_EQ(m_session.state().focus.settings[1].base, 3);
    EXPECT_EQ(m_session.state().focusFile, saved);
}

} // namespace
} // namespace quorvex
