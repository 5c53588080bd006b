#include "common/recentfiles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

Names Numbered(int first, int last)
{
    Names names;
    for (int k = first; k >= last; --k)
        names.push_back("/f/" + std::to_string(k) + ".tah");
    return names;
}

TEST(RecentFiles, NewestFirstEachOnceAtMostEight)
{
    drive::RecentFiles recent;
    for (int k = 1; k <= 10; ++k)
        recent.Add("/f/" + std::to_string(k) + ".tah");
    EXPECT_EQ(recent.names(), Numbered(10, 3));

    // A file opened again moves to the front instead of appearing twice.
    recent.Add("/f/5.tah");
    const Names reopened { "/f/5.tah", "/f/10.tah", "/f/9.tah", "/f/8.tah", "/f/7.tah", "/f/6.tah",
        "/f/4.tah", "/f/3.tah" };
    EXPECT_EQ(recent.names(), reopened);

    recent.Add("");
    EXPECT_EQ(recent.names(), reopened);
}

TEST(RecentFiles, RemoveAndClear)
{
    drive::RecentFiles recent(Numbered(3, 1));
    recent.Remove("/f/2.tah");
    EXPECT_EQ(recent.names(), Names({ "/f/3.tah", "/f/1.tah" }));
    recent.Remove("/f/none.tah");
    EXPECT_EQ(recent.names().size(), 2u);
    recent.Clear();
    EXPECT_TRUE(recent.names().empty());
}

// A list read back from the settings keeps its order but not what the rules never let in.
TEST(RecentFiles, StoredListIsTidied)
{
    Names stored = Numbered(12, 1);
    stored.insert(stored.begin() + 1, "");
    stored.insert(stored.begin() + 2, "/f/12.tah");
    EXPECT_EQ(drive::RecentFiles(stored).names(), Numbered(12, 5));
}

TEST(RecentFiles, MissingFileMessageNamesIt)
{
    EXPECT_EQ(drive::RecentFileMissingMessage("/f/cycle.tah"),
        "Файл /f/cycle.tah не найден.\rОн удален из списка недавних файлов.");
}

} // namespace
