#include "common/errors.h"
#include "common/filebytes.h"
#include "common/numbertext.h"
#include "common/scriptedprompter.h"
#include "common/tahfile.h"
#include "tests/support/testsupport.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using drive::DiagramLoad;
using drive::FixedFileDialogs;
using drive::ScriptedPrompter;
using drive::TextGrid;

constexpr int kAcGridRows = 32; // header row and 31 data rows
constexpr int kDcGridRows = 51; // header row and 50 data rows
constexpr const char* kFilter = "Файлы тахограмм и нагрузочных диаграмм|*.tah";
constexpr const char* kReadError = "Произошла ошибка при чтении файла";

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::size_t FilesIn(const std::string& dir)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// A grid whose every cell (headers and labels included) holds `text`.
TextGrid GridOf(int rows, const std::string& text)
{
    TextGrid grid(rows, 6);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 6; ++c)
            grid.SetCell(r, c, text);
    }
    return grid;
}

// Value number i of a test file: distinct, with a fraction, so a misplaced value shows.
double ValueNumber(std::size_t i)
{
    return static_cast<double>(i) + 0.25;
}

// A file of `bytes` bytes holding values 0, 1, 2, ... (the last one cut short if need be).
std::string NumberedFile(std::size_t bytes)
{
    std::string content;
    for (std::size_t i = 0; content.size() < bytes; ++i)
        drive::AppendDouble(content, ValueNumber(i));
    content.resize(bytes);
    return content;
}

TEST(TahFile, SaveWritesRowsOneToThirtyOneAndLoadsBackTheSameTexts)
{
    const std::string dir = drivetest::ScratchDir();
    TextGrid grid = GridOf(kAcGridRows, "0");
    const std::string texts[] = { "0,576", "-100", "98", "1,5E-7", "12345,678" };
    for (int r = 1; r < kAcGridRows; ++r) {
        for (int c = 1; c <= 5; ++c)
            grid.SetCell(r, c, texts[(r + c) % 5]);
    }
    grid.SetCell(31, 4, "170,138888888889"); // the acceleration column is saved too

    FixedFileDialogs dialogs;
    dialogs.saveName = dir + "/diagram";
    ScriptedPrompter prompter;
    ASSERT_TRUE(drive::SaveDiagramFile(grid, dialogs, prompter, kFilter));

    const std::string bytes = FileBytes(dir + "/diagram.tah");
    ASSERT_EQ(bytes.size(), 1240u);
    EXPECT_EQ(drive::DoubleAt(bytes, 0), 98.0); // row 1, column 1
    EXPECT_EQ(drive::DoubleAt(bytes, 40 + 8), 12345.678); // row 2, column 2
    EXPECT_EQ(drive::DoubleAt(bytes, 1240 - 16), 170.138888888889); // row 31, column 4

    TextGrid loaded = GridOf(kAcGridRows, "0");
    dialogs.openName = dir + "/diagram.tah";
    EXPECT_EQ(drive::LoadDiagramFile(loaded, dialogs, prompter, kFilter), DiagramLoad::Loaded);
    for (int r = 1; r < kAcGridRows; ++r) {
        for (int c = 1; c <= 5; ++c)
            EXPECT_EQ(loaded.Cell(r, c), grid.Cell(r, c)) << "row " << r << ", column " << c;
    }
    EXPECT_TRUE(prompter.notices().empty());
    // The file written and the file read are the ones the program lists among its recent files.
    EXPECT_EQ(dialogs.usedFiles, std::vector<std::string>({ dir + "/diagram.tah", dir + "/diagram.tah" }));
    EXPECT_TRUE(prompter.questions().empty());
}

TEST(TahFile, SaveAppendsTheSuffixUnlessTheNameEndsInIt)
{
    const std::string dir = drivetest::ScratchDir();
    FixedFileDialogs dialogs;
    ScriptedPrompter prompter;
    for (const char* name : { "cycle.tah", "upper.TAH", "plain", "cycle.txt" }) {
        dialogs.saveName = dir + "/" + name;
        ASSERT_TRUE(drive::SaveDiagramFile(GridOf(kAcGridRows, "0"), dialogs, prompter, kFilter));
    }
    std::vector<std::string> written;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        written.push_back(entry.path().filename().string());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string> { "cycle.tah", "cycle.txt.tah", "plain.tah", "upper.TAH" }));
}

