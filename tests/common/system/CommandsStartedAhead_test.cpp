// A command the real runner starts ahead: it works before anyone asks for
// it, the next start of the same line takes it with its whole output, and
// one nobody asks for ends, with everything it started, when the runner goes.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "common/system/SystemCommandRunner.h"
#include "tests/support/ProcessGroups.h"
#include "tests/support/ProcessTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"

namespace commands_started_ahead_test {
namespace {

TEST(CommandsStartedAhead, TheNextStartOfTheLineTakesTheRunningCommandWithItsOutput) {
    TempDir dir("deckwright-ahead");
    const std::string runs = dir.file("runs");
    // Each run notes itself; the output is larger than a pipe holds, so the
    // command started ahead waits on its reader without losing a byte.
    const std::string command =
        "echo run >> " + runs + "; i=0; while [ $i -lt 3000 ]; do echo line-$i; i=$((i+1)); done";
    SystemCommandRunner runner;
    runner.startAhead(command);
    // The file appears an instant before the line is in it.
    ASSERT_TRUE(wait_for_text(runs, "run\n"))
        << "the command did not start before it was asked for: " << readFile(runs);

    for (const char* const which : {"started ahead", "started when asked"}) {
        SCOPED_TRACE(which);
        const std::unique_ptr<RunningCommand> running = runner.start(command);
        const std::vector<std::string> lines = running->readLines();
        EXPECT_EQ(0, running->close());
        ASSERT_EQ(3000u, lines.size());
        EXPECT_EQ("line-0", lines.front());
        EXPECT_EQ("line-2999", lines.back());
    }
    EXPECT_EQ("run\nrun\n", readFile(runs)) << "the first start did not take the running command";

    // Another command line is not the one started ahead.
    runner.startAhead(command);
    const std::unique_ptr<RunningCommand> other = runner.start("echo other");
    EXPECT_EQ(std::vector<std::string>{"other"}, other->readLines());
    EXPECT_EQ(0, other->close());
}

TEST(CommandsStartedAhead, OneNobodyAsksForEndsWithItsGroupWhenTheRunnerGoes) {
    TempDir dir("deckwright-ahead");
    const std::string file = dir.file("group");
    long group = -1;
    const auto start = std::chrono::steady_clock::now();
    {
        SystemCommandRunner runner;
        runner.startAhead(reporting_group(file, "sleep 30 | cat"));
        group = wait_for_sleeping_group(file);
        ASSERT_GT(group, 0) << "the command started ahead did not run";
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(std::vector<std::string>(), running_in_group(group));
}

}  // namespace
}  // namespace commands_started_ahead_test
