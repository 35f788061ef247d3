/*
 * Creates the labels, buttons, progress bar and notice box that show the figures of a filter and
 * of a run, and changes their text and look on request. The constructor makes them all as children
 * of the given parent but puts them into no layout, so they are placed elsewhere. No figure is
 * stored beside the widgets: a shown text stays until the next call replaces it, and the weekday
 * choice lives in its check box.
 */
#include "ui/figure_labels.h"

#include "ui/widget_helpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace quorvex::ui {
namespace {

// Works on a copy of the widget's font, so size and family stay as they are and the widget itself
// does not change until the font is set on it.
QFont boldFont(const QWidget* widget) {
    QFont bold = widget->font();
    bold.setBold(true);
    return bold;
}

} // namespace

FigureLabels::FigureLabels(QWidget* parent) {
    makeResultLabels(parent);
    makeRunLabels(parent);
}

void FigureLabels::makeResultLabels(QWidget* parent) {
    m_filterCaption = namedLabel("StaticText4", parent);
    const QFont bold = boldFont(m_filterCaption);
    m_filterCaption->setFont(bold);
    m_hitCount = namedLabel("StaticText3", parent);
    QFont big = bold;
    // Starts from the bold copy, so the hit count is both bold and three points larger: 9 points
    // become 12.
    big.setPointSize(big.pointSize() + 3);
    m_hitCount->setFont(big);
    m_hitCount->setStyleSheet("color: #000080;");
    m_hitCount->setMinimumWidth(40);
    m_band = namedLabel("StaticText168", parent);
    m_band->setFrameShape(QFrame::Panel);
    m_band->setFrameShadow(QFrame::Sunken);
    m_band->setFixedWidth(34);
    m_band->setAlignment(Qt::AlignCenter);
    m_bandUp = namedButton("BitBtn278", parent);
    m_bandUp->setText("+");
    m_bandDown = namedButton("BitBtn279", parent);
    m_bandDown->setText("-");
    for (QPushButton* button : {m_bandUp, m_bandDown}) {
        button->setFixedSize(26, 22);
    }
    m_passedDraws = namedLabel("Label89", parent);
    m_passedDraws->setFont(bold);
    m_passedDraws->setMinimumWidth(24);
    m_strength = namedLabel("FilterStrength", parent);
    QFont small = m_strength->font();
    // One point smaller than the label's font, but never below 7.
    small.setPointSizeF(std::max(7.0, small.pointSizeF() - 1));
    m_strength->setFont(small);
    m_strength->setStyleSheet("color: #000080;");
    m_weekday = new QCheckBox(parent);
    m_weekday->setObjectName("CheckBox241");
}

void FigureLabels::makeRunLabels(QWidget* parent) {
    m_status = namedLabel("StaticText18", parent);
    m_status->setStyleSheet("color: yellow; font-weight: bold;");
    // The status stays out of sight until showStatus() asks for it, even when the parent is shown.
    m_status->hide();
    m_numbersInPlay = namedLabel("StaticText6", parent);
    m_combinationCount = namedLabel("StaticText8", parent);
    const QFont bold = boldFont(m_numbersInPlay);
    for (QLabel* counter : {m_numbersInPlay, m_combinationCount}) {
        counter->setFont(bold);
        counter->setStyleSheet("color: #000080;");
        // The dash stands until the first count arrives, so an empty result of 0 is not confused
        // with no result yet.
        counter->setText("-");
    }
    m_filtersApplied = namedLabel("Label49", parent);
    m_filtersApplied->setText("0");
    m_filtersApplied->setFont(bold);
    m_forecastFilterCount = namedLabel("Label50", parent);
    m_forecastFilterCount->setFont(bold);
    m_forecastFilterCount->setStyleSheet("color: #800000;");
    m_progress = new QProgressBar(parent);
    m_progress->setObjectName("ProgressBar1");
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(12);
    m_notice = new QPlainTextEdit(parent);
    m_notice->setObjectName("Memo1");
    m_notice->setReadOnly(true);
    m_notice->setStyleSheet("background: #ffffe0; color: #800000; font-weight: bold;");
    m_notice->hide();
}

