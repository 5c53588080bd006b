/*
 * Finds cut-off texts in a window by measuring each visible label, captioned button and group-box
 * title against its own control's size, and each control that reaches beyond its parent.
 * CutOffTextsWhenShown shows the window first. ApplicationFontSize sets a larger application font
 * for the check. AddFontAndWindowRows builds the data rows that pair each font size with each
 * window.
 */
#include "tests/support/ui/textfit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

namespace uitest {

namespace {

// The name a failure line gives a control: its object name, else its text.
QString Named(const QWidget* widget, const QString& text)
{
    const QString name = widget->objectName();
    // A control named "saveButton" with the text "Save" gives "saveButton «Save»"; an unnamed one
    // gives "«Save»".
    return (name.isEmpty() ? QString() : name + QStringLiteral(" ")) + QStringLiteral("«%1»").arg(text);
}

bool Shown(const QWidget* widget, const QWidget* window)
{
    // Visible relative to the window and not collapsed to zero width or height.
    return widget->isVisibleTo(window) && widget->width() > 0 && widget->height() > 0;
}

} // namespace

QStringList CutOffTexts(QWidget* window)
{
    // Polishing the window and activating its layout give the controls their sizes even before the
    // window is shown.
    window->ensurePolished();
    if (QLayout* layout = window->layout())
        layout->activate();
    QStringList problems;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Rich-text and word-wrapped labels lay out differently from plain lines and are not
        // measured.
        if (!Shown(label, window) || label->text().isEmpty() || label->textFormat() == Qt::RichText
            || label->wordWrap())
            continue;
        const QFontMetrics metrics(label->font());
        const QStringList lines = label->text().split(u'\n');
        for (const QString& line : lines) {
            if (metrics.horizontalAdvance(line) > label->contentsRect().width())
                problems.append(QStringLiteral("label cut off: ") + Named(label, line));
        }
        // Three lines with a height of 15 and a line spacing of 17 need 15 + 2 × 17 = 49 pixels.
        if (metrics.height() + (lines.size() - 1) * metrics.lineSpacing() > label->contentsRect().height())
            problems.append(QStringLiteral("label lines cut off: ") + Named(label, label->text()));
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // Other buttons, such as tool buttons, are not checked.
        const bool captioned = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)
            || qobject_cast<QPushButton*>(button);
        if (!captioned || !Shown(button, window) || button->text().isEmpty())
            continue;
        // A push button's own size hint has a style's minimum width; its caption needs only the
        // text's width and the frame.
        QSize needed = button->sizeHint();
        if (qobject_cast<QPushButton*>(button)) {
            const QFontMetrics metrics(button->font());
            // The 4 pixels allow for the frame.
            needed = QSize(metrics.horizontalAdvance(button->text()) + 4, metrics.height());
        }
        if (needed.width() > button->width() || needed.height() > button->height())
            problems.append(QStringLiteral("button cut off: ") + Named(button, button->text()));
    }
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        if (!Shown(box, window) || box->title().isEmpty())
            continue;
        // The title is measured against the width of the whole box.
        if (QFontMetrics(box->font()).horizontalAdvance(box->title()) > box->width())
            problems.append(QStringLiteral("group title cut off: ") + Named(box, box->title()));
    }
    // A control shows only inside its parent (the contents of scrolled areas excepted).
    for (QWidget* child : window->findChildren<QWidget*>()) {
        QWidget* parent = child->parentWidget();
        if (!Shown(child, window) || child->isWindow() || !parent
            || qobject_cast<QAbstractScrollArea*>(parent->parentWidget()))
            continue;
        if (!parent->rect().contains(child->geometry()))
            problems.append(QStringLiteral("beyond its parent: ") + child->metaObject()->className()
                + QStringLiteral(" ") + child->objectName());
    }
    return problems;
}

void AddFontAndWindowRows(const std::vector<const char*>& windows)
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("window");
    // Every window gets a row at the default font, then again at 11 pt, named for example "11 pt:
    // " followed by its name.
    for (const int pointSize : { 0, 11 }) {
        for (std::size_t k = 0; k < windows.size(); ++k) {
            const QString name
                = (pointSize == 0 ? QStringLiteral("default font: ") : QStringLiteral("11 pt: "))
                + QString::fromUtf8(windows[k]);
            QTest::newRow(name.toUtf8().constData()) << pointSize << static_cast<int>(k);
        }
    }
}

QStringList CutOffTextsWhenShown(QWidget* window)
{
    window->show();
    // The check needs real geometry, so a window that is never exposed gives a single problem
    // line.
    if (!QTest::qWaitForWindowExposed(window))
        return { QStringLiteral("the window was not shown") };
    const QStringList problems = CutOffTexts(window);
    window->hide();
    return problems;
}

ApplicationFontSize::ApplicationFontSize(int pointSize)
    : previous_(QApplication::font())
{
    if (pointSize > 0) {
        QFont larger = previous_;
        larger.setPointSize(pointSize);
        QApplication::setFont(larger);
    }
}

ApplicationFontSize::~ApplicationFontSize()
{
    QApplication::setFont(previous_);
}

} // namespace uitest
