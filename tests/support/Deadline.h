#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

/// Fails the test and ends its process, naming what did not happen, when
/// the scope is not left within the limit: a call that never returns (a
/// loop that no longer ends) becomes a failure with a message instead of a
/// hang until CTest's time-out. The limit is for hangs, not for speed: make
/// it generous. A forked child has no watchdog. The process ends by
/// std::quick_exit: what registered with std::at_quick_exit is cleaned up.
class Deadline {
  public:
    /// what: what has not happened when the limit passes ("resolving a b
    /// did not end").
    Deadline(std::string what, std::chrono::seconds limit)
        : what_(std::move(what)), watchdog_([this, limit] { watch(limit); }) {}
    ~Deadline() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            left_ = true;
        }
        changed_.notify_all();
        watchdog_.join();
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

  private:
    void watch(std::chrono::seconds limit) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (changed_.wait_for(lock, limit, [this] { return left_; })) return;
        ADD_FAILURE() << what_ << " within " << limit.count() << " s";
        std::fflush(stdout);
        std::fflush(stderr);
        std::quick_exit(1);  // the test's objects stay: the hung call may use them
    }

    std::string what_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool left_ = false;
    std::thread watchdog_;  // last: it starts once the members above are made
};

/// A Deadline for every test of the binary, named after the test: register
/// it once, before the tests run (TestDeadlines::registerAll).
class TestDeadlines : public ::testing::EmptyTestEventListener {
  public:
    explicit TestDeadlines(std::chrono::seconds limit) : limit_(limit) {}

    /// Appends a listener with the limit to the tests' listeners; returns
    /// true, for an inline variable that registers it once per binary.
    static bool registerAll(std::chrono::seconds limit) {
        ::testing::UnitTest::GetInstance()->listeners().Append(new TestDeadlines(limit));
        return true;
    }

    void OnTestStart(const ::testing::TestInfo& test) override {
        running_.reset(new Deadline(
            std::string(test.test_suite_name()) + "." + test.name() + " did not end", limit_));
    }
    void OnTestEnd(const ::testing::TestInfo&) override { running_.reset(); }

  private:
    std::chrono::seconds limit_;
    std::unique_ptr<Deadline> running_;
};

/// The per-test limit of TestDeadlines for binaries whose tests fork while
/// other threads may run: a watchdog thread that starts as the test forks
/// can leave the child a lock it never gets back, so here the limit is the
/// process's alarm, which a forked child does not inherit. When it rings,
/// the test's name goes to standard error and the process ends with 1.
class TestAlarmDeadlines : public ::testing::EmptyTestEventListener {
  public:
    explicit TestAlarmDeadlines(unsigned seconds) : seconds_(seconds) {}

    static bool registerAll(unsigned seconds) {
        ::testing::UnitTest::GetInstance()->listeners().Append(new TestAlarmDeadlines(seconds));
        return true;
    }

    void OnTestStart(const ::testing::TestInfo& test) override {
        std::snprintf(message(), kMessageSize, "%s.%s did not end within %u s\n",
                      test.test_suite_name(), test.name(), seconds_);
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = ring;
        ::sigaction(SIGALRM, &action, nullptr);
        ::alarm(seconds_);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { ::alarm(0); }

  private:
    static constexpr std::size_t kMessageSize = 512;
    static char* message() {
        static char text[kMessageSize];
        return text;
    }
    static void ring(int) {
        const char* text = message();
        ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
        (void)ignored;
        ::_exit(1);
    }

    unsigned seconds_;
};
