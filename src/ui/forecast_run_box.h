#pragma once

#include "session/program_state.h"
#include "texts/localized_text.h"

#include <QGroupBox>

class QGridLayout;
class QLabel;
class QPushButton;

namespace quorvex::ui {

class ClickableLabel;
class FigureLabels;
class ForecastController;

// `Panel16`: the forecast button, its stop button and the figures a forecast run shows as it goes
// (numbers in play, combinations, filters applied, progress). The ForecastController runs the forecast;
// this box holds the input lock and the two buttons as the session's job and the controller call for.
class ForecastRunBox : public QGroupBox {
    Q_OBJECT

public:
    ForecastRunBox(const ProgramState& state, FigureLabels& figures, QWidget* parent);

    QPushButton* forecastButton() const { return m_forecastButton; }
    QPushButton* stopButton() const { return m_stopButton; }
    // A run started locks the inputs, its end frees them.
    void follow(const ForecastController* forecast);
    // A job of the session started or ended: the lock is what the session and the controller hold now,
    // whatever else was clicked meanwhile.
    void followJob();
    bool inputLocked() const { return m_inputLocked; }
    void retranslate();

signals:
    // While a forecast runs, nothing its input comes from may change: its result must belong to the date,
    // the numbers, the filters, the lottery and the language on screen when it ends.
    void inputLockChanged(bool locked);

private:
    void buildButtons(QGridLayout* layout);
    void buildFigures(QGridLayout* layout);
    QString text(const LocalizedText& localized) const;

    const ProgramState& m_state;
    FigureLabels& m_figures;
    QPushButton* m_forecastButton = nullptr; // BitBtn17
    QPushButton* m_stopButton = nullptr;     // StopForecast
    ClickableLabel* m_combineHelp = nullptr; // Image56
    QLabel* m_numbersLeftHeading = nullptr;  // Label93
    QLabel* m_combinationsHeading = nullptr; // Label94
    QLabel* m_filtersHeading = nullptr;      // Label95
    const ForecastController* m_forecast = nullptr;
    bool m_inputLocked = false;
};

} // namespace quorvex::ui
