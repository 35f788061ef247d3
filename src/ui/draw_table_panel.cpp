/*
 * Shows the stored draws in an editable grid, lets the user change them as cells or as text lines
 * in a panel laid over the grid, and writes them through the session. fill() builds the grid from
 * the program state and keeps a copy of its draw cells; reportGrid() reads the cells back as text,
 * and saving the grid, printing, opening the editing panel and detecting unsaved edits start from
 * that text. Both saves go through the same steps: check, write guard, hide the chart, write, then
 * signal the owner. setSession() comes first, since the grid is filled and saved only with a
 * state.
 */
#include "ui/draw_table_panel.h"
#include "ui/widget_helpers.h"

#include "base/files.h"
#include "draws/draw_file.h"
#include "draws/draw_grid_check.h"
#include "session/session.h"
#include "texts/draw_table_texts.h"
#include "texts/help_texts.h"
#include "texts/main_window_texts.h"
#include "texts/messages.h"
#include "ui/clickable_label.h"
#include "ui/icons.h"
#include "ui/message_box.h"
#include "ui/shell.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace quorvex::ui {

// The grid with a way to hand an open cell editor's text to its cell: a click on a caption does not take
// the focus from the editor, and a save must not miss what the user has just typed.
class DrawGridWidget : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

    // state() and commitData() are protected in the view, hence the subclass. Outside editing this
    // does nothing, so callers may run it before any read of the cells.
    void commitOpenEditor() {
        if (state() != EditingState) {
            return;
        }
        // The cell being edited is the current one, so its index widget is the editor. The text is
        // committed before the editor closes, and NoHint keeps the view from opening the next
        // cell.
        if (QWidget* editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
};

namespace {

constexpr int numberColumnWidth = 40;
// The least width of the date column; setColumnWidths() widens it when the font needs more.
constexpr int dateColumnWidth = 60;
// Two digits and a heading such as "1-е" in the grid's smaller font; six of them and the date leave the grid
// inside its box beside the forecast box on the designed window.
constexpr int drawnNumberColumnWidth = 38;
constexpr int datePadding = 10;
// Both colours are set per item by paintRow(), so a refill, which makes new items, loses them
// until the row is painted again.
const QColor forecastBackground(255, 255, 0);
const QColor forecastText(128, 128, 128);
// The disabled rule is what shows the user that a link is switched off while a forecast runs or
// the editing panel is open.
const QString linkLook =
    "QLabel { color: #000080; text-decoration: underline; } QLabel:disabled { color: gray; }";

// A null parent is allowed when a layout will adopt the label, as the corner's layout does with
// the print link.
ClickableLabel* linkLabel(const char* name, QWidget* parent) {
    auto* label = new ClickableLabel(name, parent);
    label->setStyleSheet(linkLook);
    return label;
}

// The item has no owner until setItem() hands it to the grid. Only the editable flag is removed
// for a fixed cell, so it can still be selected and made current.
QTableWidgetItem* newCell(const QString& text, bool editable) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    if (!editable) {
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    }
    return item;
}

std::vector<std::string> memoLines(const QPlainTextEdit* memo) {
    return splitLines(memo->toPlainText().toStdString());
}

// Line breaks go between the lines only: no lines give an empty text, and the last line is
// followed by no empty one.
QString joinLines(const std::vector<std::string>& lines) {
    QStringList joined;
    for (const auto& line : lines) {
        joined << qText(line);
    }
    return joined.join('\n');
}

// A player who typed the newest draw first learns why the table reads the other way round.
LocalizedText savedFromPanelMessage(bool reordered) {
    // The sentence is added to both languages because inform() picks one only when the box is
    // shown.
    LocalizedText message = texts::drawTableSavedFromImport();
    if (reordered) {
        const LocalizedText sorted = texts::panelSortedOldestFirst();
        message.ru += "\n" + sorted.ru;
        message.en += "\n" + sorted.en;
    }
    return message;
}

} // namespace

