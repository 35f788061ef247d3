#include "ui/main_window.h"

#include "app/lottery_kinds.h"
#include "filters/catalogue/catalogue.h"
#include "filters/registry.h"
#include "setups/focus_file.h"
#include "stats/forecast_target.h"
#include "texts/filter_texts.h"
#include "texts/forecast_texts.h"
#include "texts/main_window_texts.h"
#include "ui/clickable_label.h"
#include "ui/draw_table_panel.h"
#include "ui/file_dialog.h"
#include "ui/filter_chart_view.h"
#include "ui/filter_controller.h"
#include "ui/filter_row.h"
#include "ui/flags.h"
#include "ui/icons.h"
#include "ui/message_box.h"
#include "ui/number_line.h"
#include "ui/page_control.h"
#include "ui/pages/filter_page.h"
#include "ui/up_down.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace quorvex::ui {
namespace {

QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QLabel* namedLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QPushButton* namedButton(const char* name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    return button;
}

std::chrono::year_month_day toYearMonthDay(const QDate& date) {
    return std::chrono::year{date.year()} / std::chrono::month{static_cast<unsigned>(date.month())} /
           std::chrono::day{static_cast<unsigned>(date.day())};
}

constexpr int leftColumnWidth = 668;
constexpr int staticPageIndex = 2; // `TabSheet1`, the page a reload opens
constexpr QSize windowSize(1350, 712);

} // namespace

MainWindow::MainWindow(const QString& papkaProgrammy, QWidget* parent) : QMainWindow(parent) {
    setObjectName("TForm1");
    setWindowTitle(QString::fromUtf8(texts::mainWindowCaption));
    buildWidgets();
    m_startProblems = openProgramFolder(m_state, papkaProgrammy.toStdString());
    reload();
}

QString MainWindow::text(const LocalizedText& localized) const {
    return QString::fromStdString(localized.in(m_state.yazyk));
}

void MainWindow::buildWidgets() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    layout->addWidget(buildTopBar());

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    m_pages = new PageControl("PageControl1", central);
    m_chart = new FilterChartView(central);
    m_numberLine = new NumberLineView(central);
    left->addWidget(m_pages, 1);
    left->addWidget(buildFilterResultBox());
    auto* leftColumn = new QWidget(central);
    leftColumn->setFixedWidth(leftColumnWidth);
    leftColumn->setLayout(left);
    left->setContentsMargins(0, 0, 0, 0);
    body->addWidget(leftColumn);

    auto* right = new QVBoxLayout;
    right->addWidget(m_chart, 1);
    auto* bottom = new QHBoxLayout;
    m_drawTable = new DrawTablePanel(central);
    m_drawTable->setState(&m_state);
    bottom->addWidget(m_drawTable, 1);
    auto* dateColumn = new QVBoxLayout;
    auto* calendarBox = new QGroupBox(central);
    calendarBox->setObjectName("GroupBox5");
    auto* calendarLayout = new QVBoxLayout(calendarBox);
    calendarLayout->setContentsMargins(4, 4, 4, 4);
    m_calendar = new QCalendarWidget(calendarBox);
    m_calendar->setObjectName("MonthCalendar2");
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setFixedSize(250, 170);
    calendarLayout->addWidget(m_calendar);
    dateColumn->addWidget(calendarBox);
    dateColumn->addWidget(buildForecastBox());
    dateColumn->addStretch();
    bottom->addLayout(dateColumn);
    right->addLayout(bottom);
    body->addLayout(right, 1);
    layout->addLayout(body, 1);
    setCentralWidget(central);

    m_filters = new FilterController(this, m_state, m_hits, m_chart, m_numberLine);
    for (const TabSheetInfo& sheet : tabSheets()) {
        QWidget* page = nullptr;
        if (sheet.hasFilters) {
            auto* filterPage = new FilterPage(sheet, m_pages);
            if (sheet.name == "TabSheet13") {
                filterPage->addExtraWidget(buildFrequencyTool());
            }
            connect(filterPage->saveLabel(), &QLabel::linkActivated, this, &MainWindow::saveFocusFile);
            m_filters->addPage(filterPage);
            page = filterPage;
        } else {
            page = new QWidget(m_pages);
            page->setObjectName(qText(sheet.name));
        }
        m_pages->addTab(page, {});
    }
    m_filters->connectFrequencyTool(findChild<UpDown*>("UpDown26"), findChild<QPushButton*>("BitBtn277"));
    connect(m_filters, &FilterController::remainingCombinationsCleared, this,
            &MainWindow::clearRemainingCombinations);
    connect(m_pages, &PageControl::currentChanged, this, &MainWindow::pageShown);
    connect(m_calendar, &QCalendarWidget::clicked, this, &MainWindow::chooseForecastDate);
    connect(m_drawTable, &DrawTablePanel::chartHideRequested, this, [this] {
        m_chart->clearAllSeries(m_state.nomStrokiPrognoza, m_state.kolTirazzey());
        m_chart->hide();
    });
    connect(m_drawTable, &DrawTablePanel::drawTableWritten, this, &MainWindow::reload);
    connect(m_drawTable, &DrawTablePanel::gridSaveEnded, this, [this] {
        m_filters->runEveryEnabledFilter();
        m_filters->drawOverlay();
        m_chart->show();
        m_chart->setChartTitle({});
        m_chart->procTextTitleChart({});
    });
    connect(m_drawTable, &DrawTablePanel::importSaveEnded, this, [this] {
        m_chart->show();
        m_chart->clearAllSeries(m_state.nomStrokiPrognoza, m_state.kolTirazzey());
        m_filters->drawOverlay();
        m_chart->procTextTitleChart(text(texts::selectedFilterResultFoot()));
    });
    buildMenus();
    setFixedSize(windowSize);
}

