/*
 * Builds the main window and keeps it in step with the session. The controls are made once, before
 * the session opens its folder; after that the user's choices go to the session, and the ChangeSet
 * it sends back makes onSessionChanged() refresh the whole window or just the parts concerned.
 * Actions that replace draws or settings settle unsaved work first, then change the session and
 * reload. Language, lottery, stored draws and forecast row are read from m_state whenever they are
 * needed. Problems met before the window is first shown are kept and told once it is up.
 */
#include "ui/main_window.h"
#include "ui/widget_helpers.h"

#include "base/lottery_kinds.h"
#include "draws/forecast_target.h"
#include "filters/catalogue/catalogue.h"
#include "filters/registry.h"
#include "setups/focus_file.h"
#include "setups/html_reports.h"
#include "texts/filter_texts.h"
#include "texts/forecast_texts.h"
#include "texts/help_texts.h"
#include "texts/import_texts.h"
#include "texts/main_window_texts.h"
#include "ui/about_window.h"
#include "ui/additional_panel.h"
#include "ui/chart_presenter.h"
#include "ui/clickable_label.h"
#include "ui/draw_table_panel.h"
#include "ui/file_dialog.h"
#include "ui/filter_chart_view.h"
#include "ui/filter_controller.h"
#include "ui/filter_row.h"
#include "ui/forecast_calendar.h"
#include "ui/forecast_controller.h"
#include "ui/forecast_results_panel.h"
#include "ui/forecast_run_box.h"
#include "ui/help_box.h"
#include "ui/icons.h"
#include "ui/import_preview_dialog.h"
#include "ui/lottery_menu.h"
#include "ui/main_window_top_bar.h"
#include "ui/message_box.h"
#include "ui/notebook_window.h"
#include "ui/number_line.h"
#include "ui/page_control.h"
#include "ui/pages/filter_page.h"
#include "ui/pages/luck_page.h"
#include "ui/pages/number_page.h"
#include "ui/setup_strength_window.h"
#include "ui/shell.h"
#include "ui/sound.h"
#include "ui/unsaved_work_guard.h"
#include "ui/up_down.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvex::ui {
namespace {

// QDate gives month and day as signed numbers, while the chrono types take unsigned ones. Nothing
// is checked here: an invalid QDate has 0 for month and day and comes out as a value whose ok() is
// false.
std::chrono::year_month_day toYearMonthDay(const QDate& date) {
    return std::chrono::year{date.year()} / std::chrono::month{static_cast<unsigned>(date.month())} /
           std::chrono::day{static_cast<unsigned>(date.day())};
}

// Just the starting width: the user can drag the splitter away from it.
constexpr int leftColumnWidth = 626;
// The index follows from the order of tabSheets(), in which buildWidgets() adds the pages; a sheet
// put in before this one would shift it.
constexpr int staticPageIndex = 2; // `TabSheet1`, the page a reload opens

} // namespace

// The widgets come first because the first reload already writes into them through
// onSessionChanged(). Their texts are empty until that reload calls retranslate().
MainWindow::MainWindow(const QString& dataFolder, QWidget* parent) : QMainWindow(parent) {
    setObjectName("TForm1");
    setWindowTitle(QString::fromUtf8(texts::mainWindowCaption));
    buildWidgets();
    // The folder is opened before the window subscribes, so the reload below is what first fills
    // the controls. The problems are kept instead of shown, as there is no window on screen yet to
    // show them over.
    m_startProblems = m_session.open(dataFolder.toStdString());
    m_session.subscribe([this](const ChangeSet& changes) { onSessionChanged(changes); });
    reload();
    // The notebook is made after the first reload and takes the start-up setup's text.
    m_notebook->setSession(&m_session);
}

// The language is read at the time of the call. A text set through this stays in the old language
// until retranslate() or another method sets it again.
QString MainWindow::text(const LocalizedText& localized) const {
    return QString::fromStdString(localized.in(m_state.language));
}

