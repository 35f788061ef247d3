#pragma once

#include "app/program_state.h"

#include <QMainWindow>

class QLabel;
class QTableWidget;

namespace quorvex::ui {

// The main window `TForm1`: the lottery caption and the draw grid of the current lottery.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Reads the program folder (dat.ini, the lottery folder, the draw statistics file) and fills the window;
    // problems are shown once the window is on screen.
    explicit MainWindow(const QString& papkaProgrammy, QWidget* parent = nullptr);

    const ProgramState& state() const { return m_state; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildWidgets();
    void reload();
    void fillDrawGrid();
    void reportProblems();

    ProgramState m_state;
    std::vector<Error> m_problems;
    QLabel* m_lotteryHeading = nullptr; // StaticText14
    QLabel* m_lotteryCaption = nullptr; // StaticText108
    QTableWidget* m_drawGrid = nullptr; // StringGrid1
};

} // namespace quorvex::ui
