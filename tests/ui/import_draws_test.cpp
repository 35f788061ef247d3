#include "cli/cli_app.h"
#include "draws/draw_csv.h"
#include "session/import_preview.h"
#include "test_support.h"
#include "ui/file_dialog.h"
#include "ui/import_preview_dialog.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/shell.h"
#include "ui/sound.h"
#include "ui_test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

using quorvex::testing::readText;
using quorvex::testing::TemporaryFolder;
using quorvex::testing::writeText;
using quorvex::ui::FileDialog;
using quorvex::ui::ImportPreviewDialog;
using quorvex::ui::MainWindow;
using quorvex::ui::MessageBox;

namespace {

// The macro is a plain string given by the build. Wrapping it in a path first is what turns the
// slash into a path join; between two string literals it would not compile.
const std::filesystem::path australianHistory =
    std::filesystem::path(QUORVEX_SOURCE_DIR) / "data/history/6_45-australia-saturday-lotto.csv";

// A program folder made from the shipped data with its main window shown.
struct Fixture {
    // The copy has to be complete before the window is built, because the window is given this
    // folder to work in. The two file helpers below are fixed to the 6_45 folder, so a test that
    // uses them needs a `datIni` that opens that lottery, as "6452" does here.
    explicit Fixture(const char* datIni) {
        quorvex::testing::copyShippedProgramFolder(folder, datIni);
        window = std::make_unique<MainWindow>(QString::fromStdString(folder.path().string()));
        window->show();
    }
    // Finds the action by its object name rather than its caption, so the lookup holds in both
    // languages.
    QAction* item(const char* name) const { return window->findChild<QAction*>(name); }
    std::filesystem::path drawFile() const { return folder / "bd/6_45/bd_statist/bd_statist.txt"; }
    std::filesystem::path historyFile() const { return folder / "bd/6_45/bd_statist/history.csv"; }
    // Taken from the running window, so that expected dates are written in the format the window
    // itself uses.
    const quorvex::DateFormat& dateFormat() const { return window->state().shortDateFormat; }
    // The menu's import of `file`, the preview answered by `answer`.
    void importFile(const std::filesystem::path& file,
                    std::function<void(ImportPreviewDialog&)> answer) const {
        // Both answers must be in place before the trigger: it runs the connected slot at once,
        // and the callers read the outcome as soon as this method returns.
        FileDialog::setNextFileName(QString::fromStdString(file.string()));
        ImportPreviewDialog::setNextAnswer(std::move(answer));
        item("ImportDraws")->trigger();
    }

    // Members are destroyed in reverse order, so the window goes before the folder it works in.
    // Swapping the two would remove the files under a live window.
    TemporaryFolder folder;
    std::unique_ptr<MainWindow> window;
};

// The search is by type and name together, so a widget of another class counts as missing too. A
// miss ends the whole run with the name printed; QVERIFY could not be used here, as it returns
// without a value and this function has to return a pointer.
template <typename Widget> Widget* part(const QWidget& dialog, const char* name) {
    auto* widget = dialog.findChild<Widget*>(name);
    if (widget == nullptr) {
        qFatal("no widget %s", name);
    }
    return widget;
}

// Gives the label's text as it was set, so tags or an ampersand in it come back as plain
// characters however the label draws them.
QString shownText(const QWidget& dialog, const char* label) {
    return part<QLabel>(dialog, label)->text();
}

// Looks for the common base class, because the tests click check boxes as well as push buttons.
void click(const QWidget& dialog, const char* button) {
    QTest::mouseClick(part<QAbstractButton>(dialog, button), Qt::LeftButton);
}

// Every row of a table as its cells' texts.
QList<QStringList> tableRows(const QTableWidget* table) {
    QList<QStringList> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            // A cell that was never filled has no item. It becomes an empty text, so the row keeps
            // its length and later cells stay in their columns when rows are compared.
            const QTableWidgetItem* item = table->item(row, column);
            cells << (item != nullptr ? item->text() : QString());
        }
        rows << cells;
    }
    return rows;
}

