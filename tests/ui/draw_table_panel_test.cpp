/*
 * Drives the draw table panel as a user would, with clicks, typed text and set cells, on a
 * temporary copy of the shipped data. Two ways of saving are tested: the grid itself, and an
 * editing panel that lists the draws as text lines. A save that is accepted writes the file and
 * sends a signal, on which the fixture refills the grid. A refused one has to leave the file as it
 * was and point to the faulty place. Message boxes and opened pages are recorded, so the tests
 * compare them as lists of strings.
 */
#include "draws/draw_file.h"
#include "session/session.h"
#include "ui/draw_table_panel.h"
#include "ui/message_box.h"
#include "ui/shell.h"
#include "ui/ui_test_support.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>

using quorvex::ProgramState;
using quorvex::testing::readText;
using quorvex::testing::TemporaryFolder;
using quorvex::testing::writeText;
using quorvex::ui::DrawTablePanel;
using quorvex::ui::MessageBox;

namespace {

// A program folder made from the shipped data with `datIni`, its state, and the panel on it. A written draw
// table is read back and the grid refilled, as the main window's reload does.
struct Fixture {
    explicit Fixture(const char* datIni) {
        quorvex::testing::copyShippedProgramFolder(folder, datIni);
        // An empty result means success. Without the data no test can run, so the program is ended
        // here.
        if (!session.open(folder.path()).empty()) {
            qFatal("the shipped data folder does not open");
        }
        // The session read the written table back; the grid follows it.
        QObject::connect(&panel, &DrawTablePanel::drawTableWritten, [this] { panel.fill(); });
        // The panel gets its session before it is filled, because the rows come from there.
        panel.setSession(&session);
        panel.retranslate();
        panel.fill();
        // The size is the room beside the chart, which the first test compares with the panel's
        // minimum size. It is also small enough that 50 rows need scrolling.
        panel.resize(400, 330);
        // The panel is shown so that the cells have real positions for the mouse and scrolling
        // tests.
        panel.show();
        // Taken before a test changes anything. fileUnchanged compares with these bytes.
        storedBefore = readText(state.drawFile());
    }
    template <typename Widget> Widget* find(const char* name) const {
        // Widgets are found by object name, so renaming one in the panel breaks the tests at run
        // time and not at compile time.
        auto* widget = panel.findChild<Widget*>(name);
        if (widget == nullptr) {
            // Ends the whole run, which lets the callers use the result without a null check.
            qFatal("no widget %s", name);
        }
        return widget;
    }
    QTableWidget* grid() const { return find<QTableWidget>("StringGrid1"); }
    QPlainTextEdit* memo() const { return find<QPlainTextEdit>("Memo2"); }
    void click(const char* name) const { QTest::mouseClick(find<QWidget>(name), Qt::LeftButton); }
    bool fileUnchanged() const { return readText(state.drawFile()) == storedBefore; }
    // Opens the editing panel and puts `line` in place of its line `index` (0-based).
    void openPanelWithLine(int index, const QString& line) const;
    // The current cell is at least partly inside the visible part of the grid.
    bool currentCellInView() const {
        // A current cell can lie outside the view, so its rectangle is compared with the
        // viewport's.
        return grid()->visualRect(grid()->currentIndex()).intersects(grid()->viewport()->rect());
    }
    // Scrolled to the end of the grid away from `gridRow`, so that showing it takes a scroll.
    void scrollAwayFrom(int gridRow) const {
        // Of 50 rows, row 45 lies in the lower half and sends the grid to the top, while row 14
        // sends it to the bottom.
        if (gridRow > grid()->rowCount() / 2) {
            grid()->scrollToTop();
        } else {
            grid()->scrollToBottom();
        }
        // Confirms that the row is really out of sight, or the later check for visibility would
        // prove nothing. Column 2 is asked because column 1 is hidden.
        QVERIFY(!grid()
                     ->visualRect(grid()->model()->index(gridRow - 1, 2))
                     .intersects(grid()->viewport()->rect()));
    }
    // Table row r holds grid row r + 1.
    void setCell(int gridRow, int column, const QString& text) const {
        // Grid rows count from 1 as the draws do, and the table's from 0. The item has to exist
        // already, as none is created here.
        grid()->item(gridRow - 1, column)->setText(text);
    }

