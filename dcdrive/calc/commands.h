#pragma once

// Every operation the dcdrive windows call: the entry checks of the calculation commands and the
// main window's load of a load diagram below, and (through the headers it includes) the load diagram editor's
// grid operations and chart picture file, the motor window's acceptance and file, the two systems' input
// windows with their calculations, the comparison of the two systems and their calculation trail. A
// window's handler calls one of them under Guarded and then shows what changed.

#include "common/documents.h"
#include "common/energybalance.h"
#include "common/filedialogs.h"
#include "common/prompter.h"
#include "common/tahfile.h"
#include "common/textgrid.h"
#include "dcdrive/calc/comparison.h"
#include "dcdrive/calc/convertermotor.h"
#include "dcdrive/calc/generatormotor.h"
#include "dcdrive/calc/trailexport.h"
#include "dcdrive/data/chartpicture.h"
#include "dcdrive/data/motordata.h"
#include "dcdrive/data/tachogrid.h"
#include "dcdrive/data/windows.h"
#include "dcdrive/data/workingdata.h"

#include <string>

namespace dcdrive {

// Run before either calculation window opens: while no load diagram has been counted shows
// "Вы не ввели параметры тахограммы" and the load diagram editor, then while no motor
// acceptance got past its completeness check shows "Вы не ввели параметры двигателя" and the
// motor window. Returns once both hold; `data` is re-read after every window.
void EnsureCalculationInputs(const DcWorkingData& data, drive::Prompter& prompter, DcWindows& windows);

// What the main window's load of a load diagram did.
struct MainDiagramLoad {
    drive::DiagramLoad load = drive::DiagramLoad::Cancelled; // how the file reached the grid
    bool accepted = false; // the loaded diagram is the one the calculations now use
    TachoChart chart; // what the main chart shows: the accepted diagram (AcceptedTachoChart)
};

// The main window's "Загрузить данные тахограммы": the file chosen in the editor's open dialog
// goes into the editor's grid (LoadTachoFile, with its messages) and, when it was read whole, is
// accepted as the editor's accept does (count, greatest speed, time check, store). When the time
// check refuses it (its message shown), the file could not be read whole or a cell of the grid
// is not a number (drive::ConversionError), the load diagram of the working data stays as it was,
// count included, and the chart is the diagram accepted before.
MainDiagramLoad LoadDiagramIntoMain(
    drive::TextGrid& grid, DcWorkingData& data, drive::FileDialogs& dialogs, drive::Prompter& prompter);

// The same load from a named file, without the dialog.
MainDiagramLoad LoadDiagramIntoMainNamed(
    drive::TextGrid& grid, DcWorkingData& data, drive::Prompter& prompter, const std::string& name);

// What opening a file by name did.
struct FileOpenResult {
    drive::DocumentKind kind = drive::DocumentKind::Other;
    drive::DocumentOpen open = drive::DocumentOpen::Refused;
    MainDiagramLoad diagram; // a ".tah": the main window's load, with the chart it shows
};

// The message for a file of a type this program does not read.
std::string NotOurFileMessage(const std::string& name);

// Opens a file named on the command line, dropped on the main window or chosen among the recent
// files as the main window's load command of its type does, without the file dialog: a ".tah"
// goes into the editor's grid and is accepted (LoadDiagramIntoMainNamed; the main window then
// shows the chart it gives); a ".dpt" goes into the motor window's edits, and the window is shown
// modally for the user to accept them. A file that cannot be opened gets the load's own message
// and changes nothing; a name of any other type gets NotOurFileMessage.
FileOpenResult OpenFileNamed(const std::string& name, drive::TextGrid& grid, DcMotorEdits& edits,
    DcWorkingData& data, drive::Prompter& prompter, DcWindows& windows);

// The check view ("Проверка"): the energy-balance invariants (CheckEnergyBalance) of the last
// calculation, per stretch its losses Ап, Aст and time Ту, then the cycle's Wп and η, a flagged
// row per broken invariant; a single row when no calculation has completed.
drive::CheckTable CheckTableOf(const DcWorkingData& data);

} // namespace dcdrive
