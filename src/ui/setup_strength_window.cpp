/*
 * Runs the strength count of the current setup as a session job and shows the result in two tables
 * and a chart. popUp, settingsChanged and regained activation lead to countIfChanged, which calls
 * count if the setup differs from the one last counted. count gives the job a copy of the state
 * and starts a timer; pollCount then fetches the progress and finally the result, which showResult
 * draws. m_count stands for the job in hand, m_counted for the setup it was started with and
 * m_result for the figures on screen. A count ends in onFinished or onDropped unless a newer one
 * replaces it.
 */
#include "ui/setup_strength_window.h"

#include "filters/filter_settings.h"
#include "session/session.h"
#include "texts/filter_texts.h"
#include "texts/strength_texts.h"
#include "ui/filter_chart_view.h"
#include "ui/widget_helpers.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace quorvex::ui {
namespace {

// SortedItem keeps its key under this role. In column 0 the key is the filter number, which is
// read back when a row is activated.
constexpr int sortKeyRole = Qt::UserRole;
constexpr int filterNameColumn = 1;
// Serves as the interval of the progress timer and as the time limit of each round of events in
// waitForEnd.
constexpr int progressRefreshMilliseconds = 50;

// A cell that sorts by the number behind its text ("42 of 46 (91 %)" by 0.91).
class SortedItem : public QTableWidgetItem {
public:
    SortedItem(const QString& text, double key) : QTableWidgetItem(text) {
        setData(sortKeyRole, key);
        setFlags(flags() & ~Qt::ItemIsEditable);
    }
    // Compares numbers, because as text "10" would come before "9". A cell without a key counts as
    // 0.
    bool operator<(const QTableWidgetItem& other) const override {
        return data(sortKeyRole).toDouble() < other.data(sortKeyRole).toDouble();
    }
};

QTableWidget* namedTable(const char* name, int columns, QWidget* parent) {
    auto* table = new QTableWidget(0, columns, parent);
    table->setObjectName(name);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the next widget instead of walking through the cells.
    table->setTabKeyNavigation(false);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// Whether a count of `counted` still holds for `now`: the language and the notebook do not count.
bool sameSetup(const ProgramState& counted, const ProgramState& now) {
    // The comparison stops at the first difference, so the draws are compared only when everything
    // else matches.
    return counted.lotteryName == now.lotteryName && counted.focus.settings == now.focus.settings &&
           counted.focus.numbers == now.focus.numbers && counted.forecastRow == now.forecastRow &&
           counted.forecastDate == now.forecastDate && sameDraws(counted.draws, now.draws);
}

} // namespace

// Qt::Window makes this a window of its own although it has a parent, which still owns it.
SetupStrengthWindow::SetupStrengthWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), m_session(session) {
    setObjectName("SetupStrengthWindow");
    auto* layout = new QVBoxLayout(this);
    m_target = namedLabel("StrengthTarget", this);
    m_target->setWordWrap(true);
    layout->addWidget(m_target);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName("StrengthSplitter");
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(buildFilterBox());
    splitter->addWidget(buildWalkBox());
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    auto* bottom = new QHBoxLayout;
    m_status = namedLabel("StrengthStatus", this);
    m_status->setTextFormat(Qt::PlainText); // errors name the player's files
    m_progress = new QProgressBar(this);
    m_progress->setObjectName("StrengthProgress");
    m_progress->setFormat("%v / %m");
    m_countButton = namedButton("CountStrength", this);
    m_stopButton = namedButton("StopStrength", this);
    m_closeButton = namedButton("CloseStrength", this);
    bottom->addWidget(m_status, 1);
    bottom->addWidget(m_progress, 1);
    bottom->addWidget(m_countButton);
    bottom->addWidget(m_stopButton);
    bottom->addWidget(m_closeButton);
    layout->addLayout(bottom);
    connect(m_countButton, &QPushButton::clicked, this, &SetupStrengthWindow::count);
    connect(m_stopButton, &QPushButton::clicked, this, &SetupStrengthWindow::stop);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    closeOnEscape(this, [this] { close(); });
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(progressRefreshMilliseconds);
    connect(m_progressTimer, &QTimer::timeout, this, &SetupStrengthWindow::pollCount);
    // Both calls reach into labels, buttons, tables and the chart, so they have to wait until all
    // of these are built.
    setBusy(false);
    retranslate();
}

