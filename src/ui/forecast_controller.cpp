/*
 * Takes a forecast from the button click to the figures, messages and listing it leaves.
 * onForecastButton checks the state and collects the input, startForecast hands it to the session
 * as a job, and a timer calls pollRun until the result is in. onFinished then shows the outcome; a
 * listed outcome goes on as a second job in the results panel, whose signals bring control back to
 * endRun. m_run is set while the forecast job is awaited and m_runListing while its listing is, so
 * the two together tell which stage a run is in.
 */
#include "ui/forecast_controller.h"

#include "forecast/forecast_checks.h"
#include "texts/forecast_texts.h"
#include "texts/main_window_texts.h"
#include "ui/chart_presenter.h"
#include "ui/figure_labels.h"
#include "ui/filter_chart_view.h"
#include "ui/filter_controller.h"
#include "ui/filter_row.h"
#include "ui/forecast_results_panel.h"
#include "ui/message_box.h"
#include "ui/page_control.h"
#include "ui/sound.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace quorvex::ui {
namespace {

constexpr int progressRefreshMilliseconds = 50;
constexpr int memo1Milliseconds = 3000;
constexpr int processedStatusMilliseconds = 2500;

// An empty style sheet gives the button back its ordinary colours.
void setButtonLook(QPushButton* button, bool redBold) {
    QFont look = button->font();
    look.setBold(redBold);
    button->setFont(look);
    button->setStyleSheet(redBold ? "color: red;" : "");
}

} // namespace

ForecastController::ForecastController(QWidget* window, Session& session, FilterController* filters,
                                       FilterChartView* chart, ForecastResultsPanel* results,
                                       PageControl* pages, FigureLabels& figures, QPushButton* start,
                                       QPushButton* stop)
    : QObject(window), m_window(window), m_session(session), m_state(session.state()), m_filters(filters),
      m_chart(chart), m_results(results), m_pages(pages), m_figures(figures), m_startButton(start),
      m_stopButton(stop) {
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(progressRefreshMilliseconds);
    connect(m_progressTimer, &QTimer::timeout, this, &ForecastController::pollRun);
    connect(m_startButton, &QPushButton::clicked, this, &ForecastController::onForecastButton);
    connect(m_stopButton, &QPushButton::clicked, this, &ForecastController::stop);
    connect(m_results, &ForecastResultsPanel::listingStarted, this, &ForecastController::listingStarted);
    connect(m_results, &ForecastResultsPanel::listingFinished, this, &ForecastController::listingFinished);
}

QString ForecastController::text(const LocalizedText& localized) const {
    return QString::fromStdString(localized.in(m_state.language));
}

void ForecastController::setStatus(const LocalizedText& status, bool visible) {
    m_figures.showStatus(text(status), visible);
}

// The resets come before the checks, so they also stand when the forecast is refused or the
// question is answered with no. The listing of the last run is not touched here; only onFinished
// and forget drop it.
void ForecastController::onForecastButton() {
    if (running()) {
        return;
    }
    m_figures.markRunStart();
    clearStopMark();
    m_filters->setAllButtonsNormal();
    m_filters->updateEnabledCount();
    m_filters->repaintNumberLineYellow();
    clearWithTitles(*m_chart, m_state, " ", text(texts::digitsAndDatesOfAllDrawsFoot()));
    m_filters->hideBandControls();

    if (const auto refusal = forecastRefusal(m_state.draws, m_state.forecastDate)) {
        MessageBox::information(m_window, text(*refusal));
        return;
    }
    // One constant input serves the job, the progress captions and the listing, so the three agree
    // on the settings.
    auto input = std::make_shared<const ForecastInput>(m_state.forecastInput(m_results->withErrors()));
    if (const auto question = unchosenQuestion(*input)) {
        if (!MessageBox::question(m_window, text(*question))) {
            return;
        }
    }
    startForecast(std::move(input));
}

// A setup-strength job does not count as running, so the button still answers during one;
// startForecast stops that job first.
bool ForecastController::running() const {
    const auto job = m_session.runningJob();
    return job == JobKind::Forecast || job == JobKind::Listing;
}

// Wider than running(), which looks at the session's current job alone: the other terms cover a
// result that is still waiting to be taken or shown.
bool ForecastController::holdsWindow() const {
    return m_session.inputsHeld() || m_run.has_value() || m_runListing || m_results->listingRunning();
}

// A run's own listing is part of the run, which already holds the window.
void ForecastController::listingStarted() {
    if (!m_runListing) {
        emit started();
    }
}

