/*
 * Lays out the grid of numbers and turns clicks into changes of the session's choice, which it
 * reads back through a live reference to the program state. Reloads come in through
 * applyChosenNumbers and applyVisibility; clicks come in through onNumberChecked and onChooseAll
 * and go on to choiceChanged, which refreshes figures, panel and chart. m_windowShown decides
 * whether a change is treated as the user's or as part of loading. The constructor leaves the
 * button texts empty, so retranslate has to be called before the page is usable.
 */
#include "ui/pages/number_page.h"

#include "session/session.h"

#include "filters/catalogue/catalogue.h"
#include "filters/filter_settings.h"
#include "forecast/additional_numbers.h"
#include "forecast/chosen_numbers.h"
#include "forecast/number_choice.h"
#include "session/program_state.h"
#include "texts/help_texts.h"
#include "texts/number_page_texts.h"
#include "ui/additional_panel.h"
#include "ui/chart_presenter.h"
#include "ui/clickable_label.h"
#include "ui/figure_labels.h"
#include "ui/filter_chart_view.h"
#include "ui/icons.h"
#include "ui/message_box.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvex::ui {
namespace {

// The grid fills row by row: 49 numbers give four full rows and a fifth with 41 to 49.
constexpr int numbersPerRow = 10;
// The page does not change the visibility of numbers up to this one, so applyVisibility starts at
// 29.
constexpr int alwaysShownNumbers = 28;
const QColor chosenColour(255, 255, 0);
const QColor unchosenColour(255, 0, 0);

// Counts the values from 1 on the x axis, so {0, 2, 1} becomes (1, 0), (2, 2), (3, 1). An empty
// list gives no points.
std::vector<ChartPoint> pointsFromOne(const std::vector<int>& values) {
    std::vector<ChartPoint> points;
    points.reserve(values.size());
    for (std::size_t index = 0; index < values.size(); ++index) {
        points.push_back({static_cast<double>(index + 1), static_cast<double>(values[index])});
    }
    return points;
}

} // namespace

// The page keeps references to the session and the figures and plain pointers to the other
// objects, so they must outlive it. The chart and panel pointers are used without a null check.
NumberPage::NumberPage(Session& session, FilterChartView* chart, AdditionalPanel* panel,
                       FigureLabels& figures, QWidget* window, QWidget* parent)
    : QWidget(parent), m_session(session), m_state(session.state()), m_chart(chart), m_panel(panel),
      m_figures(figures), m_window(window) {
    setObjectName("TabSheet11");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 6);
    layout->setSpacing(8);

    auto* numbers = new QGridLayout;
    numbers->setHorizontalSpacing(8);
    numbers->setVerticalSpacing(14);
    QFont captionFont = font();
    captionFont.setBold(true);
    captionFont.setPointSize(captionFont.pointSize() + 2);
    // The list has to name each number from 1 to 49. A missing one would leave a null caption that
    // retranslate dereferences, and one outside the range would be written beyond the arrays.
    for (const NumberControl& control : numberControlList()) {
        const int number = control.number;
        auto* caption = new ClickableLabel(
            QString::fromUtf8(control.caption.data(), static_cast<int>(control.caption.size())), this);
        caption->setText(QString::number(number));
        caption->setFont(captionFont);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setFrameShape(QFrame::Panel);
        caption->setFrameShadow(QFrame::Raised);
        caption->setFixedSize(36, 26);
        caption->setStyleSheet("color: #000080;");
        connect(caption, &ClickableLabel::clicked, this, [this, number] { onNumberCaption(number); });

        auto* box = new QCheckBox(this);
        box->setObjectName(
            QString::fromUtf8(control.checkBox.data(), static_cast<int>(control.checkBox.size())));
        box->setChecked(true);
        box->setFixedSize(box->sizeHint());
        // Unlike toggled, clicked is not emitted by setChecked, so boxes set from code do not come
        // back through onNumberChecked.
        connect(box, &QCheckBox::clicked, this,
                [this, number](bool checked) { onNumberChecked(number, checked); });

        auto* cell = new QHBoxLayout;
        cell->setSpacing(2);
        cell->addWidget(caption);
        cell->addWidget(box);
        // Number 23 has index 22 and lands in row 2, column 2, both counted from 0.
        const int index = number - 1;
        numbers->addLayout(cell, index / numbersPerRow, index % numbersPerRow);
        m_captions[static_cast<std::size_t>(index)] = caption;
        m_boxes[static_cast<std::size_t>(index)] = box;
    }
    layout->addLayout(numbers);

    auto* buttons = new QHBoxLayout;
    m_chooseAll = new QPushButton(this);
    m_chooseAll->setObjectName("SpeedButton1");
    m_chooseAll->setFixedSize(28, 24);
    connect(m_chooseAll, &QPushButton::clicked, this, &NumberPage::onChooseAll);
    m_showHits = new QPushButton(this);
    m_showHits->setObjectName("BitBtn26");
    connect(m_showHits, &QPushButton::clicked, this, &NumberPage::chosenNumbersHits);
    auto* help = new ClickableLabel("Image22", this);
    help->setPixmap(helpImage(this));
    m_helpImage = help;
    buttons->addWidget(m_chooseAll);
    buttons->addWidget(m_showHits);
    buttons->addStretch();
    buttons->addWidget(help);
    layout->addLayout(buttons);
    layout->addStretch();
}

