/*
 * Carries out the main window's commands on the shared AcWorkingData and CalculationMenu: captions
 * and menu updates by rotor type, the wrapped calculation run, motor and diagram entry, file
 * opening by name and chart saving. A calculation runs through RunCalculationCommand, which wraps
 * the method's walk in a trail recorder and files the run only when the walk ends normally. The
 * menu is rebuilt from the data after each entry command, while UpdateMenuWhenEntered waits until
 * both the motor and the diagram are entered. The disabled-reason functions read that menu back to
 * explain items that are off.
 */
#include "acdrive/calc/commands.h"

#include "acdrive/calc/frequency.h"
#include "acdrive/calc/multispeed.h"
#include "acdrive/calc/pulse.h"
#include "acdrive/calc/rheostat.h"
#include "acdrive/calc/voltageregulator.h"
#include "acdrive/data/sampledrive.h"
#include "common/errors.h"
#include "common/filebytes.h"
#include "common/filenames.h"

#include <algorithm>
#include <utility>

namespace acdrive {

const char* CommandCaption(AcCommand command)
{
    switch (command) {
    case AcCommand::Mains:
        return "Сеть - АД";
    case AcCommand::Frequency:
        return "ПЧ - АД";
    case AcCommand::VoltageRegulator:
        return "ТРН - АД";
    case AcCommand::Rheostat:
        return "РСР";
    case AcCommand::Pulse:
        return "ИРР";
    case AcCommand::MultiSpeed:
        return "Многоск. АД";
    }
    // Reached only for a value outside the six enumerators.
    return "";
}

// The array is indexed by command number, so slot 0 is always false. A multi-speed motor enables
// only 6, and it is checked before the rotor type. Rotor type 2 enables 1, 2 and 3 (Mains,
// Frequency, VoltageRegulator). Rotor type 1 enables 3, 4 and 5 (VoltageRegulator, Rheostat,
// Pulse).
CalculationMenu UpdateCalculationMenu(const AcWorkingData& data, const CalculationMenu& current)
{
    if (data.multiSpeed)
        return { false, false, false, false, false, false, true };
    if (data.rotorType == 2)
        return { false, true, true, true, false, false, false };
    if (data.rotorType == 1)
        return { false, false, false, true, true, true, false };
    return current;
}

void RunCalculationCommand(
    AcCommand command, AcWorkingData& data, drive::Prompter& prompter, drive::LineSink& resultsPane)
{
    // The enumerator's value doubles as the index into kMethodTitles, trails and completedRuns.
    const int method = static_cast<int>(command);
    data.methodTitle = kMethodTitles[method];
    data.currentStretch = 0;
    data.reusedValueLines.clear();
    // Without keepTrails the recorder gets nullptr, so the method's stored trail is left
    // untouched.
    data.trail = drive::TrailRecorder(data.keepTrails ? &data.trails[method] : nullptr, data.methodTitle);
    try {
        switch (command) {
        case AcCommand::Mains:
            // Mains is the rheostat walk with start mode 2 and a squirrel-cage rotor. These two
            // settings stay in data after the run, whatever its outcome.
            data.startMode = 2;
            data.rotorType = 2;
            rheostat::Run(data, prompter, resultsPane);
            break;
        case AcCommand::Rheostat:
            rheostat::Run(data, prompter, resultsPane);
            break;
        case AcCommand::Frequency:
            frequency::Run(data, prompter, resultsPane);
            break;
        case AcCommand::VoltageRegulator:
            voltage_regulator::Run(data, prompter, resultsPane);
            break;
        case AcCommand::Pulse:
            pulse::Run(data, prompter, resultsPane);
            break;
        case AcCommand::MultiSpeed:
            multispeed::Run(data, prompter, resultsPane);
            break;
        }
    } catch (const drive::PromptCancelled&) {
        data.trail.Stop(kCancelledTrailText);
        // The recorder is reset before rethrowing, so no later run writes into this method's trail
        // through it.
        data.trail = {};
        throw;
    } catch (const std::exception& e) {
        data.trail.Stop(e.what());
        data.trail = {};
        throw;
    }
    data.trail = {};
    // Reached only after a normal end, so a stopped run never replaces the method's last completed
    // run.
    RecordCompletedRun(data, method);
}

void UseSampleDrive(AcWorkingData& data, CalculationMenu& menu)
{
    FillSampleDrive(data);
    // The flags and rotor type are set after FillSampleDrive so the menu update sees a wound rotor
    // and enables items 3, 4 and 5.
    data.diagramEntered = true;
    data.motorEntered = true;
    data.rotorType = 1;
    data.multiSpeed = false;
    menu = UpdateCalculationMenu(data, menu);
}

void UpdateMenuWhenEntered(const AcWorkingData& data, CalculationMenu& menu)
{
    if (data.motorEntered && data.diagramEntered)
        menu = UpdateCalculationMenu(data, menu);
}

std::vector<std::string> AcceptMotorWindow(
    const MotorWindowTexts& window, AcWorkingData& data, CalculationMenu& menu, drive::Prompter& prompter)
{
    // AcceptMotorData runs first, so a conversion error leaves the menu and warnings untouched.
    AcceptMotorData(window, data);
    menu = UpdateCalculationMenu(data, menu);
    std::vector<std::string> warnings = ImplausibleMotorValues(data.motor);
    std::string notice = warnings.empty() ? std::string() : ImplausibleMotorNotice(warnings, data);
    const std::string check = MotorCheckWarning(CheckMotor(data.motor));
    if (!check.empty()) {
        // The step prefix is only used when the self-check's warning opens the notice. For
        // example, with no implausible values and currentStep 2 the notice reads "Ступень №2: "
        // plus the warning. Otherwise the warning follows the earlier text after "\r".
        const std::string step = data.multiSpeed ? "Ступень №" + std::to_string(data.currentStep) + ": " : "";
        notice += (notice.empty() ? step : "\r") + check;
        warnings.push_back(check);
    }
    if (!notice.empty())
        prompter.ShowNotice(notice);
    return warnings;
}

CatalogueFit FillMotorFromCatalogue(const CatalogueTexts& texts, MotorWindowTexts& window)
{
    // The fit is computed before the window is touched, so a thrown error leaves every field as it
    // was.
    const CatalogueFit fit = FitCatalogue(ReadCatalogueFigures(texts));
    FillFromCatalogue(fit, window);
    return fit;
}

void SingleSpeedMotorCommand(
    std::int32_t rotorType, AcWorkingData& data, MotorDialog& motorDialog, CalculationMenu& menu)
{
    data.rotorType = rotorType;
    data.multiSpeed = false;
    motorDialog.ShowModal(MotorFields::FromData);
    UpdateMenuWhenEntered(data, menu);
}

void MultiSpeedMotorCommand(
    AcWorkingData& data, drive::Prompter& prompter, MotorDialog& motorDialog, CalculationMenu& menu)
{
    if (EnterSpeedSteps(data, prompter, motorDialog))
        menu = UpdateCalculationMenu(data, menu);
}

MotorLoad LoadMotorFileAndShow(MotorWindowTexts& window, drive::FileDialogs& dialogs,
    drive::Prompter& prompter, MotorDialog& motorDialog)
{
    const MotorLoad load = LoadMotorFile(window, dialogs, prompter);
    // Fields are shown AsLoaded only when the file was read in full. A cancel or a partial read
    // shows the data set's own values.
    motorDialog.ShowModal(load == MotorLoad::Loaded ? MotorFields::AsLoaded : MotorFields::FromData);
    return load;
}

DiagramLoadResult LoadDiagramCommand(
    drive::TextGrid& grid, AcWorkingData& data, drive::FileDialogs& dialogs, drive::Prompter& prompter)
{
    DiagramLoadResult result;
    result.load = drive::LoadDiagramFile(grid, dialogs, prompter, kDiagramFilter);
    // Only a cancelled dialog returns early. A failed or partial load still reads the grid, counts
    // the points and marks the diagram entered.
    if (result.load == drive::DiagramLoad::Cancelled)
        return result;
    result.gridRead = ReadDiagramGrid(grid, data);
    CountPoints(data);
    data.diagramEntered = true;
    return result;
}

DisabledReason CalculationDisabledReason(
    AcCommand command, const AcWorkingData& data, const CalculationMenu& menu)
{
    // An enabled item is None whatever the data says. The reasons below only explain items that
    // are already off.
    if (menu[static_cast<std::size_t>(command)])
        return DisabledReason::None;
    if (!data.motorEntered || !data.diagramEntered)
        return DisabledReason::NotEntered;
    if (data.multiSpeed)
        return DisabledReason::MultiSpeedMotor;
    if (data.rotorType == 1)
        return DisabledReason::WoundRotor;
    if (data.rotorType == 2)
        return DisabledReason::SquirrelCage;
    return DisabledReason::NoRotorType;
}

const char* DisabledReasonText(DisabledReason reason)
{
    switch (reason) {
    case DisabledReason::None:
        // None falls through to the empty text after the switch.
        break;
    case DisabledReason::NotEntered:
        return "не введены данные двигателя или нагрузочная диаграмма (меню «Данные»)";
    case DisabledReason::MultiSpeedMotor:
        return "введен многоскоростной двигатель: для него только расчет «Многоск. АД»";
    case DisabledReason::WoundRotor:
        return "способ не подходит для двигателя с фазным ротором";
    case DisabledReason::SquirrelCage:
        return "способ не подходит для двигателя с короткозамкнутым ротором";
    case DisabledReason::NoRotorType:
        return "не выбран тип ротора: выберите его в «Данные → Двигатель → односкоростной»";
    }
    return "";
}

std::string CalculationMenuStatus(const AcWorkingData& data, const CalculationMenu& menu)
{
    // The disabled items grouped by their reason, the groups in the order of their first item.
    std::vector<std::pair<DisabledReason, std::string>> groups;
    int disabled = 0;
    for (int m = 1; m <= kMethodCount; ++m) {
        const auto command = static_cast<AcCommand>(m);
        const DisabledReason reason = CalculationDisabledReason(command, data, menu);
        if (reason == DisabledReason::None)
            continue;
        ++disabled;
        const std::string item = std::string("«") + CommandCaption(command) + "»";
        auto group
            = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == reason; });
        if (group == groups.end())
            groups.emplace_back(reason, item);
        else
            group->second += ", " + item;
    }
    std::string status;
    // The short form is used only when all six items are off for one reason. For example, a
    // squirrel-cage single-speed motor with its updated menu leaves items 4, 5 and 6 off, all for
    // SquirrelCage. The status is then "Недоступно: «РСР», «ИРР», «Многоск. АД» — способ не
    // подходит для двигателя с короткозамкнутым ротором".
    if (groups.size() == 1 && disabled == kMethodCount)
        return std::string("Расчеты недоступны: ") + DisabledReasonText(groups[0].first);
    for (const auto& [reason, items] : groups)
        status += (status.empty() ? "Недоступно: " : "; ") + items + " — " + DisabledReasonText(reason);
    return status;
}

