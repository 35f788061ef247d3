/*
 * Turns clicks on filter rows, condition menus, spinners and band buttons into session changes,
 * then paints what the session returns. A handler stores the new setting first and then calls
 * pressFilter, which runs the filter and passes its result to showFigures, drawFilter and
 * showRandomBand. The strength line takes another route: the session reports a change of the
 * pressed filter and showStrength reads the state again. Rows are wired through addPage, and
 * connectRunButtons has to run before setInputEnabled, which uses the button stored there. The
 * enable boxes and the stored settings both feed updateEnabledCount, so they must be kept in step.
 */
#include "ui/filter_controller.h"
#include "ui/widget_helpers.h"

#include "filters/frequency_tool.h"
#include "filters/overlay.h"
#include "filters/registry.h"
#include "texts/filter_hints.h"
#include "texts/filter_texts.h"
#include "texts/main_window_texts.h"
#include "texts/strength_texts.h"
#include "ui/chart_presenter.h"
#include "ui/figure_labels.h"
#include "ui/filter_chart_view.h"
#include "ui/filter_row.h"
#include "ui/message_box.h"
#include "ui/number_line.h"
#include "ui/pages/filter_page.h"
#include "ui/up_down.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace quorvex::ui {
namespace {

// The condition menus: item name and the condition it stands for.
struct ConditionItem {
    const char* name;
    const char* condition;
};
// These strings are label, stored data and comparison key at once. They have to match what
// conditionText returns and what parseCondition reads, or openConditionMenu would tick no item.
constexpr ConditionItem popupMenu1Items[] = {{"n1", "<="}, {"n2", "="}, {"n3", "<>"}, {"N8", ">="}};
constexpr ConditionItem popupMenu2Items[] = {{"n4", "<>"}, {"n5", "="}};

// Makes the items checkable, which is also how retranslate tells them from the suggestion submenu.
// The parent widget owns the menu.
QMenu* conditionMenu(const char* name, std::span<const ConditionItem> items, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(name);
    for (const ConditionItem& item : items) {
        QAction* action = menu->addAction(QString::fromLatin1(item.condition));
        action->setObjectName(item.name);
        action->setCheckable(true);
        action->setData(QString::fromLatin1(item.condition));
    }
    // QMenu hides the tooltips of its actions by default; without this the hints set in
    // retranslate would not appear.
    menu->setToolTipsVisible(true);
    return menu;
}

constexpr QColor maroon(128, 0, 0);
// The shares of the real draws a suggested base may keep; the usual one is marked.
constexpr std::array suggestionShares{70, 80, 85, 90, 95, 100};
// Has to be one of the shares above, otherwise the loop in the constructor marks no default entry.
constexpr int usualSuggestionShare = 90;

} // namespace

// The session and the figures are held by reference and must outlive the controller; even the
// destructor still calls the session.
FilterController::FilterController(QWidget* window, Session& session, FilterChartView* chart,
                                   NumberLineView* numberLine, FigureLabels& figures)
    : QObject(window), m_window(window), m_session(session), m_state(session.state()), m_chart(chart),
      m_numberLine(numberLine), m_figures(figures) {
    m_subscription = m_session.subscribe([this](const ChangeSet& changes) { onSessionChanged(changes); });
    m_popupMenu1 = conditionMenu("PopupMenu1", popupMenu1Items, window);
    m_popupMenu2 = conditionMenu("PopupMenu2", popupMenu2Items, window);
    m_popupMenu1->addSeparator();
    // The submenu and its entries start without text. retranslate fills them in, so it has to run
    // before the menu is first opened.
    m_suggestMenu = m_popupMenu1->addMenu(QString());
    m_suggestMenu->setObjectName("SuggestMenu");
    m_suggestMenu->setToolTipsVisible(true);
    for (const int percent : suggestionShares) {
        QAction* item = m_suggestMenu->addAction(QString());
        item->setObjectName(QString("SuggestBase%1").arg(percent));
        // The whole percentage stays with the entry, so retranslate can build the label from it
        // later.
        item->setData(percent);
        connect(item, &QAction::triggered, this, [this, percent] { suggestForMenuRow(percent / 100.0); });
        if (percent == usualSuggestionShare) {
            m_suggestMenu->setDefaultAction(item);
        }
    }
    for (QMenu* menu : {m_popupMenu1, m_popupMenu2}) {
        connect(menu, &QMenu::triggered, this, &FilterController::chooseCondition);
    }
    connect(m_figures.bandUp(), &QPushButton::clicked, this, [this] { stepBand(+1); });
    connect(m_figures.bandDown(), &QPushButton::clicked, this, [this] { stepBand(-1); });
    // Only unticking acts here and takes the points away at once. drawFilter and runFrequencyTool
    // read the box themselves the next time they run.
    connect(m_figures.weekdayBox(), &QCheckBox::clicked, this, [this](bool checked) {
        if (!checked) {
            m_chart->showWeekdayPoints({});
        }
    });
}