QWidget* SetupStrengthWindow::buildFilterBox() {
    m_filterBox = new QGroupBox(this);
    m_filterBox->setObjectName("StrengthFilterBox");
    auto* layout = new QVBoxLayout(m_filterBox);
    m_filters =
        namedTable("StrengthFilters", static_cast<int>(texts::filterStrengthColumns().size()), m_filterBox);
    m_filters->setSortingEnabled(true);
    m_filters->sortByColumn(0, Qt::AscendingOrder);
    // The name gives way first, so the figures stay in sight in a narrow window.
    m_filters->horizontalHeader()->setStretchLastSection(false);
    // This call sets every column, so it must come before the next one, which makes an exception
    // of the name column.
    m_filters->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_filters->horizontalHeader()->setSectionResizeMode(filterNameColumn, QHeaderView::Stretch);
    layout->addWidget(m_filters);
    // The window steps aside for the main one, where the chosen filter is shown; opened again it still
    // holds its count.
    const auto choose = [this](int row) {
        // The row is a position after sorting and no index into the result, so the filter number
        // is taken from the item itself. It is read before the window closes and the signal goes
        // out, as a receiver may cause the table to be refilled.
        if (const QTableWidgetItem* number = m_filters->item(row, 0)) {
            const int filter = number->data(sortKeyRole).toInt();
            close();
            emit filterChosen(filter);
        }
    };
    // Enter, or a double click where the style activates on it.
    connect(m_filters, &QTableWidget::cellActivated, this, [choose](int row, int) { choose(row); });
    return m_filterBox;
}

QWidget* SetupStrengthWindow::buildWalkBox() {
    m_walkBox = new QGroupBox(this);
    m_walkBox->setObjectName("WalkForwardBox");
    auto* layout = new QVBoxLayout(m_walkBox);
    m_total = namedLabel("WalkForwardTotal", m_walkBox);
    m_total->setWordWrap(true);
    QFont bold = m_total->font();
    bold.setBold(true);
    m_total->setFont(bold);
    layout->addWidget(m_total);
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(2, 2, 2, 2));
    // The view takes ownership of the chart, which is reached through m_chart->chart() from then
    // on.
    m_chart = new QChartView(chart, m_walkBox);
    m_chart->setObjectName("WalkForwardChart");
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setMinimumHeight(180);
    // Spare height is shared three parts to two between the chart and the table below it.
    layout->addWidget(m_chart, 3);
    m_targets =
        namedTable("WalkForwardTargets", static_cast<int>(texts::walkForwardColumns().size()), m_walkBox);
    layout->addWidget(m_targets, 2);
    return m_walkBox;
}

QString SetupStrengthWindow::text(const LocalizedText& localized) const {
    return QString::fromStdString(localized.in(m_session.state().language));
}

void SetupStrengthWindow::popUp() {
    // Placed on the first opening only, so a position and size the user has chosen survive closing
    // and reopening.
    if (!m_placed) {
        placeSmallWindow(this, parentWidget(), QSize(1280, 680), Qt::TopLeftCorner);
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
    m_filters->setFocus();
    // Activating the window can lead here a second time through changeEvent. Once a count has
    // started, m_counted matches the state and the second call does nothing.
    countIfChanged();
}

void SetupStrengthWindow::settingsChanged() {
    // A hidden window does not count; popUp makes up for changes missed in the meantime.
    if (isVisible()) {
        countIfChanged();
    }
}

void SetupStrengthWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The event comes when activation is gained and when it is lost; isActiveWindow picks out the
    // gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        countIfChanged();
    }
}

void SetupStrengthWindow::countIfChanged() {
    // m_counted is set when a count starts, so returning to the window does not restart one that
    // is still running. It also outlasts a stopped or failed count, which is therefore repeated
    // only after a change of the setup or by the count button.
    if (!m_counted || !sameSetup(*m_counted, m_session.state())) {
        count();
    }
}

void SetupStrengthWindow::count() {
    // A count of a setup that has changed since gives way to the new one.
    if (m_session.runningJob() == JobKind::SetupStrength) {
        // The session is freed first so that the new job can start. The replaced count emits no
        // finished signal of its own.
        m_session.stopJob();
    }
    // The copy is what the job reads: the main window may change the settings while it counts.
    auto state = std::make_shared<const ProgramState>(m_session.state());
    const auto job = m_session.startSetupStrength(state);
    if (!job) {
        // A forecast or its listing runs: counted when the window is come back to.
        if (running()) {
            // This window's earlier count was stopped above and nothing took its place. Dropping
            // it also clears m_counted, so the next activation tries again.
            onDropped();
        }
        return;
    }
    m_count = job;
    // The job and the later comparison share one copy, so the setup compared is exactly the one
    // that was counted.
    m_counted = state;
    // Taken from the copy, so the result line names the lottery that was counted even if the main
    // window has moved on to another.
    m_lottery = lotteryCaption(*state);
    // Without a result showResult only empties the window, so no old figures stand beside the
    // running count.
    m_result.reset();
    showResult();
    setBusy(true);
    m_progressTimer->start();
}

