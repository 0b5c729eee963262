/*
 * Checks what the two background jobs of the web installer make of the ways their work can end. A
 * test passes a callable that returns or throws, waits for the job, and only then reads its state.
 * For an InstallationThread the same outcome is looked up in several places: the job's own
 * answers, the error handler, the exception saved for the caller, the log and the shared status
 * block. A SelfUpgradeJob is asked only for its state, error text and error class.
 */
#include <gtest/gtest.h>
#include <sched.h>

#include <stdexcept>
#include <string>

#include "common/base/error.h"
#include "common/progress/Lock.h"
#include "common/progress/Progress.h"
#include "common/progress/ProgressShm.h"
#include "installer/web/InstallationThread.h"
#include "installer/web/SelfUpgradeJob.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"

namespace {

/// The program's way out, as the drivers throw it: neither an error nor a
/// std::exception.
struct ExitStandIn {
    int code;
};

class BackgroundJobs : public ::testing::Test {
  protected:
    // The jobs record their outcome in the status block: the test's own,
    // never the machine's.
    BackgroundJobs()
        : private_ipc_(::unshare(CLONE_NEWIPC) == 0), log_(dir_.path() + "/test.log") {
        Lock::setPathForTests(dir_.file("installer.lock"));
    }

    /// What the status block tells of the run: "finished", "failed: " and
    /// the text, or "" when it tells no outcome.
    static std::string recordedOutcome() {
        // The block is opened anew on each call, so the answer comes from the shared memory and
        // not from the job object.
        ProgressShm shm;
        const ProgressShmBlock& block = *shm.block();
        if (!block.finished) return "";
        return block.failed ? "failed: " + std::string(block.error) : "finished";
    }

    TempDir dir_;
    // Kept as a flag because the ASSERT macros of gtest cannot be used in a constructor; the test
    // that reads the status block asserts it first.
    const bool private_ipc_;
    TestLog log_;
};

TEST_F(BackgroundJobs, OutcomesOfTheInstallationThread) {
    const struct {
        const char* what;
        std::function<void()> job;
        bool succeeded;
        bool reported;  ///< the error handler ran
        bool saved;     ///< rethrowSaved throws
        const char* logged;
        /// The outcome the status block tells, as recordedOutcome() says.
        const char* recorded;
    } cases[] = {
        {"success", [] {}, true, false, false, "do_job() entry", "finished"},
        {"error", [] { throw error::packages() << "dpkg failed"; }, false, true, false, "",
         "failed: dpkg failed\nNot all packages were installed.\n"},
        {"interrupted", [] { throw Progress::Interrupted(15); }, false, false, true,
         "cancelled by user", "failed: Interrupted by user"},
        // The program's exit records its own outcome.
        {"exit", [] { throw ExitStandIn{1}; }, false, false, true, "terminated by SystemExit", ""},
        {"std::exception", [] { throw std::runtime_error("bad_alloc-ish"); }, false, false, false,
         "Unexpected exception: bad_alloc-ish", "failed: Unexpected exception: bad_alloc-ish"},
        {"anything", [] { throw 42; }, false, false, false, "Unexpected exception caught",
         "failed: Unexpected exception caught"},
    };
    ASSERT_TRUE(private_ipc_) << "unshare(CLONE_NEWIPC) failed; the tests run as root";
    // Picks the exceptions that rethrowSaved gives back to the caller. An exception_ptr does not
    // tell its type, so the rule has to rethrow it and see which handler takes it.
    const auto saveRule = [](const std::exception_ptr& caught) {
        try {
            std::rethrow_exception(caught);
        } catch (const Progress::Interrupted&) {
            return true;
        } catch (const ExitStandIn&) {
            return true;
        } catch (...) {
            return false;
        }
    };
    FileLogLevel debug(Log::DEBUG);
    for (const auto& c : cases) {
        log_.restart();
        Progress::stage(2, 3);
        // Declared before the job because the error handler writes to it by reference; it must
        // outlive the job.
        std::string reported;
        InstallationThread job(
            c.job, [&](const error& e) { reported = e.message(); }, saveRule);
        job.wait();
        EXPECT_TRUE(job.finished()) << c.what;
        EXPECT_EQ(c.succeeded, job.succeeded()) << c.what;
        EXPECT_EQ(c.reported, !reported.empty()) << c.what;
        bool threw = false;
        try {
            job.rethrowSaved();
        } catch (...) {
            threw = true;
        }
        EXPECT_EQ(c.saved, threw) << c.what;
        // Only the operator's stop is told as a stop.
        std::string left;
        EXPECT_EQ(std::string(c.what) == "interrupted", job.stopped(&left)) << c.what;
        // Position 0 means the record starts with the expected text. An empty expectation matches
        // any record this way, which is why the "exit" case needs the exact comparison below.
        EXPECT_EQ(0u, recordedOutcome().find(c.recorded)) << c.what << ": " << recordedOutcome();
        if (!*c.recorded) {
            EXPECT_EQ("", recordedOutcome()) << c.what;
        }
        // The "error" case has an empty text here, which is found in any log, so that case checks
        // nothing about logging.
        EXPECT_NE(std::string::npos, log_.text().find(c.logged)) << c.what << "\n" << log_.text();
    }
}

TEST_F(BackgroundJobs, ASavedInterruptionComesBackWithItsSignal) {
    // There is neither an error handler nor a save rule here, yet the interruption must still be
    // saved and thrown again.
    InstallationThread job([] { throw Progress::Interrupted(15, "No package was changed."); },
                           nullptr);
    job.wait();
    std::string left;
    EXPECT_TRUE(job.stopped(&left));
    // The second argument of Interrupted travels through the job and comes back through stopped().
    EXPECT_EQ("No package was changed.", left);
    try {
        job.rethrowSaved();
        ADD_FAILURE() << "nothing thrown";
    } catch (const Progress::Interrupted& interrupted) {
        EXPECT_EQ(15, interrupted.signal_number);
    }
}

TEST_F(BackgroundJobs, TheConsoleShowsWhatTheJobLogged) {
    InstallationThread job([] { Log(Log::ERROR) << "Installing vx-base"; }, nullptr);
    job.wait();
    EXPECT_NE(std::string::npos, job.console().get_new_messages().find("Installing vx-base"));
}

TEST_F(BackgroundJobs, OutcomesOfTheSelfUpgradeJob) {
    SelfUpgradeJob ready([] {});
    ready.wait();
    EXPECT_EQ(SelfUpgradeJob::READY, ready.state());

    SelfUpgradeJob failed([] { throw error::repository() << "no such version"; });
    failed.wait();
    EXPECT_EQ(SelfUpgradeJob::FAILED, failed.state());
    // The error text ends with a line break that the message streamed in does not have.
    EXPECT_EQ("no such version\n", failed.errorText());
    EXPECT_EQ("repository", failed.errorClass());

    // An exception that leaves a thread's function ends the whole program through std::terminate,
    // so the job has to catch even an int and report it as an internal failure.
    SelfUpgradeJob strange([] { throw 7; });
    strange.wait();
    EXPECT_EQ(SelfUpgradeJob::FAILED, strange.state()) << "not std::terminate";
    EXPECT_EQ("internal", strange.errorClass());
}

}  // namespace
