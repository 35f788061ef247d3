/*
 * Shows the combinations a forecast left, with winner counters, a back-test chart, a number
 * distribution and a printable page. showListing starts a session job, pollListing waits for it on
 * a timer, and endListing passes a finished listing to showListingResult, which fills the chart,
 * grid and counters. The grid is fed through two models: ResultGridModel holds the whole listing,
 * and GridPageModel gives the view the few rows from the scroll bar's position on. m_input and
 * m_result stay after a listing, so that a click on a winners label can list the same forecast
 * with another number of errors.
 */
#include "ui/forecast_results_panel.h"
#include "ui/widget_helpers.h"

#include "base/files.h"
#include "filters/catalogue/catalogue.h"
#include "filters/filter_settings.h"
#include "session/program_state.h"
#include "session/session.h"
#include "texts/results_texts.h"
#include "ui/clickable_label.h"
#include "ui/figure_labels.h"
#include "ui/filter_chart_view.h"
#include "ui/icons.h"
#include "ui/message_box.h"
#include "ui/shell.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvex::ui {

namespace {

// Pixels added to the text width of every grid column.
constexpr int cellPadding = 8;
constexpr int forecastDrawCheckPause = 1000;
constexpr int progressAfterWinners = 55;
constexpr int listingProgressMilliseconds = 50;
const QColor markedBackground(255, 255, 0);
const QColor markedText(0, 0, 128);
const QString linkLook = "QLabel { color: #000080; text-decoration: underline; }";

// Which winners count each label lists, top to bottom, and the counter under it.
struct WinnersRow {
    int winners;
    const char* label;
    const char* counter;
};
// m_winnersLabels and m_winnersCounters follow this order, and the six-winners row must stay
// first: showSixWinnersRow reaches it through front().
constexpr std::array<WinnersRow, 5> winnersRows{{
    {6, "StaticText30", "StaticText21"},
    {5, "StaticText144", "StaticText107"},
    {4, "StaticText83", "StaticText141"},
    {3, "StaticText114", "StaticText142"},
    {2, "StaticText140", "StaticText143"},
}};

// The count must be one that winnersLabels() holds, as the search result is used without a test
// for the end.
const LocalizedText& winnersCaption(int winners) {
    const auto labels = winnersLabels();
    return std::find_if(labels.begin(), labels.end(),
                        [winners](const WinnersLabel& label) { return label.winners == winners; })
        ->caption;
}

// Returned by reference so that setPausesEnabled can write to the one static value, which applies
// to all panels of the process.
bool& pausesEnabled() {
    static bool enabled = true;
    return enabled;
}

// Three bars: the numbers counted over the grid.
QPixmap distributionImage() {
    QPixmap image(16, 16);
    // A new pixmap holds undefined pixels, so it is made transparent before anything is drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QColor(0, 0, 128));
    painter.setBrush(QColor(0, 0, 255));
    painter.drawRect(1, 8, 3, 7);
    painter.drawRect(6, 3, 3, 12);
    painter.drawRect(11, 6, 3, 9);
    return image;
}

// A red cross: the grid emptied.
QPixmap clearImage() {
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 0, 0), 2.5));
    painter.drawLine(3, 3, 13, 13);
    painter.drawLine(13, 3, 3, 13);
    return image;
}

} // namespace

