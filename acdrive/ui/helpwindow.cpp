/*
 * A separate top-level window holding a text browser that shows the help page from the program's
 * resources. Links are followed inside the browser instead of being handed to the system.
 */
#include "acdrive/ui/helpwindow.h"

#include "acdrive/data/windowtexts.h"
#include "acdrive/ui/artwork.h"
#include "common/ui/placement.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace acdrive::ui {

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QString::fromUtf8(kHelpCaption));
    setWindowIcon(ProgramIcon());
    resize(720, 560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpText"));
    browser_->setOpenExternalLinks(false);
    browser_->setSource(QUrl(QStringLiteral("qrc:/help/acdrive-help.html")));
    layout->addWidget(browser_);
    // Centring comes after the resize, so it places the window at its 720 by 560 size.
    drive::ui::CentreOnScreen(this);
}

} // namespace acdrive::ui
