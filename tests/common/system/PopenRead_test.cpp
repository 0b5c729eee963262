#include "common/system/PopenRead.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "tests/support/ProcessTestSupport.h"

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

TEST_F(PopenReadTest, FailuresNameTheProgram) {
    try {
        popen_read_lines("exit", "4");
        FAIL() << "no error";
    } catch (const error& e) {
        EXPECT_EQ("Error in execution of 'exit'\n", e.message());
        EXPECT_EQ(4, e.e_class);
    }
    try {
        popen_read_line("true", "");
        FAIL() << "no error";
    } catch (const error& e) {
        EXPECT_EQ(format_message("err_empty_output", "true") +
                      format_message("err_exec_cmd", "true") + "\n",
                  e.message());
        EXPECT_EQ(0, e.e_class);
    }
}

}  // namespace
