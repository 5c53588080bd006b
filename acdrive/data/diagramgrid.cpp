/*
 * Moves the load diagram between the editor's text grid and the working data set. Grid reads parse
 * columns 1, 2, 3 and 5 of each data row into tachoPoints and stretchLoads. Grid writes format
 * those values back and derive the acceleration column. The completion step fills the third of
 * time, speed and acceleration from the other two before re-reading the grid. The shared flag
 * diagramEntered is cleared by DiagramToGrid and set by every grid read and by AcceptDiagram, so a
 * failed division while writing leaves it false.
 */
#include "acdrive/data/diagramgrid.h"

#include "common/diagramsave.h"
#include "common/errors.h"
#include "common/numbertext.h"
#include "common/real.h"

#include <string>

namespace acdrive {
namespace {

using drive::TextGrid;

// Whether a cell counts as given: its text is anything but exactly "0".
bool Given(const TextGrid& grid, int row, int column)
{
    // The comparison is on the exact text, so "0,0", " 0" or an empty cell all count as given; a
    // "0,0" time therefore reaches a division.
    return grid.Cell(row, column) != "0";
}

double Number(const TextGrid& grid, int row, int column)
{
    // A text that is not a number throws drive::ConversionError; ReadDiagramGrid and
    // CompleteGridRows catch it and return false.
    return drive::ParseCell(grid, row, column);
}

// The program's "not saved" message with the reason.
std::string NotSavedMessage(const std::string& path, const std::string&, const std::string& reason)
{
    // The message is the path, a carriage return, then the reason; the second argument is not part
    // of it.
    return "Не могу сохранить фаил: " + path + "\r" + reason;
}

} // namespace

TextGrid NewDiagramGrid()
{
    TextGrid grid(kDiagramGridRows, kDiagramGridColumns);
    InitDiagramGrid(grid);
    return grid;
}

void InitDiagramGrid(TextGrid& grid)
{
    for (int column = 0; column < kDiagramGridColumns; ++column)
        grid.SetCell(0, column, kDiagramGridHeaders[column]);
    for (int row = 1; row <= kGridPoints; ++row) {
        // Row 7, for example, gets the label of ten blanks followed by "7".
        grid.SetCell(row, 0, std::string(10, ' ') + std::to_string(row));
        for (int column = kTimeColumn; column <= kInertiaColumn; ++column)
            grid.SetCell(row, column, "0");
    }
}

bool ReadDiagramGrid(const TextGrid& grid, AcWorkingData& data)
{
    try {
        // Each value is stored as soon as it parses, so a bad speed in row 3 leaves rows 1 and 2
        // and the time of row 3 already stored.
        for (int k = 1; k <= kGridPoints; ++k) {
            data.tachoPoints[k].time = Number(grid, k, kTimeColumn);
            data.tachoPoints[k].speed = Number(grid, k, kSpeedColumn);
            data.stretchLoads[k].staticTorque = Number(grid, k, kTorqueColumn);
            data.stretchLoads[k].inertia = Number(grid, k, kInertiaColumn);
        }
    } catch (const drive::ConversionError&) {
        return false;
    }
    return true;
}

void ThrowFirstBadCell(const TextGrid& grid)
{
    for (int k = 1; k <= kGridPoints; ++k) {
        // Same row and column order as ReadDiagramGrid, so the error that escapes names the very
        // cell where the read stopped; the parsed values are discarded.
        for (const int column : { kTimeColumn, kSpeedColumn, kTorqueColumn, kInertiaColumn })
            Number(grid, k, column);
    }
}

bool GridToDiagram(const TextGrid& grid, AcWorkingData& data)
{
    const bool read = ReadDiagramGrid(grid, data);
    // Runs even after a failed read, so pointCount reflects the values stored before the bad cell.
    CountPoints(data);
    data.diagramEntered = true;
    return read;
}

void DiagramToGrid(AcWorkingData& data, TextGrid& grid)
{
    // Cleared before any division, so a throw from a later row leaves the flag false.
    data.diagramEntered = false;
    for (int k = 1; k <= kGridPoints; ++k) {
        grid.SetCell(k, kTimeColumn, drive::FormatNumber(data.tachoPoints[k].time));
        grid.SetCell(k, kSpeedColumn, drive::FormatNumber(data.tachoPoints[k].speed));
        grid.SetCell(k, kTorqueColumn, drive::FormatNumber(data.stretchLoads[k].staticTorque));
        // Tests the time text just written, which avoids dividing by a time shown as "0".
        if (!Given(grid, k, kTimeColumn)) {
            grid.SetCell(k, kAccelerationColumn, "0");
        } else {
            // For example, speed 150 over time 3 gives an acceleration of 50.
            const drive::Real acceleration
                = drive::Real(Number(grid, k, kSpeedColumn)) / Number(grid, k, kTimeColumn);
            grid.SetCell(k, kAccelerationColumn, drive::FormatNumber(acceleration.value()));
        }
        grid.SetCell(k, kInertiaColumn, drive::FormatNumber(data.stretchLoads[k].inertia));
    }
}

bool CompleteGridRows(TextGrid& grid, AcWorkingData& data)
{
    try {
        for (int k = 1; k <= kGridPoints; ++k) {
            const bool time = Given(grid, k, kTimeColumn);
            const bool speed = Given(grid, k, kSpeedColumn);
            const bool acceleration = Given(grid, k, kAccelerationColumn);
            // Time and speed take priority: when all three are given, the acceleration is
            // recomputed from them and the typed acceleration is overwritten.
            if (time && speed) {
                const drive::Real a
                    = drive::Real(Number(grid, k, kSpeedColumn)) / Number(grid, k, kTimeColumn);
                grid.SetCell(k, kAccelerationColumn, drive::FormatNumber(a.value()));
                // Rows completed by the first two rules skip the grid read for that row.
                continue;
            }
            if (time && acceleration) {
                const drive::Real w
                    = drive::Real(Number(grid, k, kTimeColumn)) * Number(grid, k, kAccelerationColumn);
                grid.SetCell(k, kSpeedColumn, drive::FormatNumber(w.value()));
                continue;
            }
            if (speed && acceleration) {
                const drive::Real t
                    = drive::Real(Number(grid, k, kSpeedColumn)) / Number(grid, k, kAccelerationColumn);
                // No continue follows, so this row goes on to the grid read below, as do rows that
                // match no rule.
                grid.SetCell(k, kTimeColumn, drive::FormatNumber(t.value()));
            }
            // Reads the whole grid each time, not just row k, so a bad cell in a later row already
            // stops the completion here.
            if (!GridToDiagram(grid, data))
                return false;
        }
    } catch (const drive::ConversionError&) {
        return false;
    }
    return true;
}

void ResetDiagram(TextGrid& grid, AcWorkingData& data)
{
    for (int k = 1; k <= kGridPoints; ++k) {
        for (int column = kTimeColumn; column <= kInertiaColumn; ++column)
            grid.SetCell(k, column, "0");
        // Value-initialised points and loads; pointCount and diagramEntered are left as they were.
        data.tachoPoints[k] = TachoPoint {};
        data.stretchLoads[k] = StretchLoad {};
    }
}

void AcceptDiagram(AcWorkingData& data)
{
    CountPoints(data);
    data.diagramEntered = true;
}

bool AcceptDiagramGrid(const TextGrid& grid, AcWorkingData& data)
{
    // A failed read has already stored the values before the bad cell and set diagramEntered, but
    // AcceptDiagram is skipped.
    if (!GridToDiagram(grid, data))
        return false;
    AcceptDiagram(data);
    return true;
}

DiagramRows CurrentDiagramRows(const AcWorkingData& data)
{
    DiagramRows rows;
    for (int k = 1; k <= kGridPoints; ++k) {
        // Only rows 1 .. 31 are copied; index 0 keeps its default, so equality comparisons never
        // differ there.
        rows.points[static_cast<std::size_t>(k)] = data.tachoPoints[k];
        rows.loads[static_cast<std::size_t>(k)] = data.stretchLoads[k];
    }
    return rows;
}

bool SaveDiagramGrid(const TextGrid& grid, drive::FileDialogs& dialogs, drive::Prompter& prompter)
{
    // NotSavedMessage supplies the text shown when writing fails.
    return drive::SaveDiagramFile(grid, dialogs, prompter, kDiagramFilter, &NotSavedMessage);
}

bool OpenDiagramFile(
    TextGrid& grid, AcWorkingData& data, drive::FileDialogs& dialogs, drive::Prompter& prompter)
{
    // Whatever the load did, the grid as it now stands is read into the data set.
    drive::LoadDiagramFile(grid, dialogs, prompter, kDiagramFilter);
    return GridToDiagram(grid, data);
}

} // namespace acdrive