QWidget* MainWindow::buildTopBar() {
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    const QString linkLook = "color: #000080; font-weight: bold;";
    auto* menuLabel = new ClickableLabel("StaticText23", bar);
    auto* aboutLabel = new ClickableLabel("StaticText106", bar);
    auto* notebookLabel = new ClickableLabel("StaticText138", bar);
    auto* lotteryLabel = new ClickableLabel("StaticText171", bar);
    for (QLabel* label : {static_cast<QLabel*>(menuLabel), static_cast<QLabel*>(aboutLabel),
                          static_cast<QLabel*>(notebookLabel), static_cast<QLabel*>(lotteryLabel)}) {
        label->setStyleSheet(linkLook);
        layout->addWidget(label);
    }
    connect(menuLabel, &ClickableLabel::clicked, this,
            [this, menuLabel] { m_mainMenu->popup(menuLabel->mapToGlobal(QPoint(0, menuLabel->height()))); });
    connect(lotteryLabel, &ClickableLabel::clicked, this, [this, lotteryLabel] {
        m_lotteryMenu->popup(lotteryLabel->mapToGlobal(QPoint(0, lotteryLabel->height())));
    });
    layout->addSpacing(20);
    auto* heading = namedLabel("StaticText14", bar);
    auto* caption = namedLabel("StaticText108", bar);
    QFont big = caption->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    caption->setFont(big);
    caption->setStyleSheet("color: #800000;");
    layout->addWidget(heading);
    layout->addWidget(caption);
    layout->addSpacing(20);
    layout->addWidget(namedLabel("Label87", bar));
    auto* focusName = namedLabel("Label8", bar);
    focusName->setStyleSheet("color: #000080;");
    layout->addWidget(focusName);
    layout->addStretch();
    auto* status = namedLabel("StaticText18", bar);
    status->setStyleSheet("color: #800000;");
    status->hide();
    layout->addWidget(status);
    auto* russian = new ClickableLabel("Image23", bar);
    russian->setPixmap(flagPixmap(Language::Russian));
    auto* english = new ClickableLabel("Image25", bar);
    english->setPixmap(flagPixmap(Language::English));
    connect(russian, &ClickableLabel::clicked, this, [this] { chooseLanguage(Language::Russian); });
    connect(english, &ClickableLabel::clicked, this, [this] { chooseLanguage(Language::English); });
    layout->addWidget(russian);
    layout->addWidget(english);
    return bar;
}

