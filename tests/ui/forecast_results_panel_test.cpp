#include "filters/registry.h"
#include "forecast/forecast_engine.h"
#include "forecast/forecast_results.h"
#include "session/program_state.h"
#include "session/session.h"
#include "ui/figure_labels.h"
#include "ui/filter_chart_view.h"
#include "ui/forecast_results_panel.h"
#include "ui/message_box.h"
#include "ui/shell.h"
#include "ui/ui_test_support.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <tuple>

using quorvex::ForecastInput;
using quorvex::ForecastResult;
using quorvex::ProgramState;
using quorvex::Session;
using quorvex::testing::readText;
using quorvex::testing::TemporaryFolder;
using quorvex::ui::FigureLabels;
using quorvex::ui::FilterChartView;
using quorvex::ui::ForecastResultsPanel;
using quorvex::ui::MessageBox;
using quorvex::ui::Shell;

namespace {

// The draw-table row forecast: a stored draw, so its numbers are checked and marked.
constexpr int forecastRow = 30;

// 5 of 36 from the shipped draws, every filter off (the smallest and the largest number, which always
// apply, accept every value) and twelve numbers chosen, the five of draw 30 among them: the forecast is the
// C(12, 5) = 792 combinations of the chosen numbers, so every count the panel shows can be worked out by
// hand. No filter looks at the draws, so the same result serves any target.
struct Forecast {
    Forecast() {
        quorvex::testing::openShippedProgramState(folder, "5361", state);
        input = state.forecastInput(false);
        for (const quorvex::FilterInfo& filter : quorvex::filterRegistry()) {
            input.settings[filter.number].enabled = false;
        }
        input.settings[2] = {false, quorvex::Condition::LessOrEqual, 36, 0};
        input.settings[1] = {false, quorvex::Condition::GreaterOrEqual, 1, 0};
        input.chosen.fill(false);
        int chosenCount = 0;
        for (const int number : quorvex::drawnNumbers(state.draws.draw(forecastRow), 5)) {
            input.chosen[number] = true;
            drawNumbers.push_back(number);
            ++chosenCount;
        }
        for (int number = 1; chosenCount < 12; ++number) {
            if (!input.chosen[number]) {
                input.chosen[number] = true;
                ++chosenCount;
            }
        }
        input.forecastRow = forecastRow;
        input.forecastDate = state.draws.draw(forecastRow).date;
        auto run = quorvex::runForecast(input);
        if (!run || run.value().outcome != quorvex::ForecastOutcome::Listed) {
            qFatal("the fixture's forecast did not list");
        }
        result = std::move(run.value());
    }

    TemporaryFolder folder;
    ProgramState state;
    ForecastInput input;
    ForecastResult result;
    std::vector<int> drawNumbers;
};

const Forecast& forecast() {
    static const Forecast shared;
    return shared;
}

// The panel in a window that also holds the controls a listing writes to.
struct Fixture {
    Fixture() : state(forecast().state) {
        state.dataFolder = folder.path(); // the page for printing goes here
        window.resize(900, 600);
        chart = new FilterChartView(&window);
        chart->setGeometry(340, 0, 560, 400);
        panel = new ForecastResultsPanel(session, chart, &window, figures, &window);
        panel->setGeometry(0, 0, 330, 300);
        // Each caption starts as its own name, so that a write to it shows.
        for (const char* name :
             {"StaticText4", "StaticText6", "StaticText8", "StaticText3", "StaticText168", "StaticText18"}) {
            find(name)->setText(name);
        }
        panel->setState(&state);
        window.setWindowTitle("before");
        window.show();
    }

    template <typename Widget = QLabel> Widget* find(const char* name) const {
        auto* widget = window.findChild<Widget*>(name);
        if (widget == nullptr) {
            qFatal("no widget %s", name);
        }
        return widget;
    }
    QString labelText(const char* name) const { return find(name)->text(); }
    // A winners label lists on a worker: the click is done once its listing is shown.
    void click(const char* name) const {
        QTest::mouseClick(find(name), Qt::LeftButton);
        panel->waitForListing();
    }
    // The whole listing: the grid itself holds only the rows that fit.
    const QAbstractItemModel* grid() const { return panel->listingModel(); }
    const QAbstractItemModel* page() const { return find<QTableView>("StringGrid3")->model(); }
    int gridRows() const { return grid()->rowCount(); }

