#pragma once

#include "filters/catalogue/catalogue.h"
#include "filters/hit_summary.h"
#include "session/session.h"
#include "ui/filter_bindings.h"

#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;

namespace quorvex::ui {

class FigureLabels;
class FilterChartView;
class FilterPage;
class FilterRow;
class NumberLineView;
class UpDown;

// Everything the filter controls do: a button press with its chart, the condition menus, the band
// buttons, the spinners, the enable boxes, running every enabled filter, the overlay and the number
// frequency tool. It asks the core for every value and paints what it gets; the shared figures
// (`StaticText3`, `StaticText4`, `Label50`, `Label89`, the band controls, `CheckBox241` ...) it writes
// through their owner, the rows it reaches through their bindings to the registry.
class FilterController : public QObject {
    Q_OBJECT

public:
    FilterController(QWidget* window, Session& session, FilterChartView* chart, NumberLineView* numberLine,
                     FigureLabels& figures);
    ~FilterController() override;

    // The pages make their rows through these, so that the controller finds them by filter number.
    FilterBindings& bindings() { return m_bindings; }
    void addPage(FilterPage* page);
    void connectFrequencyTool(UpDown* upDown26, QPushButton* bitBtn277);
    void connectRunButtons(QPushButton* bitBtn225, QPushButton* bitBtn275);

    // Reload: settings to controls (spinners, displays, captions, enable boxes) and the luck page's dates.
    void applySettingsToControls();
    // The sixth-number rows shown and usable only on 6-number lotteries.
    void applyLotteryShape();
    // Tooltips of the filter buttons and the condition menu items in the current language.
    void retranslate();

    // The standard sequence of a filter button; false (after a message) when the row cannot be run.
    bool pressFilter(int filter);
    // No filter is pressed any more (a reload, another page): its strength line goes.
    void forgetStrength();
    // The session changed what a pressed filter shows.
    void onSessionChanged(const ChangeSet& changes);
    void runEveryEnabledFilter(); // BitBtn225
    void drawOverlay();           // BitBtn275
    void runFrequencyTool();      // BitBtn277
    // The calendar's "switch every filter off": every enabled row off, the hit table all hits.
    void switchAllFiltersOff();

    // While a forecast runs its filter settings hold still: the rows, the band buttons and "all->click".
    void setInputEnabled(bool enabled);
    void setAllButtonsNormal();
    void hideBandControls();
    void updateEnabledCount();
    void repaintNumberLineYellow();
    int pressedFilter() const { return m_state.pressed.filter; }
    FilterRow* rowOf(int filter) const;

signals:
    // Whatever the forecast left on screen is out of date.
    void remainingCombinationsCleared();
    // A filter's chart replaced the forecast's: the winners labels no longer list anything.
    void forecastInvalidated();

private:
    void showStrength();
    void showRandomBand(const FilterResult& result);
    void suggestForMenuRow(double share);
    void connectRow(FilterRow* row);
    void onSpinnerClicked(FilterRow* row);
    void onEnableBoxClicked(FilterRow* row, bool checked);
    void openConditionMenu(FilterRow* row, const QPoint& globalPosition);
    void chooseCondition(QAction* item);
    void stepBand(int step);
    void drawFilter(const FilterResult& result);
    // The hit count, the number line and `Label89` of one filter's press.
    void showFigures(const FilterResult& result);
    // Enabled, and present on this lottery (the sixth-number filters are not on a 5-number one).
    bool takesPartInForecast(int filter) const;
    // The enabled filters that take part in the forecast of the open lottery (`Label50`).
    int forecastFilterCount() const;
    void showBandControls(bool visible);
    QString text(const LocalizedText& localized) const;

    QWidget* m_window;
    Session& m_session;
    const ProgramState& m_state; // read only: changes go through m_session
    FilterChartView* m_chart;
    NumberLineView* m_numberLine;
    FigureLabels& m_figures;
    FilterBindings m_bindings;
    std::vector<FilterPage*> m_pages;
    QMenu* m_popupMenu1;
    QMenu* m_popupMenu2;
    QPointer<FilterRow> m_menuRow;  // the row whose button opened a condition menu
    QMenu* m_suggestMenu = nullptr; // PopupMenu1's entries asking for a suggested base
    UpDown* m_frequencyUpDown = nullptr;
    QPushButton* m_runEveryEnabled = nullptr; // BitBtn225
    int m_subscription = 0;
    std::vector<int> m_series;
};

} // namespace quorvex::ui
