#include "common/system/POpen.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/system/SystemCmd.h"
#include "tests/support/Base64.h"
#include "tests/support/ProcessGroups.h"
#include "tests/support/ProcessTestSupport.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThreadStates.h"
#include "tests/support/ThrownError.h"

namespace {

class POpenTest : public ::testing::Test, protected PrivateRunTest {};

std::string withCommand(const std::string& line, const std::string& command) {
    return line + format_message("err_exec_cmd", command) + "\n";
}

struct Collected {
    int status;
    std::string out;
    std::string err;
};

Collected runPOpen(const std::string& command, const std::string& input = std::string(),
                   const std::string& directory = std::string()) {
    std::istringstream in(input);
    std::ostringstream out, err;
    POpen child(command, in, out, err, directory);
    Collected c;
    c.status = child.wait(false);
    c.out = out.str();
    c.err = err.str();
    return c;
}

TEST_F(POpenTest, ExecCommandReturnsOrThrowsByExitStatus) {
    const std::string not_found_line =
        format_message("err_exec_cmd_not_found", "no-such-program-here");
    const std::string signal_line = Messages().get("err_exec_signal");
    const struct {
        const char* command;
        bool check;
        int code;            // returned, or the non-zero code of the failure
        const char* thrown;  // which failure, or null
        std::vector<int> codes;
    } cases[] = {
        {"true", true, 0, nullptr, {}},
        {"exit 3", false, 3, nullptr, {}},
        {"exit 3", true, 3, "non_zero", {0, 0, 0, 0}},
        // The command's own 251 is no failure to start the shell.
        {"exit 251", false, 251, nullptr, {}},
        {"exit 251", true, 251, "non_zero", {0, 0, 0, 0}},
        {"no-such-program-here", false, 127, nullptr, {}},
        {"no-such-program-here", true, 0, "not_found", {4, 1, 0, 3}},
        {"kill -TERM $$", false, 0, "signal", {4, 2, 0, 2}},  // whatever check says
        {"kill -KILL $$", true, 0, "signal", {4, 2, 0, 2}},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        try {
            const int code = exec_command(c.command, false, c.check, &out, &err);
            EXPECT_EQ(nullptr, c.thrown) << c.command << " returned " << code;
            EXPECT_EQ(c.code, code) << c.command;
        } catch (const error& e) {
            ASSERT_NE(nullptr, c.thrown) << c.command << " threw " << e.message();
            const std::string what = c.thrown;
            std::string line = what == "non_zero"
                                   ? format_message("err_exec_non_zero", "exit", c.code)
                               : what == "not_found" ? not_found_line
                                                     : signal_line;
            EXPECT_EQ(withCommand(line, c.command), e.message()) << c.command;
            EXPECT_EQ(c.codes, error_codes(e)) << c.command;
        }
        if (std::string(c.command) == "no-such-program-here") {
            EXPECT_NE(std::string::npos, err.str().find("not found")) << "the shell's message";
        }
    }
}

/// With SIGCHLD ignored the system reaps children itself and their status is
/// lost: that must be a failure, never exit status 0.
TEST_F(POpenTest, LostExitStatusIsAFailureNotSuccess) {
    const int code = run_in_child([] {
        std::signal(SIGCHLD, SIG_IGN);
        try {
            exec_command("exit 5", false, false, nullptr, nullptr);
            return 1;
        } catch (const error&) {
        }
        SystemCmd cmd("exit 5", SystemCmd::OPEN_READ);
        return cmd.close() != 0 ? 0 : 2;
    });
    EXPECT_EQ(0, code);
}

TEST_F(POpenTest, ExecCommandWithEchoAlsoLogsTheOutput) {
    std::ostringstream out;
    EXPECT_EQ(0,
              exec_command("echo echoed-line; echo echoed-error >&2", true, true, &out, nullptr));
    EXPECT_EQ("echoed-line\n", out.str());
    const std::string log = logText();
    EXPECT_NE(std::string::npos, log.find("echoed-line"));
    EXPECT_NE(std::string::npos, log.find("echoed-error"));
}

TEST_F(POpenTest, OutputWrittenJustBeforeExitArrivesWhole) {
    // Both streams written at the last moment, standard error the larger.
    for (int round = 0; round < 20; ++round) {
        const Collected c =
            runPOpen("head -c 200000 /dev/zero | tr '\\0' o; head -c 300000 /dev/zero >&2");
        ASSERT_EQ(200000u, c.out.size()) << "round " << round;
        ASSERT_EQ(300000u, c.err.size()) << "round " << round;
    }
}

TEST_F(POpenTest, FeedsInputAndSeesEndOfFile) {
    std::string input;
    for (int i = 0; i < 100000; ++i) input += "line " + std::to_string(i) + "\n";
    const Collected c = runPOpen("cat; echo end-of-input", input);
    EXPECT_EQ(0, c.status);
    EXPECT_TRUE(c.out == input + "end-of-input\n") << c.out.size() << " bytes";

    EXPECT_EQ("end\n", runPOpen("cat; echo end").out) << "empty input is end of file at once";
    // A child that never reads its input must not hang the pump.
    EXPECT_EQ(0, runPOpen("exec 0<&-; echo closed", input).status);
}

TEST_F(POpenTest, ChildThatStopsReadingDoesNotKillTheProcessWithSigpipe) {
    // As in a program that never set SIGPIPE, and again after it gave SIGPIPE
    // its default action back once the first command had run.
    const int code = run_in_child([] {
        for (int round = 1; round <= 2; ++round) {
            std::signal(SIGPIPE, SIG_DFL);
            const Collected c = runPOpen("head -c 10; exec 0<&-; sleep 0.2; echo survived",
                                         std::string(1 << 20, 'x'));
            struct sigaction after {};
            ::sigaction(SIGPIPE, nullptr, &after);
            if (c.out != "xxxxxxxxxxsurvived\n" || after.sa_handler != SIG_IGN) return round;
        }
        return 0;
    });
    EXPECT_EQ(0, code) << "the round whose command could have ended the process";
    // The child itself gets the default action back.
    EXPECT_EQ("141\n", runPOpen("(yes; echo $? >&2) | true").err);
}

// The child notes SIGTERM in a file; had the handle waited for it instead,
// it would have slept its thirty seconds out and noted nothing.
TEST_F(POpenTest, HandleDroppedWithoutWaitingEndsItsChild) {
    const std::string group = dir_.file("group"), term = dir_.file("term");
    {
        std::istringstream in;
        std::ostringstream out, err;
        POpen abandoned(reporting_group(group, "trap 'echo got-TERM > " + term +
                                                   "; exit 9' TERM; sleep 30 & wait"),
                        in, out, err);
        ASSERT_GT(wait_for_sleeping_group(group), 0);
    }
    EXPECT_EQ("got-TERM\n", readFile(term));
    EXPECT_NE(std::string::npos, logText().find("Warning: POpen: killing unfinished child "));
}

/// Handles dropped before wait() end everything their commands started, not
/// only the shells.
TEST_F(POpenTest, HandlesDroppedBeforeWaitingEndTheirWholeCommands) {
    const std::vector<std::string>& commands = commands_outliving_their_shell();
    std::istringstream in;
    std::ostringstream out, err;  // never pumped
    std::vector<std::string> files;
    std::vector<std::unique_ptr<POpen>> handles;
    for (int i = 0; i < 20; ++i) {
        files.push_back(dir_.file("group-" + std::to_string(i)));
        // Not the command that ignores SIGTERM: twenty graces are long.
        handles.emplace_back(
            new POpen(reporting_group(files.back(), commands[i % 3]), in, out, err));
    }
    std::vector<long> groups;
    for (const std::string& file : files) groups.push_back(wait_for_sleeping_group(file));
    handles.clear();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        ASSERT_GT(groups[i], 0) << "no sleep of command " << i << " ran";
        EXPECT_NE(::getpgrp(), groups[i]) << "command " << i << " has no group of its own";
        EXPECT_EQ(std::vector<std::string>(), running_in_group(groups[i])) << "command " << i;
    }
}