QString FilterController::text(const LocalizedText& localized) const {
    return QString::fromStdString(localized.in(m_state.language));
}

// The rows are read once, so a page must have made them before it is added; a row made later would
// stay unconnected.
void FilterController::addPage(FilterPage* page) {
    m_pages.push_back(page);
    for (FilterRow* row : page->rows()) {
        connectRow(row);
    }
}

void FilterController::connectRow(FilterRow* row) {
    const int filter = row->filter().number;
    connect(row->button(), &QPushButton::clicked, this, [this, filter] { pressFilter(filter); });
    connect(row->button(), &FilterButton::rightClicked, this,
            [this, row](const QPoint& position) { openConditionMenu(row, position); });
    // Uses clicked, not toggled: setChecked in applySettingsToControls and switchAllFiltersOff
    // then does not come back here and write to the session again.
    connect(row->enableBox(), &QCheckBox::clicked, this,
            [this, row](bool checked) { onEnableBoxClicked(row, checked); });
    if (UpDown* upDown = row->upDown()) {
        if (row->filter().spinnerRules.clearsForecast) {
            connect(upDown, &UpDown::changing, this, &FilterController::remainingCombinationsCleared);
        }
        connect(upDown, &UpDown::clicked, this, [this, row] { onSpinnerClicked(row); });
        // Only a mouse click hands the focus to the button: under the keys the spinner keeps it, or the
        // next arrow key would walk the focus on to other rows and step their spinners.
        if (row->filter().spinnerRules.focusesButton) {
            // With the button as context, Qt also drops this connection when the button is
            // destroyed.
            connect(upDown, &UpDown::arrowClicked, row->button(), [row] { row->button()->setFocus(); });
        }
    }
}

// The button and the spinner start the same run. The spinner is kept because the run reads its
// position and later sets its range.
void FilterController::connectFrequencyTool(UpDown* upDown26, QPushButton* bitBtn277) {
    m_frequencyUpDown = upDown26;
    connect(bitBtn277, &QPushButton::clicked, this, &FilterController::runFrequencyTool);
    connect(upDown26, &UpDown::clicked, this, &FilterController::runFrequencyTool);
}

void FilterController::connectRunButtons(QPushButton* bitBtn225, QPushButton* bitBtn275) {
    m_runEveryEnabled = bitBtn225;
    connect(bitBtn225, &QPushButton::clicked, this, &FilterController::runEveryEnabledFilter);
    connect(bitBtn275, &QPushButton::clicked, this, &FilterController::drawOverlay);
}

FilterRow* FilterController::rowOf(int filter) const {
    return m_bindings.rowOf(filter);
}

// Copies the stored settings into the rows without running a filter, so the chart stays as it is.
// The filter number is the index into the settings.
void FilterController::applySettingsToControls() {
    const FilterSettings& settings = m_state.focus.settings;
    for (const auto& [filter, row] : m_bindings.rows()) {
        const FilterSetting& setting = settings[filter];
        if (UpDown* upDown = row->upDown()) {
            upDown->setPosition(setting.base, QString::number(setting.base));
        }
        row->button()->setText(QString::fromStdString(buttonCaption(filter, setting, m_state.language)));
        row->enableBox()->setChecked(setting.enabled);
    }
    // Has to follow the loop, because it colours each box by the tick just set.
    updateEnabledCount();
}

// A row that goes away keeps its stored setting. takesPartInForecast makes the same filterPresent
// test, so an enabled filter that this lottery lacks is not counted.
void FilterController::applyLotteryShape() {
    for (const auto& [filter, row] : m_bindings.rows()) {
        row->setAvailable(filterPresent(filter, m_state.numbersPerDraw));
    }
}

