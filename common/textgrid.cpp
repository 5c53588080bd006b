/*
 * Converts one data cell of a TextGrid to a number, adding the cell's row and its column header to
 * any conversion error before rethrowing it.
 */
#include "common/textgrid.h"

#include "common/errors.h"
#include "common/errortexts.h"
#include "common/numbertext.h"

namespace drive {

double ParseCell(const TextGrid& grid, int row, int column)
{
    try {
        return ParseNumber(grid.Cell(row, column));
    } catch (ConversionError& error) {
        error.AttachPlace(CellPlace(row, grid.Cell(0, column)));
        throw;
    }
}

} // namespace drive
