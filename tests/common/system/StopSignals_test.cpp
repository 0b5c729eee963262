// Holding the stop signals blocks those three and nothing else, and a stop
// held back reaches its handler once released.
#include "common/system/StopSignals.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <cstring>

namespace {

const int kStops[] = {SIGINT, SIGHUP, SIGTERM};

sigset_t blockedNow() {
    sigset_t now;
    sigemptyset(&now);
    ::pthread_sigmask(SIG_BLOCK, nullptr, &now);
    return now;
}

bool sameSignals(const sigset_t& a, const sigset_t& b) {
    for (int signal = 1; signal < NSIG; ++signal)
        if (sigismember(&a, signal) != sigismember(&b, signal)) return false;
    return true;
}

/// Sets every bit of the stack below the caller's frame, where the next
/// call's locals come to lie: a set of signals that is not emptied before
/// use then holds them. It writes below its own frame and calls nothing, so
/// that none of its own locals or the sanitizer's marks of them are there.
__attribute__((noinline, no_sanitize("address"))) void fillStackBelow() {
    volatile unsigned char here = 0;
    volatile unsigned char* byte = &here;
    for (int i = 64; i < 16384; ++i) byte[-i] = 0xff;
}

/// Restores the thread's signal mask at the end of a test.
class MaskKept {
  public:
    MaskKept() : mask_(blockedNow()) {}
    ~MaskKept() { ::pthread_sigmask(SIG_SETMASK, &mask_, nullptr); }
    const sigset_t& mask() const { return mask_; }

  private:
    sigset_t mask_;
};

TEST(StopSignals, HoldingBlocksTheThreeStopsAndNothingElseAndReleasingUnblocksThem) {
    const MaskKept kept;
    sigset_t held = kept.mask();
    for (int signal : kStops) sigaddset(&held, signal);
    sigset_t released = kept.mask();
    for (int signal : kStops) sigdelset(&released, signal);

    fillStackBelow();
    hold_stop_signals();
    EXPECT_TRUE(sameSignals(held, blockedNow()));
    fillStackBelow();
    release_stop_signals();
    EXPECT_TRUE(sameSignals(released, blockedNow()));
}

std::atomic<int> taken{0};
void takeStop(int) { ++taken; }

TEST(StopSignals, AStopHeldBackReachesTheHandlerOnceReleased) {
    const MaskKept kept;
    struct sigaction handler, before;
    std::memset(&handler, 0, sizeof handler);
    handler.sa_handler = takeStop;
    sigemptyset(&handler.sa_mask);
    ASSERT_EQ(0, ::sigaction(SIGHUP, &handler, &before));
    taken = 0;
    hold_stop_signals();
    ::raise(SIGHUP);
    EXPECT_EQ(0, taken.load());
    release_stop_signals();
    EXPECT_EQ(1, taken.load());
    ::sigaction(SIGHUP, &before, nullptr);
}

}  // namespace
