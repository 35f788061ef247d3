#include "ui/filter_chart_view.h"
#include "ui/widget_helpers.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace quorvex::ui {

namespace {

// How each series looks. The colours are the chart's classic values; widths the table does not fix are
// 2 for the two outlines, which vanish against the plot at width 1, and 1 for the calendar curve.
struct SeriesLook {
    int number;
    QColor colour;
    int width;
    bool squarePoints;
};

constexpr QColor lime(0, 255, 0);
constexpr QColor purple(128, 0, 64); // colour value 4194432
constexpr QColor grey(128, 128, 128);

// In drawing order: the band under everything, the marker and the calendar curves on top.
const std::array<SeriesLook, FilterChartView::seriesCount> seriesLooks{{
    {3, lime, 2, false},
    {1, QColor(0, 0, 255), 2, true},
    {2, QColor(255, 0, 0), 2, false},
    {4, purple, 1, true},
    {5, QColor(0, 198, 0), 2, true},      // colour value 50688
    {6, QColor(242, 242, 242), 2, false}, // colour value 15921906
    {7, QColor(0, 0, 255), 2, false},
    {8, lime, 2, false},
    {9, purple, 2, false},
    {10, grey, 2, false},
    {11, QColor(0, 0, 0), 2, false},
}};

// The plot is grey rather than white so that the near-white marker outline stays visible on it.
constexpr QColor plotBackground(214, 214, 214);
constexpr QColor gridColour(176, 176, 176);
constexpr qreal markerSize = 6.0;

QString& printPdfForTests() {
    static QString path;
    return path;
}

// 1, 2 or 5 times a power of ten, the smallest such step not below `raw`.
double niceStep(double raw) {
    if (!(raw > 0.0)) {
        return 1.0;
    }
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / power;
    const double nice = fraction <= 1.0 ? 1.0 : fraction <= 2.0 ? 2.0 : fraction <= 5.0 ? 5.0 : 10.0;
    return nice * power;
}

void setTickInterval(QValueAxis* axis, double step) {
    axis->setTickInterval(step);
    axis->setTickAnchor(0.0);
    axis->setTickType(QValueAxis::TicksDynamic);
    const int decimals = step >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    axis->setLabelFormat(QString("%.%1f").arg(decimals));
}

} // namespace

double tickStep(double span, int ticksAtMost, bool integral) {
    const double step = niceStep(span / std::max(1, ticksAtMost - 1));
    return integral ? std::max(step, 1.0) : step;
}

// Qt Charts lays the ticks and their labels out at every change of the range or the interval, so the
// moment between the two calls counts as well: a range of a million under the interval of 1 kept from the
// last one would build a million labels. The coarser of the two steps is set while the other changes.
void setAxisTicks(QValueAxis* axis, double low, double high, double step) {
    const bool coarser = axis->tickType() != QValueAxis::TicksDynamic || step >= axis->tickInterval();
    if (coarser) {
        setTickInterval(axis, step);
    }
    axis->setRange(low, high);
    if (!coarser) {
        setTickInterval(axis, step);
    }
}

