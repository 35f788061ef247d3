#include "ui/main_window.h"

#include "texts/main_window_texts.h"
#include "ui/message_box.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace quorvex::ui {
namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

constexpr int hiddenFirstFieldColumn = 1;

} // namespace

MainWindow::MainWindow(const QString& papkaProgrammy, QWidget* parent) : QMainWindow(parent) {
    setObjectName("TForm1");
    setWindowTitle(QString::fromUtf8(texts::mainWindowCaption));
    buildWidgets();
    m_problems = openProgramFolder(m_state, papkaProgrammy.toStdString());
    reload();
}

void MainWindow::buildWidgets() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* captionRow = new QHBoxLayout;
    m_lotteryHeading = new QLabel(central);
    m_lotteryHeading->setObjectName("StaticText14");
    m_lotteryCaption = new QLabel(central);
    m_lotteryCaption->setObjectName("StaticText108");
    QFont captionFont = m_lotteryCaption->font();
    captionFont.setBold(true);
    captionFont.setPointSize(captionFont.pointSize() + 4);
    m_lotteryCaption->setFont(captionFont);
    captionRow->addWidget(m_lotteryHeading);
    captionRow->addWidget(m_lotteryCaption);
    captionRow->addStretch();
    layout->addLayout(captionRow);

    m_drawGrid = new QTableWidget(central);
    m_drawGrid->setObjectName("StringGrid1");
    m_drawGrid->verticalHeader()->hide();
    m_drawGrid->verticalHeader()->setDefaultSectionSize(22);
    layout->addWidget(m_drawGrid);
    setCentralWidget(central);
    resize(460, 640);
}

void MainWindow::reload() {
    m_lotteryHeading->setText(fromUtf8(texts::lotteryHeading().in(m_state.yazyk)));
    m_lotteryCaption->setText(fromUtf8(lotteryCaption(m_state)));
    fillDrawGrid();
}

void MainWindow::fillDrawGrid() {
    const auto headings = texts::drawGridHeadings(m_state.yazyk, m_state.kolChisel);
    m_drawGrid->clear();
    m_drawGrid->setColumnCount(static_cast<int>(headings.size()));
    m_drawGrid->setRowCount(m_state.kolTirazzey());
    QStringList labels;
    for (const auto& heading : headings) {
        labels << fromUtf8(heading);
    }
    m_drawGrid->setHorizontalHeaderLabels(labels);
    for (int row = 1; row <= m_state.kolTirazzey(); ++row) {
        m_drawGrid->setItem(row - 1, 0, new QTableWidgetItem(QString::number(row)));
        for (int column = 1; column < m_drawGrid->columnCount(); ++column) {
            m_drawGrid->setItem(row - 1, column,
                                new QTableWidgetItem(fromUtf8(m_state.draws.cell(row, column))));
        }
    }
    m_drawGrid->setColumnHidden(hiddenFirstFieldColumn, true);
    m_drawGrid->setColumnWidth(0, 40);
    m_drawGrid->setColumnWidth(2, 80);
    for (int column = 3; column < m_drawGrid->columnCount(); ++column) {
        m_drawGrid->setColumnWidth(column, 42);
    }
    m_drawGrid->scrollToBottom();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_problems.empty()) {
        QTimer::singleShot(0, this, &MainWindow::reportProblems);
    }
}

void MainWindow::reportProblems() {
    QStringList lines;
    for (const Error& problem : m_problems) {
        lines << fromUtf8(problem.describe(m_state.yazyk));
    }
    m_problems.clear();
    MessageBox::information(this, lines.join("\n"));
}

} // namespace quorvex::ui
