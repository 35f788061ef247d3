/*
 * Lays out the box that starts and stops a forecast and shows its figures. The constructor builds
 * the widgets, the buttons first and then the figure rows, and `retranslate` fills in the words in
 * the state's language. The counters, the progress bar and the notice come from the shared
 * `FigureLabels`; this code only places them. After `follow`, the controller's `started` and
 * `finished` signals both lead to `followJob`, which switches the buttons and reports a changed
 * input lock.
 */
#include "ui/forecast_run_box.h"
#include "ui/widget_helpers.h"

#include "texts/caption_and_hint.h"
#include "texts/help_texts.h"
#include "texts/main_window_texts.h"
#include "ui/clickable_label.h"
#include "ui/figure_labels.h"
#include "ui/forecast_controller.h"
#include "ui/icons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace quorvex::ui {
namespace {

void setCaptionAndHint(QPushButton* button, const CaptionAndHint& words, Language language) {
    button->setText(QString::fromStdString(words.caption.in(language)));
    button->setToolTip(QString::fromStdString(words.hint.in(language)));
}

} // namespace

ForecastRunBox::ForecastRunBox(const ProgramState& state, FigureLabels& figures, QWidget* parent)
    : QGroupBox(parent), m_state(state), m_figures(figures) {
    setObjectName("Panel16");
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setVerticalSpacing(4);
    buildButtons(layout);
    buildFigures(layout);
}

QString ForecastRunBox::text(const LocalizedText& localized) const {
    return QString::fromStdString(localized.in(m_state.language));
}

void ForecastRunBox::buildButtons(QGridLayout* layout) {
    m_forecastButton = namedButton("BitBtn17", this);
    QFont bold = m_forecastButton->font();
    bold.setBold(true);
    m_forecastButton->setFont(bold);
    m_forecastButton->setMinimumHeight(30);
    layout->addWidget(m_forecastButton, 0, 0, 1, 2);
    m_stopButton = namedButton("StopForecast", this);
    // Nothing runs yet; `followJob` enables it while the controller holds the window.
    m_stopButton->setEnabled(false);
    m_combineHelp = new ClickableLabel("Image56", this);
    m_combineHelp->setPixmap(helpImage(this));
    auto* stopAndHelp = new QHBoxLayout;
    stopAndHelp->addWidget(m_stopButton);
    stopAndHelp->addWidget(m_combineHelp);
    layout->addLayout(stopAndHelp, 0, 2);
}

void ForecastRunBox::buildFigures(QGridLayout* layout) {
    // The heading spans columns 0 and 1 and the value sits in column 2. The heading is returned
    // because `retranslate` has to reach it later.
    const auto addCounter = [&](int row, const char* caption, QLabel* value) {
        QLabel* heading = namedLabel(caption, this);
        layout->addWidget(heading, row, 0, 1, 2);
        layout->addWidget(value, row, 2);
        return heading;
    };
    m_numbersLeftHeading = addCounter(1, "Label93", m_figures.numbersInPlay());
    m_combinationsHeading = addCounter(2, "Label94", m_figures.combinationCount());
    auto* filters = new QHBoxLayout;
    m_filtersHeading = namedLabel("Label95", this);
    filters->addWidget(m_filtersHeading);
    filters->addWidget(m_figures.filtersApplied());
    filters->addWidget(new QLabel("/", this));
    filters->addWidget(m_figures.forecastFilterCount());
    filters->addStretch();
    layout->addLayout(filters, 3, 0, 1, 3);
    layout->addWidget(m_figures.progressBar(), 4, 0, 1, 3);
    // The notice covers rows 1 to 3 across all three columns, the same cells as both counters and
    // the filter line, so a row added there must widen this span.
    layout->addWidget(m_figures.notice(), 1, 0, 3, 3);
    // Row 5 holds no widget and takes the spare height, which keeps the rows above together at the
    // top.
    layout->setRowStretch(5, 1);
}

void ForecastRunBox::follow(const ForecastController* forecast) {
    m_forecast = forecast;
    connect(forecast, &ForecastController::started, this, &ForecastRunBox::followJob);
    connect(forecast, &ForecastController::finished, this, &ForecastRunBox::followJob);
}

// Asks the controller for its state instead of relying on which signal arrived: a `finished` that
// comes while the window is still held leaves the lock on. Without a controller the box counts as
// unlocked.
void ForecastRunBox::followJob() {
    const bool locked = m_forecast != nullptr && m_forecast->holdsWindow();
    m_forecastButton->setEnabled(!locked);
    m_stopButton->setEnabled(locked);
    // Listeners hear changes only: two signals in a row with the window held emit
    // `inputLockChanged(true)` once. The flag is stored before the emit, so a slot that leads back
    // here finds it up to date.
    if (locked != m_inputLocked) {
        m_inputLocked = locked;
        emit inputLockChanged(locked);
    }
}

void ForecastRunBox::retranslate() {
    const texts::MainWindowTexts& words = texts::mainWindowTexts();
    setCaptionAndHint(m_forecastButton, words.forecastButton, m_state.language);
    setCaptionAndHint(m_stopButton, words.stopForecast, m_state.language);
    m_numbersLeftHeading->setText(text(words.numbersLeftHeading));
    m_combinationsHeading->setText(text(words.combinationsHeading));
    m_filtersHeading->setText(text(words.filtersHeading));
    m_figures.forecastFilterCount()->setToolTip(text(words.forecastFilterCountHint));
    m_combineHelp->setToolTip(text(texts::helpImageHint()));
}

} // namespace quorvex::ui