// The captions stay empty here: they need the state's language and are set by retranslate(). The
// editing panel is built before the signals are connected, because its buttons and close label are
// among the senders.
DrawTablePanel::DrawTablePanel(QWidget* parent) : QGroupBox(parent) {
    setObjectName("GroupBox3");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);

    m_grid = new DrawGridWidget(this);
    m_grid->setObjectName("StringGrid1");
    // A point smaller than the window, so that the date and six numbers fit the column beside the chart.
    QFont gridFont = m_grid->font();
    // The floor of 7 points also covers a font given in pixels, whose pointSizeF() is -1: -1 - 1 =
    // -2 would be no valid size, and 7 is taken.
    gridFont.setPointSizeF(std::max(7.0, gridFont.pointSizeF() - 1));
    m_grid->setFont(gridFont);
    m_grid->setTextElideMode(Qt::ElideNone);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    // A single click only selects a cell at first; eventFilter() switches to all edit triggers at
    // the first click after the window is shown.
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_grid->setMinimumHeight(120);
    // Tab and Shift+Tab leave the grid for the next control; the arrow keys move between its cells.
    m_grid->setTabKeyNavigation(false);
    // Mouse presses arrive at the viewport and keys at the grid itself, so the filter has to sit
    // on both.
    m_grid->viewport()->installEventFilter(this);
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid, 1);

    auto* links = new QHBoxLayout;
    links->setSpacing(6);
    m_addLabel = linkLabel("Label7", this);
    m_saveLabel = linkLabel("Label2", this);
    m_saveImage = imageLabel("Image10", saveImage(this), this);
    m_editLabel = linkLabel("Label1", this);
    // The print link and its image start without a parent; adding them to the corner's layout
    // makes the corner widget own them.
    m_printLabel = linkLabel("Label3", nullptr);
    m_printImage = imageLabel("Image30", printerImage(), nullptr);
    links->addWidget(m_addLabel);
    links->addWidget(m_saveLabel);
    links->addWidget(m_saveImage);
    links->addWidget(m_editLabel);
    links->addStretch();
    layout->addLayout(links);
    // Printing and help sit on the title's line: the row under the grid keeps its width for the editing
    // links, and the grid its height.
    auto* corner = new QWidget(this);
    auto* cornerLayout = new QHBoxLayout(corner);
    cornerLayout->setContentsMargins(0, 0, 4, 0);
    cornerLayout->setSpacing(6);
    cornerLayout->addWidget(m_printLabel);
    cornerLayout->addWidget(m_printImage);
    m_gridHelpImage = imageLabel("Image17", helpImage(this), this);
    cornerLayout->addWidget(m_gridHelpImage);
    pinToTopRightCorner(corner);

    // buildEditingPanel() creates a QGroupBox behind its QWidget pointer, so the cast succeeds.
    m_editBox = qobject_cast<QGroupBox*>(buildEditingPanel());
    // The explicit hide keeps the panel closed when its parent is shown. From here on isHidden()
    // is the test for whether the panel is open.
    m_editBox->hide();

    connect(m_addLabel, &ClickableLabel::clicked, this, &DrawTablePanel::addDraw);
    connect(m_saveLabel, &ClickableLabel::clicked, this, &DrawTablePanel::saveGrid);
    connect(m_saveImage, &ClickableLabel::clicked, this, &DrawTablePanel::saveGrid);
    connect(m_editLabel, &ClickableLabel::clicked, this, &DrawTablePanel::openEditingPanel);
    connect(m_printLabel, &ClickableLabel::clicked, this, &DrawTablePanel::printTable);
    connect(m_printImage, &ClickableLabel::clicked, this, &DrawTablePanel::printTable);
    connect(m_reverseButton, &QPushButton::clicked, this, &DrawTablePanel::reverseDraws);
    connect(m_savePanelButton, &QPushButton::clicked, this, &DrawTablePanel::saveEditedDraw);
    connect(m_closeLabel, &ClickableLabel::clicked, this, &DrawTablePanel::closeEditingPanel);
    closeOnEscape(m_editBox, [this] { closeEditingPanel(); });
}

