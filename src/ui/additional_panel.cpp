/*
 * Draws a view of the number choice held in a borrowed program state: two lists, a few counts and
 * a table of combinations that can also be written to a page and opened. The constructor builds
 * the widgets and leaves their captions empty; a showing places the window the first time, fills
 * the table when the count allows it and then sets the texts. Nothing here watches the state, so
 * after a change the caller has to run the refresh it needs. The table's rows live in the model
 * alone, and both the screen and the report read them through the same cell text. Without a state
 * the texts are Russian and the headings stand for six numbers a draw.
 */
#include "ui/additional_panel.h"
#include "ui/widget_helpers.h"
#include "ui/window_placement.h"

#include "base/files.h"
#include "forecast/additional_numbers.h"
#include "forecast/forecast_results.h"
#include "forecast/number_choice.h"
#include "session/program_state.h"
#include "texts/help_texts.h"
#include "texts/main_window_texts.h"
#include "texts/number_page_texts.h"
#include "texts/report_texts.h"
#include "ui/clickable_label.h"
#include "ui/icons.h"
#include "ui/message_box.h"
#include "ui/shell.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace quorvex::ui {

// The combinations behind `StringGrid1`: a grid of up to 10 500 rows is held as numbers and drawn on
// demand, so refilling it after every click on a number stays quick.
class CombinationGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The number of headings is the number of columns, so a new list can change the table's shape
    // and has to go in between the begin and end of a reset. Going from 7 headings to 6 empties
    // the table, while a change of language with 7 before and after keeps the rows.
    void setHeadings(std::vector<std::string> headings) {
        beginResetModel();
        // Rows of another draw size cannot stand under the new headings.
        if (headings.size() != m_headings.size()) {
            m_rows.clear();
        }
        m_headings = std::move(headings);
        endResetModel();
    }
    // Takes the rows by value and moves them in, so a large temporary is not copied. The reset
    // makes the view read everything again, and a model index kept from before it is no longer
    // valid.
    void setRows(std::vector<std::vector<int>> rows) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    const std::vector<std::string>& headings() const { return m_headings; }

    // Column 0 is the running number, column c the c-th number of the combination.
    std::string cellText(int row, int column) const {
        // For the row {3, 8, 15} column 2 gives numbers[1], the 8, and column 4 gives an empty
        // text because 4 exceeds the 3 numbers held. The row itself is not checked here: callers
        // must stay below rowCount().
        if (column == 0) {
            return std::to_string(row + 1);
        }
        const auto& numbers = m_rows[static_cast<std::size_t>(row)];
        return static_cast<std::size_t>(column) <= numbers.size()
                   ? std::to_string(numbers[static_cast<std::size_t>(column - 1)])
                   : std::string();
    }

    // A table has no child rows, so a valid parent gets 0; otherwise a view could take each cell
    // for the root of another table.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_headings.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) {
            return {};
        }
        if (role == Qt::DisplayRole) {
            return QString::fromStdString(cellText(index.row(), index.column()));
        }
        // Handed over as an int, the form in which the item delegate reads this role. Roles not
        // handled here return an empty QVariant, which leaves the view its own defaults.
        if (role == Qt::TextAlignmentRole) {
            return static_cast<int>(Qt::AlignCenter);
        }
        return {};
    }
    // The range check comes before the cast to an unsigned index. Other roles, the vertical header
    // and sections out of range go to the base class.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < static_cast<int>(m_headings.size())) {
            return QString::fromStdString(m_headings[static_cast<std::size_t>(section)]);
        }
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    // Fixes the column count, with the running number's heading included.
    std::vector<std::string> m_headings;
    // One entry for each table row, without the running number, which is derived from the row's
    // position.
    std::vector<std::vector<int>> m_rows;
};

namespace {

constexpr int runningNumberWidth = 33;
constexpr int numberColumnWidth = 30;
constexpr int gridRowHeight = 18;
// The height the window opens with; unlike the width it is not fixed, so the user can change it.
constexpr int panelHeight = 400;
// Sent by the help images of both parts, so the two lead to the same topic.
constexpr int helpTopic = 3;

// Wraps at the widget's width, so a long list runs on over further lines and scrolls vertically
// inside the fixed height instead of growing the panel. The parent owns the memo.
QPlainTextEdit* numbersMemo(const char* name, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setFixedHeight(44);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return memo;
}

} // namespace

