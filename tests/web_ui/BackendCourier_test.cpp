#include "web_ui/BackendCourier.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/web_ui/GatedBackend.h"
#include "web_ui/PageServerState.h"

namespace backend_courier_test {

using Strings = std::vector<std::string>;

/// A courier of its own for each test, never deleted: its destructor would
/// wait for the answer of a job that a test leaves held.
class BackendCourierTest : public ::testing::Test {
  protected:
    BackendCourier& courier(std::size_t capacity) { return *new BackendCourier(capacity); }

    std::shared_ptr<BackendJob> job(const std::string& request, bool droppable = true) {
        return std::make_shared<BackendJob>(backend_, request, droppable);
    }

    /// Submits a last job and waits for its answer: every job before it
    /// has then been sent or skipped.
    void drain(BackendCourier& courier) {
        const auto last = job("last", false);
        ASSERT_TRUE(submitOnceThereIsRoom(courier, last));
        ASSERT_TRUE(last->waitFor(std::chrono::seconds(10)));
    }

    /// Submits the job once the courier has room for it (ten seconds at
    /// most): the courier frees a place just after the answer of a job.
    static bool submitOnceThereIsRoom(BackendCourier& courier,
                                      const std::shared_ptr<BackendJob>& job) {
        for (int i = 0; i < 1000; ++i) {
            if (courier.submit(job)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    GatedBackend backend_;
};

TEST_F(BackendCourierTest, TheRunningJobCountsAgainstTheCapacity) {
    BackendCourier& courier = this->courier(2);
    backend_.hold("running");
    ASSERT_TRUE(courier.submit(job("running")));
    ASSERT_TRUE(backend_.waitUntilSent("running"));
    EXPECT_TRUE(courier.submit(job("queued")));
    EXPECT_FALSE(courier.submit(job("one too many")));
    backend_.release("running");
    drain(courier);
    EXPECT_EQ(backend_.seen(), (Strings{"running", "queued", "last"}));
}

TEST_F(BackendCourierTest, AFinishedJobFreesItsPlace) {
    BackendCourier& courier = this->courier(1);
    const auto first = job("first");
    ASSERT_TRUE(courier.submit(first));
    ASSERT_TRUE(first->waitFor(std::chrono::seconds(10)));
    const auto second = job("second");
    ASSERT_TRUE(submitOnceThereIsRoom(courier, second));
    ASSERT_TRUE(second->waitFor(std::chrono::seconds(10)));
    EXPECT_EQ(second->answer(), GatedBackend::answerOf("second", 2));
}

// A page the browser gave up on is not asked for; a form's choice is sent
// whether or not anyone still waits for its answer.
TEST_F(BackendCourierTest, AnAbandonedJobIsSentOnlyWhenItIsNotDroppable) {
    const struct {
        bool droppable;
        Strings seen;
    } rows[] = {
        {true, {"running", "last"}},
        {false, {"running", "abandoned", "last"}},
    };
    for (const auto& row : rows) {
        GatedBackend backend;
        BackendCourier& courier = this->courier(4);
        backend.hold("running");
        ASSERT_TRUE(courier.submit(std::make_shared<BackendJob>(backend, "running", true)));
        ASSERT_TRUE(backend.waitUntilSent("running"));
        const auto abandoned = std::make_shared<BackendJob>(backend, "abandoned", row.droppable);
        ASSERT_TRUE(courier.submit(abandoned));
        abandoned->abandon();
        const auto last = std::make_shared<BackendJob>(backend, "last", true);
        ASSERT_TRUE(courier.submit(last));
        backend.release("running");
        ASSERT_TRUE(last->waitFor(std::chrono::seconds(10)));
        EXPECT_EQ(backend.seen(), row.seen) << "droppable " << row.droppable;
    }
}

// The waiting page is woken by its answer, not by its alarm: also when the
// answer was there before the page set the alarm.
TEST_F(BackendCourierTest, AnAnswerMakesTheDescriptorReadableAtOnce) {
    BackendCourier& courier = this->courier(4);
    const auto waited = job("waited");
    waited->arm(std::chrono::minutes(5));
    ASSERT_TRUE(courier.submit(waited));
    EXPECT_TRUE(becomes_readable(waited->fd(), 10000));
    EXPECT_TRUE(waited->done());

    const auto early = job("early");
    early->finish("the answer", nullptr);
    early->disarm();
    early->arm(std::chrono::minutes(5));
    EXPECT_TRUE(becomes_readable(early->fd(), 10000));
    EXPECT_EQ(early->answer(), "the answer");
}

// The page server's process is forked from the installer's: a server made
// there carries its pages' exchanges on a courier of its own, whatever
// courier a server of the parent had.
TEST_F(BackendCourierTest, AServerInAForkedProcessGetsACourierOfItsOwn) {
    PageServerState parent;
    parent.backend.use(&backend_);
    parent.backend.patience = std::chrono::seconds(10);
    {
        const PageServerScope serving(parent);
        EXPECT_EQ(backend_exchange("parent"), GatedBackend::answerOf("parent", 1));
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bool answered = false;
        try {
            PageServerState server;
            server.backend.use(&backend_);
            server.backend.patience = std::chrono::seconds(10);
            const PageServerScope serving(server);
            answered = backend_exchange("child") == GatedBackend::answerOf("child", 2);
        } catch (...) {
        }
        ::_exit(answered ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace backend_courier_test