// Creates the panel's widgets and stores them in the members the slots use. The box joins no
// layout of this group, so its geometry is set by hand in placeEditingPanel().
QWidget* DrawTablePanel::buildEditingPanel() {
    auto* box = new QGroupBox(this);
    box->setObjectName("GroupBox6");
    // The box lies on top of the grid; without its own background the grid would show through.
    box->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(1);

    QFont small = font();
    small.setPointSizeF(std::max(7.0, small.pointSizeF() - 1));
    m_formatCaption = new QLabel(box);
    QFont bold = small;
    bold.setBold(true);
    m_formatCaption->setFont(bold);
    m_formatCaption->setStyleSheet("color: #800000;");
    // The help image of the panel opens no help topic: a picture only, not a link.
    m_helpImage = new QLabel(box);
    m_helpImage->setObjectName("Image59");
    m_helpImage->setPixmap(helpImage(this));
    m_closeLabel = new ClickableLabel("Label29", box);
    m_closeLabel->setFont(bold);
    auto* top = new QHBoxLayout;
    top->addWidget(m_formatCaption, 1);
    top->addWidget(m_helpImage);
    top->addWidget(m_closeLabel);
    layout->addLayout(top);
    m_newLineCaption = new QLabel(box);
    m_limitCaption = new QLabel(box);
    for (QLabel* caption : {m_newLineCaption, m_limitCaption}) {
        caption->setFont(small);
        caption->setWordWrap(true);
        layout->addWidget(caption);
    }

    m_memo = new QPlainTextEdit(box);
    m_memo->setObjectName("Memo2");
    // One draw is one line, so a long line scrolls sideways instead of looking like two draws.
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_reverseButton = new QPushButton("R", box);
    m_reverseButton->setObjectName("BitBtn300");
    m_reverseButton->setFixedWidth(32);
    m_savePanelButton = new QPushButton(box);
    m_savePanelButton->setObjectName("BitBtn301");
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_reverseButton, 0, Qt::AlignHCenter);
    buttons->addWidget(m_savePanelButton);
    buttons->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(m_memo, 1);
    body->addLayout(buttons);
    layout->addLayout(body, 1);
    return box;
}

// The session must not be null, since its state is taken at once. Only pointers are kept, so the
// session has to outlive every later call.
void DrawTablePanel::setSession(Session* session) {
    m_session = session;
    m_state = &session->state();
}

// Can be called again at any time to change the language; before setSession() it does nothing.
void DrawTablePanel::retranslate() {
    if (m_state == nullptr) {
        return;
    }
    const Language language = m_state->language;
    auto in = [language](const LocalizedText& text) { return qText(text.in(language)); };
    setTitle(in(texts::drawTableGroupCaption()));
    m_addLabel->setText(in(texts::addDrawCaption()));
    m_addLabel->setToolTip(in(texts::addDrawHint()));
    m_saveLabel->setText(in(texts::saveGridCaption()));
    m_saveLabel->setToolTip(in(texts::saveGridHint()));
    m_saveImage->setToolTip(in(texts::saveGridHint()));
    m_editLabel->setText(in(texts::editTableCaption()));
    m_editLabel->setToolTip(in(texts::editTableHint()));
    m_printLabel->setText(in(texts::printTableCaption()));
    m_printLabel->setToolTip(in(texts::printTableHint()));
    m_printImage->setToolTip(in(texts::printTableHint()));
    m_editBox->setTitle(in(texts::editingPanelCaption()));
    m_formatCaption->setText(in(texts::panelFormatCaption()));
    m_newLineCaption->setText(in(texts::panelNewLineCaption()));
    m_limitCaption->setText(in(texts::panelLimitCaption()));
    m_reverseButton->setToolTip(in(texts::reverseLinesHint()));
    m_savePanelButton->setText(in(texts::savePanelCaption()));
    m_savePanelButton->setToolTip(in(texts::savePanelHint()));
    m_closeLabel->setText(in(texts::closePanelCaption()));
    m_closeLabel->setToolTip(in(texts::closePanelHint()));
    m_helpImage->setToolTip(in(texts::panelHelpHint()));
    m_gridHelpImage->setToolTip(in(texts::helpImageHint()));
    const auto headings = texts::drawGridHeadings(language, m_state->numbersPerDraw);
    // The headings are made for the state's numbersPerDraw, while the grid may still have the
    // columns of the last fill. They are set only when the counts agree; fill() sets the column
    // count first and then comes back here.
    if (m_grid->columnCount() == static_cast<int>(headings.size())) {
        QStringList labels;
        for (const auto& heading : headings) {
            labels << qText(heading);
        }
        m_grid->setHorizontalHeaderLabels(labels);
    }
}

