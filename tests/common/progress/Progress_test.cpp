#include "common/progress/Progress.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/progress/ProgressShm.h"
#include "tests/support/ProcessTestSupport.h"

namespace {

/// The stop state is process-wide; every gtest case runs in a process of its own.
class ProgressTest : public ::testing::Test, protected PrivateRunTest {
  protected:
    void SetUp() override { REQUIRE_PRIVATE_IPC(); }

    /// The signal number of the interruption, or -1 when nothing was thrown.
    static int interruptedWith() {
        try {
            Progress::interruption_point();
        } catch (const Progress::Interrupted& interrupted) {
            return interrupted.signal_number;
        }
        return -1;
    }
};

const std::string kStopLine = " process has received termination signal and will stop working";

TEST_F(ProgressTest, SigtermStopsAtTheNextPointEvenWhileUnsafe) {
    Progress::set_cancel_unsafe();
    EXPECT_EQ(Progress::STOP_NONE, Progress::request_stop(SIGTERM));
    EXPECT_TRUE(Progress::take_stop_request());
    EXPECT_FALSE(Progress::take_stop_request()) << "once per request";
    EXPECT_EQ(SIGTERM, interruptedWith());
    EXPECT_TRUE(Progress::was_interrupted());
    EXPECT_EQ(-1, interruptedWith()) << "carried out: the next point returns";
    Progress::set_cancel_safe();

    EXPECT_NE(std::string::npos,
              logText().find(Messages().get("Deckwright") + kStopLine + " (signal number 15)."));
    ProgressShm shm;
    EXPECT_EQ(1, shm.block()->finished);
    EXPECT_EQ(1, shm.block()->failed);
    EXPECT_EQ(Messages().get("user_canceled"), shm.block()->error);
    EXPECT_EQ(Messages().get("user_canceled"), Progress::Interrupted(15).message());
}

// An interruption while OutcomeKept lives leaves the last run's outcome in
// the block, also at the run's end; the next one, unguarded, records itself.
TEST_F(ProgressTest, AnInterruptionThatKeepsTheOutcomeLeavesTheLastRunsOutcome) {
    // The block's fields, read while no operation holds it.
    const auto failed = [] { return ProgressShm().block()->failed; };
    Progress::stage(0, 0);
    Progress::finish();
    {
        const Progress::OutcomeKept outer;
        { const Progress::OutcomeKept inner; }
        Progress::request_stop(SIGHUP);
        EXPECT_EQ(SIGHUP, interruptedWith());
    }
    Progress::fail_interrupted();
    EXPECT_EQ(1, ProgressShm().block()->finished);
    EXPECT_EQ(0, failed());

    Progress::request_stop(SIGTERM);
    EXPECT_EQ(SIGTERM, interruptedWith());
    EXPECT_EQ(1, failed());
    EXPECT_EQ(Messages().get("user_canceled"), std::string(ProgressShm().block()->error));
    Progress::finish();
    Progress::fail_interrupted();
    EXPECT_EQ(1, failed()) << "the run's end records its interruption again";
}

TEST_F(ProgressTest, SoftStopsWaitUntilTheOperationIsSafe) {
    const struct {
        int signal;
        const char* log_end;
    } cases[] = {{SIGHUP, " (signal number 1)."}, {0, "."}};
    for (const auto& c : cases) {
        {
            Progress::UnsafeToCancel unsafe;
            Progress::request_stop(c.signal);
            EXPECT_FALSE(Progress::stop_allowed_now()) << c.signal;
            EXPECT_FALSE(Progress::take_stop_request()) << c.signal;
            EXPECT_EQ(-1, interruptedWith()) << c.signal;
        }
        EXPECT_TRUE(Progress::stop_allowed_now()) << c.signal;
        EXPECT_EQ(c.signal, interruptedWith());
        EXPECT_NE(std::string::npos,
                  logText().find(Messages().get("Deckwright") + kStopLine + c.log_end))
            << c.signal;
    }
}

// Inside an operation unsafe to cancel, a step safe to cancel (a download)
// lets a soft stop through for its scope only, and gives the mark back as
// it was, also around an inner unsafe guard of its own.
TEST_F(ProgressTest, ASafeStepInsideAnUnsafeOperationLetsSoftStopsThrough) {
    const Progress::UnsafeToCancel unsafe;
    {
        const Progress::SafeToCancel safe;
        EXPECT_TRUE(Progress::is_cancel_safe());
        {
            const Progress::UnsafeToCancel inner;
            EXPECT_FALSE(Progress::is_cancel_safe());
        }
        EXPECT_TRUE(Progress::is_cancel_safe());
        Progress::request_stop(SIGHUP);
        EXPECT_EQ(SIGHUP, interruptedWith());
    }
    EXPECT_FALSE(Progress::is_cancel_safe());
    Progress::request_stop(0);
    EXPECT_EQ(-1, interruptedWith()) << "unsafe again after the step";
    {
        const Progress::SafeToCancel safe;
        const Progress::SafeToCancel nested;
        EXPECT_EQ(0, interruptedWith());
    }
    EXPECT_FALSE(Progress::is_cancel_safe());
}

// What a stop leaves goes with its interruption and into the status
// block's failure text, after the stop's own text; nothing is added when
// nothing is said.
TEST_F(ProgressTest, AnInterruptionCarriesWhatTheStopLeft) {
    const std::string canceled = Messages().get("user_canceled");
    for (const std::string& left : {std::string("No package was changed."), std::string()}) {
        Progress::set_stop_leaves(left);
        Progress::request_stop(SIGINT);
        try {
            Progress::interruption_point();
            ADD_FAILURE() << "no interruption";
        } catch (const Progress::Interrupted& interrupted) {
            EXPECT_EQ(left, interrupted.left);
        }
        const std::string said = left.empty() ? canceled : canceled + "\n" + left;
        EXPECT_EQ(said, std::string(ProgressShm().block()->error));
        Progress::finish();
        Progress::fail_interrupted();
        EXPECT_EQ(said, std::string(ProgressShm().block()->error)) << "again at the run's end";
    }
    // A stop of pages that began no change (a wizard after its installation)
    // tells nothing of what an earlier installation left.
    Progress::set_stop_leaves("The changes were applied.");
    const Progress::OutcomeKept kept;
    Progress::request_stop(SIGINT);
    try {
        Progress::interruption_point();
        ADD_FAILURE() << "no interruption";
    } catch (const Progress::Interrupted& interrupted) {
        EXPECT_EQ("", interrupted.left);
    }
}

// Once the run keeps the last change's outcome, nothing it does writes the
// block until its own change begins; from then on everything does.
TEST_F(ProgressTest, OnlyTheRunsChangeWritesTheStatus) {
    Progress::stage(2, 1);
    Progress::fail("the last change failed");
    Progress::keep_outcome_until_change();
    Progress::stage(0, 0);
    Progress::step("read", "Reading");
    Progress::finish();
    Progress::request_stop(SIGINT);
    EXPECT_EQ(SIGINT, interruptedWith());
    Progress::fail_interrupted();
    Progress::fail("a listing failed");
    // The block's fields, read while no operation holds it.
    EXPECT_EQ(2, ProgressShm().block()->stage);
    EXPECT_EQ("", std::string(ProgressShm().block()->step_id));
    EXPECT_EQ(1, ProgressShm().block()->failed);
    EXPECT_EQ("the last change failed", std::string(ProgressShm().block()->error));
    Progress::begin_change();
    Progress::stage(0, 0);
    EXPECT_EQ(0, ProgressShm().block()->stage);
    EXPECT_EQ(0, ProgressShm().block()->failed);
    Progress::finish();
    EXPECT_EQ(1, ProgressShm().block()->finished);
}

TEST_F(ProgressTest, NewRequestAfterAnInterruptionReArmsTheStop) {
    Progress::request_stop(SIGINT);
    EXPECT_EQ(SIGINT, interruptedWith());
    EXPECT_EQ(Progress::STOP_INTERRUPTED, Progress::request_stop(SIGINT));
    EXPECT_FALSE(Progress::was_interrupted());
    EXPECT_EQ(SIGINT, interruptedWith());
}

/// A second signal while the interruption unwinds changes nothing.
struct RequestWhileUnwinding {
    int* previous;
    ~RequestWhileUnwinding() { *previous = Progress::request_stop(SIGINT); }
};

TEST_F(ProgressTest, RequestDuringUnwindingIsIgnored) {
    Progress::request_stop(SIGTERM);
    int previous = -1;
    try {
        RequestWhileUnwinding guard{&previous};
        Progress::interruption_point();
    } catch (const Progress::Interrupted& interrupted) {
        EXPECT_EQ(SIGTERM, interrupted.signal_number);
    }
    EXPECT_EQ(Progress::STOP_INTERRUPTED, previous);
    EXPECT_TRUE(Progress::was_interrupted());
    EXPECT_EQ(-1, interruptedWith());
}

TEST_F(ProgressTest, NestedUnsafeMarkIsAnInternalError) {
    Progress::set_cancel_unsafe();
    try {
        Progress::set_cancel_unsafe();
        FAIL() << "no error";
    } catch (const error& e) {
        EXPECT_EQ(3, e.e_class);
        EXPECT_NE(std::string::npos, e.message().find("common/progress/Progress"));
    }
    Progress::set_cancel_safe();
    Progress::set_cancel_safe();  // no check
}

TEST_F(ProgressTest, NestedUnsafeGuardsLeaveTheMarkToTheOutermost) {
    {
        Progress::UnsafeToCancel run;
        {
            Progress::UnsafeToCancel step;
            EXPECT_FALSE(Progress::is_cancel_safe());
        }
        EXPECT_FALSE(Progress::is_cancel_safe()) << "the inner guard took the outer's mark back";
    }
    EXPECT_TRUE(Progress::is_cancel_safe());
}

// While stops are held (the package step has begun) no stop is honoured,
// SIGTERM and SIGINT included, also inside a nested guard; the request waits
// for the first point after the outermost guard.
TEST_F(ProgressTest, HeldStopsWaitForTheOutermostGuardWhateverTheSignal) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP, 0}) {
        {
            Progress::StopsHeld installation;
            Progress::request_stop(signal);
            {
                Progress::StopsHeld post;
                EXPECT_TRUE(Progress::stops_held());
            }
            EXPECT_FALSE(Progress::stop_allowed_now()) << signal;
            EXPECT_FALSE(Progress::take_stop_request()) << signal;
            EXPECT_EQ(-1, interruptedWith()) << signal;
        }
        EXPECT_FALSE(Progress::stops_held());
        EXPECT_EQ(signal, interruptedWith()) << "honoured after the guard";
    }
}