// The date and numbers of grid rows as the draw file stores them (their hidden first field left out).
QList<QStringList> datesAndNumbers(const std::vector<quorvex::GridRow>& rows) {
    QList<QStringList> cells;
    for (const quorvex::GridRow& row : rows) {
        QStringList cell;
        // Starts at field 1: for a six-number lottery the eight fields of a row give seven texts,
        // the date and six numbers, the same shape `drawGridRows` returns.
        for (std::size_t field = 1; field < row.size(); ++field) {
            cell << QString::fromStdString(row[field]);
        }
        cells << cell;
    }
    return cells;
}

// What the main window's draw grid `StringGrid1` shows: per row the date and the numbers.
QList<QStringList> drawGridRows(const MainWindow& window, int numbersPerDraw) {
    const auto* grid = window.findChild<QTableWidget*>("StringGrid1");
    QList<QStringList> rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
        QStringList cells;
        // The date stands in column 2 and the numbers follow it. With six numbers per draw the
        // loop covers columns 2 to 8, which is seven cells; columns 0 and 1 are not compared.
        for (int column = 2; column <= numbersPerDraw + 2; ++column) {
            cells << grid->item(row, column)->text();
        }
        rows << cells;
    }
    return rows;
}

// Gives the reference reading for the tests. No date order is passed, so the reader has to settle
// it from the file, and `force` stays off, so the reading is made without overriding anything.
quorvex::DrawCsvReading readAsTheCommandLine(const std::filesystem::path& file) {
    return quorvex::readDrawHistoryFile(file, {.shape = {6, 45}, .dateOrder = std::nullopt, .force = false});
}

} // namespace

// QtTest runs each private slot as a test of its own, apart from two kinds: `init` runs before
// each test, and a slot ending in `_data` supplies the rows for the test whose name it extends.
class ImportDrawsTest : public QObject {
    Q_OBJECT

private slots:
    // The recorders and queued answers are static, so a test that stopped at a failed check can
    // leave some behind. Taking the records empties them, and the null answer drops a preview
    // callback whose captured locals no longer exist.
    void init() {
        MessageBox::setRecording(true);
        FileDialog::setRecording(true);
        quorvex::ui::Shell::setRecording(true);
        quorvex::ui::Sound::setEnabled(false);
        MessageBox::takeRecorded();
        FileDialog::takeRequests();
        ImportPreviewDialog::setNextAnswer(nullptr);
    }

    // The preview of a real history shows the reader's figures; Import stores the file's last 50 draws and
    // Undo puts the draw file back byte for byte.
    void aHistoryIsPreviewedImportedAndUndone() {
        Fixture fixture("6452");
        // Kept as raw text, since the undo at the end is checked against the exact bytes.
        const std::string before = readText(fixture.drawFile());
        QVERIFY(!fixture.item("UndoImport")->isEnabled());
        const quorvex::DrawCsvReading reading = readAsTheCommandLine(australianHistory);
        QVERIFY(reading.problems.empty());
        // The history must be longer than what is stored, otherwise cutting it to the last 50
        // draws would go untested.
        QVERIFY(reading.draws.size() > 50);
        const auto rows = quorvex::gridRowsFromCsv(reading.draws, fixture.dateFormat());
        QCOMPARE(rows.size(), std::size_t{50});

        // Filled inside the callback and compared after it. A failed QVERIFY or QCOMPARE in a
        // lambda returns from the lambda alone and the test would run on, so the main comparisons
        // are made in the test body.
        QString file;
        QString count;
        QString lottery;
        QList<QStringList> shown;
        // Starts as false, so a callback that does not run cannot pass for an enabled button.
        bool importEnabled = false;
        fixture.importFile(australianHistory, [&](ImportPreviewDialog& dialog) {
            file = part<QLineEdit>(dialog, "ImportFile")->text();
            count = shownText(dialog, "ImportDrawCount");
            lottery = shownText(dialog, "ImportLotteryCheck");
            shown = tableRows(part<QTableWidget>(dialog, "ImportStoredDraws"));
            importEnabled = part<QPushButton>(dialog, "ImportButton")->isEnabled();
            QVERIFY(!part<QWidget>(dialog, "ImportRefusedBox")->isVisible());
            QVERIFY(!part<QWidget>(dialog, "ImportAnyway")->isVisible());
            // Comes last, after everything has been read from the dialog while it is still open.
            click(dialog, "ImportButton");
        });
        // Taking the list also empties it, so the count covers this one import.
        const QList<FileDialog::Request> requests = FileDialog::takeRequests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().folder, QString::fromStdString(fixture.folder.path().string()));
        QCOMPARE(file, QString("6_45-australia-saturday-lotto.csv"));
        // The count is that of all draws read, not of the 50 stored. The first `arg` fills %1, and
        // the call with two strings then fills %2 and %3 together, so text inserted for one is not
        // searched for the marker of the other.
        QCOMPARE(count,
                 QString("%1, from %2 to %3; the last 50 are stored")
                     .arg(reading.draws.size())
                     .arg(QString::fromStdString(fixture.dateFormat().format(reading.draws.front().date)),
                          QString::fromStdString(fixture.dateFormat().format(reading.draws.back().date))));
        QCOMPARE(lottery, QString("the numbers fit 6 / 45"));
        QCOMPARE(shown, datesAndNumbers(rows));
        QVERIFY(importEnabled);

