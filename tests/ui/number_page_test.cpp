/*
 * Drives the number page and its panel through real mouse clicks and compares what they show with
 * values worked out independently. A fixture opens a program folder, wires chart, panel, captions
 * and page to one program state, and shows the window. Tests change the choice of numbers, either
 * in the state followed by a reapply or by clicking boxes, and then read captions, grid cells,
 * chart points and the written HTML page. Message boxes and opened files go to shared recordings,
 * which are emptied before each test so that one test's leftovers cannot reach the next.
 */
#include "draws/code_page.h"
#include "filters/catalogue/catalogue.h"
#include "filters/filter_settings.h"
#include "forecast/chosen_numbers.h"
#include "session/session.h"
#include "ui/additional_panel.h"
#include "ui/figure_labels.h"
#include "ui/filter_chart_view.h"
#include "ui/message_box.h"
#include "ui/pages/number_page.h"
#include "ui/shell.h"
#include "ui/ui_test_support.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <vector>

using quorvex::ProgramState;
using quorvex::testing::readText;
using quorvex::testing::TemporaryFolder;
using quorvex::ui::AdditionalPanel;
using quorvex::ui::FigureLabels;
using quorvex::ui::FilterChartView;
using quorvex::ui::MessageBox;
using quorvex::ui::NumberPage;

namespace {

// The parts of the main window the page works with: the chart, the captions `StaticText4`, `StaticText6`,
// `StaticText8` and the weekday box `CheckBox241`, with the page and the panel on a program folder made
// from the shipped data. The window counts as shown, as it is once the program is on screen.
struct Fixture {
    // The order matters: the state is filled from the folder before the panel and page receive it,
    // and the page comes last because it takes the chart, panel and captions. `datIni` selects the
    // lottery and language: the tests expect Russian texts with "6451" and English ones with
    // "6452".
    explicit Fixture(const char* datIni) {
        quorvex::testing::openShippedProgramState(folder, datIni, state);
        auto* layout = new QHBoxLayout(&window);
        chart = new FilterChartView(&window);
        panel = new AdditionalPanel(&window);
        panel->setState(&state);
        // Below the panel: its own `Memo1` is the one the tests find.
        auto* figuresHolder = new QWidget(&window);
        figuresHolder->hide();
        figures = std::make_unique<FigureLabels>(figuresHolder);
        for (QLabel* label :
             {figures->filterCaption(), figures->numbersInPlay(), figures->combinationCount()}) {
            // Emptied so that a text read later was put there by the page. Adding a label to the
            // layout also moves it out of the hidden holder and into the window, where it can be
            // seen.
            label->clear();
            layout->addWidget(label);
        }
        weekday = figures->weekdayBox();
        layout->addWidget(weekday);
        page = new NumberPage(session, chart, panel, *figures, &window, &window);
        layout->addWidget(page);
        layout->addWidget(chart);
        page->retranslate();
        page->applyVisibility();
        page->applyChosenNumbers();
        // Set after the first application of the chosen numbers. From here on, a click that leaves
        // too few numbers is refused and the captions are recounted.
        page->setWindowShown(true);
        window.resize(1200, 500);
        window.show();
    }

