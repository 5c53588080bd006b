// The value axes of every chart the AC program draws, and of the comparison window both programs
// share, over values a user can reach: however large, each is drawn at once with a few round marks.

#include "acdrive/data/workingdata.h"
#include "acdrive/ui/comparisonchart.h"
#include "acdrive/ui/tachochart.h"
#include "common/ui/comparisonwindow.h"
#include "common/ui/programsettings.h"
#include "tests/support/ui/chartmarks.h"
#include "uitestsupport.h"

#include <QChartView>
#include <QTest>
#include <limits>
#include <vector>

// Qt Test runs each private slot as a test; the _data slot adds one row per value, and the test
// slot runs once for each row, reading it with QFETCH.
class AxisTicksTest : public QObject {
    Q_OBJECT

private slots:
    void hugeValuesAreDrawnWithAFewMarks_data();
    void hugeValuesAreDrawnWithAFewMarks();
};

namespace {

// Fails unless the chart, drawn, shows 2 to 6 marks on each value axis.
void CheckFewMarks(QChartView& view, const char* chart)
{
    // The mark count comes from the view as drawn, and only 2 to 6 passes.
    const int marks = uitest::MostAxisMarks(view);
    QVERIFY2(marks >= 2 && marks <= 6, qPrintable(QStringLiteral("%1: %2 marks").arg(chart).arg(marks)));
}

} // namespace

void AxisTicksTest::hugeValuesAreDrawnWithAFewMarks_data()
{
    QTest::addColumn<double>("value");
    // The values grow from 1e9 to the largest finite double.
    QTest::newRow("1e9") << 1e9;
    QTest::newRow("1e300") << 1e300;
    QTest::newRow("largest double") << std::numeric_limits<double>::max();
}

void AxisTicksTest::hugeValuesAreDrawnWithAFewMarks()
{
    QFETCH(double, value);
    using acdrive::ui::TachogramChart;
    for (const TachogramChart::Look look :
        { TachogramChart::Look::MainWindow, TachogramChart::Look::Editor }) {
        TachogramChart chart(look);
        chart.AddSpeedPoint(0, 0);
        chart.AddSpeedPoint(1, value);
        // This point makes the speed axis span from -value to value, twice the largest double in
        // the last row, which no double can hold.
        chart.AddSpeedPoint(value, -value);
        chart.AddLoadPoint(1, value);
        chart.AddLoadPoint(value, 0);
        chart.Refresh();
        CheckFewMarks(chart, look == TachogramChart::Look::Editor ? "editor's tachogram" : "tachogram");
        // QVERIFY2 in CheckFewMarks returns only from that helper, so the test checks for a
        // failure here and stops at the first broken chart.
        if (QTest::currentTestFailed())
            return;
    }

    acdrive::AcWorkingData working;
    working.pointCount = 3;
    for (auto& method : working.methodResults) {
        method.rows[1][1] = value;
        method.rows[1][2] = -value / 2;
    }
    acdrive::ui::ComparisonChart bars(acdrive::ui::ComparisonChart::Kind::Bar);
    bars.Fill(working, 1);
    CheckFewMarks(bars, "bar chart of the methods");
    if (QTest::currentTestFailed())
        return;

    drive::ui::ProgramSettings settings(
        QStringLiteral("acdrive"), uitest::SettingsIn(uitest::NewSettingsFile()));
    drive::ui::ComparisonSource source;
    // The rows ignore the yearly settings and give two methods whose costs are value and value /
    // 3.
    source.rows = [value](const drive::YearlySettings&) {
        std::vector<drive::ComparisonRow> rows(2);
        rows[0].name = "1";
        rows[0].perYear.cost = value;
        rows[1].name = "2";
        rows[1].perYear.cost = value / 3;
        return rows;
    };
    drive::ui::ComparisonWindow window(settings, source);
    window.Refresh();
    auto* view = window.findChild<QChartView*>();
    // QVERIFY ends the test before the null view would be used.
    QVERIFY(view);
    CheckFewMarks(*view, "comparison window");
}

QTEST_MAIN(AxisTicksTest)
#include "axistickstest.moc"
