// The folder only the program's user may enter (secrets, the web socket, the
// certificate, the cached binaries): each rule of the check refuses what
// only it refuses, and an own folder passes, closed to others.
#include "common/base/PrivateDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>

#include "tests/support/TempDir.h"

namespace private_directory_test {

/// The mode of the entry at path, not following a link; 0 when missing.
mode_t modeOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(PrivateDirectory, EachRuleRefusesWhatOnlyItRefuses) {
    const struct {
        const char* what;
        std::function<void(const std::string& path, const TempDir& dir)> plant;
        std::string refusal;  ///< empty: the folder is made private
        mode_t modeAfter;     ///< of the entry at the path, not followed
    } rows[] = {
        {"missing: made", [](const std::string&, const TempDir&) {}, "", 0700},
        {"missing with missing parents: made",
         [](const std::string& path, const TempDir&) {
             ASSERT_EQ(0, ::rmdir(boost::filesystem::path(path).parent_path().c_str()));
         },
         "", 0700},
        {"own and private",
         [](const std::string& path, const TempDir&) { ASSERT_EQ(0, ::mkdir(path.c_str(), 0700)); },
         "", 0700},
        {"own, open to others: closed",
         [](const std::string& path, const TempDir&) {
             ASSERT_EQ(0, ::mkdir(path.c_str(), 0700));
             ASSERT_EQ(0, ::chmod(path.c_str(), 0757));
         },
         "", 0700},
        {"another user's, private to that user",
         [](const std::string& path, const TempDir&) {
             ASSERT_EQ(0, ::mkdir(path.c_str(), 0700));
             ASSERT_EQ(0, ::chown(path.c_str(), 65534, 65534));
         },
         "it belongs to user id 65534", 0700},
        {"another user's, open to others: left as it is",
         [](const std::string& path, const TempDir&) {
             ASSERT_EQ(0, ::mkdir(path.c_str(), 0700));
             ASSERT_EQ(0, ::chmod(path.c_str(), 0777));
             ASSERT_EQ(0, ::chown(path.c_str(), 65534, 65534));
         },
         "it belongs to user id 65534", 0777},
        {"a link to an own private folder",
         [](const std::string& path, const TempDir& dir) {
             ASSERT_EQ(0, ::mkdir(dir.file("real").c_str(), 0700));
             ASSERT_EQ(0, ::symlink(dir.file("real").c_str(), path.c_str()));
         },
         "it is a symbolic link", 0777},
        {"a regular file",
         [](const std::string& path, const TempDir& dir) {
             dir.write("place/private", "");
             ASSERT_EQ(0, ::chmod(path.c_str(), 0600));
         },
         std::strerror(ENOTDIR), 0600},
    };
    for (const auto& row : rows) {
        TempDir dir;
        ASSERT_EQ(0, ::mkdir(dir.file("place").c_str(), 0755));
        const std::string path = dir.file("place/private");
        row.plant(path, dir);
        EXPECT_EQ(row.refusal, make_private_directory(path)) << row.what;
        EXPECT_EQ(row.modeAfter, modeOf(path)) << row.what << ": " << std::oct << modeOf(path);
        struct stat st {};
        if (row.refusal.empty()) {
            ASSERT_EQ(0, ::lstat(path.c_str(), &st)) << row.what;
            EXPECT_TRUE(S_ISDIR(st.st_mode)) << row.what;
            EXPECT_EQ(::geteuid(), st.st_uid) << row.what;
        }
    }
}

}  // namespace private_directory_test
