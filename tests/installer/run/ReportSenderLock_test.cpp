// The problem-report sender takes its turn only on a lock file of its own
// user: another user's file or something else under the lock's name sends
// nothing, and the sender's own regular file sends.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "installer/run/ReportError.h"
#include "tests/support/ReportCollector.h"
#include "tests/support/TempDir.h"

namespace report_sender_lock_test {

class ReportSenderLockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ReportError::set_sender_locations(sender_, DECKWRIGHT_SENDER);
        ReportError::get_sender_path();
        std::ofstream(dir_.path() + "/bin/send-error-report.conf")
            << "endpoint=" << collector_.url() << "\ninterval=0\n";
    }
    /// Runs the installed sender on a document holding word, and waits for it.
    int runSender(const std::string& word) {
        const std::string input = dir_.path() + "/input";
        std::ofstream(input) << "<error><summary>" << word << "</summary></error>";
        const std::string command = sender_ + " install --version 18.0 < " + input;
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string lock() const { return dir_.path() + "/bin/send-error-report.lock"; }

    TempDir dir_;
    const std::string sender_ = dir_.path() + "/bin/send-error-report";
    ReportCollector collector_;
};

TEST_F(ReportSenderLockTest, OnlyALockFileOfItsOwnUserGivesTheSenderItsTurn) {
    const struct {
        const char* what;
        std::function<void(const std::string& path)> plant;
        bool sends;
    } rows[] = {
        {"its own regular file", [](const std::string& p) { std::ofstream(p) << "0"; }, true},
        {"another user's regular file",
         [](const std::string& p) {
             std::ofstream(p) << "0";
             ASSERT_EQ(0, ::chown(p.c_str(), 65534, 65534));
         },
         false},
        {"a FIFO of its own user",
         [](const std::string& p) { ASSERT_EQ(0, ::mkfifo(p.c_str(), 0600)); }, false},
    };
    std::size_t received = 0;
    for (const auto& row : rows) {
        boost::filesystem::remove(lock());
        row.plant(lock());
        EXPECT_EQ(0, runSender(row.what)) << row.what;
        // A sender on a fresh lock file after it: the first report the
        // collector gets after the row's tells whether the row's went out.
        boost::filesystem::remove(lock());
        EXPECT_EQ(0, runSender("after")) << row.what;
        const std::size_t expected = received + (row.sends ? 2 : 1);
        const auto requests = collector_.waitFor(expected);
        ASSERT_EQ(expected, requests.size()) << row.what;
        EXPECT_EQ(row.sends, requests[received].body.find(row.what) != std::string::npos)
            << row.what << ": " << requests[received].body;
        received = expected;
    }
}

}  // namespace report_sender_lock_test