namespace {

QImage squareMarker(const QColor& colour) {
    const int side = static_cast<int>(markerSize);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

QList<QPointF> outline(const ChartRectangle& r) {
    return {{r.x0, r.y0}, {r.x1, r.y0}, {r.x1, r.y1}, {r.x0, r.y1}, {r.x0, r.y0}};
}

} // namespace

FilterChartView::FilterChartView(QWidget* parent) : QWidget(parent) {
    setObjectName("Chart");

    m_chart = new QChart;
    m_chart->legend()->hide();
    m_chart->setMargins(QMargins(4, 4, 8, 4));
    m_chart->setBackgroundRoundness(0);
    m_chart->setPlotAreaBackgroundBrush(plotBackground);
    m_chart->setPlotAreaBackgroundVisible(true);
    QFont titleFont = font();
    titleFont.setBold(true);
    m_chart->setTitleFont(titleFont);

    m_bottomAxis = new QValueAxis(m_chart);
    m_leftAxis = new QValueAxis(m_chart);
    QFont axisFont = font();
    axisFont.setPointSizeF(std::max(7.0, axisFont.pointSizeF() - 1.0));
    for (QValueAxis* axis : {m_bottomAxis, m_leftAxis}) {
        axis->setLabelsFont(axisFont);
        axis->setGridLineColor(gridColour);
        axis->setLinePenColor(Qt::darkGray);
        axis->setMinorTickCount(0);
    }
    m_chart->addAxis(m_bottomAxis, Qt::AlignBottom);
    m_chart->addAxis(m_leftAxis, Qt::AlignLeft);

    addRandomBand();
    for (const SeriesLook& look : seriesLooks) {
        auto* series = new QLineSeries(m_chart);
        series->setObjectName(QString("Series%1").arg(look.number));
        QPen pen(look.colour);
        pen.setWidth(look.width);
        series->setPen(pen);
        if (look.squarePoints) {
            series->setMarkerSize(markerSize);
            series->setLightMarker(squareMarker(look.colour));
        }
        m_chart->addSeries(series);
        series->attachAxis(m_bottomAxis);
        series->attachAxis(m_leftAxis);
        m_series[look.number - 1] = series;
    }

    m_view = new QChartView(m_chart, this);
    m_view->setObjectName("ChartView");
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(320, 200);
    // The view's scene owns the chart and deletes it; as a child object as well, the chart and its series
    // can be found by name from the window, and it was created after the view, so the view's scene is the
    // one that deletes it.
    m_chart->setParent(this);

    m_foot = new QLabel(this);
    m_foot->setObjectName("ChartFoot");
    m_foot->setAlignment(Qt::AlignCenter);
    m_foot->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_foot);

    resetAxisToDraws(50);
    rescaleLeftAxis();
}

// The chart deletes the point labels with itself; the lists must not outlive them, in case its teardown
// still signals a change of points or axes.
FilterChartView::~FilterChartView() {
    for (auto& labels : m_pointLabels) {
        labels.clear();
    }
}

QWidget* FilterChartView::plotPart() const {
    return m_view;
}

QLineSeries* FilterChartView::series(int seriesNumber) const {
    if (seriesNumber < 1 || seriesNumber > seriesCount) {
        throw std::out_of_range("the chart has the series 1..11 only");
    }
    return m_series[seriesNumber - 1];
}

void FilterChartView::replacePoints(int seriesNumber, const std::vector<ChartPoint>& points) {
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const ChartPoint& point : points) {
        list.append(QPointF(point.x, point.y));
    }
    series(seriesNumber)->replace(list);
}

// The left axis follows everything shown, with a little room above and below so that the points on the
// edges stay whole; integer data keeps integer ticks.
void FilterChartView::rescaleLeftAxis() {
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    bool integral = true;
    for (const QLineSeries* line : m_series) {
        for (const QPointF& point : line->points()) {
            low = std::min(low, point.y());
            high = std::max(high, point.y());
            integral = integral && point.y() == std::floor(point.y());
        }
    }
    if (low > high) {
        low = 0.0;
        high = 1.0;
    }
    const double span = high - low;
    const double step = tickStep(span, 9, integral);
    const double margin = span > 0.0 ? span * 0.05 : step;
    setAxisTicks(m_leftAxis, low - margin, high + margin, step);
}

void FilterChartView::clearAllSeries(int forecastRow, int drawsStored) {
    for (QLineSeries* line : m_series) {
        line->clear();
    }
    showRandomBand(std::nullopt);
    setSeriesLineWidth(2, 2);
    series(6)->replace(outline({forecastRow - 1.0, static_cast<double>(drawsStored), 1.0, 0.0}));
    rescaleLeftAxis();
}

void FilterChartView::clearChartsForm1() {
    series(1)->clear();
    series(2)->clear();
    setSeriesLineWidth(1, 2);
    rescaleLeftAxis();
}

void FilterChartView::resetAxisToDraws(int drawsStored) {
    const double last = drawsStored + 1.0;
    // About 25 labels at most, so that two-digit draw numbers do not run into each other.
    setAxisTicks(m_bottomAxis, 1.0, std::max(last, 2.0), tickStep(last - 1.0, 26, true));
}

std::pair<double, double> FilterChartView::bottomAxisRange() const {
    return {m_bottomAxis->min(), m_bottomAxis->max()};
}

std::pair<double, double> FilterChartView::leftAxisRange() const {
    return {m_leftAxis->min(), m_leftAxis->max()};
}

void FilterChartView::setChartTitle(const QString& title) {
    m_chart->setTitle(title);
}

QString FilterChartView::chartTitle() const {
    return m_chart->title();
}

