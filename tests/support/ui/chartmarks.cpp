/*
 * Draws a chart view at 640 × 480 and returns the largest mark count among its value axes.
 */
#include "tests/support/ui/chartmarks.h"

#include "common/ui/axisticks.h"

#include <QChart>
#include <QChartView>
#include <QPixmap>
#include <QValueAxis>
#include <algorithm>

namespace uitest {

int MostAxisMarks(QChartView& view)
{
    view.resize(640, 480);
    // The picture is dropped; grabbing only forces the layout and drawing that the counts depend
    // on.
    view.grab();
    int most = 0;
    for (const QAbstractAxis* axis : view.chart()->axes()) {
        if (const auto* values = qobject_cast<const QValueAxis*>(axis))
            most = std::max(most, drive::ui::AxisTickCount(*values));
    }
    return most;
}

} // namespace uitest
