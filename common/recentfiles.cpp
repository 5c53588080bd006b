/*
 * Keeps the recent-file list newest first, with no empty or repeated names, capped at
 * kRecentFileCount. Add goes through Remove, so a reopened name moves to the front instead of
 * appearing twice.
 */
#include "common/recentfiles.h"

#include <algorithm>

namespace drive {

RecentFiles::RecentFiles(const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        if (names_.size() == kRecentFileCount)
            break;
        if (!name.empty() && std::find(names_.begin(), names_.end(), name) == names_.end())
            names_.push_back(name);
    }
}

void RecentFiles::Add(const std::string& name)
{
    if (name.empty())
        return;
    Remove(name);
    names_.insert(names_.begin(), name);
    // After Remove, at most one name can be over the cap, the oldest one at the back.
    if (names_.size() > kRecentFileCount)
        names_.resize(kRecentFileCount);
}

void RecentFiles::Remove(const std::string& name)
{
    names_.erase(std::remove(names_.begin(), names_.end(), name), names_.end());
}

std::string RecentFileMissingMessage(const std::string& name)
{
    return "Файл " + name + " не найден.\rОн удален из списка недавних файлов.";
}

} // namespace drive
