/*
 * Writes the load diagram editor's chart picture as one file and turns an unencoded picture or a
 * failed write into the program's "not saved" notice.
 */
#include "dcdrive/data/chartpicture.h"

#include "common/filebytes.h"
#include "dcdrive/data/tachogrid.h"

namespace dcdrive {
namespace {

// The program's "not saved" message with the reason.
std::string NotSavedMessage(const std::string& chosen, const std::string& reason)
{
    // The reason follows the file name after a carriage return.
    return "Ошибка при сохранении файла " + chosen + "\r" + reason;
}

} // namespace

bool SaveChartPicture(const std::string& chosen, const std::string& bitmap, drive::Prompter& prompter)
{
    // An empty byte string is the window's sign that encoding failed; nothing is written, so an
    // older file stays.
    if (bitmap.empty()) {
        prompter.ShowNotice(NotSavedMessage(chosen, "рисунок не удалось построить"));
        return false;
    }
    try {
        drive::WriteFileAtomically(ChartPictureFileName(chosen), bitmap);
    } catch (const drive::FileIoError& error) {
        prompter.ShowNotice(NotSavedMessage(chosen, error.what()));
        return false;
    }
    return true;
}

} // namespace dcdrive
