/*
 * Builds a separate top-level help window whose whole area is a text browser, reading the help
 * page from the program's Qt resources and centred on the screen.
 */
#include "dcdrive/ui/helpwindow.h"

#include "common/ui/placement.h"
#include "dcdrive/data/windowtexts.h"
#include "dcdrive/ui/artwork.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace dcdrive::ui {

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
    // With this off, a clicked link is not handed to the desktop's web browser.
    browser_->setOpenExternalLinks(false);
    browser_->setSource(QUrl(QStringLiteral("qrc:/help/dcdrive-help.html")));
    layout->addWidget(browser_);
    drive::ui::CentreOnScreen(this);
}

} // namespace dcdrive::ui
