#pragma once

#include <boost/any.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "common/system/Opsys.h"
#include "installer/driver/CommandDescription.h"

class Options;
class SelectorCatalog;

/// The value of the help's detail option ("--verbose", "-v"): a whole number
/// of at least 0, read signed so that "-1" is refused as an invalid value
/// instead of wrapping round.
struct HelpLevel {
    std::uint64_t value = 0;
};
/// The reader of HelpLevel values for the option library.
void validate(boost::any& stored, const std::vector<std::string>& values, HelpLevel*, int);

/// The command table of the command interface (version, help, list-all,
/// list, install, upgrade, update, add, remove, stop): the option groups of
/// each command, its help and what it sets at once.
class CommandOptions {
  public:
    /// The detail level from which the positional words are described too.
    static const std::uint64_t kParseLevel = 100;

    /// The description of a command at a detail level: 0 its own options and
    /// the note, 1 also the general groups without their detailed options, 2
    /// and more everything, kParseLevel and more also the positional words.
    /// Options that store values are bound to the fields of options (and to
    /// the run switches and operating-system overrides). An unknown command
    /// throws "err_opt_unknown_command" error::user().
    static CommandDescription describe(Options& options, const std::string& command,
                                       std::uint64_t level);

    /// What the command that options names sets at once, once its options
    /// are stored: its mode, action and command kind, after the checks of
    /// options that exclude or require each other ("err_opt_conflict",
    /// "err_opt_requires" as boost::program_options::error). An unknown
    /// command throws "err_opt_unknown_command" error::user().
    static void start(Options& options);

    /// The request of the command that options names, once the catalogue is
    /// read and the selector words are told apart (Selectors::interpret):
    /// nothing for a command without one, or for no command.
    static void request(Options& options, const SelectorCatalog& catalog);

    /// What the help shows as the detected system, the defaults of the
    /// override options (by default a detection of its own, which leaves the
    /// run's system description to be detected after the overrides are
    /// stored). For tests; null puts the detection back.
    typedef Opsys::opsys_rep (*SystemDetector)();
    static void setSystemDetector(SystemDetector detector);
};
