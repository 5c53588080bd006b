/*
 * Builds the check table that sets each method's stretch figures beside the equivalent circuit and
 * the energy balance. Each method with a completed run adds a title row carrying the circuit
 * summary. Each of its stretches then adds five rows (efficiency, cos φ, P1, Q1, ΔA), plus one row
 * for each energy-balance invariant that failed. If DescribeDrive(data) differs from
 * data.comparedDrive, only the column headings are returned.
 */
#include "acdrive/calc/commands.h"
#include "acdrive/calc/energybalance.h"
#include "acdrive/data/report.h"
#include "common/numbertext.h"

#include <cmath>

namespace acdrive {
namespace {

// The method's title on one line.
std::string OneLine(std::string title)
{
    // Each CR or LF becomes a space so the title stays in one cell.
    for (char& c : title) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return title;
}

std::string Figure(double value, int decimals)
{
    return std::isfinite(value) ? drive::FormatFixed(value, 15, decimals) : "—";
}

std::string DeviationText(const std::optional<double>& percent)
{
    if (!percent)
        return "—";
    // Only a positive deviation gets an explicit plus.
    return (*percent > 0 ? "+" : "") + drive::FormatFixed(*percent, 15, 1) + " %";
}

} // namespace

drive::CheckTable CheckTableOf(const AcWorkingData& data)
{
    drive::CheckTable table;
    table.columns
        = { "Участок", "Величина", "Способ", "Схема замещения", "Отклонение", "Энергетический баланс" };
    // The runs were checked against comparedDrive, so the figures are shown only while the current
    // description still matches it.
    if (DescribeDrive(data) != data.comparedDrive)
        return table;
    struct FigureName {
        const char* name;
        int decimals;
    };
    const FigureName names[]
        = { { "КПД", 3 }, { "cos φ", 3 }, { "P1, Вт", 1 }, { "Q1, вар", 1 }, { "ΔA, Дж", 1 } };
    // Methods are numbered from 1, and completedRuns is indexed by that number.
    for (int m = 1; m <= kMethodCount; ++m) {
        const std::optional<CompletedRun>& run = data.completedRuns[static_cast<std::size_t>(m)];
        if (!run)
            continue;
        const MethodCircuitCheck circuit = CheckAgainstCircuit(m, *run, data.comparedDrive);
        const std::vector<drive::StretchBalance> balance = CheckEnergyBalance(m, *run, data.comparedDrive);
        table.rows.push_back(
            { { OneLine(kMethodTitles[static_cast<std::size_t>(m)]), "", "", "", "", circuit.SummaryLine() },
                true, false });
        for (std::size_t k = 0; k < circuit.stretches.size(); ++k) {
            const StretchCircuitCheck& s = circuit.stretches[k];
            const double method[] = { s.method.efficiency, s.method.powerFactor, s.method.activePower,
                s.method.reactivePower, s.method.losses };
            std::optional<double> circuitFigure[5];
            if (s.circuit) {
                circuitFigure[0] = s.circuit->efficiency;
                circuitFigure[1] = s.circuit->powerFactor;
                circuitFigure[2] = s.circuit->activePower;
                circuitFigure[3] = s.circuit->reactivePower;
                circuitFigure[4] = s.circuit->losses;
            }
            // A stretch that has no balance entry counts as held.
            const bool held = k >= balance.size() || balance[k].Held();
            for (int f = 0; f < 5; ++f) {
                drive::CheckTableRow row;
                // The stretch number and label appear only on the efficiency row; with no circuit
                // figures, that row shows the note giving the reason and the others show a dash.
                row.cells = { f == 0 ? "№" + std::to_string(s.number) + " " + s.label : "", names[f].name,
                    Figure(method[f], names[f].decimals),
                    circuitFigure[f] ? Figure(*circuitFigure[f], names[f].decimals)
                                     : (f == 0 && !s.note.empty() ? s.note : "—"),
                    DeviationText(s.deviation[f]),
                    f == 0 && k < balance.size() ? drive::InvariantsCell(balance[k]) : "" };
                // Only the first of the five rows carries the flag of a failed balance.
                row.flagged = f == 0 && !held;
                table.rows.push_back(row);
            }
            // Each failed invariant gets its own row, placed under the stretch's five rows.
            if (k < balance.size()) {
                for (const drive::InvariantCheck& c : balance[k].checks) {
                    if (!c.held)
                        table.rows.push_back({ { "", "", "", "", "", c.detail }, false, true });
                }
            }
        }
    }
    return table;
}

} // namespace acdrive
