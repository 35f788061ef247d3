/*
 * Sorts indices instead of dates: later dates than today are set aside, the rest sorted, and each
 * run of equal dates keeps one index.
 */
#include "draws/draw_date_order.h"

#include <algorithm>

namespace quorvex {

DrawDateOrder orderDrawDates(const std::vector<std::chrono::year_month_day>& dates,
                             std::chrono::year_month_day today) {
    DrawDateOrder order;
    std::vector<std::size_t> taken;
    for (std::size_t index = 0; index < dates.size(); ++index) {
        if (dates[index] > today) {
            order.refusals.push_back({DrawDateRefusal::Reason::AfterToday, index, 0});
        } else {
            taken.push_back(index);
        }
    }
    // Stability puts the draw given first at the head of its run.
    std::ranges::stable_sort(taken, {}, [&](std::size_t index) { return dates[index]; });
    for (std::size_t first = 0; first < taken.size();) {
        std::size_t next = first + 1;
        for (; next < taken.size() && dates[taken[next]] == dates[taken[first]]; ++next) {
            order.refusals.push_back({DrawDateRefusal::Reason::SameDate, taken[next], taken[first]});
        }
        order.oldestFirst.push_back(taken[first]);
        first = next;
    }
    // Future dates were refused first: a repeat at 1 and a future date at 2 arrive as 2, 1.
    std::ranges::stable_sort(order.refusals, {}, &DrawDateRefusal::index);
    return order;
}

} // namespace quorvex
