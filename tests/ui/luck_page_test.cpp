/*
 * These tests drive the luck page and the filter chart beside it through real widgets, and compare
 * what appears with the results of the calculation functions. Input goes in through spinners,
 * check boxes and clicks; output is read back from chart series, labels, pixels of the calendar
 * image and recorded messages. A fixed clock stands in for today, so labels, curves and calendar
 * do not depend on the day of the run. The page borrows the chart while it is shown and gives it
 * back when hidden, so the order of showing and hiding matters in several tests.
 */
#include "luck/sky.h"
#include "session/session.h"
#include "ui/filter_chart_view.h"
#include "ui/message_box.h"
#include "ui/pages/luck_page.h"
#include "ui/ui_test_support.h"
#include "ui/up_down.h"

#include <QAction>
#include <QChartView>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <array>
#include <string_view>
#include <utility>

using namespace std::chrono;
using quorvex::testing::TemporaryFolder;
using quorvex::ui::FilterChartView;
using quorvex::ui::LuckPage;
using quorvex::ui::MessageBox;
using quorvex::ui::UpDown;

namespace {

// 15 February 2024 at 14:30: a leap February, so the calendar holds 29 days.
constexpr year_month_day leapFebruaryDay{year{2024}, February, day{15}};
// Built from local days, so no time zone enters: the moment reads 14:30 on any machine.
const quorvex::LocalMoment leapFebruaryNow = local_days{leapFebruaryDay} + hours{14} + minutes{30};

// The shipped 6 of 45 folder (English), the chart and the luck page on them, with "now" fixed.
struct Fixture {
    // The members below are already constructed when this body runs, so the page first exists on
    // an unfilled state and the folder's data arrives through the shared reference. The clock is
    // set before any test shows the page.
    Fixture() {
        quorvex::testing::openShippedProgramState(folder, "6452", state);
        page.setClock([] { return leapFebruaryNow; });
        chart.resize(600, 400);
        page.resize(660, 520);
    }
    template <typename Widget> Widget* find(const char* name) const {
        auto* widget = page.findChild<Widget*>(name);
        // A misspelt object name ends the whole test program here with the name in the output,
        // instead of a null pointer being used further on.
        if (widget == nullptr) {
            qFatal("no widget %s", name);
        }
        return widget;
    }
    // Sets three independent spinners, so a date that no calendar has goes through unchanged: 30
    // February 1980 puts 30, 2 and 1980 in them. The tests of impossible dates depend on this,
    // since year_month_day keeps its parts without checking them together.
    void setDate(const char* dayName, const char* monthName, const char* yearName,
                 year_month_day date) const {
        find<UpDown>(dayName)->setPosition(static_cast<int>(static_cast<unsigned>(date.day())));
        find<UpDown>(monthName)->setPosition(static_cast<int>(static_cast<unsigned>(date.month())));
        find<UpDown>(yearName)->setPosition(static_cast<int>(date.year()));
    }
    void setBirth(year_month_day date) const { setDate("UpDown134", "UpDown135", "UpDown136", date); }
    void setFirstDraw(year_month_day date) const { setDate("UpDown141", "UpDown142", "UpDown143", date); }
    void click(const char* name) const { QTest::mouseClick(find<QWidget>(name), Qt::LeftButton); }
    // Takes the picture as it is at the moment of the call. After an action that repaints the
    // calendar it has to be fetched again.
    QImage calendar() const { return find<QLabel>("Image196")->pixmap().toImage(); }

