// The job record is read back only from a regular file that only root can
// have written: each rule refuses what only it refuses, and root's own file
// passes whoever may read it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "installer/install/JobRecord.h"
#include "tests/support/TempDir.h"

namespace job_record_trust_test {

TEST(JobRecordTrust, EachRuleRefusesWhatOnlyItRefuses) {
    JobRecord record;
    record.operation = "upgrade";
    record.product = "vexon";
    record.release = "vexon-18.1";
    const struct {
        const char* what;
        std::function<void(const std::string& path)> spoil;
        bool read;
    } rows[] = {
        {"root's file of mode 0600", [](const std::string&) {}, true},
        {"root's file that others may read",
         [](const std::string& path) { ASSERT_EQ(0, ::chmod(path.c_str(), 0644)); }, true},
        {"root's file the group may write",
         [](const std::string& path) { ASSERT_EQ(0, ::chmod(path.c_str(), 0620)); }, false},
        {"root's file others may write",
         [](const std::string& path) { ASSERT_EQ(0, ::chmod(path.c_str(), 0602)); }, false},
        {"another user's file of mode 0600",
         [](const std::string& path) { ASSERT_EQ(0, ::chown(path.c_str(), 65534, 65534)); }, false},
        {"a link to root's file of mode 0600",
         [](const std::string& path) {
             ASSERT_EQ(0, ::rename(path.c_str(), (path + ".real").c_str()));
             ASSERT_EQ(0, ::symlink((path + ".real").c_str(), path.c_str()));
         },
         false},
    };
    for (const auto& row : rows) {
        const TempDir dir;
        const std::string path = dir.file("job");
        record.write(path);
        row.spoil(path);
        const JobRecord read = JobRecord::read(path);
        EXPECT_EQ(row.read, !read.empty()) << row.what;
        EXPECT_EQ(row.read ? record.text() : JobRecord().text(), read.text()) << row.what;
    }
}

}  // namespace job_record_trust_test
