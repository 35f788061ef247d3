#pragma once

// The chart's small value types: every layer from the statistics up to the windows speaks in them.
namespace quorvex {

struct ChartPoint {
    double x;
    double y;
    bool operator==(const ChartPoint&) const = default;
};

// A rectangle of the chart: x from x0 to x1, y from y0 to y1.
struct ChartRectangle {
    double x0;
    double x1;
    double y0;
    double y1;
    bool operator==(const ChartRectangle&) const = default;
};

} // namespace quorvex
