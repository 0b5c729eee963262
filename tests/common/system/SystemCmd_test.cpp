#include "common/system/SystemCmd.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <mutex>
#include <vector>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "tests/support/Base64.h"
#include "tests/support/ProcessGroups.h"
#include "tests/support/ProcessTestSupport.h"
#include "tests/support/ThrownError.h"

namespace {

class SystemCmdTest : public ::testing::Test, protected PrivateRunTest {};

std::string readAll(FILE* stream) {
    std::string text;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, stream)) > 0) text.append(buffer, n);
    return text;
}

TEST_F(SystemCmdTest, CloseReturnsTheExitCodeAndSignalsRead127) {
    const struct {
        const char* command;
        int code;
    } cases[] = {
        {"true", 0},
        {"exit 3", 3},
        {"no-such-program-here", 127},  // the shell's "not found"
        {"kill -KILL $$", 127},         // ended by a signal
        {"kill -TERM $$", 127},
    };
    for (const auto& c : cases) {
        SystemCmd cmd(c.command, SystemCmd::OPEN_READ);
        readAll(cmd.stream);
        EXPECT_EQ(c.code, cmd.close()) << c.command;
        EXPECT_EQ(c.code, cmd.close()) << "second close of " << c.command;
    }
    EXPECT_NE(std::string::npos, logText().find("not found")) << "the shell's complaint is logged";
}

TEST_F(SystemCmdTest, CloseCheckedThrowsWithTheProgramName) {
    SystemCmd cmd("exit 3", SystemCmd::OPEN_READ);
    try {
        cmd.closeChecked();
        FAIL() << "no error";
    } catch (const error& e) {
        EXPECT_EQ("Error 3 in execution of exit\n", e.message());
        expectCodes(e, 4, 2, 2, 2);
    }
    SystemCmd ok("true", SystemCmd::OPEN_READ);
    EXPECT_EQ(0, ok.closeChecked());
}

TEST_F(SystemCmdTest, LargeStandardErrorReachesTheLogWhileOutputIsStreamed) {
    {
        SystemCmd cmd(
            "i=0; while [ $i -lt 200 ]; do echo out $i; i=$((i+1)); done;"
            " head -c 1048576 /dev/zero | tr '\\0' '\\132' >&2; echo last",
            SystemCmd::OPEN_READ);
        const std::string text = readAll(cmd.stream);
        EXPECT_EQ(0, cmd.close());
        EXPECT_EQ(0u, text.find("out 0\nout 1\n"));
        EXPECT_EQ("out 199\nlast\n", text.substr(text.size() - 13));
    }  // the run ends with the destructor, once standard error has been logged
    const std::string log = logText();
    // '\132' is a 'Z'; the command line itself holds none.
    EXPECT_EQ(1048576, std::count(log.begin(), log.end(), 'Z'))
        << "every byte of standard error is in the log";
}

/// What the child left in its (enlarged) error pipe when it ended is logged
/// before the destructor returns, also when the logger is behind.
TEST_F(SystemCmdTest, DestructorLogsAllStandardErrorLeftInThePipe) {
    {
        // The logger waits for the log until the child has been reaped.
        std::unique_lock<std::recursive_mutex> logger_waits(Log::mutex);
        SystemCmd cmd(
            "exec perl -e 'fcntl(STDERR, 1031, 1048576) or die;"
            " syswrite(STDERR, chr(89) x 300000) == 300000 or die'",  // 89: Y
            SystemCmd::OPEN_READ);
        readAll(cmd.stream);
        EXPECT_EQ(0, cmd.close());
        logger_waits.unlock();  // the destructor comes right after
    }
    const std::string log = logText();
    EXPECT_EQ(300000, std::count(log.begin(), log.end(), 'Y'));
}

TEST_F(SystemCmdTest, StandardErrorIsLoggedEvenWhenNobodyReadsTheStream) {
    {
        SystemCmd cmd("echo from-stderr-unread >&2", SystemCmd::OPEN_READ);
        cmd.close();
    }
    EXPECT_NE(std::string::npos, logText().find("from-stderr-unread"));
}

