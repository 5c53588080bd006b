#pragma once

// The load-diagram grid of the tachogram editor as a plain text table, and the rules that turn
// its text into the load diagram of the working data set and back. The Qt grid mirrors the
// table: row 0 holds the headers, column 0 the row labels, data row k describes point k. Data
// rows 1 .. 30 are shown; row 31 is kept, read and written like the others but never shown.

#include "acdrive/data/windowtexts.h"
#include "acdrive/data/workingdata.h"
#include "common/filedialogs.h"
#include "common/prompter.h"
#include "common/tahfile.h"
#include "common/textgrid.h"

#include <array>

namespace acdrive {

// The grid's size: the header row and 31 data rows, the label column and five value columns.
constexpr int kDiagramGridRows = kGridPoints + 1;
constexpr int kDiagramGridColumns = 6;
// Data rows the editor shows (row 31 is hidden).
constexpr int kDiagramShownRows = 30;
static_assert(kDiagramGridHeaders.size() == kDiagramGridColumns);

// The value columns of a data row.
enum DiagramColumn : int {
    kTimeColumn = 1, // time of the point, s
    kSpeedColumn = 2, // speed at the point, 1/s
    kTorqueColumn = 3, // static torque of the stretch that starts at the point, N*m
    kAccelerationColumn = 4, // speed / time, derived text; kept in the file, never read
    kInertiaColumn = 5, // moment of inertia of the stretch, kg*m^2
};

// A grid of the editor's size, initialised by InitDiagramGrid.
drive::TextGrid NewDiagramGrid();

// Writes the six headers, the row labels (ten blanks and the row number) and "0" into columns
// 1 .. 5 of rows 1 .. 31.
void InitDiagramGrid(drive::TextGrid& grid);

// Reads rows 1 .. 31, columns 1, 2, 3, 5 in that order into tachoPoints and stretchLoads,
// stopping at the first cell that is not a number (the values stored before it stay). Leaves
// pointCount and diagramEntered alone. False when it stopped at such a cell.
[[nodiscard]] bool ReadDiagramGrid(const drive::TextGrid& grid, AcWorkingData& data);

// Throws the drive::ConversionError of the first cell that is not a number, in the order
// ReadDiagramGrid takes them («1,5x» — не число (строка 2, столбец «Время ,с»)); returns when
// every cell it reads is a number. The windows name the cell at fault with it after a read failed.
void ThrowFirstBadCell(const drive::TextGrid& grid);

// The editor's grid read: ReadDiagramGrid, then CountPoints (the last row that holds a value)
// and diagramEntered := true in every case. False when a cell was not a number: the editor then shows its
// error panel. The editor redraws its chart afterwards either way.
[[nodiscard]] bool GridToDiagram(const drive::TextGrid& grid, AcWorkingData& data);

// Fills rows 1 .. 31 from the data set (diagramEntered := false first): time, speed, torque and
// inertia as FormatNumber texts, the acceleration as speed / time unless the time text is "0".
// A failed division throws drive::ArithmeticError; the rows from the failing one on (its
// acceleration and inertia included) keep their old text.
void DiagramToGrid(AcWorkingData& data, drive::TextGrid& grid);

// Completes rows 1 .. 31 when the user clicks in the grid (a value counts as given when its text
// is not exactly "0"): time and speed given, the acceleration := speed / time; else time and
// acceleration given, the speed := time * acceleration; else speed and acceleration given, the
// time := speed / acceleration and then GridToDiagram; else GridToDiagram. False when a cell is
// not a number (anywhere, also in a GridToDiagram it runs): the completion ends there and the
// editor shows its error panel. A failed division ("0,0" is given, not "0") throws
// drive::ArithmeticError: the rows after it are neither completed nor read.
[[nodiscard]] bool CompleteGridRows(drive::TextGrid& grid, AcWorkingData& data);

// The editor's reset button: "0" into columns 1 .. 5 and zeros into the load diagram, rows and
// points 1 .. 31; pointCount and diagramEntered stay. The editor also clears its chart.
void ResetDiagram(drive::TextGrid& grid, AcWorkingData& data);

// The data set's side of the editor's accept: CountPoints, diagramEntered := true.
void AcceptDiagram(AcWorkingData& data);

// The editor's accept button: GridToDiagram, so that the values typed last count too, then
// AcceptDiagram. False when a cell is not a number: nothing is accepted, the editor shows its
// error panel and stays open (the values before the cell are stored, as by any grid read).
[[nodiscard]] bool AcceptDiagramGrid(const drive::TextGrid& grid, AcWorkingData& data);

// The load diagram's rows 1 .. 31 as the data set holds them. The editor keeps the rows its grid
// last showed or read and, when it is activated again, refills the grid only if the data set's
// rows differ (another window loaded or filled a diagram meanwhile); a message box of its own
// closing leaves the grid, and any text typed in it, as it is.
struct DiagramRows {
    std::array<TachoPoint, kGridPoints + 1> points {};
    std::array<StretchLoad, kGridPoints + 1> loads {};

    bool operator==(const DiagramRows&) const = default;
};
DiagramRows CurrentDiagramRows(const AcWorkingData& data);

// The editor's save button: rows 1 .. 31 as a ".tah" file through the save dialog with the
// filter kDiagramFilter (see drive::SaveDiagramFile). True when a file was written.
bool SaveDiagramGrid(const drive::TextGrid& grid, drive::FileDialogs& dialogs, drive::Prompter& prompter);

// The editor's open button: LoadDiagramFile into the grid, then GridToDiagram (also after a
// cancelled dialog or a read error). Returns GridToDiagram's verdict.
[[nodiscard]] bool OpenDiagramFile(
    drive::TextGrid& grid, AcWorkingData& data, drive::FileDialogs& dialogs, drive::Prompter& prompter);

} // namespace acdrive
