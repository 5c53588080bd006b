/*
 * Holds the dcdrive commands that guard the calculations and bring files into the program. The
 * input check loops on notices and windows. A load diagram file goes into the grid and is then
 * accepted or rolled back. A named file is routed by its kind to the diagram load or to the motor
 * edits.
 */
#include "dcdrive/calc/commands.h"

namespace dcdrive {

void EnsureCalculationInputs(const DcWorkingData& data, drive::Prompter& prompter, DcWindows& windows)
{
    // The loops end only once the shown window has changed the data behind the const reference;
    // each pass shows the notice again.
    while (data.tachoPointCount == 0) {
        prompter.ShowNotice("Вы не ввели параметры тахограммы");
        windows.ShowTachoEditor();
    }
    while (!data.motorDataComplete) {
        prompter.ShowNotice("Вы не ввели параметры двигателя");
        windows.ShowMotorWindow();
    }
}

namespace {

// The load diagram as the counting and accepting operations leave it.
struct CountedDiagram {
    std::int32_t pointCount;
    double maxSpeed;
    bool timesValid;
};

// Accepts a diagram the main window has loaded into the grid; the working data keep their
// counted diagram unless it is accepted.
MainDiagramLoad AcceptLoadedDiagram(
    drive::DiagramLoad load, const drive::TextGrid& grid, DcWorkingData& data, drive::Prompter& prompter)
{
    MainDiagramLoad result;
    result.load = load;
    if (load == drive::DiagramLoad::Loaded) {
        // Snapshot of the counted diagram, so a refused or failed acceptance leaves the count,
        // greatest speed and time flag as they were.
        const CountedDiagram before { data.tachoPointCount, data.tachoMaxSpeed, data.tachoTimesValid };
        auto restore = [&] {
            data.tachoPointCount = before.pointCount;
            data.tachoMaxSpeed = before.maxSpeed;
            data.tachoTimesValid = before.timesValid;
        };
        // Any exception from the acceptance, such as a cell that is not a number, restores the
        // snapshot before it propagates.
        try {
            result.accepted = AcceptTachogram(grid, data, prompter);
        } catch (...) {
            restore();
            throw;
        }
        if (!result.accepted)
            restore();
    }
    // The chart is taken from the working data in every case, so after a cancel or refusal it
    // shows the diagram accepted earlier.
    result.chart = AcceptedTachoChart(data);
    return result;
}

} // namespace

MainDiagramLoad LoadDiagramIntoMain(
    drive::TextGrid& grid, DcWorkingData& data, drive::FileDialogs& dialogs, drive::Prompter& prompter)
{
    return AcceptLoadedDiagram(LoadTachoFile(grid, dialogs, prompter), grid, data, prompter);
}

MainDiagramLoad LoadDiagramIntoMainNamed(
    drive::TextGrid& grid, DcWorkingData& data, drive::Prompter& prompter, const std::string& name)
{
    return AcceptLoadedDiagram(drive::LoadDiagramFileNamed(grid, prompter, name), grid, data, prompter);
}

std::string NotOurFileMessage(const std::string& name)
{
    return "Файл " + name + " не открыт:\rпрограмма читает файлы тахограмм (.tah)\rи данных двигателя (.dpt)";
}

FileOpenResult OpenFileNamed(const std::string& name, drive::TextGrid& grid, DcMotorEdits& edits,
    DcWorkingData& data, drive::Prompter& prompter, DcWindows& windows)
{
    FileOpenResult result;
    result.kind = drive::KindOfDocument(name);
    switch (result.kind) {
    case drive::DocumentKind::Diagram: {
        result.diagram = LoadDiagramIntoMainNamed(grid, data, prompter, name);
        // A partial read maps to ReadInPart and anything else, a cancel included, to CannotOpen.
        result.open = result.diagram.load == drive::DiagramLoad::Loaded ? drive::DocumentOpen::Read
            : result.diagram.load == drive::DiagramLoad::ReadError      ? drive::DocumentOpen::ReadInPart
                                                                        : drive::DocumentOpen::CannotOpen;
        return result;
    }
    case drive::DocumentKind::DcMotor: {
        const MotorLoad load = LoadMotorDataFileNamed(edits, prompter, name);
        // A motor file that cannot be opened leaves the motor window hidden.
        if (load == MotorLoad::CannotOpen) {
            result.open = drive::DocumentOpen::CannotOpen;
            return result;
        }
        result.open = load == MotorLoad::Loaded ? drive::DocumentOpen::Read : drive::DocumentOpen::ReadInPart;
        windows.ShowMotorWindow();
        return result;
    }
    case drive::DocumentKind::InductionMotor:
    case drive::DocumentKind::Other:
        break;
    }
    // Reached for induction-motor and other files; open keeps its default Refused.
    prompter.ShowNotice(NotOurFileMessage(name));
    return result;
}

} // namespace dcdrive