// Replaces all rows, so cell edits not yet saved are lost. With six numbers per draw there are
// nine columns: the running number, the hidden column 1, the date in column 2 and the numbers in
// columns 3 to 8.
void DrawTablePanel::fill() {
    if (m_state == nullptr) {
        return;
    }
    const int numbersPerDraw = m_state->numbersPerDraw;
    const int drawsStored = m_state->drawsStored();
    m_grid->clearContents();
    m_grid->setColumnCount(numbersPerDraw + 3);
    m_grid->setRowCount(drawsStored);
    for (int row = 1; row <= drawsStored; ++row) {
        m_grid->setItem(row - 1, 0, newCell(QString::number(row), false));
        // The cells of a row start at grid column 1, hence the index column - 1: cells[0] goes to
        // the hidden column and cells[1] to the date.
        const GridRow cells = gridRowOf(m_state->draws.draw(row), numbersPerDraw, m_state->shortDateFormat);
        for (int column = 1; column <= numbersPerDraw + 2; ++column) {
            m_grid->setItem(row - 1, column, newCell(qText(cells[column - 1]), true));
        }
    }
    retranslate();
    setColumnWidths();
    // The row number has not changed, but the new items carry no colours, so the same row is
    // painted again.
    setForecastRow(m_forecastRow);
    makeForecastRowCurrent();
    // Taken last and through the same functions as in hasUnsavedEdits(), so both sides are
    // compared as the grid's text and a fresh fill never counts as edited.
    m_filledDraws = drawCells(reportGrid());
}

// Reduces a report grid to what counts as draw data. A row that was added and left empty reads
// "58", "8" and blanks; its first two cells are cut off, the rest is blank, and the row is
// dropped, so it is no unsaved edit.
ReportGrid DrawTablePanel::drawCells(const ReportGrid& grid) {
    constexpr std::size_t firstDrawColumn = 2; // the running number and the hidden column are no draw
    ReportGrid draws;
    for (std::size_t row = 1; row < grid.size(); ++row) {
        const auto& cells = grid[row];
        // The cut is limited to the row's length, so a row of fewer than two cells gives an empty
        // row instead of running past its end.
        draws.emplace_back(cells.begin() +
                               static_cast<std::ptrdiff_t>(std::min(firstDrawColumn, cells.size())),
                           cells.end());
    }
    const auto blank = [](const std::vector<std::string>& cells) {
        return std::all_of(cells.begin(), cells.end(), [](const std::string& cell) {
            return QString::fromStdString(cell).trimmed().isEmpty();
        });
    };
    // Only rows at the end are dropped. A blank row between two draws stays and counts as a
    // difference from the last fill.
    while (!draws.empty() && blank(draws.back())) {
        draws.pop_back();
    }
    return draws;
}

// The memo keeps its text after the panel is closed, so the panel has to be open for its lines to
// count. Typing a change and taking it back leaves no edit, because whole texts are compared.
bool DrawTablePanel::panelEdited() const {
    return !m_editBox->isHidden() && m_memo->toPlainText() != m_memoAsOpened;
}

// Asking can change the grid: when the panel has no edits, reportGrid() commits and closes an open
// cell editor.
bool DrawTablePanel::hasUnsavedEdits() const {
    return m_state != nullptr && (panelEdited() || drawCells(reportGrid()) != m_filledDraws);
}

bool DrawTablePanel::saveEdits() {
    // The flag is cleared first because both saves have early returns that do not touch it; they
    // set it only after the file was written.
    m_lastSaveWritten = false;
    if (panelEdited()) {
        saveEditedDraw();
    } else {
        saveGrid();
    }
    return m_lastSaveWritten;
}

