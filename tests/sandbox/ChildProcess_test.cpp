// The programs the sandbox starts get a clean start whatever the test does
// with its own signals: the test ignores SIGPIPE and may block signals or
// catch them, the programs it starts must not inherit any of that (a
// pipeline whose reader ends early would otherwise never stop its writer).

#include "tests/support/sandbox/ChildProcess.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <csignal>
#include <sstream>
#include <string>

namespace {

/// One "Sig...:" mask of /proc/<pid>/status from the command's output.
unsigned long long statusMask(const std::string& status, const std::string& field) {
    std::istringstream lines(status);
    for (std::string line; std::getline(lines, line);)
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::stoull(line.substr(field.size() + 1), nullptr, 16);
    ADD_FAILURE() << "no " << field << " in:\n" << status;
    return ~0ULL;
}

unsigned long long bit(int signal) { return 1ULL << (signal - 1); }

void countSignal(int) {}

/// Restores the calling thread's mask and three dispositions when it ends.
class SignalStateGuard {
  public:
    SignalStateGuard() {
        ::pthread_sigmask(SIG_SETMASK, nullptr, &mask_);
        for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], nullptr, &actions_[i]);
    }
    ~SignalStateGuard() {
        for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &actions_[i], nullptr);
        ::pthread_sigmask(SIG_SETMASK, &mask_, nullptr);
    }
    SignalStateGuard(const SignalStateGuard&) = delete;
    SignalStateGuard& operator=(const SignalStateGuard&) = delete;

    static constexpr int kSignals[3] = {SIGPIPE, SIGUSR1, SIGUSR2};

  private:
    sigset_t mask_;
    struct sigaction actions_[3];
};

TEST(ChildProcess, StartsWithNoSignalBlockedNorCaughtAndSigpipeAtItsDefault) {
    SignalStateGuard restore;
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGUSR1, countSignal);
    std::signal(SIGUSR2, SIG_IGN);
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTERM);
    sigaddset(&blocked, SIGCHLD);
    ::pthread_sigmask(SIG_BLOCK, &blocked, nullptr);

    const std::string status = sandbox::runChecked({"cat", "/proc/self/status"});
    EXPECT_EQ(0ULL, statusMask(status, "SigBlk")) << "a signal stays blocked in the child";
    EXPECT_EQ(0ULL, statusMask(status, "SigCgt")) << "a handler of the test reached the child";
    const unsigned long long ignored = statusMask(status, "SigIgn");
    EXPECT_EQ(0ULL, ignored & bit(SIGPIPE)) << "the child ignores SIGPIPE";
    EXPECT_NE(0ULL, ignored & bit(SIGUSR2)) << "a signal the test ignores is ignored by exec too";
}

}  // namespace
