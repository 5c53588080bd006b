#include "drivecalc/acrun.h"

#include "acdrive/calc/commands.h"
#include "acdrive/calc/energybalance.h"
#include "acdrive/calc/motorcheck.h"
#include "acdrive/calc/stretchwalk.h"
#include "acdrive/data/diagramgrid.h"
#include "acdrive/data/motorwindow.h"
#include "common/errors.h"
#include "common/linesink.h"
#include "common/numbertext.h"
#include "common/scriptedprompter.h"
#include "drivecalc/balancejson.h"
#include "drivecalc/batchrun.h"
#include "drivecalc/exitstatus.h"
#include "drivecalc/json.h"
#include "drivecalc/motorrun.h"
#include "drivecalc/totals.h"
#include "drivecalc/trace.h"

#include <algorithm>
#include <optional>
#include <ostream>

namespace drivecalc {
namespace {

using acdrive::AcCommand;

struct MethodName {
    const char* name;
    AcCommand command;
};

constexpr MethodName kMethodNames[] = {
    { "mains", AcCommand::Mains },
    { "freq", AcCommand::Frequency },
    { "tvr", AcCommand::VoltageRegulator },
    { "rheostat", AcCommand::Rheostat },
    { "pulse", AcCommand::Pulse },
    { "multispeed", AcCommand::MultiSpeed },
};

struct AcOptions {
    bool sample = false;
    std::string diagramFile;
    std::optional<int> points;
    std::string motorFile;
    std::string rotor; // "wound" or "cage"
    std::optional<int> speeds;
    std::vector<std::string> speedMotorFiles;
    std::vector<std::string> methods;
    AnswerOptions run;
    TotalsOptions totals;
    drive::YearlySettings settings; // from --hours and --tariff
};

// One stretch's figures as a run left them in the data set.
struct StretchRecord {
    int kind = 0;
    std::string label;
    double efficiency = 0, powerFactor = 0, activePower = 0, reactivePower = 0, shaftPower = 0, losses = 0;
};

// The figures of a stretch in the JSON, in order.
constexpr NumberField<StretchRecord> kStretchFields[] = {
    { "efficiency", &StretchRecord::efficiency },
    { "powerFactor", &StretchRecord::powerFactor },
    { "activePower", &StretchRecord::activePower },
    { "reactivePower", &StretchRecord::reactivePower },
    { "shaftPower", &StretchRecord::shaftPower },
    { "losses", &StretchRecord::losses },
};

// What one --method run left behind, for the text and JSON output.
struct RunRecord {
    std::string method;
    std::string title;
    RunOutcome outcome;
    int pointCount = 0;
    std::vector<StretchRecord> stretches; // those it finished, taken right after the run
    int stoppedAt = 0; // a run that did not complete: the stretch it stopped in, 0 before the first
    std::size_t firstNotice = 0, lastNotice = 0;
    std::size_t firstQuestion = 0, lastQuestion = 0;
    std::vector<std::string> report;
    int methodNumber = 0; // 1 .. 6
    std::optional<acdrive::CompletedRun> run; // the per-stretch results of a completed run
    drive::CalculationTrail trail; // with --trace: the run's calculation trail, completed or stopped
    std::vector<drive::StretchBalance> balance; // a completed run: its energy-balance invariants
};

// Stretches 1 .. `finished` of the data set as the run just ended left them.
std::vector<StretchRecord> TakeStretches(const acdrive::AcWorkingData& data, int finished)
{
    std::vector<StretchRecord> stretches;
    for (int i = 1; i <= finished; ++i) {
        stretches.push_back(
            { acdrive::ClassifyStretch(data.tachoPoints[i].speed, data.tachoPoints[i + 1].speed),
                data.stretchLabels[i], data.stretchEfficiency[i], data.stretchPowerFactor[i],
                data.stretchActivePower[i], data.stretchReactivePower[i], data.stretchShaftPower[i],
                data.stretchLosses[i] });
    }
    return stretches;
}

std::optional<AcCommand> FindMethod(const std::string& name)
{
    for (const MethodName& m : kMethodNames) {
        if (name == m.name)
            return m.command;
    }
    return std::nullopt;
}

int ParseCount(const std::string& option, const std::string& text, int low, int high)
{
    int value = 0;
    try {
        value = drive::ParseWhole(text);
    } catch (const drive::ConversionError&) {
        throw UsageError(option + " needs a whole number, not '" + text + "'");
    }
    if (value < low || value > high)
        throw UsageError(option + " must lie in " + std::to_string(low) + " .. " + std::to_string(high));
    return value;
}

constexpr OptionRule<AcOptions> kAcOptions[] = {
    { "--sample", [](AcOptions& o, ArgumentReader&) { o.sample = true; } },
    { "--diagram", [](AcOptions& o, ArgumentReader& r) { o.diagramFile = r.FileName(); } },
    { "--points",
        [](AcOptions& o, ArgumentReader& r) {
            o.points = ParseCount("--points", r.Value(), 0, acdrive::kGridPoints);
        } },
    { "--motor", [](AcOptions& o, ArgumentReader& r) { o.motorFile = r.FileName(); } },
    { "--rotor",
        [](AcOptions& o, ArgumentReader& r) {
            o.rotor = r.Value();
            if (o.rotor != "wound" && o.rotor != "cage")
                throw UsageError("--rotor takes wound or cage");
        } },
    { "--speeds",
        [](AcOptions& o, ArgumentReader& r) {
            o.speeds = ParseCount("--speeds", r.Value(), 1, acdrive::kMaxSpeeds);
        } },
    { "--speed-motor", [](AcOptions& o, ArgumentReader& r) { o.speedMotorFiles.push_back(r.FileName()); } },
    { "--method",
        [](AcOptions& o, ArgumentReader& r) {
            o.methods.push_back(r.Value());
            if (!FindMethod(o.methods.back()))
                throw UsageError("unknown method '" + o.methods.back()
                    + "' (mains, freq, tvr, rheostat, pulse, multispeed)");
        } },
};

// The options of the command line, checked as a whole.
AcOptions ParseOptions(const std::vector<std::string>& args)
{
    AcOptions o = ReadOptions(args, kAcOptions);
    if (o.methods.empty())
        throw UsageError("at least one --method is needed");
    o.settings = o.totals.Settings();
    if (!o.speedMotorFiles.empty()) {
        const int files = static_cast<int>(o.speedMotorFiles.size());
        if (files > acdrive::kMaxSpeeds)
            throw UsageError("--speed-motor takes at most " + std::to_string(acdrive::kMaxSpeeds) + " files");
        if (o.speeds && *o.speeds != files)
            throw UsageError("--speeds must equal the number of --speed-motor files");
    }
    return o;
}

// The prompts of the set-up: the number of speeds is answered from the options, notices go to
// the console's messages as they are shown.
class SetUpPrompter : public drive::ScriptedPrompter {
public:
    SetUpPrompter(bool transcript, std::ostream& err)
        : transcript_(transcript)
        , err_(err)
    {
        if (transcript)
            SetObserver([&err](const std::string& line) { err << line << '\n'; });
    }