// The order matters at the end: setHeadings() uses the model and the grid, which buildChosenBox()
// creates. Qt::Tool makes this a window of its own although the main window is its parent and
// owner.
AdditionalPanel::AdditionalPanel(QWidget* mainWindow) : QWidget(mainWindow, Qt::Tool) {
    setObjectName("TForm7");
    // Hiding keeps the object, so the table's rows and the window's position are still there at
    // the next showing.
    closeOnEscape(this, [this] { hide(); });
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(6);
    auto* chosenBox = buildChosenBox();
    // The 8 pixels are the layout's left and right margins: 289 - 8 = 281 fills the narrow window
    // exactly. Widened to 600, the same box leaves 600 - 8 - 281 - 6 for spacing = 305 pixels to
    // the right part.
    chosenBox->setFixedWidth(narrowWidth - 8);
    layout->addWidget(chosenBox);
    m_smallerDrawsBox = buildSmallerDrawsBox();
    m_smallerDrawsBox->hide();
    layout->addWidget(m_smallerDrawsBox, 1);
    setFixedWidth(narrowWidth);
    resize(narrowWidth, panelHeight);
    setHeadings();
}

// Creates the left part and stores the widgets that later refreshes write to, the model and the
// grid among them. The captions stay empty until retranslateChosenBox() runs.
QGroupBox* AdditionalPanel::buildChosenBox() {
    auto* box = new QGroupBox(this);
    box->setObjectName("GroupBox1");
    m_chosenBox = box;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    QFont bold = font();
    bold.setBold(true);

    auto* chosenRow = new QHBoxLayout;
    m_playingHeading = namedLabel("StaticText1", box);
    chosenRow->addWidget(m_playingHeading);
    m_chosenCount = namedLabel("Label14", box);
    m_chosenCount->setFont(bold);
    m_chosenCount->setStyleSheet("color: #000080;");
    chosenRow->addWidget(m_chosenCount);
    chosenRow->addStretch();
    layout->addLayout(chosenRow);
    m_chosenMemo = numbersMemo("Memo1", box);
    layout->addWidget(m_chosenMemo);
    m_notPlayingHeading = namedLabel("StaticText2", box);
    layout->addWidget(m_notPlayingHeading);
    m_unchosenMemo = numbersMemo("Memo2", box);
    layout->addWidget(m_unchosenMemo);

    m_combinationsHeading = namedLabel("Label1", box);
    layout->addWidget(m_combinationsHeading);
    auto* countRow = new QHBoxLayout;
    m_combinationsCountHeading = namedLabel("Label2", box);
    countRow->addWidget(m_combinationsCountHeading);
    m_combinations = namedLabel("Label3", box);
    m_combinations->setFont(bold);
    m_combinations->setStyleSheet("color: #800000;");
    countRow->addWidget(m_combinations);
    countRow->addStretch();
    layout->addLayout(countRow);
    m_combinationsTableHeading = namedLabel("Label4", box);
    layout->addWidget(m_combinationsTableHeading);
    m_combinationsTableLimit = namedLabel("Label5", box);
    layout->addWidget(m_combinationsTableLimit);

    // The panel owns the model, since a view does not take ownership of the model it is given.
    m_model = new CombinationGridModel(this);
    m_grid = new QTableView(box);
    m_grid->setObjectName("StringGrid1");
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->hide();
    // The minimum is lowered along with the default, because a header's own minimum depends on
    // style and font and may be larger than the size wanted here.
    m_grid->verticalHeader()->setMinimumSectionSize(gridRowHeight);
    m_grid->verticalHeader()->setDefaultSectionSize(gridRowHeight);
    m_grid->horizontalHeader()->setMinimumSectionSize(numberColumnWidth);
    m_grid->horizontalHeader()->setDefaultSectionSize(numberColumnWidth);
    m_grid->horizontalHeader()->setHighlightSections(false);
    // With no horizontal scroll bar the columns have to fit: six numbers need 33 + 6 * 30 = 213 of
    // the 273 pixels inside the box's margins. The vertical bar is shown even for an empty table,
    // so the room for the columns does not change when rows arrive.
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setWordWrap(false);
    QFont gridFont = m_grid->font();
    // One point smaller but never below 7: 9 becomes 8 and 7.5 becomes 7. A font sized in pixels
    // reports -1 here and also ends at 7.
    gridFont.setPointSizeF(std::max(7.0, gridFont.pointSizeF() - 1));
    m_grid->setFont(gridFont);
    m_grid->horizontalHeader()->setFont(gridFont);
    layout->addWidget(m_grid, 1);

    auto* tools = new QHBoxLayout;
    m_clearImage = imageLabel("Image58", style()->standardIcon(QStyle::SP_TrashIcon).pixmap(16, 16), box);
    connect(m_clearImage, &ClickableLabel::clicked, this, &AdditionalPanel::clearTable);
    m_printImage = imageLabel("Image4", printerImage(), box);
    connect(m_printImage, &ClickableLabel::clicked, this, &AdditionalPanel::openVariantsPage);
    m_chosenHelpImage = imageLabel("Image55", helpImage(box), box);
    connect(m_chosenHelpImage, &ClickableLabel::clicked, this, [this] { emit helpRequested(helpTopic); });
    tools->addWidget(m_clearImage);
    tools->addWidget(m_printImage);
    tools->addWidget(m_chosenHelpImage);
    tools->addStretch();
    m_widenLabel = new ClickableLabel("Label6", box);
    m_widenLabel->setFont(bold);
    m_widenLabel->setStyleSheet("color: #000080;");
    connect(m_widenLabel, &ClickableLabel::clicked, this, &AdditionalPanel::toggleWidth);
    tools->addWidget(m_widenLabel);
    layout->addLayout(tools);
    return box;
}