QWidget* MainWindow::buildFilterResultBox() {
    auto* box = new QGroupBox(this);
    box->setObjectName("GroupBox2");
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);

    auto* filterCaption = namedLabel("StaticText4", box);
    QFont bold = filterCaption->font();
    bold.setBold(true);
    filterCaption->setFont(bold);
    auto* hits = namedLabel("StaticText3", box);
    QFont big = bold;
    big.setPointSize(big.pointSize() + 3);
    hits->setFont(big);
    hits->setStyleSheet("color: #000080;");
    hits->setMinimumWidth(40);
    auto* band = namedLabel("StaticText168", box);
    band->setFrameShape(QFrame::Panel);
    band->setFrameShadow(QFrame::Sunken);
    band->setFixedWidth(34);
    band->setAlignment(Qt::AlignCenter);
    auto* bandUp = namedButton("BitBtn278", box);
    bandUp->setText("+");
    auto* bandDown = namedButton("BitBtn279", box);
    bandDown->setText("-");
    for (QPushButton* button : {bandUp, bandDown}) {
        button->setFixedSize(26, 22);
    }
    auto* firstRow = new QHBoxLayout;
    firstRow->addWidget(filterCaption, 1);
    firstRow->addWidget(band);
    firstRow->addWidget(bandUp);
    firstRow->addWidget(bandDown);
    firstRow->addSpacing(12);
    firstRow->addWidget(hits);
    grid->addLayout(firstRow, 0, 0, 1, 2);

    auto* secondRow = new QHBoxLayout;
    secondRow->addWidget(m_numberLine, 1);
    auto* passed = namedLabel("Label89", box);
    passed->setFont(bold);
    passed->setMinimumWidth(24);
    secondRow->addWidget(passed);
    grid->addLayout(secondRow, 1, 0, 1, 2);

    auto* thirdRow = new QHBoxLayout;
    thirdRow->addWidget(namedButton("BitBtn225", box));
    thirdRow->addWidget(namedButton("BitBtn275", box));
    auto* enabledCount = namedLabel("Label50", box);
    enabledCount->setFont(big);
    enabledCount->setStyleSheet("color: #800000;");
    thirdRow->addWidget(enabledCount);
    thirdRow->addStretch();
    auto* weekday = new QCheckBox(box);
    weekday->setObjectName("CheckBox241");
    thirdRow->addWidget(weekday);
    thirdRow->addWidget(namedLabel("Label48", box));
    auto* weekdayHelp = new ClickableLabel("Image16", box);
    weekdayHelp->setPixmap(helpImage(box));
    thirdRow->addWidget(weekdayHelp);
    thirdRow->addStretch();
    auto* print = namedButton("BitBtn312", box);
    connect(print, &QPushButton::clicked, m_chart, &FilterChartView::printPreview);
    thirdRow->addWidget(print);
    auto* save = new ClickableLabel("Image13", box);
    save->setPixmap(saveImage(box));
    connect(save, &ClickableLabel::clicked, this, &MainWindow::saveFocusFile);
    thirdRow->addWidget(save);
    auto* resultHelp = new ClickableLabel("Image56", box);
    resultHelp->setPixmap(helpImage(box));
    thirdRow->addWidget(resultHelp);
    grid->addLayout(thirdRow, 2, 0, 1, 2);
    return box;
}

