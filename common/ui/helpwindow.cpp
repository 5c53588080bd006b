/*
 * Shows one page of the program's resources in a browser that fills a top-level window of its own,
 * centred on the screen when made; ShowInFront shows it, raises it and activates it.
 */
#include "common/ui/helpwindow.h"

#include "common/ui/placement.h"

#include <QIcon>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace drive::ui {

HelpWindow::HelpWindow(const char* caption, const QIcon& icon, const QUrl& source, QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QString::fromUtf8(caption));
    setWindowIcon(icon);
    resize(720, 560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpText"));
    // Links are not handed to the system's browser.
    browser_->setOpenExternalLinks(false);
    browser_->setSource(source);
    layout->addWidget(browser_);
    CentreOnScreen(this);
}

void HelpWindow::ShowInFront()
{
    show();
    raise();
    activateWindow();
}

} // namespace drive::ui
