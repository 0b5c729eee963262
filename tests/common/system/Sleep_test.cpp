#include "common/system/Sleep.h"

#include <gtest/gtest.h>

#include <atomic>
#include <boost/thread/thread.hpp>
#include <chrono>
#include <thread>

#include "tests/support/ThreadStates.h"

namespace {

// Runs sleep_seconds(seconds) on a Boost thread and tells how it ended.
struct Sleeper {
    explicit Sleeper(int seconds)
        : thread([this, seconds] {
              tid = current_thread_id();
              try {
                  sleep_seconds(seconds);
                  outcome = 1;  // slept to the end
              } catch (const boost::thread_interrupted&) {
                  outcome = 2;
              }
          }) {}
    std::atomic<long> tid{0};
    std::atomic<int> outcome{0};
    boost::thread thread;
};

// Interrupted in the middle of its sleep, the thread ends with the
// interruption: had it slept the thirty seconds out, it would say so.
TEST(SleepTest, SleepingThreadIsInterruptedInItsSleep) {
    Sleeper sleeper(30);
    while (sleeper.tid == 0) boost::this_thread::yield();
    wait_until_thread_sleeps(sleeper.tid);
    sleeper.thread.interrupt();
    sleeper.thread.join();
    EXPECT_EQ(2, sleeper.outcome.load());
}

TEST(SleepTest, ThreadAskedToStopBeforehandDoesNotSleep) {
    std::atomic<int> outcome{0};
    boost::thread thread([&] {
        // Wait for the request without passing an interruption point.
        while (!boost::this_thread::interruption_requested()) boost::this_thread::yield();
        try {
            sleep_seconds(30);
            outcome = 1;
        } catch (const boost::thread_interrupted&) {
            outcome = 2;
        }
    });
    thread.interrupt();
    thread.join();
    EXPECT_EQ(2, outcome.load());
}

/// Even a sleep of no time is an interruption point.
TEST(SleepTest, ZeroSleepOnAThreadAskedToStopThrows) {
    const struct {
        const char* call;
        void (*sleep)();
    } calls[] = {
        {"sleep_seconds(0)", [] { sleep_seconds(0); }},
        {"sleep_milliseconds(0)", [] { sleep_milliseconds(0); }},
        {"sleep_milliseconds(-5)", [] { sleep_milliseconds(-5); }},
    };
    for (const auto& c : calls) {
        std::atomic<int> outcome{0};
        boost::thread thread([&] {
            while (!boost::this_thread::interruption_requested()) boost::this_thread::yield();
            try {
                c.sleep();
                outcome = 1;
            } catch (const boost::thread_interrupted&) {
                outcome = 2;
            }
        });
        thread.interrupt();
        thread.join();
        EXPECT_EQ(2, outcome.load()) << c.call;
    }
}

TEST(SleepTest, ZeroAndShortSleepsOnTheMainThread) {
    // A sleep that really sleeps switches every time; the thread may also
    // give way now and then for reasons of its own on a busy machine (a page
    // fault waiting for I/O), so one attempt of five without a switch shows
    // that neither call slept.
    bool slept_every_time = true;
    for (int attempt = 0; attempt < 5 && slept_every_time; ++attempt) {
        const long before = voluntary_switches();
        ASSERT_GE(before, 0);
        sleep_seconds(0);
        sleep_milliseconds(-5);
        slept_every_time = voluntary_switches() != before;
    }
    EXPECT_FALSE(slept_every_time) << "a sleep of no time went to sleep";
    const auto start = std::chrono::steady_clock::now();
    sleep_milliseconds(30);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
}

}  // namespace