QWidget* MainWindow::buildForecastBox() {
    m_forecastBox = new QGroupBox(this);
    m_forecastBox->setObjectName("GroupBox1");
    auto* layout = new QGridLayout(m_forecastBox);
    layout->setContentsMargins(6, 4, 6, 4);
    auto* date = namedLabel("StaticText279", m_forecastBox);
    QFont bold = date->font();
    bold.setBold(true);
    date->setFont(bold);
    date->setStyleSheet("color: #000080;");
    layout->addWidget(date, 0, 0);
    // The forecast itself is wired up with the number page; its controls keep their places here.
    auto* combine = namedButton("BitBtn17", m_forecastBox);
    combine->setEnabled(false);
    layout->addWidget(combine, 0, 1);
    auto* progress = new QProgressBar(m_forecastBox);
    progress->setObjectName("ProgressBar1");
    progress->setTextVisible(false);
    progress->setFixedHeight(10);
    layout->addWidget(progress, 1, 0, 1, 2);
    auto* counters = new QHBoxLayout;
    for (const char* name : {"Label49", "StaticText6", "StaticText8"}) {
        auto* label = namedLabel(name, m_forecastBox);
        label->setText(name == std::string_view("Label49") ? "0" : "-");
        counters->addWidget(label);
    }
    layout->addLayout(counters, 2, 0, 1, 2);
    return m_forecastBox;
}

QWidget* MainWindow::buildFrequencyTool() {
    auto* box = new QGroupBox(this);
    box->setObjectName("GroupBox8");
    auto* layout = new QGridLayout(box);
    layout->addWidget(namedLabel("Label90", box), 0, 0, 1, 3);
    auto* display = namedLabel("StaticText11", box);
    display->setFixedSize(30, 20);
    display->setAlignment(Qt::AlignCenter);
    display->setFrameShape(QFrame::Panel);
    display->setFrameShadow(QFrame::Sunken);
    auto* upDown = new UpDown("UpDown26", display, box);
    upDown->setRange(1, 40);
    upDown->setPosition(10);
    layout->addWidget(display, 1, 0);
    layout->addWidget(upDown, 1, 1);
    layout->addWidget(namedLabel("Label91", box), 1, 2);
    layout->addWidget(namedButton("BitBtn277", box), 2, 0, 1, 3);
    return box;
}

void MainWindow::buildMenus() {
    m_lotteryMenu = new QMenu(this);
    m_lotteryMenu->setObjectName("PopupMenu6");
    for (std::size_t index = 0; index < lotteryKinds.size(); ++index) {
        const LotteryKind& kind = lotteryKinds[index];
        QAction* item = m_lotteryMenu->addAction(qText(kind.caption));
        item->setObjectName(qText(kind.menuItem));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, name = item->objectName()] { chooseLottery(name); });
        // `N10` parts the 5-number kinds from the 6-number ones; `N21` closes the menu.
        const bool lastFiveNumberKind =
            index + 1 < lotteryKinds.size() && lotteryKinds[index + 1].kolChisel != kind.kolChisel;
        if (lastFiveNumberKind) {
            m_lotteryMenu->addSeparator()->setObjectName(qText(lotteryMenuSeparators[0].menuItem));
        }
    }
    m_lotteryMenu->addSeparator()->setObjectName(qText(lotteryMenuSeparators[1].menuItem));

    m_mainMenu = new QMenu(this);
    m_mainMenu->setObjectName("PopupMenu4");
    const auto addItem = [this](const char* name, auto handler) {
        QAction* item = m_mainMenu->addAction(QString());
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, handler);
        return item;
    };
    addItem("N26", &MainWindow::openFocusFile);
    addItem("N25", &MainWindow::saveFocusFile);
    addItem("N9", [this] { m_drawTable->saveGrid(); });
    m_mainMenu->addSeparator();
    addItem("N12", &MainWindow::close);
}