// Has to run again after a change of language. The button captions are not set here;
// applySettingsToControls rebuilds those.
void FilterController::retranslate() {
    for (const auto& [filter, row] : m_bindings.rows()) {
        row->button()->setToolTip(text(texts::filterHint(filter)));
        row->helpImage()->setToolTip(row->button()->toolTip());
    }
    // The condition items are the checkable ones; the suggestion submenu has its own title.
    const QString conditionHint = text(texts::mainWindowTexts().conditionItemHint);
    for (QMenu* menu : {m_popupMenu1, m_popupMenu2}) {
        for (QAction* item : menu->actions()) {
            if (item->isCheckable()) {
                item->setToolTip(conditionHint);
            }
        }
    }
    m_suggestMenu->setTitle(text(texts::suggestMenuTitle()));
    const QString suggestHint = text(texts::suggestBaseHint());
    m_suggestMenu->menuAction()->setToolTip(suggestHint);
    for (QAction* item : m_suggestMenu->actions()) {
        // Turns the stored percentage back into the fraction the click passes on: 85 becomes 0.85.
        item->setText(text(texts::suggestMenuItem(item->data().toInt() / 100.0)));
        item->setToolTip(suggestHint);
    }
    m_figures.strength()->setToolTip(text(texts::strengthLineHint()));
    // The strength line contains words too, so it is built again from the state in the new
    // language.
    showStrength();
}

FilterController::~FilterController() {
    // The subscribed callback holds `this`; left in place, it would let the session call a
    // destroyed controller.
    m_session.unsubscribe(m_subscription);
}

// The change set only says that something changed; the values are read from the state.
void FilterController::onSessionChanged(const ChangeSet& changes) {
    if (changes.has(Change::PressedFilter)) {
        showStrength();
    }
}

// Runs the filter in the session, then paints in a fixed order: figures, band controls, chart,
// random band. On an error nothing is painted, and the chart and figures keep their earlier
// content.
bool FilterController::pressFilter(int filter) {
    auto result = m_session.pressFilter(filter);
    if (!result) {
        MessageBox::information(m_window, QString::fromStdString(result.error().describe(m_state.language)));
        return false;
    }
    showFigures(result.value());
    // The combinations count belongs to the numbers chosen or to a forecast, not to one filter.
    m_figures.showCombinationCount("-");
    // The yes/no filters have no band: their presses leave the band controls as they are.
    const bool withBand = findFilter(filter)->kind == FilterKind::FourCondition;
    const bool equals = result.value().condition == Condition::Equal;
    // Among these filters the band counts only with "=": a press with "<=" hides the controls, one
    // with "=" shows them and then fills in the stored band.
    if (withBand) {
        showBandControls(equals);
    }
    if (withBand && equals) {
        m_figures.showBand(m_state.focus.settings[filter].band);
    }
    m_chart->procTextTitleChart(text(result.value().foot));
    drawFilter(result.value());
    showRandomBand(result.value());
    // Unlike an error, this message does not stop the press. It comes last, when chart and figures
    // already have the result, and the function still returns true.
    if (result.value().message) {
        MessageBox::information(m_window, text(*result.value().message));
    }
    return true;
}

// Where the values of most random combinations lie, across the draws the chart plots.
void FilterController::showRandomBand(const FilterResult& result) {
    const std::optional<FilterStrength>& strength = m_state.pressed.strength;
    // The empty series has to be ruled out before front() and back() are used below.
    if (!strength || !strength->randomMiddle || result.chart.series.empty()) {
        return;
    }
    const auto [low, high] = *strength->randomMiddle;
    // The rectangle runs from the first to the last plotted point in x and from low to high in y.
    // With points from x 1 to 50 and a middle of 3 to 7 it covers 1 to 50 across and 3 to 7
    // upwards.
    m_chart->showRandomBand(ChartRectangle{result.chart.series.front().x, result.chart.series.back().x,
                                           static_cast<double>(low), static_cast<double>(high)});
}

// Does not touch the label itself; onSessionChanged repaints it when the session reports the
// change.
void FilterController::forgetStrength() {
    m_session.forgetPressedFilter();
}

