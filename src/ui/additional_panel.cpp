#include "ui/additional_panel.h"
#include "ui/named_children.h"
#include "ui/widget_helpers.h"

#include "base/files.h"
#include "forecast/additional_numbers.h"
#include "forecast/forecast_results.h"
#include "forecast/number_choice.h"
#include "session/program_state.h"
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

    void setHeadings(std::vector<std::string> headings) {
        beginResetModel();
        // Rows of another draw size cannot stand under the new headings.
        if (headings.size() != m_headings.size()) {
            m_rows.clear();
        }
        m_headings = std::move(headings);
        endResetModel();
    }
    void setRows(std::vector<std::vector<int>> rows) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    const std::vector<std::string>& headings() const { return m_headings; }

    // Column 0 is the running number, column c the c-th number of the combination.
    std::string cellText(int row, int column) const {
        if (column == 0) {
            return std::to_string(row + 1);
        }
        const auto& numbers = m_rows[static_cast<std::size_t>(row)];
        return static_cast<std::size_t>(column) <= numbers.size()
                   ? std::to_string(numbers[static_cast<std::size_t>(column - 1)])
                   : std::string();
    }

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
        if (role == Qt::TextAlignmentRole) {
            return static_cast<int>(Qt::AlignCenter);
        }
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < static_cast<int>(m_headings.size())) {
            return QString::fromStdString(m_headings[static_cast<std::size_t>(section)]);
        }
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    std::vector<std::string> m_headings;
    std::vector<std::vector<int>> m_rows;
};

namespace {

constexpr int runningNumberWidth = 33;
constexpr int numberColumnWidth = 30;
constexpr int gridRowHeight = 18;
constexpr int panelHeight = 400;
constexpr int helpTopic = 3;

QPlainTextEdit* numbersMemo(const char* name, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setFixedHeight(44);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return memo;
}

} // namespace

void applyControlTexts(QWidget* root, std::span<const texts::ControlText> table, Language language) {
    const NamedChildren children(root);
    for (const texts::ControlText& entry : table) {
        auto* widget = children.find<QWidget>(entry.control);
        if (widget == nullptr) {
            continue;
        }
        const QString value = QString::fromStdString(entry.text.in(language));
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

AdditionalPanel::AdditionalPanel(QWidget* mainWindow) : QWidget(mainWindow, Qt::Tool) {
    setObjectName("TForm7");
    closeOnEscape(this, [this] { hide(); });
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(6);
    auto* chosenBox = buildChosenBox();
    chosenBox->setFixedWidth(narrowWidth - 8);
    layout->addWidget(chosenBox);
    m_smallerDrawsBox = buildSmallerDrawsBox();
    m_smallerDrawsBox->hide();
    layout->addWidget(m_smallerDrawsBox, 1);
    setFixedWidth(narrowWidth);
    resize(narrowWidth, panelHeight);
    setHeadings();
}

QGroupBox* AdditionalPanel::buildChosenBox() {
    auto* box = new QGroupBox(this);
    box->setObjectName("GroupBox1");
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    QFont bold = font();
    bold.setBold(true);

    auto* chosenRow = new QHBoxLayout;
    chosenRow->addWidget(namedLabel("StaticText1", box));
    m_chosenCount = namedLabel("Label14", box);
    m_chosenCount->setFont(bold);
    m_chosenCount->setStyleSheet("color: #000080;");
    chosenRow->addWidget(m_chosenCount);
    chosenRow->addStretch();
    layout->addLayout(chosenRow);
    m_chosenMemo = numbersMemo("Memo1", box);
    layout->addWidget(m_chosenMemo);
    layout->addWidget(namedLabel("StaticText2", box));
    m_unchosenMemo = numbersMemo("Memo2", box);
    layout->addWidget(m_unchosenMemo);

    layout->addWidget(namedLabel("Label1", box));
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(namedLabel("Label2", box));
    m_combinations = namedLabel("Label3", box);
    m_combinations->setFont(bold);
    m_combinations->setStyleSheet("color: #800000;");
    countRow->addWidget(m_combinations);
    countRow->addStretch();
    layout->addLayout(countRow);
    layout->addWidget(namedLabel("Label4", box));
    layout->addWidget(namedLabel("Label5", box));

    m_model = new CombinationGridModel(this);
    m_grid = new QTableView(box);
    m_grid->setObjectName("StringGrid1");
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setMinimumSectionSize(gridRowHeight);
    m_grid->verticalHeader()->setDefaultSectionSize(gridRowHeight);
    m_grid->horizontalHeader()->setMinimumSectionSize(numberColumnWidth);
    m_grid->horizontalHeader()->setDefaultSectionSize(numberColumnWidth);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setWordWrap(false);
    QFont gridFont = m_grid->font();
    gridFont.setPointSizeF(std::max(7.0, gridFont.pointSizeF() - 1));
    m_grid->setFont(gridFont);
    m_grid->horizontalHeader()->setFont(gridFont);
    layout->addWidget(m_grid, 1);

    auto* tools = new QHBoxLayout;
    auto* clear = imageLabel("Image58", style()->standardIcon(QStyle::SP_TrashIcon).pixmap(16, 16), box);
    connect(clear, &ClickableLabel::clicked, this, &AdditionalPanel::clearTable);
    auto* print = imageLabel("Image4", printerImage(), box);
    connect(print, &ClickableLabel::clicked, this, &AdditionalPanel::openVariantsPage);
    auto* help = imageLabel("Image55", helpImage(box), box);
    connect(help, &ClickableLabel::clicked, this, [this] { emit helpRequested(helpTopic); });
    tools->addWidget(clear);
    tools->addWidget(print);
    tools->addWidget(help);
    tools->addStretch();
    auto* widen = new ClickableLabel("Label6", box);
    widen->setFont(bold);
    widen->setStyleSheet("color: #000080;");
    connect(widen, &ClickableLabel::clicked, this, &AdditionalPanel::toggleWidth);
    tools->addWidget(widen);
    layout->addLayout(tools);
    return box;
}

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
        connect(label, &ClickableLabel::clicked, this, &AdditionalPanel::toggleWidth);
        const int row = static_cast<int>(index);
        layout->addWidget(label, row, 0);
        layout->addWidget(radio, row, 1);
    }
    m_radioButtons.front()->setChecked(true);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(namedLabel("Label12", box));
    m_smallerCombinations = namedLabel("Label13", box);
    QFont bold = font();
    bold.setBold(true);
    m_smallerCombinations->setFont(bold);
    m_smallerCombinations->setStyleSheet("color: #800000;");
    countRow->addWidget(m_smallerCombinations);
    countRow->addStretch();
    layout->addLayout(countRow, 4, 0, 1, 3);

    auto* button = new QPushButton(box);
    button->setObjectName("BitBtn1");
    layout->addWidget(button, 5, 0, 1, 3);
    auto* byRow = new QHBoxLayout;
    for (const char* name : {"Label16", "Label17"}) {
        auto* label = new ClickableLabel(name, box);
        connect(label, &ClickableLabel::clicked, this, &AdditionalPanel::toggleWidth);
        byRow->addWidget(label);
    }
    auto* check = new QCheckBox(box);
    check->setObjectName("CheckBox1");
    byRow->addWidget(check);
    byRow->addStretch();
    auto* help = imageLabel("Image1", helpImage(box), box);
    connect(help, &ClickableLabel::clicked, this, [this] { emit helpRequested(helpTopic); });
    byRow->addWidget(help);
    layout->addLayout(byRow, 6, 0, 1, 3);
    layout->setRowStretch(7, 1);
    layout->setColumnStretch(2, 1);
    // The right part gets the room the widened window gives it.
    QFont small = box->font();
    small.setPointSizeF(std::max(7.0, small.pointSizeF() - 1.5));
    box->setFont(small);
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return box;
}