// The listed combinations as the grid shows them: the running number, then the numbers ascending; a cell
// holding a number of the forecast draw is yellow, bold and navy. Rows are made when the view asks for them,
// from the error counts the listing index points into: a grid of 13.9 million rows costs the index alone.
class ResultGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The cached row goes with the old listing; otherwise the new one could show old numbers in
    // that row. The reset signal also makes the page model reload and the scroll bar return to the
    // top.
    void setListing(ListingIndex listing, std::optional<NumberSet> forecastDraw) {
        beginResetModel();
        m_listing = std::move(listing);
        m_forecastDraw = forecastDraw;
        m_cachedRow = -1;
        endResetModel();
    }
    void setHeadings(const std::vector<std::string>& headings) {
        const int columns = static_cast<int>(headings.size());
        // Another column count means rows of another shape, so the listing is emptied: 7 headings
        // become 6, for example, when a draw has 5 numbers instead of 6. With the same count, as
        // after a change of language, only the captions change and the rows stay.
        if (columns != columnCount()) {
            beginResetModel();
            m_listing = {};
            m_cachedRow = -1;
            m_headings.clear();
            for (const auto& heading : headings) {
                m_headings << qText(heading);
            }
            endResetModel();
            return;
        }
        for (int column = 0; column < columns; ++column) {
            m_headings[column] = qText(headings[column]);
        }
        emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
    }
    void setFont(const QFont& font) {
        // Used for marked cells alone; data() returns no font for the others, so they take the
        // view's.
        m_bold = font;
        m_bold.setBold(true);
    }
    // One column is the running number: 7 columns give 6 numbers, and a model without headings
    // gives 0 instead of -1.
    int numbersPerDraw() const { return std::max(0, columnCount() - 1); }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_listing.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_headings.size());
    }
    QString cellText(int row, int column) const {
        // Rows count from 0 and numbers start at column 1: row 4 shows 5 in its first column, and
        // column 2 shows the second number, at index 1.
        if (column == 0) {
            return QString::number(row + 1);
        }
        return QString::number(numbersOf(row)[column - 1]);
    }
    bool marked(int row, int column) const {
        // The running number is never marked, and without a forecast draw the row is not even
        // looked up.
        return column > 0 && m_forecastDraw &&
               markedCells(numbersOf(row), numbersPerDraw(), *m_forecastDraw)[column - 1];
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) {
            return {};
        }
        switch (role) {
        case Qt::DisplayRole:
            return cellText(index.row(), index.column());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        case Qt::BackgroundRole:
            // An empty variant leaves the cell its default look.
            return marked(index.row(), index.column()) ? QVariant(QBrush(markedBackground)) : QVariant();
        case Qt::ForegroundRole:
            return marked(index.row(), index.column()) ? QVariant(QBrush(markedText)) : QVariant();
        case Qt::FontRole:
            return marked(index.row(), index.column()) ? QVariant(m_bold) : QVariant();
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < m_headings.size()) {
            return m_headings[section];
        }
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    // The view asks for a row's cells one role and column at a time: the row is worked out once.
    const Combination& numbersOf(int row) const {
        // The returned reference points at the cache and changes its contents when another row is
        // asked for, so callers use it at once.
        if (row != m_cachedRow) {
            m_cachedNumbers = m_listing.at(row).numbers;
            m_cachedRow = row;
        }
        return m_cachedNumbers;
    }

    // The number of headings is also the column count of the model.
    QStringList m_headings;
    ListingIndex m_listing;
    std::optional<NumberSet> m_forecastDraw;
    QFont m_bold;
    // No row is numbered -1, so the first request after a reset fills the cache.
    mutable int m_cachedRow = -1;
    mutable Combination m_cachedNumbers{};
};

// The rows of the listing that fit in the grid. A table view keeps a header section of its own for every row
// of its model and walks them all on a reset: 13.9 million rows would cost it over 100 MB and half a second.
// So the view is handed only the rows it can show, and the scroll bar beside it moves them over the listing.
class GridPageModel : public QAbstractTableModel {
public:
    GridPageModel(const ResultGridModel* listing, QObject* parent)
        : QAbstractTableModel(parent), m_listing(listing) {
        // This connection is made before the panel's own to the same signal, so the page is
        // renewed first. m_first may then lie past the end of a shorter listing; the page has no
        // rows in that case until the panel sets the scroll bar to 0.
        connect(listing, &QAbstractItemModel::modelReset, this, [this] { reset(m_first, m_pageRows); });
        connect(listing, &QAbstractItemModel::headerDataChanged, this,
                &QAbstractItemModel::headerDataChanged);
    }

    int first() const { return m_first; }
    void setFirst(int first) {
        if (first == m_first) {
            return;
        }
        // While the row count stays the same, only the contents change and the view is spared a
        // reset. With 100 rows and pages of 11, going from 0 to 50 keeps 11 rows, while going on
        // to 90 leaves 10 and resets.
        if (rowCountFrom(first, m_pageRows) != rowCount()) {
            reset(first, m_pageRows);
            return;
        }
        m_first = first;
        if (rowCount() > 0) {
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        }
    }
    void setPageRows(int pageRows) {
        if (pageRows != m_pageRows) {
            reset(m_first, pageRows);
        }
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : rowCountFrom(m_first, m_pageRows);
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : m_listing->columnCount();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // With m_first at 40, row 3 of the view is row 43 of the listing, which carries the
        // running number 44.
        return index.isValid()
                   ? m_listing->data(m_listing->index(m_first + index.row(), index.column()), role)
                   : QVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        return m_listing->headerData(section, orientation, role);
    }

private:
    int rowCountFrom(int first, int pageRows) const {
        // Near the end fewer rows remain, and past it none: 100 rows, first 95 and a page of 11
        // give 5. pageRows must not be negative, or the bounds of the clamp would be reversed.
        return std::clamp(m_listing->rowCount() - first, 0, pageRows);
    }
    void reset(int first, int pageRows) {
        beginResetModel();
        // Both values decide rowCount(), so they change only between the begin and end calls, as
        // an attached view requires.
        m_first = first;
        m_pageRows = pageRows;
        endResetModel();
    }

