/*
 * Backs the fuzz targets: ScratchFile writes an input to a uniquely named file that its destructor
 * deletes, and the Require checks call abort on the first figure that is not finite, whether it
 * comes from stored arrays, printed lines or JSON text.
 */
#include "tests/fuzz/fuzzsupport.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace fuzz {

ScratchFile::ScratchFile(const std::uint8_t* data, std::size_t size, const char* suffix)
{
    const char* folder = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp; mkstemps replaces the six X's and keeps the
    // suffix, so the name keeps its extension.
    name_ = std::string(folder && *folder ? folder : "/tmp") + "/drivecalc-fuzz-XXXXXX" + suffix;
    const int fd = ::mkstemps(name_.data(), static_cast<int>(std::strlen(suffix)));
    if (fd < 0)
        std::abort();
    std::size_t done = 0;
    // write may take only part of the bytes, so the loop goes on from where it stopped; a failed
    // write aborts, since the target cannot run without its file.
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0)
            std::abort();
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

ScratchFile::ScratchFile(const std::string& bytes, const char* suffix)
    : ScratchFile(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), suffix)
{
}

ScratchFile::~ScratchFile()
{
    ::unlink(name_.c_str());
}

void RequireFinite(double value)
{
    if (!std::isfinite(value))
        std::abort();
}

void RequireFiniteLines(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        // Plain substring search for upper-case text, so "-INF" is caught by "INF" as well.
        if (line.find("NAN") != std::string::npos || line.find("INF") != std::string::npos)
            std::abort();
    }
}

void RequireFiniteAcResults(const acdrive::AcWorkingData& data, int finished)
{
    // Stretches are numbered from 1; a finished of 0 or less checks no stretch, and no index goes
    // past kArraySize.
    for (int i = 1; i <= finished && i <= acdrive::kArraySize; ++i) {
        const auto at = static_cast<std::size_t>(i);
        for (double value : { data.stretchEfficiency[at], data.stretchPowerFactor[at],
                 data.stretchActivePower[at], data.stretchReactivePower[at], data.stretchShaftPower[at],
                 data.stretchLosses[at], data.stretchAddedResistance[at] })
            RequireFinite(value);
    }
    for (const acdrive::MethodResultTable& table : data.methodResults) {
        for (const auto& row : table.rows) {
            for (double value : row)
                RequireFinite(value);
        }
    }
}

void RequireFiniteDcResults(const dcdrive::DcWorkingData& d)
{
    for (double value : { d.emfCoefficient, d.idealNoLoadSpeed, d.nominalTorque, d.allowedAcceleration,
             d.staticCurrent, d.staticCurrentRatio, d.staticLoadLosses, d.circuitResistance,
             d.fieldTimeConstant, d.mechTimeConstant, d.motorStiffness, d.converterLosses, d.fieldPower,
             d.nominalConstantLosses, d.transientTime, d.rampFactor, d.totalLoss, d.sumI2t, d.sumBetaT,
             d.totalEnergy, d.cycleWorkTime, d.pauseTime, d.efficiency, d.heatingCurrent, d.actualDutyFactor,
             d.dutyCorrection, d.equivalentCurrent, d.dutyDeviation })
        RequireFinite(value);
    for (const dcdrive::DcArray* array : { &d.stretchLoss, &d.stretchStaticLoss, &d.stretchCrossLoss,
             &d.stretchCurrent, &d.stretchI2t, &d.stretchTorque, &d.stretchPower, &d.stretchTime }) {
        for (double value : *array)
            RequireFinite(value);
    }
}

void RequireNoNullFigures(const std::string& json, const std::string& key)
{
    const std::string member = "\"" + key + "\":";
    // Every occurrence of the key is checked; a match needs the colon right after the closing
    // quote.
    for (std::size_t at = json.find(member); at != std::string::npos; at = json.find(member, at + 1)) {
        const std::size_t open = at + member.size();
        if (open >= json.size() || (json[open] != '[' && json[open] != '{'))
            continue;
        // The first closing bracket of the same kind ends the value, so only flat values are
        // covered: for [{"a":null}] the text up to ']' holds ":null" and aborts. When nothing
        // closes it, the rest of the text is searched.
        const std::size_t close = json.find(json[open] == '[' ? ']' : '}', open);
        if (json.substr(open, close - open).find(":null") != std::string::npos)
            std::abort();
    }
}

} // namespace fuzz
