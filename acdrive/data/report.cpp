/*
 * Builds the text report of a finished calculation and files its per-stretch figures under the
 * method whose title equals methodTitle. MethodNumber maps a title to its index in kMethodTitles,
 * and PrintResults uses that index to fill methodResults before it writes the report block to the
 * results pane.
 */
#include "acdrive/data/report.h"

#include "common/numbertext.h"

namespace acdrive {

int MethodNumber(const std::string& title)
{
    // Index 0 holds an empty title and is skipped, so an empty methodTitle gives 0 instead of
    // matching it.
    for (int m = 1; m <= kMethodCount; ++m) {
        if (title == kMethodTitles[m])
            return m;
    }
    return 0;
}

std::string ReusedResistanceLine(double ohms)
{
    return "Добавочное сопротивление ротора Rд = " + drive::FormatNumber(ohms)
        + " Ом (из предыдущего расчета)";
}

void PrintResults(AcWorkingData& data, drive::LineSink& resultsPane)
{
    // Stretches are 1 .. pointCount - 1. With pointCount 0 or 1, last is below 1, so nothing is
    // filed or printed per stretch.
    const int last = data.pointCount - 1;
    const int m = MethodNumber(data.methodTitle);
    // An unknown title files nothing, but the report is still printed.
    if (m != 0) {
        MethodResultTable& table = data.methodResults[m];
        // The table has 30 columns, so with pointCount 40 stretches 31 .. 39 are printed but not
        // filed.
        for (int i = 1; i <= last && i <= kResultColumns; ++i) {
            table.rows[1][i] = data.stretchEfficiency[i];
            table.rows[2][i] = data.stretchPowerFactor[i];
            table.rows[3][i] = data.stretchActivePower[i];
            table.rows[4][i] = data.stretchReactivePower[i];
        }
    }

    const std::string rule = drive::kReportRule;
    resultsPane.AppendLine("");
    resultsPane.AppendLine(rule);
    resultsPane.AppendLine(data.methodTitle);
    resultsPane.AppendLine(rule);
    for (const std::string& line : data.reusedValueLines)
        resultsPane.AppendLine(line);
    if (last < 1)
        resultsPane.AppendLine(kNoDiagramLine);
    using drive::FormatFixed;
    for (int i = 1; i <= last; ++i) {
        resultsPane.AppendLine(data.stretchLabels[i]);
        resultsPane.AppendLine("КПД = " + FormatFixed(data.stretchEfficiency[i], 6, 2)
            + "   cos f = " + FormatFixed(data.stretchPowerFactor[i], 6, 2)
            + "   P = " + FormatFixed(data.stretchActivePower[i], 6, 2)
            + "   Q = " + FormatFixed(data.stretchReactivePower[i], 6, 2));
    }
}

} // namespace acdrive
