#pragma once

#include "common/axisticks.h"

#include <QString>

class QValueAxis;

namespace drive::ui {

// The label format of the marks: "%.Nf" with the digits the step needs, "%.6g" for values too
// large or too fine for a fixed form.
QString AxisLabelFormat(const drive::AxisTicks& ticks);

// Shows `low` .. `high` on the axis: the range widens to the round marks ChooseAxisTicks gives
// (at most `maxCount`), and the axis draws exactly those marks. Returns them.
drive::AxisTicks FitAxisToTicks(
    QValueAxis* axis, double low, double high, int maxCount = 6, double emptyPad = 0);

// Shows exactly `low` .. `high` (low < high) on the axis with marks at the round values inside
// it, as many as ChooseAxisTicks allows; a range too narrow for its values gets only its ends.
drive::AxisTicks SetAxisRangeWithTicks(QValueAxis* axis, double low, double high, int maxCount = 6);

// The number of marks the axis draws over its range.
int AxisTickCount(const QValueAxis& axis);

} // namespace drive::ui