// The strength line belongs to the pressed filter: no filter pressed, no line. The chosen numbers' share
// is a figure of its own only when not every number is chosen.
void FilterController::showStrength() {
    const std::optional<FilterStrength>& strength = m_state.pressed.strength;
    if (!strength) {
        m_figures.showStrength(QString());
        return;
    }
    // With 1000 chosen out of 5000 combinations the share is shown; with 5000 out of 5000 nullopt
    // leaves it out.
    const bool partChosen = strength->chosenCombinations < strength->combinations;
    m_figures.showStrength(
        text(texts::strengthLine(strength->passedDraws, strength->judgedDraws, strength->randomShare(),
                                 partChosen ? strength->chosenShare() : std::nullopt)));
}

// A base for the filter whose menu is open that keeps `share` of the real draws and lets the fewest
// combinations through, applied only when the user agrees.
void FilterController::suggestForMenuRow(double share) {
    // Null when no condition menu has been opened yet, or when the row has been destroyed since.
    if (m_menuRow.isNull()) {
        return;
    }
    const int filter = m_menuRow->filter().number;
    // The result only feeds the search for a setting; nothing is painted from it. The filter is
    // pressed after the user has agreed.
    auto pressed = m_session.filterResult(filter);
    if (!pressed) {
        MessageBox::information(m_window, QString::fromStdString(pressed.error().describe(m_state.language)));
        return;
    }
    const auto suggested = m_session.suggestSetting(pressed.value(), share);
    if (!suggested) {
        MessageBox::information(m_window, text(texts::noSuggestion(share)));
        return;
    }
    const FilterSetting& setting = suggested->setting;
    // The band is part of the text only with "=". For "<=" and base 12 the call gets "<=", 12 and
    // 0, whatever band the setting holds.
    const std::string named = texts::settingText(conditionText(setting.condition), setting.base,
                                                 setting.condition == Condition::Equal ? setting.band : 0);
    if (!MessageBox::question(
            m_window, text(texts::suggestionQuestion(named, suggested->passedDraws, suggested->judgedDraws,
                                                     suggested->randomShare().value_or(0))))) {
        return;
    }
    // The setting is stored first, because the two calls below work from the session's state: one
    // refreshes spinner, caption and box, the other runs the filter with the new base.
    m_session.setFilter(filter, setting);
    applySettingsToControls();
    pressFilter(filter);
}

// Serves a single press as well as the last result of runEveryEnabledFilter; the chart is left to
// the caller.
void FilterController::showFigures(const FilterResult& result) {
    m_figures.showHitCount(QString::number(result.hitCount));
    m_numberLine->setNumberLine(result.summary.numberLine);
    m_figures.showPassedDraws(result.summary.passedDraws);
}

void FilterController::drawFilter(const FilterResult& result) {
    // The frequency tool may have left a longer axis: with 30 stored draws and a highest number of
    // 49 it sets 49, and this brings it back to 30.
    m_chart->resetAxisToDraws(m_state.drawsStored());
    clearToTarget(*m_chart, m_state);
    emit remainingCombinationsCleared();
    emit forecastInvalidated();
    m_figures.showFiltersApplied(0);
    // Bold marks the filter on the chart. FilterButton drops it when the focus leaves, and
    // setAllButtonsNormal clears the rest. A filter without a row is still drawn.
    if (FilterRow* row = rowOf(result.filter)) {
        row->button()->setBold(true);
    }
    const texts::FilterText* filterText = texts::findFilterText(result.filter);
    // A filter without a text entry gets an empty name, so the caption is just the prefix and the
    // condition.
    const std::string shortName =
        filterText != nullptr ? filterText->shortName.in(m_state.language) : std::string{};
    m_figures.showFilterCaption(
        text(texts::filterCaptionPrefix()) +
        QString::fromStdString(shortName + std::string(conditionText(result.condition))));
    m_chart->showFilter(result.chart);
    // Stored before the weekday points are worked out, since they are taken from this series.
    m_series = result.values;
    if (m_figures.weekdayPointsWanted()) {
        m_chart->showWeekdayPoints(weekdayPoints(
            m_state.draws, m_series, m_state.focus.settings.savedForecastDate, m_state.shortDateFormat));
    } else {
        // An empty list removes points left over from the filter drawn before.
        m_chart->showWeekdayPoints({});
    }
}

