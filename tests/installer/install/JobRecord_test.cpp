// The record of a run's job kept beside the failure flag: the command it
// names to finish the job, its text read back, broken or foreign texts and
// files refused, and a file only root can read.
#include "installer/install/JobRecord.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "common/system/fileops.h"
#include "installer/install/CutJobFiles.h"
#include "installer/install/InstallerSettings.h"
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

// An add or a remove of a release other than the one they would select
// (the installed one) is named by the upgrade to the record's release; any
// other job, or one at that release, as before.
TEST(JobRecord, NamesACommandThatSelectsTheRecordsRelease) {
    const struct {
        JobRecord record;
        const char* selected;
        const char* command;
    } rows[] = {
        {job("remove", {}, {"webmail", "nginx"}), "vexon-18.0", "deckwright upgrade vexon vexon-18.1"},
        {job("add", {"webmail"}, {}), "vexon-18.0", "deckwright upgrade vexon vexon-18.1"},
        {job("remove", {}, {"webmail"}), "vexon-18.1",
         "deckwright remove vexon --components webmail"},
        {job("remove", {}, {"webmail"}), "", "deckwright remove vexon --components webmail"},
        {job("upgrade", {}, {}), "vexon-18.0", "deckwright upgrade vexon vexon-18.1"},
        {job("install", {"base"}, {}), "vexon-18.0", "deckwright install vexon-18.1 --components base"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.command, row.record.finishingCommand(row.selected))
            << row.record.text() << "selected " << row.selected;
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
        // A line missing, alone or with another in its place.
        "operation add\nproduct vexon\nrelease r\nadded webmail\n",
        "operation add\nproduct vexon\nrelease r\nadded webmail\nadded nginx\n",
        "operation add\nproduct vexon\nrelease r\nrelease r\nremoved\n",
        "operation add\nproduct vexon\nrelease r\nadded a\nremoved\nadded b\n",
        // A word that a command line would take for an option.
        "operation add\nproduct vexon\nrelease r\nadded --force\nremoved\n",
        "operation add\nproduct -vexon\nrelease r\nadded\nremoved\n",
    };
    EXPECT_FALSE(JobRecord::parse(good).empty());
    for (const char* text : broken) EXPECT_TRUE(JobRecord::parse(text).empty()) << text;
}

// A record as a disk or a restore damages it, and the cases around it:
// only a whole record of root's, beside its flag, is read as the job.
TEST(CutJobFiles, ReadsOnlyAWholeRecordOfRootsBesideItsFlag) {
    using State = CutJobFiles::Found::State;
    const std::string good = job("upgrade", {}, {}).text();
    struct Case {
        const char* what;
        bool flag;
        std::function<void(const std::string& record)> make;
        State state;
        const char* why = "";  ///< a part of the reason given, where it matters
    };
    const auto text = [](const std::string& content, mode_t mode) {
        return [content, mode](const std::string& record) {
            writeFile(record, content);
            ASSERT_EQ(0, ::chmod(record.c_str(), mode));
        };
    };
    const std::vector<Case> cases = {
        {"no flag, a record", false, text(good, 0600), State::NONE},
        {"the flag alone", true, [](const std::string&) {}, State::FLAG_ONLY},
        {"a whole record", true, text(good, 0600), State::READ},
        {"empty", true, text("", 0600), State::DAMAGED, "empty"},
        {"cut short", true, text(good.substr(0, good.size() / 2), 0600), State::DAMAGED},
        {"garbage", true, text("\x01\x02 ; rm -rf /\n", 0600), State::DAMAGED},
        {"too long", true, text(good + std::string(70000, '#'), 0600), State::DAMAGED},
        {"group-writable", true, text(good, 0620), State::DAMAGED},
        {"another owner's", true,
         [&](const std::string& record) {
             writeFile(record, good);
             ASSERT_EQ(0, ::chown(record.c_str(), 65534, 65534));
         },
         State::DAMAGED},
        {"a link to a record", true,
         [&](const std::string& record) {
             writeFile(record + ".real", good);
             ASSERT_EQ(0, ::symlink((record + ".real").c_str(), record.c_str()));
         },
         State::DAMAGED, "it is a symbolic link"},
        {"a dangling link", true,
         [](const std::string& record) {
             ASSERT_EQ(0, ::symlink("/nowhere", record.c_str()));
         },
         State::DAMAGED},
    };
    for (const Case& c : cases) {
        const TempDir dir;
        const CutJobFiles files(dir.path());
        fileops::create_directory(fileops::dirname(files.record()));
        if (c.flag) files.raiseFlag();
        c.make(files.record());
        const CutJobFiles::Found found = files.find();
        EXPECT_EQ(c.state, found.state) << c.what;
        EXPECT_EQ(c.state == State::READ, !found.job.empty()) << c.what;
        EXPECT_EQ(c.state == State::DAMAGED, !found.why.empty()) << c.what << ": " << found.why;
        EXPECT_NE(std::string::npos, found.why.find(c.why)) << c.what << ": " << found.why;
        EXPECT_EQ(c.state != State::NONE, found.flagged()) << c.what;
    }
}

