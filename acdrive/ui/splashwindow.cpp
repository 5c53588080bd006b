/*
 * A frameless modal dialog that shows a painted picture with three yellow title lines and a
 * closing hint laid over it, and closes on any mouse press. The picture is made in paintEvent and
 * is remade only when the window's size differs from it. The labels let mouse events through to
 * the dialog, and the window is centred on the screen each time it is shown.
 */
#include "acdrive/ui/splashwindow.h"

#include "acdrive/data/windowtexts.h"
#include "acdrive/ui/artwork.h"
#include "common/ui/placement.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>

namespace acdrive::ui {
namespace {

// Mouse events pass through the label, so a press on the text also reaches mousePressEvent and
// closes the window; with no background fill, the painted picture shows behind the text.
QLabel* OverlayLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAutoFillBackground(false);
    return label;
}

void SetTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("SplashWindow"));
    setWindowIcon(ProgramIcon());
    // Must come before the labels, whose geometry below is taken from width() and height().
    setFixedSize(359, 291);
    setModal(true);

    QFont titleFont(QStringLiteral("DejaVu Serif"));
    titleFont.setStyleHint(QFont::Serif);
    titleFont.setBold(true);
    titleFont.setPixelSize(16);
    const char* titles[] = { kSplashTitle1, kSplashTitle2, kSplashTitle3 };
    const char* names[] = { "Label1", "Label2", "Label3" };
    for (int k = 0; k < 3; ++k) {
        QLabel* title = OverlayLabel(this, names[k], titles[k]);
        title->setFont(titleFont);
        SetTextColour(title, QColor(255, 255, 0));
        // Rows start at y 14, 38 and 62, each 22 pixels high, leaving 2 pixels between lines.
        title->setGeometry(0, 14 + 24 * k, width(), 22);
    }
    QLabel* hint = OverlayLabel(this, "Label4", kSplashCloseHint);
    QFont hintFont = font();
    hintFont.setPixelSize(11);
    hint->setFont(hintFont);
    SetTextColour(hint, QColor(200, 212, 240));
    // With the fixed height of 291, the hint sits at y 269, 16 pixels high, 6 above the bottom
    // edge.
    hint->setGeometry(0, height() - 22, width(), 16);
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    // With a fixed size, this makes the picture on the first paint only.
    if (picture_.size() != size())
        picture_ = SplashPicture(size());
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void SplashWindow::mousePressEvent(QMouseEvent*)
{
    // Ends the modal dialog as accepted; the mouse event itself is not used.
    accept();
}

void SplashWindow::showEvent(QShowEvent* event)
{
    // Centred after the base class has handled the show.
    QDialog::showEvent(event);
    drive::ui::CentreOnScreen(this);
}

} // namespace acdrive::ui