void FilterController::onSpinnerClicked(FilterRow* row) {
    const int filter = row->filter().number;
    m_session.setFilterBase(filter, row->upDown()->position());
    pressFilter(filter);
}

void FilterController::onEnableBoxClicked(FilterRow* row, bool checked) {
    m_figures.showFiltersApplied(0);
    // Must come before updateEnabledCount, which counts from the stored settings and not from the
    // boxes. The filter itself is not run, so the chart stays.
    m_session.setFilterEnabled(row->filter().number, checked);
    emit remainingCombinationsCleared();
    updateEnabledCount();
}

// The colour follows the tick on the box, while the count follows the stored setting. A caller
// that changes one has to change the other before calling this.
void FilterController::updateEnabledCount() {
    for (const auto& [filter, row] : m_bindings.rows()) {
        QPalette look = row->enableBox()->palette();
        // The normal colour is taken from the window, because the box's own palette may still hold
        // maroon from an earlier call.
        look.setColor(QPalette::WindowText, row->enableBox()->isChecked()
                                                ? maroon
                                                : m_window->palette().color(QPalette::WindowText));
        row->enableBox()->setPalette(look);
    }
    m_figures.showForecastFilterCount(forecastFilterCount());
}

bool FilterController::takesPartInForecast(int filter) const {
    return m_state.focus.settings[filter].enabled && filterPresent(filter, m_state.numbersPerDraw);
}

// Goes through the bound rows, so an enabled filter without a row is not counted. The key of each
// entry is the filter number.
int FilterController::forecastFilterCount() const {
    return static_cast<int>(
        std::count_if(m_bindings.rows().begin(), m_bindings.rows().end(),
                      [&](const auto& entry) { return takesPartInForecast(entry.first); }));
}

// Both menus are shared by many rows and their items know nothing of a row, so the row is
// remembered here. popup returns at once; the choice arrives later in chooseCondition, which reads
// m_menuRow.
void FilterController::openConditionMenu(FilterRow* row, const QPoint& globalPosition) {
    emit remainingCombinationsCleared();
    m_menuRow = row;
    const bool twoConditions = row->filter().menu == ConditionMenu::PopupMenu2;
    QMenu* menu = twoConditions ? m_popupMenu2 : m_popupMenu1;
    const QString condition =
        QString::fromLatin1(conditionText(m_state.focus.settings[row->filter().number].condition));
    // With "=" stored, PopupMenu1 gets its tick on n2 and loses it on the others. The separator
    // and the submenu entry carry no data and so match no condition.
    for (QAction* item : menu->actions()) {
        item->setChecked(item->data().toString() == condition);
    }
    if (!twoConditions) {
        showBandControls(condition == "=");
    }
    menu->popup(globalPosition);
}

void FilterController::chooseCondition(QAction* item) {
    // The suggestion entries answer on their own; a menu passes them on here as well.
    if (item->parent() == m_suggestMenu) {
        return;
    }
    // Makes the ticks exclusive by hand, as the items share no action group. Clicking the item
    // already ticked would make Qt untick it; this loop ticks it again.
    for (QMenu* menu : {m_popupMenu1, m_popupMenu2}) {
        if (menu->actions().contains(item)) {
            for (QAction* other : menu->actions()) {
                other->setChecked(other == item);
            }
        }
    }
    if (m_menuRow.isNull()) {
        return;
    }
    FilterRow* row = m_menuRow;
    const int filter = row->filter().number;
    // Stored before the caption is built and the filter pressed, since both use the stored
    // condition.
    m_session.setFilterCondition(filter, parseCondition(item->data().toString().toStdString()));
    row->button()->setText(
        QString::fromStdString(buttonCaption(filter, m_state.focus.settings[filter], m_state.language)));
    pressFilter(row->filter().number);
    // pressFilter has made the button bold. With the focus on it, the bold goes again as soon as
    // the user moves on.
    row->button()->setFocus();
}

// Filter number 0 means that none is pressed, and then there is no band to step.
void FilterController::stepBand(int step) {
    const int pressed = m_state.pressed.filter;
    if (pressed == 0) {
        return;
    }
    const int band = m_session.stepFilterBand(pressed, step);
    // Shows the band the session returns rather than adding the step here, so the label agrees
    // with the stored value. The press that follows runs the filter with it.
    m_figures.showBand(band);
    pressFilter(pressed);
}