/// A child that enlarged its pipe can leave more than one read's worth in it
/// when it ends: all of it arrives.
TEST_F(POpenTest, EverythingLeftInAnEnlargedPipeArrivesAfterTheChildEnded) {
    std::istringstream in;
    std::ostringstream out, err;
    POpen child(
        "exec perl -e 'fcntl(STDOUT, 1031, 1048576) or die \"F_SETPIPE_SZ: $!\";"
        " syswrite(STDOUT, \"o\" x 500000) == 500000 or die \"short write\"'",
        in, out, err);
    // The child (our only one) has ended before the pump starts.
    siginfo_t info;
    ASSERT_EQ(0, ::waitid(P_ALL, 0, &info, WEXITED | WNOWAIT));
    EXPECT_EQ(0, child.wait(false)) << err.str();
    EXPECT_EQ(500000u, out.str().size());
}

TEST_F(POpenTest, IdlePumpSleepsInsteadOfPolling) {
    const long before = voluntary_switches();
    ASSERT_GE(before, 0);
    EXPECT_EQ(0, exec_command("exec sleep 1", false, true, nullptr, nullptr));
    EXPECT_LT(voluntary_switches() - before, 50) << "wake-ups while the child slept a second";
}

TEST_F(POpenTest, BackgroundProcessHoldingThePipesDoesNotHoldTheWait) {
    const std::string file = dir_.file("group");
    const Collected c = runPOpen(reporting_group(file, "sleep 30 & echo started"));
    EXPECT_EQ("started\n", c.out);
    const long group = std::atol(readFile(file).c_str());
    ASSERT_GT(group, 0);
    // The wait came back while the background sleep still holds the pipes.
    EXPECT_NE(std::vector<std::string>(), running_in_group(group));
    ::kill(-group, SIGKILL);
}

