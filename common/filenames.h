#pragma once

#include <string>

namespace drive {

// The extension of a file name: from its last full stop after the last folder separator, or
// empty.
std::string FileExtension(const std::string& name);

// The name a file is saved under: the chosen name unchanged when its extension, upper-cased,
// is `extension` upper-cased; otherwise the name with `extension` appended ("cycle.TAH" stays,
// "cycle" becomes "cycle.tah", "motor.txt" becomes "motor.txt.dpt").
std::string WithExtension(const std::string& name, const std::string& extension);

} // namespace drive