    void ShowNotice(const std::string& text) override
    {
        drive::ScriptedPrompter::ShowNotice(text);
        if (!transcript_)
            PrintText(text, err_);
    }

private:
    bool transcript_;
    std::ostream& err_;
};

// The motor window as the batch runner shows it: activated, optionally loaded from a file,
// then accepted. For a multi-speed motor, speed k is loaded from the k-th file, if any.
class BatchMotorWindow : public acdrive::MotorDialog {
public:
    BatchMotorWindow(acdrive::AcWorkingData& data, acdrive::CalculationMenu& menu, drive::Prompter& prompter)
        : data_(data)
        , menu_(menu)
        , prompter_(prompter)
    {
    }

    // Activates the window, loads `file` and accepts.
    void LoadAndAccept(const std::string& file)
    {
        acdrive::ShowMotorData(data_, texts_);
        Load(file);
        Accept();
    }

    void SetSpeedFiles(const std::vector<std::string>& files) { speedFiles_ = files; }

    void ShowModal(acdrive::MotorFields fields) override
    {
        acdrive::ShowMotorData(data_, texts_, fields);
        const int step = data_.currentStep;
        if (step >= 1 && step <= static_cast<int>(speedFiles_.size()))
            Load(speedFiles_[static_cast<std::size_t>(step - 1)]);
        Accept();
    }

