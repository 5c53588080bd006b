#pragma once

// Every operation the acdrive windows call, as core operations shared by the desktop program
// and the batch runner: the calculation commands, the data commands of the main window with
// the calculation menu they update, and (through the headers below) the operations of the
// motor window, of the tachogram editor's grid, of the comparison of the methods and of the
// calculation trail. A window's handler calls one of them and then shows what changed.

#include "acdrive/calc/catalogue.h"
#include "acdrive/calc/circuitcheck.h"
#include "acdrive/calc/comparison.h"
#include "acdrive/calc/motorcheck.h"
#include "acdrive/calc/trailexport.h"
#include "acdrive/data/diagramgrid.h"
#include "acdrive/data/motorwindow.h"
#include "acdrive/data/workingdata.h"
#include "common/documents.h"
#include "common/energybalance.h"
#include "common/filedialogs.h"
#include "common/linesink.h"
#include "common/prompter.h"
#include "common/tahfile.h"
#include "common/textgrid.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace acdrive {

// The six calculation commands, numbered as the methods' results tables.
enum class AcCommand : int {
    Mains = 1, // "Сеть - АД"
    Frequency = 2, // "ПЧ - АД"
    VoltageRegulator = 3, // "ТРН - АД"
    Rheostat = 4, // "РСР"
    Pulse = 5, // "ИРР"
    MultiSpeed = 6, // "Многоск. АД"
};

// Enabled state of the six calculation menu items, indexed by command number 1 .. 6.
using CalculationMenu = std::array<bool, kMethodCount + 1>;

// The menu caption of a command ("Сеть - АД", ...).
const char* CommandCaption(AcCommand command);

// The enabled states after an update: by rotor type for a single-speed motor, only the
// multi-speed method for a multi-speed motor; a rotor type other than 1 or 2 changes nothing.
CalculationMenu UpdateCalculationMenu(const AcWorkingData& data, const CalculationMenu& current);

// The stop of a run's trail when a question was cancelled.
inline constexpr const char* kCancelledTrailText = "вопрос отменен";

// Sets methodTitle (and for "Сеть - АД" startMode := 2, rotorType := 2) and currentStretch := 0,
// and runs the method, whose walk sets currentStretch to each stretch it calculates. Conversion
// and arithmetic errors propagate as drive::PlatformError, a cancelled question as
// drive::PromptCancelled; either ends the run at once, with the stretches computed before it
// keeping their results. The report is appended to the results pane (and the method's results
// table filed), and the run kept as the method's last completed run (RecordCompletedRun), only
// when the method runs to its end. After a run that stopped, currentStretch is the stretch it
// stopped in (0: before the first). With keepTrails the run's calculation trail replaces the
// method's in `trails`, a stopped run's ending with the error text (kCancelledTrailText for a
// cancelled question).
void RunCalculationCommand(
    AcCommand command, AcWorkingData& data, drive::Prompter& prompter, drive::LineSink& resultsPane);

// The sample tool button: FillSampleDrive, both entry flags true, a wound-rotor single-speed
// motor, then the menu update.
void UseSampleDrive(AcWorkingData& data, CalculationMenu& menu);

// The menu update that waits for both entries: UpdateCalculationMenu only when motorEntered and
// diagramEntered are both true (after the single-speed motor command, the "диаграмма..." command
// and the batch runner's rotor choice).
void UpdateMenuWhenEntered(const AcWorkingData& data, CalculationMenu& menu);

// The motor window's "Принять изменения": AcceptMotorData, then UpdateCalculationMenu, then, when
// parameters of the accepted motor lie outside physical sense or its circuit departs from its
// nameplate by more than 10 %, one notice naming them (ImplausibleMotorNotice, then the
// self-check's MotorCheckWarning); the window then closes. Returns those parameters' texts
// (ImplausibleMotorValues) followed by the self-check's warning, if any. A field that is not a
// number throws drive::ConversionError before the update and the window stays open.
std::vector<std::string> AcceptMotorWindow(
    const MotorWindowTexts& window, AcWorkingData& data, CalculationMenu& menu, drive::Prompter& prompter);

// The catalogue window's "Рассчитать и заполнить": reads the catalogue figures, fits the circuit
// (FitCatalogue) and fills the motor window's thirteen fields with it at full precision
// (FillFromCatalogue), for the user to accept or cancel as after a ".mot" load; in multi-speed
// entry these are the fields of the speed step being entered. A figure that is not a number
// throws drive::ConversionError naming its field, figures that give no circuit CatalogueError;
// either way nothing is filled.
CatalogueFit FillMotorFromCatalogue(const CatalogueTexts& texts, MotorWindowTexts& window);

// "Данные" → "Двигатель" → "односкоростной" → "фазный" (rotorType 1) or "короткозамкнутый" (2):
// rotorType := the given type, multiSpeed := false, the motor window shown modally, then
// UpdateMenuWhenEntered.
void SingleSpeedMotorCommand(
    std::int32_t rotorType, AcWorkingData& data, MotorDialog& motorDialog, CalculationMenu& menu);

