/*
 * Resets the chart through one helper that both entry points share, so the titled variant sets its
 * texts only on an already emptied chart.
 */
#include "ui/chart_presenter.h"

#include "ui/filter_chart_view.h"

namespace quorvex::ui {

void clearToTarget(FilterChartView& chart, const ProgramState& state) {
    chart.clearAllSeries(state.forecastRow, state.drawsStored());
}

void clearWithTitles(FilterChartView& chart, const ProgramState& state, const QString& title,
                     const QString& foot) {
    clearToTarget(chart, state);
    chart.setChartTitle(title);
    chart.procTextTitleChart(foot);
}

} // namespace quorvex::ui
