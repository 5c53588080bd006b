// Runs a fuzz target's entry on every file of the folders (or files) given: the seed corpus and
// the inputs that once found a fault, kept as regression cases. Fails when a scratch file of
// the fuzz support is left in the temporary folder afterwards.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void RunFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

// The scratch files in the temporary folders: any in $TMPDIR (a folder of the test's own), and
// in /tmp those named after this process ("drivecalc-fuzz-<pid>.", where a fuzz support that
// ignored $TMPDIR would leave them).
std::set<std::filesystem::path> ScratchFiles()
{
    std::set<std::filesystem::path> found;
    const std::string own = "drivecalc-fuzz-" + std::to_string(::getpid()) + ".";
    const char* tmpdir = std::getenv("TMPDIR");
    for (const std::string& folder : { std::string(tmpdir ? tmpdir : ""), std::string("/tmp") }) {
        std::error_code error;
        if (folder.empty() || !std::filesystem::is_directory(folder, error))
            continue;
        const bool ownFolder = tmpdir && folder == tmpdir;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(ownFolder ? "drivecalc-fuzz-" : own, 0) == 0)
                found.insert(entry.path());
        }
    }
    return found;
}

int main(int argc, char** argv)
{
    // Files of an earlier process that had the same number are not this run's.
    const std::set<std::filesystem::path> before = ScratchFiles();
    int runs = 0;
    for (int k = 1; k < argc; ++k) {
        const std::filesystem::path path(argv[k]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                if (entry.is_regular_file()) {
                    RunFile(entry.path());
                    ++runs;
                }
            }
        } else if (std::filesystem::exists(path)) {
            RunFile(path);
            ++runs;
        }
    }
    std::cout << "replayed " << runs << " inputs\n";
    bool left = false;
    for (const std::filesystem::path& path : ScratchFiles()) {
        if (!before.contains(path)) {
            std::cout << "scratch file left behind: " << path.string() << "\n";
            left = true;
        }
    }
    return runs > 0 && !left ? 0 : 1;
}
