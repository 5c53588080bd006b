#pragma once

// The totals of one completed run over its duty cycle, what they come to in a year of work, and
// the comparison of the runs of several methods (or systems) on one drive, as both programs'
// comparison windows show it, print it and write it as CSV. The column headings below are the
// texts of those windows and of the CSV, so both programs share them.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

// The totals of one completed run over its duty cycle; a figure that is not defined is empty.
struct CycleTotals {
    double cycleTime = 0.0; // Tц, sum of the stretch durations, s
    double energy = 0.0; // W: net energy drawn from the supply (energy returned counts negative), J
    std::optional<double> returnedEnergy; // Wрек: energy returned to the supply, J (AC only)
    std::optional<double> reactiveEnergy; // Wq, var*s (AC only)
    double losses = 0.0; // ΔW: energy lost in the motor, J
    std::optional<double> meanActivePower; // P = W / Tц, W; only when Tц > 0
    std::optional<double> meanReactivePower; // Q = Wq / Tц, var; only when Tц > 0
    std::optional<double> powerFactor; // W / sqrt(W² + Wq²); only when W > 0
    std::optional<double> efficiency; // (W − ΔW) / W; only when W > 0
};

// Sets the figures derived from Tц, W, Wq and ΔW (mean powers, power factor, efficiency), each
// only where it is defined and finite.
void DeriveCycleFigures(CycleTotals& totals);

// Operating hours per year and tariff the yearly figures start from until the user sets others.
inline constexpr double kDefaultHoursPerYear = 4000;
inline constexpr double kDefaultTariff = 6;
// Hours of a leap year: no drive works more in a year.
inline constexpr double kHoursInYear = 8784;

// The two settings of the yearly figures.
struct YearlySettings {
    double hours = kDefaultHoursPerYear; // H, operating hours per year
    double tariff = kDefaultTariff; // C, price of 1 kWh, руб.
};

// Operating hours per year from their text (ParseNumber: the comma as decimal separator):
// empty unless 0 < H <= 8784.
std::optional<double> HoursFromText(std::string_view text);
// The tariff from its text: empty unless 0 <= C and finite.
std::optional<double> TariffFromText(std::string_view text);

// A run's totals over a year of work; empty where the cycle time is not positive.
struct YearlyFigures {
    std::optional<double> cycles; // N = H * 3600 / Tц
    std::optional<double> energyKWh; // W * N / 3.6e6, kWh
    std::optional<double> reactiveKVArh; // Wq * N / 3.6e6, kvar*h
    std::optional<double> cost; // energy per year times the tariff, руб.
};

YearlyFigures PerYear(const CycleTotals& totals, const YearlySettings& settings);

// One run to compare: `key` is the program's number of its method or system (its colour).
struct ComparedRun {
    int key = 0;
    std::string name;
    CycleTotals totals;
};

// A row of the comparison.
struct ComparisonRow {
    int key = 0;
    std::string name;
    CycleTotals totals;
    YearlyFigures perYear;
    std::optional<double> saving; // cost of the costliest run minus this one's, руб. per year
    bool cheapest = false; // the lowest cost of at least two that differ
};

// The runs with their yearly figures; the saving against the costliest run and the cheapest
// mark once at least two runs have a yearly cost.
std::vector<ComparisonRow> CompareRuns(const std::vector<ComparedRun>& runs, const YearlySettings& settings);

// The columns of a comparison table, in the order the AC program shows them all.
enum class ComparisonColumn {
    Method,
    CycleTime,
    Energy,
    ReturnedEnergy,
    Losses,
    MeanActivePower,
    MeanReactivePower,
    PowerFactor,
    Efficiency,
    EnergyPerYear,
    CostPerYear,
    Saving,
};

// The AC program's columns, and the DC program's (a DC drive has no reactive or returned energy).
inline constexpr std::array<ComparisonColumn, 12> kAcComparisonColumns
    = { ComparisonColumn::Method, ComparisonColumn::CycleTime, ComparisonColumn::Energy,
          ComparisonColumn::ReturnedEnergy, ComparisonColumn::Losses, ComparisonColumn::MeanActivePower,
          ComparisonColumn::MeanReactivePower, ComparisonColumn::PowerFactor, ComparisonColumn::Efficiency,
          ComparisonColumn::EnergyPerYear, ComparisonColumn::CostPerYear, ComparisonColumn::Saving };
inline constexpr std::array<ComparisonColumn, 9> kDcComparisonColumns
    = { ComparisonColumn::Method, ComparisonColumn::CycleTime, ComparisonColumn::Energy,
          ComparisonColumn::Losses, ComparisonColumn::MeanActivePower, ComparisonColumn::Efficiency,
          ComparisonColumn::EnergyPerYear, ComparisonColumn::CostPerYear, ComparisonColumn::Saving };

// The heading of a column with its unit ("W за цикл, кВт·ч").
const char* ComparisonHeading(ComparisonColumn column);

// A row's figure in the unit of its heading (kWh, kW, kvar ...); empty when it is not defined
// and for the method column.
std::optional<double> ComparisonValue(const ComparisonRow& row, ComparisonColumn column);

// A row's cell as the window and the printout show it: the name, a figure rounded for reading
// with the comma, or "—" where the figure is not defined.
std::string ComparisonCellText(const ComparisonRow& row, ComparisonColumn column);

// The text shown for a figure that is not defined.
inline constexpr char kUndefinedFigure[] = "—";

// The comparison as CSV (see CsvText): the headings, then a row per run with every figure in
// full (FormatNumber) and "—" where it is not defined.
std::string ComparisonCsv(const std::vector<ComparisonRow>& rows, std::span<const ComparisonColumn> columns);

// Texts of the comparison window of both programs.
inline constexpr char kComparisonCaption[] = "Сравнение способов";
inline constexpr char kHoursLabel[] = "Часов работы в год:";
inline constexpr char kTariffLabel[] = "Тариф, руб. за 1 кВт·ч:";
inline constexpr char kHoursRefused[] = "Число часов работы в год — от 0 до 8784, с запятой: 4000 или 5500,5";
inline constexpr char kTariffRefused[] = "Тариф — число не меньше 0, с запятой: 6 или 5,75";
inline constexpr char kNoRunsYet[]
    = "Пока нечего сравнивать: выполните расчет хотя бы одним способом. В таблицу попадает "
      "последний законченный расчет каждого способа на текущих диаграмме и двигателе.";
inline constexpr char kYearlyFormula[]
    = "За год: N = H·3600 / Tц циклов, энергия W·N, стоимость — энергия за год, умноженная на тариф. "
      "Экономия — на сколько способ дешевле самого дорогого из рассчитанных.";
inline constexpr char kCheapestMark[] = "Самый дешевый способ за год";
inline constexpr char kCostChartTitle[] = "Стоимость энергии за год, руб.";
inline constexpr char kExportCsvButton[] = "Экспорт в CSV...";
inline constexpr char kPrintButton[] = "Печать...";
inline constexpr char kCloseButton[] = "Закрыть";

// The settings as the printout states them: "Часов работы в год: 4000; тариф: 6 руб. за 1 кВт·ч".
std::string SettingsLine(const YearlySettings& settings);

} // namespace drive
