// The run's keeper of the flag and the job record: the files read once and
// kept current by its own writes, and no removal before the package
// database has been checked against the run's target.
#include "installer/install/CutJob.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/base/error.h"
#include "common/system/fileops.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"

namespace {

bool failsInternally(const std::function<void()>& step) {
    try {
        step();
    } catch (const error& e) {
        return e.e_class == error::INTERNAL;
    }
    return false;
}

using State = CutJobFiles::Found::State;

JobRecord job(const char* operation, const char* release) {
    JobRecord record;
    record.operation = operation;
    record.product = "vexon";
    record.release = release;
    return record;
}

class CutJobTest : public ::testing::Test {
  protected:
    void cutEarlierRun() {
        files_.raiseFlag();
        files_.write(job("upgrade", "vexon-18.6"));
    }
    bool onDisk() const {
        return fileops::exists(files_.flag()) || fileops::exists(files_.record());
    }

    const TempDir dir_;
    const CutJobFiles files_{dir_.path()};
};

// What the run found stays its answer: a file changed behind its back is
// not read again, while the run's own writes are what it answers next.
TEST_F(CutJobTest, TheFilesAreReadOnceAndTheRunsOwnWritesKeptCurrent) {
    cutEarlierRun();
    CutJob cut(files_);
    ASSERT_EQ(State::READ, cut.find(false).state);
    writeFile(files_.record(), "garbage\n");
    EXPECT_EQ(State::READ, cut.find(false).state) << "read again";
    EXPECT_EQ("deckwright upgrade vexon vexon-18.6", cut.find(false).job.finishingCommand());

    const JobRecord own = job("install", "vexon-18.6");
    EXPECT_TRUE(cut.keep(own)) << "the earlier run's flag was there";
    EXPECT_EQ(own.text(), cut.find(false).job.text());
    EXPECT_EQ(own.text(), CutJobFiles(dir_.path()).find().job.text());
    cut.restoreEarlier(own);
    EXPECT_EQ("deckwright upgrade vexon vexon-18.6", cut.find(false).job.finishingCommand());
    EXPECT_TRUE(cut.flagged());
}

// finish() is the gate's: before a check that passed nothing goes, and a
// check that fails leaves the files for the next run.
TEST_F(CutJobTest, OnlyAPassedCheckOfTheTargetLetsTheFilesGo) {
    const struct {
        const char* what;
        bool kept;
        bool checked;
        bool targetMet;
    } cases[] = {
        {"a cut job found, nothing kept or checked", false, false, false},
        {"never checked", true, false, false},
        {"off target", true, true, false},
        {"on target", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cutEarlierRun();
        CutJob cut(files_);
        if (c.kept) cut.keep(job("install", "vexon-18.6"));
        if (c.checked) {
            const auto gate = [&] {
                if (!c.targetMet) throw error::packages(error::REPEAT_USELESS, error::STATE_BROKEN,
                                                        error::SUPPORT_NEEDED)
                                       << "off target";
            };
            if (c.targetMet)
                cut.checkTarget(gate);
            else
                EXPECT_THROW(cut.checkTarget(gate), error);
        }
        if (c.targetMet) {
            cut.finish();
        } else {
            EXPECT_TRUE(failsInternally([&] { cut.finish(); }));
        }
        EXPECT_EQ(!c.targetMet, fileops::exists(files_.flag()));
        EXPECT_EQ(!c.targetMet, fileops::exists(files_.record()));
        EXPECT_EQ(!c.targetMet, cut.flagged());
        files_.remove();
    }
}

// A check belongs to the job it checked: the next job kept by the same
// run is checked again before its files may go.
TEST_F(CutJobTest, ACheckOfAnEarlierJobLetsNoLaterOneFinish) {
    CutJob cut(files_);
    cut.keep(job("install", "vexon-18.6"));
    cut.checkTarget([] {});
    cut.finish();
    cut.keep(job("add", "vexon-18.6"));
    EXPECT_TRUE(failsInternally([&] { cut.finish(); }));
    EXPECT_TRUE(fileops::exists(files_.flag()));
    EXPECT_TRUE(fileops::exists(files_.record()));
}

// A run that changed nothing takes back its own files, but never an
// earlier run's.
TEST_F(CutJobTest, AWithdrawalTakesBackOnlyTheRunsOwnFiles) {
    CutJob fresh(files_);
    EXPECT_FALSE(fresh.keep(job("install", "vexon-18.6")));
    ASSERT_TRUE(onDisk());
    fresh.withdraw();
    EXPECT_FALSE(onDisk());
    EXPECT_FALSE(fresh.flagged());

    cutEarlierRun();
    CutJob after(files_);
    EXPECT_TRUE(after.keep(job("install", "vexon-18.6")));
    EXPECT_TRUE(failsInternally([&] { after.withdraw(); }));
    EXPECT_TRUE(fileops::exists(files_.flag()));
}

}  // namespace
