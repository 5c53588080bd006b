#include "drivecalc/dcrun.h"

#include "common/errors.h"
#include "common/linesink.h"
#include "common/numbertext.h"
#include "common/scriptedprompter.h"
#include "dcdrive/calc/commands.h"
#include "dcdrive/calc/convertermotor.h"
#include "dcdrive/calc/energybalance.h"
#include "dcdrive/calc/generatormotor.h"
#include "dcdrive/data/motordata.h"
#include "dcdrive/data/tachogrid.h"
#include "drivecalc/balancejson.h"
#include "drivecalc/batchrun.h"
#include "drivecalc/exitstatus.h"
#include "drivecalc/json.h"
#include "drivecalc/totals.h"
#include "drivecalc/trace.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <utility>

namespace drivecalc {
namespace {

struct DcOptions {
    std::string diagramFile;
    std::string motorFile;
    std::vector<std::pair<int, std::string>> motorEdits; // edit number 1 .. 13 and its text
    std::string system; // "gd" or "tpd"
    std::optional<std::string> rgs, rvg, lvg;
    std::optional<std::string> ep, rp, px, ki, kf;
    bool ramp = false;
    bool sourceData = false;
    AnswerOptions run;
    TotalsOptions totals;
    drive::YearlySettings settings; // from --hours and --tariff
};

// The inputs were refused before the calculation started.
struct InputsRefused { };

// The modal windows of a batch run. The load diagram editor opened by a calculation is shown
// and closed without changes; where a window would have to be used to change the inputs
// before the calculation (no non-zero speed, no motor data), the run is refused.
class BatchWindows : public dcdrive::DcWindows {
public:
    BatchWindows(bool transcript, std::ostream& err)
        : transcript_(transcript)
        , err_(err)
    {
    }

    // While set, a window opened asks for inputs that a batch run cannot give.
    bool beforeCalculation = true;
    // Why the inputs were refused, when a window refused them.
    std::string refusal;

    void ShowTachoEditor() override
    {
        if (beforeCalculation) {
            refusal = "the load diagram's greatest speed is 0 and the load diagram editor cannot be used in "
                      "a batch run";
            throw InputsRefused();
        }
        if (transcript_)
            err_ << "~ the load diagram editor is shown and closed without changes\n";
    }

