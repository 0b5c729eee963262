// What every way of running a command promises alike, checked once per
// runner: SystemCmd, POpen and the CommandRunner the system readers take.
// What only one of them does is tested in its own file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/progress/Progress.h"
#include "common/system/POpen.h"
#include "common/system/SystemCmd.h"
#include "common/system/SystemCommandRunner.h"
#include "tests/support/Base64.h"
#include "tests/support/ProcessGroups.h"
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

/// The lines the command runner's reader hands on, and the exit code after.
struct Lines {
    std::vector<std::string> lines;
    int code;
};

Lines readLinesOf(const std::string& command) {
    SystemCommandRunner runner;
    const std::unique_ptr<RunningCommand> running = runner.start(command);
    Lines read{running->readLines(), 0};
    read.code = running->close();
    return read;
}

TEST(RunningCommandLines, ArriveAsWrittenWhateverTheirLengthAndEnd) {
    const std::string longLine(200000, 'x');  // several reads long
    const struct {
        const char* name;
        const char* command;
        std::vector<std::string> lines;
        int code;
    } cases[] = {
        {"nothing", "true", {}, 0},
        {"one empty line", "echo", {""}, 0},
        {"a last line without a line end", "printf 'a\\n\\nb'", {"a", "", "b"}, 0},
        {"a zero byte inside a line", "printf 'a\\000b\\n'", {std::string("a\0b", 3)}, 0},
        {"a line longer than a read", "head -c 200000 /dev/zero | tr '\\0' x; echo; echo y",
         {longLine, "y"}, 0},
        {"output of a command that fails midway", "printf 'a\\nb'; exit 3", {"a", "b"}, 3},
    };
    for (const auto& c : cases) {
        const Lines read = readLinesOf(c.command);
        EXPECT_TRUE(read.lines == c.lines) << c.name << ": " << read.lines.size() << " lines";
        EXPECT_EQ(c.code, read.code) << c.name;
    }
}

TEST(RunningCommandLines, ManyLinesAcrossReadsArriveWholeAndInOrder) {
    const Lines read = readLinesOf("seq 1 200000");
    ASSERT_EQ(0, read.code);
    ASSERT_EQ(200000u, read.lines.size());
    for (std::size_t n = 0; n < read.lines.size(); ++n)
        ASSERT_EQ(std::to_string(n + 1), read.lines[n]) << "line " << n;
}

// A command read through the runner that a stop ends: the read gives up at
// once, whatever thread the stop came from and although the command writes
// nothing meanwhile, and every process of the command ends with it. A stop
// that may not cut the current operation (SIGHUP while it is marked unsafe)
// lets the command run to its end.
class RunningCommandStop : public ::testing::Test, protected PrivateRunTest {};

TEST_F(RunningCommandStop, EndsASilentCommandAndItsGroupAtOnce) {
    REQUIRE_PRIVATE_IPC();
    const struct {
        const char* name;
        int signal;
        bool unsafe;
        bool cut;
    } cases[] = {
        {"SIGTERM", SIGTERM, false, true},
        {"SIGINT while unsafe", SIGINT, true, true},
        {"SIGHUP while unsafe", SIGHUP, true, false},
    };
    for (const auto& c : cases) {
        const std::string file = dir_.file(std::string("group-") + std::to_string(c.signal));
        // Silent until told to go on (a stalled mirror); bounded, so that a
        // read that is never cut ends the test instead of hanging it.
        const std::string go = file + ".go";
        const std::string command = reporting_group(
            file, "i=0; while [ ! -e " + go + " ] && [ $i -lt 400 ]; do sleep 0.05; "
                  "i=$((i+1)); done; echo end | cat");
        if (c.unsafe) Progress::set_cancel_unsafe();
        long group = -1;
        std::chrono::steady_clock::time_point stopped;
        std::thread stopper([&] {
            group = wait_for_sleeping_group(file);
            stopped = std::chrono::steady_clock::now();
            Progress::request_stop(c.signal);
            if (!c.cut) writeFile(go, "");
        });
        SystemCommandRunner runner;
        const std::unique_ptr<RunningCommand> running = runner.start(command);
        bool interrupted = false;
        std::vector<std::string> lines;
        try {
            lines = running->readLines();
            running->close();
        } catch (const Progress::Interrupted& stop) {
            interrupted = true;
            EXPECT_EQ(c.signal, stop.signal_number) << c.name;
        }
        const auto took = std::chrono::steady_clock::now() - stopped;
        stopper.join();
        ASSERT_GT(group, 0) << c.name << ": the command never ran";
        EXPECT_EQ(c.cut, interrupted) << c.name;
        if (c.cut) {
            // Half of the twenty seconds the command waits at most: a read
            // that waited for the command cannot end sooner, a busy machine
            // does not stretch a cut read that far.
            EXPECT_LT(took, std::chrono::seconds(10))
                << c.name << ": the stop waited "
                << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                << " ms for the command";
            EXPECT_EQ(std::vector<std::string>(), running_in_group(group)) << c.name;
        } else {
            EXPECT_EQ(std::vector<std::string>{"end"}, lines) << c.name;
            // The stop waits for the first point where it may be honoured.
            EXPECT_NO_THROW(Progress::interruption_point()) << c.name;
        }
        if (c.unsafe) Progress::set_cancel_safe();
        if (!c.cut) {
            EXPECT_THROW(Progress::interruption_point(), Progress::Interrupted) << c.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Runners, RunnerPromises, ::testing::ValuesIn(kRunners),
                         [](const ::testing::TestParamInfo<Runner>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace runner_promises_test
