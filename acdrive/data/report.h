#pragma once

#include "acdrive/data/workingdata.h"
#include "common/linesink.h"

namespace acdrive {

// The method number 1 .. 6 whose title is `title`, 0 when none matches.
int MethodNumber(const std::string& title);

// The line under the title of a report without stretches (fewer than 2 points).
inline constexpr char kNoDiagramLine[] = "Нагрузочная диаграмма не задана";

// The line under the title when a run used the added rotor resistance an earlier run left
// without asking for it: the value in ohms as typed back (FormatNumber).
std::string ReusedResistanceLine(double ohms);

// Files the per-stretch results in the method's results table and appends the report block
// (an empty line, the rule, the title, the rule, the run's reusedValueLines, then a label line
// and a values line per stretch, or kNoDiagramLine when there is no stretch) to the results pane.
void PrintResults(AcWorkingData& data, drive::LineSink& resultsPane);

} // namespace acdrive