    // The values outside physical sense of every motor accepted, in order ("ступень №k: " first
    // for a speed of a multi-speed motor).
    const std::vector<std::string>& warnings() const { return warnings_; }

private:
    // A file that cannot be opened ends the run; one that does not load completely too, before
    // anything is calculated.
    void Load(const std::string& file)
    {
        switch (acdrive::LoadMotorFileNamed(texts_, prompter_, file)) {
        case acdrive::MotorLoad::CannotOpen:
            throw FileNotOpened();
        case acdrive::MotorLoad::ReadError:
            throw FileIncomplete { "motor", file, {} };
        case acdrive::MotorLoad::Cancelled:
        case acdrive::MotorLoad::Loaded:
            break;
        }
        RequireFieldNumbers(texts_.fields, acdrive::kMotorFieldLabels, "motor", file);
    }

    void Accept()
    {
        const std::string step
            = data_.multiSpeed ? "ступень №" + std::to_string(data_.currentStep) + ": " : "";
        for (const std::string& value : acdrive::AcceptMotorWindow(texts_, data_, menu_, prompter_))
            warnings_.push_back(step + value);
    }

    acdrive::AcWorkingData& data_;
    acdrive::CalculationMenu& menu_;
    drive::Prompter& prompter_;
    acdrive::MotorWindowTexts texts_;
    std::vector<std::string> speedFiles_;
    std::vector<std::string> warnings_;
};

// Applies the set-up options to the data set in the order the desktop program's commands
// would: sample, diagram, point count, motor, rotor type, multi-speed motor. A diagram or motor
// file that does not load completely stops the set-up (FileIncomplete): the desktop program's
// user would see the grid or the fields, a batch run would calculate on part of the file.
// Returns the motor values outside physical sense and the self-check warnings, in order.
std::vector<std::string> SetUp(
    const AcOptions& o, acdrive::AcWorkingData& data, acdrive::CalculationMenu& menu, SetUpPrompter& prompter)
{
    std::vector<std::string> warnings;
    if (o.sample) {
        acdrive::UseSampleDrive(data, menu);
        // The sample button accepts no window; its motor is checked against its nameplate here.
        const std::string check = acdrive::MotorCheckWarning(acdrive::CheckMotor(data.motor));
        if (!check.empty()) {
            prompter.ShowNotice(check);
            warnings.push_back(check);
        }
    }
    if (!o.diagramFile.empty()) {
        drive::TextGrid grid = acdrive::NewDiagramGrid();
        LoadDiagramForRun(grid, prompter, o.diagramFile);
        if (!acdrive::GridToDiagram(grid, data))
            throw FileIncomplete { "load diagram", o.diagramFile, acdrive::kErrorPanelText };
        acdrive::CountPoints(data);
    }
    if (o.points)
        data.pointCount = static_cast<std::uint16_t>(*o.points);
    BatchMotorWindow motorWindow(data, menu, prompter);
    if (!o.motorFile.empty())
        motorWindow.LoadAndAccept(o.motorFile);
    if (!o.rotor.empty()) {
        data.rotorType = o.rotor == "wound" ? 1 : 2;
        data.multiSpeed = false;
        acdrive::UpdateMenuWhenEntered(data, menu);
    }
    if (o.speeds || !o.speedMotorFiles.empty()) {
        const int speeds = o.speeds ? *o.speeds : static_cast<int>(o.speedMotorFiles.size());
        prompter.AddAnswer(std::to_string(speeds));
        motorWindow.SetSpeedFiles(o.speedMotorFiles);
        acdrive::MultiSpeedMotorCommand(data, prompter, motorWindow, menu);
    }
    warnings.insert(warnings.end(), motorWindow.warnings().begin(), motorWindow.warnings().end());
    return warnings;
}

// "motorCheck": the self-check of the motor against its nameplate, one table; for a multi-speed
// motor one table per speed step ({"step", "rows"}); null before any motor was entered.
void WriteMotorCheck(JsonWriter& w, const acdrive::AcWorkingData& data)
{
    w.Key("motorCheck");
    if (!data.motorEntered) {
        w.Null();
        return;
    }
    if (!data.multiSpeed) {
        WriteMotorCheckRows(w, acdrive::CheckMotor(data.motor));
        return;
    }
    w.BeginArray();
    for (int k = 1; k <= data.speedCount && k <= acdrive::kMaxSpeeds; ++k) {
        w.BeginObject();
        w.Key("step");
        w.Integer(k);
        w.Key("rows");
        WriteMotorCheckRows(w, acdrive::CheckMotor(data.stepParameters[static_cast<std::size_t>(k)]));
        w.EndObject();
    }
    w.EndArray();
}

// Why a disabled method is refused, in the runner's words.
const char* DisabledText(acdrive::DisabledReason reason)
{
    switch (reason) {
    case acdrive::DisabledReason::None:
        break;
    case acdrive::DisabledReason::NotEntered:
        return "no motor or no load diagram has been entered";
    case acdrive::DisabledReason::MultiSpeedMotor:
        return "a multi-speed motor is described";
    case acdrive::DisabledReason::WoundRotor:
        return "it does not suit a wound-rotor motor";
    case acdrive::DisabledReason::SquirrelCage:
        return "it does not suit a squirrel-cage motor";
    case acdrive::DisabledReason::NoRotorType:
        return "no rotor type has been chosen (--rotor wound|cage)";
    }
    return "";
}

// The yearly cost of the costliest of the compared runs (the last completed run of each method),
// once at least two have a cost.
std::optional<double> CostliestCost(const std::vector<drive::ComparisonRow>& compared)
{
    std::optional<double> highest;
    int costed = 0;
    for (const drive::ComparisonRow& row : compared) {
        if (!row.perYear.cost)
            continue;
        ++costed;
        highest = highest ? std::max(*highest, *row.perYear.cost) : *row.perYear.cost;
    }
    return costed >= 2 ? highest : std::nullopt;
}

// The "cycle" object of a run: null for a run that stopped.
void WriteCycle(JsonWriter& w, const RunRecord& r, const AcOptions& o, const std::optional<double>& costliest)
{
    w.Key("cycle");
    if (!r.run) {
        w.Null();
        return;
    }
    const drive::CycleTotals totals = acdrive::CycleTotalsOf(*r.run);
    w.BeginObject();
    WriteCycleMembers(w, totals, o.totals.Yearly(), o.settings);
    if (o.totals.Yearly() && o.methods.size() > 1) {
        const std::optional<double> cost = drive::PerYear(totals, o.settings).cost;
        w.Key("savingAgainstCostliest");
        if (costliest && cost)
            w.Number(*costliest - *cost);
        else
            w.Null();
    }
    w.EndObject();
}

void WriteJson(const std::vector<RunRecord>& runs, const std::vector<std::string>& warnings,
    acdrive::AcWorkingData& data, const AcOptions& o, const drive::ScriptedPrompter& prompter,
    std::ostream& out)
{
    const std::optional<double> costliest = CostliestCost(acdrive::CompareMethods(data, o.settings));
    JsonWriter w;
    w.BeginObject();
    w.Key("program");
    w.String("acdrive");
    WriteTexts(w, "warnings", warnings, 0, warnings.size());
    WriteMotorCheck(w, data);
    w.Key("runs");
    w.BeginArray();
    for (const RunRecord& r : runs) {
        w.BeginObject();
        w.Key("method");
        w.String(r.method);
        w.Key("title");
        w.String(r.title);
        w.Key("completed");
        w.Bool(r.outcome.end == RunEnd::Completed);
        WriteTextOrNull(w, "error", r.outcome.error);
        if (r.outcome.end == RunEnd::Cancelled) {
            w.Key("cancelled");
            w.Bool(true);
        }
        if (r.outcome.unanswered)
            WriteUnanswered(w, *r.outcome.unanswered);
        w.Key("pointCount");
        w.Integer(r.pointCount);
        if (r.outcome.end != RunEnd::Completed) {
            w.Key("stoppedAt");
            if (r.stoppedAt > 0)
                w.Integer(r.stoppedAt);
            else
                w.Null();
        }
        w.Key("stretches");
        w.BeginArray();
        int index = 1;
        for (const StretchRecord& s : r.stretches) {
            w.BeginObject();
            w.Key("index");
            w.Integer(index++);
            w.Key("kind");
            w.Integer(s.kind);
            w.Key("label");
            w.String(s.label);
            WriteNumbers(w, s, kStretchFields);
            w.EndObject();
        }
        w.EndArray();
        if (o.run.trace)
            WriteTrace(w, r.trail);
        if (r.outcome.end == RunEnd::Completed)
            WriteChecks(w, r.balance);
        WriteTexts(w, "notices", prompter.notices(), r.firstNotice, r.lastNotice);
        WriteQuestions(w, prompter.questions(), r.firstQuestion, r.lastQuestion);
        WriteTexts(w, "report", r.report, 0, r.report.size());
        if (o.totals.summary)
            WriteCycle(w, r, o, costliest);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    out << w.text() << '\n';
}

// What the run starts with: the options, the prompter of the answers and the warnings of the
// motors accepted in the set-up.
struct AcStart {
    AcOptions options;
    std::optional<drive::ScriptedPrompter> prompter; // the run's prompter, once the options are read
    std::vector<std::string> warnings;
};

// Reads the options and applies the set-up into `start`; the exit status when the command
// cannot start, nullopt when it can.
std::optional<int> Start(const std::vector<std::string>& args, const Console& console, AcStart& start,
    acdrive::AcWorkingData& data, acdrive::CalculationMenu& menu)
{
    try {
        start.options = ParseOptions(args);
        start.prompter.emplace(MakePrompter(start.options.run, console));
        SetUpPrompter setUpPrompter(start.options.run.transcript, console.err);
        start.warnings = SetUp(start.options, data, menu, setUpPrompter);
    } catch (const FileNotOpened&) {
        return kExitUsage;
    } catch (const FileIncomplete& incomplete) {
        ReportIncomplete(incomplete, "ac", console.err);
        return kExitUsage;
    } catch (const drive::PlatformError& e) {
        console.err << e.what() << '\n';
        return kExitRunError;
    } catch (...) {
        return RefuseStart("ac", console);
    }
    return std::nullopt;
}

// Refuses the first method the calculation menu has disabled; false when one was refused.
bool MethodsEnabled(const AcOptions& options, const acdrive::AcWorkingData& data,
    const acdrive::CalculationMenu& menu, std::ostream& err)
{
    for (const std::string& name : options.methods) {
        const AcCommand command = *FindMethod(name);
        const acdrive::DisabledReason reason = acdrive::CalculationDisabledReason(command, data, menu);
        if (reason != acdrive::DisabledReason::None) {
            err << "drivecalc ac: the method " << name << " (\"" << acdrive::CommandCaption(command)
                << "\") is disabled: " << DisabledText(reason) << '\n';
            return false;
        }
    }
    return true;
}

// Runs one method as its calculation command and records what it left.
RunRecord RunMethod(const std::string& name, acdrive::AcWorkingData& data, drive::ScriptedPrompter& prompter)
{
    const AcCommand command = *FindMethod(name);
    RunRecord r;
    r.method = name;
    r.firstNotice = prompter.notices().size();
    r.firstQuestion = prompter.questions().size();
    drive::LineBuffer pane;
    r.outcome = RunCaught([&] {
        acdrive::RunCalculationCommand(command, data, prompter, pane);
        return RunEnd::Completed;
    });
    const bool completed = r.outcome.end == RunEnd::Completed;
    if (completed) {
        r.methodNumber = static_cast<int>(command);
        r.run = data.completedRuns[r.methodNumber];
        if (r.run)
            r.balance = acdrive::CheckEnergyBalance(r.methodNumber, *r.run, data.comparedDrive);
    }
    r.stoppedAt = completed ? 0 : data.currentStretch;
    r.title = data.methodTitle;
    r.pointCount = data.pointCount;
    // A run that did not complete lists only the stretches it finished: the later ones hold
    // figures of an earlier run, or zeros, that this run never computed.
    r.stretches = TakeStretches(
        data, completed ? data.pointCount - 1 : std::min(data.pointCount - 1, r.stoppedAt - 1));
    r.lastNotice = prompter.notices().size();
    r.lastQuestion = prompter.questions().size();
    r.report = pane.lines();
    r.trail = data.trails[static_cast<int>(command)];
    return r;
}

// What the console shows of one run: its notices, why it stopped, and (without --json) its
// report and totals.
void PrintRun(const RunRecord& r, const AcOptions& options, const drive::ScriptedPrompter& prompter,
    const Console& console)
{
    PrintNotices(prompter, r.firstNotice, options.run.transcript, console.err);
    if (!r.outcome.error.empty())
        console.err << r.outcome.error << '\n';
    if (r.outcome.end == RunEnd::Cancelled)
        console.err << "drivecalc ac: the run of " << r.method
                    << " was cancelled at the question: " << drive::OneLine(prompter.questions().back().text)
                    << '\n';
    if (options.run.json)
        return;
    if (options.run.trace) {
        // The report's heading is 4 lines (blank, rule, title, rule); each stretch 2 (label, figures).
        PrintTracedReport(r.report, r.trail, 4, 2, console.out);
    } else {
        for (const std::string& line : r.report)
            PrintText(line, console.out);
    }
    if (options.totals.summary && r.run)
        PrintCycleTotals(acdrive::CycleTotalsOf(*r.run), options.totals, options.settings, console.out);
}

// Writes the per-stretch results of the completed runs to the --csv file; false when it cannot.
bool WriteCsv(const std::vector<RunRecord>& runs, const AcOptions& options, std::ostream& err)
{
    std::vector<acdrive::MethodRun> completed;
    for (const RunRecord& r : runs) {
        if (r.run)
            completed.push_back(acdrive::MethodRun { r.methodNumber, *r.run });
    }
    return WriteCsvFile(options.totals.csvFile, acdrive::StretchResultsCsv(completed), "ac", err);
}

} // namespace

int RunAc(const std::vector<std::string>& args, const Console& console)
{
    acdrive::AcWorkingData data;
    acdrive::CalculationMenu menu {};
    AcStart start;
    if (const std::optional<int> refused = Start(args, console, start, data, menu))
        return *refused;
    const AcOptions& options = start.options;
    if (!MethodsEnabled(options, data, menu, console.err))
        return kExitUsage;
    drive::ScriptedPrompter& prompter = *start.prompter;
    data.keepTrails = options.run.trace;

    std::vector<RunRecord> runs;
    int status = kExitOk;
    for (const std::string& name : options.methods) {
        runs.push_back(RunMethod(name, data, prompter));
        const RunOutcome& outcome = runs.back().outcome;
        if (outcome.status != kExitOk)
            status = outcome.status;
        PrintRun(runs.back(), options, prompter, console);
        if (outcome.AnswersFailed())
            break;
    }
    if (options.run.json)
        WriteJson(runs, start.warnings, data, options, prompter, console.out);
    else if (options.totals.Yearly() && options.methods.size() > 1)
        PrintSavings(acdrive::CompareMethods(data, options.settings), console.out);
    if (!options.totals.csvFile.empty() && !WriteCsv(runs, options, console.err) && status == kExitOk)
        status = kExitUsage;
    return status;
}

} // namespace drivecalc
