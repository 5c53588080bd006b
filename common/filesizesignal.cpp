/*
 * Makes an oversized write fail with EFBIG instead of ending the process.
 */
#include "common/filesizesignal.h"

#include <csignal>

namespace drive {

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace drive