    // Searches the whole object tree under the window. The panel is a separate window on screen
    // but still a child object, so its widgets are found too. A missing name ends the test
    // program, so callers use the result without a null check.
    template <typename Widget> Widget* find(const char* name) const {
        auto* widget = window.findChild<Widget*>(name);
        if (widget == nullptr) {
            qFatal("no widget %s", name);
        }
        return widget;
    }
    QString labelText(const char* name) const { return find<QLabel>(name)->text(); }
    // `number` counts from 1 and the control list from 0, hence the subtraction. The temporary
    // string supplies a terminated name that lives until the search returns.
    QCheckBox* box(int number) const {
        return find<QCheckBox>(std::string(quorvex::numberControlList()[number - 1].checkBox).c_str());
    }
    // Only `numbers` chosen, applied as a reload does.
    void choose(const std::vector<int>& numbers) {
        // Goes over each control, beyond the lottery's own range too, so that no number from an
        // earlier choice stays chosen.
        for (int number = 1; number <= quorvex::numberControls; ++number) {
            const bool chosen = std::find(numbers.begin(), numbers.end(), number) != numbers.end();
            state.focus.numbers.choose(number, chosen);
        }
        page->applyChosenNumbers();
    }
    QTableView* grid() const { return find<QTableView>("StringGrid1"); }
    int gridRows() const { return grid()->model()->rowCount(); }
    // Row and column count from 0. Column 0 holds the row's running number, so the first number of
    // a combination is in column 1.
    QString gridCell(int row, int column) const {
        return grid()->model()->index(row, column).data().toString();
    }
    // The name is fixed to 6 of 45, so the path suits just the fixtures of that lottery.
    std::filesystem::path pagePath() const { return state.dataFolder / "var_q-v_6x45.html"; }
    // The numbers of stored draw `row`.
    std::vector<int> drawNumbers(int row) const {
        // `row` counts from 1 up to `drawsStored()`. The numbers are copied into a vector, so the
        // result does not depend on the draw's storage.
        const auto numbers = quorvex::drawnNumbers(state.draws.draw(row), state.numbersPerDraw);
        return {numbers.begin(), numbers.end()};
    }

    // Members are destroyed in reverse order: the captions, then the window with its child
    // widgets, then the session, and the folder last. Keep the session above the window, because
    // the widgets work on the state inside it.
    TemporaryFolder folder;
    quorvex::Session session;
    // Refers to the session's own state, not a copy, so a change made here is what the page reads
    // when it next applies the numbers.
    ProgramState& state = session.stateForTests();
    QWidget window;
    std::unique_ptr<FigureLabels> figures;
    FilterChartView* chart = nullptr;
    QCheckBox* weekday = nullptr;
    AdditionalPanel* panel = nullptr;
    NumberPage* page = nullptr;
};

// Both ends are included: `range(1, 8)` gives eight numbers. If `last` is below `first`, the
// result is empty.
std::vector<int> range(int first, int last) {
    std::vector<int> numbers;
    for (int number = first; number <= last; ++number) {
        numbers.push_back(number);
    }
    return numbers;
}

// The page marks a box through the palette's base colour: yellow when its number is chosen, red
// when it is not.
QColor boxColour(const QCheckBox* box) {
    return box->palette().color(QPalette::Base);
}

const QColor yellow(255, 255, 0);
const QColor red(255, 0, 0);

} // namespace