void FilterChartView::procTextTitleChart(const QString& foot) {
    m_foot->setText(foot);
    update();
}

QString FilterChartView::footText() const {
    return m_foot->text();
}

void FilterChartView::showFilter(const FilterChart& chart) {
    replacePoints(1, chart.series);
    replacePoints(2, chart.baseLine);
    if (chart.band) {
        series(3)->replace(outline(*chart.band));
    } else {
        series(3)->clear();
    }
    series(6)->replace(outline(chart.marker));
    rescaleLeftAxis();
}

void FilterChartView::showWeekdayPoints(const std::vector<ChartPoint>& points) {
    setSeriesPoints(5, points);
}

void FilterChartView::showOverlay(const std::vector<int>& errorsPerDraw) {
    std::vector<ChartPoint> points;
    points.reserve(errorsPerDraw.size());
    for (std::size_t t = 0; t < errorsPerDraw.size(); ++t) {
        points.push_back({static_cast<double>(t + 1), static_cast<double>(errorsPerDraw[t])});
    }
    setSeriesPoints(1, points);
}

void FilterChartView::showBaseLinePoints(const std::vector<ChartPoint>& points) {
    setSeriesPoints(2, points);
}

void FilterChartView::setMarker(const ChartRectangle& rectangle) {
    setSeriesRectangle(6, rectangle);
}

// Added first, so that every series is drawn over it.
void FilterChartView::addRandomBand() {
    m_randomBandTop = new QLineSeries(m_chart);
    m_randomBandBottom = new QLineSeries(m_chart);
    m_randomBand = new QAreaSeries(m_randomBandTop, m_randomBandBottom);
    m_randomBand->setObjectName("RandomBand");
    m_randomBand->setParent(m_chart);
    m_randomBand->setPen(Qt::NoPen);
    m_randomBand->setBrush(QColor(70, 110, 200, 45));
    m_chart->addSeries(m_randomBand);
    m_randomBand->attachAxis(m_bottomAxis);
    m_randomBand->attachAxis(m_leftAxis);
}

void FilterChartView::showRandomBand(const std::optional<ChartRectangle>& band) {
    m_randomBandTop->clear();
    m_randomBandBottom->clear();
    if (band) {
        m_randomBandTop->append({{band->x0, band->y1}, {band->x1, band->y1}});
        m_randomBandBottom->append({{band->x0, band->y0}, {band->x1, band->y0}});
    }
}

void FilterChartView::setSeriesPoints(int seriesNumber, const std::vector<ChartPoint>& points) {
    replacePoints(seriesNumber, points);
    rescaleLeftAxis();
}

void FilterChartView::setSeriesRectangle(int seriesNumber, const ChartRectangle& rectangle) {
    series(seriesNumber)->replace(outline(rectangle));
    rescaleLeftAxis();
}

std::vector<ChartPoint> FilterChartView::seriesPoints(int seriesNumber) const {
    std::vector<ChartPoint> points;
    const QList<QPointF> list = series(seriesNumber)->points();
    points.reserve(static_cast<std::size_t>(list.size()));
    for (const QPointF& point : list) {
        points.push_back({point.x(), point.y()});
    }
    return points;
}

std::optional<ChartRectangle> FilterChartView::seriesRectangle(int seriesNumber) const {
    const QList<QPointF> list = series(seriesNumber)->points();
    if (list.size() != 5) {
        return std::nullopt;
    }
    return ChartRectangle{list[0].x(), list[1].x(), list[0].y(), list[2].y()};
}

void FilterChartView::setSeriesLineWidth(int seriesNumber, int width) {
    QLineSeries* line = series(seriesNumber);
    QPen pen = line->pen();
    pen.setWidth(width);
    line->setPen(pen);
}

int FilterChartView::seriesLineWidth(int seriesNumber) const {
    return series(seriesNumber)->pen().width();
}