    // The listing of the fixture's forecast for the target row `row`, with its own copy of the result,
    // started and left running.
    void startListing(int row, const ForecastResult& result, int errorsListed = 0) {
        auto input = std::make_shared<ForecastInput>(forecast().input);
        input->forecastRow = row;
        input->forecastDate =
            row <= state.drawsStored() ? state.draws.draw(row).date : std::chrono::year{2031} / 1 / 1;
        QVERIFY(panel->showListing(input, std::make_shared<const ForecastResult>(result), errorsListed));
    }
    // The same, shown.
    void list(int row, const ForecastResult& result, int errorsListed = 0) {
        startListing(row, result, errorsListed);
        panel->waitForListing();
    }
    void list(int row = forecastRow) { list(row, forecast().result); }

    TemporaryFolder folder;
    ProgramState state;
    Session session; // runs the listings; outlives the panel
    QWidget window;
    FigureLabels figures{&window}; // the main window's shared captions, bar, notice and band controls
    FilterChartView* chart;
    ForecastResultsPanel* panel;
};

constexpr std::array<const char*, 5> counters{"StaticText21", "StaticText107", "StaticText141",
                                              "StaticText142", "StaticText143"}; // 6 .. 2 winners

QStringList counterTexts(const Fixture& fixture) {
    QStringList texts;
    for (const char* name : counters) {
        texts << fixture.labelText(name);
    }
    return texts;
}

// The fixture's forecast with only the first `kept` combinations of the start array left without error.
ForecastResult everyCombinationUpTo(std::int64_t kept) {
    ForecastResult result = forecast().result;
    for (std::size_t row = 0; row < result.errors.size(); ++row) {
        result.errors[row] = static_cast<std::int64_t>(row) < kept ? 0 : 7;
    }
    return result;
}

bool isMarked(const QAbstractItemModel* grid, int row, int column) {
    return grid->index(row, column).data(Qt::BackgroundRole) == QVariant(QBrush(QColor(255, 255, 0)));
}

// Each column of `grid` is wider than its heading, and the grid as wide as its columns.
bool everyHeadingFits(const QTableView* grid) {
    const QFontMetrics metrics = grid->horizontalHeader()->fontMetrics();
    int total = 0;
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
        const QString heading = grid->model()->headerData(column, Qt::Horizontal).toString();
        if (metrics.horizontalAdvance(heading) >= grid->columnWidth(column)) {
            return false;
        }
        total += grid->columnWidth(column);
    }
    return grid->width() == total + 2 * grid->frameWidth();
}

} // namespace

class ForecastResultsPanelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        ForecastResultsPanel::setPausesEnabled(false);
        MessageBox::setRecording(true);
        Shell::setRecording(true);
        QCOMPARE(forecast().result.afterPass2.value_or(0), 792);
    }

    void init() {
        MessageBox::takeRecorded();
        Shell::takeOpened();
    }

    void listingFillsGridCountersCaptionAndBackTest() {
        Fixture fixture;
        QSignalSpy sounds(fixture.panel, &ForecastResultsPanel::soundRequested);
        fixture.list();

        const auto listing = quorvex::listRemainingCombinations(forecast().input, forecast().result, 0);
        const auto expected = quorvex::resultGridRows(listing, 5);
        const auto shown = fixture.panel->reportGrid();
        QCOMPARE(shown.size(), expected.size());
        QVERIFY(std::equal(shown.begin() + 1, shown.end(), expected.begin() + 1));
        QCOMPARE(shown[0], (std::vector<std::string>{"Ном.", "1-е", "2-е", "3-е", "4-е", "5-е"}));
        QCOMPARE(fixture.grid()->columnCount(), 6);
        QVERIFY(everyHeadingFits(fixture.find<QTableView>("StringGrid3")));
        QCOMPARE(fixture.labelText("StaticText20"), QString("Перестановок в игре: 792"));

        // Marked cells: exactly the numbers of draw 30, yellow with bold navy text, never the running number.
        int marked = 0;
        for (int row = 0; row < fixture.gridRows(); ++row) {
            QVERIFY(!isMarked(fixture.grid(), row, 0));
            for (int column = 1; column <= 5; ++column) {
                const QModelIndex cell = fixture.grid()->index(row, column);
                const bool drawn = std::ranges::count(forecast().drawNumbers, cell.data().toInt()) == 1;
                QCOMPARE(isMarked(fixture.grid(), row, column), drawn);
                QCOMPARE(cell.data(Qt::FontRole).value<QFont>().bold(), drawn);
                if (drawn) {
                    QCOMPARE(cell.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 128));
                    ++marked;
                }
            }
        }
        QCOMPARE(marked, 1 * 5 + 35 * 4 + 210 * 3 + 350 * 2 + 175 * 1);

        // Of the 792, one is draw 30, C(5,4)·7 hold four of its numbers, C(5,3)·C(7,2) three, C(5,2)·C(7,3)
        // two.
        QCOMPARE(counterTexts(fixture), (QStringList{"0", "1", "35", "210", "350"}));
        QCOMPARE(fixture.window.windowTitle(), QString("Есть 5выигрышных шаров на дату прогноза"));
        QVERIFY(fixture.find("StaticText280")->isHidden());
        QVERIFY(fixture.find<QPlainTextEdit>("Memo1")->isHidden());
        QVERIFY(fixture.find("StaticText18")->isHidden());
        QCOMPARE(sounds.count(), 2);

        // The back-test: one point per stored draw, labelled with how many reach its best value.
        QCOMPARE(fixture.chart->footText(),
                 QString("Как оставшиеся перестановки сыграли бы во всех тиражах"));
        const auto points = fixture.chart->seriesPoints(1);
        const auto labels = fixture.chart->seriesPointLabels(1);
        QCOMPARE(points.size(), std::size_t(50));
        QCOMPARE(labels.size(), points.size());
        for (std::size_t draw = 0; draw < points.size(); ++draw) {
            const auto& best = listing.backTest[draw];
            QCOMPARE(points[draw].x, double(draw + 1));
            QCOMPARE(points[draw].y, double(best.best));
            QCOMPARE(labels[draw], best.best == 0 ? QString() : QString::number(best.count));
            QCOMPARE(fixture.panel->backTestValues()[draw], best.best);
        }
        QCOMPARE(points[forecastRow - 1].y, 5.0);
        QCOMPARE(labels[forecastRow - 1], QString("1"));
        // The labels belong to those points: the next chart drops them.
        fixture.chart->clearAllSeries(forecastRow, 50);
        QVERIFY(fixture.chart->seriesPointLabels(1).empty());
    }

    // The grid shows the rows that fit, from the one the scroll bar beside it points at; the wheel and the
    // page keys move it.
    void theGridShowsThePageTheScrollBarPointsAt() {
        Fixture fixture;
        fixture.panel->setForecastAvailable(true);
        fixture.list();
        fixture.click("StaticText83"); // 11 880 rows
        auto* scroll = fixture.find<QScrollBar>("StringGrid3ScrollBar");
        const int pageRows = fixture.page()->rowCount();
        QVERIFY(pageRows > 1 && pageRows < 100);
        QCOMPARE(scroll->maximum(), fixture.gridRows() - (pageRows - 1));
        const auto pageMatchesGrid = [&](int first) {
            for (int row = 0; row < fixture.page()->rowCount(); ++row) {
                for (int column = 0; column <= 5; ++column) {
                    for (const int role : {int(Qt::DisplayRole), int(Qt::BackgroundRole)}) {
                        if (fixture.page()->index(row, column).data(role) !=
                            fixture.grid()->index(first + row, column).data(role)) {
                            return false;
                        }
                    }
                }
            }
            return true;
        };
        QVERIFY(pageMatchesGrid(0));
        scroll->setValue(5000);
        QCOMPARE(fixture.page()->index(0, 0).data().toString(), QString("5001"));
        QVERIFY(pageMatchesGrid(5000));

        auto* view = fixture.find<QTableView>("StringGrid3");
        view->setFocus();
        QTest::keyClick(view, Qt::Key_PageDown);
        QCOMPARE(scroll->value(), 5000 + pageRows - 1);
        QWheelEvent wheel(QPointF(5, 5), view->mapToGlobal(QPoint(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &wheel);
        QVERIFY(scroll->value() > 5000 + pageRows - 1);

        scroll->setValue(scroll->maximum());
        QVERIFY(pageMatchesGrid(scroll->maximum()));
        QCOMPARE(fixture.page()->index(pageRows - 2, 0).data().toString(),
                 QString::number(fixture.gridRows()));
        fixture.list(); // a new listing opens at its top
        QCOMPARE(scroll->value(), 0);
        QCOMPARE(scroll->maximum(), 792 - (pageRows - 1));
    }

    void forecastDrawCheckFollowsTheTarget() {
        // The next draw: no check, no marks, no counters. A stored draw not all of whose numbers are chosen:
        // the caption says so, and the counters count what the listed combinations share with it.
        Fixture fixture;
        fixture.list(fixture.state.drawsStored() + 1);
        QCOMPARE(fixture.window.windowTitle(), QString("before"));
        QCOMPARE(counterTexts(fixture), (QStringList{"-", "-", "-", "-", "-"}));
        for (int row = 0; row < fixture.gridRows(); ++row) {
            for (int column = 1; column <= 5; ++column) {
                QVERIFY(!isMarked(fixture.grid(), row, column));
            }
        }
        QCOMPARE(fixture.gridRows(), 792);

        int other = 13;
        while (std::ranges::all_of(quorvex::drawnNumbers(fixture.state.draws.draw(other), 5),
                                   [&](int number) { return forecast().input.chosen[number]; })) {
            ++other;
        }
        fixture.list(other);
        QCOMPARE(fixture.window.windowTitle(), QString("Нет 5выигрышных шаров на дату прогноза"));
        QCOMPARE(fixture.labelText("StaticText107"), QString("0"));
    }

    void winnersCountersNeedFewerThan1500LeftWithoutError() {
        Fixture fixture;
        ForecastResult result = forecast().result;
        result.afterPass2 = 1500;
        fixture.list(forecastRow, result);
        QCOMPARE(counterTexts(fixture), (QStringList{"-", "-", "-", "-", "-"}));
        QCOMPARE(fixture.gridRows(), 792); // listed and back-tested all the same
        QCOMPARE(fixture.chart->seriesPoints(1).size(), std::size_t(50));
        QCOMPARE(fixture.labelText("StaticText20"), QString("Перестановок в игре: 1500"));

        result.afterPass2 = 1499;
        fixture.list(forecastRow, result);
        QCOMPARE(counterTexts(fixture), (QStringList{"0", "1", "35", "210", "350"}));
    }

    void winnersLabelsListByErrorCountOnlyWhileAForecastIsKept() {
        Fixture fixture;
        fixture.list();
        fixture.click("StaticText83"); // no listed forecast kept yet: nothing happens
        QCOMPARE(fixture.gridRows(), 792);
        QCOMPARE(fixture.panel->errorsListed(), 0);

        fixture.panel->setForecastAvailable(true);
        fixture.list();
        QCOMPARE(fixture.find("StaticText83")->text(), QString("с 4-мя выигрышными"));
        // "with 4 winners" on a 5-number lottery lists one error: one unchosen number with four chosen ones.
        fixture.click("StaticText83");
        QCOMPARE(fixture.panel->errorsListed(), 1);
        QCOMPARE(fixture.gridRows(), 24 * 495);
        const auto oneError = quorvex::resultGridRows(
            quorvex::listRemainingCombinations(forecast().input, forecast().result, 1), 5);
        const auto shown = fixture.panel->reportGrid();
        QVERIFY(std::equal(shown.begin() + 1, shown.end(), oneError.begin() + 1, oneError.end()));
        QCOMPARE(fixture.labelText("StaticText20"), QString("Перестановок в игре: 11880"));
        QVERIFY(fixture.find("StaticText280")->isVisible());
        QCOMPARE(fixture.labelText("StaticText280"), QString("Ош.=> 1"));
        QCOMPARE(fixture.labelText("StaticText107"), QString("0")); // all five of draw 30 are chosen
        QCOMPARE(fixture.labelText("StaticText141"), QString::number(5 * 24));

        // "with 6 winners" and "with 5 winners" both list the forecast itself on 5 numbers.
        for (const char* label : {"StaticText30", "StaticText144"}) {
            fixture.click("StaticText83");
            fixture.click(label);
            QCOMPARE(fixture.panel->errorsListed(), 0);
            QCOMPARE(fixture.gridRows(), 792);
            QVERIFY(fixture.find("StaticText280")->isHidden());
        }

        fixture.panel->clear(); // a cleared grid keeps the forecast for the labels
        fixture.click("StaticText114");
        QCOMPARE(fixture.panel->errorsListed(), 2);
        fixture.panel->setForecastAvailable(false); // a filter chart or a reload: the labels stop listing
        fixture.panel->clear();
        fixture.click("StaticText30");
        QCOMPARE(fixture.gridRows(), 0);
    }

    void distributionCountsTheNumbersOfTheGrid() {
        Fixture fixture;
        fixture.click("Image126");
        QCOMPARE(MessageBox::takeRecorded(), QStringList{"Нет данных"});

        fixture.list();
        fixture.click("Image126");
        QVERIFY(MessageBox::takeRecorded().isEmpty());
        const auto points = fixture.chart->seriesPoints(1);
        QCOMPARE(points.size(), std::size_t(36));
        for (const auto& point : points) {
            // Each chosen number is in C(11, 4) of the combinations.
            QCOMPARE(point.y, forecast().input.chosen[int(point.x)] ? 330.0 : 0.0);
        }
        QVERIFY(fixture.chart->seriesPoints(6).empty());
        QCOMPARE(fixture.chart->chartTitle(), QString("Обработка таблицы перестановок после фильтров"));
        QCOMPARE(fixture.chart->footText(),
                 QString("Распределение чисел в перестановках после всех фильтров"));
        QCOMPARE(fixture.labelText("StaticText4"), QString("Фильтр: ?"));
        QCOMPARE(fixture.labelText("StaticText8"), QString("-"));
        for (const char* band : {"StaticText168", "BitBtn278", "BitBtn279"}) {
            QVERIFY(fixture.find<QWidget>(band)->isHidden());
        }
    }

    void distributionShowsEveryNumberWithFewDrawsStored() {
        Fixture fixture;
        fixture.list();
        fixture.state.draws.drawsStored = 20;
        fixture.click("Image126");
        QVERIFY(fixture.chart->bottomAxisRange().second >= 36.0);
        fixture.list(); // the back-test runs over the draws again
        QCOMPARE(fixture.chart->bottomAxisRange().second, 51.0);
    }

    void printPageAsksAboveFiveHundredRowsAndOpensThePage() {
        Fixture fixture;
        const auto page = fixture.state.dataFolder / "itog_table.html";
        fixture.click("Image32");
        QCOMPARE(MessageBox::takeRecorded(), QStringList{"Таблица пустая !"});
        QVERIFY(!std::filesystem::exists(page));

        fixture.list();
        MessageBox::setNextAnswer(false);
        fixture.click("Image32");
        QCOMPARE(MessageBox::takeRecorded(),
                 QStringList{"Количество вариантов > 500 ! Выводить на печать ?"});
        QVERIFY(!std::filesystem::exists(page));
        QVERIFY(Shell::takeOpened().isEmpty());

        MessageBox::setNextAnswer(true);
        fixture.click("Image32");
        QCOMPARE(MessageBox::takeRecorded().size(), 1);
        QCOMPARE(Shell::takeOpened(), QStringList{QString::fromStdString(page.string())});
        const std::string html = readText(page);
        const auto count = [&html](std::string_view what) {
            std::size_t found = 0;
            for (auto at = html.find(what); at != std::string::npos; at = html.find(what, at + 1)) {
                ++found;
            }
            return found;
        };
        QCOMPARE(count("<tr style=\"font-family: Arial, Liberation Sans, DejaVu Sans, sans-serif; font-size: "
                       "14px\">"),
                 std::size_t(793));
        QCOMPARE(count("<strong><font size=+1>"), std::size_t(1650)); // the marked cells of the grid
        QVERIFY(html.find(fixture.state.shortDateFormat.format(fixture.state.draws.draw(forecastRow).date)) !=
                std::string::npos);

        // 499 combinations and the heading row make 500 rows: printed without asking; one more asks.
        for (const int kept : {499, 500}) {
            ForecastResult result = forecast().result;
            int zeros = 0;
            for (auto& errors : result.errors) {
                if (errors == 0 && ++zeros > kept) {
                    errors = 7;
                }
            }
            fixture.list(forecastRow, result);
            QCOMPARE(fixture.gridRows(), kept);
            fixture.click("Image32");
            QCOMPARE(MessageBox::takeRecorded().size(), kept == 499 ? 0 : 1);
            QCOMPARE(Shell::takeOpened().size(), 1);
        }
    }

    // The command line writes no page above 100 000 rows, and the window prints none either.
    void printPageRefusesAListingLongerThanTheLongestPage_data() {
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("message");
        QTest::newRow("longest page") << 100'000 << "Количество вариантов > 500 ! Выводить на печать ?";
        QTest::newRow("one row more")
            << 100'001
            << "Таблица слишком длинная для печати (100001 > 100000 строк). Уменьшите число перестановок "
               "фильтрами или ошибками.";
    }
    void printPageRefusesAListingLongerThanTheLongestPage() {
        QFETCH(int, kept);
        QFETCH(QString, message);
        Fixture fixture;
        fixture.list(forecastRow, everyCombinationUpTo(kept));
        QCOMPARE(fixture.gridRows(), kept);
        MessageBox::setNextAnswer(false);
        fixture.click("Image32");
        QCOMPARE(MessageBox::takeRecorded(), QStringList{message});
        QVERIFY(!std::filesystem::exists(fixture.state.dataFolder / "itog_table.html"));
    }

    // A long listing that is stopped, or dropped by a reload, leaves the grid and every figure of the one
    // before it.
    void anEndedListingKeepsThePreviousGridAndFigures_data() {
        QTest::addColumn<bool>("stopped");
        QTest::newRow("stop button") << true;
        QTest::newRow("reload") << false;
    }
    void anEndedListingKeepsThePreviousGridAndFigures() {
        QFETCH(bool, stopped);
        Fixture fixture;
        fixture.list();
        const auto grid = fixture.panel->reportGrid();
        const QStringList figures = counterTexts(fixture) << fixture.labelText("StaticText20");
        const QString caption = fixture.window.windowTitle();
        const auto backTest = fixture.panel->backTestValues();
        QSignalSpy started(fixture.panel, &ForecastResultsPanel::listingStarted);
        QSignalSpy finished(fixture.panel, &ForecastResultsPanel::listingFinished);

        // Every combination of 5 of 36: the stop reaches the worker long before its walk ends.
        fixture.startListing(forecastRow, everyCombinationUpTo(376'992));
        QVERIFY(fixture.panel->listingRunning());
        QCOMPARE(fixture.window.windowTitle(),
                 QString("Проверяем, есть- ли 6-ка на дату прогноза для заданной "
                         "фокусировки фильтров"));
        stopped ? fixture.panel->stopListing() : fixture.panel->forgetListing();
        fixture.panel->waitForListing();
        // The job has ended: a result it left would be taken by now, if it ever would be.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();

        QCOMPARE(started.count(), 1);
        QCOMPARE(finished.count(), stopped ? 1 : 0);
        QVERIFY(!fixture.panel->listingRunning());
        QVERIFY(fixture.panel->reportGrid() == grid);
        QCOMPARE(counterTexts(fixture) << fixture.labelText("StaticText20"), figures);
        QCOMPARE(fixture.panel->backTestValues(), backTest);
        QCOMPARE(fixture.panel->errorsListed(), 0);
        if (stopped) {
            QCOMPARE(fixture.window.windowTitle(), caption);
        }
    }

    void clearingEmptiesTheGridAndItsCounters() {
        Fixture fixture;
        fixture.panel->setForecastAvailable(true);
        fixture.list();
        fixture.click("StaticText83");
        fixture.click("Image58");
        QCOMPARE(fixture.gridRows(), 0);
        QCOMPARE(fixture.labelText("StaticText20"), QString("Перестановок в игре: "));
        QCOMPARE(counterTexts(fixture), (QStringList{"-", "-", "-", "-", "-"}));
        QVERIFY(fixture.find("StaticText280")->isHidden());
    }

    void inGameLabelTogglesTheErrorsBoxAndUncheckingResetsTheThreshold() {
        Fixture fixture;
        auto* box = fixture.find<QCheckBox>("CheckBox355");
        QVERIFY(box->isHidden());
        fixture.click("StaticText20");
        QVERIFY(box->isVisible());
        box->setChecked(true);
        QVERIFY(fixture.panel->withErrors());
        fixture.panel->setForecastAvailable(true);
        fixture.list();
        fixture.click("StaticText140");
        QCOMPARE(fixture.panel->errorsListed(), 3);
        box->setChecked(false);
        QCOMPARE(fixture.panel->errorsListed(), 0);
        QVERIFY(!fixture.panel->withErrors());
        fixture.click("StaticText20");
        QVERIFY(box->isHidden());
    }

    void retranslateKeepsTheCountAndSwitchesTheTexts() {
        Fixture fixture;
        fixture.list();
        fixture.state.language = quorvex::Language::English;
        fixture.panel->retranslate();
        QCOMPARE(fixture.labelText("StaticText20"), QString("Combinations in the game: 792"));
        QCOMPARE(fixture.labelText("StaticText30"), QString("with 6 winners"));
        QCOMPARE(fixture.grid()->headerData(1, Qt::Horizontal).toString(), QString("1-st"));
        QCOMPARE(fixture.gridRows(), 792);

        // A lottery of the other draw size empties the grid and gives it seven columns, each wide enough.
        fixture.state.numbersPerDraw = 6;
        fixture.panel->retranslate();
        QCOMPARE(fixture.gridRows(), 0);
        QCOMPARE(fixture.grid()->columnCount(), 7);
        QVERIFY(everyHeadingFits(fixture.find<QTableView>("StringGrid3")));
        QCOMPARE(fixture.grid()->headerData(0, Qt::Horizontal).toString(), QString(" # "));
        fixture.state.numbersPerDraw = 5; // a clear after a reload is enough
        fixture.panel->clear();
        QCOMPARE(fixture.grid()->columnCount(), 6);
    }

    void panelFitsItsPlaceBesideTheDrawGrid() {
        Fixture fixture;
        fixture.panel->setForecastAvailable(true);
        fixture.list();
        fixture.click("StaticText140"); // six-digit counts
        fixture.click("StaticText20");
        QVERIFY(fixture.panel->minimumSizeHint().width() <= 330);
        QVERIFY(fixture.panel->minimumSizeHint().height() <= 300);
    }
};

QTEST_MAIN(ForecastResultsPanelTest)
#include "forecast_results_panel_test.moc"