// Makes each part once and connects it. The order carries meaning: the figures exist before the
// top bar and the result box that lay them out, the pages, chart and number line before the
// columns that hold them, and the run box and results panel before the forecast controller that is
// given them. A part moved up may be handed a pointer that is not set yet.
void MainWindow::buildWidgets() {
    m_figures = std::make_unique<FigureLabels>(this);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    // Thin margins: on a 1366-pixel screen every pixel of width goes to the contents.
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    m_topBar = new MainWindowTopBar(m_state, *m_figures, this);
    layout->addWidget(m_topBar);
    connectTopBar();

    m_pages = new PageControl("PageControl1", central);
    m_chart = new FilterChartView(central);
    m_numberLine = new NumberLineView(central);
    m_drawTable = new DrawTablePanel(central);
    m_drawTable->setSession(&m_session);
    // Splitters let the user trade the pages' room for the chart's and the chart's for the draw grid's;
    // no part collapses to nothing.
    auto* body = new QSplitter(Qt::Horizontal, central);
    body->setObjectName("MainSplitter");
    body->setChildrenCollapsible(false);
    body->setHandleWidth(4);
    body->addWidget(buildLeftColumn(central));
    auto* right = new QSplitter(Qt::Vertical, body);
    right->setObjectName("ChartSplitter");
    right->setChildrenCollapsible(false);
    right->addWidget(buildChartColumn(right));
    auto* bottom = new QWidget(right);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(3);
    bottomLayout->addWidget(m_drawTable, 1);
    bottomLayout->addWidget(buildForecastBox());
    right->addWidget(bottom);
    // Extra height goes to the chart at index 0; the row with the draw grid and the forecast box
    // has no stretch of its own.
    right->setStretchFactor(0, 1);
    body->addWidget(right);
    // In the same way extra width goes to the right side, and the pages keep theirs.
    body->setStretchFactor(1, 1);
    // The two sizes add up to the designed width. QSplitter treats them as proportions when the
    // real width differs, so they need not match the screen.
    body->setSizes({leftColumnWidth, designedWindowSize.width() - leftColumnWidth});
    layout->addWidget(body, 1);
    // On a screen smaller than the window's content (a laptop at 125 or 150 %) the content scrolls, so
    // every control stays reachable however small the window is made.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName("MainScrollArea");
    scroller->setFrameShape(QFrame::NoFrame);
    // The content grows with the window, and scroll bars come only when the window is smaller than
    // the content's minimum size. Without this the content would keep its own size in a larger
    // window.
    scroller->setWidgetResizable(true);
    scroller->setWidget(central);
    setCentralWidget(scroller);

    m_filters = new FilterController(this, m_session, m_chart, m_numberLine, *m_figures);
    // Both buttons were made in buildFilterResultBox(), when there was no controller yet to
    // connect them to.
    m_filters->connectRunButtons(m_runEveryEnabled, m_overlayButton);
    m_additionalPanel = new AdditionalPanel(this);
    m_additionalPanel->setState(&m_state);
    m_additionalPanel->setFreeArea(m_chart->plotPart());
    // One page for each sheet, added in the order of tabSheets(), which fixes the tab indexes used
    // elsewhere. A sheet without filters is the number page if it is `TabSheet11` and the luck
    // page otherwise, so a further sheet without filters needs a branch of its own here; it would
    // otherwise replace m_luckPage.
    for (const TabSheetInfo& sheet : tabSheets()) {
        QWidget* page = nullptr;
        if (sheet.hasFilters) {
            auto* filterPage = new FilterPage(sheet, m_filters->bindings(), m_pages);
            // buildFrequencyTool() also sets the spin control and the button that
            // connectFrequencyTool() takes after the loop, and the labels retranslate() writes to.
            // All of them rest on this sheet being in the list.
            if (sheet.name == "TabSheet13") {
                filterPage->addExtraWidget(buildFrequencyTool());
            }
            connect(filterPage->saveLabel(), &QLabel::linkActivated, this, &MainWindow::saveFocusFile);
            m_filters->addPage(filterPage);
            m_filterPages.push_back(filterPage);
            page = filterPage;
        } else if (sheet.name == "TabSheet11") {
            m_numberPage = new NumberPage(m_session, m_chart, m_additionalPanel, *m_figures, this, m_pages);
            connect(m_numberPage, &NumberPage::remainingCombinationsCleared, this,
                    &MainWindow::clearRemainingCombinations);
            page = m_numberPage;
        } else {
            m_luckPage = new LuckPage(m_session, m_chart, m_pages);
            page = m_luckPage;
        }
        // Remembered so that the tab can be hidden for lotteries that do not draw 6 numbers.
        if (sheet.sixNumbersOnly) {
            m_sixNumbersPage = page;
        }
        // The caption is left empty: retranslate() finds it by the page's objectName.
        m_pages->addTab(page, {});
    }
    m_filters->connectFrequencyTool(m_frequencyUpDown, m_frequencyButton);
    connect(m_filters, &FilterController::remainingCombinationsCleared, this,
            &MainWindow::clearRemainingCombinations);
    connect(m_filters, &FilterController::forecastInvalidated, this,
            [this] { m_results->setForecastAvailable(false); });
    // Connected once all the pages are in, so that adding them cannot call pageShown() while the
    // window is half built.
    connect(m_pages, &PageControl::currentChanged, this, &MainWindow::pageShown);
    connect(m_calendar, &QCalendarWidget::clicked, this, &MainWindow::chooseForecastDate);
    connect(m_calendar, &ForecastCalendar::datePicked, this, &MainWindow::chooseForecastDate);
    connect(m_drawTable, &DrawTablePanel::chartHideRequested, this, [this] {
        clearToTarget(*m_chart, m_state);
        m_chart->hide();
    });
    connect(m_drawTable, &DrawTablePanel::drawTableWritten, this, &MainWindow::reload);
    m_unsavedWork = new UnsavedWorkGuard(m_session, m_drawTable, *m_figures, this);
    connect(m_unsavedWork, &UnsavedWorkGuard::focusFileNamed, m_topBar, &MainWindowTopBar::showFocusFileName);
    connect(m_unsavedWork, &UnsavedWorkGuard::saveFailed, this,
            [this](const Error& problem) { reportProblems({problem}); });
    // The reload after a draw save reads the focus file again: changed settings are asked about first.
    m_drawTable->setWriteGuard(
        [this] { return m_unsavedWork->settle(UnsavedWorkGuard::Scope::SettingsOnly); });
    connect(m_drawTable, &DrawTablePanel::gridSaveEnded, this, [this] {
        m_filters->runEveryEnabledFilter();
        m_filters->drawOverlay();
        m_chart->show();
        m_chart->setChartTitle({});
        m_chart->procTextTitleChart({});
    });
    // The panel hid the chart for its save; a save that ended, or closing the panel, brings it back.
    const auto showChartAfterPanel = [this] {
        m_chart->show();
        clearToTarget(*m_chart, m_state);
        m_filters->drawOverlay();
        m_chart->procTextTitleChart(text(texts::selectedFilterResultFoot()));
    };
    connect(m_drawTable, &DrawTablePanel::importSaveEnded, this, showChartAfterPanel);
    connect(m_drawTable, &DrawTablePanel::chartShowRequested, this, showChartAfterPanel);
    m_helpBox = new HelpBox(m_pages);
    m_about = new AboutWindow(this);
    m_notebook = new NotebookWindow(this);
    m_setupStrength = new SetupStrengthWindow(m_session, this);
    connect(m_setupStrength, &SetupStrengthWindow::filterChosen, this, &MainWindow::showFilter);
    buildMenus();
    // The controller and the run box need each other: the controller is given the box's two
    // buttons, and only then can the box be told which controller to follow.
    m_forecast = new ForecastController(this, m_session, m_filters, m_chart, m_results, m_pages, *m_figures,
                                        m_runBox->forecastButton(), m_runBox->stopButton());
    m_runBox->follow(m_forecast);
    // lockInputs() reaches into the menus, the pages, the calendar and the draw table, so the
    // signal is connected only when all of these exist.
    connect(m_runBox, &ForecastRunBox::inputLockChanged, this, &MainWindow::lockInputs);
    installChartMenu(m_chart, m_state);
    // The language is passed as a function, not as a value, so a help text opened after a switch
    // of language comes in the new one.
    connectHelpImages(this, m_helpBox, [this] { return m_state.language; });
    connectPanelHelpImages(m_additionalPanel, m_helpBox, [this] { return m_state.language; });
    // orderTabs() walks the focus chain as it stands, so it must run after the focusable parts
    // have been made.
    orderTabs();
    setMinimumSize(minimumWindowSize);
    m_placement.fitToScreen();
}

// Qt deletes a window's children after its members, the session among them; but the luck page and the
// filter controller leave the session in their destructors, and the controls call into it as they go. So
// they go first, while the session is still there.
MainWindow::~MainWindow() {
    // takeCentralWidget() hands the scroll area back to the caller, and deleting it takes the
    // pages, the chart and the draw table along.
    delete takeCentralWidget();
    // The controller is a child of the window and not of the central widget, so it needs its own
    // delete. It goes after the pages, which were given its bindings(). A deleted child leaves its
    // parent's list, so Qt does not delete it a second time.
    delete m_filters;
}

// Asked for by main() before the first show; the constructor does not turn it on. The place itself
// is kept in closeEvent().
void MainWindow::rememberWindowPlace() {
    m_placement.rememberWindowPlace();
}

// Runs before the menus, the notebook and the about window are made. That works because the
// lambdas capture the window and read those members when a signal arrives; passing the pointers
// here would pass them unset.
void MainWindow::connectTopBar() {
    // The menus open at the mouse, 10 pixels below it.
    connect(m_topBar, &MainWindowTopBar::mainMenuRequested, this,
            [this] { m_mainMenu->popup(QCursor::pos() + QPoint(0, 10)); });
    connect(m_topBar, &MainWindowTopBar::lotteryMenuRequested, this,
            [this] { m_lotteryMenu->popup(QCursor::pos() + QPoint(0, 10)); });
    connect(m_topBar, &MainWindowTopBar::aboutRequested, this, [this] { m_about->popUp(m_state.language); });
    connect(m_topBar, &MainWindowTopBar::notebookRequested, this, [this] { m_notebook->popUp(); });
    connect(m_topBar, &MainWindowTopBar::languageChosen, this, &MainWindow::chooseLanguage);
    connect(m_topBar, &MainWindowTopBar::saveRequested, this, &MainWindow::saveFocusFile);
    addKeyboardActions(m_topBar->menuLabel(), m_topBar->lotteryLabel());
}