    // Members are destroyed in reverse order, so the panel and the session are gone before the
    // folder is removed. The order matters at the start as well, since the state is taken from the
    // session declared above it.
    TemporaryFolder folder;
    quorvex::Session session;
    // Bound once and read again after saves, so a reload has to refill the same object and not
    // replace it.
    const ProgramState& state = session.state();
    DrawTablePanel panel;
    std::string storedBefore;
};

QStringList memoLines(const QPlainTextEdit* memo) {
    return memo->toPlainText().split('\n');
}

void Fixture::openPanelWithLine(int index, const QString& line) const {
    // The click opens the panel and fills the memo with the grid's draws. Without it there would
    // be no lines to change.
    click("Label1");
    QStringList lines = memoLines(memo());
    lines[index] = line;
    memo()->setPlainText(lines.join('\n'));
}

} // namespace

class DrawTablePanelTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row. Recording is one setting for the whole program, and
    // taking the lists empties them, so nothing left by an earlier test is counted.
    void init() {
        MessageBox::setRecording(true);
        MessageBox::takeRecorded();
        quorvex::ui::Shell::setRecording(true);
        quorvex::ui::Shell::takeOpened();
    }

    void showsTheDrawsWithTheFirstFieldHiddenAndMarksTheForecastRow() {
        Fixture fixture("6451");
        QTableWidget* grid = fixture.grid();
        // Row number, first field, date and six numbers make 9 columns. A lottery with five
        // numbers has 8.
        QCOMPARE(grid->columnCount(), 9);
        QCOMPARE(grid->rowCount(), fixture.state.drawsStored());
        QVERIFY(grid->isColumnHidden(1));
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QString("N п/п"));
        QCOMPARE(grid->horizontalHeaderItem(8)->text(), QString("6-е"));
        QCOMPARE(fixture.panel.title(), QString("  Статистика тиражей "));
        // Table row 49 is draw 50, which is the last one stored.
        QCOMPARE(grid->item(49, 0)->text(), QString("50"));
        QCOMPARE(grid->item(49, 2)->text(), QString::fromStdString(fixture.state.shortDateFormat.format(
                                                fixture.state.draws.draw(50).date)));

        // The mark is the yellow background, looked up in one number column of the row.
        const auto isMarked = [grid](int gridRow) {
            return grid->item(gridRow - 1, 4)->background().color() == QColor(255, 255, 0);
        };
        fixture.panel.setForecastRow(20);
        QVERIFY(isMarked(20));
        QCOMPARE(grid->item(19, 4)->foreground().color(), QColor(128, 128, 128));
        fixture.panel.setForecastRow(51); // the next draw: no stored row is marked
        QVERIFY(!isMarked(20));
        // The last stored row is checked as well, since the mark must not fall back to it when the
        // forecast is for the draw after it.
        QVERIFY(!isMarked(50));

        // The panel fits the column beside the chart.
        QVERIFY(fixture.panel.minimumSizeHint().width() <= 400);
        QVERIFY(fixture.panel.minimumSizeHint().height() <= 330);
    }

    void gridFocusCountsRowsAsTheGridDoes() {
        Fixture fixture("6452");
        // The heading counts as row 0 here, so row 7 is table row 6. Columns need no shift.
        fixture.panel.setGridFocus(7, 2);
        QCOMPARE(fixture.grid()->currentRow(), 6);
        QCOMPARE(fixture.grid()->currentColumn(), 2);
        QCOMPARE(fixture.grid()->selectedItems().size(), 1);
        // The heading and 50 draws make 51 rows, so row 51 lies one past the last draw.
        fixture.panel.setGridFocus(51, 2); // the grid's row count: the last row, column 3
        QCOMPARE(fixture.grid()->currentRow(), 49);
        QCOMPARE(fixture.grid()->currentColumn(), 3);

        // Until the main window is shown a click only selects; afterwards the editor follows the cell.
        QTableWidget* grid = fixture.grid();
        const QPoint cell = grid->visualItemRect(grid->item(2, 3)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        // CurrentChanged is the trigger that opens an editor as soon as another cell becomes
        // current.
        QVERIFY(!grid->editTriggers().testFlag(QAbstractItemView::CurrentChanged));
        fixture.panel.setWindowShown(true);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QCOMPARE(grid->editTriggers(), QAbstractItemView::EditTriggers(QAbstractItemView::AllEditTriggers));
    }

    void tooFewDrawRowsAreRefused_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("chartHidden");
        // Two limits with different results: at 13 rows a message is shown and nothing else
        // happens, while at 14 the chart is hidden too and the save reports its end.
        QTest::newRow("13 rows") << 13 << "The statistics\nmust be greater than\n14-th draws" << false;
        QTest::newRow("14 rows") << 14 << "Draws in the statistics must be greater than 14" << true;
    }
    void tooFewDrawRowsAreRefused() {
        QFETCH(int, rows);
        QFETCH(QString, message);
        QFETCH(bool, chartHidden);
        Fixture fixture("6452");
        QSignalSpy hide(&fixture.panel, &DrawTablePanel::chartHideRequested);
        QSignalSpy written(&fixture.panel, &DrawTablePanel::drawTableWritten);
        QSignalSpy ended(&fixture.panel, &DrawTablePanel::gridSaveEnded);
        // Shortens the grid alone. The file still holds its 50 draws, which the last check relies
        // on.
        fixture.grid()->setRowCount(rows);
        fixture.click("Label2");
        QCOMPARE(MessageBox::takeRecorded(), QStringList{message});
        QCOMPARE(hide.count(), chartHidden ? 1 : 0);
        QCOMPARE(ended.count(), chartHidden ? 1 : 0);
        QCOMPARE(written.count(), 0);
        QVERIFY(fixture.fileUnchanged());
    }

    void numberCellsAreCheckedBeforeAnythingIsWritten_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("saved");
        // A leading zero is accepted and read as the plain number, so "07" is stored as 7. 46 is a
        // proper number but lies above the 45 of this lottery.
        QTest::newRow("leading zero") << "07" << true;
        QTest::newRow("letter") << "7a" << false;
        QTest::newRow("outside the lottery") << "46" << false;
    }
    void numberCellsAreCheckedBeforeAnythingIsWritten() {
        QFETCH(QString, cell);
        QFETCH(bool, saved);
        Fixture fixture("6452");
        QSignalSpy written(&fixture.panel, &DrawTablePanel::drawTableWritten);
        QSignalSpy ended(&fixture.panel, &DrawTablePanel::gridSaveEnded);
        // Column 5 is the third number of the draw, because the numbers start at column 3. That is
        // why index 2 is read below.
        fixture.setCell(30, 5, cell);
        fixture.panel.saveGrid();
        // The end of the save is signalled once whether it was accepted or refused, unlike the
        // signal for a written table.
        QCOMPARE(ended.count(), 1);
        if (saved) {
            QCOMPARE(MessageBox::takeRecorded(),
                     QStringList{"Table of the draws are saved. The program will be restarted"});
            QCOMPARE(written.count(), 1);
            // The state was read back from the file, so this checks the stored value and not the
            // cell.
            QCOMPARE(fixture.state.draws.draw(30).numbers[2], 7);
            QVERIFY(!fixture.fileUnchanged());
        } else {
            QCOMPARE(MessageBox::takeRecorded(), QStringList{"The error in filling out the field"});
            QCOMPARE(written.count(), 0);
            QVERIFY(fixture.fileUnchanged());
            // Row 30 of the grid is table row 29. The faulty cell becomes current so that the user
            // can mend it there.
            QCOMPARE(fixture.grid()->currentRow(), 29);
            QCOMPARE(fixture.grid()->currentColumn(), 5);
        }
    }

    // Each refusal writes nothing, hides no draw, and shows the cell to mend even when it was scrolled away.
    void aRefusedGridSaveShowsTheCellToMend_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells"); // columns 1.. of `row`
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("message");
        // Seven empty texts wipe columns 1 to 7, which is the whole draw in a 5-number table. The
        // date in column 2 is the first visible cell to fill.
        QTest::newRow("emptied row in the middle")
            << 45 << QStringList(7, QString()) << 2
            << "Row 45 is empty, but draws follow it.\nFill it in or remove it with \"edit\"";
        // The first 7 stands in column 3 and is valid. Column 4 holds the repeat, so that is the
        // cell shown.
        QTest::newRow("repeated number") << 3 << QStringList{"8", "05.01.2013", "7", "7", "7", "7", "7"} << 4
                                         << "Row 3: the number 7 is repeated in the draw";
        // The faulty cell is the last one, so the cells before it have to pass first.
        QTest::newRow("bad cell") << 40 << QStringList{"8", "05.01.2013", "1", "2", "3", "4", "x"} << 7
                                  << "The error in filling out the field";
    }
    void aRefusedGridSaveShowsTheCellToMend() {
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        QFETCH(int, column);
        QFETCH(QString, message);
        Fixture fixture("5362");
        QSignalSpy written(&fixture.panel, &DrawTablePanel::drawTableWritten);
        for (int cell = 0; cell < cells.size(); ++cell) {
            // Column 0 holds the row number and is left alone, so the first text goes to column 1.
            fixture.setCell(row, cell + 1, cells[cell]);
        }
        // The cell was being edited, then scrolled away from: it stays current, so the view does not follow.
        fixture.grid()->setCurrentCell(row - 1, column);
        fixture.scrollAwayFrom(row);
        fixture.click("Label2");
        QCOMPARE(MessageBox::takeRecorded(), QStringList{message});
        QCOMPARE(written.count(), 0);
        QVERIFY(fixture.fileUnchanged());
        // A refused save also leaves the draws in memory complete.
        QCOMPARE(fixture.state.drawsStored(), 50);
        QCOMPARE(fixture.grid()->currentRow(), row - 1);
        QCOMPARE(fixture.grid()->currentColumn(), column);
        QVERIFY(fixture.currentCellInView());
    }

    void theForecastRowIsCurrentAndInViewAfterEveryReload_data() {
        QTest::addColumn<QString>("reload");
        QTest::newRow("refill") << "refill";
        QTest::newRow("grid save") << "grid save";
        QTest::newRow("panel save") << "panel save";
    }
    void theForecastRowIsCurrentAndInViewAfterEveryReload() {
        QFETCH(QString, reload);
        Fixture fixture("5362");
        // A past draw far from the end the grid is scrolled to. The start-up focus file would put the target
        // back to the last draw but one at the save's reload; a focus file of the user's keeps its date.
        const auto own = fixture.session.focusFileFolder() / "own.txt";
        // The file has to exist before the session can use it, and the reload then works with the
        // new choice. The date is set after that, so the reload cannot overwrite it.
        QVERIFY(fixture.session.saveFocusFile(own));
        fixture.session.useFocusFile(own);
        fixture.session.reload();
        QVERIFY(fixture.session.chooseForecastDate(fixture.state.draws.draw(14).date));
        fixture.panel.setForecastRow(14);
        fixture.panel.setGridFocus(14, 2); // already current before the reload
        fixture.scrollAwayFrom(14);
        // The three ways end in the same refill. The first calls it directly, and the two saves
        // reach it through the signal for a written table.
        if (reload == "refill") {
            fixture.panel.fill();
        } else if (reload == "grid save") {
            fixture.click("Label2");
        } else {
            // The panel's lines are saved as they were listed, so the table keeps its 50 draws.
            fixture.click("Label1");
            fixture.click("BitBtn301");
        }
        QCOMPARE(fixture.state.drawsStored(), 50);
        // The session still points to draw 14, and the checks below want the grid to agree with
        // it.
        QCOMPARE(fixture.state.forecastRow, 14);
        QCOMPARE(fixture.grid()->currentRow(), 13);
        QCOMPARE(fixture.grid()->currentColumn(), 2);
        QVERIFY(fixture.currentCellInView());
    }

    void anAddedRowIsStoredWithTheFirstField8() {
        Fixture fixture("5362");
        QSignalSpy written(&fixture.panel, &DrawTablePanel::drawTableWritten);
        QTableWidget* grid = fixture.grid();
        QCOMPARE(grid->columnCount(), 8);
        // Adds an empty row at the end. The message reminds the user to save, as nothing is
        // written yet.
        fixture.click("Label7");
        QCOMPARE(MessageBox::takeRecorded(),
                 QStringList{"After adding or editing draws\nSAVE\nnew version of the statistics!"});
        QCOMPARE(grid->rowCount(), 51);
        // The new row gets the next number and an 8 in the hidden first field. The cursor goes to
        // the date, the first cell to fill.
        QCOMPARE(grid->item(50, 0)->text(), QString("51"));
        QCOMPARE(grid->item(50, 1)->text(), QString("8"));
        QCOMPARE(grid->currentRow(), 50);
        QCOMPARE(grid->currentColumn(), 2);

        // The date and four numbers fill columns 2 to 6. The fifth number is left for the editor
        // below.
        const QStringList cells{"01.01.2030", "3", "11", "19", "27"};
        for (int column = 2; column <= 6; ++column) {
            fixture.setCell(51, column, cells[column - 2]);
        }
        // The last number is typed and left in the open editor: the save must take it.
        grid->setCurrentCell(50, 7);
        // An open editor keeps its text apart from the cell. If the save read the cells without
        // closing it, the 36 would be lost.
        grid->editItem(grid->item(50, 7));
        auto* editor = grid->findChild<QLineEdit*>();
        QVERIFY(editor != nullptr);
        QTest::keyClicks(editor, "36");
        // Read before the save, because the reload after it moves the draws up by one.
        const auto lastDateBefore = fixture.state.draws.draw(50).date;
        fixture.click("Label2");

        QCOMPARE(written.count(), 1);
        // The file is loaded afresh, so the checks do not depend on what the session holds.
        const auto stored = quorvex::loadDrawTable(fixture.state.drawFile(), {5, 36});
        QVERIFY(stored.ok());
        const auto& table = stored.value();
        // The table stays at 50, so the new draw is number 50 and the former last one is 49.
        QCOMPARE(table.drawsStored, 50); // the oldest draw gave way
        QCOMPARE(table.draw(50).firstField, std::string("8"));
        QVERIFY(table.draw(50).date == quorvex::parseSavedDate("01.01.2030"));
        QCOMPARE(table.draw(50).numbers[4], 36);
        QVERIFY(table.draw(49).date == lastDateBefore);
        QCOMPARE(grid->rowCount(), 50);
    }

    void theEditingPanelListsTheGridAndReversesIt() {
        Fixture fixture("5362");
        auto* box = fixture.find<QGroupBox>("GroupBox6");
        QVERIFY(box->isHidden());
        fixture.click("Label1");
        QVERIFY(!box->isHidden());
        // Adding a row is blocked while the panel is open, and it is freed when the panel closes.
        QVERIFY(!fixture.find<QLabel>("Label7")->isEnabled());
        const QStringList lines = memoLines(fixture.memo());
        QCOMPARE(lines.size(), 50);
        const quorvex::Draw& last = fixture.state.draws.draw(50);
        // A line is the row number, the date and the numbers, joined by hyphens. The date uses the
        // short format of the state.
        std::string lastLine = "50-" + fixture.state.shortDateFormat.format(last.date);
        for (const int number : quorvex::drawnNumbers(last, 5)) {
            lastLine += "-" + std::to_string(number);
        }
        QCOMPARE(lines[49], QString::fromStdString(lastLine));

        // The row numbers 5, 9 and 2 are out of order on purpose. Reversing turns the lines round
        // and numbers them anew from 1, so the last line comes out as 1.
        fixture.memo()->setPlainText(
            "5-05.01.2013-1-2-3-4-5\n9-12.01.2013-6-7-8-9-10\n2-19.01.2013-1-3-5-7-9");
        fixture.click("BitBtn300");
        QCOMPARE(memoLines(fixture.memo()), QStringList({"1-19.01.2013-1-3-5-7-9", "2-12.01.2013-6-7-8-9-10",
                                                         "3-05.01.2013-1-2-3-4-5"}));

        fixture.click("Label29");
        QVERIFY(box->isHidden());
        QVERIFY(fixture.find<QLabel>("Label7")->isEnabled());
        // Listing, reversing and closing do not write, so the changed memo is dropped.
        QVERIFY(fixture.fileUnchanged());
    }

    void aBadPanelLineIsSelectedAndNothingIsWritten_data() {
        QTest::addColumn<QString>("badLine");
        QTest::addColumn<QStringList>("messages");
        // The letter alone decides this message, although the line has the right number of parts.
        // The next case has valid characters but one number too few.
        QTest::newRow("invalid character") << "7-07.01.2014-1-2-3-4-x" << QStringList{"Invalid character"};
        QTest::newRow("format") << "7-07.01.2014-1-2-3-4"
                                << QStringList{
                                       "Invalid format of record.\nShould be: NUMBER-DATE-N1-N2-N3-N4-N5.\n"
                                       "The line number can be any"};
        // A day 32 brings up no message box. The selected line is the sign the user gets.
        QTest::newRow("date") << "7-32.01.2014-1-2-3-4-5" << QStringList{};
        QTest::newRow("repeated number")
            << "7-07.01.2014-1-2-3-2-5" << QStringList{"Row 7: the number 2 is repeated in the draw"};
        QTest::newRow("date after today")
            << "7-07.01.2099-1-2-3-4-5"
            << QStringList{"Line 7: the date is after today - remove the draw or check the computer's date"};
    }
    void aBadPanelLineIsSelectedAndNothingIsWritten() {
        QFETCH(QString, badLine);
        QFETCH(QStringList, messages);
        Fixture fixture("5362");
        QSignalSpy hide(&fixture.panel, &DrawTablePanel::chartHideRequested);
        QSignalSpy written(&fixture.panel, &DrawTablePanel::drawTableWritten);
        fixture.openPanelWithLine(6, badLine);
        fixture.click("BitBtn301");
        QCOMPARE(MessageBox::takeRecorded(), messages);
        // The selection covers the whole line, so it can be typed over at once.
        QCOMPARE(fixture.memo()->textCursor().selectedText(), badLine);
        QCOMPARE(hide.count(), 1);
        QCOMPARE(written.count(), 0);
        // The panel stays open after a refusal, so the text typed so far is kept.
        QVERIFY(!fixture.find<QGroupBox>("GroupBox6")->isHidden());
        QVERIFY(fixture.fileUnchanged());
    }

    // A refused save of the panel hides the chart; closing the panel asks for it back, once.
    void closingThePanelBringsTheChartBack_data() {
        QTest::addColumn<int>("refusedSaves");
        QTest::newRow("closed unchanged") << 0;
        QTest::newRow("one refused save") << 1;
        QTest::newRow("two refused saves") << 2;
    }
    void closingThePanelBringsTheChartBack() {
        QFETCH(int, refusedSaves);
        Fixture fixture("5362");
        QSignalSpy hide(&fixture.panel, &DrawTablePanel::chartHideRequested);
        QSignalSpy show(&fixture.panel, &DrawTablePanel::chartShowRequested);
        // Five equal numbers make sure that each save is refused.
        fixture.openPanelWithLine(6, "7-07.01.2014-7-7-7-7-7");
        for (int save = 0; save < refusedSaves; ++save) {
            fixture.click("BitBtn301");
        }
        // Each refused save asks for the chart to be hidden again, but none asks for it back while
        // the panel is open.
        QCOMPARE(hide.count(), refusedSaves);
        QCOMPARE(show.count(), 0);
        fixture.click("Label29");
        // However many saves were refused, closing asks for the chart once. If none was refused,
        // the chart was never hidden and nothing is asked.
        QCOMPARE(show.count(), refusedSaves > 0 ? 1 : 0);
        // A second opening and closing must not repeat the request, so the panel has to forget the
        // refusals once it has closed.
        fixture.click("Label1");
        fixture.click("Label29");
        QCOMPARE(show.count(), refusedSaves > 0 ? 1 : 0);
        QVERIFY(fixture.fileUnchanged());
    }

    void panelLinesReplaceTheDrawTable() {
        Fixture fixture("5362");
        QSignalSpy written(&fixture.panel, &DrawTablePanel::drawTableWritten);
        QSignalSpy ended(&fixture.panel, &DrawTablePanel::importSaveEnded);
        fixture.click("BitBtn301"); // the panel is closed: nothing happens
        QVERIFY(MessageBox::recorded().isEmpty());

        fixture.click("Label1");
        QStringList lines;
        // Sixteen draws on sixteen days. The fifth number is the day plus 4, so it runs from 5 to
        // 20 and cannot repeat one of the numbers 1 to 4.
        for (int day = 1; day <= 16; ++day) {
            lines
                << QString("%1 - %2.02.2014 - 1-2-3-4-%3").arg(day).arg(day, 2, 10, QChar('0')).arg(day + 4);
        }
        // An empty line between draws is skipped and not refused, so 17 lines give 16 draws.
        lines.insert(3, "");
        fixture.memo()->setPlainText(lines.join('\n'));
        fixture.click("BitBtn301");
        QCOMPARE(MessageBox::takeRecorded(),
                 QStringList{"Table of the draws is saved. The program will be restarted"});
        QCOMPARE(written.count(), 1);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(fixture.state.drawsStored(), 16);
        // The lines carry no first field, so the save fills in 8 as for an added row.
        QCOMPARE(fixture.state.draws.draw(16).firstField, std::string("8"));
        QCOMPARE(fixture.state.draws.draw(16).numbers[4], 20);
        QCOMPARE(fixture.grid()->rowCount(), 16);
        // Unlike a refusal, an accepted save closes the panel and frees the adding of rows.
        QVERIFY(fixture.find<QGroupBox>("GroupBox6")->isHidden());
        QVERIFY(fixture.find<QLabel>("Label7")->isEnabled());

        fixture.click("Label1");
        // The first 13 lines include the empty one, so they hold 12 draws, which is too few.
        fixture.memo()->setPlainText(lines.mid(0, 13).join('\n'));
        fixture.click("BitBtn301");
        QCOMPARE(MessageBox::takeRecorded(), QStringList{"In statistics\n must be more then\n14 draws"});
    }

    // The panel stores what an import of its lines would: oldest first, one draw a date.
    void panelLinesAreStoredOldestFirstAndOneADate() {
        Fixture fixture("5362");
        // A copy, because the save reloads the state and would change a reference along with it.
        const quorvex::DrawTable before = fixture.state.draws;
        fixture.click("Label1");
        QStringList lines = memoLines(fixture.memo());
        const QString sameDate = lines[9].section('-', 0, 1) + "-1-2-3-4-5";
        // The latest draw now comes first. The save has to turn the order round and adds a second
        // sentence to its message to say so.
        std::reverse(lines.begin(), lines.end());
        fixture.memo()->setPlainText(lines.join('\n'));
        fixture.click("BitBtn301");
        QCOMPARE(MessageBox::takeRecorded(),
                 QStringList{"Table of the draws is saved. The program will be restarted\n"
                             "The draws are stored by date: the oldest first, the latest last"});
        QCOMPARE(fixture.state.drawsStored(), 50);
        // The dates are back in the places they had before the lines were reversed.
        for (int row = 1; row <= 50; ++row) {
            QVERIFY(fixture.state.draws.draw(row).date == before.draw(row).date);
        }

        fixture.openPanelWithLine(20, "21" + sameDate.mid(sameDate.indexOf('-')));
        // Read again here, since the first save has rewritten the file and the fixture's copy is
        // out of date.
        const std::string storedBefore = readText(fixture.state.drawFile());
        fixture.click("BitBtn301");
        QCOMPARE(MessageBox::takeRecorded(),
                 QStringList{"Line 21: the date of line 10 too - keep one draw a date"});
        // Of the two lines with one date, the later one is selected.
        QCOMPARE(fixture.memo()->textCursor().selectedText(), "21" + sameDate.mid(sameDate.indexOf('-')));
        QCOMPARE(readText(fixture.state.drawFile()), storedBefore);
    }

    void printingWritesTheWholeGridButTheHiddenField() {
        Fixture fixture("6452");
        // A text that can be searched for in the page, put into the hidden column.
        fixture.setCell(3, 1, "hidden-first-field");
        fixture.panel.addDraw(); // an unsaved row is printed too
        // Adding a draw leaves its reminder in the list. It is taken out so that the last check
        // sees messages from printing alone.
        MessageBox::takeRecorded();
        fixture.click("Image30");
        const auto page = fixture.folder / "statistica.html";
        QCOMPARE(quorvex::ui::Shell::takeOpened(), QStringList{QString::fromStdString(page.string())});
        const std::string html = readText(page);
        QVERIFY(html.find("hidden-first-field") == std::string::npos);
        QVERIFY(html.find(fixture.state.shortDateFormat.format(fixture.state.draws.draw(3).date)) !=
                std::string::npos);
        // The grid has 51 rows, the 50 stored draws and the added one. The page has one styled row
        // more.
        QCOMPARE(QString::fromStdString(html).count("<tr style="), 52);
        QVERIFY(MessageBox::recorded().isEmpty());
    }

    void aPageThatCannotBeWrittenIsReported() {
        Fixture fixture("6452");
        // A folder under the page's name cannot be opened as a file for writing. The folder inside
        // keeps it from being removed as an empty one.
        std::filesystem::create_directories(fixture.folder / "statistica.html" / "blocked");
        // The printing is started from another widget here than in the test above, so both are
        // covered.
        fixture.click("Label3");
        const QStringList messages = MessageBox::takeRecorded();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains("statistica.html"), qPrintable(messages.first()));
        // A page that was not written must not be opened.
        QVERIFY(quorvex::ui::Shell::takeOpened().isEmpty());
    }
};

// The panel is made of widgets, so the full application object is needed here.
QTEST_MAIN(DrawTablePanelTest)
#include "draw_table_panel_test.moc"
