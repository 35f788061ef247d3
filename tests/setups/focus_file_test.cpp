/*
 * Takes focus files through writing, reading and refusal. A file is a header line, 360 rows
 * scrambled with focusFileKey, and then the notebook, so row n is line n counted from 0 and an
 * error names it as n + 1. The tests build a file with focusFileBytes, replace single rows through
 * withFilterLine where a special case is needed, and parse the result. They cover the round trip,
 * the date forms, the place of each field, the inputs that are refused and the choice of language
 * for filter names.
 */
#include "base/files.h"
#include "draws/code_page.h"
#include "draws/scrambler.h"
#include "filters/registry.h"
#include "setups/default_setup.h"
#include "test_support.h"
#include "texts/filter_texts.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

const DateFormat defaultFormat;

// A setup that uses everything a focus file carries.
FocusSetup richSetup() {
    // Starts from the defaults and adds the harder values: a leap day as birth date, a base of 300
    // with a band of 12, two numbers left out, and a notebook with Cyrillic, a line break and the
    // ";" that separates fields elsewhere.
    FocusSetup setup = defaultFocusSetup();
    setup.settings.savedForecastDate = "05.01.2013";
    setup.settings[47].enabled = true;
    setup.settings[288] = {true, Condition::Equal, 300, 12};
    setup.settings.birthDate = {29, 2, 1964};
    setup.numbers.choose(7, false);
    setup.numbers.choose(45, false);
    setup.notebook = "первая строка\nsecond; line\n";
    return setup;
}

// The file as lines, with filter row `row` replaced by the scrambled `plain`.
std::string withFilterLine(const std::string& bytes, int row, const std::string& plain) {
    auto lines = splitLines(bytes);
    lines[row] = Unit_Cript(plain, focusFileKey, ScrambleDirection::Add);
    std::string joined;
    for (const auto& line : lines) {
        joined += line + "\r\n";
    }
    return joined;
}

TEST(focusFile, whatTheWriterWritesTheReaderGivesBack) {
    const FocusSetup setup = richSetup();
    for (const Language language : {Language::Russian, Language::English}) {
        const std::string bytes = focusFileBytes(setup, defaultFormat, language);
        EXPECT_TRUE(bytes.starts_with(std::string(focusFileHeader) + "\r\n"));
        // 361 lines for the header and the rows, plus the two lines of the notebook.
        EXPECT_EQ(splitLines(bytes).size(), 363u);
        EXPECT_EQ(bytes.find('\0'), std::string::npos);
        auto read = parseFocusFile(bytes, "f.txt", defaultFormat);
        ASSERT_TRUE(read) << read.error().describe(Language::English);
        EXPECT_EQ(read.value(), setup);
        // Writing the setup that was read must give the same bytes again, which would also show a
        // value that the reader changed but the comparison above let pass.
        EXPECT_EQ(focusFileBytes(read.value(), defaultFormat, language), bytes);
    }
}

TEST(focusFile, theSavedDateIsStoredAsDdMmYyyyAndShownInTheSystemFormat) {
    FocusSetup setup = richSetup();
    const DateFormat slashes("d/M/yyyy");
    setup.settings.savedForecastDate = "5/1/2013";
    const std::string bytes = focusFileBytes(setup, slashes, Language::English);
    // Undoes the scrambling of one row: Subtract with the same key reverses the Add used for
    // writing.
    const auto plain = [&](int row) {
        return Unit_Cript(splitLines(bytes)[static_cast<std::size_t>(row)], focusFileKey,
                          ScrambleDirection::Subtract);
    };
    // The text 5/1/2013 in the system format becomes 05.01.2013 in the file, so a file can be read
    // under another date format. Row 28 holds two dates as day, month and year: first the first
    // draw, then the birth date.
    EXPECT_EQ(plain(25), "25;;;05.01.2013;;;;;;");
    EXPECT_EQ(plain(28), "28;;10;10;2011;29;2;1964;;");
    EXPECT_EQ(plain(26), "26;;;;;;;;;");
    EXPECT_EQ(parseFocusFile(bytes, "f", slashes).value().settings.savedForecastDate, "5/1/2013");
    const auto badDate = parseFocusFile(withFilterLine(bytes, 25, "25;;;2013-01-05;;;;;;"), "f.txt", slashes);
    ASSERT_FALSE(badDate);
    EXPECT_EQ(badDate.error().line, 26);
}

