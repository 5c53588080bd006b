#pragma once

// How many labelled marks the value axes of a chart draw, with the chart drawn first: a chart of
// any values must be drawn at once with a few marks.

class QChartView;

namespace uitest {

// Draws the chart at 640 x 480 into a picture and returns the most marks any of its value axes
// draws (0 when it has none).
int MostAxisMarks(QChartView& view);

} // namespace uitest