// "Данные" → "Двигатель" → "многоскоростной": EnterSpeedSteps, then UpdateCalculationMenu unless
// the number of speeds was refused. A number that is not whole throws drive::ConversionError.
void MultiSpeedMotorCommand(
    AcWorkingData& data, drive::Prompter& prompter, MotorDialog& motorDialog, CalculationMenu& menu);

// The main window's motor-load tool button: LoadMotorFile into the motor window, then the
// window shown modally (also when the dialog was cancelled); values read from a file stay in
// the fields for the user to accept (MotorFields::AsLoaded), otherwise the window shows the data
// set as usual.
MotorLoad LoadMotorFileAndShow(MotorWindowTexts& window, drive::FileDialogs& dialogs,
    drive::Prompter& prompter, MotorDialog& motorDialog);

// What the main window's diagram load command did.
struct DiagramLoadResult {
    drive::DiagramLoad load = drive::DiagramLoad::Cancelled;
    bool gridRead = true; // false: a cell was not a number (the editor's error panel)
};

// The main window's "Загрузить диаграмму", up to its view toggle: LoadDiagramFile into the
// editor's grid, ReadDiagramGrid, CountPoints, diagramEntered := true; the read, the count and
// the flag also after a failed load (the views only draw, so the load sets the point count).
// A cancelled dialog changes nothing, and the window then leaves its views as they are.
DiagramLoadResult LoadDiagramCommand(
    drive::TextGrid& grid, AcWorkingData& data, drive::FileDialogs& dialogs, drive::Prompter& prompter);

// The file a chart picture goes to: the name chosen in the save dialog with ".bmp" appended
// unless it already ends in it (in any letter case).
std::string ChartPictureFileName(const std::string& chosenName);

// The charts' "Сохранить диаграмму" once the window has encoded the chart as a Windows bitmap:
// writes `bitmap` as a whole under ChartPictureFileName(chosenName) (drive::WriteFileAtomically),
// so an existing picture is replaced whole or stays as it was. Any failure (the file cannot be
// created, the disk is full, or the window could not encode the chart and passes no bytes) is
// reported as "Не могу сохранить фаил: " + the file name. True when the picture was written.
bool SaveChartPicture(const std::string& chosenName, const std::string& bitmap, drive::Prompter& prompter);

// Why a calculation menu item is disabled, by the rules of UpdateCalculationMenu and of the
// commands that wait for both entries.
enum class DisabledReason {
    None, // the item is enabled
    NotEntered, // the motor or the load diagram has not been entered
    MultiSpeedMotor, // a multi-speed motor is described: only "Многоск. АД" suits it
    WoundRotor, // the method does not suit a wound-rotor motor
    SquirrelCage, // the method does not suit a squirrel-cage motor
    NoRotorType, // no rotor type has been chosen for the single-speed motor
};

// The reason the command's item is disabled in `menu` for the data set: None when it is
// enabled, else the first of the reasons above, in their order, that holds.
DisabledReason CalculationDisabledReason(
    AcCommand command, const AcWorkingData& data, const CalculationMenu& menu);

// Why an item is disabled, as the main window's tooltips and status bar say it; "" for None.
const char* DisabledReasonText(DisabledReason reason);

// The main window's status bar while calculation items are disabled: "Недоступно: " and, per
// reason in the order of the items, "«caption», … — reason", joined by "; "; "Расчеты
// недоступны: reason" when all six share one reason; "" when every item is enabled.
std::string CalculationMenuStatus(const AcWorkingData& data, const CalculationMenu& menu);

// What opening a file by name did.
struct FileOpenResult {
    drive::DocumentKind kind = drive::DocumentKind::Other;
    drive::DocumentOpen open = drive::DocumentOpen::Refused;
    bool gridRead = true; // a ".tah": false when a cell was not a number (the editor's error panel)
};

// The message for a file of a type this program does not read.
std::string NotOurFileMessage(const std::string& name);

// Opens a file named on the command line, dropped on the main window or chosen among the recent
// files as the main window's load command of its type does, without the file dialog: a ".tah"
// goes into the editor's grid, which is read into the data set, its points counted, with
// diagramEntered := true; a ".mot" goes into the motor window's fields, and the window is shown
// modally for the user to accept them (as the motor-load tool button shows it). A file that
// cannot be opened gets the load's own message and changes nothing; a name of any other type
// gets NotOurFileMessage.
FileOpenResult OpenFileNamed(const std::string& name, drive::TextGrid& grid, MotorWindowTexts& motor,
    AcWorkingData& data, drive::Prompter& prompter, MotorDialog& motorDialog);

// The check view ("Проверка"): for each method's last completed run on the drive in use, a
// heading with its title and the largest deviation from the circuit, then per stretch its
// figures (η, cos φ, P1, Q1, ΔA) by the method and by the circuit (CheckAgainstCircuit) with
// the deviation, and the energy-balance invariants (CheckEnergyBalance), a flagged row per broken
// one.
drive::CheckTable CheckTableOf(const AcWorkingData& data);

} // namespace acdrive