void DrawTablePanel::setWriteGuard(std::function<bool()> guard) {
    m_writeGuard = std::move(guard);
}

// With no guard set, writing is allowed.
bool DrawTablePanel::writeAllowed() const {
    return !m_writeGuard || m_writeGuard();
}

void DrawTablePanel::setColumnWidths() {
    // The date column keeps its width unless the font needs more for a date of the system's format.
    int dateWidth = dateColumnWidth;
    if (m_state != nullptr) {
        using namespace std::chrono;
        // The sample date has a two-digit day and month, so formats that drop leading zeros are
        // measured at their longer form.
        const QString widest = qText(m_state->shortDateFormat.format(year{2000} / December / 28));
        // If the sample is 58 pixels wide, the column gets max(60, 58 + 10) = 68.
        dateWidth = std::max(dateWidth, m_grid->fontMetrics().horizontalAdvance(widest) + datePadding);
    }
    int total = 0;
    for (int column = 0; column < m_grid->columnCount(); ++column) {
        const int width = column == 0   ? numberColumnWidth
                          : column == 1 ? 0
                          : column == 2 ? dateWidth
                                        : drawnNumberColumnWidth;
        m_grid->setColumnWidth(column, width);
        total += width;
    }
    m_grid->setColumnHidden(1, true);
    // The minimum leaves room for every column, the vertical scroll bar and the frame. Six numbers
    // and a date of 60 pixels give 40 + 0 + 60 + 6 * 38 = 328 before the scroll bar and frame.
    m_grid->setMinimumWidth(total + m_grid->verticalScrollBar()->sizeHint().width() +
                            2 * m_grid->frameWidth());
}

// Takes the table's own row, counted from 0. An empty QVariant removes the colour from the item,
// so the view's normal colours return.
void DrawTablePanel::paintRow(int tableRow, bool forecast) {
    for (int column = 0; column < m_grid->columnCount(); ++column) {
        QTableWidgetItem* item = m_grid->item(tableRow, column);
        if (item == nullptr) {
            continue;
        }
        item->setData(Qt::BackgroundRole, forecast ? QVariant(QBrush(forecastBackground)) : QVariant());
        item->setData(Qt::ForegroundRole, forecast ? QVariant(QBrush(forecastText)) : QVariant());
    }
}

void DrawTablePanel::setForecastRow(int forecastRow) {
    // The old row is cleared while m_forecastRow still holds it. The range check is needed because
    // a refill may have left fewer rows than that number.
    if (m_forecastRow >= 1 && m_forecastRow <= m_grid->rowCount()) {
        paintRow(m_forecastRow - 1, false);
    }
    m_forecastRow = forecastRow;
    const int drawsStored = m_state != nullptr ? m_state->drawsStored() : 0;
    // With 100 stored draws, a forecast for row 101 paints nothing, even if the user has added a
    // row 101 that is not saved yet.
    if (m_forecastRow >= 1 && m_forecastRow <= drawsStored && m_forecastRow <= m_grid->rowCount()) {
        paintRow(m_forecastRow - 1, true);
    }
}

// Rows count from 1 here, because row 0 is the heading. With 20 rows in the grid, row 21 turns
// into row 20, column 3, and row 22 is refused. In an empty grid row 1 turns into row 0 and is
// refused as well.
bool DrawTablePanel::makeCurrent(int row, int column) {
    const int gridRowCount = m_grid->rowCount() + 1;
    if (row == gridRowCount) {
        row = gridRowCount - 1;
        column = 3;
    }
    if (row < 1 || row >= gridRowCount || column < 0 || column >= m_grid->columnCount()) {
        return false;
    }
    m_grid->clearSelection();
    m_grid->setCurrentCell(row - 1, column, QItemSelectionModel::ClearAndSelect);
    // The view scrolls by itself only when the current cell changes while it is visible: a refill or a
    // refusal on the cell that was already current would leave it out of sight.
    m_grid->scrollTo(m_grid->currentIndex());
    return true;
}

