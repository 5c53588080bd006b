/*
 * Turns the names a file dialog hands back into names of real files, and tests and adds
 * extensions. DialogFileName walks the chosen path one part at a time: a part that exists is kept,
 * and a part that doesn't is swapped for the one entry of the folder built so far that decodes to
 * it (EntryShownAs). The first part with no single match ends the walk, and the rest of the name
 * is appended as given.
 */
#include "common/filenames.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace drive {
namespace {

std::string UpperAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

namespace fs = std::filesystem;

// Whether `path` names a directory entry (a dangling symbolic link counts).
bool EntryExists(const std::string& path)
{
    // On any error symlink_status reports an unknown or missing type, so a path that can't be
    // examined counts as absent.
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// The one entry of `folder` whose name decodes to `shown`; nullopt when none or several do, or
// when the folder cannot be read.
std::optional<std::string> EntryShownAs(
    const std::string& folder, const std::string& shown, const NameDecoding& decode)
{
    std::error_code error;
    // An empty folder, from a relative first part, is read as the current folder.
    fs::directory_iterator entry(folder.empty() ? "." : folder, error);
    std::optional<std::string> found;
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().native();
        if (decode(name) != shown)
            continue;
        // A second match makes the part ambiguous, so nothing is chosen.
        if (found)
            return std::nullopt;
        found = name;
    }
    // A read that fails partway discards any match found so far.
    if (error)
        return std::nullopt;
    return found;
}

} // namespace

std::string DialogFileName(const std::string& chosen, const NameDecoding& decode)
{
    if (chosen.empty() || EntryExists(chosen))
        return chosen;
    std::string resolved;
    std::size_t start = 0;
    // `<=` lets a trailing slash yield a final empty part, which is kept, so "a/" stays "a/".
    while (start <= chosen.size()) {
        const std::size_t slash = std::min(chosen.find('/', start), chosen.size());
        const std::string part = chosen.substr(start, slash - start);
        const std::string folder = resolved;
        if (start > 0)
            resolved += '/';
        // An empty part comes from a leading or doubled slash and is kept as is. For "/x", the
        // first part is empty, `resolved` becomes "/", and "x" is then looked up in "/" rather
        // than "".
        if (part.empty() || EntryExists(resolved + part)) {
            resolved += part;
        } else if (const std::optional<std::string> entry
            = EntryShownAs(folder.empty() && start > 0 ? "/" : folder, part, decode)) {
            resolved += *entry;
        } else {
            return resolved + chosen.substr(start);
        }
        start = slash + 1;
    }
    return resolved;
}

std::string FileExtension(const std::string& name)
{
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos)
        return {};
    const std::size_t slash = name.find_last_of('/');
    // A dot before the last slash belongs to a folder: "v1.2/cycle" has no extension.
    if (slash != std::string::npos && slash > dot)
        return {};
    return name.substr(dot);
}

bool HasExtension(const std::string& name, const std::string& extension)
{
    return UpperAscii(FileExtension(name)) == UpperAscii(extension);
}

std::string WithExtension(const std::string& name, const std::string& extension)
{
    if (HasExtension(name, extension))
        return name;
    return name + extension;
}

} // namespace drive
