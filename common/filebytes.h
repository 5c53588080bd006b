#pragma once

// Byte-level file access shared by the ".tah", ".mot" and ".dpt" files: plain sequences of
// little-endian IEEE 754 doubles without headers.

#include "common/errors.h"

#include <cstddef>
#include <cstdio>
#include <string>

namespace drive {

// The file cannot be created, or an existing file may not be replaced (it is write-protected,
// a folder or not a regular file).
class FileCreateError : public FileIoError {
public:
    using FileIoError::FileIoError;
};

// Appends a double as 8 little-endian bytes.
void AppendDouble(std::string& bytes, double value);

// The double stored at byte `offset` (8 bytes must be there).
double DoubleAt(const std::string& bytes, std::size_t offset);

// Opens a file for reading in binary mode; nullptr when it cannot be opened or is not a
// regular file (a folder, a named pipe, a device, a socket): those are refused without waiting
// on them or reading them.
std::FILE* OpenFileForReading(const std::string& path);

// Whether a regular file of this name exists and can be opened for reading.
bool FileCanBeOpened(const std::string& path);

// Reads a whole file. Returns false when it cannot be opened (see OpenFileForReading); throws
// FileIoError when reading fails after opening. Reads at most `limit` bytes (the rest of a
// longer file is never used).
bool ReadFileBytes(const std::string& path, std::string& bytes, std::size_t limit);

// Writes a file as a whole. The bytes go to a temporary file ".NAME.save-XXXXXX" in the target's
// folder, which takes the old file's owner and group (where the process may set them), its
// permissions and extended attributes (ACLs), is flushed to the disk and renamed over the target;
// the folder is then flushed too, so a crash right after the save cannot lose the new name. An
// existing file is therefore never left half-written, and the temporary file is removed on every
// failure. A symbolic link is followed to the file it points to (created there when the link
// dangles). A file with several hard links, and a writable file in a folder the process may not
// write, are written in place instead (callers convert every value before they write), under an
// advisory lock (flock) and cut to the new length, so that saves at once through two names leave
// one whole version. Throws FileCreateError when the file cannot be created, when an existing one
// is write-protected, a folder or not a regular file (a pipe, a device, a socket), or when links
// loop, and FileIoError when writing fails (a full disk, the file-size limit); the text of either
// is the reason in Russian ("нет места на диске"), for the caller's "not saved" message.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

} // namespace drive
