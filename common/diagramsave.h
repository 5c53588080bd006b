#pragma once

// The ".tah" save as the programs run it: a failed write is said in the program's own words.

#include "common/filesave.h"
#include "common/tahfile.h"

#include <string>

namespace drive {

// SaveDiagramFile, with a file that cannot be created, replaced or written, or a cell that is not
// a number (the reason names it), reported through `notSaved` (the old file stays as it was, no
// temporary file is left); false then.
bool SaveDiagramFile(const TextGrid& grid, FileDialogs& dialogs, Prompter& prompter,
    const std::string& filter, NotSavedMessage notSaved);

} // namespace drive
