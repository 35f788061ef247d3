#pragma once

#include "forecast/forecast_engine.h"
#include "session/session.h"

#include <QObject>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;
class QWidget;

namespace quorvex::ui {

class FigureLabels;
class FilterChartView;
class FilterController;
class ForecastResultsPanel;
class PageControl;

// The forecast button `BitBtn17` and everything a run shows: the checks and the question before it, the
// run itself as the session's job (the window keeps repainting and answers the stop button), the progress
// counters, the limits and their messages, the stop of a filter that leaves nothing, and the listing. A
// listing the result panel runs on its own, from a winners label, holds the window as a run does and
// answers the same stop button. Whether a run or a listing is going on is the session's to say.
class ForecastController : public QObject {
    Q_OBJECT

public:
    // `start` is `BitBtn17`, `stop` is `StopForecast`.
    ForecastController(QWidget* window, Session& session, FilterController* filters, FilterChartView* chart,
                       ForecastResultsPanel* results, PageControl* pages, FigureLabels& figures,
                       QPushButton* start, QPushButton* stop);

    void onForecastButton();
    // The stop button: the run or the listing ends and everything stays as it was before it.
    void stop();
    bool running() const;
    // While the session runs a forecast or its listing, and until what it left is shown, the window's inputs
    // hold still: a result must belong to the date, numbers and filters on screen when it is shown.
    bool holdsWindow() const;
    // A reload or a lottery switch: a running forecast is stopped and its result dropped; the kept arrays
    // and the mark of the filter that stopped the last run go.
    void forget();
    // Waits for a running forecast and its listing to end (tests and closing).
    void waitForEnd();

signals:
    // A run or a listing began: the window's inputs of the forecast must hold still until `finished`.
    void started();
    // The run ended (listed, refused, stopped, failed or dropped by a reload), or the listing did.
    void finished();

private:
    void startForecast(std::shared_ptr<const ForecastInput> input);
    // The progress timer: the run's figures, or its result once it is in.
    void pollRun();
    void showRunProgress();
    void showProgress(const ForecastProgress& progress);
    void listingStarted();
    void listingFinished();
    // What a listed run shows once its listing has ended.
    void showListedRun();
    void onFinished(Result<ForecastResult> result);
    void showStop(int filter, std::optional<int> page);
    // The red caption of the filter that stopped the last run goes back to normal.
    void clearStopMark();
    // The listing of the last run goes; a stopped or failed run keeps it, as nothing it showed changed.
    void dropListing();
    void endRun();
    void setStatus(const LocalizedText& text, bool visible);
    QString text(const LocalizedText& localized) const;

    QWidget* m_window;
    Session& m_session;
    const ProgramState& m_state; // read only: changes go through m_session
    FilterController* m_filters;
    FilterChartView* m_chart;
    ForecastResultsPanel* m_results;
    PageControl* m_pages;
    FigureLabels& m_figures;
    QPushButton* m_startButton; // BitBtn17
    QPushButton* m_stopButton;  // StopForecast
    QTimer* m_progressTimer;
    std::optional<JobGeneration> m_run;              // the session's job of the run going on
    bool m_runListing = false;                       // the listing going on is the one a run ended with
    std::shared_ptr<const ForecastInput> m_runInput; // the settings whose captions the progress shows
    std::vector<std::uint16_t> m_recycledErrors;
    std::shared_ptr<const ForecastResult> m_kept; // arr_Perestanovki / arr_Oshibki of the last listing
    int m_redButton = 0;
};

} // namespace quorvex::ui
