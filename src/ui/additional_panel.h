#pragma once

#include "setups/html_reports.h"
#include "texts/localized_text.h"

#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace quorvex {
struct ProgramState;
} // namespace quorvex

namespace quorvex::ui {

class ClickableLabel;
class CombinationGridModel;

// The additional numbers panel `TForm7`: a small tool window beside the main window that mirrors the
// number choice before any filter runs: the chosen and the unchosen numbers, how many combinations they
// give, the grid of those combinations while there are at most 10 500, and its page for printing. A
// folded-away right part counts the combinations of 5, 4, 3 or 2 of the chosen numbers. It reads the
// program state and computes nothing of the forecast; the number page tells it when the choice changed.
class AdditionalPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int narrowWidth = 289;
    // The right part's box title and button are single lines of the smaller font: the English ones need
    // about 300 pixels beside the left part.
    static constexpr int wideWidth = 600;

    // A tool window of `mainWindow`, hidden until the number page is opened.
    explicit AdditionalPanel(QWidget* mainWindow = nullptr);

    // Read-only; the main window owns the state and keeps it alive. Sets the counts as the panel's
    // creation does.
    void setState(const ProgramState* state);
    // The part of the main window the panel may lie over when the screen has no room beside the window.
    void setFreeArea(const QWidget* area);
    // The window caption, the captions and hints and the grid's headings in the state's language; every
    // showing of the panel runs it.
    void retranslate();
    // After a forecast date was chosen: "Числа - дополнительная панель. Прогноз на " + date.
    void setForecastCaption(const std::string& forecastDate);
    // formPokazana: the grid is filled only once the main window has been shown.
    void setWindowShown(bool shown);

    // `Label14`, `Label3` and `Label13` for the current choice, `Label13` with m of the checked radio button.
    void showCounts();
    // `Memo1`, `Memo2` and `Label14`.
    void showChosenNumbers();
    // `Image58`: the grid keeps its header only.
    void clearTable();
    // Fills the grid with every combination of the chosen numbers (none when they are more than 10 500).
    void chosenCombinations();
    // m of the checked radio button `RadioButton1`..`RadioButton4`: 5, 4, 3 or 2.
    int smallerDrawSize() const;
    // The grid as text, header row first, as the printed page takes it.
    ReportGrid reportGrid() const;
    bool widened() const { return m_widened; }

public slots:
    void toggleWidth();      // ">>" and the labels beside it: widen or narrow the window
    void openVariantsPage(); // the page `var_q-v_6x45.html`

signals:
    // `Image55` and `Image1`: the main window's help panel shows the topic.
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QGroupBox* buildChosenBox();
    QGroupBox* buildSmallerDrawsBox();
    void retranslateChosenBox();
    void retranslateSmallerDrawsBox();
    void setHeadings();
    QString text(const LocalizedText& localized) const;

    const ProgramState* m_state = nullptr;
    const QWidget* m_freeArea = nullptr;
    bool m_windowShown = false;
    bool m_widened = false;
    bool m_placed = false;
    QLabel* m_chosenCount = nullptr;          // Label14
    QPlainTextEdit* m_chosenMemo = nullptr;   // Memo1
    QPlainTextEdit* m_unchosenMemo = nullptr; // Memo2
    QLabel* m_combinations = nullptr;         // Label3
    QLabel* m_smallerCombinations = nullptr;  // Label13
    QTableView* m_grid = nullptr;             // StringGrid1
    CombinationGridModel* m_model = nullptr;
    QGroupBox* m_smallerDrawsBox = nullptr;    // GroupBox2
    std::vector<QRadioButton*> m_radioButtons; // RadioButton1..RadioButton4

    // The controls that only take their texts at a retranslation.
    QGroupBox* m_chosenBox = nullptr;                     // GroupBox1
    QLabel* m_playingHeading = nullptr;                   // StaticText1
    QLabel* m_notPlayingHeading = nullptr;                // StaticText2
    QLabel* m_combinationsHeading = nullptr;              // Label1
    QLabel* m_combinationsCountHeading = nullptr;         // Label2
    QLabel* m_combinationsTableHeading = nullptr;         // Label4
    QLabel* m_combinationsTableLimit = nullptr;           // Label5
    ClickableLabel* m_clearImage = nullptr;               // Image58
    ClickableLabel* m_printImage = nullptr;               // Image4
    ClickableLabel* m_chosenHelpImage = nullptr;          // Image55
    ClickableLabel* m_widenLabel = nullptr;               // Label6
    std::array<ClickableLabel*, 4> m_smallerDrawLabels{}; // Label7..Label10
    QLabel* m_smallerCountHeading = nullptr;              // Label12
    ClickableLabel* m_byHeading = nullptr;                // Label16
    ClickableLabel* m_byCount = nullptr;                  // Label17
    QPushButton* m_combinationsForFilters = nullptr;      // BitBtn1
    ClickableLabel* m_smallerHelpImage = nullptr;         // Image1
};

} // namespace quorvex::ui
