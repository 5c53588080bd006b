/*
 * Runs the "motor" command, which works in one of two modes. The first reads catalogue figures
 * given as options, fits a motor to them, optionally writes that motor's field values to a file,
 * and reports the fit. The second reads a motor file given with --check and reports its
 * self-check. ParseOptions fills MotorOptions from the option table and settles the mode, and
 * RunMotor passes the options to CheckFile or Fit. Both modes build the self-check from the same
 * array of field values and print it either as text lines or inside one JSON object, returning an
 * exit status from ExitStatus.
 */
#include "drivecalc/motorrun.h"

#include "acdrive/calc/catalogue.h"
#include "acdrive/calc/motorcheck.h"
#include "acdrive/data/motorwindow.h"
#include "common/errors.h"
#include "common/filebytes.h"
#include "common/scriptedprompter.h"
#include "drivecalc/batchrun.h"
#include "drivecalc/exitstatus.h"
#include "drivecalc/json.h"
#include "drivecalc/options.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <utility>

namespace drivecalc {
namespace {

// The figure texts are kept as typed and are only converted in Fit, by
// acdrive::ReadCatalogueFigures.
struct MotorOptions {
    acdrive::CatalogueTexts texts;
    // Lets ParseOptions refuse catalogue figures when they are combined with --check.
    bool figures = false; // a catalogue figure was given
    bool json = false;
    std::string writeFile;
    std::string checkFile;
};

// The option that sets a catalogue figure.
template <std::string acdrive::CatalogueTexts::*Text> void TakeFigure(MotorOptions& o, ArgumentReader& r)
{
    // A repeated option overwrites the earlier text, so the last one given wins.
    o.texts.*Text = r.Value();
    o.figures = true;
}

using acdrive::CatalogueTexts;

// The help options throw HelpRequested; RunMotor's catch-all hands that to RefuseStart, just like
// a parse error. Any option not in this table is refused by ParseOptions.
constexpr OptionRule<MotorOptions> kMotorOptions[] = {
    { "--help", [](MotorOptions&, ArgumentReader&) { throw HelpRequested(); } },
    { "-h", [](MotorOptions&, ArgumentReader&) { throw HelpRequested(); } },
    { "--json", [](MotorOptions& o, ArgumentReader&) { o.json = true; } },
    { "--write", [](MotorOptions& o, ArgumentReader& r) { o.writeFile = r.Value(); } },
    { "--check", [](MotorOptions& o, ArgumentReader& r) { o.checkFile = r.Value(); } },
    { "--power", TakeFigure<&CatalogueTexts::power> },
    { "--voltage", TakeFigure<&CatalogueTexts::voltage> },
    { "--speed", TakeFigure<&CatalogueTexts::speed> },
    { "--efficiency", TakeFigure<&CatalogueTexts::efficiency> },
    { "--cosphi", TakeFigure<&CatalogueTexts::powerFactor> },
    { "--mmax", TakeFigure<&CatalogueTexts::breakdownRatio> },
    { "--mstart", TakeFigure<&CatalogueTexts::startTorqueRatio> },
    { "--istart", TakeFigure<&CatalogueTexts::startCurrentRatio> },
    { "--frequency", TakeFigure<&CatalogueTexts::frequency> },
    { "--poles", TakeFigure<&CatalogueTexts::poles> },
    { "--kmech", TakeFigure<&CatalogueTexts::mechanicalShare> },
    { "--kadd", TakeFigure<&CatalogueTexts::additionalShare> },
    { "--kiron", TakeFigure<&CatalogueTexts::ironShare> },
    { "--e2", TakeFigure<&CatalogueTexts::rotorVoltage> },
    { "--i2", TakeFigure<&CatalogueTexts::rotorCurrent> },
};

MotorOptions ParseOptions(const std::vector<std::string>& args)
{
    MotorOptions o;
    ArgumentReader reader(args);
    while (const std::optional<std::string> option = reader.Next()) {
        if (!TakeOption(kMotorOptions, *option, o, reader))
            throw UsageError("unknown option '" + *option + "'");
    }
    // In check mode the catalogue figures are not required, so the function returns here before
    // the figure checks below.
    if (!o.checkFile.empty()) {
        if (o.figures || !o.writeFile.empty())
            throw UsageError("--check takes no catalogue figures and no --write");
        return o;
    }
    // Pointers into o.texts, checked in this order, so the first missing one is named; for
    // example, giving only --power reports "--voltage is needed". An empty text counts as missing.
    // The remaining figures are optional.
    const std::pair<const char*, const std::string*> required[]
        = { { "--power", &o.texts.power }, { "--voltage", &o.texts.voltage }, { "--speed", &o.texts.speed },
              { "--efficiency", &o.texts.efficiency }, { "--cosphi", &o.texts.powerFactor },
              { "--mmax", &o.texts.breakdownRatio } };
    for (const auto& [option, text] : required) {
        if (text->empty())
            throw UsageError(std::string(option) + " is needed (or --check FILE.mot)");
    }
    return o;
}

// The self-check rows as JSON objects.
void WriteCheckRows(JsonWriter& w, const acdrive::MotorCheck& check)
{
    w.Key("motorCheck");
    WriteMotorCheckRows(w, check);
    const std::string warning = acdrive::MotorCheckWarning(check);
    // The vector and the count agree: either no entry and 0, or the single warning and 1.
    WriteTexts(w, "warnings", warning.empty() ? std::vector<std::string> {} : std::vector { warning }, 0,
        warning.empty() ? 0 : 1);
}

// The self-check as text: the table, then the warning if any.
void PrintCheck(const acdrive::MotorCheck& check, std::ostream& out)
{
    for (const std::string& line : acdrive::MotorCheckLines(check))
        out << line << '\n';
    const std::string warning = acdrive::MotorCheckWarning(check);
    if (!warning.empty())
        out << warning << '\n';
}

int CheckFile(const MotorOptions& o, const Console& console)
{
    drive::ScriptedPrompter prompter;
    // Zero-initialised, then filled by ReadMotorFileValues.
    std::array<double, acdrive::kMotorFieldCount> values {};
    const acdrive::MotorLoad load = acdrive::ReadMotorFileValues(o.checkFile, prompter, values);
    // The notices are printed before the outcome is checked, so the reasons for a failed load are
    // always shown.
    for (const std::string& notice : prompter.notices())
        console.err << notice << '\n';
    // An unopenable file is a usage error (2); any other incomplete load ends the run with 1.
    if (load == acdrive::MotorLoad::CannotOpen)
        return kExitUsage;
    if (load != acdrive::MotorLoad::Loaded)
        return kExitRunError;
    const acdrive::MotorCheck check = acdrive::CheckMotor(acdrive::MotorFromFieldValues(values));
    if (!o.json) {
        PrintCheck(check, console.out);
        return kExitOk;
    }
    JsonWriter w;
    w.BeginObject();
    w.Key("program");
    w.String("motor");
    w.Key("file");
    // The file name is written exactly as given, without ExportText.
    w.Verbatim(o.checkFile);
    WriteCheckRows(w, check);
    w.EndObject();
    console.out << w.text() << '\n';
    return kExitOk;
}

void WriteFitJson(const acdrive::CatalogueFigures& figures, const acdrive::CatalogueFit& fit,
    const acdrive::MotorCheck& check, const MotorOptions& o, std::ostream& out)
{
    JsonWriter w;
    w.BeginObject();
    w.Key("program");
    w.String("motor");
    w.Key("derived");
    w.BeginObject();
    w.Key("polePairs");
    w.Integer(fit.polePairs);
    WriteNumber(w, "synchronousSpeed", fit.synchronousSpeed);
    WriteNumber(w, "ratedSpeed", fit.ratedSpeed);
    WriteNumber(w, "ratedSlip", fit.ratedSlip);
    WriteNumber(w, "phaseVoltage", fit.phaseVoltage);
    WriteNumber(w, "ratedInput", fit.ratedInput);
    WriteNumber(w, "ratedCurrent", fit.ratedCurrent);
    WriteNumber(w, "ratedTorque", fit.ratedTorque);
    WriteNumber(w, "mechanicalLosses", fit.mechanicalLosses);
    WriteNumber(w, "additionalLosses", fit.additionalLosses);
    WriteNumber(w, "ironLosses", fit.ironLosses);
    w.EndObject();
    w.Key("circuit");
    w.BeginObject();
    WriteNumber(w, "statorResistance", fit.statorResistance);
    WriteNumber(w, "rotorResistance", fit.rotorResistance);
    WriteNumber(w, "magnetizingReactance", fit.magnetizingReactance);
    WriteNumber(w, "statorReactance", fit.leakageReactance);
    WriteNumber(w, "rotorReactance", fit.leakageReactance);
    WriteNumber(w, "criticalSlip", fit.criticalSlip);
    WriteNumber(w, "criticalTorque", fit.criticalTorque);
    w.Key("transformationRatio");
    // This key is null when the fit gives no transformation ratio; each reported figure's
    // "catalogue" key is handled the same way.
    if (fit.transformationRatio)
        w.Number(*fit.transformationRatio);
    else
        w.Null();
    w.EndObject();
    const std::vector<std::string> assumptions = acdrive::CatalogueAssumptions(figures);
    WriteTexts(w, "assumptions", assumptions, 0, assumptions.size());
    w.Key("reported");
    w.BeginArray();
    for (const acdrive::ReportedFigure& figure : fit.reported) {
        w.BeginObject();
        w.Key("quantity");
        w.String(figure.quantity);
        WriteNumber(w, "circuit", figure.circuit);
        w.Key("catalogue");
        if (figure.catalogue)
            w.Number(*figure.catalogue);
        else
            w.Null();
        w.EndObject();
    }
    w.EndArray();
    w.Key("residuals");
    w.BeginArray();
    // The residuals keep the fit's order; a non-finite residual becomes null.
    for (double residual : fit.residuals)
        w.Number(residual);
    w.EndArray();
    WriteCheckRows(w, check);
    // Passes the --write file name to WriteTextOrNull; that name is empty when --write was not
    // given.
    WriteTextOrNull(w, "written", o.writeFile);
    w.EndObject();
    out << w.text() << '\n';
}

int Fit(const MotorOptions& o, const Console& console)
{
    acdrive::CatalogueFigures figures;
    acdrive::CatalogueFit fit;
    try {
        figures = acdrive::ReadCatalogueFigures(o.texts);
        fit = acdrive::FitCatalogue(figures);
    } catch (const drive::PlatformError& e) {
        console.err << e.what() << '\n';
        return kExitRunError;
    }
    // The self-check of the motor as the ".mot" file holds it, so that --check of the written
    // file shows the same.
    const std::array<double, acdrive::kMotorFieldCount> values = acdrive::MotorFieldValues(fit.motor);
    const acdrive::MotorCheck check = acdrive::CheckMotor(acdrive::MotorFromFieldValues(values));
    if (!o.writeFile.empty()) {
        std::string bytes;
        // The file holds each field value appended by AppendDouble in field order, the same array
        // that the self-check above used.
        for (double value : values)
            drive::AppendDouble(bytes, value);
        try {
            drive::WriteFileAtomically(o.writeFile, bytes);
        } catch (const drive::FileCreateError&) {
            console.err << "Не могу сохранить фаил: " << o.writeFile << '\n';
            return kExitUsage;
        } catch (const drive::FileIoError& e) {
            console.err << e.what() << '\n';
            return kExitUsage;
        }
    }
    // The file has already been written at this point, so a failed write returns before any report
    // is printed.
    if (o.json) {
        WriteFitJson(figures, fit, check, o, console.out);
        return kExitOk;
    }
    for (const std::string& line : acdrive::CatalogueFitLines(figures, fit))
        console.out << line << '\n';
    PrintCheck(check, console.out);
    return kExitOk;
}

} // namespace

int RunMotor(const std::vector<std::string>& args, const Console& console)
{
    MotorOptions options;
    try {
        options = ParseOptions(args);
    } catch (...) {
        return RefuseStart("motor", console);
    }
    if (!options.checkFile.empty())
        return CheckFile(options, console);
    return Fit(options, console);
}

void WriteMotorCheckRows(JsonWriter& w, const acdrive::MotorCheck& check)
{
    // Writes the key, then the number or null when the row has no such value.
    auto number = [&w](const char* key, const std::optional<double>& value) {
        w.Key(key);
        if (value)
            w.Number(*value);
        else
            w.Null();
    };
    w.BeginArray();
    // Each check row becomes one object; "marked" carries the row's flag.
    for (const acdrive::MotorCheckRow& row : check.rows) {
        w.BeginObject();
        w.Key("quantity");
        w.String(row.quantity);
        number("circuit", row.circuit);
        number("nameplate", row.nameplate);
        number("deviationPercent", row.deviationPercent);
        w.Key("marked");
        w.Bool(row.marked);
        w.EndObject();
    }
    w.EndArray();
}

} // namespace drivecalc
