#include "ui/forecast_controller.h"

#include "forecast/forecast_checks.h"
#include "texts/forecast_texts.h"
#include "texts/main_window_texts.h"
#include "ui/filter_chart_view.h"
#include "ui/filter_controller.h"
#include "ui/filter_row.h"
#include "ui/forecast_results_panel.h"
#include "ui/message_box.h"
#include "ui/page_control.h"
#include "ui/sound.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace quorvex::ui {
namespace {

constexpr int progressRefreshMilliseconds = 50;
constexpr int memo1Milliseconds = 3000;
constexpr int processedStatusMilliseconds = 2500;

void setButtonLook(QPushButton* button, bool redBold) {
    QFont look = button->font();
    look.setBold(redBold);
    button->setFont(look);
    button->setStyleSheet(redBold ? "color: red;" : "");
}

} // namespace

ForecastController::ForecastController(QWidget* window, ProgramState& state, FilterController* filters,
                                       FilterChartView* chart, ForecastResultsPanel* results,
                                       PageControl* pages)
    : QObject(window), m_window(window), m_state(state), m_filters(filters), m_chart(chart),
      m_results(results), m_pages(pages) {
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(progressRefreshMilliseconds);
    connect(m_progressTimer, &QTimer::timeout, this, &ForecastController::showProgress);
    connect(named<QPushButton>("BitBtn17"), &QPushButton::clicked, this, &ForecastController::BitBtn17Click);
    connect(named<QPushButton>("StopForecast"), &QPushButton::clicked, this, &ForecastController::stop);
    connect(m_results, &ForecastResultsPanel::listingStarted, this, &ForecastController::listingStarted);
    connect(m_results, &ForecastResultsPanel::listingFinished, this, &ForecastController::listingFinished);
}

ForecastController::~ForecastController() {
    if (m_worker.joinable()) {
        m_worker.request_stop();
        m_worker.join();
    }
}

template <typename Widget> Widget* ForecastController::named(const char* name) const {
    return m_window->findChild<Widget*>(QString::fromLatin1(name));
}

QString ForecastController::text(const LocalizedText& localized) const {
    return QString::fromStdString(localized.in(m_state.yazyk));
}

void ForecastController::setStatus(const LocalizedText& status, bool visible) {
    auto* label = named<QLabel>("StaticText18");
    label->setText(text(status));
    label->setVisible(visible);
    label->raise();
}

void ForecastController::BitBtn17Click() {
    if (running()) {
        return;
    }
    auto* label49 = named<QLabel>("Label49");
    auto* label50 = named<QLabel>("Label50");
    label49->setText("0");
    label49->setStyleSheet("color: green; font-weight: bold;");
    label50->setStyleSheet("color: #800000; font-weight: bold;");
    clearStopMark();
    m_filters->setAllButtonsNormal();
    m_filters->updateEnabledCount();
    m_filters->repaintNumberLineYellow();
    m_chart->clearAllSeries(m_state.nomStrokiPrognoza, m_state.kolTirazzey());
    m_chart->setChartTitle(" ");
    m_chart->procTextTitleChart(text(texts::digitsAndDatesOfAllDrawsFoot()));
    m_filters->hideBandControls();

    if (const auto refusal = forecastRefusal(m_state.draws, m_state.dataPrognoza, m_state.shortDateFormat)) {
        MessageBox::information(m_window, text(*refusal));
        return;
    }
    auto input = std::make_shared<const ForecastInput>(m_state.forecastInput(m_results->withErrors()));
    if (const auto question = unchosenQuestion(*input)) {
        if (!MessageBox::question(m_window, text(*question))) {
            return;
        }
    }
    proc_startPrognoz_ViaAllFilters(std::move(input));
}

bool ForecastController::running() const {
    return m_busy || m_results->listingRunning();
}

void ForecastController::holdForRun() {
    named<QPushButton>("BitBtn17")->setEnabled(false);
    named<QPushButton>("StopForecast")->setEnabled(true);
}

// A run's own listing is part of the run, which already holds the window.
void ForecastController::listingStarted() {
    if (!m_busy) {
        holdForRun();
        emit started();
    }
}

void ForecastController::listingFinished() {
    if (m_busy) {
        showListedRun();
    }
    endRun();
}

void ForecastController::proc_startPrognoz_ViaAllFilters(std::shared_ptr<const ForecastInput> input) {
    setStatus(texts::statisticsProcessing(), true);
    holdForRun();
    named<QLabel>("StaticText4")->setText(text(texts::filterAllSelectedWithoutDate()));
    for (const char* name : {"StaticText6", "StaticText8", "StaticText3"}) {
        named<QLabel>(name)->setText(" -");
    }
    m_chart->procTextTitleChart(text(texts::filterNotSelectedFoot()));
    m_chart->clearAllSeries(m_state.nomStrokiPrognoza, m_state.kolTirazzey());
    m_chart->setChartTitle(" ");

    {
        const std::lock_guard lock(m_progressMutex);
        m_progress = ForecastProgress{};
    }
    const std::uint64_t run = ++m_run;
    m_busy = true;
    emit started();
    if (m_worker.joinable()) {
        m_worker.join();
    }
    m_progressTimer->start();
    ForecastRunOptions options;
    options.recycledErrors = std::move(m_recycledErrors);
    m_worker = std::jthread([this, run, input, options = std::move(options)](std::stop_token stop) mutable {
        auto result = runForecast(
            *input, stop,
            [this](const ForecastProgress& progress) {
                const std::lock_guard lock(m_progressMutex);
                m_progress = progress;
            },
            std::move(options));
        QMetaObject::invokeMethod(
            this,
            [this, run, input, result = std::move(result)]() mutable {
                onFinished(run, input, std::move(result));
            },
            Qt::QueuedConnection);
    });
}