// Creates the right part. The position in the two name lists is the key that ties a label, its
// radio button and the entry of smallerDrawSizes together, so the three must keep the same order
// and length.
QGroupBox* AdditionalPanel::buildSmallerDrawsBox() {
    auto* box = new QGroupBox(this);
    box->setObjectName("GroupBox2");
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setVerticalSpacing(4);
    const char* radioNames[] = {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"};
    const char* labelNames[] = {"Label7", "Label8", "Label9", "Label10"};
    for (std::size_t index = 0; index < std::size(radioNames); ++index) {
        auto* radio = new QRadioButton(box);
        radio->setObjectName(radioNames[index]);
        m_radioButtons.push_back(radio);
        auto* label = new ClickableLabel(labelNames[index], box);
        // A click on the label folds the panel; it does not select the radio button beside it.
        connect(label, &ClickableLabel::clicked, this, &AdditionalPanel::toggleWidth);
        m_smallerDrawLabels[index] = label;
        const int row = static_cast<int>(index);
        layout->addWidget(label, row, 0);
        layout->addWidget(radio, row, 1);
    }
    // Gives smallerDrawSize() a checked button from the start. The buttons share one parent, so Qt
    // keeps them mutually exclusive and checking another one releases this one.
    m_radioButtons.front()->setChecked(true);
    auto* countRow = new QHBoxLayout;
    m_smallerCountHeading = namedLabel("Label12", box);
    countRow->addWidget(m_smallerCountHeading);
    m_smallerCombinations = namedLabel("Label13", box);
    QFont bold = font();
    bold.setBold(true);
    m_smallerCombinations->setFont(bold);
    m_smallerCombinations->setStyleSheet("color: #800000;");
    countRow->addWidget(m_smallerCombinations);
    countRow->addStretch();
    // Row 4 is the first below the radio buttons in rows 0 to 3; the span of 3 takes in the empty
    // stretch column as well.
    layout->addLayout(countRow, 4, 0, 1, 3);

    m_combinationsForFilters = new QPushButton(box);
    m_combinationsForFilters->setObjectName("BitBtn1");
    layout->addWidget(m_combinationsForFilters, 5, 0, 1, 3);
    auto* byRow = new QHBoxLayout;
    m_byHeading = new ClickableLabel("Label16", box);
    m_byCount = new ClickableLabel("Label17", box);
    for (ClickableLabel* label : {m_byHeading, m_byCount}) {
        connect(label, &ClickableLabel::clicked, this, &AdditionalPanel::toggleWidth);
        byRow->addWidget(label);
    }
    auto* check = new QCheckBox(box);
    check->setObjectName("CheckBox1");
    byRow->addWidget(check);
    byRow->addStretch();
    m_smallerHelpImage = imageLabel("Image1", helpImage(box), box);
    connect(m_smallerHelpImage, &ClickableLabel::clicked, this, [this] { emit helpRequested(helpTopic); });
    byRow->addWidget(m_smallerHelpImage);
    layout->addLayout(byRow, 6, 0, 1, 3);
    // Row 7 and column 2 hold no widget of their own and take up the spare room, which keeps the
    // rows at the top and the radio buttons next to their labels.
    layout->setRowStretch(7, 1);
    layout->setColumnStretch(2, 1);
    // The right part gets the room the widened window gives it.
    QFont small = box->font();
    // 9 points become 7.5, while 8 would give 6.5 and is held at 7.
    small.setPointSizeF(std::max(7.0, small.pointSizeF() - 1.5));
    box->setFont(small);
    // Ignored lets the layout go below the width the captions ask for, so a long text cannot claim
    // more than the fixed window width leaves. The button gets the same policy for its own
    // caption.
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_combinationsForFilters->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return box;
}

QString AdditionalPanel::text(const LocalizedText& localized) const {
    const Language language = m_state != nullptr ? m_state->language : Language::Russian;
    return QString::fromStdString(localized.in(language));
}

// Keeps the pointer and not a copy, so later refreshes see the current values. The number lists
// and the captions are not touched here; showChosenNumbers() and retranslate() fill them.
void AdditionalPanel::setState(const ProgramState* state) {
    m_state = state;
    setHeadings();
    showCounts();
}

// Opens the gate that chosenCombinations() checks. Setting it does not fill the table; that takes
// another call or a showing.
void AdditionalPanel::setWindowShown(bool shown) {
    m_windowShown = shown;
}

// Puts the title without a date back, so a caption from setForecastCaption() lasts until the next
// run of this method, which each non-spontaneous showing ends with.
void AdditionalPanel::retranslate() {
    setWindowTitle(text(texts::additionalPanelTitle()));
    retranslateChosenBox();
    retranslateSmallerDrawsBox();
    setHeadings();
}

void AdditionalPanel::retranslateChosenBox() {
    const texts::AdditionalPanelTexts& words = texts::additionalPanelTexts();
    m_chosenBox->setTitle(text(words.chosenBox));
    m_playingHeading->setText(text(words.playingHeading));
    m_notPlayingHeading->setText(text(words.notPlayingHeading));
    m_combinationsHeading->setText(text(words.combinationsHeading));
    m_combinationsCountHeading->setText(text(words.combinationsCount));
    m_combinationsTableHeading->setText(text(words.combinationsTable));
    m_combinationsTableLimit->setText(text(words.combinationsTableLimit));
    m_clearImage->setToolTip(text(words.clearTableHint));
    m_printImage->setToolTip(text(words.printTableHint));
    m_chosenHelpImage->setToolTip(text(texts::helpImageHint()));
    m_widenLabel->setText(text(words.widen.caption));
    m_widenLabel->setToolTip(text(words.widen.hint));
}

void AdditionalPanel::retranslateSmallerDrawsBox() {
    const texts::AdditionalPanelTexts& words = texts::additionalPanelTexts();
    m_smallerDrawsBox->setTitle(text(words.smallerDrawsBox.caption));
    m_smallerDrawsBox->setToolTip(text(words.smallerDrawsBox.hint));
    // The texts are taken by position and have to be in the order of the radio buttons.
    for (std::size_t index = 0; index < m_smallerDrawLabels.size(); ++index) {
        m_smallerDrawLabels[index]->setText(text(words.smallerDrawSizes[index]));
    }
    m_smallerCountHeading->setText(text(words.smallerCombinationsCount));
    m_byHeading->setText(text(words.byHeading));
    m_byCount->setText(text(words.byCount));
    m_combinationsForFilters->setText(text(words.combinationsForFilters.caption));
    m_combinationsForFilters->setToolTip(text(words.combinationsForFilters.hint));
    m_smallerHelpImage->setToolTip(text(texts::helpImageHint()));
}

// Headings come first and widths after, because the model's reset can change the columns that the
// widths apply to. With six numbers a draw the loop sets columns 1 to 6. When the column count
// changes, the model also drops its rows.
void AdditionalPanel::setHeadings() {
    const Language language = m_state != nullptr ? m_state->language : Language::Russian;
    const int numbersPerDraw = m_state != nullptr ? m_state->numbersPerDraw : 6;
    m_model->setHeadings(texts::chosenCombinationsHeadings(language, numbersPerDraw));
    m_grid->setColumnWidth(0, runningNumberWidth);
    for (int column = 1; column <= numbersPerDraw; ++column) {
        m_grid->setColumnWidth(column, numberColumnWidth);
    }
}

void AdditionalPanel::setForecastCaption(const std::string& forecastDate) {
    setWindowTitle(text(texts::additionalPanelCaption(forecastDate)));
}

// Counts anew from the state on each call and keeps no result. Without a state the labels stay as
// they are.
void AdditionalPanel::showCounts() {
    if (m_state == nullptr) {
        return;
    }
    const AdditionalNumbersCounts counts = additionalNumbersCounts(
        m_state->focus.numbers, m_state->highestNumber, m_state->numbersPerDraw, smallerDrawSize());
    m_chosenCount->setText(QString::number(counts.chosen));
    m_combinations->setText(QString::number(counts.combinations));
    m_smallerCombinations->setText(QString::number(counts.smallerCombinations));
}

// Updates the count of chosen numbers together with the two lists, so they agree even when
// showCounts() is not called; the combination counts are left alone.
void AdditionalPanel::showChosenNumbers() {
    if (m_state == nullptr) {
        return;
    }
    const ChosenNumbers& chosen = m_state->focus.numbers;
    m_chosenMemo->setPlainText(QString::fromStdString(chosenNumbersText(chosen, m_state->highestNumber)));
    m_unchosenMemo->setPlainText(QString::fromStdString(unchosenNumbersText(chosen, m_state->highestNumber)));
    m_chosenCount->setText(QString::number(chosen.chosenCount(m_state->highestNumber)));
}

// Translates the checked button's position into a size: the third button gives
// smallerDrawSizes[2], which is 3. The last line covers the case that no button is checked.
int AdditionalPanel::smallerDrawSize() const {
    for (std::size_t index = 0; index < m_radioButtons.size(); ++index) {
        if (m_radioButtons[index]->isChecked()) {
            return smallerDrawSizes[index];
        }
    }
    return smallerDrawSizes[0];
}

// The headings stay, and with them the column count.
void AdditionalPanel::clearTable() {
    m_model->setRows({});
}

// A call before the main window was shown, or without a state, is dropped and not made up for
// later. Headings are set before the rows so that both belong to the same draw size. The beep
// follows each completed fill, also one that gave no rows.
void AdditionalPanel::chosenCombinations() {
    if (!m_windowShown || m_state == nullptr) {
        return;
    }
    setHeadings();
    // The namespace has to be written out: inside the class the plain name finds this method and
    // hides the free function.
    m_model->setRows(
        quorvex::chosenCombinations(m_state->focus.numbers, m_state->highestNumber, m_state->numbersPerDraw));
    QApplication::beep();
}

// The result has one row more than the table. Six numbers out of 8 chosen give 28 combinations, so
// 29 rows of 7 cells; an empty table gives the heading row alone.
ReportGrid AdditionalPanel::reportGrid() const {
    ReportGrid grid;
    grid.push_back(m_model->headings());
    const int columns = m_model->columnCount();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        std::vector<std::string>& cells = grid.emplace_back();
        for (int column = 0; column < columns; ++column) {
            cells.push_back(m_model->cellText(row, column));
        }
    }
    return grid;
}

