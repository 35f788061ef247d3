#pragma once

#include "luck/sky.h"
#include "session/session.h"
#include "texts/caption_and_hint.h"

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QPushButton;

namespace quorvex::ui {

class ClickableLabel;
class FilterChartView;
class UpDown;

// The luck page `TabSheet15`: biorhythm curves on the main chart, the compatibility of the user with the
// lottery (`Label46`) and the numerology calendar of the current month (`Image196`). Every value comes
// from luck/sky.h; the page only reads its spinners and paints, and binds the curves and the overlay
// items of the core to its check boxes, chart series and menu items in their order. The birth-date
// spinners `UpDown134`..`UpDown136` and the first-draw spinners `UpDown141`..`UpDown143` are read and
// written by the window (row 28 of the focus file) through `setSpinnerDates` and the two getters.
class LuckPage : public QWidget {
    Q_OBJECT

public:
    // The moment the page takes as "now"; the biorhythms start from it, the calendar shows its month.
    using Clock = std::function<LocalMoment()>;

    LuckPage(Session& session, FilterChartView* chart, QWidget* parent = nullptr);
    ~LuckPage() override;

    // The captions and hints in the current language (at every reload).
    void retranslate();
    // The first-draw and birth dates the focus file keeps, as the session holds them; a spinner's step
    // hands both back to the session.
    void showLuckDates();
    SpinnerDate firstDrawSpinners() const;
    SpinnerDate birthSpinners() const;
    // Tests fix "now"; by default the page reads the local wall clock.
    void setClock(Clock clock);

protected:
    // `TabSheet15Show`: today's date and month, the chart cleared and titled, the calendar painted.
    void showEvent(QShowEvent* event) override;
    // The chart gets back the draw-table range of its bottom axis.
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildBirthAndBiorhythms();
    QWidget* buildCompatibility();
    // The day, month and year spinners of a date in one row of `layout`, with the month's display.
    struct DateSpinners {
        std::array<UpDown*, 3> spinners;
        QLabel* monthDisplay;
    };
    DateSpinners dateSpinners(const std::array<const char*, 3>& names,
                              const std::array<const char*, 3>& displays, const std::array<int, 3>& positions,
                              QWidget* parent, QVBoxLayout* layout);
    int currentYear() const;
    static constexpr int firstSpinnerYear = 1940;
    QWidget* buildNumerology();
    UpDown* dateSpinner(const char* name, QLabel* display, int minimum, int maximum, int position,
                        QWidget* parent, QHBoxLayout* row);

    void tabSheetShow();
    void drawBiorhythms();    // BitBtn284, CheckBox276..CheckBox281
    void showCompatibility(); // BitBtn304
    // proc_drawWhitePaintBlock; a user's click reports an impossible date, the page's own show does not.
    void paintCalendar(bool reportProblems);
    void showMonthName(UpDown* upDown);
    QLabel* monthDisplayOf(const UpDown* monthUpDown) const;

    std::chrono::year_month_day birthDate() const;
    std::chrono::year_month_day firstDrawDate() const;
    std::chrono::year_month_day today() const;
    QString text(const LocalizedText& localized) const;
    void retranslateControls();
    void setCaptionAndHint(QPushButton* button, const CaptionAndHint& words) const;

    Session& m_session;
    int m_subscription = 0;

    const ProgramState& m_state; // read only: changes go through m_session
    FilterChartView* m_chart;
    Clock m_clock;
    UpDown* m_birthDay = nullptr;                 // UpDown134
    UpDown* m_birthMonth = nullptr;               // UpDown135
    UpDown* m_birthYear = nullptr;                // UpDown136
    UpDown* m_firstDrawDay = nullptr;             // UpDown141
    UpDown* m_firstDrawMonth = nullptr;           // UpDown142
    UpDown* m_firstDrawYear = nullptr;            // UpDown143
    QLabel* m_birthMonthDisplay = nullptr;        // StaticText267
    QLabel* m_firstDrawMonthDisplay = nullptr;    // StaticText282
    std::array<QCheckBox*, 6> m_curveBoxes{};     // CheckBox276..281, in the order of biorhythmKinds()
    std::array<QCheckBox*, 4> m_indicatorBoxes{}; // indicators (1)..(4)
    std::array<QLabel*, 4> m_gradeLegend{};       // LegendGrade1..4
    QLabel* m_today = nullptr;                    // Label22
    QLabel* m_daysLived = nullptr;                // StaticText273
    QLabel* m_monthName = nullptr;                // Label37
    QLabel* m_compatibility = nullptr;            // Label46
    QLabel* m_calendar = nullptr;                 // Image196

    // The controls that only take their texts at a retranslation.
    ClickableLabel* m_helpImage = nullptr;        // Image197
    QGroupBox* m_biorhythmsBox = nullptr;         // GroupBoxBiorhythms
    QLabel* m_birthDateHeading = nullptr;         // StaticTextBirthDate
    QLabel* m_daysLivedHeading = nullptr;         // StaticTextDaysLived
    QPushButton* m_biorhythmsButton = nullptr;    // BitBtn284
    QGroupBox* m_compatibilityBox = nullptr;      // GroupBoxCompatibility
    QLabel* m_firstDrawDateHeading = nullptr;     // StaticTextFirstDrawDate
    QPushButton* m_compatibilityButton = nullptr; // BitBtn304
    QGroupBox* m_numerologyBox = nullptr;         // GroupBoxNumerology
    QPushButton* m_numerologyButton = nullptr;    // BitBtn302
};

// `PopupMenu3`: the chart's right-click menu that lays the lunar day or the sun-day number of every stored
// draw over whatever the chart shows (`Series4`). The menu is a child of the chart; its captions follow the
// language of `state` each time it opens.
void installChartMenu(FilterChartView* chart, const ProgramState& state);

} // namespace quorvex::ui