TEST(TahFile, CancelledOrEmptyNameSavesAndLoadsNothing)
{
    const std::string dir = drivetest::ScratchDir();
    using Name = std::optional<std::string>;
    for (const Name& name : { Name(), Name("") }) {
        FixedFileDialogs dialogs;
        dialogs.saveName = name;
        dialogs.openName = name;
        ScriptedPrompter prompter;
        TextGrid grid = GridOf(kAcGridRows, "old");
        EXPECT_FALSE(drive::SaveDiagramFile(GridOf(kAcGridRows, "0"), dialogs, prompter, kFilter));
        EXPECT_EQ(drive::LoadDiagramFile(grid, dialogs, prompter, kFilter), DiagramLoad::Cancelled);
        EXPECT_EQ(grid.Cell(1, 1), "old");
        EXPECT_TRUE(prompter.notices().empty());
        EXPECT_TRUE(prompter.questions().empty());
        EXPECT_TRUE(dialogs.usedFiles.empty());
    }
    EXPECT_EQ(FilesIn(dir), 0u);
}

struct OverwriteCase {
    const char* name;
    const char* answer; // to "Такой фаил уже существует вы хотите его заменить?"
    const char* cell; // the text of row 7, column 3
    bool written;
};

void PrintTo(const OverwriteCase& c, std::ostream* os)
{
    *os << c.name;
}

class TahFileOverwrite : public ::testing::TestWithParam<OverwriteCase> { };

