#include "common/tahfile.h"

#include "common/errors.h"
#include "common/errortexts.h"
#include "common/filebytes.h"
#include "common/filenames.h"
#include "common/numbertext.h"

#include <cstdio>
#include <sys/stat.h>

namespace drive {
namespace {

constexpr int kValuesPerRow = 5;
constexpr std::size_t kValueBytes = 8;

} // namespace

bool SaveDiagramFile(
    const TextGrid& grid, FileDialogs& dialogs, Prompter& prompter, const std::string& filter)
{
    const std::optional<std::string> chosen = dialogs.GetSaveFileName(filter);
    if (!chosen || chosen->empty())
        return false;
    const std::string path = WithExtension(*chosen, ".tah");
    if (FileCanBeOpened(path) && !prompter.AskYesNo("Такой фаил уже существует вы хотите его заменить?"))
        return false;

    std::string bytes;
    for (int row = 1; row <= kTahFileRows; ++row) {
        for (int column = 1; column <= kValuesPerRow; ++column)
            AppendDouble(bytes, ParseCell(grid, row, column));
    }
    WriteFileAtomically(path, bytes);
    dialogs.FileUsed(path);
    return true;
}

DiagramLoad LoadDiagramFile(
    TextGrid& grid, FileDialogs& dialogs, Prompter& prompter, const std::string& filter)
{
    const std::optional<std::string> chosen = dialogs.GetOpenFileName(filter);
    if (!chosen || chosen->empty())
        return DiagramLoad::Cancelled;
    const DiagramLoad load = LoadDiagramFileNamed(grid, prompter, *chosen);
    if (load == DiagramLoad::Loaded)
        dialogs.FileUsed(*chosen);
    return load;
}

DiagramLoad LoadDiagramFileNamed(TextGrid& grid, Prompter& prompter, const std::string& name)
{
    std::FILE* file = OpenFileForReading(name);
    if (!file) {
        prompter.ShowNotice("Не могу открыть фаил: " + name);
        return DiagramLoad::CannotOpen;
    }
    // Rows are read one at a time into the grid's rows. Rows past the grid's last row would
    // change nothing, so they are not read at all: the file's length alone tells whether it
    // ends inside a row, and a long file loads as fast as a short one.
    int row = 0;
    bool partialRow = false;
    char buffer[kValuesPerRow * kValueBytes];
    while (row + 1 < grid.rowCount()) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
        const std::size_t values = got / kValueBytes;
        if (values == 0)
            break;
        ++row;
        const std::string bytes(buffer, got);
        for (std::size_t v = 0; v < values; ++v)
            grid.SetCell(row, static_cast<int>(v) + 1, FormatNumber(DoubleAt(bytes, v * kValueBytes)));
        if (values < kValuesPerRow) {
            partialRow = true;
            break;
        }
    }
    if (row + 1 == grid.rowCount() && !partialRow) {
        struct stat info { };
        const long at = std::ftell(file);
        if (at >= 0 && ::fstat(::fileno(file), &info) == 0 && info.st_size > at) {
            const auto valuesLeft = static_cast<std::size_t>(info.st_size - at) / kValueBytes;
            partialRow = valuesLeft % kValuesPerRow != 0;
        }
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (partialRow || failed) {
        prompter.ShowNotice("Произошла ошибка при чтении файла");
        return DiagramLoad::ReadError;
    }
    return DiagramLoad::Loaded;
}

} // namespace drive
