/*
 * Tests the status block in which a run publishes its stage, step and outcome through System V
 * shared memory. The Progress calls write the block, and the tests read it back either as raw
 * bytes found by key or through a ProgressShm and its block(). The segment outlives the process
 * that wrote it, so a later reader finds the last state. When the segment can't be attached, the
 * same calls work on a block inside the process.
 */
#include "common/progress/ProgressShm.h"

#include <gtest/gtest.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>
#include <thread>

#include "common/base/Messages.h"
#include "common/progress/Progress.h"
#include "tests/support/ProcessTestSupport.h"

namespace {

/// Reads the status block the way another program would: by key, at the
/// fixed byte offsets, from a process of its own.
class BlockReader {
  public:
    BlockReader() {
        // Flags of 0 look the segment up without creating it, so a missing one gives a negative
        // id. So does a segment smaller than 20564 bytes, which makes this a check of the minimum
        // size as well.
        const int id = ::shmget(0x4e7b0, 20564, 0);
        if (id >= 0) {
            void* address = ::shmat(id, nullptr, SHM_RDONLY);
            // shmat() reports failure as -1 cast to a pointer, not as null. Keeping bytes_ null in
            // that case gives ok() and the destructor a single condition to test.
            if (address != reinterpret_cast<void*>(-1)) bytes_ = static_cast<const char*>(address);
        }
    }
    ~BlockReader() {
        if (bytes_) ::shmdt(bytes_);
    }
    bool ok() const { return bytes_ != nullptr; }
    // The accessors don't test bytes_, so ok() must be checked first. memcpy() takes the bytes
    // without treating the char data as an integer object.
    std::int32_t int32At(std::size_t offset) const {
        std::int32_t v;
        std::memcpy(&v, bytes_ + offset, sizeof v);
        return v;
    }
    std::uint32_t uint32At(std::size_t offset) const {
        return static_cast<std::uint32_t>(int32At(offset));
    }
    // Reads up to the first NUL, so it relies on the field being terminated.
    std::string textAt(std::size_t offset) const { return std::string(bytes_ + offset); }
    int byteAt(std::size_t offset) const { return bytes_[offset]; }