// Borrowed and read when the panel is first placed, so it has to be set before the first showing
// and still exist then.
void AdditionalPanel::setFreeArea(const QWidget* area) {
    m_freeArea = area;
}

// The labels in the right part that call this can be clicked only while that part is visible, so
// they fold it away, whereas the label on the left works in both directions.
void AdditionalPanel::toggleWidth() {
    m_widened = !m_widened;
    m_smallerDrawsBox->setVisible(m_widened);
    setWidthKeepingItsPlace(this, m_widened ? wideWidth : narrowWidth);
}

// Leaves early at each obstacle: no state, an empty table, a declined question or a failed write.
// The shell is reached only after the page has been written.
void AdditionalPanel::openVariantsPage() {
    if (m_state == nullptr) {
        return;
    }
    const ReportGrid grid = reportGrid();
    // The page's messages are Russian whatever the language, as the page itself.
    if (reportGridEmpty(grid)) {
        MessageBox::information(this,
                                QString::fromUtf8(texts::chosenCombinationsEmpty.data(),
                                                  static_cast<int>(texts::chosenCombinationsEmpty.size())));
        return;
    }
    // The size passed includes the heading row, so 28 combinations count as 29.
    if (chosenCombinationsQuestionNeeded(static_cast<int>(grid.size())) &&
        !MessageBox::question(
            this, QString::fromUtf8(texts::chosenCombinationsQuestion.data(),
                                    static_cast<int>(texts::chosenCombinationsQuestion.size())))) {
        return;
    }
    const std::vector<std::string> forecastDraw = forecastDrawCells(m_state->forecastInput(false));
    const std::string page =
        chosenCombinationsPage(grid, shownDate(m_state->forecastDate, m_state->shortDateFormat), forecastDraw,
                               printStampNow(m_state->shortDateFormat));
    // The file name is fixed, so a new page takes the place of the earlier one in the data folder.
    const auto path = m_state->dataFolder / std::string(chosenCombinationsPageFileName);
    // A failure is reported in the state's language and ends here, so the shell does not open a
    // page left from an earlier run.
    if (const Status written = writeFileAtomically(path, page); !written) {
        MessageBox::information(this, QString::fromStdString(written.error().describe(m_state->language)));
        return;
    }
    Shell::open(QString::fromStdString(path.string()));
}