QString NumberPage::text(const LocalizedText& localized) const {
    return QString::fromStdString(localized.in(m_state.language));
}

void NumberPage::retranslate() {
    const texts::NumberPageTexts& words = texts::numberPageTexts();
    m_chooseAll->setText(text(words.chooseAll.caption));
    m_chooseAll->setToolTip(text(words.chooseAll.hint));
    m_showHits->setText(text(words.showHits.caption));
    m_showHits->setToolTip(text(words.showHits.hint));
    m_helpImage->setToolTip(text(texts::helpImageHint()));
    const QString hint = text(texts::numberCaptionHint());
    for (ClickableLabel* caption : m_captions) {
        caption->setToolTip(hint);
    }
}

void NumberPage::setWindowShown(bool shown) {
    // Only the change from not shown to shown refreshes the page; a repeated call with true just
    // passes the flag on to the panel. The member is set before applyChosenNumbers runs because
    // that method tests it.
    const bool firstShow = shown && !m_windowShown;
    m_windowShown = shown;
    m_panel->setWindowShown(shown);
    if (firstShow) {
        // The reload before the first show set the boxes without counts: the counts and the panel follow now.
        applyChosenNumbers();
    }
}

void NumberPage::colourBox(QCheckBox* box, bool chosen) {
    // The box itself is painted in its colour, and its frame a shade darker.
    const QColor& colour = chosen ? chosenColour : unchosenColour;
    QPalette look = box->palette();
    look.setColor(QPalette::Base, colour);
    look.setColor(QPalette::Window, colour);
    box->setPalette(look);
}

void NumberPage::applyChosenNumbers() {
    // This refers to the live state and is no copy, so the counts after the loop see the table as
    // checkNumber has left it.
    const ChosenNumbers& table = m_state.focus.numbers;
    // Capped at 49, the size of the box array, whatever highest number the state holds.
    const int highestNumber = std::min<int>(m_state.highestNumber, numberCount);
    for (int number = 1; number <= highestNumber; ++number) {
        QCheckBox* box = m_boxes[static_cast<std::size_t>(number - 1)];
        const bool checked = table.chosen(number);
        {
            const QSignalBlocker quiet(box);
            box->setChecked(checked);
        }
        // The table follows its boxes, as a click during the reload leaves it; a focus file's choice
        // is taken as it stands, however few numbers it plays.
        const NumberCheckOutcome outcome =
            m_session.checkNumber(number, checked, NumberCheckOrigin::LoadedChoice);
        colourBox(box, outcome.chosen);
    }
    // Unlike choiceChanged, this path leaves the chart alone and refreshes only the figures and
    // the panel.
    if (m_windowShown) {
        const AdditionalNumbersCounts counts = additionalNumbersCounts(
            table, m_state.highestNumber, m_state.numbersPerDraw, m_panel->smallerDrawSize());
        m_figures.showNumbersInPlay(QString::number(counts.chosen));
        m_figures.showCombinationCount(QString::number(counts.combinations));
        m_panel->showCounts();
        m_panel->showChosenNumbers();
        // The old rows go in either case. If the combinations do not fit, the table is left
        // cleared rather than showing rows of the previous choice.
        m_panel->clearTable();
        if (chosenCombinationsTableFits(counts.combinations)) {
            m_panel->chosenCombinations();
        }
    }
}

void NumberPage::applyVisibility() {
    // With a highest number of 45, the numbers 29 to 45 become visible and 46 to 49 are hidden.
    // Hiding a box does not change its check mark.
    for (int number = alwaysShownNumbers + 1; number <= numberCount; ++number) {
        const bool shown = number <= m_state.highestNumber;
        m_captions[static_cast<std::size_t>(number - 1)]->setVisible(shown);
        m_boxes[static_cast<std::size_t>(number - 1)]->setVisible(shown);
    }
    update();
}