void ForecastController::listingFinished() {
    // A listing opened from a winners label skips showListedRun, and with it the new title and
    // status; both kinds end in endRun.
    if (m_runListing) {
        showListedRun();
    }
    endRun();
}

void ForecastController::startForecast(std::shared_ptr<const ForecastInput> input) {
    // The setup-strength count is a look aside: the forecast the user asked for goes first.
    if (m_session.runningJob() == JobKind::SetupStrength) {
        m_session.stopJob();
    }
    ForecastRunOptions options;
    // The error array of an earlier run is handed over for reuse; onFinished puts it back into
    // m_recycledErrors unless the result was listed.
    options.recycledErrors = std::move(m_recycledErrors);
    m_run = m_session.startForecast(input, std::move(options));
    if (!m_run) {
        return; // the button answers only while no job runs
    }
    // Kept after the forecast job as well, since onFinished passes it on to the listing.
    m_runInput = std::move(input);
    setStatus(texts::statisticsProcessing(), true);
    m_figures.showFilterCaption(text(texts::filterAllSelectedWithoutDate()));
    m_figures.clearCounts(" -");
    m_chart->procTextTitleChart(text(texts::filterNotSelectedFoot()));
    clearToTarget(*m_chart, m_state);
    m_chart->setChartTitle(" ");
    emit started();
    m_progressTimer->start();
}

void ForecastController::pollRun() {
    if (!m_run) {
        return;
    }
    // Until the result is in, a tick only refreshes the figures. onFinished runs once for a run,
    // because it clears m_run first.
    if (auto result = m_session.takeJobResult(*m_run)) {
        onFinished(std::get<Result<ForecastResult>>(std::move(*result)));
        return;
    }
    showRunProgress();
}

// Before its first report a run shows the figures of a pass just begun.
void ForecastController::showRunProgress() {
    const JobProgress progress = m_session.jobProgress();
    const auto* run = std::get_if<ForecastProgress>(&progress);
    showProgress(run != nullptr ? *run : ForecastProgress{});
}

void ForecastController::showProgress(const ForecastProgress& progress) {
    m_figures.showProgress(progress.done);
    m_figures.showFiltersApplied(progress.filtersApplied);
    // Filter number 0 means that no filter is being applied, so there is no setting to look up and
    // the caption speaks of the pass alone.
    if (progress.currentFilter == 0 || !m_runInput) {
        // Before the first figures of a pass, or a pass without blocks.
        m_figures.showFilterCaption(
            text(progress.pass == 1 ? texts::filterAllSelectedWithoutDate() : texts::filterAllSelected()));
        return;
    }
    const FilterSetting& setting = m_runInput->settings[progress.currentFilter];
    m_figures.showFilterCaption(
        QString::fromStdString(forecastBlockCaption(progress.currentFilter, setting, m_state.language)));
    m_figures.showCombinationCount(QString::number(progress.remaining));
}

void ForecastController::onFinished(Result<ForecastResult> result) {
    // With m_run cleared and the timer stopped first, pollRun can't ask again for a result already
    // taken, should events be handled while the messages below are open.
    m_run.reset();
    m_progressTimer->stop();
    showRunProgress(); // the job's progress stays readable once its result is taken
    m_figures.clearProgress();
    // A failed run returns before dropListing, so the last listing and m_kept stay.
    if (!result) {
        MessageBox::information(m_window, QString::fromStdString(result.error().describe(m_state.language)));
        endRun();
        return;
    }
    auto outcome = std::make_shared<ForecastResult>(std::move(result.value()));
    // A cancelled run keeps the previous listing; the other outcomes drop it, even those that list
    // nothing new.
    if (outcome->outcome != ForecastOutcome::Cancelled) {
        dropListing();
    }
    m_figures.showFiltersApplied(static_cast<int>(outcome->steps.size()));
    if (outcome->afterPass2) {
        m_figures.showCombinationCount(QString::number(*outcome->afterPass2));
        m_figures.showNumbersInPlay(QString::number(outcome->numbersInPlay));
    }
    switch (outcome->outcome) {
    case ForecastOutcome::Cancelled:
        // A stopped run leaves no figures: what it counted up to the stop belongs to no forecast, not even
        // how many filters it had applied.
        m_figures.clearCounts("-");
        m_figures.filtersApplied()->setText("-");
        m_figures.showFilterCaption(text(texts::filterNotSelected()));
        MessageBox::information(m_window, text(texts::forecastCancelled()));
        break;
    case ForecastOutcome::Stopped:
        showStop(outcome->stopFilter.value_or(0), outcome->stopPage);
        break;
    case ForecastOutcome::TooManyAfterPass1:
        Sound::playTickTock(m_state.dataFolder);
        MessageBox::information(m_window,
                                text(texts::tooManyAfterFirstPass(outcome->afterPass1.value_or(0))));
        break;
    case ForecastOutcome::NoneLeft:
        break;
    case ForecastOutcome::Listed:
        Sound::beep();
        m_kept = outcome;
        m_results->setForecastAvailable(true);
        // The listing starts with 0 errors. If the session does not take the job, showListing
        // returns false and the run ends at the bottom of this method.
        m_runListing = m_results->showListing(m_runInput, outcome, 0);
        break;
    case ForecastOutcome::TooManyAfterPass2: {
        m_figures.showNotice(text(texts::tooManyAfterSecondPass()), memo1Milliseconds);
        Sound::playTickTock(m_state.dataFolder);
        break;
    }
    }
    // A listed result is shared with m_kept and the panel, whose rows are made from its error
    // counts, so only an unlisted result gives its array back for the next run.
    if (outcome->outcome != ForecastOutcome::Listed) {
        m_recycledErrors = std::move(outcome->errors);
    }
    if (!m_runListing) {
        endRun(); // otherwise the run ends with its listing
    }
}

