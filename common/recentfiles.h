#pragma once

// The recent files of a desktop program: the files last opened or saved, offered again in the
// file menu. The programs keep the list in their settings; these are its rules.

#include <cstddef>
#include <string>
#include <vector>

namespace drive {

// How many files the list holds.
inline constexpr std::size_t kRecentFileCount = 8;

// The files last opened or saved, newest first, each name once, at most kRecentFileCount.
class RecentFiles {
public:
    // A list as stored: empty names and repeated names are dropped (the first one stays), and
    // the names beyond kRecentFileCount.
    explicit RecentFiles(const std::vector<std::string>& names = {});

    // `name` was opened or saved: it moves to the front (or comes in there), and the oldest
    // name falls off when the list is over its size.
    void Add(const std::string& name);

    // Takes `name` off the list (a file that no longer exists).
    void Remove(const std::string& name);

    void Clear() { names_.clear(); }

    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
};

// The message shown when a file chosen among the recent files no longer exists; the file is
// then taken off the list.
std::string RecentFileMissingMessage(const std::string& name);

} // namespace drive