TEST_F(SystemCmdTest, BackgroundProcessHoldingStandardErrorDoesNotHoldTheDestructor) {
    const std::string file = dir_.file("group");
    {
        SystemCmd cmd(reporting_group(file, "sleep 30 >/dev/null & echo before-background >&2"),
                      SystemCmd::OPEN_READ);
        readAll(cmd.stream);
        cmd.close();
    }
    EXPECT_NE(std::string::npos, logText().find("before-background"));
    const long group = std::atol(readFile(file).c_str());
    ASSERT_GT(group, 0);
    // The destructor came back while the background sleep still holds the pipe.
    EXPECT_NE(std::vector<std::string>(), running_in_group(group));
    ::kill(-group, SIGKILL);
}

TEST_F(SystemCmdTest, DestructorWarnsAboutAnUncollectedExitCode) {
    {
        SystemCmd cmd("exit 4", SystemCmd::OPEN_READ);
        readAll(cmd.stream);  // the end of its output: the command has ended by itself
    }
    const std::string log = logText();
    EXPECT_NE(std::string::npos,
              log.find("Warning: SystemCmd exit code was not checked. (Command was: 'exit 4')."));
    EXPECT_NE(std::string::npos,
              log.find("Warning: unhandled error in execution of command (4) : exit 4"));
}

/// A command nobody collected ends with everything it started: the shell
/// does not exec the last program, so "sleep 30" would keep the destructor
/// waiting, or outlive it.
TEST_F(SystemCmdTest, UncollectedCommandEndsWithEverythingItStarted) {
    const std::vector<std::string>& commands = commands_outliving_their_shell();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const std::string file = dir_.file("group-" + std::to_string(i));
        long group = -1;
        const auto start = std::chrono::steady_clock::now();
        {
            SystemCmd cmd(reporting_group(file, commands[i]), SystemCmd::OPEN_READ);
            group = wait_for_sleeping_group(file);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20))
            << commands[i];
        ASSERT_GT(group, 0) << commands[i] << ": no sleep of its group ran";
        EXPECT_NE(::getpgrp(), group) << commands[i] << ": no group of its own";
        EXPECT_EQ(std::vector<std::string>(), running_in_group(group)) << commands[i];
    }
    EXPECT_NE(std::string::npos, logText().find("Warning: SystemCmd exit code was not checked."));
}

TEST_F(SystemCmdTest, WriteModeFeedsTheChildsInput) {
    const std::string target = dir_.file("written");
    SystemCmd cmd("cat > " + target, SystemCmd::OPEN_WRITE);
    std::fputs("line one\nline two\n", cmd.stream);
    EXPECT_EQ(0, cmd.close());
    EXPECT_EQ("line one\nline two\n", readFile(target));
}

TEST(CommandProgramNameTest, SkipsEnvShellAndAssignments) {
    const struct {
        const char* command;
        const char* program;
    } cases[] = {
        {"LC_ALL=C rpm -qa", "rpm"},
        {"env A=1 /usr/bin/apt-get install x", "/usr/bin/apt-get"},
        {"sh -c 'x'", "-c"},
        {"  dpkg  -l", "dpkg"},
        {"", ""},
        {"   ", "   "},
        {"env A=1", "env A=1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.program, command_program_name(c.command)) << "'" << c.command << "'";
}

/// A shell that cannot be executed, in a private mount namespace of a child
/// process: a file without execute permission is mounted over /bin/sh.
TEST_F(SystemCmdTest, ShellThatCannotBeExecutedReads127AndIsLogged) {
    const int code = run_in_child([&] {
        if (!hide_shell_in_private_namespace(dir_.path())) return 2;
        SystemCmd cmd("true", SystemCmd::OPEN_READ);
        readAll(cmd.stream);
        return cmd.close() == 127 ? 0 : 1;
    });
    EXPECT_EQ(0, code);
    EXPECT_NE(std::string::npos,
              logText().find(Messages().get("err_exec_execfail") + " (Permission denied)"));
}

}  // namespace