void FigureLabels::showFilterCaption(const QString& caption) {
    m_filterCaption->setText(caption);
}

void FigureLabels::showHitCount(const QString& count) {
    m_hitCount->setText(count);
}

void FigureLabels::showNumbersInPlay(const QString& count) {
    m_numbersInPlay->setText(count);
}

void FigureLabels::showCombinationCount(const QString& count) {
    m_combinationCount->setText(count);
}

// Resets the three counts that depend on a calculation, using the caller's mark; passed draws and
// both filter counts keep their values.
void FigureLabels::clearCounts(const QString& mark) {
    for (QLabel* label : {m_numbersInPlay, m_combinationCount, m_hitCount}) {
        label->setText(mark);
    }
}

void FigureLabels::showPassedDraws(int draws) {
    m_passedDraws->setText(QString::number(draws));
}

void FigureLabels::showStrength(const QString& line) {
    m_strength->setText(line);
}

void FigureLabels::showFiltersApplied(int filters) {
    m_filtersApplied->setText(QString::number(filters));
}

void FigureLabels::showForecastFilterCount(int filters) {
    m_forecastFilterCount->setText(QString::number(filters));
}

void FigureLabels::markRunStart() {
    m_filtersApplied->setText("0");
    // A new style sheet replaces the old one completely, so the colour has to be given together
    // with the weight.
    m_filtersApplied->setStyleSheet("color: green; font-weight: bold;");
    m_forecastFilterCount->setStyleSheet("color: #800000; font-weight: bold;");
}

// The text is set even when the label stays hidden. Raising it puts it above sibling widgets that
// cover the same place.
void FigureLabels::showStatus(const QString& status, bool visible) {
    m_status->setText(status);
    m_status->setVisible(visible);
    m_status->raise();
}

void FigureLabels::hideStatus() {
    m_status->hide();
}

void FigureLabels::showNotice(const QString& notice, int milliseconds) {
    m_notice->setPlainText(notice);
    m_notice->show();
    m_notice->raise();
    // The notice is the timer's context object, so the call is dropped if the widget is destroyed
    // before the time is up.
    QTimer::singleShot(milliseconds, m_notice, &QWidget::hide);
}

void FigureLabels::hideNotice() {
    m_notice->hide();
}

// Takes a fraction from 0 to 1 and cuts off the rest: 0.456 gives 45 percent, and 100 is reached
// only at 1. The range is set first because the bar ignores a value outside it.
void FigureLabels::showProgress(double done) {
    m_progress->setRange(0, 100);
    m_progress->setValue(static_cast<int>(done * 100));
}

// Relies on the range 0 to 100, which is the bar's default and the one showProgress() sets.
void FigureLabels::showProgressPercent(int percent) {
    m_progress->setValue(percent);
}

void FigureLabels::clearProgress() {
    m_progress->setValue(m_progress->minimum());
}

void FigureLabels::showBand(int band) {
    m_band->setText(QString::number(band));
}

void FigureLabels::setBandControlsVisible(bool visible) {
    // The casts give the list one element type, since a label and two buttons share only their
    // base class.
    for (QWidget* control : {static_cast<QWidget*>(m_band), static_cast<QWidget*>(m_bandUp),
                             static_cast<QWidget*>(m_bandDown)}) {
        control->setVisible(visible);
    }
}

// Only the buttons are switched; the band's number stays readable while it cannot be changed.
void FigureLabels::setBandButtonsEnabled(bool enabled) {
    m_bandUp->setEnabled(enabled);
    m_bandDown->setEnabled(enabled);
}

bool FigureLabels::weekdayPointsWanted() const {
    return m_weekday->isChecked();
}

void FigureLabels::setWeekdayPointsWanted(bool wanted) {
    m_weekday->setChecked(wanted);
}

} // namespace quorvex::ui