// "The stop is held" is said only of a stop that a guard holds, once per
// request: a guard with no stop says nothing, and a stop honoured at once is
// not announced as held.
TEST_F(ProgressTest, AStopIsAnnouncedAsHeldOnlyWhileAGuardHoldsIt) {
    const std::string held = Messages().get("stop_held");
    auto announcements = [&] {
        const std::string log = logText();
        int count = 0;
        for (std::size_t at = log.find(held); at != std::string::npos; at = log.find(held, at + 1))
            ++count;
        return count;
    };
    // The block is locked while it is open: open it only to read it.
    auto step = [] { return std::string(ProgressShm().block()->step_id); };
    {
        Progress::StopsHeld installation;
        EXPECT_EQ(-1, interruptedWith());
        EXPECT_FALSE(Progress::take_stop_request());
    }
    EXPECT_EQ(0, announcements()) << "a guard without a stop";

    Progress::request_stop(SIGTERM);
    EXPECT_EQ(SIGTERM, interruptedWith());
    EXPECT_EQ(0, announcements()) << "a stop honoured at once";
    EXPECT_NE("stop_held", step());

    {
        Progress::StopsHeld installation;
        Progress::request_stop(SIGTERM);
        EXPECT_EQ(-1, interruptedWith());
        EXPECT_FALSE(Progress::take_stop_request());
        EXPECT_EQ(-1, interruptedWith());
        EXPECT_EQ("stop_held", step());
    }
    EXPECT_EQ(1, announcements()) << "a held stop, said once";
    EXPECT_EQ(SIGTERM, interruptedWith());
}

TEST_F(ProgressTest, OneRequestIsTakenByExactlyOneOfManyThreads) {
    for (int round = 0; round < 50; ++round) {
        std::atomic<int> taken{0};
        std::atomic<bool> go{false};
        std::vector<std::thread> waiters;
        for (int t = 0; t < 4; ++t)
            waiters.emplace_back([&] {
                while (!go) std::this_thread::yield();
                for (int i = 0; i < 100; ++i)
                    if (Progress::take_stop_request()) ++taken;
            });
        Progress::request_stop(SIGTERM);
        go = true;  // all race for the one request
        for (std::thread& w : waiters) w.join();
        EXPECT_EQ(1, taken.load()) << "round " << round;

        std::atomic<int> thrown{0};
        std::vector<std::thread> points;
        for (int t = 0; t < 4; ++t)
            points.emplace_back([&] {
                if (interruptedWith() == SIGTERM) ++thrown;
            });
        for (std::thread& p : points) p.join();
        EXPECT_EQ(1, thrown.load()) << "round " << round;
    }
}

}  // namespace
