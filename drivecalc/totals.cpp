/*
 * Turns cycle totals into the runner's text block and JSON members, and parses the totals options.
 * TotalsOptions::Take stores the raw texts through its rule table, and Settings then validates
 * them into drive::YearlySettings. Both PrintCycleTotals overloads and WriteCycleMembers pass
 * those settings to drive::PerYear for the yearly figures. An absent value is "—" in text (Figure)
 * and null in JSON (WriteNumberOrNull).
 */
#include "drivecalc/totals.h"

#include "common/errors.h"
#include "common/filebytes.h"
#include "common/numbertext.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace drivecalc {
namespace {

// Decimals of a setting: written as typed (FormatNumber).
constexpr int kAsTyped = -1;

// A figure of the text block: two decimals with the comma, "—" when not defined.
std::string Figure(const std::optional<double>& value, int decimals = 2)
{
    // An absent value and a NaN or infinite one both print as the undefined figure rather than a
    // formatted number.
    if (!value || !std::isfinite(*value))
        return drive::kUndefinedFigure;
    if (decimals == kAsTyped)
        return drive::FormatNumber(*value);
    return drive::FormatFixed(*value, 15, decimals);
}

void Line(std::ostream& out, const char* caption, const std::optional<double>& value, const char* unit,
    int decimals = 2)
{
    out << caption << " = " << Figure(value, decimals);
    // The unit follows only a present value with a non-empty unit; the power-factor and efficiency
    // lines pass "" and so end at the figure.
    if (value && *unit)
        out << ' ' << unit;
    out << '\n';
}

void WriteNumberOrNull(JsonWriter& w, const std::string& key, const std::optional<double>& value)
{
    w.Key(key);
    if (value)
        w.Number(*value);
    else
        w.Null();
}

// A setting as typed, the point read as the comma.
std::string WithComma(std::string text)
{
    // HoursFromText and TariffFromText always get the comma form, so "--hours 12.5" and "--hours
    // 12,5" both reach them as "12,5".
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

constexpr OptionRule<TotalsOptions> kTotalsOptions[] = {
    { "--summary", [](TotalsOptions& o, ArgumentReader&) { o.summary = true; } },
    { "--hours", [](TotalsOptions& o, ArgumentReader& r) { o.hours = r.Value(); } },
    { "--tariff", [](TotalsOptions& o, ArgumentReader& r) { o.tariff = r.Value(); } },
    { "--csv", [](TotalsOptions& o, ArgumentReader& r) { o.csvFile = r.FileName(); } },
};

} // namespace

bool TotalsOptions::Take(const std::string& option, ArgumentReader& reader)
{
    return TakeOption(kTotalsOptions, option, *this, reader);
}

drive::YearlySettings TotalsOptions::Settings() const
{
    drive::YearlySettings settings;
    // This is rejected before either text is parsed, so "--hours 5000" without --summary is a
    // usage error even though 5000 is in range.
    if (Yearly() && !summary)
        throw UsageError("--hours and --tariff add to the totals of --summary");
    if (hours) {
        const std::optional<double> value = drive::HoursFromText(WithComma(*hours));
        if (!value)
            throw UsageError("--hours takes the operating hours per year, more than 0 and at most 8784, not '"
                + *hours + "'");
        settings.hours = *value;
    }
    if (tariff) {
        const std::optional<double> value = drive::TariffFromText(WithComma(*tariff));
        if (!value)
            throw UsageError("--tariff takes the price of 1 kWh, 0 or more, not '" + *tariff + "'");
        settings.tariff = *value;
    }
    return settings;
}

void PrintCycleTotals(const drive::CycleTotals& t, const std::optional<drive::YearlyFigures>& perYear,
    const drive::YearlySettings& settings, std::ostream& out)
{
    // Totals without reactive energy skip the returned-energy, reactive and power-factor lines,
    // and the yearly reactive line too.
    const bool ac = t.reactiveEnergy.has_value();
    out << "\nИтоги цикла\n";
    Line(out, "Время цикла Tц", t.cycleTime, "с");
    Line(out, "Энергия из сети W", t.energy, "Дж");
    if (ac) {
        Line(out, "Энергия, возвращенная в сеть Wрек", t.returnedEnergy, "Дж");
        Line(out, "Реактивная энергия Wq", t.reactiveEnergy, "вар·с");
    }
    Line(out, "Потери энергии ΔW", t.losses, "Дж");
    Line(out, "Средняя активная мощность P", t.meanActivePower, "Вт");
    if (ac) {
        Line(out, "Средняя реактивная мощность Q", t.meanReactivePower, "вар");
        Line(out, "Коэффициент мощности цикла cos φ", t.powerFactor, "");
    }
    Line(out, "КПД цикла η", t.efficiency, "");
    if (!perYear)
        return;
    // The settings print through kAsTyped, as FormatNumber writes them. The cycle count uses 0
    // decimals, and the yearly energies and cost use the default 2.
    Line(out, "Часов работы в год H", settings.hours, "ч", kAsTyped);
    Line(out, "Тариф C", settings.tariff, "руб. за 1 кВт·ч", kAsTyped);
    Line(out, "Циклов в год N", perYear->cycles, "", 0);
    Line(out, "Энергия за год", perYear->energyKWh, "кВт·ч");
    if (ac)
        Line(out, "Реактивная энергия за год", perYear->reactiveKVArh, "квар·ч");
    Line(out, "Стоимость энергии за год", perYear->cost, "руб.");
}

void PrintCycleTotals(const drive::CycleTotals& totals, const TotalsOptions& options,
    const drive::YearlySettings& settings, std::ostream& out)
{
    std::optional<drive::YearlyFigures> perYear;
    // PerYear runs only when --hours or --tariff was given; otherwise perYear stays empty and the
    // block stops at the efficiency line.
    if (options.Yearly())
        perYear = drive::PerYear(totals, settings);
    PrintCycleTotals(totals, perYear, settings, out);
}

void PrintSavings(const std::vector<drive::ComparisonRow>& rows, std::ostream& out)
{
    out << "\nСравнение способов за год\n";
    for (const drive::ComparisonRow& row : rows) {
        // The currency follows only a defined cost or saving, so an undefined one ends at "—".
        out << row.name << ": стоимость энергии за год = " << Figure(row.perYear.cost)
            << (row.perYear.cost ? " руб." : "") << '\n';
        out << row.name << ": экономия против самого дорогого способа = " << Figure(row.saving)
            << (row.saving ? " руб." : "") << '\n';
    }
}

void WriteCycleMembers(JsonWriter& w, const std::optional<drive::CycleTotals>& totals, bool yearly,
    const drive::YearlySettings& settings, bool efficiency)
{
    // A default-constructed placeholder keeps `t` a valid reference without totals. The lambda
    // below turns its plain doubles into nullopt, while the optional members are written as the
    // placeholder holds them.
    const drive::CycleTotals none;
    const drive::CycleTotals& t = totals ? *totals : none;
    const auto defined = [&](double value) { return totals ? std::optional<double>(value) : std::nullopt; };
    WriteNumberOrNull(w, "cycleTime", defined(t.cycleTime));
    WriteNumberOrNull(w, "energy", defined(t.energy));
    WriteNumberOrNull(w, "returnedEnergy", t.returnedEnergy);
    WriteNumberOrNull(w, "reactiveEnergy", t.reactiveEnergy);
    WriteNumberOrNull(w, "losses", defined(t.losses));
    WriteNumberOrNull(w, "meanActivePower", t.meanActivePower);
    WriteNumberOrNull(w, "meanReactivePower", t.meanReactivePower);
    WriteNumberOrNull(w, "powerFactor", t.powerFactor);
    // Callers whose object already carries an efficiency pass false, so the key is not written
    // twice.
    if (efficiency)
        WriteNumberOrNull(w, "efficiency", t.efficiency);
    if (!yearly)
        return;
    w.Key("perYear");
    // When yearly figures were asked for but there are no totals, "perYear" is written as null
    // rather than left out.
    if (!totals) {
        w.Null();
        return;
    }
    const drive::YearlyFigures y = drive::PerYear(t, settings);
    w.BeginObject();
    WriteNumberOrNull(w, "cycles", y.cycles);
    WriteNumberOrNull(w, "energyKWh", y.energyKWh);
    WriteNumberOrNull(w, "reactiveKVArh", y.reactiveKVArh);
    WriteNumberOrNull(w, "cost", y.cost);
    w.EndObject();
}

// Only drive::FileIoError becomes the message and false; any other exception from
// WriteFileAtomically reaches the caller.
bool WriteCsvFile(const std::string& path, const std::string& text, const char* program, std::ostream& err)
{
    try {
        drive::WriteFileAtomically(path, text);
    } catch (const drive::FileIoError& e) {
        err << "drivecalc " << program << ": cannot write the CSV file " << path << ": " << e.what() << '\n';
        return false;
    }
    return true;
}

} // namespace drivecalc