void ForecastController::showListedRun() {
    m_window->setWindowTitle(text(texts::mainWindowTitleAfterOpen()));
    setStatus(texts::statisticsProcessed(), true);
    // By the time this fires, 2500 ms later, a new run may have put up its own status, so it is
    // hidden only when nothing runs. With the controller as context, the call is dropped once the
    // controller is gone.
    QTimer::singleShot(processedStatusMilliseconds, this, [this] {
        if (!running()) {
            m_figures.hideStatus();
        }
    });
}

void ForecastController::showStop(int filter, std::optional<int> page) {
    MessageBox::information(m_window, text(texts::forecastStopped()));
    // A filter number without a row leaves only the message: no page is turned and no button is
    // marked.
    FilterRow* row = m_filters->rowOf(filter);
    if (row == nullptr) {
        return;
    }
    if (page) {
        m_pages->setCurrentIndex(*page);
    }
    m_filters->pressFilter(filter);
    row->button()->setFocus();
    setButtonLook(row->button(), true);
    // Remembered so that clearStopMark can undo the red caption at the next click of the forecast
    // button or in forget.
    m_redButton = filter;
    m_figures.hideStatus();
    Sound::playTickTock(m_state.dataFolder);
}

void ForecastController::clearStopMark() {
    // 0 means that no button is marked.
    if (m_redButton == 0) {
        return;
    }
    if (FilterRow* row = m_filters->rowOf(m_redButton)) {
        setButtonLook(row->button(), false);
    }
    m_redButton = 0;
}

void ForecastController::dropListing() {
    m_results->clear();
    m_results->setForecastAvailable(false);
    m_kept.reset();
}

// m_runListing is cleared before finished goes out, so a slot that asks holdsWindow() no longer
// sees this run in it. With a listing kept, the status is left for the timer in showListedRun to
// take down.
void ForecastController::endRun() {
    m_runListing = false;
    if (!m_kept) {
        m_figures.hideStatus();
    }
    emit finished();
}

void ForecastController::stop() {
    if (running()) {
        // This only asks the job to end. The timers keep polling, and the stop is shown when
        // pollRun or the panel takes the result.
        m_session.interruptJob();
    }
}

// Unlike stop(), this never collects the job's result, so pollRun and endRun play no part and
// finished is emitted here. What was running is noted before anything is stopped, because it could
// not be told afterwards.
void ForecastController::forget() {
    // A listing whose result is being shown has left the session, but still holds the window.
    const bool wasRunning = running() || m_results->listingRunning();
    if (running()) {
        m_session.stopJob();
    }
    m_run.reset();
    m_results->forgetListing();
    m_progressTimer->stop();
    m_runListing = false;
    m_kept.reset();
    m_recycledErrors.clear();
    clearStopMark();
    m_results->setForecastAvailable(false);
    if (wasRunning) {
        emit finished();
    }
}

void ForecastController::waitForEnd() {
    // Results are taken by timers, so events must be handled during the wait; each turn handles
    // them for about 10 ms at most.
    while (running()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

} // namespace quorvex::ui
