/*
 * Turns one run's raw totals into derived figures and yearly figures, builds comparison rows from
 * several runs, and renders them as window cells or CSV. DeriveCycleFigures fills the optional
 * fields from Tц, W, Wq and ΔW, and PerYear scales a run by its cycles per year. CompareRuns
 * attaches yearly figures to every run, then savings and the cheapest mark. ComparisonValue
 * converts a row's figure to the unit of its heading, and both the cell text and the CSV read
 * through it. A figure that is not defined stays an empty optional all the way down and is shown
 * as "—".
 */
#include "common/cycletotals.h"

#include "common/csvtext.h"
#include "common/errors.h"
#include "common/numbertext.h"

#include <algorithm>
#include <cmath>

namespace drive {
namespace {

// Joules in a kilowatt-hour (and var*s in a kvar*h).
constexpr double kJoulesPerKWh = 3.6e6;
// Seconds in an hour.
constexpr double kSecondsPerHour = 3600;

// The value when it is finite.
std::optional<double> Finite(double value)
{
    if (std::isfinite(value))
        return value;
    return std::nullopt;
}

// An empty value stays empty; a product that overflows to infinity also becomes empty because it
// goes through Finite.
std::optional<double> Scaled(const std::optional<double>& value, double factor)
{
    if (!value)
        return std::nullopt;
    return Finite(*value * factor);
}

// Only a ConversionError from ParseNumber becomes empty; any other exception propagates to the
// caller.
std::optional<double> NumberFromText(std::string_view text)
{
    try {
        return ParseNumber(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

// Significant digits of an energy per cycle: a short cycle draws a few thousandths of a kWh.
constexpr int kCycleEnergyDigits = 4;

// Decimals of a figure as the window shows it: energies per cycle to four significant digits
// (at most nine decimals), energy per year to one decimal, the rest to two.
int ShownDecimals(ComparisonColumn column, double value)
{
    switch (column) {
    case ComparisonColumn::Energy:
    case ComparisonColumn::ReturnedEnergy:
    case ComparisonColumn::Losses: {
        // Zero is answered here because log10(0) is minus infinity and cannot be floored into an
        // int.
        if (value == 0)
            return 0;
        // For example, 0.00345 has a magnitude of −3, giving 4−1+3 = 6 decimals (0,003450), and
        // 12.3 gives 2 decimals; 12345 would need −1 and is clamped to 0, and 1e-8 would need 11
        // and is clamped to 9.
        const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
        return std::clamp(kCycleEnergyDigits - 1 - magnitude, 0, 9);
    }
    case ComparisonColumn::EnergyPerYear:
        return 1;
    default:
        return 2;
    }
}

} // namespace

// Every derived figure is cleared first, so one left from an earlier call cannot survive once its
// inputs no longer define it.
void DeriveCycleFigures(CycleTotals& t)
{
    t.meanActivePower.reset();
    t.meanReactivePower.reset();
    t.powerFactor.reset();
    t.efficiency.reset();
    // The comparison is false for NaN as well as for zero or a negative time.
    if (t.cycleTime > 0) {
        t.meanActivePower = Finite(t.energy / t.cycleTime);
        if (t.reactiveEnergy)
            t.meanReactivePower = Finite(*t.reactiveEnergy / t.cycleTime);
    }
    // A cycle that returns at least as much as it draws (W ≤ 0) gets no power factor or
    // efficiency. For example, W = 3 and Wq = 4 give hypot 5 and a power factor of 0.6, and W =
    // 100 with ΔW = 20 gives an efficiency of 0.8.
    if (t.energy > 0 && std::isfinite(t.energy)) {
        if (t.reactiveEnergy)
            t.powerFactor = Finite(t.energy / std::hypot(t.energy, *t.reactiveEnergy));
        t.efficiency = Finite((t.energy - t.losses) / t.energy);
    }
}

std::optional<double> HoursFromText(std::string_view text)
{
    const std::optional<double> hours = NumberFromText(text);
    // NaN fails every comparison and infinity fails the upper bound, so no separate finiteness
    // test is needed; zero hours is refused.
    if (hours && *hours > 0 && *hours <= kHoursInYear)
        return hours;
    return std::nullopt;
}

std::optional<double> TariffFromText(std::string_view text)
{
    const std::optional<double> tariff = NumberFromText(text);
    // A tariff of 0 is accepted; NaN and infinity are refused.
    if (tariff && *tariff >= 0 && std::isfinite(*tariff))
        return tariff;
    return std::nullopt;
}

YearlyFigures PerYear(const CycleTotals& totals, const YearlySettings& settings)
{
    YearlyFigures y;
    // The negated comparison also returns empty figures for a NaN cycle time.
    if (!(totals.cycleTime > 0))
        return y;
    // For example, 4000 h with Tц = 60 s gives 4000·3600/60 = 240000 cycles.
    y.cycles = Finite(settings.hours * kSecondsPerHour / totals.cycleTime);
    if (!y.cycles)
        return y;
    // Continuing the example, W = 36000 J gives 36000·240000/3.6e6 = 2400 kWh, which costs 14400
    // at a tariff of 6.
    y.energyKWh = Finite(totals.energy * *y.cycles / kJoulesPerKWh);
    // The same factor serves both figures because var·s per kvar·h equals J per kWh.
    y.reactiveKVArh = Scaled(totals.reactiveEnergy, *y.cycles / kJoulesPerKWh);
    y.cost = Scaled(y.energyKWh, settings.tariff);
    return y;
}

std::vector<ComparisonRow> CompareRuns(const std::vector<ComparedRun>& runs, const YearlySettings& settings)
{
    std::vector<ComparisonRow> rows;
    // Rows keep the order of the runs; saving and cheapest start empty and false.
    for (const ComparedRun& run : runs)
        rows.push_back(
            ComparisonRow { run.key, run.name, run.totals, PerYear(run.totals, settings), {}, false });

    // These pointers stay valid because rows is not resized after this point.
    std::vector<ComparisonRow*> costed;
    for (ComparisonRow& row : rows) {
        if (row.perYear.cost)
            costed.push_back(&row);
    }
    // With fewer than two costed runs there is nothing to compare, so no saving or mark is set.
    if (costed.size() < 2)
        return rows;
    const auto byCost
        = [](const ComparisonRow* a, const ComparisonRow* b) { return *a->perYear.cost < *b->perYear.cost; };
    const double highest = *(*std::max_element(costed.begin(), costed.end(), byCost))->perYear.cost;
    // min_element returns the first of equal minima, so on a tie only the earliest row can be
    // marked.
    ComparisonRow* lowest = *std::min_element(costed.begin(), costed.end(), byCost);
    // The costliest row gets a saving of 0. For example, costs 100, 80 and 80 give savings of 0,
    // 20 and 20, and only the second row is marked.
    for (ComparisonRow* row : costed)
        row->saving = Finite(highest - *row->perYear.cost);
    // When all costs are equal, no row is marked as cheapest.
    if (*lowest->perYear.cost < highest)
        lowest->cheapest = true;
    return rows;
}

const char* ComparisonHeading(ComparisonColumn column)
{
    switch (column) {
    case ComparisonColumn::Method:
        return "Способ";
    case ComparisonColumn::CycleTime:
        return "Tц, с";
    case ComparisonColumn::Energy:
        return "W за цикл, кВт·ч";
    case ComparisonColumn::ReturnedEnergy:
        return "Wрек, кВт·ч";
    case ComparisonColumn::Losses:
        return "ΔW, кВт·ч";
    case ComparisonColumn::MeanActivePower:
        return "P, кВт";
    case ComparisonColumn::MeanReactivePower:
        return "Q, квар";
    case ComparisonColumn::PowerFactor:
        return "cos φ";
    case ComparisonColumn::Efficiency:
        return "η";
    case ComparisonColumn::EnergyPerYear:
        return "W за год, кВт·ч";
    case ComparisonColumn::CostPerYear:
        return "Стоимость за год, руб.";
    case ComparisonColumn::Saving:
        return "Экономия за год, руб.";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

std::optional<double> ComparisonValue(const ComparisonRow& row, ComparisonColumn column)
{
    const CycleTotals& t = row.totals;
    // Energies are divided by 3.6e6 (J to kWh) and powers multiplied by 1e-3 (W to kW); the power
    // factor and efficiency have no unit.
    switch (column) {
    case ComparisonColumn::Method:
        return std::nullopt;
    case ComparisonColumn::CycleTime:
        return Finite(t.cycleTime);
    case ComparisonColumn::Energy:
        return Finite(t.energy / kJoulesPerKWh);
    case ComparisonColumn::ReturnedEnergy:
        return Scaled(t.returnedEnergy, 1 / kJoulesPerKWh);
    case ComparisonColumn::Losses:
        return Finite(t.losses / kJoulesPerKWh);
    case ComparisonColumn::MeanActivePower:
        return Scaled(t.meanActivePower, 1e-3);
    case ComparisonColumn::MeanReactivePower:
        return Scaled(t.meanReactivePower, 1e-3);
    case ComparisonColumn::PowerFactor:
        return t.powerFactor;
    case ComparisonColumn::Efficiency:
        return t.efficiency;
    case ComparisonColumn::EnergyPerYear:
        return row.perYear.energyKWh;
    case ComparisonColumn::CostPerYear:
        return row.perYear.cost;
    case ComparisonColumn::Saving:
        return row.saving;
    }
    return std::nullopt;
}

std::string ComparisonCellText(const ComparisonRow& row, ComparisonColumn column)
{
    // The method column has no figure, so it shows the run's name instead.
    if (column == ComparisonColumn::Method)
        return row.name;
    const std::optional<double> value = ComparisonValue(row, column);
    if (!value)
        return kUndefinedFigure;
    // The figure is rounded to the decimals ShownDecimals picks for its column and size.
    return FormatFixed(*value, 15, ShownDecimals(column, *value));
}

// The heading row comes first, then one row per run; CsvNumber turns an empty figure into "—". The
// fields vector is reused and cleared for each row.
std::string ComparisonCsv(const std::vector<ComparisonRow>& rows, std::span<const ComparisonColumn> columns)
{
    CsvText csv;
    std::vector<std::string> fields;
    for (ComparisonColumn column : columns)
        fields.emplace_back(ComparisonHeading(column));
    csv.AddRow(fields);
    for (const ComparisonRow& row : rows) {
        fields.clear();
        for (ComparisonColumn column : columns)
            fields.push_back(
                column == ComparisonColumn::Method ? row.name : CsvNumber(ComparisonValue(row, column)));
        csv.AddRow(fields);
    }
    return csv.text();
}

std::string SettingsLine(const YearlySettings& settings)
{
    return "Часов работы в год: " + FormatNumber(settings.hours) + "; тариф: " + FormatNumber(settings.tariff)
        + " руб. за 1 кВт·ч";
}

} // namespace drive
