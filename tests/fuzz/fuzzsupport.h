#pragma once

// Helpers of the fuzz targets: the loaders read named files, so each input is written to a
// scratch file first; prompts are answered without ever waiting; and the checks that nothing a
// run stores or prints is a number that is not finite (a finding ends the process).

#include "acdrive/data/workingdata.h"
#include "common/prompter.h"
#include "dcdrive/data/workingdata.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// The input in a file of its own in the temporary folder, removed when the object goes, so a
// fuzzing run leaves nothing behind.
class ScratchFile {
public:
    ScratchFile(const std::uint8_t* data, std::size_t size, const char* suffix);
    ScratchFile(const std::string& bytes, const char* suffix);
    ~ScratchFile();

    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// A prompter that answers numbers with "1", choices with the first option and Yes/No with No.
class QuietPrompter : public drive::Prompter {
public:
    std::string AskNumber(const std::string&) override { return "1"; }
    bool AskChoice(const std::string&, const std::string&, const std::string&) override { return true; }
    bool AskYesNo(const std::string&) override { return false; }
    void ShowNotice(const std::string&) override { }
};

// A finding unless the value is finite.
void RequireFinite(double value);

// A finding when a printed line shows a number that is not finite ("NAN", "INF", "-INF", as
// the number formats write them).
void RequireFiniteLines(const std::vector<std::string>& lines);

// A finding when what an AC run stored is not finite: the figures of stretches 1 .. `finished`
// and every method results table.
void RequireFiniteAcResults(const acdrive::AcWorkingData& data, int finished);

// A finding when a figure of a DC calculation is not finite: the motor's derived quantities,
// the system constants, the stretch arrays, the totals and the cycle results.
void RequireFiniteDcResults(const dcdrive::DcWorkingData& data);

// A finding when a JSON text writes null (a number that was not finite) inside a member `key`
// whose value is a flat array or object of figures ("stretches", "motor", ...).
void RequireNoNullFigures(const std::string& json, const std::string& key);

} // namespace fuzz
