/*
 * Wraps the whole-file write and read in the programs' failure handling. A failed write becomes a
 * notice and false, and a read that breaks after opening becomes an empty, opened file.
 */
#include "common/filesave.h"

#include "common/errors.h"
#include "common/filebytes.h"

namespace drive {

bool WriteChosenFile(const std::string& path, const std::string& chosen, const std::string& bytes,
    FileDialogs& dialogs, Prompter& prompter, NotSavedMessage notSaved)
{
    try {
        WriteFileAtomically(path, bytes);
    } catch (const FileIoError& error) {
        // With no message function, the caller handles the error itself.
        if (!notSaved)
            throw;
        prompter.ShowNotice(notSaved(path, chosen, error.what()));
        return false;
    }
    // Only a completed write reaches the recent files.
    dialogs.FileUsed(path);
    return true;
}

bool ReadFileOrNothing(const std::string& path, std::string& bytes, std::size_t limit)
{
    try {
        return ReadFileBytes(path, bytes, limit);
    } catch (const FileIoError&) {
        bytes.clear();
        // The file did open, so true, with nothing of it kept.
        return true;
    }
}

} // namespace drive