// The locale and the descriptors every runner promises are checked in
// RunnerPromises_test; POpen also sets LANGUAGE and takes a folder.
TEST_F(POpenTest, ChildGetsLanguageCAndStartsInTheGivenDirectory) {
    const Collected c = runPOpen("echo \"$LANGUAGE\"; pwd", "", dir_.path());
    EXPECT_EQ("C\n" + dir_.path() + "\n", c.out);
}

TEST_F(POpenTest, ExecCommandCollectsFourMegabytesWhole) {
    const std::string copy = dir_.file("random");
    std::ostringstream out;
    EXPECT_EQ(0, exec_command("head -c 4M /dev/urandom | tee " + copy + " | base64", false, true,
                              &out, nullptr));
    const std::string data = readFile(copy);
    ASSERT_EQ(4u << 20, data.size());
    EXPECT_TRUE(out.str() == base64_lines(data)) << "collected " << out.str().size() << " bytes";
}

/// The exec of /bin/sh fails in a private mount namespace of a child process.
TEST_F(POpenTest, ShellThatCannotBeExecutedGives251AndTheExecFailure) {
    const std::string expected = withCommand(Messages().get("err_exec_execfail"), "true");
    const int code = run_in_child([&] {
        if (!hide_shell_in_private_namespace(dir_.path())) return 2;
        const Collected c = runPOpen("true");
        if (!WIFEXITED(c.status) || WEXITSTATUS(c.status) != 251 ||
            c.err != "execl: Permission denied\n") {
            std::fprintf(stderr, "status %d, error output '%s'\n", c.status, c.err.c_str());
            return 1;
        }
        try {
            exec_command("true", false, false, nullptr, nullptr);
            return 3;
        } catch (const error& e) {
            if (e.message() != expected || error_codes(e) != std::vector<int>{4, 1, 0, 3}) return 4;
        }
        return 0;
    });
    EXPECT_EQ(0, code);
}

// Cancellation --------------------------------------------------------------

/// A child that says when SIGTERM reaches it, and otherwise runs for half a
/// minute.
const char kTermReporter[] =
    "trap 'echo got-TERM >&2; exit 9' TERM; i=0; while [ $i -lt 600 ]; do sleep 0.05; "
    "i=$((i+1)); done";

TEST_F(POpenTest, StopFromAnotherThreadEndsTheChildWithSigterm) {
    REQUIRE_PRIVATE_IPC();
    const std::string file = dir_.file("group");
    std::thread stopper([&file] {
        wait_for_sleeping_group(file);  // the trap is set
        Progress::request_stop(SIGTERM);
    });
    std::ostringstream err;
    try {
        exec_command(reporting_group(file, kTermReporter), false, true, nullptr, &err);
        ADD_FAILURE() << "not interrupted";
    } catch (const Progress::Interrupted& interrupted) {
        EXPECT_EQ(SIGTERM, interrupted.signal_number);
    }
    stopper.join();
    // The shell's "sleep 0.05" got the signal too ("Terminated").
    EXPECT_NE(std::string::npos, err.str().find("got-TERM\n")) << err.str();
    EXPECT_TRUE(Progress::was_interrupted());
    EXPECT_NE(std::string::npos,
              logText().find(Messages().get("Deckwright") +
                             " process has received termination signal and will stop working "
                             "(signal number 15)."));
}

