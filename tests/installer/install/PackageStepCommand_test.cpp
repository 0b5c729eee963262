// The package step's reading of the package manager's output: every line
// reaches the log and the observer whole, however the output is cut.
#include "installer/install/PackageStepCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"

namespace {

TEST(PackageStepCommand, EveryLineIsSeenWholeLongOrUnterminated) {
    const std::string longLine(6000, 'x');  // more than one read of the stream
    const struct {
        const char* what;
        std::string output;
        std::vector<std::string> lines;
    } rows[] = {
        {"terminated lines", "Unpacking a\nSetting up a\n", {"Unpacking a", "Setting up a"}},
        {"a last line without its end", "Unpacking a\ndpkg: error", {"Unpacking a", "dpkg: error"}},
        {"a line longer than a read", longLine + "\nend\n", {longLine, "end"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TempDir dir;
        TestLog log(dir.file("log"));
        RecordingCommandRunner runner;
        runner.answer("apt-get install a", row.output, 100);
        std::vector<std::string> seen;
        const PackageStepCommand::Result result = PackageStepCommand::run(
            runner, "apt-get install a", {}, PackageStepCommand::Echo::LOG,
            [&seen](const std::string& line) { seen.push_back(line); });
        EXPECT_EQ(100, result.code);
        EXPECT_EQ(row.output, result.output);
        EXPECT_EQ(row.lines, seen);
        const std::string logged = log.text();
        for (const std::string& line : row.lines)
            EXPECT_NE(std::string::npos, logged.find(line + "\n")) << line.substr(0, 20);
    }
}

}  // namespace
