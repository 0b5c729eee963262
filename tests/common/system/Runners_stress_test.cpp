#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <thread>

#include "common/base/Log.h"
#include "common/system/POpen.h"
#include "common/system/PopenRead.h"
#include "common/system/SystemCmd.h"
#include "tests/support/ProcessTestSupport.h"

namespace {

class RunnersStressTest : public ::testing::Test, protected PrivateRunTest {};

std::string expectedSeq(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += std::to_string(i) + "\n";
    return text;
}

/// Hundreds of commands of every runner while four threads log: nothing may
/// deadlock (the log's lock against the stderr loggers and the forks) and no
/// output may be lost.
TEST_F(RunnersStressTest, ManyCommandsWhileFourThreadsLog) {
    REQUIRE_PRIVATE_IPC();
    std::atomic<bool> done{false};
    std::vector<std::thread> loggers;
    for (int t = 0; t < 4; ++t)
        loggers.emplace_back([&done, t] {
            for (long i = 0; !done; ++i) {
                Log(Log::INFO) << "logger " << t << " line " << i;
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        });

    const int kRounds = 100;  // three commands each
    const std::string seq = expectedSeq(2000);
    for (int round = 0; round < kRounds; ++round) {
        std::ostringstream out, err;
        ASSERT_EQ(0, exec_command("seq 2000; echo err-" + std::to_string(round) + " >&2", false,
                                  true, &out, &err));
        ASSERT_TRUE(out.str() == seq) << "round " << round << ": " << out.str().size() << " bytes";
        ASSERT_EQ("err-" + std::to_string(round) + "\n", err.str());

        SystemCmd cmd("seq 2000; echo stream-err-" + std::to_string(round) + " >&2",
                      SystemCmd::OPEN_READ);
        std::string streamed;
        char buffer[8192];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, cmd.stream)) > 0)
            streamed.append(buffer, n);
        ASSERT_EQ(0, cmd.close());
        ASSERT_TRUE(streamed == seq) << "round " << round;

        ASSERT_EQ(std::to_string(round), popen_read_line("echo", std::to_string(round)));
    }
    done = true;
    for (std::thread& l : loggers) l.join();

    const std::string log = logText();
    for (int round = 0; round < kRounds; ++round)
        EXPECT_NE(std::string::npos, log.find("stream-err-" + std::to_string(round) + "\n"))
            << "the standard error of round " << round << " reached the log";
}

/// Several threads run commands at the same time.
TEST_F(RunnersStressTest, CommandsOnSeveralThreadsAtOnce) {
    REQUIRE_PRIVATE_IPC();
    std::atomic<int> failures{0};
    std::vector<std::thread> runners;
    for (int t = 0; t < 4; ++t)
        runners.emplace_back([&failures, t] {
            for (int i = 0; i < 25; ++i) {
                std::ostringstream out;
                const std::string word = "t" + std::to_string(t) + "i" + std::to_string(i);
                if (exec_command("echo " + word, false, true, &out, nullptr) != 0 ||
                    out.str() != word + "\n")
                    ++failures;
            }
        });
    for (std::thread& r : runners) r.join();
    EXPECT_EQ(0, failures.load());
}

}  // namespace