void MainWindow::retranslate() {
    setWindowTitle(text(texts::mainWindowTitle()));
    m_calendar->setLocale(QLocale(m_state.yazyk == Language::Russian ? QLocale::Russian : QLocale::English));
    for (const texts::ControlText& entry : texts::mainWindowControlTexts()) {
        QObject* control = findChild<QObject*>(qText(entry.control));
        const QString value = text(entry.text);
        if (auto* action = qobject_cast<QAction*>(control)) {
            entry.kind == texts::ControlTextKind::Caption ? action->setText(value)
                                                          : action->setToolTip(value);
        } else if (auto* widget = qobject_cast<QWidget*>(control)) {
            if (entry.kind == texts::ControlTextKind::Hint) {
                widget->setToolTip(value);
            } else if (auto* label = qobject_cast<QLabel*>(widget)) {
                label->setText(value);
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                button->setText(value);
            } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                group->setTitle(value);
            }
        }
    }
    for (int index = 0; index < m_pages->count(); ++index) {
        if (const auto* sheet = texts::findTabSheetText(m_pages->widget(index)->objectName().toStdString())) {
            m_pages->setTabText(index, text(sheet->caption));
        }
    }
    for (auto* page : findChildren<FilterPage*>()) {
        page->saveLabel()->setText(QString("<a href=\"save\" style=\"color:#800000\">%1</a>")
                                       .arg(m_state.yazyk == Language::Russian ? "сохр." : "save"));
        page->saveLabel()->setToolTip(findChild<QLabel*>("Image13")->toolTip());
    }
    m_filters->retranslate();
    m_drawTable->retranslate();
}

void MainWindow::reload() {
    std::vector<Error> problems = reloadProgramState(m_state);
    findChild<QLabel*>("StaticText14")->setText(text(texts::lotteryHeading()));
    findChild<QLabel*>("StaticText108")->setText(QString::fromStdString(lotteryCaption(m_state)));
    retranslate();
    findChild<QLabel*>("Label8")->setText(
        m_state.usesStartupFocusFile() ? QString()
                                       : QString::fromStdString(m_state.fileFokusirovki.filename().string()));
    setLotteryMenuChecks();
    m_filters->applySettingsToControls();
    m_drawTable->fill();
    m_drawTable->setForecastRow(m_state.nomStrokiPrognoza);
    findChild<QLabel*>("StaticText4")->setText(text(texts::filterNotSelected()));
    setForecastCaptions();
    findChild<QCheckBox*>("CheckBox241")->setChecked(false);
    auto* status = findChild<QLabel*>("StaticText18");
    status->setText(text(texts::focusFileLoading()));
    status->show();
    m_filters->runEveryEnabledFilter();
    status->hide();
    status->setText(text(texts::statisticsFileLoaded()));
    m_filters->drawOverlay();
    m_chart->clearAllSeries(m_state.nomStrokiPrognoza, m_state.kolTirazzey());
    m_filters->setAllButtonsNormal();
    clearRemainingCombinations();
    m_chart->procReloadChartToNTirazzey(m_state.kolTirazzey());
    findChild<QProgressBar*>("ProgressBar1")->setValue(0);
    findChild<QLabel*>("Label49")->setText("0");
    m_filters->updateEnabledCount();
    findChild<QLabel*>("StaticText3")->setText("-");
    m_filters->applyLotteryShape();
    m_pages->setTabVisible(m_pages->indexOf(findChild<QWidget*>("TabSheet9")), m_state.kolChisel == 6);
    if (m_pages->currentIndex() == staticPageIndex) {
        pageShown(staticPageIndex);
    } else {
        m_pages->setCurrentIndex(staticPageIndex);
    }
    if (m_formPokazana) {
        reportProblems(problems);
    } else {
        m_startProblems.insert(m_startProblems.end(), problems.begin(), problems.end());
    }
}

void MainWindow::screenAdaptation() {
    m_drawTable->fill();
    m_drawTable->setForecastRow(m_state.nomStrokiPrognoza);
    m_pages->setTabVisible(m_pages->indexOf(findChild<QWidget*>("TabSheet9")), m_state.kolChisel == 6);
    m_filters->applyLotteryShape();
    focusForecastRow();
    m_filters->setAllButtonsNormal();
    setForecastCaptions();
    m_filters->drawOverlay();
    m_filters->hideBandControls();
    m_chart->clearAllSeries(m_state.nomStrokiPrognoza, m_state.kolTirazzey());
}

void MainWindow::focusForecastRow() {
    if (m_state.kolTirazzey() < m_state.nomStrokiPrognoza) {
        m_drawTable->proc_SetGridFocus(m_state.kolTirazzey(), 3);
    } else {
        m_drawTable->proc_SetGridFocus(m_state.nomStrokiPrognoza, 2);
    }
}

