#pragma once

#include "setups/html_reports.h"

#include <QGroupBox>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace quorvex {
struct LocalizedText;
struct ProgramState;
class Session;
} // namespace quorvex

namespace quorvex::ui {

class ClickableLabel;
class DrawGridWidget;

// The group "Статистика тиражей" (`GroupBox3`): the draw grid `StringGrid1` with in-place editing, adding a
// row, saving, the page for printing, and the editing panel `GroupBox6` that rewrites the table as text
// lines. It reads the program state but never reloads it: after a save it tells the main window, which
// runs the reload and redraws the chart.
class DrawTablePanel : public QGroupBox {
    Q_OBJECT

public:
    explicit DrawTablePanel(QWidget* parent = nullptr);

    // The panel reads the session's state and saves the draws through it; the main window owns the
    // session and keeps it alive.
    void setSession(Session* session);
    // Captions, hints and grid headings in the state's language.
    void retranslate();
    // `StringGrid1` from the stored draws: numbersPerDraw + 3 columns, one row per draw; the current cell is
    // the draw being forecast, scrolled into view.
    void fill();
    // The draw being forecast is painted yellow with grey text while it is a stored draw.
    void setForecastRow(int forecastRow);
    // Rows and columns as the grid counts them: row 1 is the first draw, column 2 the date. The row after
    // the last (the grid's row count) means the last row, column 3. The cell is scrolled into view.
    void setGridFocus(int row, int column);
    void scrollRowToTop(int row);
    // The heading row and every grid row, all columns, as the grid shows them: unsaved edits included, also
    // the text of a cell editor still open.
    ReportGrid reportGrid() const;
    // formPokazana: once the main window is shown, a click into the grid keeps the cell editor on.
    void setWindowShown(bool shown);
    // Adding, saving and editing draws; off while a forecast runs on the stored draws.
    void setEditingEnabled(bool enabled);
    // Draw cells changed since the last fill, or lines of the open editing panel changed since it opened.
    bool hasUnsavedEdits() const;
    // Saves what was edited as the user's "save" would (the panel's lines while they are changed, else the
    // grid); false when the save was refused or failed, and nothing was written.
    bool saveEdits();
    // Asked after a save passed its checks and before the file is written: false keeps the file as it is.
    void setWriteGuard(std::function<bool()> guard);

public slots:
    void addDraw();           // "добавить"
    void saveGrid();          // Label2Click: "сохранить", Image10 and the menu item N9
    void openEditingPanel();  // "редактировать": open the editing panel
    void reverseDraws();      // "R"
    void saveEditedDraw();    // the panel's "сохранить"
    void closeEditingPanel(); // " X"
    void printTable();        // Image30, Label3: statistica.html

signals:
    void chartHideRequested();
    // The editing panel closed after one of its saves had hidden the chart and no reload brought it back.
    void chartShowRequested();
    void drawTableWritten();
    void gridSaveEnded();
    void importSaveEnded();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildEditingPanel();
    void inform(const LocalizedText& text);
    void setColumnWidths();
    void paintRow(int tableRow, bool forecast);
    void placeEditingPanel();
    void selectMemoLine(int line);
    void hideChart();
    bool makeCurrent(int row, int column);
    void makeForecastRowCurrent();
    void focusForecastRow(); // after a save: the reload has refilled the grid
    bool writeAllowed() const;
    bool panelEdited() const;
    // The dates and numbers of the grid's draws; rows left empty at the end are no draws.
    static ReportGrid drawCells(const ReportGrid& grid);

    Session* m_session = nullptr;
    const ProgramState* m_state = nullptr;
    bool m_windowShown = false;
    int m_forecastRow = 0;
    bool m_chartHidden = false; // by a refused save of the editing panel, and not shown since
    ReportGrid m_filledDraws;   // drawCells() as the last fill left them
    QString m_memoAsOpened;
    std::function<bool()> m_writeGuard;
    bool m_lastSaveWritten = false;
    DrawGridWidget* m_grid = nullptr;
    ClickableLabel* m_addLabel = nullptr;   // Label7
    ClickableLabel* m_saveLabel = nullptr;  // Label2
    ClickableLabel* m_editLabel = nullptr;  // Label1
    ClickableLabel* m_printLabel = nullptr; // Label3
    ClickableLabel* m_saveImage = nullptr;  // Image10
    ClickableLabel* m_printImage = nullptr; // Image30
    QGroupBox* m_editBox = nullptr;         // GroupBox6
    QLabel* m_formatCaption = nullptr;
    QLabel* m_newLineCaption = nullptr;
    QLabel* m_limitCaption = nullptr;
    QPlainTextEdit* m_memo = nullptr;         // Memo2
    QPushButton* m_reverseButton = nullptr;   // BitBtn300
    QPushButton* m_savePanelButton = nullptr; // BitBtn301
    ClickableLabel* m_closeLabel = nullptr;   // Label29
    QLabel* m_helpImage = nullptr;            // Image59
    QLabel* m_gridHelpImage = nullptr;        // Image17
};

} // namespace quorvex::ui
