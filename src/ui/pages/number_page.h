#pragma once

#include "texts/localized_text.h"

#include <QWidget>

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace quorvex {
struct ProgramState;
class Session;
} // namespace quorvex

namespace quorvex::ui {

class AdditionalPanel;
class ClickableLabel;
class FigureLabels;
class FilterChartView;

// The number page `TabSheet11`: one caption and one check box per number of the lottery. A checked box
// means the number is played; the page keeps the chosen-numbers table of the state, shows how many
// numbers and combinations the choice gives (`StaticText6`, `StaticText8` of the main window), charts
// how often the chosen numbers were drawn and, for a clicked caption, when that number was drawn, and
// keeps the additional numbers panel `TForm7` in step. Opening the page shows the panel, leaving it
// hides the panel.
class NumberPage : public QWidget {
    Q_OBJECT

public:
    // The page writes `StaticText4`, `StaticText6`, `StaticText8` and reads `CheckBox241` of `figures`;
    // `window` carries its messages.
    NumberPage(Session& session, FilterChartView* chart, AdditionalPanel* panel, FigureLabels& figures,
               QWidget* window, QWidget* parent = nullptr);

    // Part of the reload: every box checked as its number's row says, coloured yellow when chosen and
    // red when not. Nothing is refused and no message is shown; once the window has been shown the
    // counts and the panel follow the new choice.
    void applyChosenNumbers();
    // Part of the reload: numbers 29..highestNumber shown, the ones above hidden.
    void applyVisibility();
    // formPokazana: from now on every change of the choice updates the counts, the chart and the panel,
    // and unchecking stops at 6 chosen numbers.
    void setWindowShown(bool shown);
    void retranslate();

public slots:
    void onChooseAll();       // "+": every number chosen
    void chosenNumbersHits(); // BitBtn26 "показать": the hits of the chosen numbers

signals:
    // The remaining combinations of the last forecast no longer match the choice.
    void remainingCombinationsCleared();

protected:
    void showEvent(QShowEvent* event) override; // TabSheet11Show
    void hideEvent(QHideEvent* event) override; // TabSheet11Hide and TabSheet11Exit

private:
    static constexpr int numberCount = 49;

    void onNumberChecked(int number, bool checked);
    void onNumberCaption(int number);
    // The counts, the chart and the panel after the choice changed.
    void choiceChanged();
    void colourBox(QCheckBox* box, bool chosen);
    void drawWeekdayPoints(const std::vector<int>& values) const;
    QString text(const LocalizedText& localized) const;

    Session& m_session;

    const ProgramState& m_state; // read only: changes go through m_session
    FilterChartView* m_chart;
    AdditionalPanel* m_panel;
    FigureLabels& m_figures;
    QWidget* m_window;
    bool m_windowShown = false;
    std::array<ClickableLabel*, numberCount> m_captions{}; // StaticText191.. for numbers 1..49
    std::array<QCheckBox*, numberCount> m_boxes{};         // CheckBox246.. for numbers 1..49
    QPushButton* m_chooseAll = nullptr;                    // SpeedButton1
    QPushButton* m_showHits = nullptr;                     // BitBtn26
    QLabel* m_helpImage = nullptr;                         // Image22
};

} // namespace quorvex::ui
