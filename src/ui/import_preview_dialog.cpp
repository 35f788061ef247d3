/*
 * Shows what was read from a file of draws and asks whether to import it. The constructor builds
 * the facts, tables and buttons once; showPreview then fills them all from `m_preview`, and runs
 * again after a change of language or a reading with another date order. Each fill ends in
 * updateImportButton, which asks the preview whether the import may go ahead and also runs when
 * the tick box changes. ask() opens the dialog and returns its result code; the import itself is
 * left to the caller.
 */
#include "ui/import_preview_dialog.h"

#include "texts/import_texts.h"
#include "ui/widget_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace quorvex::ui {
namespace {

// Room for the reasons of refused lines side by side with the draws; a smaller screen gets what it has.
constexpr QSize wantedSize(980, 680);
// The window manager's frame is unknown before the dialog is shown: room for a title bar and borders.
constexpr QSize frameAllowance(8, 40);

// Everything in a label of this dialog comes from the file or names it: never read as markup.
QLabel* plainLabel(const char* name, QWidget* parent, bool wrapped = false) {
    QLabel* label = namedLabel(name, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrapped);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QTableWidget* namedTable(const char* name, QWidget* parent) {
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    // One line of text a row: fifty draws take little height.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    return table;
}

// Room for the heading and `rows` rows, and a scroll bar under them for a long reason.
int heightForRows(const QTableWidget* table, int rows) {
    return table->horizontalHeader()->sizeHint().height() +
           rows * table->verticalHeader()->defaultSectionSize() +
           table->horizontalScrollBar()->sizeHint().height() + 2 * table->frameWidth();
}

// Moves the table from its first parent into the box, so that hiding the box hides the table
// together with its title.
QGroupBox* boxAround(const char* name, QTableWidget* table, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    table->setParent(box);
    layout->addWidget(table);
    return box;
}

QTableWidgetItem* cell(const QString& value) {
    auto* item = new QTableWidgetItem(value);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

// Shared by all dialogs of this class: set by setNextAnswer, used up by the next ask().
std::function<void(ImportPreviewDialog&)> ImportPreviewDialog::s_nextAnswer;

ImportPreviewDialog::ImportPreviewDialog(ImportPreview preview, Reader readAgain, Language language,
                                         QWidget* parent)
    : QDialog(parent), m_preview(std::move(preview)), m_readAgain(std::move(readAgain)),
      m_language(language) {
    setObjectName("ImportPreview");
    // exec() would make the dialog modal by itself, but ask() may also open it with show(), which
    // goes by this flag.
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildFacts());
    layout->addWidget(buildTables(), 1);
    m_verdict = plainLabel("ImportVerdict", this, true);
    QFont bold = m_verdict->font();
    bold.setBold(true);
    m_verdict->setFont(bold);
    layout->addWidget(m_verdict);

    auto* bottom = new QHBoxLayout;
    m_anyway = new QCheckBox(this);
    m_anyway->setObjectName("ImportAnyway");
    // toggled comes only with a change of the tick, so nothing calls updateImportButton before the
    // buttons below exist.
    connect(m_anyway, &QCheckBox::toggled, this, &ImportPreviewDialog::updateImportButton);
    bottom->addWidget(m_anyway);
    bottom->addStretch();
    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName("ImportButtons");
    m_importButton = namedButton("ImportButton", buttons);
    m_cancelButton = namedButton("ImportCancel", buttons);
    buttons->addButton(m_importButton, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cancelButton, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);

    // Last, and in this order: showPreview writes to the widgets built above, and fitToScreen
    // needs the filled dialog for its smallest size.
    showPreview();
    fitToScreen();
}

QWidget* ImportPreviewDialog::buildFacts() {
    auto* facts = new QWidget(this);
    auto* form = new QFormLayout(facts);
    form->setContentsMargins(0, 0, 0, 0);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // A file name may be longer than any screen: a read-only line scrolls it instead of widening the dialog.
    m_file = new QLineEdit(facts);
    m_file->setObjectName("ImportFile");
    m_file->setReadOnly(true);
    m_file->setFrame(false);
    m_file->setFocusPolicy(Qt::ClickFocus);
    m_fileCaption = plainLabel("ImportFileCaption", facts);
    form->addRow(m_fileCaption, m_file);
    m_encodingCaption = plainLabel("ImportEncodingCaption", facts);
    m_encoding = plainLabel("ImportEncoding", facts);
    form->addRow(m_encodingCaption, m_encoding);
    m_headerCaption = plainLabel("ImportHeaderCaption", facts);
    m_header = plainLabel("ImportHeader", facts);
    form->addRow(m_headerCaption, m_header);

    // Our own text, not the file's: its "&" is the mnemonic that reaches the choice.
    m_dateOrderCaption = namedLabel("ImportDateOrderCaption", facts);
    m_dateOrder = new QComboBox(facts);
    m_dateOrder->setObjectName("ImportDateOrder");
    // The item's data carries the order to readAgain, while showPreview sets the captions by
    // position: day first must stay at 0 and month first at 1.
    m_dateOrder->addItem(QString(), static_cast<int>(DateOrder::DayFirst));
    m_dateOrder->addItem(QString(), static_cast<int>(DateOrder::MonthFirst));
    m_dateOrder->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_dateOrderCaption->setBuddy(m_dateOrder);
    // Connected after the items are in: the first addItem moves the index from -1 to 0, and
    // readAgain could then run before `m_anyway` is built.
    connect(m_dateOrder, &QComboBox::currentIndexChanged, this, &ImportPreviewDialog::readAgain);
    auto* dateOrderRow = new QVBoxLayout;
    dateOrderRow->setSpacing(2);
    auto* choice = new QHBoxLayout;
    choice->addWidget(m_dateOrder);
    choice->addStretch();
    dateOrderRow->addLayout(choice);
    m_dateOrderNote = plainLabel("ImportDateOrderNote", facts, true);
    dateOrderRow->addWidget(m_dateOrderNote);
    form->addRow(m_dateOrderCaption, dateOrderRow);

    m_lotteryCaption = plainLabel("ImportLotteryCaption", facts);
    m_lotteryCheck = plainLabel("ImportLotteryCheck", facts, true);
    form->addRow(m_lotteryCaption, m_lotteryCheck);
    m_drawsCaption = plainLabel("ImportDrawsCaption", facts);
    m_drawCount = plainLabel("ImportDrawCount", facts, true);
    form->addRow(m_drawsCaption, m_drawCount);
    return facts;
}

QWidget* ImportPreviewDialog::buildTables() {
    // The refused lines under the columns and the draws: their reasons get the dialog's whole width, and
    // the user can trade their room for the draws'.
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName("ImportSplitter");
    split->setChildrenCollapsible(false);
    auto* top = new QWidget(split);
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    m_stored = namedTable("ImportStoredDraws", this);
    m_stored->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // As wide as a date and the numbers need, the rest goes to the columns' names.
    m_stored->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_storedBox = boxAround("ImportStoredBox", m_stored, top);
    m_storedBox->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    row->addWidget(m_storedBox, 0, Qt::AlignLeft);
    m_columns = namedTable("ImportColumns", this);
    m_columns->horizontalHeader()->setStretchLastSection(true);
    m_columnsBox = boxAround("ImportColumnsBox", m_columns, top);
    row->addWidget(m_columnsBox, 1);
    split->addWidget(top);
    m_refused = namedTable("ImportRefusedLines", this);
    // The first section must exist before its resize mode can be set, so the columns are counted
    // here already; showPreview later sets the count from the same headings and the modes stay.
    m_refused->setColumnCount(static_cast<int>(texts::importRefusedHeadings().size()));
    m_refused->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_refused->horizontalHeader()->setStretchLastSection(true);
    m_refusedBox = boxAround("ImportRefusedBox", m_refused, split);
    split->addWidget(m_refusedBox);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    return split;
}

QString ImportPreviewDialog::text(const LocalizedText& localized) const {
    return QString::fromStdString(localized.in(m_language));
}

bool ImportPreviewDialog::forced() const {
    return m_anyway->isChecked();
}

// The preview keeps its sentences as LocalizedText, so another language needs no new reading of
// the file.
void ImportPreviewDialog::retranslate(Language language) {
    m_language = language;
    showPreview();
}

void ImportPreviewDialog::readAgain() {
    const auto order = static_cast<DateOrder>(m_dateOrder->currentData().toInt());
    if (order == m_preview.dateOrder) {
        return;
    }
    const bool forced = m_anyway->isChecked();
    // Without a reader the preview stays as it was. If the user picks month first and the preview
    // still says day first, the list goes back to day first.
    if (m_readAgain) {
        m_preview = m_readAgain(order);
    }
    // The choice shows the order the reading took, also when it could not be read another way.
    showPreview();
    m_anyway->setChecked(forced && m_preview.lotteryMismatch());
}

void ImportPreviewDialog::showPreview() {
    const ImportPreview& preview = m_preview;
    setWindowTitle(text(texts::importPreviewTitle()));
    m_fileCaption->setText(text(texts::importFileCaption()));
    m_file->setText(QString::fromStdString(preview.fileName));
    // A tool tip reads markup: the path goes in as text.
    m_file->setToolTip(
        Qt::convertFromPlainText(QString::fromStdString(preview.filePath), Qt::WhiteSpaceNoWrap));
    // setText leaves the cursor at the end, which would scroll a long name to its tail; from 0 its
    // start is seen.
    m_file->setCursorPosition(0);
    m_encodingCaption->setText(text(texts::importEncodingCaption()));
    m_encoding->setText(QString::fromStdString(preview.encoding));
    m_headerCaption->setText(text(texts::importHeaderCaption()));
    m_header->setText(text(preview.header));
    m_dateOrderCaption->setText(text(texts::importDateOrderCaption()));
    {
        // Putting the index in place is no choice of the user's: without the blocker it would call
        // readAgain from inside this method.
        const QSignalBlocker quiet(m_dateOrder);
        m_dateOrder->setItemText(0, text(texts::importDayFirst()));
        m_dateOrder->setItemText(1, text(texts::importMonthFirst()));
        m_dateOrder->setCurrentIndex(m_dateOrder->findData(static_cast<int>(preview.dateOrder)));
    }
    m_dateOrderNote->setText(text(preview.dateOrderNote));
    m_dateOrderNote->setVisible(!m_dateOrderNote->text().isEmpty());
    m_lotteryCaption->setText(text(texts::importLotteryCaption()));
    m_lotteryCheck->setText(text(preview.lotteryCheck));
    m_drawsCaption->setText(text(texts::importDrawsCaption()));
    m_drawCount->setText(text(preview.drawCount));

    m_columnsBox->setTitle(text(texts::importColumnsBox()));
    m_columnsBox->setVisible(!preview.columns.empty());
    // clear() drops the cells and headings but keeps the numbers of rows and columns, so both are
    // set anew below. A second reading may bring fewer rows than the first.
    m_columns->clear();
    QStringList columnHeadings;
    for (const LocalizedText& heading : texts::importColumnsHeadings()) {
        columnHeadings << text(heading);
    }
    m_columns->setColumnCount(static_cast<int>(columnHeadings.size()));
    m_columns->setHorizontalHeaderLabels(columnHeadings);
    m_columns->setRowCount(static_cast<int>(preview.columns.size()));
    for (int row = 0; row < m_columns->rowCount(); ++row) {
        const ImportPreview::Column& column = preview.columns[static_cast<std::size_t>(row)];
        m_columns->setItem(row, 0, cell(QString::fromStdString(column.name)));
        m_columns->setItem(row, 1, cell(text(column.holds)));
    }
    // This table has no resize mode that follows its contents, so the first column is fitted once
    // the rows are in.
    m_columns->resizeColumnToContents(0);

    const int stored = static_cast<int>(preview.storedDraws.size());
    m_storedBox->setTitle(text(texts::importStoredBox(stored)));
    m_stored->clear();
    // The first text of a draw is its date, the rest are its numbers: seven texts give 6 numbers.
    // The first draw decides the headings for all, so the draws must be of equal length. With no
    // draws the count is 0, without a look into the empty list.
    const int numbersPerDraw =
        preview.storedDraws.empty() ? 0 : static_cast<int>(preview.storedDraws.front().size()) - 1;
    QStringList storedHeadings;
    for (const LocalizedText& heading : texts::importStoredHeadings(numbersPerDraw)) {
        storedHeadings << text(heading);
    }
    m_stored->setColumnCount(static_cast<int>(storedHeadings.size()));
    m_stored->setHorizontalHeaderLabels(storedHeadings);
    m_stored->setRowCount(stored);
    for (int row = 0; row < stored; ++row) {
        const auto& draw = preview.storedDraws[static_cast<std::size_t>(row)];
        for (int column = 0; column < static_cast<int>(draw.size()); ++column) {
            QTableWidgetItem* item = cell(QString::fromStdString(draw[static_cast<std::size_t>(column)]));
            if (column > 0) {
                item->setTextAlignment(Qt::AlignCenter);
            }
            m_stored->setItem(row, column, item);
        }
    }
    m_storedBox->setVisible(stored > 0);

    const int refused = static_cast<int>(preview.refused.size());
    m_refusedBox->setTitle(text(texts::importRefusedBox(refused)));
    m_refused->clear();
    QStringList refusedHeadings;
    for (const LocalizedText& heading : texts::importRefusedHeadings()) {
        refusedHeadings << text(heading);
    }
    m_refused->setColumnCount(static_cast<int>(refusedHeadings.size()));
    m_refused->setHorizontalHeaderLabels(refusedHeadings);
    m_refused->setRowCount(refused);
    for (int row = 0; row < refused; ++row) {
        const ImportPreview::RefusedLine& line = preview.refused[static_cast<std::size_t>(row)];
        m_refused->setItem(row, 0, cell(text(line.line)));
        // A long reason runs past the column: the tip shows it whole.
        QTableWidgetItem* reason = cell(text(line.reason));
        reason->setToolTip(reason->text());
        m_refused->setItem(row, 1, reason);
    }
    m_refusedBox->setVisible(refused > 0);
    // The refused lines are what the user has to mend: a few of them always in sight.
    constexpr int refusedRowsInSight = 5;
    // Twelve refused lines reserve five rows and the rest scrolls; two reserve two.
    m_refused->setMinimumHeight(heightForRows(m_refused, std::min(refused, refusedRowsInSight)));

    m_verdict->setText(text(preview.verdict));
    // Asked as if the box were not ticked, so the colour stays the same when the user ticks it.
    m_verdict->setStyleSheet(preview.mayImport(false) ? QString() : QString("color: #a00000;"));
    m_anyway->setText(text(texts::importAnywayBox()));
    // The box is seen only with a lottery mismatch and is greyed out while there are problems, so
    // the user can tick it only when the mismatch stands alone.
    m_anyway->setVisible(preview.lotteryMismatch());
    m_anyway->setEnabled(!preview.hasProblems());
    if (!preview.lotteryMismatch() || preview.hasProblems()) {
        m_anyway->setChecked(false);
    }
    m_importButton->setText(text(texts::importButton()));
    m_cancelButton->setText(text(texts::importCancelButton()));
    // Needed although toggled is connected: a new preview can change the answer while the tick
    // stays as it was, and then no signal comes.
    updateImportButton();
}

void ImportPreviewDialog::updateImportButton() {
    const bool may = m_preview.mayImport(m_anyway->isChecked());
    // Enter goes to the button that fits: the import while it is allowed, otherwise Cancel, so the
    // default button is one that can be pressed.
    m_importButton->setEnabled(may);
    m_importButton->setDefault(may);
    m_cancelButton->setDefault(!may);
}

void ImportPreviewDialog::fitToScreen() {
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QScreen* screen =
        owner != nullptr && owner->screen() != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    // The screen's limit is applied last and so wins over the smallest size. A free area of 1920
    // by 1040 gives the wanted 980 by 680; one of 800 by 600 leaves 792 by 560.
    const QSize size = wantedSize.expandedTo(minimumSizeHint()).boundedTo(area.size() - frameAllowance);
    resize(size);
    const QRect around = owner != nullptr ? owner->frameGeometry() : area;
    QPoint place = around.center() - QPoint(size.width() / 2, size.height() / 2);
    const QSize framed = size + frameAllowance;
    // The size was cut to fit the area together with the frame's allowance, which keeps each upper
    // limit from falling below the lower one, as std::clamp requires. An owner centred at x 100
    // would put a dialog 980 wide at 100 - 490 = -390; on a screen starting at 0 it is moved to 0.
    place.setX(std::clamp(place.x(), area.x(), area.x() + area.width() - framed.width()));
    place.setY(std::clamp(place.y(), area.y(), area.y() + area.height() - framed.height()));
    move(place);
}

int ImportPreviewDialog::ask() {
    // A disabled button cannot take the focus, so a preview that may not be imported starts on
    // Cancel.
    if (m_importButton->isEnabled()) {
        m_importButton->setFocus();
    } else {
        m_cancelButton->setFocus();
    }
    if (s_nextAnswer) {
        // Taken out before it is called, so it serves one dialog only; another one opened from
        // within the answer does not get it again.
        const auto answer = std::exchange(s_nextAnswer, nullptr);
        // show() returns at once, unlike exec(), so the answer can work the widgets and close the
        // dialog itself.
        show();
        answer(*this);
        // An answer that leaves the dialog open counts as a refusal, so the caller gets a result
        // code here just as from exec().
        if (isVisible()) {
            reject();
        }
        return result();
    }
    return exec();
}

// An answer still waiting is replaced, and an empty function takes it away, so that the next ask()
// waits for the user.
void ImportPreviewDialog::setNextAnswer(std::function<void(ImportPreviewDialog&)> answer) {
    s_nextAnswer = std::move(answer);
}

} // namespace quorvex::ui