void MainWindow::setForecastCaptions() {
    m_forecastBox->setTitle(text(texts::forecastGroupCaption(m_state.dataPrognoza)));
    findChild<QLabel*>("StaticText279")->setText(QString::fromStdString(m_state.dataPrognoza));
    if (const auto date = m_state.shortDateFormat.parse(m_state.dataPrognoza)) {
        const QSignalBlocker quiet(m_calendar);
        m_calendar->setSelectedDate(QDate(static_cast<int>(date->year()),
                                          static_cast<unsigned>(date->month()),
                                          static_cast<unsigned>(date->day())));
    }
}

void MainWindow::setLotteryMenuChecks() {
    const LotteryKind* current = findLotteryKind(m_state.nameLotery);
    for (QAction* item : m_lotteryMenu->actions()) {
        item->setChecked(current != nullptr && item->objectName() == qText(current->menuItem));
    }
}

void MainWindow::pageShown(int index) {
    QWidget* page = m_pages->widget(index);
    if (page == nullptr) {
        return;
    }
    const auto* sheetTexts = texts::findTabSheetText(page->objectName().toStdString());
    const bool filterSheet = qobject_cast<FilterPage*>(page) != nullptr;
    if (filterSheet && sheetTexts != nullptr) {
        if (page->objectName() != "TabSheet16") {
            m_chart->clearAllSeries(m_state.nomStrokiPrognoza, m_state.kolTirazzey());
            m_chart->procTextTitleChart(text(sheetTexts->chartFoot));
        }
        m_chart->setChartTitle(text(sheetTexts->chartTitle));
    }
    if (m_formPokazana) {
        m_filters->setAllButtonsNormal();
    }
    findChild<QLabel*>("StaticText4")->setText(text(texts::filterCaptionPrefix()));
    findChild<QLabel*>("StaticText3")->setText("--");
    m_filters->repaintNumberLineYellow();
    m_chart->showWeekdayPoints({});
}

void MainWindow::chooseLottery(const QString& menuItem) {
    const LotteryKind* kind = nullptr;
    for (const LotteryKind& candidate : lotteryKinds) {
        if (qText(candidate.menuItem) == menuItem) {
            kind = &candidate;
        }
    }
    if (kind == nullptr) {
        return;
    }
    if (const Status written = quorvex::chooseLottery(m_state, *kind); !written) {
        setLotteryMenuChecks();
        reportProblems({written.error()});
        return;
    }
    reload();
    screenAdaptation();
}

void MainWindow::chooseLanguage(Language language) {
    if (const Status written = quorvex::chooseLanguage(m_state, language); !written) {
        reportProblems({written.error()});
    }
    reload();
}

void MainWindow::chooseForecastDate(const QDate& date) {
    clearRemainingCombinations();
    const auto picked = toYearMonthDay(date);
    const std::string d = m_state.shortDateFormat.format(picked);
    const auto target = forecastTargetForDate(m_state.draws, picked, m_state.shortDateFormat);
    if (!target) {
        MessageBox::information(this, text(texts::wrongForecastDate()));
        return;
    }
    m_state.nomStrokiPrognoza = target->nomStrokiPrognoza;
    m_state.dataPrognoza = target->dataPrognoza;
    const bool pastDraw = target->nomStrokiPrognoza <= m_state.kolTirazzey();
    if (pastDraw) {
        m_drawTable->scrollRowToTop(target->nomStrokiPrognoza);
    }
    m_chart->clearAllSeries(m_state.nomStrokiPrognoza, m_state.kolTirazzey());
    for (const char* name : {"StaticText6", "StaticText8", "StaticText3"}) {
        findChild<QLabel*>(name)->setText("-");
    }
    m_state.focus.arr_Filtry.cell(savedForecastDateRow, column::enabled) = d;
    if (MessageBox::question(this, text(texts::switchOffAllFiltersQuestion()))) {
        m_filters->switchAllFiltersOff();
    }
    m_pages->setCurrentIndex(0);
    const double kolTirazzey = m_state.kolTirazzey();
    m_chart->setMarker(pastDraw ? ChartRectangle{m_state.nomStrokiPrognoza - 1.0, kolTirazzey + 1, 1, 0}
                                : ChartRectangle{kolTirazzey, kolTirazzey + 1, 1, 0});
    m_drawTable->setForecastRow(m_state.nomStrokiPrognoza);
    setForecastCaptions();
    m_drawTable->proc_SetGridFocus(pastDraw ? m_state.nomStrokiPrognoza : m_state.kolTirazzey(), 2);
}