// Spontaneous events come from the window system, for example when a minimised window is restored;
// they neither move the panel nor refill the table.
void AdditionalPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    // Room for the widened panel beside the window; over it, the panel takes the chart's corner, the one
    // part of the window with no control the number page needs while the panel is open. Where the chart
    // is scrolled out of sight, the corner under the pages, a little shorter than designed.
    if (!m_placed && m_freeArea != nullptr &&
        placeInFreeArea(this, m_freeArea, QSize(wideWidth, panelHeight))) {
        // Set once a place was found, so later showings leave the window where the user put it.
        // With neither a free area nor a parent it stays false and the next showing tries again.
        m_placed = true;
    } else if (!m_placed && parentWidget() != nullptr) {
        // 400 - 30 = 370 pixels, used for finding the place.
        constexpr int placedHeight = panelHeight - 30;
        placeSmallWindow(this, parentWidget(), QSize(wideWidth, placedHeight), Qt::BottomLeftCorner);
        m_placed = true;
    }
    if (m_state != nullptr) {
        const auto counts = additionalNumbersCounts(m_state->focus.numbers, m_state->highestNumber,
                                                    m_state->numbersPerDraw, smallerDrawSize());
        // The count is checked before any combination is built. When it does not fit, the fill is
        // skipped altogether: no beep, and the rows already in the table remain.
        if (chosenCombinationsTableFits(counts.combinations)) {
            chosenCombinations();
        }
    }
    // Sets the headings once more; their count is the one just used for the fill, so the new rows
    // survive.
    retranslate();
}

} // namespace quorvex::ui