void FilterController::showBandControls(bool visible) {
    m_figures.setBandControlsVisible(visible);
}

void FilterController::setInputEnabled(bool enabled) {
    // The row as a whole: its own button and box stay as `setAvailable` left them once it is enabled again.
    for (const auto& [filter, row] : m_bindings.rows()) {
        row->setEnabled(enabled);
    }
    m_figures.setBandButtonsEnabled(enabled);
    // This button belongs to no row, so it has to be switched separately.
    m_runEveryEnabled->setEnabled(enabled);
}

void FilterController::hideBandControls() {
    showBandControls(false);
}

// Paints the figures of the last result only; without a result they keep their values. The chart
// is emptied and its titles left blank, because what ran is not one filter that could be named
// there.
void FilterController::runEveryEnabledFilter() {
    if (const auto last = m_session.runEveryEnabledFilter()) {
        showFigures(*last);
    }
    setAllButtonsNormal();
    clearWithTitles(*m_chart, m_state, {}, {});
    m_figures.showFilterCaption(text(texts::filterCaptionPrefix()));
    hideBandControls();
}

void FilterController::drawOverlay() {
    // The overlay replaces the pressed filter's chart, which its strength line described.
    forgetStrength();
    const Overlay overlay = m_session.overlay();
    m_numberLine->setNumberLine(overlay.numberLine);
    m_figures.showPassedDraws(overlay.passedDraws);
    clearWithTitles(*m_chart, m_state, text(texts::overlayChartTitle()), text(texts::overlayChartFoot()));
    // Takes as many errors as there are stored draws: with 40 draws, entries 0 to 39. The overlay
    // must hold at least that many.
    m_chart->showOverlay(
        std::vector<int>(overlay.errors.begin(), overlay.errors.begin() + m_state.drawsStored()));
}

void FilterController::runFrequencyTool() {
    if (m_frequencyUpDown == nullptr) {
        return;
    }
    const FrequencyChart chart = numberFrequency(
        m_state.filterContext(), {m_frequencyUpDown->position(), m_figures.weekdayPointsWanted()});
    // Leaves before anything has been painted, so an unreadable date changes nothing on screen.
    if (!chart.dateReadable) {
        return;
    }
    m_figures.showFilterCaption(text(texts::filterUnknown()));
    m_figures.clearCounts("-");
    hideBandControls();
    // The tool also decides the spinner's upper limit and position. The limit goes in first, so
    // that the position meets the range it belongs to.
    m_frequencyUpDown->setRange(1, chart.spinnerMaximum);
    m_frequencyUpDown->setPosition(chart.spinnerPosition);
    m_chart->setChartTitle(text(chart.title));
    // Caption, counts and title are already new at this point; axis and points are left alone.
    if (!chart.plotted) {
        return;
    }
    clearToTarget(*m_chart, m_state);
    // Every number of the lottery gets its point, also when fewer draws are stored than numbers.
    m_chart->resetAxisToDraws(std::max(m_state.drawsStored(), static_cast<int>(m_state.highestNumber)));
    m_chart->procTextTitleChart(text(chart.foot));
    std::vector<ChartPoint> points;
    points.reserve(chart.points.size());
    for (const FrequencyPoint& point : chart.points) {
        points.push_back({static_cast<double>(point.number), static_cast<double>(point.count)});
    }
    m_chart->showBaseLinePoints(points);
}

// The session returns the numbers of the filters concerned, and their boxes are unticked to match.
// Only then are the colours, the count and the overlay brought up to date.
void FilterController::switchAllFiltersOff() {
    for (const int filter : m_session.switchAllFiltersOff()) {
        if (FilterRow* row = rowOf(filter)) {
            row->enableBox()->setChecked(false);
        }
    }
    updateEnabledCount();
    drawOverlay();
}

// Losing the focus clears the bold of one button only; this reaches buttons that were made bold
// without having the focus.
void FilterController::setAllButtonsNormal() {
    for (const auto& [filter, row] : m_bindings.rows()) {
        row->button()->setBold(false);
    }
}

// Changes only what the widget shows. The next filter result or overlay replaces it.
void FilterController::repaintNumberLineYellow() {
    NumberLine line;
    line.fill(NumberColour::Yellow);
    m_numberLine->setNumberLine(line);
}

} // namespace quorvex::ui
