/*
 * Builds the check table from the energy-balance result of the last calculation: one block of rows
 * per stretch, then one for the whole cycle, each block's first row labelled and carrying the
 * invariants cell, followed by a detail row for each invariant that failed.
 */
#include "common/numbertext.h"
#include "dcdrive/calc/commands.h"
#include "dcdrive/calc/energybalance.h"

namespace dcdrive {

drive::CheckTable CheckTableOf(const DcWorkingData& data)
{
    drive::CheckTable table;
    table.columns = { "Участок", "Величина", "Значение", "Энергетический баланс" };
    // Runs are stored at indices 1 and 2, one per system; with neither completed, the table is a
    // single placeholder row.
    if (!data.completedRuns[1] && !data.completedRuns[2]) {
        table.rows.push_back({ { "Расчет не выполнен", "", "", "" }, true, false });
        return table;
    }
    for (const drive::StretchBalance& s : CheckEnergyBalance(data, true)) {
        struct Figure {
            const char* name;
            double value;
            int decimals;
        };
        std::vector<Figure> figures;
        // A positive number is a stretch counted from 1, so №3 reads index 2 of the stretch
        // arrays; other numbers stand for the cycle.
        if (s.number > 0) {
            const std::size_t at = static_cast<std::size_t>(s.number - 1);
            figures = { { "Ап, Дж", data.stretchLoss[at], 1 }, { "Aст, Дж", data.stretchStaticLoss[at], 1 },
                { "Ту, с", data.stretchTime[at], 3 } };
        } else {
            figures = { { "Wп, Дж", data.usefulEnergy, 1 }, { "КПД", data.efficiency, 3 } };
        }
        for (std::size_t f = 0; f < figures.size(); ++f) {
            drive::CheckTableRow row;
            row.cells = { f != 0   ? ""
                    : s.number > 0 ? "№" + std::to_string(s.number)
                                   : "цикл",
                figures[f].name, drive::BalanceFigure(figures[f].value, figures[f].decimals),
                f == 0 ? drive::InvariantsCell(s) : "" };
            row.flagged = f == 0 && !s.Held();
            table.rows.push_back(row);
        }
        for (const drive::InvariantCheck& c : s.checks) {
            if (!c.held)
                table.rows.push_back({ { "", "", "", c.detail }, false, true });
        }
    }
    return table;
}

} // namespace dcdrive
