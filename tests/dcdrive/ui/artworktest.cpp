// The pictures of dcdrive come from its resources: every tool button image, the program icon and
// the about box pictures draw something at the sizes shown.

#include "dcdrive/ui/artwork.h"

#include "tests/support/ui/pictures.h"

#include <QTest>

using dcdrive::ui::ButtonImage;

class ArtworkTest : public QObject {
    Q_OBJECT
private slots:
    void everyPictureIsDrawn();
};

void ArtworkTest::everyPictureIsDrawn()
{
    for (int image = 0; image <= static_cast<int>(ButtonImage::Comparison); ++image) {
        const QString problem
            = uitest::IconProblem(dcdrive::ui::ButtonIcon(static_cast<ButtonImage>(image)), 24);
        QVERIFY2(
            problem.isEmpty(), qPrintable(QStringLiteral("button image %1: %2").arg(image).arg(problem)));
    }
    for (const int size : { 16, 32, 64 })
        QCOMPARE(uitest::IconProblem(dcdrive::ui::ProgramIcon(), size), QString());
    QCOMPARE(uitest::PictureProblem(dcdrive::ui::AboutPicture(), 189, 177), QString());
    QCOMPARE(uitest::PictureProblem(dcdrive::ui::AboutClosePicture(), 41, 22), QString());
}

QTEST_MAIN(ArtworkTest)
#include "artworktest.moc"
