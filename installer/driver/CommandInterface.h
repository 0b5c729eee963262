#pragma once

#include <boost/program_options/variables_map.hpp>
#include <ostream>
#include <string>
#include <vector>

class Options;

/// The command interface: a command word, selector words and options
/// ("install testing --preset Full"), read with the option library into the
/// options object. What the selector words name is decided later, against
/// the catalogue (Selectors).
class CommandInterface {
  public:
    /// Reads argv (argv[0] is the program, argv[1] the command) into options:
    /// the command, the selectors, the parsed options in `variables` and what
    /// the command sets at once (mode, action, command kind). With "--help"
    /// only the help of the command is chosen and nothing is stored.
    /// Failures: an unknown command "err_opt_unknown_command" error::user();
    /// the library's errors (unknown option, missing or invalid value,
    /// missing required option, too many words) and the checks'
    /// "err_opt_conflict" and "err_opt_requires" as
    /// boost::program_options::error; a retry count below 1, a bad proxy port
    /// or mail address and conflicting choices as error.
    static void parse(Options& options, int argc, char** argv);

    /// Whether the option was given on the command line (not only by default).
    static bool given(const boost::program_options::variables_map& variables,
                      const std::string& option);

    /// The values of a list option, each split as a comma-separated line, in
    /// order; an absent option gives none. A value that is no such line is
    /// boost::program_options::validation_error.
    static std::vector<std::string> collectListValues(const Options& options,
                                                      const std::string& option);

    /// The help of the command that options names, at its verboseLevel, or
    /// its options as JSON when "completion" was given.
    static void printCommandHelp(Options& options, std::ostream& out);
    /// The list of commands, then the options of the web wizard.
    static void printCommandsUsage(std::ostream& out);
};
