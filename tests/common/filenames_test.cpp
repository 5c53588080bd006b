#include "common/filenames.h"
#include "tests/support/testsupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// What a dialog makes of the CP1251 names below: every byte outside ASCII is U+FFFD.
std::string Lossy(const std::string& bytes)
{
    std::string text;
    for (char c : bytes)
        text += static_cast<unsigned char>(c) < 0x80 ? std::string(1, c) : std::string("\xEF\xBF\xBD");
    return text;
}

void Touch(const std::string& path)
{
    std::ofstream(path, std::ios::binary) << "x";
}

// A folder "Архив" and files "Тахо.tah", "Ток.tah", "Мот.tah" named in CP1251 (the last two show
// alike in a dialog: three U+FFFD), and a UTF-8 name. The name the dialog gives back is mapped to
// the one entry it shows; a name shown by two entries, or by none, stays as given.
TEST(DialogFileName, LossyPartsAreTheEntriesTheyShow)
{
    const std::string dir = drivetest::ScratchDir();
    const std::string archive = "\xC0\xF0\xF5\xE8\xE2"; // "Архив"
    const std::string tacho = "\xD2\xE0\xF5\xEE.tah"; // "Тахо.tah"
    fs::create_directory(dir + "/" + archive);
    Touch(dir + "/" + archive + "/" + tacho);
    Touch(dir + "/\xD2\xEE\xEA.tah"); // "Ток.tah"
    Touch(dir + "/\xCC\xEE\xF2.tah"); // "Мот.tah"
    Touch(dir + "/цикл.tah");

    struct Case {
        std::string chosen;
        std::string expected;
    };
    const Case cases[] = {
        { dir + "/" + Lossy(archive) + "/" + Lossy(tacho), dir + "/" + archive + "/" + tacho },
        { dir + "/" + Lossy(archive) + "/new.tah", dir + "/" + archive + "/new.tah" },
        { dir + "/цикл.tah", dir + "/цикл.tah" },
        { dir + "/" + Lossy("\xD2\xEE\xEA.tah"), dir + "/" + Lossy("\xD2\xEE\xEA.tah") },
        { dir + "/" + Lossy("\xD2\xE0.tah"), dir + "/" + Lossy("\xD2\xE0.tah") },
    };
    for (const Case& c : cases)
        EXPECT_EQ(drive::DialogFileName(c.chosen, Lossy), c.expected) << c.chosen;

    // A relative name is looked up from the working folder.
    const fs::path working = fs::current_path();
    fs::current_path(dir);
    EXPECT_EQ(drive::DialogFileName(Lossy(archive) + "/" + Lossy(tacho), Lossy), archive + "/" + tacho);
    fs::current_path(working);
}

} // namespace
