#include "web_ui/PageBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <string>
#include <vector>

#include "tests/web_ui/GatedBackend.h"
#include "web_ui/PageServerState.h"

namespace page_backend_test {

using Strings = std::vector<std::string>;

/// The pages' exchanges with an installer that answers when the test lets
/// it; each test ends with every request answered or dropped.
class PageBackendTest : public ::testing::Test {
  protected:
    PageBackendTest() { link().use(&backend_); }
    ~PageBackendTest() override {
        backend_.releaseAll();
        try {
            drain();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << "the last request: " << failure.what();
        }
    }

    /// Waits for the answer to a request sent after everything else: all
    /// before it has then reached the installer or been dropped.
    void drain() {
        link().patience = std::chrono::seconds(10);
        backend_exchange("drain");
    }

    /// Holds the courier with a request the installer does not answer yet.
    void holdTheCourier(PageWait& wait) {
        backend_.hold("busy");
        EXPECT_THROW(wait.exchange(backend_, "busy"), BackendPending);
        ASSERT_TRUE(backend_.waitUntilSent("busy"));
    }

    /// Runs the page's question again until the answer is there, waiting
    /// for the wait's descriptor in between (ten seconds at most).
    std::string answerOf(PageWait& wait, const std::string& request) {
        for (int run = 0; run < 100; ++run) {
            if (wait.fd() >= 0) {
                EXPECT_TRUE(becomes_readable(wait.fd(), 10000)) << request;
            }
            if (!wait.ready()) continue;
            wait.rewind();
            try {
                return wait.exchange(backend_, request);
            } catch (const BackendPending&) {
            }
        }
        ADD_FAILURE() << "no answer to " << request;
        return std::string();
    }

    std::size_t timesSent(const std::string& request) {
        std::size_t count = 0;
        for (const std::string& sent : backend_.seen()) count += sent == request;
        return count;
    }

    BackendLink& link() { return server_.backend; }

    GatedBackend backend_;
    /// The page server whose pages the test plays.
    PageServerState server_;
    const PageServerScope scope_{server_};
};

// A posted form is the operator's choice: it reaches the installer even when
// its page was left before its turn came, and waits past the patience. A
// page load that was left is not sent at all.
TEST_F(PageBackendTest, AFormPostIsSentAndWaitedForAPageLoadIsDroppedWhenLeft) {
    link().patience = std::chrono::milliseconds(0);
    PageWait busy(link(), false);
    holdTheCourier(busy);
    {
        PageWait posted(link(), true);
        EXPECT_THROW(posted.exchange(backend_, "posted choice"), BackendPending);
        // Past the patience a posted form still waits.
        EXPECT_THROW(posted.exchange(backend_, "posted choice"), BackendPending);
        PageWait page(link(), false);
        EXPECT_THROW(page.exchange(backend_, "left page"), BackendPending);
    }
    EXPECT_THROW(backend_exchange("page given up on"), BackendBusy);
    backend_.release("busy");
    drain();
    EXPECT_EQ(backend_.seen(), (Strings{"busy", "posted choice", "drain"}));
}

TEST_F(PageBackendTest, APostedFormWaitsForItsAnswerPastThePatience) {
    link().patience = std::chrono::milliseconds(0);
    PageWait busy(link(), false);
    holdTheCourier(busy);
    backend_.hold("choice");
    PageWait posted(link(), true);
    EXPECT_THROW(posted.exchange(backend_, "choice"), BackendPending);
    backend_.release("busy");
    ASSERT_TRUE(backend_.waitUntilSent("choice"));
    EXPECT_FALSE(posted.ready());
    EXPECT_THROW(posted.exchange(backend_, "choice"), BackendPending);
    backend_.release("choice");
    EXPECT_EQ(answerOf(posted, "choice"), GatedBackend::answerOf("choice", 2));

    // Outside a page that can wait, too.
    FormPostPatience patience(link(), true);
    EXPECT_EQ(backend_exchange("slow choice"), GatedBackend::answerOf("slow choice", 3));
}

TEST_F(PageBackendTest, AnAnswerWakesItsPageBeforeThePatienceEnds) {
    link().patience = std::chrono::minutes(5);
    PageWait page(link(), false);
    EXPECT_THROW(page.exchange(backend_, "summary"), BackendPending);
    ASSERT_TRUE(becomes_readable(page.fd(), 10000));
    EXPECT_TRUE(page.ready());
    page.rewind();
    EXPECT_EQ(page.exchange(backend_, "summary"), GatedBackend::answerOf("summary", 1));
}

// Each run of a page gets the answers of the questions it asks in this run,
// in their order; a question it did not ask the run before is sent afresh.
TEST_F(PageBackendTest, ARunThatAsksSomethingElseGetsItsOwnAnswers) {
    link().patience = std::chrono::minutes(5);
    PageWait page(link(), false);
    EXPECT_EQ(answerOf(page, "A"), GatedBackend::answerOf("A", 1));
    page.rewind();
    EXPECT_EQ(page.exchange(backend_, "A"), GatedBackend::answerOf("A", 1));
    page.rewind();
    EXPECT_THROW(page.exchange(backend_, "B"), BackendPending);
    EXPECT_EQ(answerOf(page, "B"), GatedBackend::answerOf("B", 2));
    page.rewind();
    EXPECT_THROW(page.exchange(backend_, "A"), BackendPending);
    EXPECT_EQ(answerOf(page, "A"), GatedBackend::answerOf("A", 3));
}

TEST_F(PageBackendTest, AnAnswerToAnotherQuestionIsNotTaken) {
    link().patience = std::chrono::minutes(5);
    PageWait page(link(), false);
    EXPECT_THROW(page.exchange(backend_, "A"), BackendPending);
    ASSERT_TRUE(becomes_readable(page.fd(), 10000));
    ASSERT_TRUE(page.ready());
    page.rewind();
    EXPECT_THROW(page.exchange(backend_, "B"), BackendPending);
    EXPECT_EQ(answerOf(page, "B"), GatedBackend::answerOf("B", 2));
    EXPECT_EQ(timesSent("A"), 1u);
}

}  // namespace page_backend_test