        // A successful import shows no message; the grid, the two files and the undo item are what
        // tell of it.
        QVERIFY(MessageBox::takeRecorded().isEmpty());
        QCOMPARE(drawGridRows(*fixture.window, 6), datesAndNumbers(rows));
        QVERIFY(readText(fixture.drawFile()) != before);
        QVERIFY(std::filesystem::exists(fixture.historyFile()));
        QVERIFY(fixture.item("UndoImport")->isEnabled());

        // The command line imports the same file into the same draw file, with the figures the preview
        // showed.
        TemporaryFolder other;
        // A second, untouched copy gives the command line the same starting state the window had.
        // That is what makes it fair to compare the two draw files in full.
        quorvex::testing::copyShippedProgramFolder(other, "6452");
        std::ostringstream out;
        std::ostringstream err;
        QCOMPARE(quorvex::cli::runCli({"--dir", other.path().string(), "import", australianHistory.string()},
                                      out, err),
                 0);
        const auto report = nlohmann::json::parse(out.str());
        QCOMPARE(report["draws_read"].get<std::size_t>(), reading.draws.size());
        // The last row of the preview is the newest stored draw and its first cell is the date, so
        // the report must name the same day in the same format.
        QCOMPARE(QString::fromStdString(report["last_date"].get<std::string>()), shown.last().first());
        QCOMPARE(readText(other / "bd/6_45/bd_statist/bd_statist.txt"), readText(fixture.drawFile()));

