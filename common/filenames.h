#pragma once

#include <functional>
#include <string>

namespace drive {

// The extension of a file name: from its last full stop after the last folder separator, or
// empty.
std::string FileExtension(const std::string& name);

// Whether the name's extension (FileExtension) is `extension`, letter case aside (ASCII):
// "CYCLE.TAH" has the extension ".tah".
bool HasExtension(const std::string& name, const std::string& extension);

// The name a file is saved under: the chosen name unchanged when it has the extension
// (HasExtension); otherwise the name with `extension` appended ("cycle.TAH" stays,
// "cycle" becomes "cycle.tah", "motor.txt" becomes "motor.txt.dpt").
std::string WithExtension(const std::string& name, const std::string& extension);

// How a file dialog shows a name's bytes: as UTF-8 text, decoded the way the dialog decodes
// names (a byte that is not part of a UTF-8 character becomes U+FFFD).
using NameDecoding = std::function<std::string(const std::string& bytes)>;

// The name of the file a file dialog meant. The dialog decodes names lossily, so a folder or
// file whose name is not UTF-8 (a name in CP1251 from an old archive) comes back with U+FFFD
// in place of its bytes and names no file. Each part of `chosen` that does not exist as given
// is replaced by the one entry of its folder whose decoding is that part; a part that no entry,
// or more than one, decodes to ends the search, and the rest stays as given (a new file to
// save, or a name that then fails to open with the program's read-error message).
std::string DialogFileName(const std::string& chosen, const NameDecoding& decode);

} // namespace drive