    // Not owned here; the panel is the parent of both models.
    const ResultGridModel* m_listing;
    int m_first = 0;
    // Holds until fitGridPage has measured the grid.
    int m_pageRows = 1;
};

// Works without a program state: until setState gives one, texts are in English and the grid has
// six number columns.
ForecastResultsPanel::ForecastResultsPanel(Session& session, FilterChartView* chart, QWidget* window,
                                           FigureLabels& figures, QWidget* parent)
    : QWidget(parent), m_session(session), m_chart(chart), m_window(window), m_figures(figures) {
    setObjectName("ResultsPanel");
    QFont small = font();
    // One point smaller than the panel's font, but at least 7: 9 becomes 8, and 7.5 becomes 7.
    small.setPointSizeF(std::max(7.0, small.pointSizeF() - 1));
    QFont bold = font();
    bold.setBold(true);

    m_inGameLabel = new ClickableLabel("StaticText20", this);
    m_inGameLabel->setFont(bold);
    m_inGameLabel->setStyleSheet("color: #000080;");
    m_withErrors = new QCheckBox(this);
    m_withErrors->setObjectName("CheckBox355");
    m_withErrors->setFont(small);
    m_withErrors->hide();
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(m_inGameLabel);
    top->addStretch();
    top->addWidget(m_withErrors);

    m_model = new ResultGridModel(this);
    m_page = new GridPageModel(m_model, this);
    m_grid = new QTableView(this);
    m_grid->setObjectName("StringGrid3");
    // The view gets the page model, so its row numbers count from the top of the page, not of the
    // listing.
    m_grid->setModel(m_page);
    m_grid->setFont(small);
    m_model->setFont(small);
    m_grid->verticalHeader()->hide();
    // fitGridPage divides the viewport height by this row height to find how many rows a page
    // holds.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 4);
    m_grid->horizontalHeader()->setFont(small);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view's own bar would run over the rows of the page alone; m_gridScroll beside it runs
    // over the listing.
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setWordWrap(false);
    // Keys arrive at the grid itself, wheel and resize events at its viewport, so both are
    // watched.
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    m_gridScroll = new QScrollBar(Qt::Vertical, this);
    m_gridScroll->setObjectName("StringGrid3ScrollBar");
    connect(m_gridScroll, &QScrollBar::valueChanged, this, [this](int first) { m_page->setFirst(first); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        m_gridScroll->setValue(0); // a new listing opens at its top
        // The row count may have changed, and with it the range of the scroll bar.
        fitGridPage();
    });

    // Each caption over its counter, on one line: a caption wrapped in two would make the row of the draw
    // grid taller and the chart shorter. The counters of a listing with errors run to six digits.
    auto* winners = new QVBoxLayout;
    winners->setSpacing(1);
    // The index ties together an entry of winnersRows, its label and its counter.
    for (std::size_t i = 0; i < m_winnersLabels.size(); ++i) {
        auto* label = new ClickableLabel(QString::fromLatin1(winnersRows[i].label), this);
        label->setFont(small);
        label->setStyleSheet(linkLook);
        auto* counter = new QLabel("-", this);
        counter->setObjectName(winnersRows[i].counter);
        counter->setFont(bold);
        counter->setStyleSheet("color: #800000;");
        counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        winners->addWidget(label);
        winners->addWidget(counter);
        winners->addSpacing(2);
        m_winnersLabels[i] = label;
        m_winnersCounters[i] = counter;
        // Copied into the lambda, because the loop variable is gone when the label is clicked.
        const int count = winnersRows[i].winners;
        connect(label, &ClickableLabel::clicked, this, [this, count] { onWinnersLabel(count); });
    }

    m_errorThreshold = new QLabel(this);
    m_errorThreshold->setObjectName("StaticText280");
    m_errorThreshold->setFont(bold);
    m_errorThreshold->setStyleSheet("color: #800000;");
    m_errorThreshold->hide();

    m_distributionImage = imageLabel("Image126", distributionImage(), this);
    m_printImage = imageLabel("Image32", printerImage(), this);
    m_clearImage = imageLabel("Image58", clearImage(), this);
    auto* images = new QHBoxLayout;
    images->setSpacing(8);
    images->addWidget(m_distributionImage);
    images->addWidget(m_printImage);
    images->addWidget(m_clearImage);
    images->addStretch();

    auto* side = new QVBoxLayout;
    side->setSpacing(4);
    side->addLayout(winners);
    side->addWidget(m_errorThreshold);
    side->addStretch();
    side->addLayout(images);

    auto* body = new QHBoxLayout;
    body->setSpacing(4);
    auto* gridWithScroll = new QHBoxLayout;
    gridWithScroll->setSpacing(0);
    gridWithScroll->addWidget(m_grid);
    gridWithScroll->addWidget(m_gridScroll);
    body->addLayout(gridWithScroll);
    body->addLayout(side, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(top);
    layout->addLayout(body, 1);

    connect(m_inGameLabel, &ClickableLabel::clicked, this, &ForecastResultsPanel::toggleInPlayChoice);
    // Unticking the box resets the error number that retranslate writes into the threshold
    // caption; the listing on screen stays.
    connect(m_withErrors, &QCheckBox::toggled, this, [this](bool checked) {
        if (!checked) {
            m_errorsListed = 0;
        }
    });
    connect(m_distributionImage, &ClickableLabel::clicked, this,
            &ForecastResultsPanel::showNumberDistribution);
    connect(m_printImage, &ClickableLabel::clicked, this, &ForecastResultsPanel::openSummaryPage);
    connect(m_clearImage, &ClickableLabel::clicked, this, &ForecastResultsPanel::clearGrid);

    m_progressTimer = new QTimer(this);
    // Only set up here: showListing starts the timer, and endListing or forgetListing stops it.
    m_progressTimer->setInterval(listingProgressMilliseconds);
    connect(m_progressTimer, &QTimer::timeout, this, &ForecastResultsPanel::pollListing);

    setGridColumns(6);
    showCombinationsInGame();
}

// The rows that fit, the last one perhaps in part; the scroll bar runs over the rest of the listing.
void ForecastResultsPanel::fitGridPage() {
    // With a viewport 205 pixels high and rows of 20, 205 / 20 + 1 = 11 rows are handed out and 10
    // count as whole. For 100 rows the bar then runs from 0 to 90, so its last position shows the
    // last row whole. The lower bound of 1 keeps the division valid, and a listing shorter than
    // the page gets the range 0 to 0.
    const int rowHeight = std::max(1, m_grid->verticalHeader()->defaultSectionSize());
    const int pageRows = m_grid->viewport()->height() / rowHeight + 1;
    m_page->setPageRows(pageRows);
    const int wholeRows = std::max(1, pageRows - 1);
    m_gridScroll->setRange(0, std::max(0, m_model->rowCount() - wholeRows));
    m_gridScroll->setPageStep(wholeRows);
    m_gridScroll->setSingleStep(1);
}

// The wheel and the keys that move the view past its page move the page instead.
bool ForecastResultsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid->viewport() && event->type() == QEvent::Resize) {
        // The event still goes on to the base class and the view, which must lay itself out for
        // the new size.
        fitGridPage();
    } else if (watched == m_grid->viewport() && event->type() == QEvent::Wheel) {
        QCoreApplication::sendEvent(m_gridScroll, event);
        // Tells Qt that the event is dealt with, so the view does not scroll for the same turn of
        // the wheel.
        return true;
    } else if (watched == m_grid && event->type() == QEvent::KeyPress) {
        return scrollGridByKey(static_cast<QKeyEvent*>(event)->key());
    }
    return QWidget::eventFilter(watched, event);
}

