#include "common/system/Sleep.h"

#include <gtest/gtest.h>

#include <atomic>
#include <boost/thread/thread.hpp>
#include <chrono>
#include <thread>

namespace {

typedef std::chrono::steady_clock Clock;

long millisecondsSince(Clock::time_point start) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// Runs sleep_seconds(seconds) on a Boost thread and tells how it ended.
struct Sleeper {
    explicit Sleeper(int seconds)
        : thread([this, seconds] {
              started = true;
              try {
                  sleep_seconds(seconds);
                  outcome = 1;  // slept to the end
              } catch (const boost::thread_interrupted&) {
                  outcome = 2;
              }
          }) {}
    std::atomic<bool> started{false};
    std::atomic<int> outcome{0};
    boost::thread thread;
};

TEST(SleepTest, SleepingThreadIsInterruptedPromptly) {
    Sleeper sleeper(30);
    while (!sleeper.started) boost::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // well into the sleep
    const Clock::time_point asked = Clock::now();
    sleeper.thread.interrupt();
    sleeper.thread.join();
    EXPECT_EQ(2, sleeper.outcome.load());
    EXPECT_LT(millisecondsSince(asked), 2000);
}

TEST(SleepTest, ThreadAskedToStopBeforehandDoesNotSleep) {
    const Clock::time_point start = Clock::now();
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
    EXPECT_LT(millisecondsSince(start), 2000);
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
    Clock::time_point start = Clock::now();
    sleep_seconds(0);
    sleep_milliseconds(-5);
    EXPECT_LT(millisecondsSince(start), 50);
    start = Clock::now();
    sleep_milliseconds(30);
    EXPECT_GE(millisecondsSince(start), 30);
}

}  // namespace
