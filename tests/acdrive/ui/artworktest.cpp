// The pictures of acdrive come from its resources: every tool button glyph, the program icon and
// the splash picture draw something at the sizes shown.

#include "acdrive/ui/artwork.h"

#include "tests/support/ui/pictures.h"

#include <QTest>

using acdrive::ui::Glyph;

class ArtworkTest : public QObject {
    Q_OBJECT
private slots:
    void everyPictureIsDrawn();
};

void ArtworkTest::everyPictureIsDrawn()
{
    for (int glyph = 0; glyph <= static_cast<int>(Glyph::Catalogue); ++glyph) {
        const QString problem = uitest::IconProblem(acdrive::ui::GlyphIcon(static_cast<Glyph>(glyph)), 24);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("glyph %1: %2").arg(glyph).arg(problem)));
    }
    for (const int size : { 16, 32, 64 })
        QCOMPARE(uitest::IconProblem(acdrive::ui::ProgramIcon(), size), QString());
    QCOMPARE(uitest::PictureProblem(acdrive::ui::SplashPicture(QSize(359, 291)), 359, 291), QString());
}

QTEST_MAIN(ArtworkTest)
#include "artworktest.moc"