bool ForecastResultsPanel::scrollGridByKey(int key) {
    // Rows count from the top of the page here. With 10 whole rows, Down on rows 0 to 8 returns
    // false and the view moves its current cell; on row 9 the listing moves by one under the cell
    // instead. Up does the same at row 0. Without a current cell the row is -1: Down is left to
    // the view, and Up scrolls.
    const int row = m_grid->currentIndex().row();
    const int lastWholeRow = m_gridScroll->pageStep() - 1;
    switch (key) {
    case Qt::Key_PageDown:
        m_gridScroll->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return true;
    case Qt::Key_PageUp:
        m_gridScroll->triggerAction(QAbstractSlider::SliderPageStepSub);
        return true;
    case Qt::Key_Down:
        if (row < lastWholeRow) {
            return false;
        }
        m_gridScroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    case Qt::Key_Up:
        if (row > 0) {
            return false;
        }
        m_gridScroll->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    default:
        return false;
    }
}

void ForecastResultsPanel::setPausesEnabled(bool enabled) {
    pausesEnabled() = enabled;
}

// The window stays drawn and keeps its timers while the user reads; clicks and keys wait until the end.
void ForecastResultsPanel::pause(int milliseconds) {
    if (!pausesEnabled()) {
        return;
    }
    // The single-shot timer ends this nested loop. Other timers and posted events are handled
    // inside it, so members may have changed by the time it returns.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QString ForecastResultsPanel::text(const LocalizedText& localized) const {
    const Language language = m_state != nullptr ? m_state->language : Language::English;
    return qText(localized.in(language));
}