std::string NotOurFileMessage(const std::string& name)
{
    return "Файл " + name
        + " не открыт:\rпрограмма читает файлы тахограмм (.tah)\rи параметров двигателя (.mot)";
}

FileOpenResult OpenFileNamed(const std::string& name, drive::TextGrid& grid, MotorWindowTexts& motor,
    AcWorkingData& data, drive::Prompter& prompter, MotorDialog& motorDialog)
{
    FileOpenResult result;
    result.kind = drive::KindOfDocument(name);
    switch (result.kind) {
    case drive::DocumentKind::Diagram: {
        const drive::DiagramLoad load = drive::LoadDiagramFileNamed(grid, prompter, name);
        // CannotOpen returns before the grid is read, so the data set keeps its diagram.
        if (load == drive::DiagramLoad::CannotOpen) {
            result.open = drive::DocumentOpen::CannotOpen;
            return result;
        }
        // Every other load outcome counts as a partial read and is still read into the data set.
        result.open = load == drive::DiagramLoad::Loaded ? drive::DocumentOpen::Read
                                                         : drive::DocumentOpen::ReadInPart;
        result.gridRead = ReadDiagramGrid(grid, data);
        CountPoints(data);
        data.diagramEntered = true;
        return result;
    }
    case drive::DocumentKind::InductionMotor: {
        const MotorLoad load = LoadMotorFileNamed(motor, prompter, name);
        if (load == MotorLoad::CannotOpen) {
            result.open = drive::DocumentOpen::CannotOpen;
            return result;
        }
        result.open = load == MotorLoad::Loaded ? drive::DocumentOpen::Read : drive::DocumentOpen::ReadInPart;
        // As with the tool button, AsLoaded only for a full read.
        motorDialog.ShowModal(load == MotorLoad::Loaded ? MotorFields::AsLoaded : MotorFields::FromData);
        return result;
    }
    // These kinds, and any kind not handled above, keep open at Refused and get the not-ours
    // notice.
    case drive::DocumentKind::DcMotor:
    case drive::DocumentKind::Other:
        break;
    }
    prompter.ShowNotice(NotOurFileMessage(name));
    return result;
}

std::string ChartPictureFileName(const std::string& chosenName)
{
    return drive::WithExtension(chosenName, ".bmp");
}

bool SaveChartPicture(const std::string& chosenName, const std::string& bitmap, drive::Prompter& prompter)
{
    const std::string path = ChartPictureFileName(chosenName);
    // An empty bitmap skips the write and goes straight to the failure notice.
    if (!bitmap.empty()) {
        try {
            drive::WriteFileAtomically(path, bitmap);
            return true;
        } catch (const drive::FileIoError&) {
        }
    }
    prompter.ShowNotice("Не могу сохранить фаил: " + path);
    return false;
}

} // namespace acdrive
