// What every way of running a command promises alike, checked once per
// runner: SystemCmd, POpen and the CommandRunner the system readers take.
// What only one of them does is tested in its own file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "common/system/POpen.h"
#include "common/system/SystemCmd.h"
#include "common/system/SystemCommandRunner.h"
#include "tests/support/Base64.h"
#include "tests/support/ProcessTestSupport.h"

// The names of this file are its own when it is compiled merged with others.
namespace runner_promises_test {
namespace {

struct Outcome {
    int code;  ///< the exit code; 128 + the signal for a command ended by one
    std::string out;
};

std::string readStream(std::FILE* stream) {
    std::string text;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, stream)) > 0) text.append(buffer, n);
    return text;
}

Outcome runSystemCmd(const std::string& command) {
    SystemCmd cmd(command, SystemCmd::OPEN_READ);
    Outcome outcome{0, readStream(cmd.stream)};
    outcome.code = cmd.close();
    return outcome;
}

Outcome runPOpen(const std::string& command) {
    std::istringstream in;
    std::ostringstream out, err;
    POpen child(command, in, out, err);
    const int status = child.wait(false);
    return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), out.str()};
}

Outcome runCommandRunner(const std::string& command) {
    SystemCommandRunner runner;
    const std::unique_ptr<RunningCommand> running = runner.start(command);
    Outcome outcome{0, readStream(running->output())};
    outcome.code = running->close();
    return outcome;
}

struct Runner {
    const char* name;
    Outcome (*run)(const std::string& command);
};

const Runner kRunners[] = {
    {"SystemCmd", runSystemCmd},
    {"POpen", runPOpen},
    {"SystemCommandRunner", runCommandRunner},
};

class RunnerPromises : public ::testing::TestWithParam<Runner>, protected PrivateRunTest {};

TEST_P(RunnerPromises, FourMegabytesArriveWholeAndInOrder) {
    const std::string copy = dir_.file("random");
    const Outcome outcome = GetParam().run("head -c 4M /dev/urandom | tee " + copy + " | base64");
    ASSERT_EQ(0, outcome.code);
    const std::string data = readFile(copy);
    ASSERT_EQ(4u << 20, data.size());
    EXPECT_TRUE(outcome.out == base64_lines(data)) << "read " << outcome.out.size() << " bytes";
}

TEST_P(RunnerPromises, TheChildRunsInTheCLocaleWithOnlyTheStandardDescriptors) {
    // A descriptor the test leaks on purpose must not reach the child either.
    const int leaked = ::open("/dev/null", O_RDONLY);
    const Outcome outcome = GetParam().run(
        "echo \"$LC_ALL/$LANG\"; ls -l /proc/self/fd </dev/null | sed -n 's/.* \\([0-9]*\\) -> "
        ".*/\\1/p'");
    ::close(leaked);
    EXPECT_EQ(0, outcome.code);
    // ls has its own handle on the directory it lists: 3.
    EXPECT_EQ("C/C\n0\n1\n2\n3\n", outcome.out);
}

TEST_P(RunnerPromises, ExitCodesArriveAndASignalIsNoSuccess) {
    const struct {
        const char* command;
        int code;
    } cases[] = {{"true", 0}, {"exit 3", 3}, {"kill -KILL $$", -1}};
    for (const auto& c : cases) {
        const int code = GetParam().run(c.command).code;
        if (c.code >= 0) {
            EXPECT_EQ(c.code, code) << c.command;
        } else {
            EXPECT_NE(0, code) << c.command;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Runners, RunnerPromises, ::testing::ValuesIn(kRunners),
                         [](const ::testing::TestParamInfo<Runner>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace runner_promises_test