void ForecastResultsPanel::inform(const LocalizedText& localized) {
    MessageBox::information(m_window != nullptr ? m_window : this, text(localized));
}

void ForecastResultsPanel::setState(const ProgramState* state) {
    // Only the pointer is kept, so the state must live until the panel is gone or is given another
    // one. With null, retranslate returns at once and the texts stay as they are.
    m_state = state;
    retranslate();
}

void ForecastResultsPanel::setGridColumns(int numbersPerDraw) {
    const Language language = m_state != nullptr ? m_state->language : Language::English;
    // Headings come first, since their widths count in the column sizes.
    m_model->setHeadings(texts::resultGridHeadings(language, numbersPerDraw));
    sizeGridColumns();
}

// Each column as wide as its heading or its widest entry needs (the running number of the listing's last
// row, at least four digits, or two digits), and no wider: the winners column beside the grid needs every
// pixel.
void ForecastResultsPanel::sizeGridColumns() {
    const QFontMetrics cells = m_grid->fontMetrics();
    const QFontMetrics headings = m_grid->horizontalHeader()->fontMetrics();
    // A listing of 500 rows still reserves 4 digits; one of 13983816 rows needs 8.
    const auto runningDigits = std::max<qsizetype>(4, QString::number(m_model->rowCount()).size());
    int total = 0;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const QString widest = QString(column == 0 ? runningDigits : 2, QChar('0'));
        const int width =
            std::max(cells.horizontalAdvance(widest),
                     headings.horizontalAdvance(
                         m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString())) +
            cellPadding;
        m_grid->setColumnWidth(column, width);
        total += width;
    }
    // The frame is added for both sides, so that the viewport is exactly as wide as the columns
    // together.
    m_grid->setFixedWidth(total + 2 * m_grid->frameWidth());
}

void ForecastResultsPanel::retranslate() {
    if (m_state == nullptr) {
        return;
    }
    // Besides the rows, clear() empties the counters, the distribution and the report data, which
    // setGridColumns alone would leave behind from the old lottery.
    if (m_model->numbersPerDraw() != m_state->numbersPerDraw) {
        clear();
    }
    setGridColumns(m_state->numbersPerDraw);
    showSixWinnersRow(m_state->numbersPerDraw == 6);
    showCombinationsInGame();
    m_withErrors->setText(text(texts::withErrorsCaption()));
    m_withErrors->setToolTip(text(texts::withErrorsHint()));
    for (std::size_t i = 0; i < m_winnersLabels.size(); ++i) {
        m_winnersLabels[i]->setText(text(winnersCaption(winnersRows[i].winners)));
    }
    // Written even while the label is hidden, so it is in the right language when shown. The
    // number is that of the last listing, or 0 once the box was unticked.
    m_errorThreshold->setText(text(texts::errorThreshold(m_errorsListed)));
    m_distributionImage->setToolTip(text(texts::distributionImageHint()));
    m_printImage->setToolTip(text(texts::printRemainingImageHint()));
    m_clearImage->setToolTip(text(texts::clearTableImageHint()));
}

// Only a draw of six numbers can have six winners, so retranslate hides this row for the other
// lotteries.
void ForecastResultsPanel::showSixWinnersRow(bool visible) {
    m_winnersLabels.front()->setVisible(visible);
    m_winnersCounters.front()->setVisible(visible);
}

