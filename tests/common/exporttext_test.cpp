#include "common/csvtext.h"
#include "common/exporttext.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Latin look-alikes inside Russian words become Cyrillic; a word with another Latin letter, a
// Latin word and the text between words stay. The Latin letter of each changed case is named
// in its comment; such a case must differ from what it gives, so a slip of the keyboard layout
// in this file cannot pass unseen.
TEST(ExportText, LookAlikesInsideRussianWordsBecomeCyrillic)
{
    struct Case {
        std::string given;
        std::string expected;
        bool changed;
    };
    const Case cases[] = {
        { " pеверс ", " реверс ", true }, // Latin p
        { "Pазгон", "Разгон", true }, // Latin P
        { "R = 2 Oм", "R = 2 Ом", true }, // Latin O: the unit
        { "Cooтношение", "Соотношение", true }, // Latin C, o, o in one word
        { "Bремя,cек", "Время,сек", true }, // Latin B and c: two words, the comma kept
        { "Rд = 0,5 Ом", "Rд = 0,5 Ом", false }, // R has no Cyrillic twin
        { "cos φ", "cos φ", false }, // no Cyrillic letter in the word
        { "P1, Вт", "P1, Вт", false }, // the digit ends the Latin word
        { "\xD1\x81os", "\xD1\x81os", false }, // Cyrillic с before Latin "os": s has no twin
        { "\xC0pе", "\xC0ре", true }, // a stray byte ends a word and is kept; Latin p
        { "", "", false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drive::ExportText(c.given), c.expected) << c.given;
        EXPECT_EQ(c.given != c.expected, c.changed) << c.given;
    }
}

// The CSV writes its fields so; the JSON of drivecalc is checked by its goldens.
TEST(ExportText, CsvFieldsAreWrittenWithCyrillicLetters)
{
    drive::CsvText csv;
    csv.AddRow({ "Pазгон", " pеверс " }); // Latin P and p
    EXPECT_EQ(csv.text(), "\xEF\xBB\xBFРазгон; реверс \r\n");
}

} // namespace
