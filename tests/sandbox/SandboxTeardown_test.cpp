// A test that is killed halfway must leave no mount, no process and no
// throwaway root behind.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Rerun.h"
#include "tests/support/TempDir.h"
#include "tests/support/sandbox/GpgHome.h"
#include "tests/support/sandbox/MachineChecks.h"
#include "tests/support/sandbox/MirrorServer.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

namespace {

/// The test that gets killed: sets every piece of the sandbox up, starts a
/// command inside the root and a daemon that left it, tells the watcher
/// what it made ("name value" lines, then "ready"), and waits to be killed.
[[noreturn]] void victim(int report_fd) {
    std::ostringstream report;
    try {
        sandbox::GpgHome gpg;
        TempDir served("deckwright-mirror-root");
        served.write("file.txt", "content\n");
        sandbox::MirrorServer mirror(served.path());
        sandbox::ThrowawayRoot root;
        std::unique_ptr<sandbox::ChildProcess> command = root.start("echo started; exec sleep 600");
        std::string started;
        if (!command->readLine(&started) || started != "started")
            throw std::runtime_error("the command in the root did not start");
        root.runChecked("setsid sh -c 'sleep 600 &' </dev/null >/dev/null 2>&1");
        report << "directory " << root.directory() << "\n"
               << "leftover " << gpg.home() << "\n"
               << "leftover " << served.path() << "\n"
               << "leftover " << mirror.workDirectory() << "\n"
               << "pid " << root.keeperPid() << "\n"
               << "pid " << command->pid() << "\n";
        for (pid_t pid : sandbox::processesInPidNamespaceOf(root.initPid()))
            report << "pid " << pid << "\n";
        for (pid_t pid : sandbox::childrenOf(::getpid())) report << "pid " << pid << "\n";
        report << "ready\n";
        const std::string text = report.str();
        if (::write(report_fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            ::_exit(1);
        for (;;) ::pause();
    } catch (const std::exception& e) {
        const std::string text = std::string("failed ") + e.what() + "\n";
        ssize_t ignored = ::write(report_fd, text.data(), text.size());
        (void)ignored;
        ::_exit(1);
    }
}

/// Waits until every process of `pidfds` has ended, reaping the children
/// this process adopts meanwhile: the root's first process waits for the
/// reaping of processes of its namespace whose parent is outside it.
void waitForEnd(std::map<pid_t, int> pidfds) {
    sigset_t child;
    sigemptyset(&child);
    sigaddset(&child, SIGCHLD);
    ::sigprocmask(SIG_BLOCK, &child, nullptr);
    const int child_fd = ::signalfd(-1, &child, SFD_CLOEXEC | SFD_NONBLOCK);
    while (!pidfds.empty()) {
        int status;
        while (::waitpid(-1, &status, WNOHANG) > 0) {
        }
        std::vector<struct pollfd> watched = {{child_fd, POLLIN, 0}};
        for (const auto& entry : pidfds) watched.push_back({entry.second, POLLIN, 0});
        if (::poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR) break;
        struct signalfd_siginfo info;
        while (::read(child_fd, &info, sizeof info) > 0) {
        }
        for (std::size_t i = 1; i < watched.size(); ++i) {
            if (!(watched[i].revents & POLLIN)) continue;
            ::close(watched[i].fd);
            for (auto it = pidfds.begin(); it != pidfds.end(); ++it)
                if (it->second == watched[i].fd) {
                    pidfds.erase(it);
                    break;
                }
        }
    }
    ::close(child_fd);
    int status;
    while (::waitpid(-1, &status, WNOHANG) > 0) {
    }
}

}  // namespace

TEST(SandboxTeardown, AKilledTestLeavesNoMountNoProcessAndNoRootBehind) {
    if (!inRerun()) return expectRerunPasses();
    // This process adopts what the killed test leaves running, so pgrep -P
    // here sees every survivor. A hang is a failure, not a wait forever.
    ASSERT_EQ(0, ::prctl(PR_SET_CHILD_SUBREAPER, 1));
    ::alarm(60);

    int report[2];
    ASSERT_EQ(0, ::pipe2(report, O_CLOEXEC));
    std::fflush(nullptr);
    const pid_t test = ::fork();
    if (test == 0) {
        ::close(report[0]);
        victim(report[1]);
    }
    ::close(report[1]);
    std::string text;
    char buffer[4096];
    ssize_t got;
    while (text.find("ready\n") == std::string::npos && text.find("failed") == std::string::npos &&
           (got = ::read(report[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(report[0]);
    ASSERT_NE(std::string::npos, text.find("ready\n")) << text;

    std::string directory;
    std::vector<std::string> leftovers;
    std::map<pid_t, int> pidfds;  // opened before the kill: they name the right processes
    std::istringstream lines(text);
    for (std::string key, value; lines >> key && key != "ready";) {
        lines >> value;
        if (key == "directory") directory = value;
        if (key == "leftover") leftovers.push_back(value);
        if (key == "pid" && !pidfds.count(std::stoi(value)))
            pidfds[std::stoi(value)] =
                static_cast<int>(::syscall(SYS_pidfd_open, std::stoi(value), 0));
    }
    EXPECT_GE(pidfds.size(), 6u)
        << text;  // keeper, nsenter, first process, two sleeps, agent, mirror
    for (const auto& entry : pidfds) ASSERT_GE(entry.second, 0) << entry.first;
    ASSERT_TRUE(boost::filesystem::exists(directory));

    ASSERT_EQ(0, ::kill(test, SIGKILL));
    int status;
    ASSERT_EQ(test, ::waitpid(test, &status, 0));
    waitForEnd(pidfds);

    EXPECT_EQ(std::vector<pid_t>(), sandbox::childrenOf(::getpid()));
    EXPECT_EQ(std::vector<std::string>(), sandbox::mountLinesMentioning(directory));
    EXPECT_FALSE(boost::filesystem::exists(directory));
    // Temporary folders of the other pieces stay, as any killed test's do;
    // they hold no mount and nobody uses them any more.
    for (const std::string& leftover : leftovers) boost::filesystem::remove_all(leftover);
}

namespace {

// A death test's child runs the test again from its start and leaves by
// exit(), which destroys no object of the test: a directory marked to go at
// exit goes with it all the same.
TEST(SandboxTeardown, ADirectoryMarkedToGoAtExitGoesWithAProcessThatCallsExit) {
    int fds[2];
    ASSERT_EQ(0, ::pipe2(fds, O_CLOEXEC));
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        static TempDir* const dir = new TempDir();  // never destroyed, as in such a child
        dir->write("file", "x");
        dir->removeAtExit();
        const bool told = ::write(fds[1], dir->path().data(), dir->path().size()) ==
                          static_cast<ssize_t>(dir->path().size());
        std::exit(told ? 1 : 2);
    }
    ::close(fds[1]);
    std::string path;
    char buffer[256];
    for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;) path.append(buffer, got);
    ::close(fds[0]);
    int status = 0;
    ASSERT_EQ(pid, ::waitpid(pid, &status, 0));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    ASSERT_FALSE(path.empty());
    EXPECT_FALSE(boost::filesystem::exists(path)) << path;
}

}  // namespace
