#include "common/system/PopenRead.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/system/SystemCmd.h"
#include "tests/support/ProcessTestSupport.h"
#include "tests/support/ThrownError.h"

namespace {

class PopenReadTest : public ::testing::Test, protected PrivateRunTest {};

TEST_F(PopenReadTest, ReturnsTrimmedLinesIncludingEmptyOnes) {
    EXPECT_EQ((std::vector<std::string>{"a", "", "b"}),
              popen_read_lines("printf", "'a\\n\\n b \\n'"));
    EXPECT_EQ((std::vector<std::string>{"x y"}), popen_read_lines("echo '  x y  '", ""));
    EXPECT_EQ("first", popen_read_line("printf", "'first\\nsecond\\n'"));

    const std::vector<std::string> long_line =
        popen_read_lines("head -c 5000 /dev/zero | tr '\\0' L", "");
    ASSERT_EQ(2u, long_line.size()) << "a line longer than 4095 bytes arrives in pieces";
    EXPECT_EQ(4095u, long_line[0].size());
    EXPECT_EQ(905u, long_line[1].size());

    EXPECT_EQ((std::vector<std::string>{std::string("a\0b", 3), std::string("\0", 1)}),
              popen_read_lines("printf", "'a\\0b\\n\\0'"))
        << "a NUL byte is data like any other";
}

TEST_F(PopenReadTest, KeepsTheInstallersEnvironmentAndOnlyThreeDescriptors) {
    ::setenv("DECKWRIGHT_TEST_VALUE", "kept", 1);
    EXPECT_EQ("kept", popen_read_line("echo $DECKWRIGHT_TEST_VALUE", ""));
    const int leaked = ::open("/dev/null", O_RDONLY);
    EXPECT_EQ((std::vector<std::string>{"0", "1", "2", "3"}),
              popen_read_lines("ls -l /proc/self/fd </dev/null",
                               "| sed -n 's/.* \\([0-9]*\\) -> .*/\\1/p'"));
    ::close(leaked);
}

/// The command runs in a process group of its own, in the background of the
/// operator's terminal: touching the terminal must not stop it (and the
/// installer waiting for it) for good. The run happens in a child process
/// that leads a session with a pseudo-terminal whose TOSTOP is set; an alarm
/// ends it if a command was stopped after all.
TEST_F(PopenReadTest, TerminalDoesNotStopTheCommand) {
    const int code = run_in_child([] {
        ::alarm(20);
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (::setsid() < 0 || master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
            return 2;
        const int terminal = ::open(::ptsname(master), O_RDWR);  // our controlling terminal now
        struct termios modes;
        if (terminal < 0 || ::tcgetattr(terminal, &modes) != 0) return 3;
        modes.c_lflag |= TOSTOP;
        if (::tcsetattr(terminal, TCSANOW, &modes) != 0) return 4;
        if (popen_read_line("echo written >/dev/tty; echo passed", "") != "passed") return 5;
        try {
            popen_read_lines("read line </dev/tty", "");
            return 6;
        } catch (const error&) {
            return 0;  // the read failed
        }
    });
    EXPECT_EQ(0, code);
}

TEST_F(PopenReadTest, FailuresNameTheProgram) {
    const struct {
        const char* command;
        const char* arguments;
    } failing[] = {
        {"exit", "4"},
        {"echo partial; kill -KILL", "$$"},  // output, then killed: still a failure
        {"kill -TERM", "$$"},
    };
    for (const auto& c : failing) {
        const error e = thrownError([&] { popen_read_lines(c.command, c.arguments); });
        const std::string program = command_program_name(c.command);
        EXPECT_EQ("Error in execution of '" + program + "'\n", e.message()) << c.command;
        EXPECT_EQ((std::vector<int>{4, 2, 2, 2}), error_codes(e)) << c.command;
    }
    const error e = thrownError([] { popen_read_line("true", ""); });
    EXPECT_EQ(
        format_message("err_empty_output", "true") + format_message("err_exec_cmd", "true") + "\n",
        e.message());
    EXPECT_EQ((std::vector<int>{4, 2, 2, 2}), error_codes(e)) << "as a failed execution";
}

}  // namespace