// Leaves m_count and the timer alone, so pollCount still collects what the interrupted job
// delivers. A result marked as cancelled is shown with the targets reached so far.
void SetupStrengthWindow::stop() {
    if (running()) {
        m_session.interruptJob();
    }
}

void SetupStrengthWindow::waitForEnd() {
    while (running()) {
        // The count ends only when the timer's pollCount runs on this thread, so the loop has to
        // handle events; merely waiting would never finish.
        QCoreApplication::processEvents(QEventLoop::AllEvents, progressRefreshMilliseconds);
    }
}

void SetupStrengthWindow::pollCount() {
    if (!m_count) {
        return;
    }
    // The result is asked for before the running job is looked at; the other way round, a job that
    // has just finished could be taken for a dropped one.
    if (auto result = m_session.takeJobResult(*m_count)) {
        onFinished(std::get<Result<SetupStrength>>(std::move(*result)));
        return;
    }
    // No result and no strength job in the session means that the count was ended from elsewhere,
    // so nothing more will come for m_count.
    if (m_session.runningJob() != JobKind::SetupStrength) {
        onDropped();
        return;
    }
    const JobProgress progress = m_session.jobProgress();
    if (const auto* strength = std::get_if<StrengthProgress>(&progress)) {
        showProgress(strength->done, strength->total);
    }
}

void SetupStrengthWindow::showProgress(int done, int total) {
    // With 12 of 46 done the bar reads "12 / 46". A total of 0 keeps it in Qt's busy display
    // without a figure.
    m_progress->setRange(0, total);
    m_progress->setValue(done);
}

void SetupStrengthWindow::onFinished(Result<SetupStrength> result) {
    m_count.reset();
    m_progressTimer->stop();
    setBusy(false);
    // setBusy(false) leaves the counting text in the status line, so each way out has to replace
    // it: here by the error, otherwise through showResult. After an error the tables stay empty,
    // since count has already reset m_result.
    if (!result) {
        m_status->setText(QString::fromStdString(result.error().describe(m_session.state().language)));
    } else {
        m_result = std::move(result.value());
        showResult();
    }
    // Emitted last, when the window already shows the outcome and no longer counts as busy.
    emit finished();
}

void SetupStrengthWindow::onDropped() {
    m_count.reset();
    // Forgetting the setup makes countIfChanged count again even though nothing in it has changed.
    m_counted.reset();
    m_progressTimer->stop();
    setBusy(false);
    m_status->clear();
    emit finished();
}

void SetupStrengthWindow::setBusy(bool busy) {
    m_countButton->setEnabled(!busy);
    m_stopButton->setEnabled(busy);
    m_progress->setVisible(busy);
    if (busy) {
        // A range from 0 to 0 shows Qt's busy display until the first poll brings real figures.
        m_progress->setRange(0, 0);
        m_status->setText(text(texts::countingStatus()));
    }
}

void SetupStrengthWindow::retranslate() {
    setWindowTitle(text(texts::setupStrengthCaption()));
    m_filterBox->setTitle(text(texts::enabledFiltersTitle()));
    m_walkBox->setTitle(text(texts::walkForwardTitle()));
    m_countButton->setText(text(texts::countAgainButton()));
    m_stopButton->setText(text(texts::stopCountButton()));
    m_closeButton->setText(text(texts::closeButton()));
    const auto headings = [this](QTableWidget* table, const std::vector<LocalizedText>& columns) {
        QStringList labels;
        for (const LocalizedText& column : columns) {
            labels << text(column);
        }
        table->setHorizontalHeaderLabels(labels);
    };
    headings(m_filters, texts::filterStrengthColumns());
    headings(m_targets, texts::walkForwardColumns());
    const std::pair<int, LocalizedText> columnHints[] = {{4, texts::allCombinationsHint()},
                                                         {5, texts::liftHint()}};
    // The columns match the cells filled in showFilters. The header items exist only once the
    // labels have been set, so the hints come after the headings.
    for (const auto& [column, hint] : columnHints) {
        m_filters->horizontalHeaderItem(column)->setToolTip(text(hint));
    }
    m_total->setToolTip(text(texts::chanceWouldKeepHint()));
    if (running()) {
        m_status->setText(text(texts::countingStatus()));
    }
    // Cell texts, status and chart names are made in the current language, so the kept result is
    // drawn anew without another count.
    showResult();
}

