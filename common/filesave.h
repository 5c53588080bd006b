#pragma once

// A file the user chose, written as the programs write every file they save: whole or not at
// all, a failure said in the program's own words, the file then offered among the recent files.

#include "common/filedialogs.h"
#include "common/prompter.h"

#include <cstddef>
#include <string>

namespace drive {

// The program's "not saved" message for a file written as `path` under the name the user chose,
// with the reason the write failed (Russian, the text of the drive::FileIoError).
using NotSavedMessage
    = std::string (*)(const std::string& path, const std::string& chosen, const std::string& reason);

// Writes `bytes` as the file `path`, which the user chose as `chosen` (WriteFileAtomically), and
// reports it to `dialogs` (FileUsed): true. A file that cannot be created, replaced or written is
// shown through `notSaved` and gives false, the old file as it was; without a message function the
// FileIoError goes to the caller.
bool WriteChosenFile(const std::string& path, const std::string& chosen, const std::string& bytes,
    FileDialogs& dialogs, Prompter& prompter, NotSavedMessage notSaved);

// Reads a file that is used whole or not at all (ReadFileBytes, at most `limit` bytes): false
// when it cannot be opened. A read that fails part way (a disk error) leaves `bytes` empty, so
// the file counts as damaged and nothing of it is used.
bool ReadFileOrNothing(const std::string& path, std::string& bytes, std::size_t limit);

} // namespace drive
