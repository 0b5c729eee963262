// The command line, the last source of the options, and the help texts of
// its two grammars: the legacy long options (LegacyOptions) and the command
// interface.

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "installer/options/LegacyOptions.h"
#include "installer/options/Options.h"

void Options::parseCommandLine(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') {
        parseLegacyOptions(argc, argv);
    } else {
        parseCommandInterface(argc, argv);
    }
}

void Options::parseLegacyOptions(int argc, char** argv) { LegacyOptions::parse(*this, argc, argv); }

void Options::parseCommandInterface(int, char** argv) {
    error e(2, 1, 1, 2);
    e << format_message("err_opt_unknown_command", argv[1]);
    throw e;
}

void Options::printUsage(std::ostream& out) const { LegacyOptions::printUsage(out); }