void ForecastController::showProgress() {
    ForecastProgress progress;
    {
        const std::lock_guard lock(m_progressMutex);
        progress = m_progress;
    }
    auto* bar = named<QProgressBar>("ProgressBar1");
    bar->setRange(0, 100);
    bar->setValue(static_cast<int>(progress.done * 100));
    named<QLabel>("Label49")->setText(QString::number(progress.filtersApplied));
    if (progress.remaining > 0) {
        named<QLabel>("StaticText8")->setText(QString::number(progress.remaining));
    }
    named<QLabel>("StaticText4")
        ->setText(
            text(progress.pass == 1 ? texts::filterAllSelectedWithoutDate() : texts::filterAllSelected()));
}

void ForecastController::onFinished(std::uint64_t run, std::shared_ptr<const ForecastInput> input,
                                    Result<ForecastResult> result) {
    if (run != m_run) {
        return; // a reload dropped this run
    }
    m_progressTimer->stop();
    showProgress();
    named<QProgressBar>("ProgressBar1")->setValue(0);
    if (!result) {
        MessageBox::information(m_window, QString::fromStdString(result.error().describe(m_state.yazyk)));
        endRun();
        return;
    }
    auto outcome = std::make_shared<ForecastResult>(std::move(result.value()));
    if (outcome->outcome != ForecastOutcome::Cancelled) {
        dropListing();
    }
    named<QLabel>("Label49")->setText(QString::number(outcome->steps.size()));
    if (outcome->afterPass2) {
        named<QLabel>("StaticText8")->setText(QString::number(*outcome->afterPass2));
        named<QLabel>("StaticText6")->setText(QString::number(outcome->numbersInPlay));
    }
    switch (outcome->outcome) {
    case ForecastOutcome::Cancelled:
        MessageBox::information(m_window, text(texts::forecastCancelled()));
        break;
    case ForecastOutcome::Stopped:
        showStop(outcome->stopFilter.value_or(0), outcome->stopPage);
        break;
    case ForecastOutcome::TooManyAfterPass1:
        Sound::playTickTock(m_state.papkaProgrammy);
        MessageBox::information(m_window,
                                text(texts::tooManyAfterFirstPass(outcome->afterPass1.value_or(0))));
        break;
    case ForecastOutcome::NoneLeft:
        break;
    case ForecastOutcome::Listed:
        Sound::beep();
        m_kept = outcome;
        m_results->setForecastAvailable(true);
        m_results->showListing(input, outcome, 0);
        break;
    case ForecastOutcome::TooManyAfterPass2: {
        auto* memo = named<QPlainTextEdit>("Memo1");
        memo->setPlainText(text(texts::tooManyAfterSecondPass()));
        memo->show();
        memo->raise();
        QTimer::singleShot(memo1Milliseconds, memo, &QWidget::hide);
        Sound::playTickTock(m_state.papkaProgrammy);
        break;
    }
    }
    if (outcome->outcome != ForecastOutcome::Listed) {
        m_recycledErrors = std::move(outcome->errors);
    }
    if (!m_results->listingRunning()) {
        endRun(); // otherwise the run ends with its listing
    }
}

void ForecastController::showListedRun() {
    m_window->setWindowTitle(text(texts::mainWindowTitleAfterOpen()));
    setStatus(texts::statisticsProcessed(), true);
    QTimer::singleShot(processedStatusMilliseconds, this, [this] {
        if (!running()) {
            named<QLabel>("StaticText18")->hide();
        }
    });
}

void ForecastController::showStop(int filter, std::optional<int> page) {
    MessageBox::information(m_window, text(texts::forecastStopped()));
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
    m_redButton = filter;
    named<QLabel>("StaticText18")->hide();
    Sound::playTickTock(m_state.papkaProgrammy);
}

void ForecastController::clearStopMark() {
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

void ForecastController::endRun() {
    m_busy = false;
    named<QPushButton>("BitBtn17")->setEnabled(true);
    named<QPushButton>("StopForecast")->setEnabled(false);
    if (!m_kept) {
        named<QLabel>("StaticText18")->hide();
    }
    emit finished();
}

void ForecastController::stop() {
    if (m_busy) {
        m_worker.request_stop();
    }
    m_results->stopListing();
}

void ForecastController::forget() {
    const bool wasRunning = running();
    ++m_run;
    m_results->forgetListing();
    if (m_worker.joinable()) {
        m_worker.request_stop();
        m_worker.join();
    }
    m_progressTimer->stop();
    m_busy = false;
    m_kept.reset();
    m_recycledErrors.clear();
    clearStopMark();
    m_results->setForecastAvailable(false);
    named<QPushButton>("BitBtn17")->setEnabled(true);
    named<QPushButton>("StopForecast")->setEnabled(false);
    if (wasRunning) {
        emit finished();
    }
}

void ForecastController::waitForEnd() {
    while (running()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

} // namespace quorvex::ui