// The focus moves only when the cell exists; otherwise it stays where it was.
void DrawTablePanel::setGridFocus(int row, int column) {
    if (makeCurrent(row, column)) {
        m_grid->setFocus();
    }
}

// The draw being forecast, or the last draw while the forecast is for the next one.
void DrawTablePanel::makeForecastRowCurrent() {
    // The state is read without a check, so callers must have made sure that it is set.
    const int drawsStored = m_state->drawsStored();
    // With 100 stored draws and forecast row 101, draw 100 becomes current at its first number;
    // with forecast row 50, draw 50 becomes current at its date.
    if (drawsStored < m_state->forecastRow) {
        makeCurrent(drawsStored, 3);
    } else {
        makeCurrent(m_state->forecastRow, 2);
    }
}

void DrawTablePanel::focusForecastRow() {
    makeForecastRowCurrent();
    m_grid->setFocus();
}

void DrawTablePanel::scrollRowToTop(int row) {
    // The row counts from 1 and the table from 0. A row that does not exist has no item, and
    // nothing is scrolled.
    if (QTableWidgetItem* item = m_grid->item(row - 1, 0)) {
        m_grid->scrollToItem(item, QAbstractItemView::PositionAtTop);
        m_grid->viewport()->update();
    }
}

// Although const, it writes the text of an open editor into its cell. The headings become row 0,
// so a row's index in the result equals its number as setGridFocus() counts it.
ReportGrid DrawTablePanel::reportGrid() const {
    m_grid->commitOpenEditor();
    ReportGrid grid;
    std::vector<std::string> headings;
    for (int column = 0; column < m_grid->columnCount(); ++column) {
        const QTableWidgetItem* heading = m_grid->horizontalHeaderItem(column);
        // Missing headings and items become empty strings, so every row has the same number of
        // cells and column positions hold throughout.
        headings.push_back(heading != nullptr ? heading->text().toStdString() : std::string());
    }
    grid.push_back(std::move(headings));
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < m_grid->columnCount(); ++column) {
            const QTableWidgetItem* item = m_grid->item(row, column);
            cells.push_back(item != nullptr ? item->text().toStdString() : std::string());
        }
        grid.push_back(std::move(cells));
    }
    return grid;
}

void DrawTablePanel::setWindowShown(bool shown) {
    m_windowShown = shown;
}

bool DrawTablePanel::eventFilter(QObject* watched, QEvent* event) {
    // In the grid, and in a cell being edited, Ctrl+S saves the draws rather than the window's focus file:
    // the grid claims the key before the window's shortcut sees it.
    const bool inGrid = watched == m_grid || watched == m_grid->viewport();
    // Accepting ShortcutOverride makes Qt deliver the key as an ordinary KeyPress instead of
    // firing the shortcut. Both events pass here, and the save runs on the second only, so one
    // keystroke saves once.
    const bool keyEvent = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (inGrid && keyEvent && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Save)) {
        event->accept();
        if (event->type() == QEvent::KeyPress && m_saveLabel->isEnabled()) {
            saveGrid();
        }
        // The key is consumed even while saving is switched off, so it does not fall through to
        // the window's own Ctrl+S.
        return true;
    }
    // The filter sees the press before the view does, so this very click can already open the
    // editor. The event is not consumed and goes on to select the cell.
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonPress && m_windowShown) {
        m_grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    }
    return QGroupBox::eventFilter(watched, event);
}

void DrawTablePanel::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    placeEditingPanel();
}

// The panel covers exactly the grid's area. No layout keeps it there, so this has to run on every
// resize and again when the panel opens.
void DrawTablePanel::placeEditingPanel() {
    m_editBox->setGeometry(m_grid->geometry());
    m_editBox->raise();
}

void DrawTablePanel::inform(const LocalizedText& text) {
    // Adding a draw works without a state, so its message needs a language of its own: English.
    const Language language = m_state != nullptr ? m_state->language : Language::English;
    MessageBox::information(this, qText(text.in(language)));
}