// The pressed filter's strength line sits under the chart, whose width has room for its longer Russian
// text; in the filter result box beside the pages it would widen the window past a 1366-pixel screen. Its
// line is kept while it is empty, so that a press does not shift the chart.
QWidget* MainWindow::buildChartColumn(QWidget* parent) {
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_chart, 1);
    QLabel* strength = m_figures->strength();
    strength->setAlignment(Qt::AlignCenter);
    strength->setWordWrap(true);
    strength->setMinimumHeight(strength->fontMetrics().height());
    layout->addWidget(strength);
    return column;
}

// Stacks the pages, the filter result box and a row with the calendar and the run box. Only the
// pages have a stretch, so they alone take extra height. The run box is made here and must exist
// before buildWidgets() makes the forecast controller.
QWidget* MainWindow::buildLeftColumn(QWidget* parent) {
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(m_pages, 1);
    layout->addWidget(buildFilterResultBox());
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(buildCalendarBox());
    m_runBox = new ForecastRunBox(m_state, *m_figures, this);
    bottom->addWidget(m_runBox, 1);
    layout->addLayout(bottom);
    return column;
}

// The captions, counts and band controls belong to m_figures and are only given their places here;
// other parts go on writing to them through that object. The two run buttons are made here and
// connected later by the filter controller.
QWidget* MainWindow::buildFilterResultBox() {
    auto* box = new QGroupBox(this);
    box->setObjectName("GroupBox2");
    m_filterResultBox = box;
    auto* grid = new QGridLayout(box);
    // Tight rows: the strength line under the number line must not make the window taller than a
    // 768-pixel screen holds.
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setVerticalSpacing(1);

    // The band's controls show only for an "=" filter; their room is kept, so that showing them neither
    // heightens the box nor brings a scroll bar.
    for (QWidget* bandControl :
         std::initializer_list<QWidget*>{m_figures->band(), m_figures->bandUp(), m_figures->bandDown()}) {
        QSizePolicy policy = bandControl->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        bandControl->setSizePolicy(policy);
    }
    auto* firstRow = new QHBoxLayout;
    firstRow->addWidget(m_figures->filterCaption(), 1);
    firstRow->addWidget(m_figures->band());
    firstRow->addWidget(m_figures->bandUp());
    firstRow->addWidget(m_figures->bandDown());
    firstRow->addSpacing(12);
    firstRow->addWidget(m_figures->hitCount());
    grid->addLayout(firstRow, 0, 0, 1, 2);

    auto* secondRow = new QHBoxLayout;
    secondRow->addWidget(m_numberLine, 1);
    secondRow->addWidget(m_figures->passedDraws());
    grid->addLayout(secondRow, 1, 0, 1, 2);

    auto* thirdRow = new QHBoxLayout;
    m_runEveryEnabled = namedButton("BitBtn225", box);
    m_overlayButton = namedButton("BitBtn275", box);
    thirdRow->addWidget(m_runEveryEnabled);
    thirdRow->addWidget(m_overlayButton);
    m_overlayHelp = new ClickableLabel("Image55", box);
    m_overlayHelp->setPixmap(helpImage(box));
    thirdRow->addWidget(m_overlayHelp);
    thirdRow->addStretch();
    thirdRow->addWidget(m_figures->weekdayBox());
    m_weekdayHeading = namedLabel("Label48", box);
    thirdRow->addWidget(m_weekdayHeading);
    m_weekdayHelp = new ClickableLabel("Image16", box);
    m_weekdayHelp->setPixmap(helpImage(box));
    thirdRow->addWidget(m_weekdayHelp);
    thirdRow->addStretch();
    m_printButton = namedButton("BitBtn312", box);
    // The chart is named directly as the receiver, not looked up in a lambda, so it has to exist
    // before this box is built.
    connect(m_printButton, &QPushButton::clicked, m_chart, &FilterChartView::printPreview);
    thirdRow->addWidget(m_printButton);
    thirdRow->addWidget(m_topBar->makeSaveImage(box));

    grid->addLayout(thirdRow, 3, 0, 1, 2);
    return box;
}

QWidget* MainWindow::buildCalendarBox() {
    auto* calendarBox = new QGroupBox(this);
    calendarBox->setObjectName("GroupBox5");
    m_calendarBox = calendarBox;
    auto* calendarLayout = new QVBoxLayout(calendarBox);
    calendarLayout->setContentsMargins(4, 2, 4, 2);
    m_calendar = new ForecastCalendar(calendarBox);
    m_calendar->setObjectName("MonthCalendar2");
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // At most its designed size; less where the window is short.
    m_calendar->setMaximumSize(250, 160);
    calendarLayout->addWidget(m_calendar);
    m_dateHelp = new ClickableLabel("Image54", calendarBox);
    m_dateHelp->setPixmap(helpImage(calendarBox));
    // The help image is not in the layout: it is pinned over the corner of the box and takes no
    // height from the calendar.
    pinToTopRightCorner(m_dateHelp);
    return calendarBox;
}

// Besides the box this makes m_results, which the forecast controller and
// clearRemainingCombinations() use, so it has to run before either of them does any work.
QWidget* MainWindow::buildForecastBox() {
    m_forecastBox = new QGroupBox(this);
    m_forecastBox->setObjectName("GroupBox1");
    // The draw grid beside it takes what the row has left.
    m_forecastBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(m_forecastBox);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    m_forecastDate = namedLabel("StaticText279", m_forecastBox);
    QFont bold = m_forecastDate->font();
    bold.setBold(true);
    m_forecastDate->setFont(bold);
    m_forecastDate->setStyleSheet("color: #000080;");
    layout->addWidget(m_forecastDate);
    m_results = new ForecastResultsPanel(m_session, m_chart, this, *m_figures, m_forecastBox);
    m_results->setState(&m_state);
    connect(m_results, &ForecastResultsPanel::soundRequested, this,
            [this] { Sound::playTickTock(m_state.dataFolder); });
    layout->addWidget(m_results, 1);
    return m_forecastBox;
}

QWidget* MainWindow::buildFrequencyTool() {
    auto* box = new QGroupBox(this);
    box->setObjectName("GroupBox8");
    m_frequencyTool = box;
    auto* layout = new QGridLayout(box);
    m_frequencyDrawsBefore = namedLabel("Label90", box);
    layout->addWidget(m_frequencyDrawsBefore, 0, 0, 1, 3);
    auto* display = namedLabel("StaticText11", box);
    display->setFixedSize(30, 20);
    display->setAlignment(Qt::AlignCenter);
    display->setFrameShape(QFrame::Panel);
    display->setFrameShadow(QFrame::Sunken);
    m_frequencyUpDown = new UpDown("UpDown26", display, box);
    // The range is set before the position, so that 10 lies within it when it is set. The tool
    // thus starts at 10 draws and goes from 1 to 40.
    m_frequencyUpDown->setRange(1, 40);
    m_frequencyUpDown->setPosition(10);
    layout->addWidget(display, 1, 0);
    layout->addWidget(m_frequencyUpDown, 1, 1);
    m_frequencyDrawsAfter = namedLabel("Label91", box);
    layout->addWidget(m_frequencyDrawsAfter, 1, 2);
    m_frequencyButton = namedButton("BitBtn277", box);
    layout->addWidget(m_frequencyButton, 2, 0, 1, 3);
    return box;
}

