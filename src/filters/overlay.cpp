#include "filters/overlay.h"

#include "filters/registry.h"
#include "texts/messages.h"

#include <algorithm>
#include <cctype>

namespace quorvex {
namespace {

bool namesAButton(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("bitbtn") != std::string::npos;
}

int overlaySkip(int filterRow) {
    const FilterInfo* filter = findFilter(filterRow);
    return filter == nullptr ? 0 : filter->overlaySkip;
}

} // namespace

bool filterPresent(int filterRow, int kolChisel) {
    const FilterInfo* filter = findFilter(filterRow);
    return filter == nullptr || kolChisel == 6 || !filter->sixNumbersOnly;
}

Result<HitSummary> runFilter(int filterRow, const FilterTable& settings, const FilterStatistics& statistics,
                             const FilterContext& context) {
    const FilterInfo* filter = findFilter(filterRow);
    const bool fourCondition = filter != nullptr && filter->kind == FilterKind::FourCondition;
    const auto base = settings.integer(filterRow, column::base);
    const auto band = settings.band(filterRow);
    if (fourCondition && !base) {
        return Error{"", filterRow, texts::filterBaseNotANumber(settings.cell(filterRow, column::base))};
    }
    if (!band) {
        return Error{"", filterRow, texts::filterBandNotANumber(settings.cell(filterRow, column::band))};
    }
    const FilterSeries series = statistics.series(filterRow, settings, context);
    return proc_summaAllGraphics(filterRow, settings.cell(filterRow, column::condition), base.value_or(0),
                                 *band, series.values, series.kolPropuskov);
}

Status runEveryEnabledFilter(const FilterTable& settings, HitTable& arr_Popadaniya,
                             const FilterStatistics& statistics, const FilterContext& context) {
    for (int row = 1; row <= FilterTable::rowCount; ++row) {
        const std::string& button = settings.cell(row, column::button);
        const bool existingButton = namesAButton(button) && findFilterByButton(button) != nullptr;
        if (!existingButton || !settings.enabled(row) || !filterPresent(row, context.kolChisel)) {
            continue;
        }
        auto summary = runFilter(row, settings, statistics, context);
        if (!summary) {
            return summary.error();
        }
        arr_Popadaniya.row(row) = summary.value().popadaniya;
    }
    return {};
}

Overlay overlayEnabledFilters(const FilterTable& settings, const HitTable& arr_Popadaniya, int kolTirazzey,
                              int kolChisel) {
    Overlay overlay;
    const int stored = std::min(kolTirazzey, numberLineLength);
    for (int draw = 1; draw <= numberLineLength; ++draw) {
        overlay.yellow[draw - 1] = draw <= stored;
        overlay.numberLine[draw - 1] = draw <= stored ? NumberColour::Yellow : NumberColour::Grey;
    }
    int lastSkip = 0;
    for (int row = 1; row <= FilterTable::rowCount; ++row) {
        if (!settings.enabled(row) || !filterPresent(row, kolChisel)) {
            continue;
        }
        const int skip = overlaySkip(row);
        lastSkip = skip;
        for (int draw = 1; draw <= std::min(skip, numberLineLength); ++draw) {
            overlay.yellow[draw - 1] = false;
        }
        for (int draw = skip + 1; draw <= stored; ++draw) {
            if (!arr_Popadaniya.hit(row, draw)) {
                overlay.yellow[draw - 1] = false;
                overlay.numberLine[draw - 1] = NumberColour::Red;
                ++overlay.errors[draw - 1];
            }
        }
    }
    for (int draw = 1; draw <= std::min(lastSkip, numberLineLength); ++draw) {
        overlay.numberLine[draw - 1] = NumberColour::Navy;
    }
    overlay.label89 = static_cast<int>(std::ranges::count(overlay.yellow, true));
    return overlay;
}

} // namespace quorvex
