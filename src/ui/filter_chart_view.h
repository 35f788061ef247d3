#pragma once

#include "filters/catalogue/catalogue.h"

#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class QAreaSeries;
class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
class QLabel;
class QLineSeries;
class QPrinter;
class QValueAxis;

namespace quorvex::ui {

// A step of 1, 2 or 5 times a power of ten that puts at most `ticksAtMost` ticks on `span`; counts
// (`integral`) never step below 1, so no two labels read the same.
double tickStep(double span, int ticksAtMost, bool integral);
// The axis shows low..high with ticks every `step` from 0, never more ticks than either its old or its
// new range and step give.
void setAxisTicks(QValueAxis* axis, double low, double high, double step);

// The chart of the main window (`Chart`): eleven series `Series1`..`Series11` on one pair of value axes,
// the title at the top and the foot text (`ChartFoot`) in a line under the plot. It paints what it is
// handed and computes nothing; the series objects live as long as the widget and every redraw only
// replaces their points, so a filter press costs no object rebuilding.
class FilterChartView : public QWidget {
    Q_OBJECT

public:
    static constexpr int seriesCount = 11;

    explicit FilterChartView(QWidget* parent = nullptr);
    ~FilterChartView() override;

    // Empties all eleven series, gives the base line its width 2 back and marks the draws after the
    // forecast row: `Series6` spans x from forecastRow - 1 to drawsStored, y from 1 to 0.
    void clearAllSeries(int forecastRow, int drawsStored);
    // The difference filters redraw only the filter series and the base line.
    void clearChartsForm1();
    // The bottom axis runs from 1 to drawsStored + 1; points outside it are clipped.
    void resetAxisToDraws(int drawsStored);
    std::pair<double, double> bottomAxisRange() const;
    std::pair<double, double> leftAxisRange() const;

    void setChartTitle(const QString& title);
    QString chartTitle() const;
    // The foot line under the plot; a long text wraps rather than being cut.
    void procTextTitleChart(const QString& foot);
    QString footText() const;

    // The filter's values on `Series1`, its base line on `Series2`, the band on `Series3` (emptied when the
    // filter has none) and the forecast marker on `Series6`.
    void showFilter(const FilterChart& chart);
    // `Series5`: the draws on the forecast weekday; an empty list clears it.
    void showWeekdayPoints(const std::vector<ChartPoint>& points);
    // `Series1`: the point (t, errorsPerDraw[t - 1]) for every draw t.
    void showOverlay(const std::vector<int>& errorsPerDraw);
    // `Series2`, as the number-frequency tool plots it.
    void showBaseLinePoints(const std::vector<ChartPoint>& points);
    // `Series6`.
    void setMarker(const ChartRectangle& rectangle);
    // A pale band where the values of most random combinations lie, behind the filter's series; none
    // clears it.
    void showRandomBand(const std::optional<ChartRectangle>& band);

    // Any series by its number 1..11, for the pages that draw their own views.
    void setSeriesPoints(int seriesNumber, const std::vector<ChartPoint>& points);
    void setSeriesRectangle(int seriesNumber, const ChartRectangle& rectangle);
    std::vector<ChartPoint> seriesPoints(int seriesNumber) const;
    // The rectangle a rectangle series (`Series3`, `Series6`) outlines; none while it is empty.
    std::optional<ChartRectangle> seriesRectangle(int seriesNumber) const;
    void setSeriesLineWidth(int seriesNumber, int width);
    int seriesLineWidth(int seriesNumber) const;

    // Texts over the points of a series, entry i over point i; an empty text leaves its point bare. They
    // belong to the points they were given for: any change of the series' points removes them.
    void setSeriesPointLabels(int seriesNumber, const std::vector<QString>& labels);
    std::vector<QString> seriesPointLabels(int seriesNumber) const;

    // `BitBtn312`: the print preview of the chart, title and foot included, scaled to the page with its
    // proportions kept; the chart is repainted when the preview closes.
    void printPreview();
    // Paints the chart onto the printer's page.
    void printTo(QPrinter& printer);
    // With a path set, printPreview() writes the page to that PDF file instead of opening the modal
    // preview, so that tests run without a dialog. An empty path opens the preview again.
    static void setPrintPreviewPdfForTests(const QString& pdfPath);

    // The chart without its foot line: a tool window may lie over it.
    QWidget* plotPart() const;

    // Any series by its number 1..11, for the pages that set the look of single points.
    QLineSeries* series(int seriesNumber) const;

private:
    void addRandomBand();
    void replacePoints(int seriesNumber, const std::vector<ChartPoint>& points);
    void rescaleLeftAxis();
    void removePointLabels(int seriesNumber);
    void placePointLabels();

    QChart* m_chart = nullptr;
    QChartView* m_view = nullptr;
    QLabel* m_foot = nullptr;
    QValueAxis* m_bottomAxis = nullptr;
    QValueAxis* m_leftAxis = nullptr;
    std::array<QLineSeries*, seriesCount> m_series{};
    QAreaSeries* m_randomBand = nullptr; // RandomBand
    QLineSeries* m_randomBandTop = nullptr;
    QLineSeries* m_randomBandBottom = nullptr;
    std::array<std::vector<QGraphicsSimpleTextItem*>, seriesCount> m_pointLabels{};
    std::array<bool, seriesCount> m_pointLabelsWatched{};
    bool m_plotWatched = false;
};

} // namespace quorvex::ui
