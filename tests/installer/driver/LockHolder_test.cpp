// What a refused run says of the process that holds the instance lock: the
// advice to wait comes before the advice to stop, and a web wizard that
// installs nothing is named as such, found by the word of its command line.
#include "installer/driver/LockHolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/progress/ProgressShm.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"

namespace {

TEST(LockHolder, WaitingComesBeforeStoppingAndAnIdleWebWizardIsNamed) {
    Messages::setLocale("en_US");
    const std::string busy = lock_holder::advice(4242, false);
    EXPECT_EQ(format_message("status_locked_holder", "4242"), busy);
    const std::size_t wait = busy.find("Wait for it to end");
    ASSERT_NE(std::string::npos, wait) << busy;
    EXPECT_NE(std::string::npos, busy.find("'deckwright --query-status'")) << busy;
    EXPECT_LT(wait, busy.find("'deckwright stop'")) << busy;
    const std::string idle = lock_holder::advice(4242, true);
    EXPECT_NE(std::string::npos, idle.find("the web wizard (process 4242)")) << idle;
    EXPECT_NE(std::string::npos, idle.find("installing nothing")) << idle;
}

TEST(LockHolder, AWebWizardIsKnownByAWholeWordOfItsCommandLine) {
    TempDir proc;
    const struct {
        int pid;
        std::vector<std::string> words;  ///< the command line's words
        bool web;
    } rows[] = {
        {10, {"deckwright", "--web-interface", "--disable-browser"}, true},
        {11, {"/usr/sbin/deckwright", "--web-interface"}, true},
        {12, {"deckwright", "list", "--source", "http://m/"}, false},
        {13, {"deckwright", "--source=--web-interface"}, false},
        {14, {"deckwright", "--web-interfaces"}, false},
        {15, {}, false},
    };
    for (const auto& row : rows) {
        const std::string folder = proc.path() + "/" + std::to_string(row.pid);
        ASSERT_EQ(0, ::mkdir(folder.c_str(), 0700));
        // As /proc holds it: each word followed by a NUL byte.
        std::string cmdline;
        for (const std::string& word : row.words) cmdline += word + '\0';
        writeFile(folder + "/cmdline", cmdline);
        EXPECT_EQ(row.web, lock_holder::isWebWizard(row.pid, proc.path())) << row.pid;
    }
    EXPECT_FALSE(lock_holder::isWebWizard(99, proc.path())) << "no such process";
    EXPECT_FALSE(lock_holder::isWebWizard(::getpid())) << "this test";
}

// A web wizard holds the lock from its start to its end; only while its
// installation runs is it more than a wizard waiting in a browser.
TEST(LockHolder, AnInstallationIsUnderWayFromItsFirstStageUntilItEnds) {
    const struct {
        int stage;
        char finished;
        bool underWay;
    } rows[] = {{0, 0, false}, {1, 0, true}, {4, 0, true}, {4, 1, false}, {0, 1, false}};
    for (const auto& row : rows) {
        ProgressShmBlock block{};
        block.stage = row.stage;
        block.finished = row.finished;
        EXPECT_EQ(row.underWay, lock_holder::installationUnderWay(block))
            << "stage " << row.stage << ", finished " << int(row.finished);
    }
}

}  // namespace
