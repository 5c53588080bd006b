#include "common/tahfile.h"

#include "common/diagramsave.h"
#include "common/errors.h"
#include "common/errortexts.h"
#include "common/filebytes.h"
#include "common/filenames.h"
#include "common/numbertext.h"

#include <algorithm>
#include <cmath>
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
    return SaveDiagramFile(grid, dialogs, prompter, filter, nullptr);
}

bool SaveDiagramFile(const TextGrid& grid, FileDialogs& dialogs, Prompter& prompter,
    const std::string& filter, NotSavedMessage notSaved)
{
    const std::optional<std::string> chosen = dialogs.GetSaveFileName(filter);
    if (!chosen || chosen->empty())
        return false;
    const std::string path = WithExtension(*chosen, ".tah");
    if (FileCanBeOpened(path) && !prompter.AskYesNo("Такой фаил уже существует вы хотите его заменить?"))
        return false;

    std::string bytes;
    try {
        for (int row = 1; row <= kTahFileRows; ++row) {
            for (int column = 1; column <= kValuesPerRow; ++column)
                AppendDouble(bytes, ParseCell(grid, row, column));
        }
    } catch (const ConversionError& error) {
        // Nothing is written: the message says so, with the cell at fault.
        if (!notSaved)
            throw;
        prompter.ShowNotice(notSaved(path, *chosen, error.what()));
        return false;
    }
    return WriteChosenFile(path, *chosen, bytes, dialogs, prompter, notSaved);
}

namespace {

// A load of a named file, and whether every value it put into the grid is a number.
struct NamedLoad {
    DiagramLoad load = DiagramLoad::CannotOpen;
    bool allNumbers = true;
};

NamedLoad LoadNamed(TextGrid& grid, Prompter& prompter, const std::string& name)
{
    NamedLoad result;
    std::FILE* file = OpenFileForReading(name);
    if (!file) {
        prompter.ShowNotice("Не могу открыть фаил: " + name);
        return result;
    }
    // The file is the whole diagram: it is checked and read before the grid changes, so that a
    // file that is empty, ends inside a value or a row, or cannot be read leaves the grid as it
    // was. Rows past the grid's last row would change nothing, so they are not read at all: the
    // file's length alone tells whether it is whole, and a long file loads as fast as a short one.
    constexpr std::size_t kRowBytes = kValuesPerRow * kValueBytes;
    struct stat info { };
    const bool measured = ::fstat(::fileno(file), &info) == 0 && info.st_size >= 0;
    const auto size = measured ? static_cast<std::size_t>(info.st_size) : 0;
    const std::size_t gridRows = grid.rowCount() > 1 ? static_cast<std::size_t>(grid.rowCount() - 1) : 0;
    const std::size_t rows = std::min(size / kRowBytes, gridRows);
    std::string bytes(rows * kRowBytes, '\0');
    const bool whole = measured && size > 0 && size % kRowBytes == 0
        && std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::ferror(file) == 0;
    std::fclose(file);
    if (!whole) {
        prompter.ShowNotice("Произошла ошибка при чтении файла");
        result.load = DiagramLoad::ReadError;
        return result;
    }
    for (int row = 1; row < grid.rowCount(); ++row) {
        for (int column = 1; column <= kValuesPerRow; ++column)
            grid.SetCell(row, column, "0");
    }
    for (std::size_t v = 0; v < rows * kValuesPerRow; ++v) {
        const double value = DoubleAt(bytes, v * kValueBytes);
        result.allNumbers = result.allNumbers && std::isfinite(value);
        grid.SetCell(static_cast<int>(v / kValuesPerRow) + 1, static_cast<int>(v % kValuesPerRow) + 1,
            FormatNumber(value));
    }
    result.load = DiagramLoad::Loaded;
    return result;
}

} // namespace

DiagramLoad LoadDiagramFile(
    TextGrid& grid, FileDialogs& dialogs, Prompter& prompter, const std::string& filter)
{
    const std::optional<std::string> chosen = dialogs.GetOpenFileName(filter);
    if (!chosen || chosen->empty())
        return DiagramLoad::Cancelled;
    const NamedLoad loaded = LoadNamed(grid, prompter, *chosen);
    // Only a diagram that loaded whole, every value a number, joins the recent files.
    if (loaded.load == DiagramLoad::Loaded && loaded.allNumbers)
        dialogs.FileUsed(*chosen);
    return loaded.load;
}

DiagramLoad LoadDiagramFileNamed(TextGrid& grid, Prompter& prompter, const std::string& name)
{
    return LoadNamed(grid, prompter, name).load;
}

} // namespace drive
