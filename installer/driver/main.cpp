// The program operators run: deckwright.
#include <signal.h>

#include "common/base/RedactedStreams.h"
#include "common/system/StopSignals.h"
#include "installer/driver/ProgramRun.h"

int main(int argc, char** argv) {
    // A stop before the handler is in place waits for it (see work()), in
    // every thread: none has been started yet, and each inherits the block.
    hold_stop_signals();
    // A write to a closed pipe is an ordinary failed write.
    signal(SIGPIPE, SIG_IGN);
    // Whatever the program prints passes the log's masking of secrets.
    redact_standard_streams();
    try {
        driver::run(argc, argv);
    } catch (...) {
        return driver::exit_status_of_current_exception();
    }
}