/// A stop ends every process of the command: the shell does not exec the
/// last program of a list or a pipeline, so SIGTERM to the shell alone would
/// leave "sleep 30" running. The last command ignores SIGTERM: SIGKILL
/// follows after the grace.
TEST_F(POpenTest, StopEndsEveryProcessOfTheCommand) {
    REQUIRE_PRIVATE_IPC();
    const std::vector<std::string>& commands = commands_outliving_their_shell();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const std::string file = dir_.file("group-" + std::to_string(i));
        long group = -1;
        std::thread stopper([&] {
            group = wait_for_sleeping_group(file);
            Progress::request_stop(SIGTERM);
        });
        try {
            exec_command(reporting_group(file, commands[i]), false, true, nullptr, nullptr);
            ADD_FAILURE() << commands[i] << ": not interrupted";
        } catch (const Progress::Interrupted&) {
        }
        stopper.join();
        ASSERT_GT(group, 0) << commands[i] << ": no sleep of its group ran";
        EXPECT_NE(::getpgrp(), group) << commands[i] << ": no group of its own";
        EXPECT_EQ(std::vector<std::string>(), running_in_group(group)) << commands[i];
    }
}

void recordStop(int signal) { Progress::request_stop(signal); }

void installStopHandler() {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = recordStop;
    for (int s : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(s, &sa, nullptr);
}

TEST_F(POpenTest, RealSigtermToTheProcessInterruptsSleep30) {
    REQUIRE_PRIVATE_IPC();
    const std::string file = dir_.file("group");
    const int code = run_in_child([&file] {
        installStopHandler();
        std::thread sender([&file] {
            wait_for_sleeping_group(file);
            ::kill(::getpid(), SIGTERM);
        });
        int result = 1;
        try {
            // exec: the shell would leave sleep behind.
            exec_command(reporting_group(file, "exec sleep 30"), false, false, nullptr, nullptr);
            std::fprintf(stderr, "sleep 30 was not interrupted\n");
        } catch (const Progress::Interrupted& interrupted) {
            result = interrupted.signal_number == SIGTERM ? 0 : 2;
        }
        sender.join();
        return result;
    });
    EXPECT_EQ(0, code);
    EXPECT_NE(std::string::npos,
              logText().find(" process has received termination signal and will stop working "
                             "(signal number 15)."));
}

TEST_F(POpenTest, SighupWaitsWhileUnsafeAndIsHonouredWhenSafe) {
    REQUIRE_PRIVATE_IPC();
    const std::string group = dir_.file("group"), sent = dir_.file("sent");
    const int code = run_in_child([&group, &sent] {
        installStopHandler();
        Progress::set_cancel_unsafe();
        std::thread sender([&group, &sent] {
            wait_for_sleeping_group(group);
            ::kill(::getpid(), SIGHUP);
            writeFile(sent, "");
        });
        std::ostringstream out;
        // Runs to its end, after the signal came: the stop waits.
        if (exec_command(reporting_group(group, "while [ ! -e " + sent +
                                                    " ]; do sleep 0.01; done; echo finished"),
                         false, true, &out, nullptr) != 0 ||
            out.str() != "finished\n")
            return 1;
        sender.join();
        Progress::interruption_point();  // still unsafe: returns
        Progress::set_cancel_safe();
        try {
            Progress::interruption_point();
            return 2;
        } catch (const Progress::Interrupted& interrupted) {
            return interrupted.signal_number == SIGHUP ? 0 : 3;
        }
    });
    EXPECT_EQ(0, code);
}

TEST_F(POpenTest, PumpWithoutCancellationIgnoresTheStop) {
    REQUIRE_PRIVATE_IPC();
    Progress::request_stop(SIGTERM);
    std::istringstream in;
    std::ostringstream out, err;
    POpen child("sleep 0.2; echo done", in, out, err);
    EXPECT_EQ(0, child.wait(false));
    EXPECT_EQ("done\n", out.str());
    EXPECT_THROW(Progress::interruption_point(), Progress::Interrupted);
}

}  // namespace