// An existing file is replaced only after Yes, and only by a complete file: a cell that is not
// a number stops the save before anything is written.
TEST_P(TahFileOverwrite, ExistingFileIsReplacedWholeOrNotAtAll)
{
    const OverwriteCase& c = GetParam();
    const std::string dir = drivetest::ScratchDir();
    const std::string path = dir + "/old.tah";
    const std::string oldBytes = NumberedFile(200);
    WriteBytes(path, oldBytes);

    TextGrid grid = GridOf(kAcGridRows, "1");
    grid.SetCell(0, 3, " Cтат. момент,Н*м : ");
    grid.SetCell(7, 3, c.cell);
    FixedFileDialogs dialogs;
    dialogs.saveName = dir + "/old";
    ScriptedPrompter prompter({ c.answer });

    bool written = false;
    std::string error;
    try {
        written = drive::SaveDiagramFile(grid, dialogs, prompter, kFilter);
    } catch (const drive::ConversionError& e) {
        error = e.what();
    }
    ASSERT_EQ(prompter.questions().size(), 1u);
    EXPECT_EQ(prompter.questions()[0].text, "Такой фаил уже существует вы хотите его заменить?");
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(dialogs.usedFiles, c.written ? std::vector<std::string> { path } : std::vector<std::string> {});
    if (c.written) {
        EXPECT_EQ(FileBytes(path).size(), 1240u);
    } else {
        EXPECT_EQ(FileBytes(path), oldBytes);
    }
    if (std::string(c.cell) != "1") {
        EXPECT_EQ(error, "«" + std::string(c.cell) + "» — не число (строка 7, столбец «Cтат. момент,Н*м :»)");
    }
    EXPECT_EQ(FilesIn(dir), 1u) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(Cases, TahFileOverwrite,
    ::testing::Values(OverwriteCase { "answered_No_leaves_the_file_as_it_was", "n", "1", false },
        OverwriteCase { "answered_Yes_replaces_it_with_31_rows", "y", "1", true },
        OverwriteCase { "point_as_decimal_separator_writes_nothing", "y", "1.5", false },
        OverwriteCase { "empty_cell_writes_nothing", "y", "", false }),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TahFile, UnparsableCellCreatesNoFile)
{
    const std::string dir = drivetest::ScratchDir();
    TextGrid grid = GridOf(kAcGridRows, "0");
    grid.SetCell(31, 5, "x");
    FixedFileDialogs dialogs;
    dialogs.saveName = dir + "/new";
    ScriptedPrompter prompter;
    EXPECT_THROW(drive::SaveDiagramFile(grid, dialogs, prompter, kFilter), drive::ConversionError);
    EXPECT_EQ(FilesIn(dir), 0u);
}

TEST(TahFile, DcGridSavesRowsOneToThirtyOneAndLoadsLongerFilesIntoItsLaterRows)
{
    const std::string dir = drivetest::ScratchDir();
    TextGrid grid = GridOf(kDcGridRows, "2");
    grid.SetCell(40, 1, "not saved");
    FixedFileDialogs dialogs;
    dialogs.saveName = dir + "/dc";
    ScriptedPrompter prompter;
    ASSERT_TRUE(drive::SaveDiagramFile(grid, dialogs, prompter, "Файлы тахограмм|*.tah"));
    EXPECT_EQ(FileBytes(dir + "/dc.tah").size(), 1240u);

    WriteBytes(dir + "/long.tah", NumberedFile(45 * 40));
    TextGrid loaded = GridOf(kDcGridRows, "old");
    EXPECT_EQ(drive::LoadDiagramFileNamed(loaded, prompter, dir + "/long.tah"), DiagramLoad::Loaded);
    EXPECT_EQ(loaded.Cell(45, 5), drive::FormatNumber(ValueNumber(45 * 5 - 1)));
    EXPECT_EQ(loaded.Cell(46, 1), "0"); // the file is the whole diagram
}

struct LoadCase {
    const char* name;
    std::size_t bytes;
    DiagramLoad result;
};

void PrintTo(const LoadCase& c, std::ostream* os)
{
    *os << c.name;
}

class TahFileLoad : public ::testing::TestWithParam<LoadCase> { };

// A file is the whole diagram or nothing: a file of whole rows fills the grid row by row from
// row 1 and clears columns 1 .. 5 of every row it does not reach to "0"; a file that is empty or
// whose length is not a whole number of rows (five 8-byte values) is a read error that leaves the
// grid as it was and stays off the recent files.
TEST_P(TahFileLoad, FillsTheGridWholeOrNotAtAll)
{
    const LoadCase& c = GetParam();
    const std::string dir = drivetest::ScratchDir();
    const std::string path = dir + "/load.tah";
    WriteBytes(path, NumberedFile(c.bytes));

    TextGrid grid = GridOf(kAcGridRows, "old");
    FixedFileDialogs dialogs;
    dialogs.openName = path;
    ScriptedPrompter prompter;
    EXPECT_EQ(drive::LoadDiagramFile(grid, dialogs, prompter, kFilter), c.result);

    const bool loaded = c.result == DiagramLoad::Loaded;
    const std::size_t values = c.bytes / 8;
    for (int r = 0; r < kAcGridRows; ++r) {
        for (int c2 = 0; c2 < 6; ++c2) {
            const std::size_t index = static_cast<std::size_t>((r - 1) * 5 + (c2 - 1));
            const bool diagramCell = r >= 1 && c2 >= 1;
            const std::string expected = !loaded || !diagramCell ? "old"
                : index < values                                 ? drive::FormatNumber(ValueNumber(index))
                                                                 : "0";
            EXPECT_EQ(grid.Cell(r, c2), expected) << "row " << r << ", column " << c2;
        }
    }
    if (c.result == DiagramLoad::ReadError)
        EXPECT_EQ(prompter.notices(), std::vector<std::string> { kReadError });
    else
        EXPECT_TRUE(prompter.notices().empty());
    // Only a file read whole counts as opened.
    EXPECT_EQ(dialogs.usedFiles.size(), loaded ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, TahFileLoad,
    ::testing::Values(
        LoadCase { "ten_rows_fill_rows_one_to_ten_and_clear_the_rest", 400, DiagramLoad::Loaded },
        LoadCase { "one_row_clears_all_later_rows", 40, DiagramLoad::Loaded },
        LoadCase { "a_stray_byte_after_a_whole_row_is_a_read_error", 41, DiagramLoad::ReadError },
        LoadCase { "a_file_ending_inside_row_two_is_a_read_error", 48, DiagramLoad::ReadError },
        // A cut within the first value of row 4 once loaded as a complete three-row diagram.
        LoadCase {
            "a_cut_inside_the_first_value_of_a_row_is_a_read_error", 3 * 40 + 3, DiagramLoad::ReadError },
        LoadCase { "seven_bytes_are_a_read_error", 7, DiagramLoad::ReadError },
        LoadCase { "an_empty_file_is_a_read_error", 0, DiagramLoad::ReadError },
        LoadCase { "rows_beyond_thirty_one_are_read_without_effect", 40 * 40, DiagramLoad::Loaded },
        LoadCase {
            "a_stray_byte_beyond_the_grid_is_still_a_read_error", 40 * 40 + 3, DiagramLoad::ReadError },
        LoadCase { "ending_inside_a_row_beyond_the_grid_is_still_a_read_error", 35 * 40 + 16,
            DiagramLoad::ReadError }),
    [](const auto& test) { return std::string(test.param.name); });

// A value that is not a number loads as its text (the grid read then names the cell), but such
// a diagram is not a complete load and stays off the recent files.
TEST(TahFile, DiagramHoldingANaNStaysOffTheRecentFiles)
{
    const std::string dir = drivetest::ScratchDir();
    std::string bytes = NumberedFile(2 * 40);
    std::string nan;
    drive::AppendDouble(nan, std::numeric_limits<double>::quiet_NaN());
    bytes.replace(6 * 8, 8, nan); // row 2, speed
    WriteBytes(dir + "/nan.tah", bytes);
    TextGrid grid = GridOf(kAcGridRows, "old");
    FixedFileDialogs dialogs;
    dialogs.openName = dir + "/nan.tah";
    ScriptedPrompter prompter;
    EXPECT_EQ(drive::LoadDiagramFile(grid, dialogs, prompter, kFilter), DiagramLoad::Loaded);
    EXPECT_THROW(drive::ParseCell(grid, 2, 2), drive::ConversionError);
    EXPECT_EQ(grid.Cell(3, 1), "0");
    EXPECT_TRUE(dialogs.usedFiles.empty());
}

TEST(TahFile, FileThatCannotBeOpenedIsReportedWithItsName)
{
    const std::string dir = drivetest::ScratchDir();
    for (const std::string& name : { dir + "/missing.tah", dir }) {
        TextGrid grid = GridOf(kAcGridRows, "old");
        ScriptedPrompter prompter;
        EXPECT_EQ(drive::LoadDiagramFileNamed(grid, prompter, name), DiagramLoad::CannotOpen);
        EXPECT_EQ(prompter.notices(), std::vector<std::string> { "Не могу открыть фаил: " + name });
        EXPECT_EQ(grid.Cell(1, 1), "old");
    }
}

TEST(TahFile, WhatIsNotARegularFileIsNotOpened)
{
    const std::string dir = drivetest::ScratchDir();
    ASSERT_EQ(::mkfifo((dir + "/pipe.tah").c_str(), 0644), 0);
    ::alarm(20); // a pipe without a writer blocked the load, /dev/zero never ended
    for (const std::string& name :
        { dir + "/pipe.tah", std::string("/dev/zero"), std::string("/dev/null") }) {
        TextGrid grid = GridOf(kAcGridRows, "old");
        ScriptedPrompter prompter;
        EXPECT_EQ(drive::LoadDiagramFileNamed(grid, prompter, name), DiagramLoad::CannotOpen);
        EXPECT_EQ(prompter.notices(), std::vector<std::string> { "Не могу открыть фаил: " + name });
        EXPECT_EQ(grid.Cell(1, 1), "old");
    }
    ::alarm(0);
}

// A file far longer than the grid loads its first rows at once: the rest is never converted.
// The file is sparse, so it takes no room on the disk.
TEST(TahFile, LongFileConvertsOnlyTheRowsOfTheGrid)
{
    const std::string dir = drivetest::ScratchDir();
    const std::string path = dir + "/long.tah";
    WriteBytes(path, NumberedFile(31 * 40));
    constexpr std::uintmax_t kQuarterGigabyte = 256u << 20;
    for (const std::uintmax_t extra : { std::uintmax_t { 0 }, std::uintmax_t { 16 } }) {
        fs::resize_file(path, kQuarterGigabyte / 40 * 40 + extra);
        TextGrid grid = GridOf(kAcGridRows, "old");
        ScriptedPrompter prompter;
        const auto start = std::chrono::steady_clock::now();
        const DiagramLoad result = drive::LoadDiagramFileNamed(grid, prompter, path);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(result, extra == 0 ? DiagramLoad::Loaded : DiagramLoad::ReadError);
        EXPECT_EQ(grid.Cell(31, 5), extra == 0 ? drive::FormatNumber(ValueNumber(31 * 5 - 1)) : "old");
        EXPECT_LT(took, std::chrono::seconds(1)); // converting every value took minutes
    }
    fs::remove(path);
}

// Any bytes at all load without a crash: every cell reached gets a text (NaN and infinite
// values included), and the result depends only on whether the file holds whole rows.
TEST(TahFile, RandomBytesOfAnyLengthLoadSafely)
{
    const std::string dir = drivetest::ScratchDir();
    const std::string path = dir + "/random.tah";
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::size_t lengths[] = { 1, 8, 39, 40, 47, 123, 1240, 1241, 1248, 5003 };
    for (std::size_t length : lengths) {
        std::string bytes;
        for (std::size_t k = 0; k < length; ++k)
            bytes.push_back(static_cast<char>(byte(random)));
        WriteBytes(path, bytes);
        TextGrid grid = GridOf(kAcGridRows, "old");
        ScriptedPrompter prompter;
        const bool endsInsideRow = length % 40 != 0;
        EXPECT_EQ(drive::LoadDiagramFileNamed(grid, prompter, path),
            endsInsideRow ? DiagramLoad::ReadError : DiagramLoad::Loaded)
            << length << " bytes";
        EXPECT_EQ(grid.Cell(1, 1) == "old", endsInsideRow) << length << " bytes";
    }
    std::string special;
    using Limits = std::numeric_limits<double>;
    for (double v :
        { Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), Limits::denorm_min(), -0.0 })
        drive::AppendDouble(special, v);
    WriteBytes(path, special);
    TextGrid grid = GridOf(kAcGridRows, "old");
    ScriptedPrompter prompter;
    EXPECT_EQ(drive::LoadDiagramFileNamed(grid, prompter, path), DiagramLoad::Loaded);
    EXPECT_THROW(drive::ParseNumber(grid.Cell(1, 1)), drive::ConversionError);
    EXPECT_EQ(grid.Cell(1, 5), "0");
}

} // namespace
