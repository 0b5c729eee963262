// The command line, the last source of the options. Its two grammars (the
// legacy long options and the command interface) plug in here; until they
// do, a run takes no argument beyond the program's name.

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "installer/options/Options.h"

namespace {

[[noreturn]] void unknownArgument(const char* argument) {
    error e(2, 1, 1, 2);
    e << format_message("err_opt_unknown_command", argument);
    throw e;
}

}  // namespace

void Options::parseCommandLine(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') {
        parseLegacyOptions(argc, argv);
    } else {
        parseCommandInterface(argc, argv);
    }
}

void Options::parseLegacyOptions(int argc, char** argv) {
    if (argc > 1) unknownArgument(argv[1]);
}

void Options::parseCommandInterface(int argc, char** argv) {
    if (argc > 1) unknownArgument(argv[1]);
}