        // "No" to the question keeps the import; "Yes" undoes it.
        MessageBox::setNextAnswer(false);
        fixture.item("UndoImport")->trigger();
        // Taking the first question here clears the record, so the comparison after "Yes" sees the
        // second question alone.
        QCOMPARE(MessageBox::takeRecorded().size(), 1);
        QCOMPARE(drawGridRows(*fixture.window, 6), datesAndNumbers(rows));
        MessageBox::setNextAnswer(true);
        fixture.item("UndoImport")->trigger();
        QCOMPARE(MessageBox::takeRecorded(),
                 QStringList{"Undo the last import?\nThe draw table goes back to what it was before it."});
        QCOMPARE(readText(fixture.drawFile()), before);
        QVERIFY(!std::filesystem::exists(fixture.historyFile()));
        QVERIFY(!fixture.item("UndoImport")->isEnabled());
        // The window has to go back as well as the file: the grid must no longer show the imported
        // rows.
        QVERIFY(drawGridRows(*fixture.window, 6) != datesAndNumbers(rows));
    }

    // Each row runs the test once more with its own `how`. The test branches on that value; the
    // row's title only names the run in the test log.
    void nothingChangesBeforeImport_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel button") << "cancel";
        QTest::newRow("Esc") << "escape";
        QTest::newRow("no file chosen") << "no file";
        QTest::newRow("unsaved draw edit, question cancelled") << "edit";
    }

    // Leaves the import at one of four points before it is carried out. The branches differ in how
    // far they get, but all end in the same four checks: draw file unchanged, no history file,
    // undo disabled and no message left over.
    void nothingChangesBeforeImport() {
        QFETCH(QString, how);
        Fixture fixture("6452");
        const std::string before = readText(fixture.drawFile());
        auto* grid = fixture.window->findChild<QTableWidget*>("StringGrid1");
        bool previewed = false;
        const auto answer = [&](ImportPreviewDialog& dialog) {
            previewed = true;
            if (how == "escape") {
                // A dialog in which no child has taken the focus returns null here; the key then
                // goes to the dialog itself.
                QWidget* focused = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
                QTest::keyClick(focused, Qt::Key_Escape);
            } else {
                click(dialog, "ImportCancel");
            }
            // Both ways out have to close the preview at once, within the key or click.
            QVERIFY(!dialog.isVisible());
        };
        if (how == "no file") {
            // No file name is queued here, which stands for a file dialog closed without a choice.
            // The request is still recorded once. The callback is cleared afterwards because it
            // refers to locals of this test and must not wait for a later preview.
            ImportPreviewDialog::setNextAnswer(answer);
            fixture.item("ImportDraws")->trigger();
            ImportPreviewDialog::setNextAnswer(nullptr);
            QCOMPARE(FileDialog::takeRequests().size(), 1);
        } else if (how == "edit") {
            // Changing the item directly leaves an unsaved edit in the first number of the fifth
            // row. Cancelling the save question must then stop the import before a file is even
            // asked for, and the typed "09" has to remain in the grid.
            grid->item(4, 3)->setText("09");
            MessageBox::setNextSaveAnswer(quorvex::ui::SaveAnswer::Cancel);
            ImportPreviewDialog::setNextAnswer(answer);
            fixture.item("ImportDraws")->trigger();
            ImportPreviewDialog::setNextAnswer(nullptr);
            QVERIFY(FileDialog::takeRequests().isEmpty());
            // This also removes the expected question from the record, so the shared check at the
            // end can demand an empty one in all four cases.
            QCOMPARE(MessageBox::takeRecorded(),
                     QStringList{"The draw table has changes that are not saved.\nSave the changes?"});
            QCOMPARE(grid->item(4, 3)->text(), QString("09"));
        } else {
            fixture.importFile(australianHistory, answer);
            // Without this the test would pass just as well if the preview had not opened.
            QVERIFY(previewed);
        }
        QCOMPARE(readText(fixture.drawFile()), before);
        QVERIFY(!std::filesystem::exists(fixture.historyFile()));
        QVERIFY(!fixture.item("UndoImport")->isEnabled());
        QVERIFY(MessageBox::takeRecorded().isEmpty());
    }

    // The session's refusal after Import names the file it could not write; the draws stay as they were.
    void aRefusedImportIsToldWithItsFile() {
        Fixture fixture("6452");
        const std::string before = readText(fixture.drawFile());
        // A file where the import keeps what it replaces, for undo.
        writeText(fixture.folder / "bd/6_45/bd_statist/import_undo", "in the way");
        fixture.importFile(australianHistory,
                           [](ImportPreviewDialog& dialog) { click(dialog, "ImportButton"); });
        const QStringList messages = MessageBox::takeRecorded();
        QCOMPARE(messages.size(), 1);
        // Both the path and the reason are required. On failure the message actually shown is
        // printed in place of the bare condition.
        QVERIFY2(messages.first().contains("import_undo") && messages.first().contains("could not be kept"),
                 qPrintable(messages.first()));
        QCOMPARE(readText(fixture.drawFile()), before);
        // A refused import leaves nothing to take back, so undo must not become available.
        QVERIFY(!fixture.item("UndoImport")->isEnabled());
    }

    // Every refused line is listed with its reason, and nothing can be imported, not even by Enter.
    void aFileWithRefusedLinesCannotBeImported() {
        Fixture fixture("6452");
        const std::string before = readText(fixture.drawFile());
        std::string csv = "date,n1,n2,n3,n4,n5,n6\n";
        for (int day = 1; day <= 20; ++day) {
            const std::string date = "2023-03-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
            const std::string sixth = day == 5 ? "46" : day == 9 ? "1" : std::to_string(20 + day);
            csv += (day == 12 ? std::string("2023-02-30") : date) + ",1,2,3,4,5," + sixth + "\n";
        }
        const auto file = fixture.folder / "refused.csv";
        writeText(file, csv);
        const quorvex::DrawCsvReading reading = readAsTheCommandLine(file);
        // With no problems the later comparison would be between two empty lists and prove
        // nothing.
        QVERIFY(!reading.problems.empty());

        QList<QStringList> listed;
        // Starts as true, the opposite of what is expected, so the value has to come from the
        // dialog.
        bool importEnabled = true;
        QString verdict;
        fixture.importFile(file, [&](ImportPreviewDialog& dialog) {
            listed = tableRows(part<QTableWidget>(dialog, "ImportRefusedLines"));
            importEnabled = part<QPushButton>(dialog, "ImportButton")->isEnabled();
            verdict = shownText(dialog, "ImportVerdict");
            QTest::keyClick(dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog, Qt::Key_Return);
        });
        QList<QStringList> expected;
        for (const quorvex::Error& problem : reading.problems) {
            // The window opened from "6452" speaks English, so the English reasons are the ones to
            // be listed.
            expected << QStringList{QString::number(problem.line), QString::fromStdString(problem.reason.en)};
        }
        QCOMPARE(listed, expected);
        QVERIFY(!importEnabled);
        QCOMPARE(
            verdict,
            QString("Nothing can be imported yet: mend the refused lines in the file and import it again."));
        QCOMPARE(readText(fixture.drawFile()), before);
        QVERIFY(!fixture.item("UndoImport")->isEnabled());
    }

    // Every part of a reading shown, outside texts as they stand; another lottery's look needs "import
    // anyway"; another date order reads the file again; the texts follow the language.
    void thePreviewShowsEveryPartOfTheReading() {
        // The dialog is built on its own here, without a main window or files. The default format
        // writes dates as 01.01.2020, which the texts below rely on.
        const quorvex::DateFormat format;
        // The path holds an ampersand and a tag, which would change on screen if taken for a
        // mnemonic or markup. The test creates no such file, as the reading is handed over
        // ready-made.
        const auto preview = [&](quorvex::DrawCsvReading reading) {
            return quorvex::importPreview(std::move(reading), "/data/a&b <i>draws.csv", {6, 45}, format);
        };
        QList<std::optional<quorvex::DateOrder>> readAgain;
        ImportPreviewDialog dialog(
            preview(quorvex::testing::readingWithEverything(60, false)),
            [&](std::optional<quorvex::DateOrder> order) {
                // Stands in for reading the file again: it notes which order was asked for and
                // returns a reading with that order settled and no mismatch. The note, the check
                // box and the force should then all go from the dialog.
                readAgain << order;
                quorvex::DrawCsvReading reading = quorvex::testing::readingWithEverything(60, false);
                reading.dateOrder = quorvex::DateOrder::MonthFirst;
                reading.dateOrderGuessed = false;
                reading.lotteryMismatch.reset();
                return preview(std::move(reading));
            },
            quorvex::Language::English, nullptr);
        // Needed before the visibility checks, since `isVisible` is false for every child of a
        // window that is not shown.
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString("Import draws"));
        QCOMPARE(part<QLineEdit>(dialog, "ImportFile")->text(), QString("a&b <i>draws.csv"));
        QCOMPARE(shownText(dialog, "ImportEncoding"), QString("Windows-1251"));
        QCOMPARE(shownText(dialog, "ImportHeader"), QString("line 2"));
        QCOMPARE(tableRows(part<QTableWidget>(dialog, "ImportColumns")),
                 (QList<QStringList>{{"Draw <b>No</b>", "not needed, left out"},
                                     {"Date", "date"},
                                     {"Winning Numbers", "all 6 numbers"},
                                     {"Ball 1", "number 1"},
                                     {"Supp", "not needed, left out"},
                                     {"Jackpot", "not recognised, left out"}}));
        auto* order = part<QComboBox>(dialog, "ImportDateOrder");
        QCOMPARE(order->currentText(), QString("day first (DD/MM/YYYY)"));
        QVERIFY(shownText(dialog, "ImportDateOrderNote").startsWith("Every slash date reads both ways"));
        auto* lottery = part<QLabel>(dialog, "ImportLotteryCheck");
        QCOMPARE(lottery->text(), QString("looks like a <b>6 of 42</b> history"));
        // The text alone would read the same if the label rendered the tags; only the plain format
        // shows that they are displayed as characters.
        QCOMPARE(lottery->textFormat(), Qt::PlainText);
        QCOMPARE(shownText(dialog, "ImportDrawCount"),
                 QString("60, from 01.01.2020 to 29.02.2020; the last 50 are stored"));
        const auto stored = tableRows(part<QTableWidget>(dialog, "ImportStoredDraws"));
        QCOMPARE(stored.size(), 50);
        // The 60 draws fall on consecutive days, 31 in January and 29 in February 2020. Storing
        // the last 50 skips the first 10, so the first stored draw is that of 11 January.
        QCOMPARE(stored.first(), (QStringList{"11.01.2020", "4", "9", "17", "26", "33", "41"}));
        QCOMPARE(part<QGroupBox>(dialog, "ImportStoredBox")->title(), QString("To be stored (the last 50)"));

        auto* importButton = part<QPushButton>(dialog, "ImportButton");
        auto* anyway = part<QCheckBox>(dialog, "ImportAnyway");
        // A mismatch without refused lines holds the import back but can be overruled: ticking the
        // box both enables Import and sets `forced`.
        QVERIFY(!importButton->isEnabled());
        QVERIFY(anyway->isVisible() && anyway->isEnabled());
        click(dialog, "ImportAnyway");
        QVERIFY(importButton->isEnabled());
        QVERIFY(dialog.forced());

        // Picking the entry by its text makes the box signal a change, which calls the reader
        // above. The list compared next also proves that it was called exactly once.
        order->setCurrentIndex(order->findText("month first (MM/DD/YYYY)"));
        QCOMPARE(readAgain, (QList<std::optional<quorvex::DateOrder>>{quorvex::DateOrder::MonthFirst}));
        QVERIFY(!part<QLabel>(dialog, "ImportDateOrderNote")->isVisible());
        QVERIFY(!anyway->isVisible());
        // The tick given for the earlier reading must not carry over. The new reading has no
        // mismatch, so Import is enabled with no force in effect.
        QVERIFY(!dialog.forced());
        QVERIFY(importButton->isEnabled());
        QCOMPARE(dialog.preview().reading.dateOrder, quorvex::DateOrder::MonthFirst);

        // Changes the language of the open dialog; the month-first choice has to survive while its
        // caption is replaced.
        dialog.retranslate(quorvex::Language::Russian);
        QCOMPARE(dialog.windowTitle(), QString("Импорт тиражей"));
        QCOMPARE(importButton->text(), QString("&Импортировать"));
        QCOMPARE(part<QPushButton>(dialog, "ImportCancel")->text(), QString("&Отмена"));
        QCOMPARE(order->currentText(), QString("месяц первым (ММ/ДД/ГГГГ)"));
        QCOMPARE(shownText(dialog, "ImportDrawCount"),
                 QString("60, с 01.01.2020 по 29.02.2020; сохраняются последние 50"));
        QCOMPARE(part<QTableWidget>(dialog, "ImportColumns")->item(3, 1)->text(), QString("число 1"));
    }

    // Problems and the mismatch together: the problems rule, the line of the whole file is named so.
    void refusedLinesOutweighTheMismatch() {
        // The second argument of the helper adds the refused lines. No function for reading again
        // is passed, since this test leaves the date order alone.
        ImportPreviewDialog dialog(quorvex::importPreview(quorvex::testing::readingWithEverything(60, true),
                                                          "history.csv", {6, 45}, quorvex::DateFormat()),
                                   nullptr, quorvex::Language::Russian, nullptr);
        dialog.show();
        const auto listed = tableRows(part<QTableWidget>(dialog, "ImportRefusedLines"));
        QCOMPARE(listed.size(), 3);
        QCOMPARE(listed[0][0], QString("весь файл"));
        // A line number is shown as bare digits, with no thousands separator even in Russian.
        QCOMPARE(listed[2][0], QString("1234"));
        QCOMPARE(part<QGroupBox>(dialog, "ImportRefusedBox")->title(), QString("Отклонено: 3"));
        auto* anyway = part<QCheckBox>(dialog, "ImportAnyway");
        // The box is still shown because the mismatch exists, but it cannot be ticked: force
        // overrules a mismatch, not refused lines.
        QVERIFY(anyway->isVisible() && !anyway->isEnabled());
        QVERIFY(!part<QPushButton>(dialog, "ImportButton")->isEnabled());
    }

    // Export writes the stored draws as the command line's export does; a file that cannot be written is
    // told with its name.
    void exportWritesTheStoredDrawsAsCsv() {
        Fixture fixture("6452");
        const auto out = fixture.folder / "out.csv";
        FileDialog::setNextFileName(QString::fromStdString(out.string()));
        fixture.item("ExportDraws")->trigger();
        const auto& state = fixture.window->state();
        // The expected text is made from the window's own state, so the file must hold exactly the
        // draws the window has.
        QCOMPARE(readText(out), quorvex::drawTableCsv(state.draws, state.numbersPerDraw));
        // For an export the request carries a whole suggested path, named after the lottery, where
        // the import passes just the program folder.
        QCOMPARE(FileDialog::takeRequests().first().folder,
                 QString::fromStdString((fixture.folder / "6_45.csv").string()));
        QVERIFY(MessageBox::takeRecorded().isEmpty());

        // The parent folder does not exist, so the file cannot be created there.
        const auto nowhere = fixture.folder / "no such folder/out.csv";
        FileDialog::setNextFileName(QString::fromStdString(nowhere.string()));
        fixture.item("ExportDraws")->trigger();
        const QStringList messages = MessageBox::takeRecorded();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains("no such folder"), qPrintable(messages.first()));
    }

    // A running forecast reads the stored draws: import and undo wait for its end.
    void aRunningForecastHoldsImportAndUndo() {
        Fixture fixture("6452");
        // An import comes first so that undo is available; otherwise finding it disabled during
        // the forecast would prove nothing.
        fixture.importFile(australianHistory,
                           [](ImportPreviewDialog& dialog) { click(dialog, "ImportButton"); });
        QVERIFY(fixture.item("UndoImport")->isEnabled());
        auto* forecast = fixture.window->findChild<QPushButton*>("BitBtn17");
        QTest::mouseClick(forecast, Qt::LeftButton);
        QVERIFY(!forecast->isEnabled());
        QVERIFY(!fixture.item("ImportDraws")->isEnabled());
        QVERIFY(!fixture.item("UndoImport")->isEnabled());
        QVERIFY(fixture.item("ExportDraws")->isEnabled());
        // Stopping keeps the test short. The end is reported through the event loop, which the
        // next line keeps running for up to 20 seconds, returning as soon as the button is enabled
        // again.
        QTest::mouseClick(fixture.window->findChild<QPushButton*>("StopForecast"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(forecast->isEnabled(), 20000);
        QVERIFY(fixture.item("ImportDraws")->isEnabled());
        QVERIFY(fixture.item("UndoImport")->isEnabled());
    }

    void theMenuAndThePreviewFollowTheLanguage() {
        Fixture fixture("6452");
        // The click on this label switches the window to Russian, which the captions below
        // confirm.
        QTest::mouseClick(fixture.window->findChild<QLabel*>("Image23"), Qt::LeftButton);
        QStringList captions;
        for (const char* name : {"ImportDraws", "ExportDraws", "UndoImport"}) {
            captions << fixture.item(name)->text().remove('&');
        }
        QCOMPARE(captions, (QStringList{"Импорт тиражей…", "Экспорт тиражей…", "Отменить импорт"}));
        // The captions were compared without their mnemonic marks, so the presence of one is
        // checked separately.
        QVERIFY(fixture.item("ImportDraws")->text().contains('&'));
        // The shortcut must stay the same when the caption is translated.
        QCOMPARE(fixture.item("ImportDraws")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
        QString title;
        QString fits;
        fixture.importFile(australianHistory, [&](ImportPreviewDialog& dialog) {
            title = dialog.windowTitle();
            fits = shownText(dialog, "ImportLotteryCheck");
        });
        QCOMPARE(FileDialog::takeRequests().first().title, QString("Импорт тиражей: файл с историей"));
        QCOMPARE(title, QString("Импорт тиражей"));
        QCOMPARE(fits, QString("числа подходят к лотерее 6 из 45"));
    }
};

// Supplies `main` with a QApplication. The class with Q_OBJECT is defined in a source file, so its
// generated code has to be included below it.
QTEST_MAIN(ImportDrawsTest)
#include "import_draws_test.moc"
