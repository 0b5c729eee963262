// The program operators run: deckwright.
#include <signal.h>

#include "installer/driver/CommandLine.h"
#include "installer/driver/ProgramRun.h"

int main(int argc, char** argv) {
    // A write to a closed pipe is an ordinary failed write.
    signal(SIGPIPE, SIG_IGN);
    // The options read the command line with the drivers' grammars.
    CommandLine::install();
    try {
        driver::run(argc, argv);
    } catch (...) {
        return driver::exit_status_of_current_exception();
    }
}
