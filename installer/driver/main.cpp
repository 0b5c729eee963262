// The program operators run: deckwright.
#include <signal.h>

#include "common/base/RedactedStreams.h"
#include "installer/driver/ProgramRun.h"

int main(int argc, char** argv) {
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
