#pragma once

#include "forecast/forecast_input.h"
#include "forecast/forecast_result.h"
#include "forecast/forecast_results.h"
#include "forecast/listing_index.h"
#include "session/job_runner.h"
#include "setups/html_reports.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAbstractItemModel;
class QCheckBox;
class QLabel;
class QScrollBar;
class QTableView;
class QTimer;

namespace quorvex {
class Session;
struct ProgramState;
} // namespace quorvex

namespace quorvex::ui {

class ClickableLabel;
class FigureLabels;
class FilterChartView;
class GridPageModel;
class ResultGridModel;

// What the forecast left: the result grid `StringGrid3` with the combinations listed for one error count,
// their count (`StaticText20`), the winners labels that list the combinations with fewer winning numbers
// instead, the winners counters of the forecast draw, and the images for the distribution of the numbers,
// the page for printing and clearing. It computes nothing itself: the core lists and back-tests, the chart
// draws what it is handed. The grid is a view over the listing, so that a winners label that lists
// hundreds of thousands of combinations costs no widget per cell. A listing walks the whole start array and
// back-tests every listed combination, seconds on 6 of 49: it runs as the session's job, and the grid and its
// figures change only once it has ended, so a stopped listing leaves the previous one in place.
class ForecastResultsPanel : public QWidget {
    Q_OBJECT

public:
    // The listing also writes the caption of `window` and the shared figures of `figures` (`StaticText4`,
    // `StaticText6`, `StaticText8`, `StaticText3`, the band controls, `CheckBox241`, `ProgressBar1`,
    // `Memo1` and `StaticText18`).
    // The listing runs as a job of `session`.
    ForecastResultsPanel(Session& session, FilterChartView* chart, QWidget* window, FigureLabels& figures,
                         QWidget* parent = nullptr);

    // Read-only; the main window owns the state and keeps it alive.
    void setState(const ProgramState* state);
    // Captions, hints and grid headings in the state's language; a grid of the other draw size is cleared.
    void retranslate();

    // proc_pokazOstavshihsya: the combinations whose error count is `errorsListed` go into the grid, the
    // check of the forecast draw into the window caption, the back-test onto the chart and the winners
    // counters under their labels. The input and result stay with the panel for the winners labels. The
    // listing starts here and is shown when its job ends (`listingFinished`). False when it cannot start: the
    // session runs another job.
    bool showListing(std::shared_ptr<const ForecastInput> input, std::shared_ptr<const ForecastResult> result,
                     int errorsListed);
    // From the start of a listing until it is shown or stopped.
    bool listingRunning() const { return m_listing.has_value(); }
    // The stop button: the running listing ends without showing anything.
    void stopListing();
    // A reload or a lottery switch: the running listing ends unseen and unannounced.
    void forgetListing();
    // Waits for a running listing to be shown or stopped (tests and benches).
    void waitForListing();
    // proc_ochistkaTablicyPrognoza: the grid, the count and the counters emptied; the kept forecast stays.
    void clear();
    // flagEstPrognoz: the winners labels list only while a listed forecast is kept; false also lets the kept
    // input and result go.
    void setForecastAvailable(bool available);
    bool forecastAvailable() const { return m_forecastAvailable; }
    bool withErrors() const; // CheckBox355 checked
    int errorsListed() const { return m_errorsListed; }
    // series after a listing: the best value of the back-test per stored draw.
    const std::vector<int>& backTestValues() const { return m_backTestValues; }
    // The grid as the page for printing takes it: the heading row, then one row per listed combination.
    ReportGrid reportGrid() const;
    std::int64_t gridRowCount() const;
    // The whole listing as a model, while the grid shows the page that fits (tests read it).
    const QAbstractItemModel* listingModel() const;

    // The pauses that let the user read the window caption; tests switch them off.
    static void setPausesEnabled(bool enabled);

public slots:
    void toggleInPlayChoice(); // shows or hides CheckBox355
    void onWinnersLabel(int winners);
    void showNumberDistribution(); // the distribution of the numbers in the grid
    void openSummaryPage();        // itog_table.html
    void clearGrid();              // clears the grid

signals:
    // The listing plays tik-tak.wav when it starts and when it ends.
    void soundRequested();
    // A listing's worker started: the forecast's inputs must hold still until `listingFinished`.
    void listingStarted();
    // The listing was shown or stopped; not sent for one that `forgetListing` dropped.
    void listingFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the grid was filled from, for the distribution and the page, which work from the grid.
    struct GridSource {
        int numbersPerDraw = 0;
        int highestNumber = 0;
        std::string forecastDate;
        std::vector<std::string> forecastDrawCells;
    };

    // The progress timer: the listing's progress, or the listing once it is in.
    void pollListing();
    void endListing(std::optional<IndexedListing> listing);
    void showListingResult(const ForecastInput& forecast, IndexedListing indexed);
    void showBackTest(const ForecastInput& forecast, const ForecastListing& listing);
    void showListingProgress();
    void setGridColumns(int numbersPerDraw);
    void sizeGridColumns();
    void fitGridPage();
    bool scrollGridByKey(int key);
    void showCombinationsInGame();
    // The "with 6 winners" label and its counter, which a 5-number lottery has no use for.
    void showSixWinnersRow(bool visible);
    void setWindowCaption(const LocalizedText& caption);
    void inform(const LocalizedText& text);
    QString text(const LocalizedText& localized) const;
    static void pause(int milliseconds);

    Session& m_session;
    FilterChartView* m_chart;
    QWidget* m_window;
    FigureLabels& m_figures;
    const ProgramState* m_state = nullptr;
    bool m_forecastAvailable = false;
    int m_errorsListed = 0;
    std::optional<std::int64_t> m_inGame;
    std::shared_ptr<const ForecastInput> m_input;
    std::shared_ptr<const ForecastResult> m_result;
    GridSource m_gridSource;
    std::vector<int> m_backTestValues;
    std::vector<DistributionPoint> m_distribution;

    std::optional<JobGeneration> m_listing; // the session's job of the listing not yet shown
    QTimer* m_progressTimer = nullptr;
    QString m_captionBefore; // the window caption the check of the forecast draw replaced

    ClickableLabel* m_inGameLabel = nullptr; // StaticText20
    QCheckBox* m_withErrors = nullptr;       // CheckBox355
    QTableView* m_grid = nullptr;            // StringGrid3
    ResultGridModel* m_model = nullptr;
    GridPageModel* m_page = nullptr;
    QScrollBar* m_gridScroll = nullptr;               // StringGrid3's own bar would span the page only
    std::array<ClickableLabel*, 5> m_winnersLabels{}; // StaticText30, 144, 83, 114, 140
    std::array<QLabel*, 5> m_winnersCounters{};       // StaticText21, 107, 141, 142, 143
    QLabel* m_errorThreshold = nullptr;               // StaticText280
    ClickableLabel* m_distributionImage = nullptr;    // Image126
    ClickableLabel* m_printImage = nullptr;           // Image32
    ClickableLabel* m_clearImage = nullptr;           // Image58
};

} // namespace quorvex::ui