void ForecastResultsPanel::showCombinationsInGame() {
    m_inGameLabel->setText(text(texts::combinationsInGame(m_inGame)));
}

// Empties what the panel shows, but not m_input and m_result: those go only through
// setForecastAvailable(false).
void ForecastResultsPanel::clear() {
    m_errorThreshold->hide();
    m_model->setListing({}, std::nullopt);
    // The empty grid takes the shape of the lottery now open, which a reload may have changed.
    if (m_state != nullptr) {
        setGridColumns(m_state->numbersPerDraw);
    }
    // Goes together with the rows, as the printed page and the axis of the distribution read it.
    m_gridSource = GridSource{};
    m_distribution.clear();
    m_inGame.reset();
    showCombinationsInGame();
    for (QLabel* counter : m_winnersCounters) {
        counter->setText("-");
    }
}

void ForecastResultsPanel::setForecastAvailable(bool available) {
    m_forecastAvailable = available;
    // Ends the panel's share in the input and the result; from then on the winners labels do
    // nothing.
    if (!available) {
        m_input.reset();
        m_result.reset();
    }
}

bool ForecastResultsPanel::withErrors() const {
    return m_withErrors->isChecked();
}

bool ForecastResultsPanel::showListing(std::shared_ptr<const ForecastInput> input,
                                       std::shared_ptr<const ForecastResult> result, int errorsListed) {
    if (!input || !result) {
        return false;
    }
    // No member has changed up to here, so a return of false leaves the earlier listing and its
    // data as they were.
    const auto job = m_session.startListing(input, result, errorsListed);
    if (!job) {
        return false;
    }
    m_listing = job;
    m_input = std::move(input);
    m_result = std::move(result);
    m_figures.clearProgress();
    emit soundRequested();
    // Saved before the check caption can replace it. endListing puts it back for a listing without
    // a result, and showListingResult when no draw was checked.
    if (m_window != nullptr) {
        m_captionBefore = m_window->windowTitle();
    }
    // Only a stored draw can be checked: a future date has no real draw to compare the forecast with.
    if (m_input->forecastRow <= m_input->draws.drawsStored) {
        setWindowCaption(texts::forecastDrawCheckCaption(m_input->numbersPerDraw));
    }
    // From here pollListing takes over. The end is told by listingFinished, unless forgetListing
    // drops the listing first.
    m_progressTimer->start();
    emit listingStarted();
    return true;
}

void ForecastResultsPanel::pollListing() {
    if (!m_listing) {
        return;
    }
    // Two kinds of empty must be kept apart: nothing from takeJobResult means that no result is in
    // yet, while a result that holds no listing means that the job ended without one.
    if (auto listing = m_session.takeJobResult(*m_listing)) {
        endListing(std::get<std::optional<IndexedListing>>(std::move(*listing)));
        return;
    }
    showListingProgress();
}

void ForecastResultsPanel::endListing(std::optional<IndexedListing> listing) {
    // Kept to tell at the end whether m_listing still stands for this job.
    const JobGeneration job = *m_listing;
    m_progressTimer->stop();
    if (listing) {
        showListingResult(*m_input, std::move(*listing));
    } else {
        // A job that ended without a listing leaves the earlier grid and counters in place; only
        // the caption and the progress go back.
        if (m_window != nullptr) {
            m_window->setWindowTitle(m_captionBefore);
        }
        m_figures.clearProgress();
    }
    // The pause that shows the outcome of the check lets a reload in, which drops this listing.
    if (m_listing == job) {
        m_listing.reset();
        emit listingFinished();
    }
}

