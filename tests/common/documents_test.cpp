/*
 * Checks that the kind of a document follows from its file's extension alone, whatever the letter
 * case, the folder or the letters of the name.
 */
#include "common/documents.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using drive::DocumentKind;

struct KindCase {
    std::string file;
    DocumentKind kind;
};

void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.file;
}

class DocumentKindTest : public ::testing::TestWithParam<KindCase> { };

TEST_P(DocumentKindTest, ExtensionTellsTheLoad)
{
    EXPECT_EQ(drive::KindOfDocument(GetParam().file), GetParam().kind) << GetParam().file;
}

// Only a dotted last extension counts: "cycle.tah.bak", a bare "tah", a path ending in "/mot" and
// an empty name are all Other.
INSTANTIATE_TEST_SUITE_P(Table, DocumentKindTest,
    ::testing::Values(KindCase { "/home/u/cycle.tah", DocumentKind::Diagram },
        KindCase { "CYCLE.TAH", DocumentKind::Diagram },
        KindCase { "motor.Mot", DocumentKind::InductionMotor },
        KindCase { "/data/dc motor.dpt", DocumentKind::DcMotor },
        KindCase { "папка/тахограмма.tah", DocumentKind::Diagram },
        KindCase { "chart.bmp", DocumentKind::Other }, KindCase { "cycle.tah.bak", DocumentKind::Other },
        KindCase { "tah", DocumentKind::Other }, KindCase { "/a/mot", DocumentKind::Other },
        KindCase { "", DocumentKind::Other }));

} // namespace
