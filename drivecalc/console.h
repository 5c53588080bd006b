#pragma once

#include <iosfwd>

namespace drivecalc {

// The streams of a run: the answers read with "--answers -", the output (reports, JSON) and
// the messages (notices, errors, the transcript). The program passes its standard streams;
// tests and fuzz targets pass string streams.
struct Console {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

} // namespace drivecalc