    TemporaryFolder folder;
    quorvex::Session session;
    // Refers into the session, so it must be declared after it. A test that writes here changes
    // the same state the page reads.
    quorvex::ProgramState& state = session.stateForTests();
    FilterChartView chart;
    // Declared last because it takes the session and the address of the chart. It is therefore
    // destroyed first, while both still exist.
    LuckPage page{session, &chart};
};

// One pixel inside each of the four blocks of a day's cell that neither the day number nor the grid covers.
constexpr std::array<QPoint, 4> blockProbes{{{7, 8}, {32, 7}, {8, 25}, {34, 25}}};
// Rows and columns count from 0 and a cell is 34 pixels wide and 23 high. Row 4, column 5, block 0
// gives (5 * 34 + 7, 4 * 23 + 8) = (177, 100).
QPoint probe(int row, int column, std::size_t block) {
    return QPoint(column * 34, row * 23) + blockProbes[block];
}

QColor qColour(const quorvex::Rgb& colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

} // namespace

class LuckPageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. With recording on, messages
    // are collected for the test to read, and those left by the test before are thrown away.
    void init() {
        MessageBox::setRecording(true);
        MessageBox::takeRecorded();
    }

    void showingThePageTitlesTheChartWithToday() {
        Fixture f;
        // Two points are put in first, so that the empty series afterwards proves that showing the
        // page cleared it.
        f.chart.setSeriesPoints(1, {{1, 5}, {2, 6}});
        f.page.show();
        QVERIFY(f.chart.seriesPoints(1).empty());
        QCOMPARE(f.chart.chartTitle(), QString("Biorithms"));
        QCOMPARE(f.chart.footText(),
                 QString(" \"Х\" =>> position #=25 =>>") +
                     QString::fromStdString(f.state.shortDateFormat.format(leapFebruaryDay)));
        QCOMPARE(f.find<QLabel>("Label22")->text(), QString("15 / february / 2024"));
        QCOMPARE(f.find<QLabel>("Label37")->text(), QString("february"));
    }

    // The year spinners of both dates end at the year of the page's "now", whatever year that is.
    void theYearSpinnersReachTheCurrentYear() {
        Fixture f;
        for (const char* yearName : {"UpDown136", "UpDown143"}) {
            QCOMPARE(f.find<UpDown>(yearName)->maximum(), 2024);
        }
        // Nothing is shown or clicked between changing the clock and reading the maximum: the new
        // year has to reach both spinners by itself.
        f.page.setClock([] { return quorvex::LocalMoment{local_days{year{2031} / March / day{2}}}; });
        for (const char* yearName : {"UpDown136", "UpDown143"}) {
            QCOMPARE(f.find<UpDown>(yearName)->maximum(), 2031);
        }
    }

    // The checked curves land on their own series, computed from the page's "now" and birth date; the
    // unchecked ones stay empty, and the 50 days stay on the chart while fewer draws are stored.
    void biorhythmCurvesFillTheirSeries() {
        Fixture f;
        f.state.draws.drawsStored = 20;
        f.page.show();
        const year_month_day birth{year{1980}, May, day{23}};
        f.setBirth(birth);
        // The page's curves in the order of biorhythmKinds(): their check boxes and chart series.
        const std::array<std::pair<std::string_view, int>, 6> curveControls{{{"CheckBox276", 2},
                                                                             {"CheckBox277", 7},
                                                                             {"CheckBox278", 8},
                                                                             {"CheckBox279", 9},
                                                                             {"CheckBox280", 10},
                                                                             {"CheckBox281", 11}}};
        // One curve is left out on purpose, so the same run covers both a filled series and an
        // empty one.
        for (const auto& [box, series] : curveControls) {
            f.find<QCheckBox>(std::string(box).c_str())->setChecked(box != "CheckBox276");
        }
        f.click("BitBtn284");

        // The expected curves come from the same function with the same birth date and moment. The
        // test checks that the page passes the right input and draws the result, not the biorhythm
        // formula.
        const auto expected = quorvex::biorhythms(birth, leapFebruaryNow);
        QVERIFY(expected.ok());
        QCOMPARE(f.find<QLabel>("StaticText273")->text(), QString::number(expected.value().daysLived));
        // Drawing writes the date without spaces around the slashes, while showing the page writes
        // it with them.
        QCOMPARE(f.find<QLabel>("Label22")->text(), QString("15/february/2024"));
        // The sizes are compared before the loop because it uses one index for both lists. A
        // mismatch leaves the test here.
        QCOMPARE(expected.value().curves.size(), curveControls.size());
        for (std::size_t index = 0; index < curveControls.size(); ++index) {
            const auto& curve = expected.value().curves[index];
            const auto& [box, series] = curveControls[index];
            const auto shown = f.chart.seriesPoints(series);
            if (box == "CheckBox276") {
                QVERIFY2(shown.empty(), box.data());
            } else {
                QVERIFY2(shown == curve.points, box.data());
            }
        }
        // The axis covers 50 positions although the state was cut to 20 draws above.
        QCOMPARE(f.chart.bottomAxisRange(), std::make_pair(1.0, 50.0));
        // The emotional curve marks one point only.
        const auto* emotional = f.chart.findChild<QLineSeries*>("Series7");
        // The keys are the indexes of points with a look of their own, so a list with one entry
        // means one marked point.
        QCOMPARE(emotional->pointsConfiguration().keys(), QList<int>{25});

        // Unchecking a box redraws without its curve.
        f.click("CheckBox278");
        QVERIFY(f.chart.seriesPoints(8).empty());
        QVERIFY(!f.chart.seriesPoints(7).empty());

        // Hiding hands the chart back to the draws: with 20 stored the axis runs from 1 to 21, one
        // place past the last draw, and the marked point loses its look.
        f.page.hide();
        QCOMPARE(f.chart.bottomAxisRange(), std::make_pair(1.0, 21.0));
        QVERIFY(emotional->pointsConfiguration().isEmpty());
        QVERIFY(MessageBox::recorded().isEmpty());
    }

