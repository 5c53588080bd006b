#pragma once

// The energy-balance invariants of a calculated stretch: bounds that physics puts on any motor's
// figures whatever the method's model (losses are not negative, the mains supply at least the
// energy that crosses the air gap, braking returns at most the kinetic energy given up, ...).
// A method's figures that break one show where its empirical model leaves the physics. Each
// program evaluates its own set; this is their common form and report text.

#include <string>
#include <vector>

namespace drive {

// One invariant evaluated on one stretch.
struct InvariantCheck {
    std::string id; // stable key, as drivecalc's JSON names it ("losses", "airGap", ...)
    std::string name; // what holds, short, as the check view lists it ("потери ≥ 0")
    bool held = true;
    std::string detail; // a broken one: the invariant with the figures that break it
};

// The invariants that apply to one stretch (number 0: the whole cycle), in a fixed order.
struct StretchBalance {
    int number = 0;
    std::string label; // the stretch's mode as the report names it
    std::vector<InvariantCheck> checks;

    bool Held() const;
};

// An invariant that holds within rounding: `value` >= `bound` but for a relative 1e-9 of the
// larger magnitude (and 1e-9 absolute); false for a value that is not a number.
bool NotBelow(double value, double bound);

// The report line of a broken invariant: "Участок №i: " + detail ("Цикл: " + detail for 0).
std::string BalanceNoticeLine(int number, const InvariantCheck& check);

// The report lines of every broken invariant, stretch by stretch.
std::vector<std::string> BalanceNoticeLines(const std::vector<StretchBalance>& stretches);

// A figure in a detail: decimal comma, `decimals` decimals.
std::string BalanceFigure(double value, int decimals);

// The check view ("Проверка") as text: the program's core fills it, the window shows it.
struct CheckTableRow {
    std::vector<std::string> cells;
    bool heading = false; // a method's (or the calculation's) heading with its summary
    bool flagged = false; // a broken invariant
};
struct CheckTable {
    std::vector<std::string> columns;
    std::vector<CheckTableRow> rows;
};

// The invariants of a stretch as one cell: "выполнены", or "нарушено: " and the names of the
// broken ones.
std::string InvariantsCell(const StretchBalance& stretch);

} // namespace drive
