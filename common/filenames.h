#pragma once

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

} // namespace drive