    void impossibleBirthDateStopsTheCurvesWithAMessage() {
        Fixture f;
        f.page.show();
        // 1980 is a leap year, but its February still ends at 29. Each spinner accepts its own
        // part, so the date is refused only when the curves are asked for.
        f.setBirth(year{1980} / February / day{30});
        f.click("BitBtn284");
        QCOMPARE(MessageBox::takeRecorded(), QStringList{"the date \"30.02.1980\" does not exist"});
        for (int series : {2, 7, 8, 9, 10, 11}) {
            QVERIFY(f.chart.seriesPoints(series).empty());
        }
    }

    // Days above 9 are reduced to one digit by adding their digits: 10 gives 1 + 0 = 1, 21 gives 2
    // + 1 = 3 and 14 gives 1 + 4 = 5. The pair 21 and 14 must therefore get the same grade as 3
    // and 5.
    void compatibilityGrade_data() {
        QTest::addColumn<int>("birthDay");
        QTest::addColumn<int>("firstDrawDay");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("hint");
        QTest::newRow("birth 10 is 1, first 9: best")
            << 10 << 9 << " ++ " << QColor(0, 255, 0) << "Lottery loves you";
        // The row is the birth day, the column the first-draw day: 3 against 5 is good, 5 against 3 is not.
        QTest::newRow("birth 3, first 5") << 3 << 5 << " + " << QColor(96, 255, 255) << "Lottery loves you";
        QTest::newRow("birth 5, first 3")
            << 5 << 3 << " 0 " << QColor(255, 255, 119) << "Lottery neutral to You";
        QTest::newRow("both reduced: 21 is 3, 14 is 5")
            << 21 << 14 << " + " << QColor(96, 255, 255) << "Lottery loves you";
        QTest::newRow("birth 1, first 7: worst")
            << 1 << 7 << " -- " << QColor(255, 170, 170) << "Lottery loves You not enough";
    }

    void compatibilityGrade() {
        QFETCH(int, birthDay);
        QFETCH(int, firstDrawDay);
        Fixture f;
        f.page.show();
        // The rows differ in the two days alone. Months and years stay where the page has them.
        f.find<UpDown>("UpDown134")->setPosition(birthDay);
        f.find<UpDown>("UpDown141")->setPosition(firstDrawDay);
        f.click("BitBtn304");
        const auto* label = f.find<QLabel>("Label46");
        QTEST(label->text(), "text");
        QTEST(label->palette().color(QPalette::Window), "colour");
        QTEST(label->toolTip(), "hint");
        // Coming back to the page clears the hint.
        f.page.hide();
        f.page.show();
        QVERIFY(label->toolTip().isEmpty());
    }