void NumberPage::onNumberChecked(int number, bool checked) {
    QCheckBox* box = m_boxes[static_cast<std::size_t>(number - 1)];
    // Until the window has been shown the boxes still belong to the start-up's loading of the choice.
    const NumberCheckOrigin origin =
        m_windowShown ? NumberCheckOrigin::UserClick : NumberCheckOrigin::LoadedChoice;
    const NumberCheckOutcome outcome = m_session.checkNumber(number, checked, origin);
    // The message is dereferenced in this branch alone, so a refused outcome must carry one. The
    // click has already taken the check mark away, which is why it has to be set again here.
    if (outcome.refused) {
        MessageBox::information(m_window, text(*outcome.message));
        const QSignalBlocker quiet(box);
        box->setChecked(true);
    }
    // The colour follows the outcome and not `checked`, which after a refusal still holds the
    // value that was turned down.
    if (outcome.rowFound) {
        colourBox(box, outcome.chosen);
    }
    // A refused click checks the box again, and that counts as a change of its own.
    if (m_windowShown) {
        choiceChanged();
    }
}

void NumberPage::choiceChanged() {
    const AdditionalNumbersCounts counts = additionalNumbersCounts(
        m_state.focus.numbers, m_state.highestNumber, m_state.numbersPerDraw, m_panel->smallerDrawSize());
    m_figures.showCombinationCount(QString::number(counts.combinations));
    m_figures.showNumbersInPlay(QString::number(counts.chosen));
    m_panel->showCounts();
    // onChooseAll can get here before the window has been shown: the figures are then up to date,
    // while the chart and the table of combinations are left alone.
    if (!m_windowShown) {
        return;
    }
    m_panel->clearTable();
    chosenNumbersHits();
    if (chosenCombinationsTableFits(counts.combinations)) {
        m_panel->chosenCombinations();
    }
}

void NumberPage::onChooseAll() {
    // Goes out before the session changes, so a directly connected slot still finds the old choice
    // in the state.
    emit remainingCombinationsCleared();
    m_session.chooseAllNumbers();
    for (int number = 1; number <= std::min<int>(m_state.highestNumber, numberCount); ++number) {
        QCheckBox* box = m_boxes[static_cast<std::size_t>(number - 1)];
        const QSignalBlocker quiet(box);
        box->setChecked(true);
        // Coloured without an outcome for each number, since the session takes the whole choice in
        // one call.
        colourBox(box, true);
    }
    choiceChanged();
}

void NumberPage::chosenNumbersHits() {
    // The namespace is spelled out because the bare name would find this member function first.
    const ChosenNumbersChart chart =
        quorvex::chosenNumbersHits(m_state.draws, m_state.focus.numbers, m_state.numbersPerDraw);
    // Clearing comes before the titles and points are set; done afterwards it would wipe the new
    // drawing.
    clearToTarget(*m_chart, m_state);
    m_figures.showFilterCaption(text(chart.filterCaption));
    m_chart->setChartTitle(text(chart.title));
    m_chart->procTextTitleChart(text(chart.foot));
    m_panel->showChosenNumbers();
    const AdditionalNumbersCounts counts = additionalNumbersCounts(
        m_state.focus.numbers, m_state.highestNumber, m_state.numbersPerDraw, m_panel->smallerDrawSize());
    m_figures.showCombinationCount(QString::number(counts.combinations));
    // Series 2 holds the hits of the chosen numbers and series 1 those of a single clicked number,
    // so the two charts do not share a line.
    m_chart->setSeriesPoints(2, pointsFromOne(chart.hits));
    drawWeekdayPoints(chart.hits);
}

// Charts one number and leaves the choice, the boxes and the figures as they are. The next change
// of the choice draws the chosen numbers' hits over it again.
void NumberPage::onNumberCaption(int number) {
    const NumberHitsChart chart = numberHits(m_state.draws, number, m_state.numbersPerDraw);
    clearToTarget(*m_chart, m_state);
    m_chart->resetAxisToDraws(m_state.drawsStored());
    m_chart->procTextTitleChart(text(chart.foot));
    m_chart->setSeriesPoints(1, pointsFromOne(chart.hits));
    drawWeekdayPoints(chart.hits);
}

void NumberPage::drawWeekdayPoints(const std::vector<int>& values) const {
    // Both charts pass through here, so the switch is read afresh at each drawing.
    if (!m_figures.weekdayPointsWanted()) {
        return;
    }
    m_chart->showWeekdayPoints(weekdayPoints(m_state.draws, values, m_state.focus.settings.savedForecastDate,
                                             m_state.shortDateFormat));
}

void NumberPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Minimising and restoring the main window is no visit of the page.
    if (event->spontaneous()) {
        return;
    }
    clearToTarget(*m_chart, m_state);
    // The panel is brought up first; chosenNumbersHits then updates its chosen numbers along with
    // the chart.
    m_panel->show();
    m_panel->raise();
    chosenNumbersHits();
}

void NumberPage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous()) {
        return;
    }
    // The focus leaves the page before it is hidden: the chart is emptied first, and then the red line
    // of the chosen numbers' hits gets its thin width back.
    clearToTarget(*m_chart, m_state);
    m_chart->resetAxisToDraws(m_state.drawsStored());
    m_chart->setSeriesLineWidth(2, 1);
    m_panel->hide();
}

} // namespace quorvex::ui
