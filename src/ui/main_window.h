#pragma once

#include "filters/hit_summary.h"
#include "session/session.h"
#include "texts/caption_and_hint.h"
#include "texts/localized_text.h"
#include "ui/figure_labels.h"
#include "ui/qt_translations.h"
#include "ui/window_placement.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class QAbstractButton;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace quorvex::texts {
struct MainWindowTexts;
} // namespace quorvex::texts

namespace quorvex::ui {

class DrawTablePanel;
class ForecastCalendar;
class FilterChartView;
class FilterController;
class HelpBox;
class AboutWindow;
class NotebookWindow;
class SetupStrengthWindow;
class AdditionalPanel;
class ClickableLabel;
class FilterPage;
class NumberPage;
class LuckPage;
class ForecastController;
class ForecastResultsPanel;
class ForecastRunBox;
class MainWindowTopBar;
class UnsavedWorkGuard;
class NumberLineView;
class PageControl;
class UpDown;

// The main window `TForm1`: the lottery and language, the filter pages, the chart with the filter's
// result, the draw table with the forecast date, and the focus files. It owns the session and wires its
// parts together (the top bar, the forecast run box, the unsaved-work question, the window's placement);
// every value they show comes from the session's state.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Reads the program folder and runs the first reload; problems are shown once the window is on screen.
    explicit MainWindow(const QString& dataFolder, QWidget* parent = nullptr);
    ~MainWindow() override;
    // The program's own window brings back the size and place it had when it was last closed (Qt's
    // settings store, not the data folder) and keeps them at close; test windows do not.
    void rememberWindowPlace();

    const ProgramState& state() const { return m_state; }
    const HitTable& hitTable() const { return m_state.hits; }

    // Every file read again: dat.ini, the focus file and the draw statistics; the problems are told.
    void reload();
    // What depends on 5 or 6 numbers, after the first show and after a lottery switch.
    void screenAdaptation();
    void chooseLottery(const QString& menuItem); // N5281Click
    void chooseLanguage(Language language);      // Image23 / Image25
    void chooseForecastDate(const QDate& date);  // MonthCalendar2Click
    void saveFocusFile();                        // Image13Click, N25Click
    void openFocusFile();                        // N26Click
    // A draw history chosen, previewed and, once the user accepts, stored; export of the stored draws as
    // CSV; the newest import undone.
    void importDraws();
    void exportDraws();
    void undoImport();
    // The filter's page in front and its button pressed (a row chosen in the setup-strength window).
    void showFilter(int filter);
    // Edited draw cells not yet saved, or filter settings changed since the focus file was read or saved.
    bool drawEditsUnsaved() const;
    bool filterSettingsUnsaved() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildWidgets();
    void connectTopBar();
    QWidget* buildLeftColumn(QWidget* parent);
    QWidget* buildChartColumn(QWidget* parent);
    QWidget* buildFilterResultBox();
    QWidget* buildForecastBox();
    QWidget* buildCalendarBox();
    QWidget* buildFrequencyTool();
    void buildMenus();
    // Tab walks the window as it reads: the page tabs and the filter rows, the filter result box, the
    // chart, the draw table, the calendar, the forecast buttons and the forecast box.
    void orderTabs();
    // Keys for what the mouse reaches on the menu bar and the forecast box: F10 and Alt+M open
    // the main menu, Alt+L the lottery menu, F9 starts the forecast and Shift+F9 stops it.
    void addKeyboardActions(QWidget* menuLabel, QWidget* lotteryLabel);
    void retranslate();
    // The one place the window follows the session: each set of changes redraws the parts that show them.
    void onSessionChanged(const ChangeSet& changes);
    // Everything shown again from the state, as after a reload.
    void showEverything();
    void showTarget();
    void retranslateFilterResultBox(const texts::MainWindowTexts& words);
    void retranslateCalendarAndFrequency(const texts::MainWindowTexts& words);
    void retranslateHelpImages();
    void setCaptionAndHint(QAbstractButton* button, const CaptionAndHint& words) const;
    void setLotteryMenuChecks();
    void pageShown(int index);
    void setForecastCaptions();
    // The inputs of a running forecast held still; the forecast run box says when.
    void lockInputs(bool locked);
    // Import and undo change the stored draws: off while a forecast reads them, undo only with an import
    // to undo.
    void enableImportItems();
    // The calendar shows the forecast date in force, also after it refused a date.
    void showForecastDateOnCalendar();
    void keepStartProblems(const std::vector<Error>& problems);
    void focusForecastRow();
    void clearRemainingCombinations();
    void reportProblems(const std::vector<Error>& problems);
    QString text(const LocalizedText& localized) const;

