#include "base/files.h"
#include "draws/scrambler.h"
#include "filters/registry.h"
#include "setups/default_setup.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

const DateFormat defaultFormat;

// A setup that uses everything a focus file carries.
FocusSetup richSetup() {
    FocusSetup setup = defaultFocusSetup();
    applyShortNames(setup.arr_Filtry, Language::Russian);
    setup.arr_Filtry.cell(savedForecastDateRow, column::enabled) = "05.01.2013";
    setup.arr_Filtry.cell(47, column::enabled) = "True";
    setup.arr_Filtry.cell(288, column::band) = "12";
    setup.arr_VybrannyeChisla.cell(7, 3) = "0";
    setup.arr_VybrannyeChisla.cell(45, 3) = "";
    setup.tekstBloknota = "первая строка\r\nsecond; line\r\n";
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
    const std::string bytes = focusFileBytes(setup, defaultFormat);
    EXPECT_TRUE(bytes.starts_with(std::string(focusFileHeader) + "\r\n"));
    EXPECT_EQ(splitLines(bytes).size(), 363u);
    EXPECT_EQ(bytes.find('\0'), std::string::npos);
    auto read = parseFocusFile(bytes, "f.txt", defaultFormat);
    ASSERT_TRUE(read) << read.error().describe(Language::English);
    // Rows whose Russian name would scramble into a line break come back with the English name; the
    // reload writes the names of the language anyway.
    applyShortNames(read.value().arr_Filtry, Language::Russian);
    EXPECT_EQ(read.value(), setup);
}

TEST(focusFile, theSavedDateIsStoredAsDdMmYyyyAndShownInTheSystemFormat) {
    FocusSetup setup = richSetup();
    const DateFormat slashes("d/M/yyyy");
    setup.arr_Filtry.cell(savedForecastDateRow, column::enabled) = "5/1/2013";
    const std::string bytes = focusFileBytes(setup, slashes);
    const auto plain =
        Unit_Cript(splitLines(bytes)[savedForecastDateRow], focusFileKey, ScrambleDirection::Subtract);
    EXPECT_EQ(plain, "25;;;05.01.2013;;;;;;");
    EXPECT_EQ(
        parseFocusFile(bytes, "f", slashes).value().arr_Filtry.cell(savedForecastDateRow, column::enabled),
        "5/1/2013");
    const auto badDate = parseFocusFile(withFilterLine(bytes, 25, "25;;;2013-01-05;;;;;;"), "f.txt", slashes);
    ASSERT_FALSE(badDate);
    EXPECT_EQ(badDate.error().line, 26);
}

TEST(focusFile, fieldsKeepTheirPlacesAndNumberRowsMarkTheChoice) {
    std::string bytes = focusFileBytes(defaultFocusSetup(), defaultFormat);
    bytes = withFilterLine(bytes, 4, "4;;7;True;<=;BitBtn11;x;CheckBox4;2;");
    bytes = withFilterLine(bytes, 5, "5;StaticText37,UpDown4;3;False;=;BitBtn3;x;CheckBox5;");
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
    const FilterTable& table = read.value().arr_Filtry;
    EXPECT_EQ(table.cell(4, column::controls), "");
    EXPECT_EQ(table.cell(4, column::base), "7");
    EXPECT_EQ(table.cell(4, column::checkBox), "CheckBox4");
    EXPECT_EQ(table.cell(5, column::band), ""); // a line with only eight ";"
    EXPECT_EQ(table.band(5), 0);
    const ChosenNumbers& numbers = read.value().arr_VybrannyeChisla;
    EXPECT_TRUE(numbers.chosen(1));
    EXPECT_FALSE(numbers.chosen(2));
    EXPECT_FALSE(numbers.chosen(3));
    EXPECT_EQ(numbers.cell(3, 3), "0");
    EXPECT_EQ(numbers.chosenCount(45), 43);
}

TEST(focusFile, aShortOrDamagedFileIsRefusedNamingTheLine) {
    const std::string good = focusFileBytes(defaultFocusSetup(), defaultFormat);
    auto lines = splitLines(good);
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
    if (auto read = readFocusFile(path, defaultFormat)) {
        current = read.value();
    }
    EXPECT_EQ(current, inUse);
    EXPECT_EQ(testing::readText(path), "too short\r\n");
}

TEST(focusFile, textThatWouldScrambleIntoALineBreakIsWrittenSafely) {
    FocusSetup setup = defaultFocusSetup();
    // Upper-case Cyrillic letters plus a key digit can wrap to 0, LF or CR.
    const std::string risky = "ЧШЩЪЫЬЭЮЯРСТУФХЦЧШЩЪЫЬЭЮЯРСТУФХЦ";
    for (int row = 1; row <= FilterTable::rowCount; ++row) {
        setup.arr_Filtry.cell(row, column::shortName) = risky;
    }
    const std::string bytes = focusFileBytes(setup, defaultFormat);
    EXPECT_EQ(bytes.find('\0'), std::string::npos);
    ASSERT_EQ(splitLines(bytes).size(), 361u);
    const auto read = parseFocusFile(bytes, "f", defaultFormat);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.value().arr_Filtry.cell(1, column::shortName), "max. \"n\"");
    EXPECT_EQ(read.value().arr_Filtry.cell(1, column::checkBox), "CheckBox1");
    EXPECT_EQ(read.value().arr_VybrannyeChisla, setup.arr_VybrannyeChisla);
}

} // namespace
} // namespace quorvex
