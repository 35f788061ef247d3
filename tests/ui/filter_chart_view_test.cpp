/*
 * Checks how the filter chart and the row of fifty numbers look and behave, by driving their
 * public calls and then reading back series, axes, labels, painted pixels or a written PDF.
 * fiveDraws supplies one small filter result whose numbers can be followed by hand, and findSeries
 * reaches the Qt series behind the view by object name. Each test function builds its own view, so
 * the tests do not depend on one another's order. The exception is the static preview path, which
 * the print test sets and must clear again.
 */
#include "test_support.h"
#include "ui/filter_chart_view.h"
#include "ui/number_line.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QValueAxis>
#include <QtTest>

using quorvex::ChartPoint;
using quorvex::ChartRectangle;
using quorvex::FilterChart;
using quorvex::NumberColour;
using quorvex::NumberLine;
using quorvex::ui::FilterChartView;
using quorvex::ui::NumberLineView;

// Lets Qt's metatype system carry the optional band, which addColumn and QFETCH need for the
// "band" column. The macro has to stand at global scope, before the first use of the type.
Q_DECLARE_METATYPE(std::optional<ChartRectangle>)

namespace {

// A filter over five draws: values 3 1 4 1 5 on a base of 2, forecast row 4.
FilterChart fiveDraws(std::optional<ChartRectangle> band) {
    FilterChart chart;
    chart.series = {{1, 3}, {2, 1}, {3, 4}, {4, 1}, {5, 5}};
    chart.baseLine = {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}};
    chart.band = band;
    // The first pair of numbers runs across draws, the second up the value axis: draws 3 to 5,
    // from the largest value 5 down to 0, so forecast row 4 sits in the middle.
    chart.marker = {3, 5, 5, 0};
    return chart;
}

QLineSeries* findSeries(const FilterChartView& view, int number) {
    auto* series = view.findChild<QLineSeries*>(QString("Series%1").arg(number));
    if (series == nullptr) {
        // QVERIFY cannot be used here because on failure it returns without a value, so a missing
        // series aborts the whole run. Callers may therefore use the result without a null check.
        qFatal("Series%d is missing", number);
    }
    return series;
}

} // namespace