TEST(focusFile, fieldsKeepTheirPlacesAndNumberRowsMarkTheChoice) {
    std::string bytes = focusFileBytes(defaultFocusSetup(), defaultFormat, Language::English);
    // Field order in a filter row: number, controls, base, enabled, condition, button, name, check
    // box, band. Here the base is 7 and the band 2.
    bytes = withFilterLine(bytes, 4, "4;;7;True;<=;BitBtn11;x;CheckBox4;2;");
    bytes = withFilterLine(bytes, 5, "5;StaticText37,UpDown4;3;False;=;BitBtn3;x;CheckBox5;");
    bytes = withFilterLine(bytes, 6, "6;StaticText38,UpDown5;3;true;~;BitBtn4;x;CheckBox6;0;");
    bytes = withFilterLine(bytes, 28, "28;;1;2;x;");
    auto lines = splitLines(bytes);
    lines[312] = "1;246;1;extra;";
    lines[313] = "2;247;0;";
    lines[314] = "3;282;";
    std::string joined;
    for (const auto& line : lines) {
        joined += line + "\r\n";
    }
    const auto read = parseFocusFile(joined, "f", defaultFormat);
    ASSERT_TRUE(read) << read.error().describe(Language::English);
    const FilterSettings& settings = read.value().settings;
    EXPECT_EQ(settings[4], (FilterSetting{true, Condition::LessOrEqual, 7, 2}));
    EXPECT_EQ(settings[5], (FilterSetting{false, Condition::Equal, 3, 0})); // a line with only eight ";"
    // Only "True" switches a filter on; a condition the menus do not offer is none.
    EXPECT_EQ(settings[6], (FilterSetting{false, Condition::None, 3, 0}));
    // A spinner date that is no number, or missing, keeps the spinner's own position.
    EXPECT_EQ(settings.firstDrawDate, (SpinnerDate{1, 2, 2011}));
    EXPECT_EQ(settings.birthDate, FilterSettings{}.birthDate);
    const ChosenNumbers& numbers = read.value().numbers;
    EXPECT_TRUE(numbers.chosen(1));
    EXPECT_FALSE(numbers.chosen(2));
    EXPECT_FALSE(numbers.chosen(3));
    // The default setup chooses every number, so only 2 and 3 are missing from the 45.
    EXPECT_EQ(numbers.chosenCount(45), 43);
}

TEST(focusFile, aShortOrDamagedFileIsRefusedNamingTheLine) {
    const std::string good = focusFileBytes(defaultFocusSetup(), defaultFormat, Language::English);
    auto lines = splitLines(good);
    // One line less than the header and 360 rows need, the smallest shortage there can be.
    lines.resize(360);
    std::string shortFile;
    for (const auto& line : lines) {
        shortFile += line + "\r\n";
    }
    const auto tooShort = parseFocusFile(shortFile, "short.txt", defaultFormat);
    ASSERT_FALSE(tooShort);
    EXPECT_EQ(tooShort.error().file, "short.txt");
    EXPECT_NE(tooShort.error().reason.en.find("360 lines"), std::string::npos);

    const auto badBase = parseFocusFile(
        withFilterLine(good, 7, "7;StaticText39,UpDown7;five;False;<=;BitBtn14;x;CheckBox7;0;"), "f.txt",
        defaultFormat);
    ASSERT_FALSE(badBase);
    EXPECT_EQ(badBase.error().line, 8);
    // A band has to be a whole number, so 1.5 is refused and not cut down to 1.
    const auto badBand = parseFocusFile(
        withFilterLine(good, 40, "40;1241;0;False;<>;BitBtn40;x;CheckBox34;1.5;"), "f.txt", defaultFormat);
    ASSERT_FALSE(badBand);
    EXPECT_EQ(badBand.error().line, 41);
}

TEST(focusFile, aRefusedFileLeavesTheSetupInUseAndTheFileAsTheyWere) {
    testing::TemporaryFolder folder;
    const auto path = folder / "mine.txt";
    testing::writeText(path, "too short\r\n");
    const FocusSetup inUse = richSetup();
    FocusSetup current = inUse;
    // The setup in use is replaced only when the whole file was read, so a refusal cannot leave it
    // half changed.
    if (auto read = readFocusFile(path, defaultFormat)) {
        current = read.value();
    }
    EXPECT_EQ(current, inUse);
    EXPECT_EQ(testing::readText(path), "too short\r\n");
}

TEST(focusFile, aRussianNameThatWouldScrambleIntoALineBreakIsWrittenInEnglish) {
    const FocusSetup setup = defaultFocusSetup();
    const std::string bytes = focusFileBytes(setup, defaultFormat, Language::Russian);
    EXPECT_EQ(bytes.find('\0'), std::string::npos);
    const auto lines = splitLines(bytes);
    // A name byte scrambled into a line break would split its row in two and raise this count. It
    // also guards the indexing by filter number below.
    ASSERT_EQ(lines.size(), 361u);
    int englishRows = 0;
    for (const FilterInfo& filter : filterRegistry()) {
        // The row is unscrambled first and converted to UTF-8 afterwards, since the scrambling was
        // done on the 8-bit text.
        const std::string plain = codepage::cp1251ToUtf8(Unit_Cript(
            lines[static_cast<std::size_t>(filter.number)], focusFileKey, ScrambleDirection::Subtract));
        const std::string name = splitFields(plain)[6];
        const texts::FilterText* text = texts::findFilterText(filter.number);
        ASSERT_TRUE(name == text->shortName.ru || name == text->shortName.en) << filter.number;
        englishRows += name != text->shortName.ru ? 1 : 0;
    }
    EXPECT_GT(englishRows, 0); // the shipped names do hit the case
    // The setup comes back equal although some names were written in English: the name field does
    // not decide what is read.
    EXPECT_EQ(parseFocusFile(bytes, "f", defaultFormat).value(), setup);
}

} // namespace
} // namespace quorvex
