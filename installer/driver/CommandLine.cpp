// The program's command line: the legacy long options or the command interface, chosen by
// the first argument.
#include "installer/driver/CommandLine.h"

#include "installer/driver/CommandInterface.h"
#include "installer/driver/LegacyOptions.h"
#include "installer/options/Options.h"

void CommandLine::parse(Options& options, int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') {
        LegacyOptions::parse(options, argc, argv);
    } else {
        CommandInterface::parse(options, argc, argv);
    }
}