QString AdditionalPanel::text(const LocalizedText& localized) const {
    const Language language = m_state != nullptr ? m_state->language : Language::Russian;
    return QString::fromStdString(localized.in(language));
}

void AdditionalPanel::setState(const ProgramState* state) {
    m_state = state;
    setHeadings();
    showCounts();
}

void AdditionalPanel::setWindowShown(bool shown) {
    m_windowShown = shown;
}

void AdditionalPanel::retranslate() {
    setWindowTitle(text(texts::additionalPanelTitle()));
    applyControlTexts(this, texts::additionalPanelControlTexts(),
                      m_state != nullptr ? m_state->language : Language::Russian);
    setHeadings();
}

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

void AdditionalPanel::showChosenNumbers() {
    if (m_state == nullptr) {
        return;
    }
    const ChosenNumbers& chosen = m_state->focus.numbers;
    m_chosenMemo->setPlainText(QString::fromStdString(chosenNumbersText(chosen, m_state->highestNumber)));
    m_unchosenMemo->setPlainText(QString::fromStdString(unchosenNumbersText(chosen, m_state->highestNumber)));
    m_chosenCount->setText(QString::number(chosen.chosenCount(m_state->highestNumber)));
}

int AdditionalPanel::smallerDrawSize() const {
    for (std::size_t index = 0; index < m_radioButtons.size(); ++index) {
        if (m_radioButtons[index]->isChecked()) {
            return smallerDrawSizes[index];
        }
    }
    return smallerDrawSizes[0];
}

void AdditionalPanel::clearTable() {
    m_model->setRows({});
}

void AdditionalPanel::chosenCombinations() {
    if (!m_windowShown || m_state == nullptr) {
        return;
    }
    setHeadings();
    m_model->setRows(
        quorvex::chosenCombinations(m_state->focus.numbers, m_state->highestNumber, m_state->numbersPerDraw));
    QApplication::beep();
}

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

void AdditionalPanel::toggleWidth() {
    m_widened = !m_widened;
    m_smallerDrawsBox->setVisible(m_widened);
    setFixedWidth(m_widened ? wideWidth : narrowWidth);
}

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
    const auto path = m_state->dataFolder / std::string(chosenCombinationsPageFileName);
    if (const Status written = writeFileAtomically(path, page); !written) {
        MessageBox::information(this, QString::fromStdString(written.error().describe(m_state->language)));
        return;
    }
    Shell::open(QString::fromStdString(path.string()));
}

void AdditionalPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    if (!m_placed && parentWidget() != nullptr) {
        // Room for the widened panel; inside the window it takes the corner under the pages, away from the
        // chart and the draw grid's editing panel, and a little shorter than designed so that on a
        // 768-pixel screen it stays clear of the number boxes it serves.
        constexpr int placedHeight = panelHeight - 30;
        placeSmallWindow(this, parentWidget(), QSize(wideWidth, placedHeight), Qt::BottomLeftCorner);
        m_placed = true;
    }
    if (m_state != nullptr) {
        const auto counts = additionalNumbersCounts(m_state->focus.numbers, m_state->highestNumber,
                                                    m_state->numbersPerDraw, smallerDrawSize());
        if (chosenCombinationsTableFits(counts.combinations)) {
            chosenCombinations();
        }
    }
    retranslate();
}

} // namespace quorvex::ui
