// The record of a run's job kept beside the failure flag: the command it
// names to finish the job, its text read back, broken or foreign texts and
// files refused, and a file only root can read.
#include "installer/install/JobRecord.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"

namespace {

JobRecord job(const char* operation, std::vector<std::string> added,
              std::vector<std::string> removed) {
    JobRecord record;
    record.operation = operation;
    record.product = "vexon";
    record.release = "vexon-18.1";
    record.added = std::move(added);
    record.removed = std::move(removed);
    return record;
}

TEST(JobRecord, NamesTheCommandThatFinishesEachJob) {
    const struct {
        JobRecord record;
        const char* command;
    } rows[] = {
        {job("install", {"base", "apache"}, {}),
         "deckwright install vexon-18.1 --components base,apache"},
        {job("upgrade", {"webmail"}, {}), "deckwright upgrade vexon vexon-18.1"},
        {job("add", {"webmail"}, {}), "deckwright add vexon --components webmail"},
        {job("remove", {}, {"webmail", "nginx"}),
         "deckwright remove vexon --components webmail,nginx"},
        {job("update", {}, {}), "deckwright update vexon"},
        // Both ways at once: the update takes the record's lists along.
        {job("add", {}, {"webmail"}), "deckwright update vexon"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.command, row.record.finishingCommand()) << row.record.text();
        const JobRecord read = JobRecord::parse(row.record.text());
        EXPECT_EQ(row.record.text(), read.text());
        EXPECT_EQ(row.command, read.finishingCommand());
    }
}

TEST(JobRecord, RefusesTextsThatAreNoRecord) {
    const std::string good = job("add", {"webmail"}, {}).text();
    const char* const broken[] = {
        "",
        "operation add\nproduct vexon\n",
        "operation erase\nproduct vexon\nrelease r\nadded\nremoved\n",
        "operation add\nproduct vexon;rm\nrelease r\nadded\nremoved\n",
        "operation add\nproduct vexon\nrelease r\nadded --source=x\nremoved\n",
        "operation add\nproduct vexon\nrelease r\nadded a'b\nremoved\n",
        "operation add\nproduct vexon\nrelease r r2\nadded\nremoved\n",
        "operation add\nproduct vexon\nrelease r\nadded\nremoved\nextra x\n",
    };
    EXPECT_FALSE(JobRecord::parse(good).empty());
    for (const char* text : broken) EXPECT_TRUE(JobRecord::parse(text).empty()) << text;
}

TEST(JobRecord, IsAFileOnlyRootReadsAndOnlyItsOwnerMayHaveWritten) {
    const TempDir dir;
    const std::string path = dir.path() + "/state/job";
    const JobRecord record = job("upgrade", {}, {});
    record.write(path);
    struct stat info {};
    ASSERT_EQ(0, ::stat(path.c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 07777);
    EXPECT_EQ(record.text(), JobRecord::read(path).text());
    ASSERT_EQ(0, ::chmod(path.c_str(), 0622));
    EXPECT_TRUE(JobRecord::read(path).empty());
    EXPECT_TRUE(JobRecord::read(dir.path() + "/none").empty());
    ASSERT_EQ(0, ::symlink(path.c_str(), (dir.path() + "/link").c_str()));
    ASSERT_EQ(0, ::chmod(path.c_str(), 0600));
    EXPECT_TRUE(JobRecord::read(dir.path() + "/link").empty());
}

// The command word of a change: by where it leaves the product, and at
// the installed release by whether it only adds or only removes.
TEST(JobRecord, NamesAChangeByWhereItLeavesTheProduct) {
    using Change = JobRecord::Change;
    const struct {
        Change change;
        bool adds;
        bool removes;
        const char* operation;
    } rows[] = {
        {Change::NEW, true, false, "install"},
        {Change::NEW, false, false, "install"},
        {Change::OTHER_RELEASE, false, true, "upgrade"},
        {Change::OTHER_RELEASE, false, false, "upgrade"},
        {Change::SAME_RELEASE, true, false, "add"},
        {Change::SAME_RELEASE, false, true, "remove"},
        {Change::SAME_RELEASE, true, true, "update"},
        {Change::SAME_RELEASE, false, false, "update"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.operation, JobRecord::operationOf(row.change, row.adds, row.removes))
            << static_cast<int>(row.change) << " " << row.adds << " " << row.removes;
}

}  // namespace