class FilterChartViewTest : public QObject {
    Q_OBJECT

private slots:
    // Each row must stream its values in the order of the addColumn calls, and the column names
    // must match those in the QFETCH lines of seriesLooks.
    void seriesLooks_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("squarePoints");
        QTest::newRow("Series1 filter") << 1 << QColor(0, 0, 255) << 2 << true;
        QTest::newRow("Series2 base line") << 2 << QColor(255, 0, 0) << 2 << false;
        QTest::newRow("Series3 band") << 3 << QColor(0, 255, 0) << 2 << false;
        QTest::newRow("Series4 calendar") << 4 << QColor(128, 0, 64) << 1 << true;
        QTest::newRow("Series5 weekday") << 5 << QColor(0, 198, 0) << 2 << true;
        QTest::newRow("Series6 marker") << 6 << QColor(242, 242, 242) << 2 << false;
        QTest::newRow("Series7") << 7 << QColor(0, 0, 255) << 2 << false;
        QTest::newRow("Series8") << 8 << QColor(0, 255, 0) << 2 << false;
        QTest::newRow("Series9") << 9 << QColor(128, 0, 64) << 2 << false;
        QTest::newRow("Series10") << 10 << QColor(128, 128, 128) << 2 << false;
        QTest::newRow("Series11") << 11 << QColor(0, 0, 0) << 2 << false;
    }
    void seriesLooks() {
        QFETCH(int, number);
        QFETCH(QColor, colour);
        QFETCH(int, width);
        QFETCH(bool, squarePoints);
        FilterChartView view;
        const QLineSeries* series = findSeries(view, number);
        QCOMPARE(series->pen().color(), colour);
        QCOMPARE(series->pen().width(), width);
        // Square points are drawn through the series' light marker image, so a null image means a
        // plain line.
        QCOMPARE(!series->lightMarker().isNull(), squarePoints);
        QVERIFY(!series->pointsVisible()); // round default markers would hide the squares
    }

    void drawingOrderAndNoLegend() {
        FilterChartView view;
        const auto* chart = view.findChild<QChart*>();
        QVERIFY(chart != nullptr);
        QVERIFY(!chart->legend()->isVisible());
        // The chart lists its series in the order they were added, and later ones are painted over
        // earlier ones. Comparing the whole list also catches an extra or missing series.
        QStringList order;
        for (const auto* series : chart->series()) {
            order << series->objectName();
        }
        // The random combinations' band lies behind everything.
        QCOMPARE(order, QStringList({"RandomBand", "Series3", "Series1", "Series2", "Series4", "Series5",
                                     "Series6", "Series7", "Series8", "Series9", "Series10", "Series11"}));
    }

    void showFilterDrawsValuesBaseBandAndMarker_data() {
        QTest::addColumn<std::optional<ChartRectangle>>("band");
        // The bands span draws 1 to 5 and start at the base value 2. Their other edge gives the
        // case: 4 for a band above the base, 0 for everything below, 5 for the largest value, and
        // 2 for a band with no height, which must still come back as a band and not as none.
        QTest::newRow("= band 2") << std::optional(ChartRectangle{1, 5, 2, 4});
        QTest::newRow("<= down to 0") << std::optional(ChartRectangle{1, 5, 2, 0});
        QTest::newRow(">= up to the largest") << std::optional(ChartRectangle{1, 5, 2, 5});
        QTest::newRow("<> flat on the base") << std::optional(ChartRectangle{1, 5, 2, 2});
        QTest::newRow("yes/no family: none") << std::optional<ChartRectangle>();
    }
    void showFilterDrawsValuesBaseBandAndMarker() {
        QFETCH(std::optional<ChartRectangle>, band);
        FilterChartView view;
        // A band left from the filter before must not survive a filter without one.
        view.setSeriesRectangle(3, {1, 5, 10, 20});
        const FilterChart chart = fiveDraws(band);
        view.showFilter(chart);
        QCOMPARE(view.seriesPoints(1), chart.series);
        QCOMPARE(view.seriesPoints(2), chart.baseLine);
        QCOMPARE(view.seriesRectangle(3), band);
        QCOMPARE(view.seriesRectangle(6), std::optional(chart.marker));
        // Every point shown lies inside the left axis, the edges included.
        const auto [low, high] = view.leftAxisRange();
        // The marker reaches down to 0 and the values up to 5, so strict comparisons demand a
        // margin beyond both.
        QVERIFY(low < 0 && high > 5);
        // The margin stays under one unit. An axis still stretched to the earlier band's 20 would
        // fail here.
        QVERIFY(high < 6 && low > -1);
    }

    void clearingKeepsTheMarkerAndRestoresWidths() {
        FilterChartView view;
        view.showFilter(fiveDraws(ChartRectangle{1, 5, 2, 4}));
        view.showWeekdayPoints({{2, 1}});
        // These points widen the left axis far beyond the filter's 0 to 5, so the later range
        // check can tell whether clearing also recalculates the axis.
        view.setSeriesPoints(9, {{1, 50}, {2, -50}});
        view.setSeriesLineWidth(2, 1);

        // This partial clear empties the filter and base lines only: the weekday points and the
        // band must stay.
        view.clearChartsForm1();
        QVERIFY(view.seriesPoints(1).empty());
        QVERIFY(view.seriesPoints(2).empty());
        QCOMPARE(view.seriesPoints(5), std::vector<ChartPoint>({{2, 1}}));
        QVERIFY(view.seriesRectangle(3).has_value());

        // The full clear empties every numbered series but the marker, which it moves instead.
        // With 20 and 30 the marker starts one draw earlier, at 19, ends at 30 and is 1 high,
        // replacing the 3 to 5 set by showFilter.
        view.clearAllSeries(20, 30);
        for (int number = 1; number <= FilterChartView::seriesCount; ++number) {
            if (number != 6) {
                QVERIFY2(view.seriesPoints(number).empty(), qPrintable(QString("Series%1").arg(number)));
            }
        }
        QCOMPARE(view.seriesRectangle(6), std::optional(ChartRectangle{19, 30, 1, 0}));
        QCOMPARE(view.seriesLineWidth(2), 2);
        // The calendar curve's -50..50 is gone, so the axis shrinks back to the marker.
        const auto [low, high] = view.leftAxisRange();
        QVERIFY(low < 0 && low > -1 && high > 1 && high < 2);

        // Points are set first so that the empty list has something to remove: it must empty the
        // series, not be ignored.
        view.showWeekdayPoints({{3, 4}});
        view.showWeekdayPoints({});
        QVERIFY(view.seriesPoints(5).empty());
    }

    void overlayAndAxes() {
        FilterChartView view;
        view.resetAxisToDraws(30);
        // The axis ends one past the last draw, so 30 draws give 1 to 31.
        QCOMPARE(view.bottomAxisRange(), std::make_pair(1.0, 31.0));
        view.showOverlay({0, 3, 0, 1});
        // Overlay values carry no draw numbers. Their position supplies them, counted from 1, so
        // the second value, 3, lands on draw 2.
        QCOMPARE(view.seriesPoints(1), std::vector<ChartPoint>({{1, 0}, {2, 3}, {3, 0}, {4, 1}}));
        view.showBaseLinePoints({{1, 7}, {2, 0}});
        QCOMPARE(view.seriesPoints(2), std::vector<ChartPoint>({{1, 7}, {2, 0}}));
        const auto [low, high] = view.leftAxisRange();
        QVERIFY(low < 0 && high > 7 && high < 8);
    }

    // A large listing's number distribution counts up to a million or more. Qt Charts lays out a tick and
    // its label per step at every change of an axis' range or interval, so no moment between two pictures
    // may ask for more than a few dozen, and counts keep whole steps.
    void everyAxisKeepsItsTicksFewWhateverTheRange() {
        FilterChartView view;
        qsizetype mostTicks = 0;
        for (QValueAxis* axis : view.findChildren<QValueAxis*>()) {
            const auto count = [axis, &mostTicks] {
                // With dynamic ticks the number follows from range and interval: 0 to 1,100,000 at
                // an interval of 1 would be 1,100,001 ticks. The test for a positive interval
                // keeps the division from dividing by zero.
                const double ticks = axis->tickType() == QValueAxis::TicksDynamic && axis->tickInterval() > 0
                                         ? (axis->max() - axis->min()) / axis->tickInterval() + 1
                                         : axis->tickCount();
                // The cap comes before the cast because a huge or infinite quotient would not fit
                // the integer type.
                mostTicks = std::max(mostTicks, static_cast<qsizetype>(std::min(ticks, 1e9)));
            };
            // Both signals are watched because range and interval change separately. The lambda
            // runs inside each change, so it sees the state between the two calls as well as the
            // final one.
            connect(axis, &QValueAxis::rangeChanged, &view, count);
            connect(axis, &QValueAxis::tickIntervalChanged, &view, count);
        }
        // The calls swing both axes between small and huge ranges. When growing, a new range with
        // the old small interval gives too many ticks; when shrinking, a new small interval with
        // the old wide range does.
        view.showOverlay({0, 1, 0});
        view.resetAxisToDraws(49);
        view.setSeriesPoints(1, {{1, 1'100'000}, {49, 35'116}});
        view.setSeriesPoints(1, {{1, 0.25}, {2, 0.5}});
        view.resetAxisToDraws(13'983'816);
        view.setSeriesPoints(1, {{1, 9'177'244}, {2, 1}});
        view.resetAxisToDraws(50);
        view.showOverlay({0, 1, 0});
        QVERIFY2(mostTicks <= 30, qPrintable(QString("%1 ticks at once").arg(mostTicks)));
        for (const QValueAxis* axis : view.findChildren<QValueAxis*>()) {
            // The last overlay reaches only 1, where a finer step would be tempting, yet the
            // interval must not drop below one whole count.
            QVERIFY(axis->tickInterval() >= 1.0);
        }
    }

    void titleAndFoot() {
        FilterChartView view;
        view.setChartTitle("Обрабатываются ВСЕ тиражи");
        view.procTextTitleChart("The result of the the selected filter.");
        QCOMPARE(view.chartTitle(), QString("Обрабатываются ВСЕ тиражи"));
        QCOMPARE(view.footText(), QString("The result of the the selected filter."));
        const auto* foot = view.findChild<QLabel*>("ChartFoot");
        QVERIFY(foot != nullptr);
        QCOMPARE(foot->text(), view.footText());
        QCOMPARE(view.objectName(), QString("Chart"));
    }

    void printPreviewWritesThePageWithoutADialog() {
        quorvex::testing::TemporaryFolder folder;
        const QString pdf = QString::fromStdString((folder / "chart.pdf").string());
        FilterChartView view;
        view.resize(700, 420);
        view.show();
        view.showFilter(fiveDraws(ChartRectangle{1, 5, 2, 4}));
        // The path is static and so outlives this view. While it is set, printPreview writes the
        // page there.
        FilterChartView::setPrintPreviewPdfForTests(pdf);
        view.printPreview();
        // Cleared before the checks, because a failing QVERIFY leaves the function at once and
        // would skip it.
        FilterChartView::setPrintPreviewPdfForTests({});
        const std::string bytes = quorvex::testing::readText(folder / "chart.pdf");
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // the PDF header.
        QVERIFY(bytes.rfind("%PDF", 0) == 0);
        QVERIFY(bytes.size() > 1000);
    }

    // Fifty draws of a back-test at one height with three-digit tallies: placed side by side over their
    // points the labels would read as one number ("110768476110"). Those shown never meet, more than a few
    // stay, a lone point keeps its label, and the labels still belong to every point.
    void pointLabelsNeverRunIntoEachOther() {
        FilterChartView view;
        view.resize(560, 320);
        view.show();
        // The labels are judged by their laid-out positions, so the window has to be on screen at
        // its size first.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        std::vector<ChartPoint> points;
        std::vector<QString> labels;
        const QStringList tallies{"110", "768", "476", "110"};
        for (int draw = 1; draw <= 50; ++draw) {
            // Draws 1 to 49 share height 4, about 11 pixels apart at this width, too close for
            // three digits each. Draw 50 stands alone at height 1 with the label "7".
            points.push_back({double(draw), draw == 50 ? 1.0 : 4.0});
            labels.push_back(draw == 50 ? QString("7") : tallies[draw % tallies.size()]);
        }
        view.resetAxisToDraws(50);
        view.setSeriesPoints(1, points);
        view.setSeriesPointLabels(1, labels);
        // Gives pending layout and paint events a chance to run before the scene is read.
        QCoreApplication::processEvents();
        QList<QGraphicsSimpleTextItem*> shown;
        for (QGraphicsItem* item : view.findChild<QChartView*>()->scene()->items()) {
            auto* label = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(item);
            // The cast gives null for scene items of other kinds, and hidden labels are left out
            // because they cannot collide.
            if (label != nullptr && label->isVisible()) {
                shown << label;
            }
        }
        QVERIFY(shown.size() > 2);
        for (qsizetype first = 0; first < shown.size(); ++first) {
            for (qsizetype second = first + 1; second < shown.size(); ++second) {
                // Scene rectangles put all labels in one coordinate system, and each pair is
                // compared once.
                QVERIFY2(!shown[first]->sceneBoundingRect().intersects(shown[second]->sceneBoundingRect()),
                         qPrintable(shown[first]->text() + " meets " + shown[second]->text()));
            }
        }
        QVERIFY(
            std::any_of(shown.begin(), shown.end(), [](const auto* label) { return label->text() == "7"; }));
        // Hiding is a matter of display only: all fifty labels come back, including those not
        // shown.
        QCOMPARE(view.seriesPointLabels(1), labels);
    }

    void numberLineColours() {
        NumberLineView line;
        QCOMPARE(line.objectName(), QString("RichEdit1"));
        QVERIFY(line.sizeHint().width() <= 560);
        QVERIFY(line.minimumSizeHint().width() <= 560);

        NumberLine colours;
        colours.fill(NumberColour::Grey);
        const std::array<NumberColour, 5> firstFive{NumberColour::Navy, NumberColour::Lime, NumberColour::Red,
                                                    NumberColour::Yellow, NumberColour::Lime};
        // Only the first five entries are overwritten, so numbers 6 to 50 stay grey.
        std::copy(firstFive.begin(), firstFive.end(), colours.begin());
        line.setNumberLine(colours);
        for (int number = 1; number <= 50; ++number) {
            // Numbers count from 1 while the array counts from 0.
            QCOMPARE(line.colourOf(number), colours[number - 1]);
        }

        // What is painted: the block of each number in its own colour.
        line.resize(560, line.sizeHint().height());
        const QImage image = line.grab().toImage();
        // The floating-point division gives 11.2 pixels a number. Whole-number division would give
        // 11, and the error would add up to almost ten pixels by number 50.
        const double cell = 560.0 / 50;
        const auto blockColour = [&](int number) {
            // Samples just inside the block's top left corner: number 2 starts at 11.2 and is read
            // at x 12, number 50 starts at 548.8 and is read at 549.
            return image.pixelColor(static_cast<int>((number - 1) * cell) + 1, 2);
        };
        QCOMPARE(blockColour(1), QColor(0, 0, 128));
        QCOMPARE(blockColour(2), QColor(0, 255, 0));
        QCOMPARE(blockColour(3), QColor(255, 0, 0));
        QCOMPARE(blockColour(4), QColor(255, 255, 0));
        QCOMPARE(blockColour(50), QColor(128, 128, 128));
    }
};

// Supplies main with a QApplication, which widgets need, and runs the test slots. The .moc include
// has to follow the class because its Q_OBJECT macro sits in a source file, not a header.
QTEST_MAIN(FilterChartViewTest)
#include "filter_chart_view_test.moc"