    WindowPlacement m_placement{*this};
    QtTranslations m_qtTranslations;
    Session m_session;
    const ProgramState& m_state = m_session.state(); // read only: changes go through m_session
    bool m_windowShown = false;
    std::vector<Error> m_startProblems;
    std::unique_ptr<FigureLabels> m_figures; // StaticText3, 4, 6, 8, 18, Label49, 50, 89, ProgressBar1 ...
    MainWindowTopBar* m_topBar = nullptr;
    ForecastRunBox* m_runBox = nullptr; // Panel16
    UnsavedWorkGuard* m_unsavedWork = nullptr;
    PageControl* m_pages = nullptr; // PageControl1
    std::vector<FilterPage*> m_filterPages;
    QWidget* m_sixNumbersPage = nullptr;       // TabSheet9
    QLabel* m_forecastDate = nullptr;          // StaticText279
    QPushButton* m_runEveryEnabled = nullptr;  // BitBtn225
    QPushButton* m_overlayButton = nullptr;    // BitBtn275
    UpDown* m_frequencyUpDown = nullptr;       // UpDown26
    QPushButton* m_frequencyButton = nullptr;  // BitBtn277
    QAction* m_openFocusItem = nullptr;        // N26
    QAction* m_saveDrawsItem = nullptr;        // N9
    std::array<QAction*, 2> m_languageItems{}; // English, Russian: the flags' entries
    QAction* m_tipsItem = nullptr;             // N22
    FilterChartView* m_chart = nullptr;        // Chart
    NumberLineView* m_numberLine = nullptr;    // RichEdit1
    DrawTablePanel* m_drawTable = nullptr;     // GroupBox3
    ForecastCalendar* m_calendar = nullptr;    // MonthCalendar2
    QGroupBox* m_forecastBox = nullptr;        // GroupBox1
    QMenu* m_lotteryMenu = nullptr;            // PopupMenu6
    QMenu* m_mainMenu = nullptr;               // PopupMenu4
    FilterController* m_filters = nullptr;
    ForecastResultsPanel* m_results = nullptr; // in GroupBox1
    ForecastController* m_forecast = nullptr;
    HelpBox* m_helpBox = nullptr;         // GroupBox7
    AboutWindow* m_about = nullptr;       // TForm2
    NotebookWindow* m_notebook = nullptr; // TForm3
    SetupStrengthWindow* m_setupStrength = nullptr;
    AdditionalPanel* m_additionalPanel = nullptr; // TForm7
    NumberPage* m_numberPage = nullptr;           // TabSheet11
    LuckPage* m_luckPage = nullptr;               // TabSheet15
    QAction* m_importItem = nullptr;
    QAction* m_undoImportItem = nullptr;

    // The controls that only take their texts at a retranslation.
    QGroupBox* m_filterResultBox = nullptr;   // GroupBox2
    QPushButton* m_printButton = nullptr;     // BitBtn312
    QLabel* m_weekdayHeading = nullptr;       // Label48
    QGroupBox* m_calendarBox = nullptr;       // GroupBox5
    QGroupBox* m_frequencyTool = nullptr;     // GroupBox8
    QLabel* m_frequencyDrawsBefore = nullptr; // Label90
    QLabel* m_frequencyDrawsAfter = nullptr;  // Label91
    ClickableLabel* m_overlayHelp = nullptr;  // Image55
    ClickableLabel* m_weekdayHelp = nullptr;  // Image16
    ClickableLabel* m_dateHelp = nullptr;     // Image54
    // The main menu's items with the caption each was made with (`N22`, the tips switch, has its own).
    std::vector<std::pair<QAction*, const LocalizedText*>> m_menuItemCaptions;
};

} // namespace quorvex::ui