void MainWindow::saveFocusFile() {
    std::array<int, row28Spinners.size()> positions{};
    const auto stored = storedSpinnerPositions(m_state.focus.arr_Filtry);
    for (std::size_t index = 0; index < row28Spinners.size(); ++index) {
        const auto* upDown = findChild<UpDown*>(qText(row28Spinners[index].upDown));
        positions[index] =
            upDown != nullptr ? upDown->position() : stored[index].value_or(row28Spinners[index].position);
    }
    storeSpinnerPositions(m_state.focus.arr_Filtry, positions);
    const auto folder = m_state.papkaProgrammy / "bd" / m_state.nameLotery / "bd_filters";
    const QString fileName = FileDialog::saveFileName(this, text(texts::focusFileSaveDialogTitle()),
                                                      QString::fromStdString(folder.string()));
    auto* focusName = findChild<QLabel*>("Label8");
    if (fileName.isEmpty()) {
        MessageBox::information(this, text(texts::focusFileSaveCancelled()));
        focusName->clear();
    } else if (const Status written =
                   writeFocusFile(fileName.toStdString(), m_state.focus, m_state.shortDateFormat);
               !written) {
        reportProblems({written.error()});
    } else {
        MessageBox::information(this, text(texts::focusFileSaved()));
        focusName->setText(QFileInfo(fileName).fileName());
    }
    findChild<QProgressBar*>("ProgressBar1")->setValue(0);
}

void MainWindow::openFocusFile() {
    clearRemainingCombinations();
    const auto folder = m_state.papkaProgrammy / "bd" / m_state.nameLotery / "bd_filters";
    const QStringList focusFiles =
        QDir(QString::fromStdString(folder.string())).entryList({"*.txt*"}, QDir::Files);
    if (focusFiles.isEmpty()) {
        MessageBox::information(this, text(texts::noFocusFilesForLottery()));
        return;
    }
    const QString fileName = FileDialog::openFileName(this, text(texts::focusFileOpenDialogTitle()),
                                                      QString::fromStdString(folder.string()));
    if (!fileName.isEmpty()) {
        m_state.fileFokusirovki = fileName.toStdString();
    }
    setWindowTitle(text(texts::mainWindowTitleAfterOpen()));
    reload();
    m_chart->clearAllSeries(m_state.nomStrokiPrognoza, m_state.kolTirazzey());
    m_chart->procTextTitleChart({});
    findChild<QProgressBar*>("ProgressBar1")->setValue(0);
    findChild<QLabel*>("Label8")->setText(
        QString::fromStdString(m_state.fileFokusirovki.filename().string()));
}

void MainWindow::clearRemainingCombinations() {
    // The remaining-combinations display arrives with the forecast; nothing is shown yet.
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_formPokazana) {
        return;
    }
    m_formPokazana = true;
    m_drawTable->setWindowShown(true);
    screenAdaptation();
    // The open sheet becomes visible with the window: its own title and foot replace the overlay's.
    pageShown(m_pages->currentIndex());
    if (!m_startProblems.empty()) {
        QTimer::singleShot(0, this, [this] {
            reportProblems(m_startProblems);
            m_startProblems.clear();
        });
    }
}

void MainWindow::reportProblems(const std::vector<Error>& problems) {
    if (problems.empty()) {
        return;
    }
    QStringList lines;
    for (const Error& problem : problems) {
        lines << QString::fromStdString(problem.describe(m_state.yazyk));
    }
    MessageBox::information(this, lines.join("\n"));
}

} // namespace quorvex::ui