void ForecastResultsPanel::showListingResult(const ForecastInput& forecast, IndexedListing indexed) {
    const ForecastListing& listing = indexed.listing;
    // A distribution may have widened the bottom axis to the numbers; the back-test runs over the draws.
    m_chart->resetAxisToDraws(forecast.draws.drawsStored);
    m_chart->clearAllSeries(forecast.forecastRow, forecast.draws.drawsStored);
    // This wipes the grid, the count in play, the distribution and the counters, so it has to run
    // before any of them is filled below.
    clear();
    m_errorsListed = listing.errorsListed;
    m_inGame = listing.inGame;
    showCombinationsInGame();
    if (listing.errorsListed > 0) {
        m_errorThreshold->setText(text(texts::errorThreshold(listing.errorsListed)));
        m_errorThreshold->show();
    }

    if (listing.forecastDrawFound) {
        setWindowCaption(
            texts::forecastDrawFoundCaption(*listing.forecastDrawFound, forecast.numbersPerDraw));
        pause(forecastDrawCheckPause);
    } else if (m_window != nullptr) {
        // A future date has no draw to check: the caption the check replaced comes back.
        m_window->setWindowTitle(m_captionBefore);
    }

    showBackTest(forecast, listing);
    // Holds what the printed page and the distribution need, so that they still describe this
    // listing after m_input has been dropped.
    m_gridSource =
        GridSource{forecast.numbersPerDraw, forecast.highestNumber,
                   shownDate(forecast.forecastDate, forecast.dateFormat), forecastDrawCells(forecast)};
    // The order matters: setHeadings empties the model when the column count changes, so the rows
    // come after it. The columns are sized once more at the end because the running number may now
    // need more digits.
    setGridColumns(forecast.numbersPerDraw);
    m_model->setListing(std::move(indexed.index), listing.forecastDraw);
    sizeGridColumns();
    m_distribution = listing.distribution;

    for (std::size_t i = 0; i < m_winnersCounters.size(); ++i) {
        m_winnersCounters[i]->setText(qText(winnersCounterText(listing.winners, winnersRows[i].winners)));
    }
    if (listing.winners) {
        m_figures.showProgressPercent(progressAfterWinners);
    }

    m_figures.hideNotice();
    m_figures.hideStatus();
    m_figures.clearProgress();
    emit soundRequested();
}

void ForecastResultsPanel::showBackTest(const ForecastInput& forecast, const ForecastListing& listing) {
    m_chart->procTextTitleChart(text(texts::backTestFoot()));
    std::vector<ChartPoint> points;
    std::vector<QString> tallies;
    m_backTestValues.clear();
    // The entry at index 0 with a best of 4 and a count of 12 becomes the point (1, 4) with the
    // label 12. A best of 0 gets a point too, but an empty label, so points and labels stay equal
    // in number.
    for (std::size_t draw = 0; draw < listing.backTest.size(); ++draw) {
        const BackTestPoint& point = listing.backTest[draw];
        points.push_back({static_cast<double>(draw + 1), static_cast<double>(point.best)});
        tallies.push_back(point.best != 0 ? QString::number(point.count) : QString());
        m_backTestValues.push_back(point.best);
    }
    m_chart->setSeriesPoints(1, points);
    m_chart->setSeriesPointLabels(1, tallies);
    // The weekday points are worked out from m_backTestValues, so this has to follow the loop that
    // fills it.
    if (m_figures.weekdayPointsWanted()) {
        m_chart->showWeekdayPoints(weekdayPoints(forecast.draws, m_backTestValues,
                                                 forecast.settings.savedForecastDate, forecast.dateFormat));
    }
}

void ForecastResultsPanel::showListingProgress() {
    const JobProgress progress = m_session.jobProgress();
    // Progress of another kind is passed over, and the figures stay as they are.
    if (const auto* listing = std::get_if<ListingProgress>(&progress)) {
        m_figures.showProgress(listing->done);
    }
}

void ForecastResultsPanel::stopListing() {
    // Leaves any other job alone. The end of the listing still comes through pollListing and
    // endListing.
    if (m_session.runningJob() == JobKind::Listing) {
        m_session.interruptJob();
    }
}

void ForecastResultsPanel::forgetListing() {
    // Unlike stopListing, this gives the listing up: with m_listing reset, pollListing takes no
    // result and listingFinished is not emitted. A caller that needs the end announced must do so
    // itself, as ForecastController::forget does.
    if (m_session.runningJob() == JobKind::Listing) {
        m_session.stopJob();
    }
    m_listing.reset();
    m_progressTimer->stop();
}