void SetupStrengthWindow::showResult() {
    m_filters->setRowCount(0);
    m_targets->setRowCount(0);
    m_total->clear();
    m_chart->chart()->removeAllSeries();
    // Returns before the status line is touched, so a counting or error text stays in place.
    if (!m_result) {
        m_target->clear();
        return;
    }
    const SetupStrength& strength = *m_result;
    const std::string targetDate = shownDate(strength.targetDate, m_session.state().shortDateFormat);
    m_target->setText(text(texts::strengthTargetLine(m_lottery, strength.targetRow, targetDate,
                                                     strength.combinations, strength.chosenCombinations)));
    showFilters(strength);
    // Sets a current row in the sorted table, so the arrow keys and Enter work at once after the
    // table has the focus.
    if (m_filters->rowCount() > 0) {
        m_filters->setCurrentCell(0, 0);
    }
    showTargets(strength.walk);
    showChart(strength.walk);
    // The first case that applies wins: a stopped walk is reported before an empty list of filters
    // or targets. Stopped after 12 of 46, the text gets 12 from the finished targets and 46 from
    // the planned ones.
    if (strength.walk.cancelled) {
        m_status->setText(
            text(texts::stoppedStatus(static_cast<int>(strength.walk.targets.size()), strength.targets)));
    } else if (strength.filters.empty()) {
        m_status->setText(text(texts::noEnabledFilter()));
    } else if (strength.targets == 0) {
        m_status->setText(text(texts::nothingToWalk(firstWalkForwardRow)));
    } else {
        m_status->clear();
    }
}

void SetupStrengthWindow::showFilters(const SetupStrength& strength) {
    const Language language = m_session.state().language;
    // With sorting on, setting a cell in the sorted column could move the row at once, and the
    // remaining cells would land in another filter's row.
    m_filters->setSortingEnabled(false);
    m_filters->setRowCount(static_cast<int>(strength.filters.size()));
    for (int row = 0; row < m_filters->rowCount(); ++row) {
        const FilterStrength& filter = strength.filters[static_cast<std::size_t>(row)];
        const texts::FilterText* names = texts::findFilterText(filter.filter);
        // The band is passed on for the Equal condition only; other conditions get 0, whatever
        // band the setting still holds.
        const int band = filter.setting.condition == Condition::Equal ? filter.setting.band : 0;
        const std::string setting =
            texts::settingText(conditionText(filter.setting.condition), filter.setting.base, band);
        const auto randomShare = filter.randomShare();
        const auto lift = filter.lift();
        m_filters->setItem(row, 0, new SortedItem(QString::number(filter.filter), filter.filter));
        // Name and setting are keyed by the filter number, so sorting by either column gives the
        // order of the numbers and not of the alphabet. A filter without a text gets an empty cell
        // but keeps its place.
        m_filters->setItem(row, filterNameColumn,
                           new SortedItem(names != nullptr
                                              ? QString::fromStdString(names->shortName.in(language))
                                              : QString(),
                                          filter.filter));
        m_filters->setItem(row, 2, new SortedItem(QString::fromStdString(setting), filter.filter));
        m_filters->setItem(row, 3,
                           new SortedItem(QString::fromStdString(texts::realDrawsCell(
                                              filter.passedDraws, filter.judgedDraws, language)),
                                          filter.realShare()));
        // A missing share gets the key 2, above any real share, which is at most 1, so such rows
        // come last in ascending order.
        auto* random =
            new SortedItem(randomShare ? QString::fromStdString(texts::percentText(*randomShare, language))
                                       : text(texts::noForecastCheck()),
                           randomShare.value_or(2));
        // The chosen numbers' share stands apart from chance: the cell names it when not every number is
        // chosen.
        if (const auto chosenShare = filter.chosenShare();
            chosenShare && filter.chosenCombinations < filter.combinations) {
            random->setToolTip(text(texts::chosenCombinationsShare(*chosenShare)));
        }
        m_filters->setItem(row, 4, random);
        // A missing lift gets the key -1 and so sorts before a lift of 0 or more.
        m_filters->setItem(
            row, 5,
            new SortedItem(lift ? QString::fromStdString(texts::liftText(*lift, language)) : QString("—"),
                           lift.value_or(-1)));
    }
    // Switching sorting back on sorts at once by the column and direction the header shows, so the
    // user's order survives a refill.
    m_filters->setSortingEnabled(true);
}