    void ShowMotorWindow() override
    {
        refusal = "the motor data were not accepted and the motor window cannot be used in a batch run";
        throw InputsRefused();
    }

private:
    bool transcript_;
    std::ostream& err_;
};

std::pair<int, std::string> ParseMotorEdit(const std::string& text)
{
    const std::size_t equals = text.find('=');
    int number = 0;
    if (equals != std::string::npos) {
        try {
            number = drive::ParseWhole(text.substr(0, equals));
        } catch (const drive::ConversionError&) {
            number = 0;
        }
    }
    if (number < 1 || number > dcdrive::kMotorEditCount)
        throw UsageError("--motor-edit takes K=TEXT with K from 1 to 13, not '" + text + "'");
    return { number, text.substr(equals + 1) };
}

// An input window's text given on the command line.
template <std::optional<std::string> DcOptions::*text> void TakeText(DcOptions& o, ArgumentReader& r)
{
    o.*text = r.Value();
}

constexpr OptionRule<DcOptions> kDcOptions[] = {
    { "--diagram", [](DcOptions& o, ArgumentReader& r) { o.diagramFile = r.FileName(); } },
    { "--motor", [](DcOptions& o, ArgumentReader& r) { o.motorFile = r.FileName(); } },
    { "--motor-edit",
        [](DcOptions& o, ArgumentReader& r) { o.motorEdits.push_back(ParseMotorEdit(r.Value())); } },
    { "--system",
        [](DcOptions& o, ArgumentReader& r) {
            o.system = r.Value();
            if (o.system != "gd" && o.system != "tpd")
                throw UsageError("--system takes gd or tpd");
        } },
    { "--rgs", TakeText<&DcOptions::rgs> },
    { "--rvg", TakeText<&DcOptions::rvg> },
    { "--lvg", TakeText<&DcOptions::lvg> },
    { "--ep", TakeText<&DcOptions::ep> },
    { "--rp", TakeText<&DcOptions::rp> },
    { "--px", TakeText<&DcOptions::px> },
    { "--ramp", [](DcOptions& o, ArgumentReader&) { o.ramp = true; } },
    { "--ki", TakeText<&DcOptions::ki> },
    { "--kf", TakeText<&DcOptions::kf> },
    { "--source-data", [](DcOptions& o, ArgumentReader&) { o.sourceData = true; } },
};

// The options of the command line, checked as a whole.
DcOptions ParseOptions(const std::vector<std::string>& args)
{
    DcOptions o = ReadOptions(args, kDcOptions);
    if (o.diagramFile.empty())
        throw UsageError("--diagram FILE.tah is needed");
    if (o.motorFile.empty())
        throw UsageError("--motor FILE.dpt is needed");
    if (o.system.empty())
        throw UsageError("--system gd|tpd is needed");
    o.settings = o.totals.Settings();
    const bool gdInputs = o.rgs || o.rvg || o.lvg;
    const bool tpdInputs = o.ep || o.rp || o.px || o.ramp || o.ki || o.kf;
    if (o.system == "gd") {
        if (tpdInputs)
            throw UsageError("--ep, --rp, --px, --ramp, --ki and --kf belong to --system tpd");
        if (!o.rgs || !o.rvg || !o.lvg)
            throw UsageError("--system gd needs --rgs, --rvg and --lvg");
    } else {
        if (gdInputs)
            throw UsageError("--rgs, --rvg and --lvg belong to --system gd");
        if (!o.ep || !o.rp || !o.px)
            throw UsageError("--system tpd needs --ep, --rp and --px");
    }
    return o;
}

RunEnd FromCalculation(dcdrive::CalculationEnd end)
{
    switch (end) {
    case dcdrive::CalculationEnd::Completed:
        return RunEnd::Completed;
    case dcdrive::CalculationEnd::Ended:
        return RunEnd::Ended;
    case dcdrive::CalculationEnd::Refused:
        return RunEnd::Refused;
    }
    return RunEnd::Ended;
}

// Loads the files named on the command line into the editor's grid and the motor window's
// edits, then types the --motor-edit texts. A file that cannot be opened ends the run; one that
// does not load completely too, before anything is calculated (the desktop program's user would
// see the grid or the edits).
void LoadInputs(
    const DcOptions& o, drive::TextGrid& grid, dcdrive::DcMotorEdits& edits, drive::Prompter& prompter)
{
    LoadDiagramForRun(grid, prompter, o.diagramFile);
    switch (dcdrive::LoadMotorDataFileNamed(edits, prompter, o.motorFile)) {
    case dcdrive::MotorLoad::CannotOpen:
        throw FileNotOpened();
    case dcdrive::MotorLoad::Damaged:
        throw FileIncomplete { "motor", o.motorFile, {} };
    case dcdrive::MotorLoad::Cancelled:
    case dcdrive::MotorLoad::Loaded:
        break;
    }
    RequireFieldNumbers(edits, dcdrive::kMotorEditLabels, "motor", o.motorFile);
    for (const auto& [number, text] : o.motorEdits)
        edits[static_cast<std::size_t>(number - 1)] = text;
}

// The system's calculation with the input window's texts of the options.
RunEnd Calculate(const DcOptions& o, dcdrive::DcWorkingData& data, drive::Prompter& prompter,
    drive::LineSink& memo, BatchWindows& windows)
{
    if (o.system == "gd") {
        dcdrive::GeneratorMotorForm form;
        form.edit1 = *o.rgs;
        form.edit2 = *o.rvg;
        form.edit3 = *o.lvg;
        form.sourceData = o.sourceData;
        return FromCalculation(dcdrive::CalculateGeneratorMotor(form, data, prompter, memo, windows));
    }
    dcdrive::ConverterMotorForm form;
    form.edit16 = *o.ep;
    form.edit17 = *o.rp;
    form.edit18 = *o.px;
    form.rampGenerator = o.ramp;
    form.sourceData = o.sourceData;
    if (!dcdrive::AcceptConverterInputs(form, data, prompter))
        return RunEnd::Refused;
    dcdrive::CoefficientForm coefficients;
    if (o.ki)
        coefficients.edit1 = *o.ki;
    if (o.kf)
        coefficients.edit2 = *o.kf;
    return FromCalculation(
        dcdrive::CalculateConverterMotor(coefficients, form.sourceData, data, prompter, memo, windows));
}

// The set-up and the calculation, as the desktop program's windows would run them. `warnings`
// receives the accepted motor's values outside physical sense.
RunEnd Run(const DcOptions& o, dcdrive::DcWorkingData& data, drive::Prompter& prompter, drive::LineSink& memo,
    BatchWindows& windows, std::vector<std::string>& warnings)
{
    drive::TextGrid grid = dcdrive::MakeTachoGrid();
    dcdrive::DcMotorEdits edits = dcdrive::MakeMotorEdits();
    LoadInputs(o, grid, edits, prompter);
    try {
        if (!dcdrive::AcceptTachogram(grid, data, prompter))
            return RunEnd::Refused;
        if (!dcdrive::AcceptDcMotorData(edits, data, prompter, windows))
            return RunEnd::Refused;
        warnings = dcdrive::ImplausibleDcMotorValues(data);
        dcdrive::EnsureCalculationInputs(data, prompter, windows);
        windows.beforeCalculation = false;
        return Calculate(o, data, prompter, memo, windows);
    } catch (const InputsRefused&) {
        return RunEnd::Refused;
    }
}

// The system of the run.
dcdrive::DcSystem System(const DcOptions& o)
{
    return o.system == "gd" ? dcdrive::DcSystem::GeneratorMotor : dcdrive::DcSystem::ConverterMotor;
}

// The totals of a completed calculation.
std::optional<drive::CycleTotals> Totals(RunEnd end, const dcdrive::DcWorkingData& d)
{
    if (end != RunEnd::Completed)
        return std::nullopt;
    return dcdrive::CycleTotalsOf(d);
}

// The motor's derived quantities in the JSON, in order.
constexpr NumberField<dcdrive::DcWorkingData> kMotorFields[] = {
    { "emfCoefficient", &dcdrive::DcWorkingData::emfCoefficient },
    { "idealNoLoadSpeed", &dcdrive::DcWorkingData::idealNoLoadSpeed },
    { "nominalTorque", &dcdrive::DcWorkingData::nominalTorque },
    { "allowedAcceleration", &dcdrive::DcWorkingData::allowedAcceleration },
    { "staticCurrent", &dcdrive::DcWorkingData::staticCurrent },
    { "staticCurrentRatio", &dcdrive::DcWorkingData::staticCurrentRatio },
    { "staticLoadLosses", &dcdrive::DcWorkingData::staticLoadLosses },
};

// A stretch's figures in the JSON, in order: the arrays they are kept in.
struct StretchField {
    const char* key;
    dcdrive::DcArray dcdrive::DcWorkingData::*values;
};

constexpr StretchField kStretchFields[] = {
    { "loss", &dcdrive::DcWorkingData::stretchLoss },
    { "staticLoss", &dcdrive::DcWorkingData::stretchStaticLoss },
    { "crossLoss", &dcdrive::DcWorkingData::stretchCrossLoss },
    { "current", &dcdrive::DcWorkingData::stretchCurrent },
    { "i2t", &dcdrive::DcWorkingData::stretchI2t },
    { "torque", &dcdrive::DcWorkingData::stretchTorque },
    { "power", &dcdrive::DcWorkingData::stretchPower },
    { "time", &dcdrive::DcWorkingData::stretchTime },
};

// The cycle's totals in the JSON ("totals"), in order.
constexpr NumberField<dcdrive::DcWorkingData> kTotalsFields[] = {
    { "totalLoss", &dcdrive::DcWorkingData::totalLoss },
    { "sumI2t", &dcdrive::DcWorkingData::sumI2t },
    { "sumBetaT", &dcdrive::DcWorkingData::sumBetaT },
    { "totalEnergy", &dcdrive::DcWorkingData::totalEnergy },
    { "usefulEnergy", &dcdrive::DcWorkingData::usefulEnergy },
    { "cycleWorkTime", &dcdrive::DcWorkingData::cycleWorkTime },
    { "pauseTime", &dcdrive::DcWorkingData::pauseTime },
};

// The cycle's checks in the JSON ("cycle"), in order.
constexpr NumberField<dcdrive::DcWorkingData> kCycleFields[] = {
    { "efficiency", &dcdrive::DcWorkingData::efficiency },
    { "heatingCurrent", &dcdrive::DcWorkingData::heatingCurrent },
    { "actualDutyFactor", &dcdrive::DcWorkingData::actualDutyFactor },
    { "dutyCorrection", &dcdrive::DcWorkingData::dutyCorrection },
    { "equivalentCurrent", &dcdrive::DcWorkingData::equivalentCurrent },
    { "dutyDeviation", &dcdrive::DcWorkingData::dutyDeviation },
};

void WriteJson(const DcOptions& o, const RunOutcome& outcome, const std::vector<std::string>& warnings,
    const dcdrive::DcWorkingData& d, const drive::ScriptedPrompter& prompter, const drive::LineBuffer& memo,
    std::ostream& out)
{
    JsonWriter w;
    w.BeginObject();
    w.Key("program");
    w.String("dcdrive");
    w.Key("system");
    w.String(o.system);
    w.Key("outcome");
    w.String(RunEndName(outcome.end));
    WriteTextOrNull(w, "error", outcome.error);
    if (outcome.unanswered)
        WriteUnanswered(w, *outcome.unanswered);
    WriteTexts(w, "messages", prompter.notices(), 0, prompter.notices().size());
    WriteTexts(w, "warnings", warnings, 0, warnings.size());
    WriteQuestions(w, prompter.questions(), 0, prompter.questions().size());
    WriteTexts(w, "memo", memo.lines(), 0, memo.lines().size());

    w.Key("motor");
    w.BeginObject();
    WriteNumbers(w, d, kMotorFields);
    w.EndObject();

    w.Key("stretches");
    w.BeginArray();
    for (int i = 1; i <= d.tachoPointCount - 1; ++i) {
        const std::size_t at = static_cast<std::size_t>(i - 1);
        w.BeginObject();
        w.Key("index");
        w.Integer(i);
        for (const StretchField& field : kStretchFields)
            WriteNumber(w, field.key, (d.*field.values)[at]);
        w.EndObject();
    }
    w.EndArray();

    if (o.run.trace)
        WriteTrace(w, d.trails[static_cast<std::size_t>(System(o))]);
    if (outcome.end == RunEnd::Completed)
        WriteChecks(w, dcdrive::CheckEnergyBalance(d, true));

    w.Key("totals");
    w.BeginObject();
    WriteNumbers(w, d, kTotalsFields);
    w.EndObject();

    w.Key("cycle");
    w.BeginObject();
    WriteNumbers(w, d, kCycleFields);
    if (o.totals.summary)
        WriteCycleMembers(w, Totals(outcome.end, d), o.totals.Yearly(), o.settings, false);
    w.EndObject();
    w.EndObject();
    out << w.text() << '\n';
}

// What the console shows of the run: the messages, why it stopped, and the memo and totals or
// the JSON.
void PrintRun(const DcOptions& options, const RunOutcome& outcome, const std::vector<std::string>& warnings,
    const dcdrive::DcWorkingData& data, const drive::ScriptedPrompter& prompter,
    const drive::LineBuffer& memo, const BatchWindows& windows, const Console& console)
{
    PrintNotices(prompter, 0, options.run.transcript, console.err);
    if (!windows.refusal.empty())
        console.err << "drivecalc dc: " << windows.refusal << '\n';
    if (!outcome.error.empty())
        console.err << outcome.error << '\n';
    if (options.run.json) {
        WriteJson(options, outcome, warnings, data, prompter, memo, console.out);
        return;
    }
    if (options.run.trace) {
        // The memo's lines before the first stretch's "Ап1=", then five lines per stretch.
        const std::vector<std::string>& lines = memo.lines();
        const auto first = std::find_if(
            lines.begin(), lines.end(), [](const std::string& line) { return line.rfind("Ап1=", 0) == 0; });
        PrintTracedReport(lines, data.trails[static_cast<std::size_t>(System(options))],
            static_cast<std::size_t>(first - lines.begin()), 5, console.out);
    } else {
        for (const std::string& line : memo.lines())
            PrintText(line, console.out);
    }
    if (const std::optional<drive::CycleTotals> totals = Totals(outcome.end, data);
        totals && options.totals.summary)
        PrintCycleTotals(*totals, options.totals, options.settings, console.out);
}

// Writes the per-stretch results to the --csv file, those of a completed calculation only
// (otherwise the headings alone); false when it cannot.
bool WriteCsv(const DcOptions& options, RunEnd end, const dcdrive::DcWorkingData& data, std::ostream& err)
{
    const dcdrive::DcWorkingData none;
    const dcdrive::DcWorkingData& written = end == RunEnd::Completed ? data : none;
    return WriteCsvFile(
        options.totals.csvFile, dcdrive::StretchResultsCsv(written, System(options)), "dc", err);
}

} // namespace

int RunDc(const std::vector<std::string>& args, const Console& console)
{
    DcOptions options;
    std::optional<drive::ScriptedPrompter> made; // the run's prompter, once the options are read
    try {
        options = ParseOptions(args);
        made.emplace(MakePrompter(options.run, console));
    } catch (...) {
        return RefuseStart("dc", console);
    }
    drive::ScriptedPrompter& prompter = *made;

    dcdrive::DcWorkingData data;
    drive::LineBuffer memo;
    BatchWindows windows(options.run.transcript, console.err);
    std::vector<std::string> warnings;
    RunOutcome outcome;
    data.keepTrails = options.run.trace;
    try {
        outcome = RunCaught([&] { return Run(options, data, prompter, memo, windows, warnings); });
    } catch (const FileNotOpened&) {
        PrintNotices(prompter, 0, options.run.transcript, console.err);
        return kExitUsage;
    } catch (const FileIncomplete& incomplete) {
        PrintNotices(prompter, 0, options.run.transcript, console.err);
        ReportIncomplete(incomplete, "dc", console.err);
        return kExitUsage;
    }
    PrintRun(options, outcome, warnings, data, prompter, memo, windows, console);
    int status = outcome.status;
    if (!options.totals.csvFile.empty() && !WriteCsv(options, outcome.end, data, console.err)
        && status == kExitOk)
        status = kExitUsage;
    return status;
}

} // namespace drivecalc
