#pragma once

#include "base/error.h"
#include "session/setup_strength.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

class QChartView;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace quorvex {
class Session;
}

namespace quorvex::ui {

// How strong the setup in use is: every enabled filter on its own (real draws passing against all
// combinations passing, and their lift), and all of them together forecasting each stored draw in turn,
// charted as a running total against what chance would keep. It counts on a worker thread; the window
// keeps answering, shows the progress and can stop the count.
class SetupStrengthWindow : public QWidget {
    Q_OBJECT

public:
    SetupStrengthWindow(const Session& session, QWidget* parent);
    ~SetupStrengthWindow() override;

    // Shown in front, with the setup as it stands now counted.
    void popUp();
    // A reload or a lottery switch: while the window is open what it shows is counted again.
    void settingsChanged();
    void retranslate();
    bool running() const { return m_busy; }
    // Waits for a running count and shows its result (tests and closing).
    void waitForEnd();

signals:
    // A filter's row was chosen (Enter or a double click): the window closes and the main one shows it.
    void filterChosen(int filter);
    void finished();

protected:
    // Coming back to the window after changing the setup counts it again.
    void changeEvent(QEvent* event) override;

private:
    void count();
    void countIfChanged();
    void stop();
    void showProgress(int done, int total);
    void onFinished(std::uint64_t run, Result<SetupStrength> result);
    void showResult();
    void showFilters(const SetupStrength& strength);
    void showTargets(const WalkForward& walk);
    void showChart(const WalkForward& walk);
    void setBusy(bool busy);
    QWidget* buildFilterBox();
    QWidget* buildWalkBox();
    QString text(const LocalizedText& localized) const;

    const Session& m_session;
    QLabel* m_target;
    QGroupBox* m_filterBox;
    QGroupBox* m_walkBox;
    QTableWidget* m_filters;
    QTableWidget* m_targets;
    QChartView* m_chart;
    QLabel* m_total;
    QLabel* m_status;
    QProgressBar* m_progress;
    QPushButton* m_countButton;
    QPushButton* m_stopButton;
    QPushButton* m_closeButton;
    std::jthread m_worker;
    bool m_busy = false;
    std::uint64_t m_run = 0;                       // results of an older count than this are dropped
    std::shared_ptr<const ProgramState> m_counted; // the state the shown or running count reads
    std::string m_lottery;                         // the caption of its lottery
    std::optional<SetupStrength> m_result;
    bool m_placed = false;
};

} // namespace quorvex::ui
