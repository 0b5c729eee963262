// The operator's stop signals held back until the program's handler can take them.
#include "common/system/StopSignals.h"

#include <signal.h>

#include <initializer_list>

namespace {

void maskStopSignals(int how) {
    sigset_t stops;
    sigemptyset(&stops);
    for (int signal : {SIGINT, SIGHUP, SIGTERM}) sigaddset(&stops, signal);
    ::pthread_sigmask(how, &stops, nullptr);
}

}  // namespace

void hold_stop_signals() { maskStopSignals(SIG_BLOCK); }

void release_stop_signals() { maskStopSignals(SIG_UNBLOCK); }