// Fills the lottery menu in the order of lotteryKinds and the main menu in the order of the calls.
// An item's objectName is its identity: the lottery handlers, the ticks and the mnemonics all find
// items by it. Main menu items start without a text and get one in retranslate().
void MainWindow::buildMenus() {
    m_lotteryMenu = new QMenu(this);
    m_lotteryMenu->setObjectName("PopupMenu6");
    for (std::size_t index = 0; index < lotteryKinds.size(); ++index) {
        const LotteryKind& kind = lotteryKinds[index];
        QAction* item = m_lotteryMenu->addAction(qText(kind.caption));
        item->setObjectName(lotteryMenuItemName(kind));
        item->setCheckable(true);
        // The handler keeps a copy of the name, and chooseLottery() looks the kind up from it.
        connect(item, &QAction::triggered, this, [this, name = item->objectName()] { chooseLottery(name); });
        // `N10` parts the 5-number kinds from the 6-number ones; `N21` closes the menu.
        const bool lastFiveNumberKind =
            index + 1 < lotteryKinds.size() && lotteryKinds[index + 1].numbersPerDraw != kind.numbersPerDraw;
        if (lastFiveNumberKind) {
            m_lotteryMenu->addSeparator()->setObjectName(fiveNumberKindsSeparatorName);
        }
    }
    m_lotteryMenu->addSeparator()->setObjectName(lotteryMenuEndName);

    m_mainMenu = new QMenu(this);
    m_mainMenu->setObjectName("PopupMenu4");
    // Each item keeps the caption it was made with for every retranslation; the tips switch has its own.
    const auto addItem = [this](const char* name, const LocalizedText* caption, auto handler) {
        QAction* item = m_mainMenu->addAction(QString());
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, handler);
        // The list keeps the address of the caption, so the texts must outlive the window;
        // captions from a local copy would leave pointers to nothing. A null caption keeps an item
        // out of the list.
        if (caption != nullptr) {
            m_menuItemCaptions.push_back({item, caption});
        }
        return item;
    };
    const texts::MainWindowTexts& words = texts::mainWindowTexts();
    // A heading and not a command: it is disabled, so its handler has nothing to do.
    QAction* title = addItem("N28", &words.menuTitle, [] {});
    title->setEnabled(false);
    m_mainMenu->addSeparator();
    m_openFocusItem = addItem("N26", &words.openFocusFile, &MainWindow::openFocusFile);
    m_openFocusItem->setShortcut(QKeySequence::Open);
    addItem("N25", &words.saveFocusFile, &MainWindow::saveFocusFile)->setShortcut(QKeySequence::Save);
    m_mainMenu->addSeparator();
    m_saveDrawsItem = addItem("N9", &words.saveDraws, [this] { m_drawTable->saveGrid(); });
    m_saveDrawsItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    m_importItem = addItem("ImportDraws", &words.importDraws, &MainWindow::importDraws);
    m_importItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    addItem("ExportDraws", &words.exportDraws, &MainWindow::exportDraws);
    m_undoImportItem = addItem("UndoImport", &words.undoImport, &MainWindow::undoImport);
    m_mainMenu->addSeparator();
    addItem("SetupStrength", &words.setupStrength, [this] {
        m_setupStrength->popUp();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    m_mainMenu->addSeparator();
    addItem("N15", &words.userGuide, [this] {
        openUserGuide(m_state.language);
    })->setShortcut(QKeySequence::HelpContents);
    addItem("N23", &words.filtersGuide, [] { openFiltersGuide(); });
    m_mainMenu->addSeparator();
    // Made with a null caption, so the loop in retranslate() passes it by and
    // retranslateTipsItem() sets its text instead.
    m_tipsItem = addItem("N22", nullptr, [this] {
        switchTips(m_tipsItem, m_helpBox, {this, m_additionalPanel}, m_state.language);
        assignMnemonics(m_mainMenu);
    });
    m_mainMenu->addSeparator();
    // What the flags and the top bar's links do, for the keyboard.
    m_languageItems = {
        addItem("LanguageEnglish", &words.englishItem, [this] { chooseLanguage(Language::English); }),
        addItem("LanguageRussian", &words.russianItem, [this] { chooseLanguage(Language::Russian); })};
    // Index 0 is English and 1 is Russian; lockInputs() goes by the same two places.
    m_languageItems[0]->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    m_languageItems[1]->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    addItem("Notebook", &words.notebookItem, [this] {
        m_notebook->popUp();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    addItem("About", &words.aboutItem, [this] { m_about->popUp(m_state.language); });
    m_mainMenu->addSeparator();
    addItem("N12", &words.closeProgram, &MainWindow::close)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Shortcuts of a menu work only while it is open unless the window carries its actions too.
    addActions(m_mainMenu->actions());
}

// Sets the Tab key's path through the window: the page tabs first, then the widgets of each part
// in turn. The page control calls the function given to it and hands over the tabs it has made.
void MainWindow::orderTabs() {
    // The parts in screen order; within a part the widgets keep the order they were made in. The pages'
    // tabs are made after the pages, yet stand above them.
    const std::vector<const QWidget*> parts{m_pages,       m_filterResultBox, m_chart,      m_drawTable,
                                            m_calendarBox, m_runBox,          m_forecastBox};
    const auto rankOf = [&parts](const QWidget* widget) {
        const auto part =
            std::ranges::find_if(parts, [widget](const QWidget* each) { return each->isAncestorOf(widget); });
        // The rank is the place in the list: 0 for a widget on the pages, 4 for one in the
        // calendar box. A widget in none of the seven parts gets 7 and so comes last.
        return std::distance(parts.begin(), part);
    };
    m_pages->orderTabs([&](const std::vector<QWidget*>& tabs) {
        std::vector<QWidget*> chain;
        // The focus chain is a ring, so the walk ends when it is back at the window. It is copied
        // out in full before the first setTabOrder(), which relinks that same ring and would upset
        // a walk still under way.
        for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
            // Widgets that take no focus by Tab are passed over. The tabs are left out too, since
            // they are put at the front below and would otherwise stand in the chain twice.
            if ((widget->focusPolicy() & Qt::TabFocus) != 0 && std::ranges::count(tabs, widget) == 0) {
                chain.push_back(widget);
            }
        }
        // The sort has to be stable: widgets of equal rank keep the order of the focus chain, and
        // a plain sort could shuffle the controls inside a part.
        std::ranges::stable_sort(chain, {}, rankOf);
        chain.insert(chain.begin(), tabs.begin(), tabs.end());
        // Links each widget to the one before it, front to back: tabs T1 and T2 followed by
        // widgets A and B give the pairs T1-T2, T2-A and A-B. With fewer than two widgets there is
        // nothing to link.
        for (std::size_t at = 1; at < chain.size(); ++at) {
            setTabOrder(chain[at - 1], chain[at]);
        }
    });
}

// Gives the window actions that stand in no menu, so their keys work while the menus are closed.
// It runs before the menus and the run box are made, and therefore the handlers read those members
// only when a key is pressed.
void MainWindow::addKeyboardActions(QWidget* menuLabel, QWidget* lotteryLabel) {
    const auto addKeys = [this](const QList<QKeySequence>& keys, auto handler) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    // The lower left corner of the label in screen coordinates, which is what QMenu::popup()
    // expects. It is worked out at each key press, since the window may have moved.
    const auto below = [](QWidget* label) { return label->mapToGlobal(QPoint(0, label->height())); };
    addKeys({QKeySequence(Qt::Key_F10), QKeySequence(Qt::ALT | Qt::Key_M)},
            [this, menuLabel, below] { m_mainMenu->popup(below(menuLabel)); });
    addKeys({QKeySequence(Qt::ALT | Qt::Key_L)},
            [this, lotteryLabel, below] { m_lotteryMenu->popup(below(lotteryLabel)); });
    // A button that is off (no forecast running, or one running) ignores its key as it ignores a click.
    addKeys({QKeySequence(Qt::Key_F9)}, [this] { m_runBox->forecastButton()->click(); });
    addKeys({QKeySequence(Qt::SHIFT | Qt::Key_F9)}, [this] { m_runBox->stopButton()->click(); });
}

// Writes the texts again in the language of m_state. showEverything() calls it after a change of
// language, and also after one of lottery or draws, so it must be harmless to repeat.
void MainWindow::retranslate() {
    m_qtTranslations.apply(m_state.language);
    MessageBox::setLanguage(m_state.language);
    setWindowTitle(text(texts::mainWindowTitle()));
    m_calendar->setLocale(
        QLocale(m_state.language == Language::Russian ? QLocale::Russian : QLocale::English));
    const texts::MainWindowTexts& words = texts::mainWindowTexts();
    m_topBar->retranslate();
    // These captions were stored by buildMenus(); an item added without one has to be given its
    // text separately.
    for (const auto& [item, caption] : m_menuItemCaptions) {
        item->setText(text(*caption));
    }
    retranslateFilterResultBox(words);
    retranslateCalendarAndFrequency(words);
    m_runBox->retranslate();
    retranslateHelpImages();
    for (int index = 0; index < m_pages->count(); ++index) {
        // The texts are found by the page's objectName, so renaming a page cuts it off from them.
        // A page with no entry keeps the tab caption it has.
        if (const auto* sheet = texts::findTabSheetText(m_pages->widget(index)->objectName().toStdString())) {
            m_pages->setTabText(index, text(sheet->caption));
            m_pages->setTabToolTip(index, text(sheet->hint));
        }
    }
    for (FilterPage* page : m_filterPages) {
        // The link is what makes the label send linkActivated, which leads to saveFocusFile(). Its
        // target is not read there, so the word in it does not matter.
        page->saveLabel()->setText(QString("<a href=\"save\" style=\"color:#800000\">%1</a>")
                                       .arg(text(texts::filterPageSaveLink())));
        page->saveLabel()->setToolTip(m_topBar->saveHint());
    }
    m_filters->retranslate();
    m_drawTable->retranslate();
    m_helpBox->retranslate(m_state.language);
    m_numberPage->retranslate();
    m_results->retranslate();
    m_luckPage->retranslate();
    m_setupStrength->retranslate();
    retranslateTipsItem(m_tipsItem, m_state.language);
    // Comes after all the setText() calls, which replace the captions together with their mnemonic
    // marks. Marks set any earlier would be lost.
    assignMnemonics(m_mainMenu);
    // The lottery captions are not rewritten here, but the marks can be given again without
    // doubling, because the old ones are taken out first.
    assignLotteryMnemonics(m_lotteryMenu);
}

void MainWindow::retranslateFilterResultBox(const texts::MainWindowTexts& words) {
    m_filterResultBox->setTitle(text(words.filterResultBox));
    setCaptionAndHint(m_runEveryEnabled, words.runEveryEnabled);
    setCaptionAndHint(m_overlayButton, words.overlayButton);
    setCaptionAndHint(m_printButton, words.printPreview);
    m_figures->bandUp()->setToolTip(text(words.bandUpHint));
    m_figures->bandDown()->setToolTip(text(words.bandDownHint));
    m_figures->band()->setToolTip(text(words.bandHint));
    m_weekdayHeading->setText(text(words.weekdayHeading));
    m_figures->weekdayBox()->setToolTip(text(words.weekdayBoxHint));
    m_figures->hitCount()->setToolTip(text(words.hitCountHint));
    m_figures->passedDraws()->setToolTip(text(words.passedDrawsHint));
}

void MainWindow::retranslateCalendarAndFrequency(const texts::MainWindowTexts& words) {
    m_calendarBox->setTitle(text(words.forecastDateBox));
    m_frequencyTool->setToolTip(text(words.frequencyToolHint));
    m_frequencyDrawsBefore->setText(text(words.frequencyDrawsBefore));
    m_frequencyDrawsAfter->setText(text(words.frequencyDrawsAfter));
    m_frequencyButton->setText(text(words.frequencyButton));
}

// The pages, the draw table and the additional numbers panel give their own help images the hint; the
// filter pages' ones are given here.
void MainWindow::retranslateHelpImages() {
    const QString hint = text(texts::helpImageHint());
    for (QWidget* image : {m_overlayHelp, m_weekdayHelp, m_dateHelp}) {
        image->setToolTip(hint);
    }
    for (FilterPage* page : m_filterPages) {
        page->helpImage()->setToolTip(hint);
    }
}

void MainWindow::setCaptionAndHint(QAbstractButton* button, const CaptionAndHint& words) const {
    button->setText(text(words.caption));
    button->setToolTip(text(words.hint));
}

// Has the session read its files again; only the problems are dealt with here, as the controls are
// refreshed through onSessionChanged(). Before the first show the problems are put aside, since a
// message box would otherwise come up ahead of its window.
void MainWindow::reload() {
    const std::vector<Error> problems = m_session.reload();
    if (m_windowShown) {
        reportProblems(problems);
    } else {
        keepStartProblems(problems);
    }
}

// A change of lottery, language or draws is answered by showEverything() alone. The smaller
// changes do not exclude one another: a set with both Target and FocusFile moves the forecast date
// and also updates the file name.
void MainWindow::onSessionChanged(const ChangeSet& changes) {
    // A new lottery, language or set of draws (a reload reads them all) touches every part of the window.
    if (changes.has(Change::Lottery) || changes.has(Change::Language) || changes.has(Change::Draws)) {
        showEverything();
        return;
    }
    // Several filters changed at once (every filter switched off): their rows show the settings again.
    if (changes.has(Change::Settings)) {
        m_filters->applySettingsToControls();
    }
    if (changes.has(Change::Target)) {
        showTarget();
    }
    if (changes.has(Change::FocusFile)) {
        m_topBar->showFocusFileInUse();
    }
    if (changes.has(Change::Job)) {
        m_runBox->followJob();
    }
    // Both changes bear on the import items: a job may lock them, and the history decides whether
    // there is an import to undo.
    if (changes.has(Change::Job) || changes.has(Change::History)) {
        enableImportItems();
    }
}

// Moves the forecast row and date in the draw table, the additional panel, the forecast box and
// the calendar. The filters and the chart are left as they are; a caller that needs them redrawn
// does so itself.
void MainWindow::showTarget() {
    m_drawTable->setForecastRow(m_state.forecastRow);
    m_additionalPanel->setForecastCaption(shownDate(m_state.forecastDate, m_state.shortDateFormat));
    setForecastCaptions();
}

// Brings the whole window in line with m_state and ends on the static page. The settings reach the
// controls before the filters run, and the results kept from earlier are dropped, as they may
// belong to other draws or another lottery. It also runs inside the constructor, before the window
// is shown, so nothing here may rely on a visible window.
void MainWindow::showEverything() {
    m_topBar->showLottery();
    retranslate();
    m_topBar->showFocusFileInUse();
    setLotteryMenuChecks();
    m_filters->applySettingsToControls();
    m_numberPage->applyChosenNumbers();
    m_numberPage->applyVisibility();
    // The grid is filled before the forecast row is set, because that row refers to the draws just
    // put in.
    m_drawTable->fill();
    m_drawTable->setForecastRow(m_state.forecastRow);
    m_figures->showFilterCaption(text(texts::filterNotSelected()));
    setForecastCaptions();
    m_figures->setWeekdayPointsWanted(false);
    m_figures->showStatus(text(texts::focusFileLoading()), true);
    m_filters->runEveryEnabledFilter();
    m_figures->showStatus(text(texts::statisticsFileLoaded()), false);
    m_filters->drawOverlay();
    clearToTarget(*m_chart, m_state);
    m_filters->setAllButtonsNormal();
    // A forecast made earlier and the combinations left from it no longer belong to what is on
    // screen, so both are dropped.
    m_forecast->forget();
    clearRemainingCombinations();
    m_chart->resetAxisToDraws(m_state.drawsStored());
    m_figures->clearProgress();
    m_figures->showFiltersApplied(0);
    m_filters->updateEnabledCount();
    m_figures->showHitCount("-");
    m_filters->forgetStrength();
    m_setupStrength->settingsChanged();
    m_filters->applyLotteryShape();
    m_pages->setTabVisible(m_pages->indexOf(m_sixNumbersPage), m_state.numbersPerDraw == 6);
    // Choosing the page that is already open sends no currentChanged, so pageShown() is called by
    // hand in that case. Otherwise the signal calls it, and a direct call as well would run it
    // twice.
    if (m_pages->currentIndex() == staticPageIndex) {
        pageShown(staticPageIndex);
    } else {
        m_pages->setCurrentIndex(staticPageIndex);
    }
    enableImportItems();
    // During the first reload the notebook has no session yet; the constructor gives it one
    // afterwards, and it takes its text then.
    if (m_windowShown) {
        m_notebook->loadFromState();
    }
}

// Adds the problems not yet kept. Two count as the same when they read the same in the current
// language. The test looks at the list as it grows, so a repeat within the new problems is dropped
// too: with A kept, the problems A, B and B leave A and B.
void MainWindow::keepStartProblems(const std::vector<Error>& problems) {
    // The first reload reads dat.ini again after the program folder was opened: a damaged file is told once.
    const auto told = [this](const Error& problem) {
        return std::any_of(m_startProblems.begin(), m_startProblems.end(), [&](const Error& kept) {
            return kept.describe(m_state.language) == problem.describe(m_state.language);
        });
    };
    for (const Error& problem : problems) {
        if (!told(problem)) {
            m_startProblems.push_back(problem);
        }
    }
}

// Fits the window to the lottery in use, at the first show and after a change of lottery. Both
// callers have reloaded before, and it relies on that: it reads the draws and the forecast row but
// does not fill the grid.
void MainWindow::screenAdaptation() {
    // The grid's columns and headings already follow the lottery: the reload before this filled it.
    m_pages->setTabVisible(m_pages->indexOf(m_sixNumbersPage), m_state.numbersPerDraw == 6);
    m_filters->applyLotteryShape();
    focusForecastRow();
    m_filters->setAllButtonsNormal();
    setForecastCaptions();
    m_topBar->greet();
    m_filters->drawOverlay();
    m_filters->hideBandControls();
    clearToTarget(*m_chart, m_state);
}

// Puts the grid's focus on the forecast draw, or on the last stored draw when the forecast one has
// no row yet. With 100 draws stored, forecast row 101 focuses row 100 in column 3, while forecast
// row 80 focuses row 80 itself in column 2.
void MainWindow::focusForecastRow() {
    if (m_state.drawsStored() < m_state.forecastRow) {
        m_drawTable->setGridFocus(m_state.drawsStored(), 3);
    } else {
        m_drawTable->setGridFocus(m_state.forecastRow, 2);
    }
}

// The box title and the bold label are made from the same date string, so they cannot differ. The
// calendar is moved along with them.
void MainWindow::setForecastCaptions() {
    const std::string forecastDate = shownDate(m_state.forecastDate, m_state.shortDateFormat);
    m_forecastBox->setTitle(text(texts::forecastGroupCaption(forecastDate)));
    m_forecastDate->setText(QString::fromStdString(forecastDate));
    showForecastDateOnCalendar();
}

// Switches off the controls that would change what a running forecast works on, and on again
// afterwards. The page control itself stays on, so the user can still turn the pages.
void MainWindow::lockInputs(bool locked) {
    // This takes the lock from the run box and not from the argument, because it is also called
    // where there is no argument. The run box must therefore already hold its new state when it
    // sends inputLockChanged.
    enableImportItems();
    m_topBar->setInputLocked(locked);
    const bool enabled = !locked;
    m_calendar->setEnabled(enabled);
    m_numberPage->setEnabled(enabled);
    m_filters->setInputEnabled(enabled);
    m_drawTable->setEditingEnabled(enabled);
    for (QAction* item : m_lotteryMenu->actions()) {
        item->setEnabled(enabled);
    }
    // A disabled action ignores its shortcut too, so these commands are off for the keyboard as
    // well as for the mouse.
    for (QAction* item : {m_openFocusItem, m_saveDrawsItem, m_languageItems[0], m_languageItems[1]}) {
        item->setEnabled(enabled);
    }
}

void MainWindow::enableImportItems() {
    const bool locked = m_runBox->inputLocked();
    m_importItem->setEnabled(!locked);
    // Undo also needs an import to take back, so with a count of 0 it stays off even when nothing
    // is locked.
    m_undoImportItem->setEnabled(!locked && m_session.importsToUndo() > 0);
}

void MainWindow::showForecastDateOnCalendar() {
    // Without a forecast date the calendar keeps the selection it has.
    if (const auto& date = m_state.forecastDate) {
        // Holds back the calendar's signals while the date is set, so that showing a date cannot
        // come back as a pick and run chooseForecastDate() again.
        const QSignalBlocker quiet(m_calendar);
        m_calendar->setSelectedDate(QDate(static_cast<int>(date->year()),
                                          static_cast<unsigned>(date->month()),
                                          static_cast<unsigned>(date->day())));
    }
}

// Ticks the item of the lottery in use and unticks the others; an unknown lottery leaves no tick
// at all. It is also the way to put the ticks right after a choice that was not carried out.
void MainWindow::setLotteryMenuChecks() {
    const LotteryKind* current = findLotteryKind(m_state.lotteryName);
    for (QAction* item : m_lotteryMenu->actions()) {
        item->setChecked(current != nullptr && item->objectName() == lotteryMenuItemName(*current));
    }
}

// Clears what the last pressed filter left behind and gives the chart the titles of the new page.
// It runs on each turn of a page, and is called directly when the open page stays the same but has
// to be set up afresh.
void MainWindow::pageShown(int index) {
    QWidget* page = m_pages->widget(index);
    if (page == nullptr) {
        return;
    }
    const auto* sheetTexts = texts::findTabSheetText(page->objectName().toStdString());
    const bool filterSheet = qobject_cast<FilterPage*>(page) != nullptr;
    if (filterSheet && sheetTexts != nullptr) {
        // `TabSheet16` gets its title like the others, but its chart is not cleared and its foot
        // is left alone.
        if (page->objectName() != "TabSheet16") {
            clearToTarget(*m_chart, m_state);
            m_chart->procTextTitleChart(text(sheetTexts->chartFoot));
        }
        m_chart->setChartTitle(text(sheetTexts->chartTitle));
    }
    if (m_windowShown) {
        m_filters->setAllButtonsNormal();
    }
    // The number page has drawn its own chart and caption by now.
    const bool numberPage = page == m_numberPage;
    if (!numberPage) {
        m_figures->showFilterCaption(text(texts::filterCaptionPrefix()));
    }
    m_figures->showHitCount("--");
    m_filters->forgetStrength();
    m_filters->repaintNumberLineYellow();
    // An empty list takes the weekday points of the page before off the chart; the number page
    // looks after its own.
    if (!numberPage) {
        m_chart->showWeekdayPoints({});
    }
    // The help box is made later than the connection that leads here, so a call during the
    // building of the window would find none.
    if (m_helpBox != nullptr) {
        m_helpBox->hide();
    }
}

// Opens the filter's page and presses its button, so the result is that of a click by the user. A
// filter with no row, or whose button is off, is ignored.
void MainWindow::showFilter(int filter) {
    FilterRow* row = m_filters->bindings().rowOf(filter);
    if (row == nullptr || !row->button()->isEnabled()) {
        return;
    }
    // The page has to be turned before the click: pageShown() resets the buttons, the caption and
    // the counts, and would wipe the filter's result if it came afterwards.
    for (FilterPage* page : m_filterPages) {
        if (page->isAncestorOf(row)) {
            m_pages->setCurrentIndex(m_pages->indexOf(page));
        }
    }
    // The choice comes from the setup strength window, so the main window is brought forward
    // before its button takes the focus.
    activateWindow();
    row->button()->click();
    row->button()->setFocus();
}

// The change goes in stages: settle unsaved work, have the session take the new lottery, then read
// its files and fit the window. Each early return leaves the old lottery in place.
void MainWindow::chooseLottery(const QString& menuItem) {
    const LotteryKind* kind = nullptr;
    for (const LotteryKind& candidate : lotteryKinds) {
        if (lotteryMenuItemName(candidate) == menuItem) {
            kind = &candidate;
        }
    }
    if (kind == nullptr) {
        return;
    }
    if (!m_unsavedWork->settle(UnsavedWorkGuard::Scope::DrawsAndSettings)) {
        // Qt flips the tick of a checkable item before it calls the handler. The ticks are
        // therefore set again from the lottery still in use, or the menu would show the one that
        // was not taken. The same holds after a failed write.
        setLotteryMenuChecks();
        return;
    }
    if (const Status written = m_session.chooseLottery(*kind); !written) {
        setLotteryMenuChecks();
        reportProblems({written.error()});
        return;
    }
    reload();
    screenAdaptation();
    // Comes after the reload, which fills the notebook again through showEverything(); emptied
    // earlier, it would get its text back.
    m_notebook->clear();
    m_session.rememberSavedSetup(); // the notebook emptied for the new lottery is no change of the user's
}

// The question about unsaved work comes first, because the reload at the end reads the focus file
// and the draws again and would replace whatever is only on screen.
void MainWindow::chooseLanguage(Language language) {
    if (!m_unsavedWork->settle(UnsavedWorkGuard::Scope::DrawsAndSettings)) {
        return;
    }
    if (const Status written = m_session.chooseLanguage(language); !written) {
        reportProblems({written.error()});
    }
    // A setup the question saved is the one on screen: the switch reads it back instead of the one it
    // replaced.
    m_session.useFocusFile(m_unsavedWork->settledInto());
    reload();
}

// Moves the forecast to the picked date. The target may be a draw already stored, to compare a
// forecast with its result, or the one after the last; the grid and the chart marker are placed
// accordingly.
void MainWindow::chooseForecastDate(const QDate& date) {
    clearRemainingCombinations();
    const auto picked = toYearMonthDay(date);
    const auto target = m_session.chooseForecastDate(picked);
    if (!target) {
        MessageBox::information(this, text(texts::wrongForecastDate()));
        // The pick has already moved the calendar's selection, so it is put back on the date still
        // in force.
        showForecastDateOnCalendar();
        return;
    }
    // The kept forecast was made for the date before: its winners labels must not list it under this one.
    m_results->setForecastAvailable(false);
    // With 100 draws stored, row 80 is a past draw, while row 101 has no result yet.
    const bool pastDraw = target->forecastRow <= m_state.drawsStored();
    if (pastDraw) {
        m_drawTable->scrollRowToTop(target->forecastRow);
    }
    clearToTarget(*m_chart, m_state);
    m_figures->clearCounts("-");
    if (MessageBox::question(this, text(texts::switchOffAllFiltersQuestion()))) {
        m_filters->switchAllFiltersOff();
    }
    m_pages->setCurrentIndex(0);
    const double drawsStored = m_state.drawsStored();
    // The first two values run from the draw before the target to one past the last stored: with
    // 100 draws and row 80 they are 79 and 101, and for the coming draw 100 and 101.
    m_chart->setMarker(pastDraw ? ChartRectangle{m_state.forecastRow - 1.0, drawsStored + 1, 1, 0}
                                : ChartRectangle{drawsStored, drawsStored + 1, 1, 0});
    // A coming draw has no row to stand on, so the last stored one gets the focus.
    m_drawTable->setGridFocus(pastDraw ? m_state.forecastRow : m_state.drawsStored(), 2);
}

bool MainWindow::filterSettingsUnsaved() const {
    return m_session.setupUnsaved();
}

bool MainWindow::drawEditsUnsaved() const {
    return m_drawTable->hasUnsavedEdits();
}

void MainWindow::saveFocusFile() {
    m_unsavedWork->saveFocusFileAs();
}

// Looks for focus files before asking about unsaved work, so a user with nothing to open is not
// troubled with a question. Picking a file only tells the session which one to use; its contents
// arrive with the reload.
void MainWindow::openFocusFile() {
    const auto folder = m_session.focusFileFolder();
    // The pattern also lets through names with something after the txt ending.
    const QStringList focusFiles =
        QDir(QString::fromStdString(folder.string())).entryList({"*.txt*"}, QDir::Files);
    if (focusFiles.isEmpty()) {
        clearRemainingCombinations();
        MessageBox::information(this, text(texts::noFocusFilesForLottery()));
        return;
    }
    if (!m_unsavedWork->settle(UnsavedWorkGuard::Scope::DrawsAndSettings)) {
        return;
    }
    clearRemainingCombinations();
    const QString fileName = FileDialog::openFileName(this, text(texts::focusFileOpenDialogTitle()),
                                                      QString::fromStdString(folder.string()));
    if (!fileName.isEmpty()) {
        m_session.useFocusFile(fileName.toStdString());
    }
    setWindowTitle(text(texts::mainWindowTitleAfterOpen()));
    reload();
    clearToTarget(*m_chart, m_state);
    m_chart->procTextTitleChart({});
    m_figures->clearProgress();
    // The name is taken from m_state after the reload and not from the dialog, so it is that of
    // the file in use even when the dialog was cancelled.
    m_topBar->showFocusFileName(QString::fromStdString(m_state.focusFile.filename().string()));
}

// Goes from choosing a file through the preview to storing the draws. No draws are stored until
// the dialog is accepted, so leaving at either dialog leaves them as they were.
void MainWindow::importDraws() {
    if (!m_unsavedWork->settle(UnsavedWorkGuard::Scope::DrawsAndSettings)) {
        return;
    }
    const QString fileName = FileDialog::openFileName(this, text(texts::importFileDialogTitle()),
                                                      QString::fromStdString(m_state.dataFolder.string()),
                                                      text(texts::importFileTypes()));
    if (fileName.isEmpty()) {
        return;
    }
    const std::filesystem::path file = fileName.toStdString();
    const auto preview = [this, file](std::optional<DateOrder> dateOrder) {
        // A history of many megabytes takes a moment to read.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        ImportPreview read = m_session.previewImport(file, dateOrder);
        QGuiApplication::restoreOverrideCursor();
        return read;
    };
    // The same function makes the first reading, with no date order given, and is handed to the
    // dialog for reading again with the order the user picks. It keeps its own copy of the path.
    ImportPreviewDialog dialog(preview(std::nullopt), preview, m_state.language, this);
    if (dialog.ask() != QDialog::Accepted) {
        return;
    }
    // Also after a refusal: a write that failed half way has put the old files back, and the window shows
    // what the files hold.
    Status imported;
    {
        // The import and the reload share one batch, so the window is not brought up to date
        // halfway between them. The inner block ends the batch before a failure is reported, and
        // the message then stands over a window already refreshed.
        const ChangeBatch together = m_session.batch();
        // The reading is taken from the dialog and not from the first preview, since the user may
        // have had the file read again with another date order.
        imported = m_session.importDraws(dialog.preview().reading, dialog.forced());
        reload();
    }
    if (!imported) {
        reportProblems({imported.error()});
    }
}

// Writes the stored draws to a file of the user's choice. Neither the session's draws nor its
// settings change, so no reload follows.
void MainWindow::exportDraws() {
    // Draw cells not yet saved are not in the stored draws the export writes: saved first, or left out.
    if (drawEditsUnsaved() && !m_unsavedWork->settle(UnsavedWorkGuard::Scope::DrawsAndSettings)) {
        return;
    }
    // For the lottery 5_28 this suggests 5_28.csv in the data folder.
    const auto suggested = m_state.dataFolder / (m_state.lotteryName + ".csv");
    const QString fileName = FileDialog::saveFileName(this, text(texts::exportFileDialogTitle()),
                                                      QString::fromStdString(suggested.string()),
                                                      text(texts::exportFileTypes()), "csv");
    if (fileName.isEmpty()) {
        return;
    }
    if (const Status written = m_session.exportDraws(fileName.toStdString()); !written) {
        reportProblems({written.error()});
    }
}

void MainWindow::undoImport() {
    // The count is tested first, so the question is not put when there is nothing to undo. It also
    // comes before the one about unsaved work: a user who says no here is not asked to save
    // anything.
    if (m_session.importsToUndo() == 0 || !MessageBox::question(this, text(texts::undoImportQuestion()))) {
        return;
    }
    if (!m_unsavedWork->settle(UnsavedWorkGuard::Scope::DrawsAndSettings)) {
        return;
    }
    Status undone;
    {
        // One batch for the undo and the reload, closed before any message, as in importDraws().
        // The reload runs after a failure too, so the window shows what the files then hold.
        const ChangeBatch together = m_session.batch();
        undone = m_session.undoImport();
        reload();
    }
    if (!undone) {
        reportProblems({undone.error()});
    }
}

// The one way to empty the results panel, shared by the signals of the number page and the filter
// controller and by the methods here that change the date, the file or the draws.
void MainWindow::clearRemainingCombinations() {
    m_results->clear();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Other changes, such as a new font or style, also arrive here and must not show or hide the
    // panel.
    if (event->type() != QEvent::WindowStateChange) {
        return;
    }
    // The panel of the number page goes with the window when it is minimised and comes back with it.
    if (isMinimized()) {
        m_additionalPanel->hide();
    } else if (m_pages->currentWidget() == m_numberPage) {
        m_additionalPanel->show();
    }
}

// Reached by the window's own button and by the menu's close item alike. An ignored event keeps
// the window open. The place is kept only after the question is settled, when the window is sure
// to close.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!m_unsavedWork->settle(UnsavedWorkGuard::Scope::DrawsAndSettings)) {
        event->ignore();
        return;
    }
    m_placement.keepWindowPlace();
    QMainWindow::closeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Qt sends this event again whenever the window is shown after being hidden; the set-up below
    // is for the first time only.
    if (m_windowShown) {
        return;
    }
    // Set before the calls below because pageShown() and reload() test it: from here on problems
    // are reported at once and the filter buttons are reset on a turn of the page.
    m_windowShown = true;
    m_placement.placeAtFirstShow();
    m_drawTable->setWindowShown(true);
    m_numberPage->setWindowShown(true);
    m_additionalPanel->setWindowShown(true);
    screenAdaptation();
    // The open sheet becomes visible with the window: its own title and foot replace the overlay's.
    pageShown(m_pages->currentIndex());
    if (!m_startProblems.empty()) {
        // A timer of 0 waits until control is back in the event loop. The message box runs a loop
        // of its own, and opened from here it would hold up this event while the window is still
        // coming up.
        QTimer::singleShot(0, this, [this] {
            reportProblems(m_startProblems);
            m_startProblems.clear();
        });
    }
}

// Puts all the problems into one box, one to a line, so that several do not open box after box; an
// empty list opens none. They are worded only now, so problems kept from the start come in the
// language in use when they are shown.
void MainWindow::reportProblems(const std::vector<Error>& problems) {
    if (problems.empty()) {
        return;
    }
    QStringList lines;
    for (const Error& problem : problems) {
        lines << QString::fromStdString(problem.describe(m_state.language));
    }
    MessageBox::information(this, lines.join("\n"));
}

} // namespace quorvex::ui