void DrawTablePanel::addDraw() {
    if (!m_addLabel->isEnabled()) {
        return;
    }
    // The open editor belongs to the current cell, which changes below; its text is stored before
    // that happens.
    m_grid->commitOpenEditor();
    const int row = m_grid->rowCount();
    // The new number follows the last row's label: after 57 comes 58. An empty grid, or a label
    // that is no number, counts as 0, so the new row gets 1.
    const int previous =
        row > 0 && m_grid->item(row - 1, 0) != nullptr ? m_grid->item(row - 1, 0)->text().toInt() : 0;
    m_grid->setRowCount(row + 1);
    m_grid->setItem(row, 0, newCell(QString::number(previous + 1), false));
    // Column 1 is hidden and drawCells() skips it, so this text does not make an empty row count
    // as edited.
    m_grid->setItem(row, 1, newCell("8", true));
    for (int column = 2; column < m_grid->columnCount(); ++column) {
        m_grid->setItem(row, column, newCell({}, true));
    }
    // The index row counts from 0 and the focus from 1, so row + 1 is the row just added; column 2
    // is its date.
    setGridFocus(row + 1, 2);
    inform(texts::drawAddedNotice());
}

void DrawTablePanel::saveGrid() {
    if (m_state == nullptr) {
        return;
    }
    // The grid is read once, so the rows that were checked are the rows that get written, whatever
    // happens to the cells meanwhile.
    const ReportGrid grid = reportGrid();
    const DrawGridCheck check =
        checkDrawGrid(grid, m_state->numbersPerDraw, m_state->highestNumber, m_state->shortDateFormat);
    // This refusal comes before the chart is hidden, so it returns without gridSaveEnded().
    if (check.problem == DrawGridCheck::Problem::FewerThan15Rows) {
        inform(*check.message);
        return;
    }
    // The guard is asked only about a table that could be written; a faulty one goes on to its
    // message without the question.
    if (check.problem == DrawGridCheck::Problem::None && !writeAllowed()) {
        return;
    }
    hideChart();
    if (check.problem == DrawGridCheck::Problem::None) {
        // The reload the window runs after the save redraws it once, with the draws the save read back.
        const ChangeBatch together = m_session->batch();
        const Status written = m_session->saveDraws([&](const std::filesystem::path& file) {
            return writeDrawTableFromGrid(file,
                                          gridRowsToWrite(grid, check.filledRows, m_state->numbersPerDraw),
                                          m_state->numbersPerDraw, m_state->shortDateFormat);
        });
        if (written) {
            m_lastSaveWritten = true;
            inform(texts::drawTableSavedFromGrid());
            // The window reloads on this signal and refills the grid, so the forecast row can be
            // focused only afterwards.
            emit drawTableWritten();
            focusForecastRow();
        } else {
            MessageBox::information(this, qText(written.error().describe(m_state->language)));
        }
    } else {
        // Row 0 means that the problem belongs to no single cell; the current cell then stays as
        // it is.
        if (check.row > 0) {
            setGridFocus(check.row, check.column);
        }
        inform(*check.message);
    }
    // Every path that hid the chart ends here, whether the save succeeded, failed or was refused,
    // so the flag never outlives a grid save.
    m_chartHidden = false;
    emit gridSaveEnded();
    // The cell was brought into view while the hidden chart left the grid taller; with the chart back the
    // grid is shorter again, and the cell may lie below what it shows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    m_grid->scrollTo(m_grid->currentIndex());
}

// Disabling the editing box also disables the memo and the buttons inside it.
void DrawTablePanel::setEditingEnabled(bool enabled) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_saveLabel, m_saveImage, m_editLabel, m_editBox}) {
        control->setEnabled(enabled);
    }
    // The open editing panel keeps "add" off until it closes.
    m_addLabel->setEnabled(enabled && m_editBox->isHidden());
}

void DrawTablePanel::openEditingPanel() {
    if (m_state == nullptr) {
        return;
    }
    placeEditingPanel();
    m_editBox->show();
    m_addLabel->setEnabled(false);
    m_memo->clear();
    // The lines come from the grid as it stands, so cell edits not saved yet are carried into the
    // panel.
    m_memo->setPlainText(joinLines(panelLinesFromGrid(reportGrid(), m_state->numbersPerDraw)));
    // The text is read back from the memo rather than kept from the joined lines, so anything the
    // widget changes when taking it over does not look like an edit.
    m_memoAsOpened = m_memo->toPlainText();
}

