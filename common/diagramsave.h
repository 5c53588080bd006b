#pragma once

// The ".tah" save as the programs run it: a failed write is said in the program's own words.

#include "common/tahfile.h"

#include <string>

namespace drive {

// The program's "not saved" message for a file written as `path` under the name the user chose,
// with the reason the write failed (Russian, the text of the drive::FileIoError).
using NotSavedMessage
    = std::string (*)(const std::string& path, const std::string& chosen, const std::string& reason);

// SaveDiagramFile, with a file that cannot be created, replaced or written, or a cell that is not
// a number (the reason names it), reported through `notSaved` (the old file stays as it was, no
// temporary file is left); false then.
bool SaveDiagramFile(const TextGrid& grid, FileDialogs& dialogs, Prompter& prompter,
    const std::string& filter, NotSavedMessage notSaved);

} // namespace drive
