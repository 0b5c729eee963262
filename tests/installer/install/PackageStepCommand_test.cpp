// The package step's reading of the package manager's output: every line
// reaches the log and the observer whole, however the output is cut.
#include "installer/install/PackageStepCommand.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "common/system/SystemCommandRunner.h"
#include "installer/install/AptStatusLine.h"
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

// The status channel's records leave the output as the operator would read
// it, in the package step's run and in a stoppable one alike, also where a
// record cut the last line.
TEST(PackageStepCommand, BothRunsTakeTheStatusRecordsOutAlike) {
    const struct {
        const char* what;
        std::string output;
        std::string left;
    } rows[] = {
        {"a record on its own line", "dlstatus:1:0:Retrieving\nGet:1 foo\n", "Get:1 foo\n"},
        {"a record in a line", "(Reading 5%pmstatus:bar:20:Preparing\n\r(Reading 6.)\n",
         "(Reading 5%\r(Reading 6.)\n"},
        {"a record after the last line's start", "Done\nSetting up fpmstatus:foo:90:Set up\n",
         "Done\nSetting up f"},
    };
    PackageStepCommand::StatusRecords status;
    std::vector<std::string> records;
    status.find = AptStatusLine::find;
    status.take = [&records](const std::string& record) { records.push_back(record); };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        RecordingCommandRunner runner;
        runner.answer("apt-get install a", row.output);
        records.clear();
        const PackageStepCommand::Result held = PackageStepCommand::run(
            runner, "apt-get install a", {}, PackageStepCommand::Echo::NONE, {}, status);
        const std::vector<std::string> heldRecords = records;
        records.clear();
        const PackageStepCommand::Result stoppable = PackageStepCommand::runStoppable(
            runner, "apt-get install a", {}, PackageStepCommand::Echo::NONE, status);
        EXPECT_EQ(row.left, held.output);
        EXPECT_EQ(row.left, stoppable.output);
        EXPECT_EQ(1u, records.size());
        EXPECT_EQ(heldRecords, records);
    }
}

std::atomic<bool> interrupted{false};

void note_interruption(int) { interrupted = true; }

/// Whether the thread tid of this process is blocked in read(2) now.
bool blocked_in_read(pid_t tid) {
    std::ifstream file("/proc/self/task/" + std::to_string(tid) + "/syscall");
    long number = -1;
    return (file >> number) && number == SYS_read;
}

// A signal that interrupts the read (the operator's SIGTERM under a handler
// without SA_RESTART) is not the end of the output: the package manager
// goes on, and its later lines are still read, not cut off by a closed pipe.
TEST(PackageStepCommand, AReadInterruptedByASignalGoesOnToTheEnd) {
    TempDir dir;
    TestLog log(dir.file("log"));
    const std::string gate = dir.file("gate");
    ASSERT_EQ(0, ::mkfifo(gate.c_str(), 0600));
    struct sigaction handler = {}, previous = {};
    handler.sa_handler = note_interruption;  // no SA_RESTART: the read fails with EINTR
    sigemptyset(&handler.sa_mask);
    ASSERT_EQ(0, ::sigaction(SIGUSR1, &handler, &previous));
    interrupted = false;

    const pthread_t reader = ::pthread_self();
    const pid_t readerTid = static_cast<pid_t>(::syscall(SYS_gettid));
    std::atomic<bool> firstSeen{false}, done{false};
    std::thread helper([&] {
        // Once the reader waits in read(2) for the line after the first,
        // interrupt it, then let the command write that line.
        while (!done && !(firstSeen && blocked_in_read(readerTid))) std::this_thread::yield();
        while (!done && !interrupted) {
            ::pthread_kill(reader, SIGUSR1);
            std::this_thread::yield();
        }
        while (!done) {
            const int fd = ::open(gate.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) {
                std::this_thread::yield();
                continue;
            }
            (void)!::write(fd, "go\n", 3);
            ::close(fd);
            break;
        }
    });
    SystemCommandRunner runner;
    std::vector<std::string> seen;
    const PackageStepCommand::Result result = PackageStepCommand::run(
        runner, "printf 'first\\n'; read word < '" + gate + "'; printf 'second\\n'", {},
        PackageStepCommand::Echo::NONE, [&](const std::string& line) {
            seen.push_back(line);
            firstSeen = true;
        });
    done = true;
    helper.join();
    ::sigaction(SIGUSR1, &previous, nullptr);

    EXPECT_TRUE(interrupted);
    EXPECT_EQ(0, result.code);
    EXPECT_EQ("first\nsecond\n", result.output);
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), seen);
}

}  // namespace
