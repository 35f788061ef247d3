#pragma once

#include <QString>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace quorvex::ui {

// The figures of the main window that several parts write: the filter caption `StaticText4`, the hit count
// `StaticText3`, the numbers in play `StaticText6`, the combinations `StaticText8`, the passed draws
// `Label89`, the applied and enabled filter counts `Label49` / `Label50`, the status `StaticText18`, the
// progress bar `ProgressBar1`, the notice `Memo1`, the band display `StaticText168` with its buttons
// `BitBtn278` / `BitBtn279` and the weekday box `CheckBox241`. They are made here with their names and
// written only through here, so one look and one set of texts holds whoever reports the figure; the window
// places them in its boxes.
class FigureLabels {
public:
    explicit FigureLabels(QWidget* parent);

    // For the window's layout and for the controllers' connections.
    QLabel* filterCaption() const { return m_filterCaption; }
    QLabel* hitCount() const { return m_hitCount; }
    QLabel* numbersInPlay() const { return m_numbersInPlay; }
    QLabel* combinationCount() const { return m_combinationCount; }
    QLabel* passedDraws() const { return m_passedDraws; }
    QLabel* strength() const { return m_strength; }
    QLabel* filtersApplied() const { return m_filtersApplied; }
    QLabel* forecastFilterCount() const { return m_forecastFilterCount; }
    QLabel* status() const { return m_status; }
    QProgressBar* progressBar() const { return m_progress; }
    QPlainTextEdit* notice() const { return m_notice; }
    QLabel* band() const { return m_band; }
    QPushButton* bandUp() const { return m_bandUp; }
    QPushButton* bandDown() const { return m_bandDown; }
    QCheckBox* weekdayBox() const { return m_weekday; }

    void showFilterCaption(const QString& caption);
    void showHitCount(const QString& count);
    void showNumbersInPlay(const QString& count);
    void showCombinationCount(const QString& count);
    // `StaticText6`, `StaticText8` and `StaticText3` at once: their counts no longer hold.
    void clearCounts(const QString& mark);
    void showPassedDraws(int draws);
    void showStrength(const QString& line);
    void showFiltersApplied(int filters);
    void showForecastFilterCount(int filters);
    // A forecast starts: nothing applied yet, in the colours of a run.
    void markRunStart();

    void showStatus(const QString& status, bool visible);
    void hideStatus();
    // Shown for `milliseconds` above the counters, then hidden again.
    void showNotice(const QString& notice, int milliseconds);
    void hideNotice();
    // `done` from 0 to 1 of the whole bar.
    void showProgress(double done);
    void showProgressPercent(int percent);
    void clearProgress();

    void showBand(int band);
    void setBandControlsVisible(bool visible);
    void setBandButtonsEnabled(bool enabled);
    bool weekdayPointsWanted() const;
    void setWeekdayPointsWanted(bool wanted);

private:
    void makeResultLabels(QWidget* parent);
    void makeRunLabels(QWidget* parent);

    QLabel* m_filterCaption = nullptr;       // StaticText4
    QLabel* m_hitCount = nullptr;            // StaticText3
    QLabel* m_numbersInPlay = nullptr;       // StaticText6
    QLabel* m_combinationCount = nullptr;    // StaticText8
    QLabel* m_passedDraws = nullptr;         // Label89
    QLabel* m_strength = nullptr;            // the pressed filter's real draws against all combinations
    QLabel* m_filtersApplied = nullptr;      // Label49
    QLabel* m_forecastFilterCount = nullptr; // Label50
    QLabel* m_status = nullptr;              // StaticText18
    QProgressBar* m_progress = nullptr;      // ProgressBar1
    QPlainTextEdit* m_notice = nullptr;      // Memo1
    QLabel* m_band = nullptr;                // StaticText168
    QPushButton* m_bandUp = nullptr;         // BitBtn278
    QPushButton* m_bandDown = nullptr;       // BitBtn279
    QCheckBox* m_weekday = nullptr;          // CheckBox241
};

} // namespace quorvex::ui
