/*
 * Turns local files dragged onto a main window into absolute path strings that keep each name's
 * exact bytes, and hands them to the program after the drop is over. DroppedFiles percent-decodes
 * each local URL's path, turns the bytes into text with FileNameText (decoding through
 * Utf8Length), then makes it absolute with AbsolutePath; FileNameBytes turns such text back into
 * the bytes. FileDropTarget filters its window's drag and drop events, and PassDropsToWindow stops
 * a view and its children from taking drops, so drops land on the window.
 */
#include "common/ui/filedrops.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace drive::ui {

QString AbsolutePath(const QString& name)
{
    // ".." after a symbolic link to a folder leads where the link points, not back to the
    // folder that holds the link: a name with ".." parts is left for the system to resolve.
    const QString absolute = QDir::isAbsolutePath(name) ? name : QDir::currentPath() + u'/' + name;
    if (absolute.split(u'/').contains(QStringLiteral("..")))
        return absolute;
    return QDir::cleanPath(absolute);
}

namespace {

// The length of the valid UTF-8 sequence at `at`, 0 when none starts there (a stray continuation
// byte, an overlong form, a surrogate, a value beyond U+10FFFF, a cut sequence).
std::size_t Utf8Length(const std::string& bytes, std::size_t at, char32_t& value)
{
    // The lead byte gives the length and the least value that length may hold. Example: C3 A9
    // gives (0x03 << 6) | 0x29 = 0xE9 with length 2, while C0 80 decodes to 0, below 0x80, and is
    // refused as overlong.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        value = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, least = 0x80, value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, least = 0x800, value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, least = 0x10000, value = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the bytes is refused.
    if (at + length > bytes.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (byte(at + k) & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString FileNameText(const std::string& bytes)
{
    QString text;
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t value = 0;
        const std::size_t length = Utf8Length(bytes, at, value);
        if (length == 0) {
            // Only a byte of 0x80 or more can be refused here, since ASCII always decodes, so it
            // lands in U+DC80 .. U+DCFF: a lone 0xE9 becomes U+DCE9.
            text.append(QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[at]))));
            ++at;
            continue;
        }
        text.append(QString::fromUcs4(&value, 1));
        at += length;
    }
    return text;
}

std::string FileNameBytes(const QString& text)
{
    std::string bytes;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const char16_t unit = text[k].unicode();
        const bool paired
            = QChar::isHighSurrogate(unit) && k + 1 < text.size() && text[k + 1].isLowSurrogate();
        // A lone unit in that range gives its byte back: U+DCE9 becomes 0xE9.
        if (!paired && unit >= 0xDC80 && unit <= 0xDCFF) {
            bytes.push_back(static_cast<char>(unit - 0xDC00));
            continue;
        }
        // Any other unit is encoded with toUtf8, a surrogate pair as one character, after which
        // the loop skips the pair's low half.
        const QByteArray utf8 = QString(text.constData() + k, paired ? 2 : 1).toUtf8();
        bytes.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        if (paired)
            ++k;
    }
    return bytes;
}

QStringList DroppedFiles(const QMimeData* data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        // URLs that are not local files are skipped.
        if (url.isLocalFile())
            // The path's bytes as the URL carries them (percent-encoded): toLocalFile would turn a
            // name that is not UTF-8 into replacement characters.
            files.append(AbsolutePath(FileNameText(
                QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString())));
    }
    return files;
}

FileDropTarget::FileDropTarget(QWidget* window, Open open)
    : QObject(window)
    , window_(window)
    , open_(std::move(open))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    // Events of other objects are passed on untouched.
    if (watched != window_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        // Enter and move are accepted only when the drag carries a local file; returning true
        // keeps the window from handling them itself.
        if (DroppedFiles(drag->mimeData()).isEmpty())
            drag->ignore();
        else
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = DroppedFiles(drop->mimeData());
        // A drop with no local files is consumed and does nothing.
        if (files.isEmpty())
            return true;
        drop->acceptProposedAction();
        // The zero timer calls open_ once control is back in the event loop, with its own copy of
        // the list; as the timer is tied to this object, the call is dropped if the target is
        // destroyed first.
        QTimer::singleShot(0, this, [this, files] { open_(files); });
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

void PassDropsToWindow(QWidget* view)
{
    view->setAcceptDrops(false);
    // findChildren searches all levels below the view, not only its direct children.
    for (QWidget* part : view->findChildren<QWidget*>())
        part->setAcceptDrops(false);
}

} // namespace drive::ui