  private:
    const char* bytes_ = nullptr;
};

class ProgressShmTest : public ::testing::Test, protected PrivateRunTest {};

TEST_F(ProgressShmTest, AnotherProcessReadsStagesAndStepsAtTheFixedOffsets) {
    REQUIRE_PRIVATE_IPC();
    ASSERT_EQ(0, run_in_child([] {
                  Progress::stage(3, 2);
                  Progress::step("download", "package-a");
                  Progress::step("download", "package-b");
                  Progress::step("download", "package-c");  // one more than announced
                  return 0;
              }));
    // Attached once, after the first child has made the segment. The later children write to the
    // same segment, and their changes show through this mapping.
    BlockReader block;
    ASSERT_TRUE(block.ok());
    EXPECT_EQ(3, block.int32At(0)) << "stage";
    EXPECT_EQ(4, block.int32At(4)) << "stage_n";
    EXPECT_EQ("download", block.textAt(8)) << "stage_id";
    // The offsets follow from the field widths: the id at 8 takes 80 bytes and ends at 88, and the
    // title takes 4096 and ends at 4184, where step begins.
    EXPECT_EQ(Messages().get("progress_stage_download"), block.textAt(88)) << "stage_title";
    EXPECT_EQ(3u, block.uint32At(4184)) << "step";
    EXPECT_EQ(3u, block.uint32At(4188)) << "step_n raised to step";
    EXPECT_EQ("download", block.textAt(4192)) << "step_id";
    EXPECT_EQ("package-c", block.textAt(4272)) << "step_title";
    EXPECT_EQ(0, block.byteAt(8368)) << "finished";
    EXPECT_EQ(0, block.byteAt(8369)) << "failed";

    ASSERT_EQ(0, run_in_child([] {
                  Progress::fail("the run failed");
                  return 0;
              }));
    // A failure sets finished as well as failed, so finished alone doesn't mean success.
    EXPECT_EQ(1, block.byteAt(8368));
    EXPECT_EQ(1, block.byteAt(8369));
    EXPECT_EQ("the run failed", block.textAt(8370)) << "error";

    ASSERT_EQ(0, run_in_child([] {
                  Progress::finish();
                  return 0;
              }));
    EXPECT_EQ(1, block.byteAt(8368));
    EXPECT_EQ(0, block.byteAt(8369));
    // Text in error is therefore no sign of a failed run; a reader has to go by the failed byte.
    EXPECT_EQ("the run failed", block.textAt(8370)) << "finish keeps the failure text";
}

TEST_F(ProgressShmTest, StagesHaveFixedIdsAndCatalogueTitles) {
    REQUIRE_PRIVATE_IPC();
    Log::file_level = Log::DEBUG;
    const struct {
        int stage;
        const char* id;
        const char* title_key;
    } stages[] = {{0, "init", "progress_stage_init"},
                  {1, "prep", "progress_stage_prep"},
                  {2, "resolv", "progress_stage_resolv"},
                  {3, "download", "progress_stage_download"},
                  {4, "inst", "install_start"}};
    for (const auto& s : stages) {
        Progress::stage(s.stage, 7);
        ProgressShm shm;
        EXPECT_TRUE(shm.isShared());
        EXPECT_EQ(s.stage, shm.block()->stage);
        EXPECT_STREQ(s.id, shm.block()->stage_id) << s.stage;
        EXPECT_EQ(Messages().get(s.title_key), shm.block()->stage_title) << s.stage;
        EXPECT_EQ(7u, shm.block()->step_n);
    }
    // The second 4 is the highest stage number, not a count: the stages run from 0 to 4.
    EXPECT_NE(std::string::npos, logText().find("Progress::stage: --- 4/4 (7 steps) "));
}

TEST_F(ProgressShmTest, LongTextsAreCutToTheirFields) {
    REQUIRE_PRIVATE_IPC();
    Progress::stage(1, 1);
    Progress::step(std::string(100, 'i'), std::string(5000, 't'));
    Progress::fail(std::string(9000, 'f'));
    ProgressShm shm;
    // One byte of each field is kept for the terminating NUL: 100 characters become 79 in 80
    // bytes, 5000 become 4095 and 9000 become 8095.
    EXPECT_EQ(std::string(79, 'i'), shm.block()->step_id);
    EXPECT_EQ(std::string(4095, 't'), shm.block()->step_title);
    EXPECT_EQ(std::string(8095, 'f'), shm.block()->error);
}

TEST_F(ProgressShmTest, NewStageAfterAFailedRunClearsAllButTheFailureText) {
    REQUIRE_PRIVATE_IPC();
    Progress::stage(4, 1);
    Progress::step("install_start", "one");
    Progress::fail("earlier failure");
    // Starting a stage resets the step fields and both flags; step_n becomes the 2 given here, not
    // the 1 announced for stage 4.
    Progress::stage(3, 2);
    ProgressShm shm;
    const ProgressShmBlock& b = *shm.block();
    EXPECT_EQ(3, b.stage);
    EXPECT_EQ(4, b.stage_n);
    EXPECT_EQ(0u, b.step);
    EXPECT_EQ(2u, b.step_n);
    EXPECT_STREQ("download", b.stage_id);
    EXPECT_STREQ("", b.step_id);
    EXPECT_STREQ("", b.step_title);
    EXPECT_EQ(0, b.finished);
    EXPECT_EQ(0, b.failed);
    EXPECT_STREQ("earlier failure", b.error);
}

TEST_F(ProgressShmTest, ShowProgressStepAlsoLogsTheText) {
    REQUIRE_PRIVATE_IPC();
    Progress::stage(2, 3);
    showProgressStep("check_system_packages", "Checking the installed packages");
    ProgressShm shm;
    EXPECT_EQ(1u, shm.block()->step);
    EXPECT_STREQ("check_system_packages", shm.block()->step_id);
    EXPECT_NE(std::string::npos, logText().find("Checking the installed packages"));
}

TEST_F(ProgressShmTest, TheSegmentIsMadeForRootAlone) {
    REQUIRE_PRIVATE_IPC();
    { ProgressShm shm; }
    // Size 0 and no flags only look up an existing segment, so this also shows that it stays after
    // the ProgressShm above is gone.
    const int id = ::shmget(ProgressShm::kKey, 0, 0);
    ASSERT_GE(id, 0) << "no segment under the key";
    struct shmid_ds status;
    ASSERT_EQ(0, ::shmctl(id, IPC_STAT, &status));
    // The mask drops the status bits that the kernel keeps in the same mode word.
    EXPECT_EQ(0600u, status.shm_perm.mode & 0777);
    EXPECT_EQ(0u, status.shm_perm.uid);
    EXPECT_EQ(sizeof(ProgressShmBlock), status.shm_segsz);
}

TEST_F(ProgressShmTest, WithoutTheSegmentTheRunGoesOnWithAProcessLocalBlock) {
    REQUIRE_PRIVATE_IPC();
    // A smaller segment under the key makes the attachment fail.
    const int blocker = ::shmget(0x4e7b0, 16, IPC_CREAT | 0600);
    // The blocker has to exist before the first Progress call. Without IPC_EXCL, shmget() would
    // hand back a full-sized segment already under the key, and the attachment would then succeed.
    ASSERT_GE(blocker, 0);
    Progress::stage(2, 3);
    Progress::step("checking_deps", "resolving");
    {
        // A new object sees what the earlier Progress calls wrote, so the fallback block is shared
        // within the process and not held by each object.
        ProgressShm shm;
        EXPECT_FALSE(shm.isShared());
        EXPECT_EQ(2, shm.block()->stage);
        EXPECT_EQ(1u, shm.block()->step);
    }
    EXPECT_NE(std::string::npos, logText().find("Error: Can't create/access to shm segment: "));
    EXPECT_NE(std::string::npos,
              logText().find("Remove status reporter feature will unavailable."));
    ::shmctl(blocker, IPC_RMID, nullptr);
}

TEST_F(ProgressShmTest, ThreadsOfOneProcessUpdateTheBlockWhole) {
    REQUIRE_PRIVATE_IPC();
    // With 0 steps announced, every step has to raise step_n too, which puts the pair of counters
    // under constant change for the reader to compare.
    Progress::stage(3, 0);
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([t] {
            for (int i = 0; i < 200; ++i)
                Progress::step("download",
                               "thread " + std::to_string(t) + " step " + std::to_string(i));
        });
    std::thread reader([] {
        for (int i = 0; i < 200; ++i) {
            ProgressShm shm;
            EXPECT_LE(shm.block()->step, shm.block()->step_n);
        }
    });
    for (std::thread& w : writers) w.join();
    reader.join();
    ProgressShm shm;
    // 4 threads with 200 steps each make 800; a lost increment would leave the count lower.
    EXPECT_EQ(800u, shm.block()->step);
    EXPECT_EQ(800u, shm.block()->step_n);
}

}  // namespace