void SetupStrengthWindow::showTargets(const WalkForward& walk) {
    const Language language = m_session.state().language;
    m_targets->setRowCount(static_cast<int>(walk.targets.size()));
    for (int row = 0; row < m_targets->rowCount(); ++row) {
        const WalkForwardTarget& target = walk.targets[static_cast<std::size_t>(row)];
        // Hands the item back after the table has taken ownership of it, so that the last column
        // can still be coloured.
        const auto cell = [&](int column, const QString& value) {
            auto* item = new QTableWidgetItem(value);
            item->setTextAlignment(column == 1 ? Qt::AlignLeft | Qt::AlignVCenter
                                               : Qt::AlignRight | Qt::AlignVCenter);
            m_targets->setItem(row, column, item);
            return item;
        };
        cell(0, QString::number(target.row));
        cell(1, QString::fromStdString(m_session.state().shortDateFormat.format(target.date)));
        cell(2, QString::fromStdString(texts::groupedCount(target.survivors)));
        cell(3, QString::fromStdString(texts::percentText(target.randomShare, language)));
        QTableWidgetItem* kept = cell(4, text(target.survived ? texts::yesText() : texts::noText()));
        kept->setForeground(target.survived ? QColor(0, 120, 0) : QColor(160, 0, 0));
    }
    m_targets->resizeColumnsToContents();
    // Without targets there is no total to state, so the line is left empty.
    m_total->setText(walk.targets.empty()
                         ? QString()
                         : text(texts::walkForwardTotal(walk.survived, static_cast<int>(walk.targets.size()),
                                                        walk.expectedRandom)));
}

void SetupStrengthWindow::showChart(const WalkForward& walk) {
    QChart* chart = m_chart->chart();
    // showResult has removed the series, but the axes of the previous chart are still there.
    // removeAxis hands ownership back, so each one has to be deleted here.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    // Everything below relies on at least one target, above all front() and back().
    if (walk.targets.empty()) {
        return;
    }
    auto* real = new QLineSeries;
    auto* chance = new QLineSeries;
    for (const WalkForwardTarget& target : walk.targets) {
        // Both lines plot totals up to and including the target's row, so the gap between them at
        // the right end is the overall difference from chance.
        real->append(target.row, target.survivedSoFar);
        chance->append(target.row, target.expectedRandomSoFar);
    }
    real->setObjectName("RealKept");
    real->setName(text(texts::realKeptSeries()));
    real->setPen(QPen(QColor(0, 128, 0), 2.5));
    real->setPointsVisible(true);
    chance->setObjectName("ChanceKept");
    chance->setName(text(texts::chanceKeptSeries()));
    chance->setPen(QPen(QColor(200, 60, 0), 2, Qt::DashLine));
    chart->addSeries(real);
    chart->addSeries(chance);
    // Rows and running totals are whole numbers: a step below 1 would print the same label twice.
    auto* rows = new QValueAxis;
    const double firstRow = walk.targets.front().row;
    // A single target would give an axis of zero length: with row 57 alone it runs from 57 to 58.
    const double lastRow = std::max<double>(walk.targets.back().row, firstRow + 1);
    setAxisTicks(rows, firstRow, lastRow, tickStep(lastRow - firstRow, 20, true));
    rows->setTitleText(text(texts::targetRowAxis()));
    auto* counts = new QValueAxis;
    // At least 1, so the axis keeps a height even if nothing survived and chance expected next to
    // nothing.
    const double highest = std::max({1.0, static_cast<double>(walk.survived), walk.expectedRandom});
    const double countStep = tickStep(highest, 11, true);
    // Rounds the top up to a whole step: a highest value of 12.4 with a step of 2 gives ceil(6.2)
    // * 2 = 14, so the line stays below the upper edge.
    setAxisTicks(counts, 0, std::ceil(highest / countStep) * countStep, countStep);
    counts->setTitleText(text(texts::runningTotalAxis()));
    chart->addAxis(rows, Qt::AlignBottom);
    chart->addAxis(counts, Qt::AlignLeft);
    // A series can be attached only to an axis of the chart it belongs to, so this follows
    // addSeries and addAxis. Sharing both axes keeps the two lines on one scale.
    for (QLineSeries* series : {real, chance}) {
        series->attachAxis(rows);
        series->attachAxis(counts);
    }
}

} // namespace quorvex::ui
