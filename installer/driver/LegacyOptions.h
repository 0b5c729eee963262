#pragma once

#include <ostream>

class Options;

/// The older command-line grammar: long options only, no command word
/// ("--select-product-id panel --install-component mail"). The options
/// object uses it when the program gets no argument, or when the first one
/// begins with "-".
///
/// Parsed by getopt_long with the short options -h and -v: abbreviations of
/// long names are accepted when unambiguous, a value follows as the next word
/// or after "=" (only after "=" for service-mode, whose value is optional),
/// words that are no options are moved to the end, and "--" ends the
/// options. "--select-product-id" sets the product that the options after it
/// apply to. Retired options are accepted with a warning in the log.
class LegacyOptions {
  public:
    /// Applies every option of argv (argv[0] is the program) to options, in
    /// the order given. Failures:
    /// - an unknown, ambiguous or malformed option, or one without its
    ///   value: getopt_long's message on standard error, then "err_unkn_option"
    ///   error::user();
    /// - words left after the options: an error without codes whose text is
    ///   "err_unkn_arg" followed by each word and a line feed;
    /// - conflicting choices ("err_cmd_override") and bad values (a retry
    ///   count, a proxy port, a mail address, an interaction mode) as the
    ///   shared setters of Options throw them.
    /// getopt_long reorders argv's pointers.
    static void parse(Options& options, int argc, char** argv);

    /// The help of this grammar: the catalogue texts "usage_header" to
    /// "usage_end" one after the other.
    static void printUsage(std::ostream& out);
};
