#pragma once

namespace driver {

/// The one signal handler of the program: records the stop request of
/// SIGINT, SIGHUP or SIGTERM (Progress::request_stop) and nothing else.
void on_signal(int signal);

/// Installs on_signal for SIGINT, SIGHUP and SIGTERM, in this order, then
/// releases them in the calling thread (held since the program's start by
/// hold_stop_signals): a stop that came meanwhile is recorded now.
void install_signal_handlers();

}  // namespace driver