    // Every day 1..29 of the leap February gets the four blocks the calendar functions give it, the cells of
    // 30 and 31 stay empty, and an unchecked indicator leaves its block white.
    void leapFebruaryCalendar() {
        Fixture f;
        const year_month_day birth{year{1980}, May, day{7}};
        const year_month_day firstDraw{year{2011}, October, day{10}};
        f.setBirth(birth);
        f.setFirstDraw(firstDraw);
        f.page.show();
        const auto month = quorvex::numerologyCalendar(birth, firstDraw, leapFebruaryDay);
        QCOMPARE(month.days.size(), std::size_t{29});
        // The row and column come from the calendar function itself, so a day painted in the wrong
        // cell fails too. A failed check in here leaves this lambda, not the test function; Qt
        // Test still records the failure.
        const auto checkDays = [&](const QImage& image, std::array<bool, 4> shown) {
            for (const auto& day : month.days) {
                const auto colours = quorvex::blockColours(day);
                for (std::size_t block = 0; block < 4; ++block) {
                    const QColor want = shown[block] ? qColour(colours[block]) : QColor(Qt::white);
                    const QColor got = image.pixelColor(probe(day.row, day.column, block));
                    QVERIFY2(got == want,
                             qPrintable(
                                 QString("day %1 block %2: %3").arg(day.day).arg(block + 1).arg(got.name())));
                }
            }
        };
        QImage image = f.calendar();
        // Six columns of 34 and six rows of 23 make 204 by 138; the image is 6 pixels wider and 8
        // higher than that.
        QCOMPARE(image.size(), QSize(210, 146));
        checkDays(image, {true, true, true, true});
        // Day 30 would sit in row 5, column 6; day 31 in row 6, column 1.
        for (const auto& [row, column] : {std::pair{4, 5}, std::pair{5, 0}}) {
            for (std::size_t block : {0u, 1u}) {
                QCOMPARE(image.pixelColor(probe(row, column, block)), QColor(Qt::white));
            }
        }

        // The click alone has to repaint the calendar; no button is pressed before the image is
        // read again.
        f.click("CheckBox347");
        checkDays(f.calendar(), {true, true, false, true});
        QVERIFY(MessageBox::recorded().isEmpty());

        // An impossible first-draw date leaves indicator (4) white and says why.
        f.setFirstDraw(year{2011} / April / day{31});
        f.click("BitBtn302");
        QCOMPARE(MessageBox::takeRecorded(), QStringList{"the date \"31.04.2011\" does not exist"});
        image = f.calendar();
        QCOMPARE(image.pixelColor(probe(0, 0, 3)), QColor(Qt::white));
        QCOMPARE(image.pixelColor(probe(0, 0, 0)), qColour(quorvex::blockColours(month.days[0])[0]));
    }

    void monthSpinnerShowsTheMonthName() {
        Fixture f;
        auto* month = f.find<UpDown>("UpDown135");
        month->setPosition(3);
        // Stepping from 3 to 4 must change the name beside the spinner at once. The language is
        // then changed in the state directly, so the texts wait for the retranslate call.
        month->step(+1);
        QCOMPARE(f.find<QLabel>("StaticText267")->text(), QString("april"));
        f.state.language = quorvex::Language::Russian;
        f.page.retranslate();
        QCOMPARE(f.find<QLabel>("StaticText267")->text(), QString("апрель"));
        QCOMPARE(f.find<QPushButton>("BitBtn304")->text(), QString("Совместимость =>>"));
    }