// When the package database shows a cut package step, a record that is not
// there (beside the flag or without it) tells no job either: the run's job
// cannot be known, as for a damaged record; a readable record stays READ,
// and without the cut nothing changes.
TEST(CutJobFiles, ACutTheDatabaseShowsWithoutARecordIsNoJobToGuess) {
    using State = CutJobFiles::Found::State;
    const struct {
        const char* what;
        bool flag;
        bool record;
        bool cutShown;
        State state;
    } cases[] = {
        {"nothing, no cut", false, false, false, State::NONE},
        {"nothing, a cut", false, false, true, State::DAMAGED},
        {"the flag alone, no cut", true, false, false, State::FLAG_ONLY},
        {"the flag alone, a cut", true, false, true, State::DAMAGED},
        {"a whole record, a cut", true, true, true, State::READ},
    };
    for (const auto& c : cases) {
        const TempDir dir;
        const CutJobFiles files(dir.path());
        if (c.flag) files.raiseFlag();
        if (c.record) files.write(job("upgrade", {}, {}));
        const CutJobFiles::Found found = files.find(c.cutShown);
        EXPECT_EQ(c.state, found.state) << c.what;
        EXPECT_EQ(c.state == State::DAMAGED, !found.why.empty()) << c.what << ": " << found.why;
    }
}

// The writer (the installer, its flag placed below the configurator's root
// by the factory) and every reader (the change's cut-job checks, the
// interrupted-run check, the status query: CutJobFiles of that root) agree
// on both files, for the machine's own root and a throwaway one.
TEST(CutJobFiles, TheWriterAndEveryReaderFindTheSameFilesBelowARoot) {
    const CutJobFiles machine;
    EXPECT_EQ("/var/quindarel/deckwright-installation-failure.flag", machine.flag());
    EXPECT_EQ("/var/quindarel/deckwright-installation-job", machine.record());
    EXPECT_EQ(machine.record(), InstallerSettings().jobRecordFile());
    const TempDir dir;
    for (const std::string& root : {dir.path(), dir.path() + "/deeper/root"}) {
        InstallerSettings settings;
        settings.failureFlagFile = CutJobFiles(root, settings.failureFlagFile).flag();
        const CutJobFiles written = settings.cutJobFiles();
        EXPECT_EQ(root + machine.flag(), written.flag()) << root;
        EXPECT_EQ(root + machine.record(), written.record()) << root;
        ASSERT_TRUE(written.raiseFlag()) << root;
        EXPECT_FALSE(written.raiseFlag()) << root << ": the flag was there";
        written.write(job("remove", {}, {"webmail"}));
        struct stat info {};
        ASSERT_EQ(0, ::stat(written.record().c_str(), &info));
        EXPECT_EQ(0600u, info.st_mode & 07777);
        const CutJobFiles::Found found = CutJobFiles(root).find();
        ASSERT_EQ(CutJobFiles::Found::READ, found.state) << root;
        EXPECT_EQ("deckwright remove vexon --components webmail", found.job.finishingCommand());
        EXPECT_FALSE(written.removeStrayRecord()) << "a record beside its flag is no stray";
        written.remove();
        EXPECT_FALSE(fileops::exists(written.record()));
        EXPECT_FALSE(CutJobFiles(root).flagged());
        written.write(job("remove", {}, {"webmail"}));
        EXPECT_TRUE(written.removeStrayRecord()) << root;
        EXPECT_FALSE(fileops::exists(written.record()));
    }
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