// Only the memo changes; the file stays as it is until saveEditedDraw(). Setting the text also
// clears the memo's undo history.
void DrawTablePanel::reverseDraws() {
    m_memo->setPlainText(joinLines(reversePanelLines(memoLines(m_memo))));
}

void DrawTablePanel::closeEditingPanel() {
    m_editBox->hide();
    m_addLabel->setEnabled(true);
    // The flag is still set only if a save in this panel hid the chart and then ended without
    // writing; otherwise the chart is left alone.
    if (m_chartHidden) {
        m_chartHidden = false;
        emit chartShowRequested();
    }
}

void DrawTablePanel::hideChart() {
    m_chartHidden = true;
    emit chartHideRequested();
}

// Lines count from 0, as the document numbers its blocks. The cursor starts at the line's
// beginning and keeps its anchor there, so moving to the end selects the whole line.
void DrawTablePanel::selectMemoLine(int line) {
    const QTextBlock block = m_memo->document()->findBlockByNumber(line);
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    m_memo->setTextCursor(cursor);
    m_memo->setFocus();
}

void DrawTablePanel::saveEditedDraw() {
    if (m_state == nullptr || m_editBox->isHidden()) {
        return;
    }
    const PanelLinesCheck check = checkPanelLines(memoLines(m_memo), m_state->numbersPerDraw,
                                                  m_state->highestNumber, m_state->shortDateFormat);
    // Too few lines are refused before the chart is hidden, so the panel stays open with nothing
    // to restore.
    if (check.problem == PanelLinesCheck::Problem::TooFewLines) {
        inform(*check.message);
        return;
    }
    if (check.problem == PanelLinesCheck::Problem::None && !writeAllowed()) {
        return;
    }
    hideChart();
    // A refused save leaves the panel open on the bad line and the chart hidden, so the user can
    // correct the line and save again; closeEditingPanel() asks for the chart back.
    if (check.problem != PanelLinesCheck::Problem::None) {
        selectMemoLine(check.badLine);
        if (check.message) {
            inform(*check.message);
        }
        return;
    }
    // The batch lives until the function returns, so it also spans the signals below and the
    // reload they start.
    const ChangeBatch together = m_session->batch();
    const Status written = m_session->saveDraws([&](const std::filesystem::path& file) {
        return writeDrawTableFromImportLines(file, check.lines, m_state->numbersPerDraw,
                                             m_state->shortDateFormat);
    });
    // The panel stays open with its lines, so nothing typed is lost when the file cannot be
    // written.
    if (!written) {
        MessageBox::information(this, qText(written.error().describe(m_state->language)));
        return;
    }
    // Once hidden, the panel no longer counts as edited, although the memo still differs from the
    // text it was opened with.
    m_editBox->hide();
    m_lastSaveWritten = true;
    inform(savedFromPanelMessage(check.reordered));
    emit drawTableWritten();
    focusForecastRow();
    // Cleared here so that a later close of the panel does not ask for the chart a second time.
    m_chartHidden = false;
    emit importSaveEnded();
    m_addLabel->setEnabled(true);
}

// The page shows the grid as it is on screen, unsaved edits included; the draw file is not
// touched.
void DrawTablePanel::printTable() {
    if (m_state == nullptr) {
        return;
    }
    const auto path = m_state->dataFolder / std::string(drawTablePageFileName);
    const std::string page = drawTablePage(reportGrid(), m_state->lotteryName, m_state->language,
                                           printStampNow(m_state->shortDateFormat));
    // The page is opened only after it was written, so a failed write shows its error and not a
    // page left from before.
    const Status written = writeFileAtomically(path, page);
    if (!written) {
        MessageBox::information(this, qText(written.error().describe(m_state->language)));
        return;
    }
    Shell::open(qText(path.string()));
}

} // namespace quorvex::ui