// Qt Test runs each private slot as a test, except `init` and the `_data` slot. Each test builds
// its own fixture, so choices and files are not carried over.
class NumberPageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and before each data row. Taking the recorded lists also
    // empties them, which is why the results are dropped here.
    void init() {
        MessageBox::setRecording(true);
        MessageBox::takeRecorded();
        quorvex::ui::Shell::setRecording(true);
        quorvex::ui::Shell::takeOpened();
    }

    void uncheckingStopsAtSixChosenNumbers() {
        Fixture fixture("6451");
        fixture.choose({3, 9, 14, 22, 30, 41, 45});
        QCOMPARE(boxColour(fixture.box(9)), yellow);
        QCOMPARE(boxColour(fixture.box(10)), red);
        QVERIFY(!fixture.box(10)->isChecked());
        QCOMPARE(fixture.labelText("StaticText6"), QString("7"));
        // Seven numbers give 7 combinations of six, one for each number left out. With six chosen,
        // just 1 remains.
        QCOMPARE(fixture.labelText("StaticText8"), QString("7"));

        fixture.box(45)->click();
        QCOMPARE(fixture.labelText("StaticText6"), QString("6"));
        QCOMPARE(fixture.labelText("StaticText8"), QString("1"));
        QCOMPARE(boxColour(fixture.box(45)), red);
        QVERIFY(!fixture.state.focus.numbers.chosen(45));
        QVERIFY(MessageBox::takeRecorded().isEmpty());

        // This click would leave five numbers. The refusal has to undo everything: the check mark,
        // the colour, the state and the count must be as before the click.
        fixture.box(3)->click();
        QCOMPARE(MessageBox::takeRecorded(), QStringList{"Чисел выбрано меньше 6-ти !"});
        QVERIFY(fixture.box(3)->isChecked());
        QCOMPARE(boxColour(fixture.box(3)), yellow);
        QVERIFY(fixture.state.focus.numbers.chosen(3));
        QCOMPARE(fixture.labelText("StaticText6"), QString("6"));
        // The panel has to agree with the page after the refusal: one combination, listed in one
        // grid row.
        QCOMPARE(fixture.find<QLabel>("Label3")->text(), QString("1"));
        QCOMPARE(fixture.gridRows(), 1);

        // Checking numbers again is never refused.
        fixture.box(45)->click();
        QCOMPARE(fixture.labelText("StaticText6"), QString("7"));
        QVERIFY(MessageBox::takeRecorded().isEmpty());
    }

    void beforeTheWindowIsShownNothingIsRefusedOrCounted() {
        Fixture fixture("6452");
        fixture.choose({1, 2, 3, 4, 5, 6});
        fixture.page->setWindowShown(false);
        // A marker text the page would never produce as a count. If it is still there after the
        // click, the page did not recount.
        fixture.find<QLabel>("StaticText6")->setText("-");
        fixture.box(6)->click();
        QVERIFY(MessageBox::takeRecorded().isEmpty());
        // The state itself does follow the click, down to five, which a shown window would have
        // refused.
        QCOMPARE(fixture.state.focus.numbers.chosenCount(45), 5);
        QCOMPARE(fixture.labelText("StaticText6"), QString("-"));
    }

    void choosingAllNumbersOfSixOfFortyFive() {
        Fixture fixture("6452");
        fixture.choose({5, 6, 7, 8, 9, 10, 11, 12});
        // Eight numbers taken six at a time give 28 rows, so the later drop to 0 rows is a real
        // change.
        QCOMPARE(fixture.gridRows(), 28);
        // Created after the first choice, so the count covers the button click alone.
        QSignalSpy cleared(fixture.page, &NumberPage::remainingCombinationsCleared);
        QTest::mouseClick(fixture.find<QPushButton>("SpeedButton1"), Qt::LeftButton);
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(fixture.labelText("StaticText6"), QString("45"));
        QCOMPARE(fixture.labelText("StaticText8"), QString("8145060"));
        QCOMPARE(fixture.find<QLabel>("Label14")->text(), QString("45"));
        QCOMPARE(fixture.find<QLabel>("Label3")->text(), QString("8145060"));
        // The count is still shown, but 8145060 combinations are far too many to list, so the grid
        // stays empty.
        QCOMPARE(fixture.gridRows(), 0);
        QCOMPARE(fixture.find<QPlainTextEdit>("Memo2")->toPlainText(), QString());
        QVERIFY(fixture.find<QPlainTextEdit>("Memo1")->toPlainText().startsWith("1 - 2 - 3 - "));
        QVERIFY(fixture.find<QPlainTextEdit>("Memo1")->toPlainText().endsWith(" - 44 - 45"));
        for (int number = 1; number <= 45; ++number) {
            QVERIFY(fixture.box(number)->isChecked());
            QCOMPARE(boxColour(fixture.box(number)), yellow);
        }
        // Every number of every draw is chosen.
        const auto hits = fixture.chart->seriesPoints(2);
        QCOMPARE(static_cast<int>(hits.size()), fixture.state.drawsStored());
        QVERIFY(std::all_of(hits.begin(), hits.end(), [](const auto& point) { return point.y == 6; }));
    }

    void fiveOfThirtySixHidesTheNumbersAboveIt() {
        Fixture fixture("5362");
        // The pair 36 and 37 is the boundary for 5 of 36. `isVisible` is true only when the
        // parents are shown as well, so this check needs the fixture's shown window.
        for (int number : {1, 28, 29, 36, 37, 49}) {
            const bool shown = number <= 36;
            QCOMPARE(fixture.box(number)->isVisible(), shown);
            const auto caption = quorvex::numberControlList()[number - 1].caption;
            QCOMPARE(fixture.find<QLabel>(std::string(caption).c_str())->isVisible(), shown);
        }
        QTest::mouseClick(fixture.find<QPushButton>("SpeedButton1"), Qt::LeftButton);
        QCOMPARE(fixture.labelText("StaticText6"), QString("36"));
        // 36 numbers taken five at a time give 376992 combinations.
        QCOMPARE(fixture.labelText("StaticText8"), QString("376992"));
    }

    void aCaptionChartsTheDrawsOfItsNumber() {
        Fixture fixture("6452");
        // With the weekday box off, series 5 must stay empty, which the last check of this test
        // confirms.
        fixture.weekday->setChecked(false);
        QTest::mouseClick(fixture.find<QLabel>("StaticText197"), Qt::LeftButton); // the number 7
        const auto points = fixture.chart->seriesPoints(1);
        // The chart has 50 points even if fewer draws are stored. Rows past the last draw are
        // expected to be 0, and the row test comes first so that `drawNumbers` is not called for
        // them.
        QCOMPARE(points.size(), std::size_t{50});
        for (int row = 1; row <= 50; ++row) {
            const bool drawn =
                row <= fixture.state.drawsStored() && std::ranges::count(fixture.drawNumbers(row), 7) > 0;
            QCOMPARE(points[row - 1].x, double(row));
            QCOMPARE(points[row - 1].y, drawn ? 1.0 : 0.0);
        }
        // At least one hit is required, since otherwise a chart of nothing but zeros could pass
        // the loop above.
        QVERIFY(std::ranges::count_if(points, [](const auto& point) { return point.y == 1; }) > 0);
        QCOMPARE(fixture.chart->footText(), QString("Hits of 7 in draws"));
        QCOMPARE(fixture.chart->bottomAxisRange(),
                 std::make_pair(1.0, double(fixture.state.drawsStored() + 1)));
        QVERIFY(fixture.chart->seriesPoints(5).empty());
    }

    void theChosenNumbersChartCountsTheirHitsPerDraw() {
        Fixture fixture("6451");
        const std::vector<int> firstDraw = fixture.drawNumbers(1);
        // Choosing exactly the first draw's numbers makes its point 6. Each other point is the
        // overlap with that draw, so a draw sharing two numbers is expected at 2.
        fixture.choose(firstDraw);
        fixture.weekday->setChecked(true);
        QTest::mouseClick(fixture.find<QPushButton>("BitBtn26"), Qt::LeftButton);
        const auto hits = fixture.chart->seriesPoints(2);
        QCOMPARE(static_cast<int>(hits.size()), fixture.state.drawsStored());
        QCOMPARE(hits.front().y, 6.0);
        for (int row = 2; row <= fixture.state.drawsStored(); ++row) {
            const auto numbers = fixture.drawNumbers(row);
            const auto expected = std::ranges::count_if(
                numbers, [&](int number) { return std::ranges::count(firstDraw, number) > 0; });
            QCOMPARE(hits[row - 1].y, double(expected));
        }
        QCOMPARE(fixture.labelText("StaticText4"), QString("Фильтр: -"));
        QVERIFY(fixture.chart->chartTitle().startsWith("Выбранные числа играют от тиража с N п/п= 1"));
        // The weekday box adds the draws on the forecast's weekday.
        std::vector<int> values;
        // The weekday points are worked out from the same hit counts in draw order, turned back
        // from chart coordinates into whole numbers.
        for (const auto& point : hits) {
            values.push_back(static_cast<int>(point.y));
        }
        const auto expectedWeekday = quorvex::weekdayPoints(fixture.state.draws, values,
                                                            fixture.state.focus.settings.savedForecastDate,
                                                            fixture.state.shortDateFormat);
        // Without this check, two empty lists would compare equal and the test would prove
        // nothing.
        QVERIFY(!expectedWeekday.empty());
        QCOMPARE(fixture.chart->seriesPoints(5), expectedWeekday);
    }

    void thePanelFollowsThePage() {
        Fixture fixture("6452");
        QVERIFY(fixture.panel->isVisible());
        // The panel is a window of its own and not a child of the page, so Qt does not hide it
        // with the page. The page has to do that itself.
        QVERIFY(fixture.panel->isWindow());
        QCOMPARE(fixture.panel->windowTitle(), QString(" Numbers - additional "));
        fixture.page->hide();
        QVERIFY(!fixture.panel->isVisible());
        // Hiding the page also clears its hits from the chart, and showing it draws them again,
        // one point per stored draw.
        QCOMPARE(fixture.chart->seriesLineWidth(2), 1);
        QVERIFY(fixture.chart->seriesPoints(2).empty());
        fixture.page->show();
        QVERIFY(fixture.panel->isVisible());
        QCOMPARE(static_cast<int>(fixture.chart->seriesPoints(2).size()), fixture.state.drawsStored());

        fixture.panel->setForecastCaption("12.03.2016");
        QCOMPARE(fixture.panel->windowTitle(),
                 QString("The numbers - additional panel. Forecast for 12.03.2016 "));

        // ">>" and the labels beside the radio buttons open and close the right part.
        QCOMPARE(fixture.panel->width(), AdditionalPanel::narrowWidth);
        // Searched from the panel and not from the window, so a widget with the same name
        // elsewhere cannot be picked.
        QTest::mouseClick(fixture.panel->findChild<QLabel*>("Label6"), Qt::LeftButton);
        QCOMPARE(fixture.panel->width(), AdditionalPanel::wideWidth);
        QVERIFY(fixture.panel->findChild<QGroupBox*>("GroupBox2")->isVisible());
        QTest::mouseClick(fixture.panel->findChild<QLabel*>("Label9"), Qt::LeftButton);
        QCOMPARE(fixture.panel->width(), AdditionalPanel::narrowWidth);
        QVERIFY(!fixture.panel->findChild<QGroupBox*>("GroupBox2")->isVisible());
    }

    // `combinations` is n taken k at a time, with k the lottery's numbers per draw. `smaller` uses
    // the radio button's size: buttons 1 to 4 stand for 5, 4, 3 and 2 numbers. For n = 10 and k =
    // 6 that is 210, and 252 with button 1. The counts are strings because they are compared with
    // label texts.
    void thePanelGrid_data() {
        QTest::addColumn<QString>("datIni");
        QTest::addColumn<int>("chosenAfterClick"); // numbers 1..n + 1 chosen, then n + 1 unchecked
        QTest::addColumn<QString>("radioButton");
        QTest::addColumn<QString>("combinations");
        QTest::addColumn<QString>("smaller");
        QTest::addColumn<int>("rows");
        QTest::newRow("10 of a 6-number lottery") << "6452" << 10 << "RadioButton1"
                                                  << "210"
                                                  << "252" << 210;
        QTest::newRow("7 of a 5-number lottery, pairs") << "5362" << 7 << "RadioButton4"
                                                        << "21"
                                                        << "21" << 21;
        QTest::newRow("16 of 6: the most listed") << "6452" << 16 << "RadioButton2"
                                                  << "8008"
                                                  << "1820" << 8008;
        QTest::newRow("17 of 6: not listed") << "6452" << 17 << "RadioButton3"
                                             << "12376"
                                             << "680" << 0;
        QTest::newRow("30 of 6 of 45") << "6452" << 30 << "RadioButton1"
                                       << "593775"
                                       << "142506" << 0;
    }

    void thePanelGrid() {
        QFETCH(QString, datIni);
        QFETCH(int, chosenAfterClick);
        QFETCH(QString, radioButton);
        QFETCH(QString, combinations);
        QFETCH(QString, smaller);
        QFETCH(int, rows);
        Fixture fixture(datIni.toLatin1().constData());
        // A gap in the choice: the grid lists the chosen numbers, not 1..n.
        std::vector<int> chosen = range(3, chosenAfterClick + 2);
        // For n = 10 the choice becomes 1, 3, 4 up to 12, which is eleven numbers. Unchecking 12
        // leaves the ten that are expected.
        chosen.insert(chosen.begin(), 1);
        fixture.choose(chosen);
        fixture.panel->findChild<QRadioButton*>(radioButton)->setChecked(true);
        // The last change goes through a real click, so the page has to pass it on to the panel.
        // At least seven numbers remain in each data row, so the click is not refused.
        fixture.box(chosen.back())->click();
        // Keeps the local list in step with the box just unchecked, because the grid's expected
        // cells are taken from it.
        chosen.pop_back();

        QCOMPARE(fixture.find<QLabel>("Label14")->text(), QString::number(chosenAfterClick));
        QCOMPARE(fixture.find<QLabel>("Label3")->text(), combinations);
        QCOMPARE(fixture.find<QLabel>("Label13")->text(), smaller);
        QCOMPARE(fixture.gridRows(), rows);
        QCOMPARE(fixture.grid()->model()->columnCount(), fixture.state.numbersPerDraw + 1);
        // Combinations are listed in ascending order, so the first row holds the k smallest chosen
        // numbers and the last row the k largest. With 1, 3 to 11 and k = 6, these are 1 3 4 5 6 7
        // and 6 7 8 9 10 11.
        if (rows > 0) {
            const int k = fixture.state.numbersPerDraw;
            QCOMPARE(fixture.gridCell(0, 0), QString("1"));
            QCOMPARE(fixture.gridCell(rows - 1, 0), QString::number(rows));
            for (int column = 1; column <= k; ++column) {
                QCOMPARE(fixture.gridCell(0, column), QString::number(chosen[column - 1]));
                QCOMPARE(fixture.gridCell(rows - 1, column),
                         QString::number(chosen[chosen.size() - k + column - 1]));
            }
        }
    }

    void thePanelGridHeadingsAndClearing() {
        Fixture fixture("6451");
        fixture.choose(range(1, 8));
        fixture.panel->hide();
        fixture.panel->show();
        // The same model is read again after the grid is cleared, so the test relies on the panel
        // keeping this object and just changing its rows.
        const auto* model = fixture.grid()->model();
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("N п/п"));
        QCOMPARE(model->headerData(6, Qt::Horizontal).toString(), QString("6-е"));
        QCOMPARE(fixture.panel->windowTitle(), QString("Числа - дополнит. панель"));
        QCOMPARE(fixture.gridRows(), 28);
        QTest::mouseClick(fixture.panel->findChild<QLabel*>("Image58"), Qt::LeftButton);
        QCOMPARE(fixture.gridRows(), 0);
        // Clearing removes rows only. The running number and the six number columns remain.
        QCOMPARE(model->columnCount(), 7);
        // Showing the panel again lists the combinations again.
        fixture.panel->hide();
        fixture.panel->show();
        QCOMPARE(fixture.gridRows(), 28);
    }

    void theHtmlPageOfTheGrid() {
        Fixture fixture("6452");
        // These numbers are expected in bold on the page, so they must be part of the later choice
        // of twelve.
        const std::vector<int> forecastDraw = fixture.drawNumbers(fixture.state.forecastRow);
        QVERIFY(fixture.state.forecastRow <= fixture.state.drawsStored());

        // An empty grid: the Russian message in both languages, and no page.
        fixture.choose(range(1, 20));
        // Twenty numbers make 38760 combinations, too many to be listed, so the table is empty
        // although numbers are chosen.
        QTest::mouseClick(fixture.panel->findChild<QLabel*>("Image4"), Qt::LeftButton);
        QCOMPARE(MessageBox::takeRecorded(), QStringList{"Таблица пустая !"});
        QVERIFY(!std::filesystem::exists(fixture.pagePath()));

        // 924 combinations: the question comes first; No writes nothing.
        std::vector<int> twelve = forecastDraw;
        // Fills up with the lowest numbers not yet in the list, skipping duplicates. Six are
        // missing and at most six of 1 to 12 are already there, so `number` never passes 12.
        for (int number = 1; twelve.size() < 12; ++number) {
            if (std::ranges::count(twelve, number) == 0) {
                twelve.push_back(number);
            }
        }
        fixture.choose(twelve);
        QCOMPARE(fixture.gridRows(), 924);
        // The answer has to be set before the click, because the question is asked and answered
        // while the click is being handled.
        MessageBox::setNextAnswer(false);
        QTest::mouseClick(fixture.panel->findChild<QLabel*>("Image4"), Qt::LeftButton);
        QCOMPARE(MessageBox::takeRecorded(),
                 QStringList{"Количество перестановок > 500 ! Выводить на печать ?"});
        QVERIFY(!std::filesystem::exists(fixture.pagePath()));
        QVERIFY(quorvex::ui::Shell::takeOpened().isEmpty());

        // The same click with Yes asks once more, writes the page and opens exactly that file.
        MessageBox::setNextAnswer(true);
        QTest::mouseClick(fixture.panel->findChild<QLabel*>("Image4"), Qt::LeftButton);
        QCOMPARE(MessageBox::takeRecorded().size(), 1);
        QCOMPARE(quorvex::ui::Shell::takeOpened(),
                 QStringList{QString::fromStdString(fixture.pagePath().string())});
        // The file is written in code page 1251. It is converted to UTF-8 so that the Russian
        // texts here can be found in it.
        const std::string page = quorvex::codepage::cp1251ToUtf8(readText(fixture.pagePath()));
        QVERIFY(page.find("для прогноза на " +
                          quorvex::shownDate(fixture.state.forecastDate, fixture.state.shortDateFormat)) !=
                std::string::npos);
        // Counts the table rows by their opening tag. Each search starts one character after the
        // last match, so no row is counted twice.
        const auto rowsWritten = [&page] {
            std::size_t count = 0;
            for (std::size_t at = page.find("<tr style="); at != std::string::npos;
                 at = page.find("<tr style=", at + 1)) {
                ++count;
            }
            return count;
        };
        // 924 combinations and one header row.
        QCOMPARE(rowsWritten(), std::size_t{925});
        // The header row as the grid shows it, in the window's language; the page's own texts are Russian.
        QVERIFY(page.find("<td align=\"center\" bgcolor=\"white\">#</td>") != std::string::npos);
        QVERIFY(page.find("Перестановки из выбранных чисел.") != std::string::npos);
        for (const int number : forecastDraw) {
            QVERIFY(page.find("<strong>" + std::to_string(number) + "</strong>") != std::string::npos);
        }

        // Under 500 rows nothing is asked.
        fixture.choose(range(1, 9));
        // Nine numbers give 84 combinations, below the limit of 500, so the page is opened without
        // a question.
        QTest::mouseClick(fixture.panel->findChild<QLabel*>("Image4"), Qt::LeftButton);
        QVERIFY(MessageBox::takeRecorded().isEmpty());
        QCOMPARE(quorvex::ui::Shell::takeOpened().size(), 1);
    }
};

// Supplies `main` with the application object the widgets need. The moc output is included
// afterwards because the `Q_OBJECT` class is defined in this source file and not in a header.
QTEST_MAIN(NumberPageTest)
#include "number_page_test.moc"