    // The lunar-day and sun-day items replace the one overlay curve `Series4` (x = draw 1..drawsStored) and
    // title the chart; "Turn off" only clears it.
    void chartMenuOverlays() {
        Fixture f;
        quorvex::ui::installChartMenu(&f.chart, f.state);
        auto* menu = f.chart.findChild<QMenu*>("PopupMenu3");
        QVERIFY(menu != nullptr);
        const int draws = f.state.drawsStored();
        QVERIFY(draws >= 15);
        const auto dateOf = [&](int row) { return f.state.draws.draw(row).date; };
        // Points of a filter chart, which the overlay has to leave alone.
        f.chart.setSeriesPoints(1, {{1, 3}, {2, 4}});

        // Choosing the item twice must replace the curve. If points were added to the old ones,
        // the size below would be twice the number of draws.
        for (int twice = 0; twice < 2; ++twice) {
            f.chart.findChild<QAction*>("N6")->trigger();
        }
        auto points = f.chart.seriesPoints(4);
        QCOMPARE(static_cast<int>(points.size()), draws);
        // Draw rows count from 1 and the points from 0, hence the row - 1.
        for (int row = 1; row <= draws; ++row) {
            QCOMPARE(points[row - 1].x, double(row));
            QCOMPARE(points[row - 1].y, double(quorvex::lunarDay(dateOf(row))));
        }
        QCOMPARE(f.chart.chartTitle(), QString("Numbers of the Moon days"));
        QCOMPARE(f.chart.seriesPoints(1).size(), std::size_t{2}); // the filter chart stays under the overlay

        f.chart.findChild<QAction*>("mod71")->trigger();
        points = f.chart.seriesPoints(4);
        QCOMPARE(static_cast<int>(points.size()), draws);
        for (int row = 1; row <= draws; ++row) {
            const int n = quorvex::sunDayNumber(dateOf(row));
            // Brings the day number into 1..7, with multiples of seven giving 7 instead of 0: 7
            // stays 7, 8 becomes 1, 14 becomes 7 and 15 becomes 1.
            const int reduced = n <= 7 ? n : (n % 7 == 0 ? 7 : n % 7);
            QCOMPARE(points[row - 1].y, double(reduced));
        }
        QCOMPARE(f.chart.chartTitle(),
                 QString("Number of the Sun day by modul = 7. 20th Marth => 1st Day of the Sun."));
        QVERIFY(f.chart.findChild<QAction*>("mod71")->isChecked());
        QVERIFY(!f.chart.findChild<QAction*>("N6")->isChecked());

        f.chart.findChild<QAction*>("N7")->trigger();
        QVERIFY(f.chart.seriesPoints(4).empty());
        // The title of the last overlay stays when its curve is removed.
        QVERIFY(f.chart.chartTitle().startsWith("Number of the Sun day"));

        // A draw date that is no calendar day stops the overlay with a message.
        f.state.draws.draw(3).date = std::chrono::year{2020} / 2 / 31;
        f.chart.findChild<QAction*>("N6")->trigger();
        QVERIFY(f.chart.seriesPoints(4).empty());
        const QStringList messages = MessageBox::takeRecorded();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains("31.02.2020"), qPrintable(messages[0]));
    }

    // A right click on the plot opens the menu, in the language of the moment.
    void rightClickOnThePlotOpensTheMenu() {
        Fixture f;
        quorvex::ui::installChartMenu(&f.chart, f.state);
        f.chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.chart));
        // The language changes after the menu was installed, so the Russian text below shows that
        // the texts are renewed when the menu opens.
        f.state.language = quorvex::Language::Russian;
        // A graphics view gets its mouse and context menu events through its viewport, so the
        // event is sent there and not to the chart widget.
        auto* viewport = f.chart.findChild<QChartView*>("ChartView")->viewport();
        const QPoint inside(viewport->width() / 2, viewport->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, viewport->mapToGlobal(inside));
        QApplication::sendEvent(viewport, &event);
        auto* menu = f.chart.findChild<QMenu*>("PopupMenu3");
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(f.chart.findChild<QAction*>("N6")->text(), QString("Вкл. Лунные дни"));
        // An open popup keeps the mouse and keyboard to itself, so it is closed before the test
        // ends.
        menu->hide();
    }
};

// Supplies main with an application object and runs the private slots as tests. The class is
// declared in a .cpp file, so its generated moc code has to be included at the end.
QTEST_MAIN(LuckPageTest)
#include "luck_page_test.moc"
