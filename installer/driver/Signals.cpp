// The program's one signal handler: SIGINT, SIGHUP and SIGTERM record a stop request.
#include "installer/driver/Signals.h"

#include <signal.h>

#include "common/progress/Progress.h"
#include "common/system/StopSignals.h"

namespace driver {

void on_signal(int signal) { Progress::request_stop(signal); }

void install_signal_handlers() {
    struct sigaction action {};
    action.sa_handler = &on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    for (int signal : {SIGINT, SIGHUP, SIGTERM}) sigaction(signal, &action, nullptr);
    release_stop_signals();
}

}  // namespace driver
