// The job record is read back only from a regular file that only root can
// have written: each rule refuses what only it refuses, and root's own file
// passes whoever may read it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "installer/install/CutJobFiles.h"
#include "installer/install/JobRecord.h"
#include "tests/support/TempDir.h"

namespace job_record_trust_test {

// Each row starts from the same valid record and spoils at most one property of it, so a refusal
// can come only from the rule that row is about. The test needs root: the rows that expect READ
// need a file root owns, and the chown to 65534 fails for an ordinary user.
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
             // The rename keeps owner and mode, so the file behind the link would pass by itself
             // and only the link can be the cause of the refusal.
             ASSERT_EQ(0, ::rename(path.c_str(), (path + ".real").c_str()));
             ASSERT_EQ(0, ::symlink((path + ".real").c_str(), path.c_str()));
         },
         false},
    };
    for (const auto& row : rows) {
        const TempDir root;
        const CutJobFiles files(root.path());
        // Without the flag find() reports NONE whatever the record holds, and neither expected
        // state could be reached.
        files.raiseFlag();
        files.write(record);
        row.spoil(files.record());
        const CutJobFiles::Found found = files.find();
        EXPECT_EQ(row.read ? CutJobFiles::Found::READ : CutJobFiles::Found::DAMAGED, found.state)
            << row.what << ": " << found.why;
        // A refused record must also hand over nothing of its content: the job found then has the
        // text of a default-constructed one.
        EXPECT_EQ(row.read ? record.text() : JobRecord().text(), found.job.text()) << row.what;
    }
}

}  // namespace job_record_trust_test