void FilterChartView::setSeriesPointLabels(int seriesNumber, const std::vector<QString>& labels) {
    QLineSeries* line = series(seriesNumber);
    removePointLabels(seriesNumber);
    const int index = seriesNumber - 1;
    if (!m_pointLabelsWatched[index]) {
        m_pointLabelsWatched[index] = true;
        const auto drop = [this, seriesNumber] { removePointLabels(seriesNumber); };
        connect(line, &QXYSeries::pointsReplaced, this, drop);
        connect(line, &QXYSeries::pointsRemoved, this, drop);
        connect(line, &QXYSeries::pointAdded, this, drop);
        connect(line, &QXYSeries::pointReplaced, this, drop);
        connect(line, &QXYSeries::pointRemoved, this, drop);
    }
    if (!m_plotWatched) {
        m_plotWatched = true;
        connect(m_chart, &QChart::plotAreaChanged, this, &FilterChartView::placePointLabels);
        connect(m_bottomAxis, &QValueAxis::rangeChanged, this, &FilterChartView::placePointLabels);
        connect(m_leftAxis, &QValueAxis::rangeChanged, this, &FilterChartView::placePointLabels);
    }
    QFont labelFont = font();
    labelFont.setPointSizeF(std::max(7.0, labelFont.pointSizeF() - 1.0));
    const qsizetype count = std::min<qsizetype>(line->count(), static_cast<qsizetype>(labels.size()));
    for (qsizetype point = 0; point < count; ++point) {
        auto* item = new QGraphicsSimpleTextItem(labels[static_cast<std::size_t>(point)], m_chart);
        item->setFont(labelFont);
        item->setBrush(line->pen().color());
        item->setZValue(10);
        m_pointLabels[index].push_back(item);
    }
    placePointLabels();
}

std::vector<QString> FilterChartView::seriesPointLabels(int seriesNumber) const {
    series(seriesNumber);
    std::vector<QString> labels;
    for (const QGraphicsSimpleTextItem* item : m_pointLabels[seriesNumber - 1]) {
        labels.push_back(item->text());
    }
    return labels;
}

void FilterChartView::removePointLabels(int seriesNumber) {
    for (QGraphicsSimpleTextItem* item : m_pointLabels[seriesNumber - 1]) {
        delete item;
    }
    m_pointLabels[seriesNumber - 1].clear();
}

// The labels sit centred over their points; a point clipped by the axes takes its label with it. Close
// points with long tallies would run their labels together: a label that meets one already placed moves
// under its point, and if it meets one there too it is left out, so every label shown can be read.
void FilterChartView::placePointLabels() {
    const QRectF plot = m_chart->plotArea();
    std::vector<QRectF> placed;
    const auto isFree = [&placed](const QRectF& box) {
        return std::none_of(placed.begin(), placed.end(),
                            [&box](const QRectF& other) { return other.intersects(box); });
    };
    for (std::size_t index = 0; index < m_pointLabels.size(); ++index) {
        const QList<QPointF> points = m_series[index]->points();
        const auto count = std::min(m_pointLabels[index].size(), static_cast<std::size_t>(points.size()));
        for (std::size_t point = 0; point < count; ++point) {
            QGraphicsSimpleTextItem* item = m_pointLabels[index][point];
            const QPointF at = m_chart->mapToPosition(points[static_cast<qsizetype>(point)], m_series[index]);
            const QSizeF size = item->boundingRect().size();
            const QRectF above(
                QPointF(at.x() - size.width() / 2.0, at.y() - size.height() - markerSize / 2.0), size);
            const QRectF below = above.translated(0.0, size.height() + markerSize);
            const bool wanted = !item->text().isEmpty() && plot.contains(at);
            const QRectF& spot = isFree(above) ? above : below;
            const bool shown = wanted && isFree(spot);
            item->setPos(spot.topLeft());
            item->setVisible(shown);
            if (shown) {
                placed.push_back(spot);
            }
        }
    }
}

void FilterChartView::printTo(QPrinter& printer) {
    QPainter painter(&printer);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const double scale = std::min(page.width() / width(), page.height() / height());
    painter.translate((page.width() - width() * scale) / 2.0, 0.0);
    painter.scale(scale, scale);
    render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

void FilterChartView::printPreview() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!printPdfForTests().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printPdfForTests());
        printTo(printer);
    } else {
        QPrintPreviewDialog dialog(&printer, this);
        // Qt's own size for it is a strip; the page wants most of the screen.
        const QSize screen = this->screen()->availableGeometry().size();
        placeSmallWindow(&dialog, this, screen * 4 / 5, Qt::TopLeftCorner);
        connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter* requested) { printTo(*requested); });
        dialog.exec();
    }
    update();
}

void FilterChartView::setPrintPreviewPdfForTests(const QString& pdfPath) {
    printPdfForTests() = pdfPath;
}

} // namespace quorvex::ui
