// Paths from a package source checked against the folder they are meant for.
#include "installer/downloads/MirrorPath.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "common/base/error.h"
#include "tests/support/TempDir.h"

namespace {

TEST(MirrorPath, OnlyWhatLiesBelowTheFolderIsInside) {
    TempDir dir;
    const std::string folder = dir.file("target");
    ASSERT_EQ(0, ::mkdir(folder.c_str(), 0700));
    // The name begins with the folder's own, so a plain comparison of the beginnings would take
    // target2/f for a path inside target.
    ASSERT_EQ(0, ::mkdir(dir.file("target2").c_str(), 0700));
    // As spelled, etc-link/passwd lies below the folder, but the link leads to /etc: links have to
    // be resolved before the comparison.
    ASSERT_EQ(0, ::symlink("/etc", dir.file("target/etc-link").c_str()));
    const struct {
        std::string path;
        bool inside;
    } rows[] = {
        {folder + "/f", true},
        {folder + "/not/yet/made", true},
        {folder + "/", false},
        {folder, false},
        {folder + "/.", false},
        {folder + "/sub/..", false},
        {dir.file("target2/f"), false},
        {folder + "/../f", false},
        {folder + "/etc-link/passwd", false},
    };
    for (const auto& row : rows) {
        // A refusal arrives as an error; a normal return means that the path was accepted.
        bool refused = false;
        try {
            checkInsideFolder(row.path, folder);
        } catch (const error&) {
            refused = true;
        }
        EXPECT_EQ(row.inside, !refused) << row.path;
    }
}

}  // namespace
