#pragma once

// The ".tah" load-diagram file, shared by both programs: rows of five little-endian doubles
// (time, speed, static torque, acceleration, moment of inertia), 40 bytes a row, no header.
// The routines read and write columns 1 .. 5 of an editing grid.

#include "common/filedialogs.h"
#include "common/prompter.h"
#include "common/textgrid.h"

#include <string>

namespace drive {

// The rows a saved file holds.
constexpr int kTahFileRows = 31;

// Saves grid rows 1 .. 31, columns 1 .. 5, as a ".tah" file: the name chosen in the save
// dialog gets ".tah" appended unless it already ends in it (in any letter case); an existing file
// is replaced only after the question "Такой фаил уже существует вы хотите его заменить?" is
// answered Yes. Every cell is converted before anything is written, so a cell that is not a
// number throws ConversionError (naming its row and column header, ParseCell) and leaves an
// existing file as it was; the file is written as a whole through a temporary file
// (FileCreateError when it cannot be created or replaced, FileIoError when writing fails; the
// programs save through the overload of common/diagramsave.h, which says so in their words).
// Returns true when a file was written.
bool SaveDiagramFile(
    const TextGrid& grid, FileDialogs& dialogs, Prompter& prompter, const std::string& filter);

// What a load did.
enum class DiagramLoad { Cancelled, CannotOpen, ReadError, Loaded };

// Loads a ".tah" file chosen in the open dialog (no suffix added) into columns 1 .. 5 of the
// grid: the file is the whole diagram, so those columns of every grid row are set to "0" and the
// file's rows, as many as the grid holds, are written over them as FormatNumber text (a NaN or an
// infinity as its text, which a grid read refuses). Rows beyond the grid are not converted: only
// the file's length is looked at for them. A file that is empty, or whose length is not a whole
// number of rows (a row is five 8-byte values), or that cannot be read to its end changes nothing
// and reports "Произошла ошибка при чтении файла". A file that cannot be opened, or is not a
// regular file (a folder, a named pipe, a device), is reported as "Не могу открыть фаил: " + name.
// The file joins the recent files (FileUsed) only when it loaded whole and every value is a number.
DiagramLoad LoadDiagramFile(
    TextGrid& grid, FileDialogs& dialogs, Prompter& prompter, const std::string& filter);

// The same load from a named file, without the dialog.
DiagramLoad LoadDiagramFileNamed(TextGrid& grid, Prompter& prompter, const std::string& name);

} // namespace drive
