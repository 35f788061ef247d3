#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

// The date rules every way of storing draws keeps, the import and the editing panel alike: the draw table is
// oldest first, holds one draw a date and no draw after today.
namespace quorvex {

struct DrawDateRefusal {
    enum class Reason { AfterToday, SameDate };
    Reason reason = Reason::AfterToday;
    std::size_t index = 0;        // into the dates checked
    std::size_t earlierIndex = 0; // SameDate: the draw of that date that is kept
};

struct DrawDateOrder {
    // The draws taken, oldest first; of draws on one date the one given first.
    std::vector<std::size_t> oldestFirst;
    // In the order the dates were given.
    std::vector<DrawDateRefusal> refusals;
};

// `dates` in the order they were read (file lines, panel lines).
DrawDateOrder orderDrawDates(const std::vector<std::chrono::year_month_day>& dates,
                             std::chrono::year_month_day today);

} // namespace quorvex