void ForecastResultsPanel::waitForListing() {
    // The listing is collected by a timer, which fires only while events are handled, so the wait
    // handles them.
    while (listingRunning()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

void ForecastResultsPanel::setWindowCaption(const LocalizedText& caption) {
    if (m_window != nullptr) {
        m_window->setWindowTitle(text(caption));
    }
}

void ForecastResultsPanel::toggleInPlayChoice() {
    // isHidden() asks about the box itself, while isVisible() would also be false whenever the
    // window is not shown. Hiding the box keeps its tick, and withErrors() still reports it.
    m_withErrors->setVisible(m_withErrors->isHidden());
}

void ForecastResultsPanel::onWinnersLabel(int winners) {
    // One job at a time: the labels are links, and a click must neither restart a long listing nor start
    // one beside a running forecast, which holds the window until it ends.
    if (!m_forecastAvailable || !m_input || !m_result || listingRunning()) {
        return;
    }
    // The stored result is listed again with another number of errors; no new forecast is run.
    showListing(m_input, m_result, errorsListedForWinners(winners, m_input->numbersPerDraw));
}

void ForecastResultsPanel::showNumberDistribution() {
    if (m_model->rowCount() == 0) {
        inform(texts::distributionNoData());
        return;
    }
    // The distribution replaces the pressed filter's chart, which its strength line described.
    m_session.forgetPressedFilter();
    m_figures.showFilterCaption(text(texts::distributionFilterCaption()));
    m_figures.clearCounts("-");
    m_figures.setBandControlsVisible(false);
    // Without a program state the chart is cleared for row 1 and no stored draws.
    const int forecastRow = m_state != nullptr ? m_state->forecastRow : 1;
    const int drawsStored = m_state != nullptr ? m_state->drawsStored() : 0;
    m_chart->clearAllSeries(forecastRow, drawsStored);
    m_chart->setChartTitle(text(texts::distributionTitle()));
    m_chart->procTextTitleChart(text(texts::distributionFoot()));
    std::vector<ChartPoint> points;
    for (const DistributionPoint& point : m_distribution) {
        points.push_back({static_cast<double>(point.number), static_cast<double>(point.count)});
    }
    // With fewer draws stored than numbers in the lottery the draw axis would cut the distribution off.
    m_chart->resetAxisToDraws(std::max(drawsStored, m_gridSource.highestNumber));
    // The points stand at lottery numbers, not at draws: with 20 draws stored and 45 as the
    // highest number, the axis set above runs to 45.
    m_chart->setSeriesPoints(1, points);
    m_chart->setSeriesPoints(6, {});
}

// Turns the whole listing into text, headings first, and not just the page on screen. Each cell
// becomes a string of its own, so openSummaryPage checks the row limit before calling this.
ReportGrid ForecastResultsPanel::reportGrid() const {
    ReportGrid grid;
    std::vector<std::string> headings;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        headings.push_back(
            m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
    }
    grid.push_back(std::move(headings));
    for (int row = 0; row < m_model->rowCount(); ++row) {
        std::vector<std::string>& cells = grid.emplace_back();
        for (int column = 0; column < m_model->columnCount(); ++column) {
            cells.push_back(m_model->cellText(row, column).toStdString());
        }
    }
    return grid;
}

std::int64_t ForecastResultsPanel::gridRowCount() const {
    return m_model->rowCount();
}

const QAbstractItemModel* ForecastResultsPanel::listingModel() const {
    // This is the model of the whole listing, not of the visible page, and it stays owned by the
    // panel.
    return m_model;
}

void ForecastResultsPanel::openSummaryPage() {
    if (m_state == nullptr) {
        return;
    }
    const std::int64_t rows = gridRowCount();
    if (rows == 0) {
        inform(texts::itogTableEmpty());
        return;
    }
    // Tested before any text is built; a listing exactly as long as the limit is still printed.
    if (rows > largestPrintedListing) {
        inform(texts::printedPageTooLong(rows, largestPrintedListing));
        return;
    }
    // The heading row counts as well: 100 combinations are passed on as 101 rows.
    if (itogTableQuestionNeeded(static_cast<int>(rows) + 1) &&
        !MessageBox::question(m_window != nullptr ? m_window : this, text(texts::itogTableQuestion()))) {
        return;
    }
    const ReportGrid grid = reportGrid();
    // The file name is fixed, so a new page takes the place of the last one in the data folder.
    const auto path = m_state->dataFolder / std::string(remainingCombinationsPageFileName);
    const std::string page =
        remainingCombinationsPage(grid, m_gridSource.forecastDate, m_gridSource.forecastDrawCells,
                                  m_state->language, printStampNow(m_state->shortDateFormat));
    // The page is opened only once it has been written; a failure shows its error and ends here.
    const Status written = writeFileAtomically(path, page);
    if (!written) {
        MessageBox::information(m_window != nullptr ? m_window : this,
                                qText(written.error().describe(m_state->language)));
        return;
    }
    Shell::open(qText(path.string()));
}

void ForecastResultsPanel::clearGrid() {
    // The chart and the stored forecast stay, so a click on a winners label can fill the grid
    // again.
    clear();
}

} // namespace quorvex::ui
