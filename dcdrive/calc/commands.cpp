#include "dcdrive/calc/commands.h"

namespace dcdrive {

void EnsureCalculationInputs(const DcWorkingData& data, drive::Prompter& prompter, DcWindows& windows)
{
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
        const CountedDiagram before { data.tachoPointCount, data.tachoMaxSpeed, data.tachoTimesValid };
        auto restore = [&] {
            data.tachoPointCount = before.pointCount;
            data.tachoMaxSpeed = before.maxSpeed;
            data.tachoTimesValid = before.timesValid;
        };
        try {
            result.accepted = AcceptTachogram(grid, data, prompter);
        } catch (...) {
            restore();
            throw;
        }
        if (!result.accepted)
            restore();
    }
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

} // namespace dcdrive
