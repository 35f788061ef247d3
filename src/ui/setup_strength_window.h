#pragma once

#include "base/error.h"
#include "session/job_runner.h"
#include "session/setup_strength.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QChartView;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace quorvex {
class Session;
}

namespace quorvex::ui {

// How strong the setup in use is: every enabled filter on its own (real draws passing against all
// combinations passing, and their lift), and all of them together forecasting each stored draw in turn,
// charted as a running total against what chance would keep. It counts as the session's job; the window
// keeps answering, shows the progress and can stop the count. A forecast started meanwhile ends the count,
// which is made again when the window is next come back to.
class SetupStrengthWindow : public QWidget {
    Q_OBJECT

public:
    SetupStrengthWindow(Session& session, QWidget* parent);

    // Shown in front, with the setup as it stands now counted.
    void popUp();
    // A reload or a lottery switch: while the window is open what it shows is counted again.
    void settingsChanged();
    void retranslate();
    bool running() const { return m_count.has_value(); }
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
    // The progress timer: the count's progress, or its result once it is in.
    void pollCount();
    void showProgress(int done, int total);
    void onFinished(Result<SetupStrength> result);
    // Another job took the session's worker: nothing is counted until the window is come back to.
    void onDropped();
    void showResult();
    void showFilters(const SetupStrength& strength);
    void showTargets(const WalkForward& walk);
    void showChart(const WalkForward& walk);
    void setBusy(bool busy);
    QWidget* buildFilterBox();
    QWidget* buildWalkBox();
    QString text(const LocalizedText& localized) const;

    Session& m_session;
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
    QTimer* m_progressTimer;
    std::optional<JobGeneration> m_count;          // the session's job of the count going on
    std::shared_ptr<const ProgramState> m_counted; // the state the shown or running count reads
    std::string m_lottery;                         // the caption of its lottery
    std::optional<SetupStrength> m_result;
    bool m_placed = false;
};

} // namespace quorvex::ui
