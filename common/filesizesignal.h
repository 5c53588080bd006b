#pragma once

namespace drive {

// Ignores SIGXFSZ, which the system sends a process writing past its file-size limit
// (`ulimit -f`) and which would end it mid-save: the write then fails with EFBIG instead, and a
// save takes its ordinary failed path (the old file kept, the temporary file removed, the
// program's "not saved" message). Both desktop programs and drivecalc call it at start.
void IgnoreFileSizeSignal();

} // namespace drive
