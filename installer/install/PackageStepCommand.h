#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/system/CommandRunner.h"

/// A package-manager run of the package step, from its start to its end.
///
/// Killing apt-get or dpkg in the middle of a transaction leaves the package
/// database half-configured ("dpkg was interrupted"). So, unlike every other
/// command of the program, which a stop ends with its whole process group,
/// this run is cancel-unsafe: it reads the output to the end without
/// interruption points, and a stop request or SIGTERM that arrives meanwhile
/// takes effect at the caller's next interruption point, after the run.
/// The package manager's runs that change no package (a simulation, the
/// download of the package files ahead of the step) go through
/// runStoppable(), which a stop ends at once like any other command.
class PackageStepCommand {
  public:
    enum class Echo { NONE, LOG };

    struct Result {
        int code = -1;       ///< the exit code (127 for a signal)
        std::string output;  ///< standard output (with standard error when the command adds it)
    };

    /// Called with each output line (without its line end) as it comes.
    typedef std::function<void(const std::string& line)> LineObserver;

    /// True for an output line that the log file keeps but the operator is
    /// not shown with Echo::LOG (a line of the program's that says nothing
    /// true of the run as a whole).
    typedef std::function<bool(const std::string& line)> LineFilter;

    /// A status channel on the output's own pipe (apt-get's
    /// "-o APT::Status-Fd=1"): its records are whole lines that the program
    /// writes at once, so one may land in the middle of an output line
    /// written in pieces. Neither may throw.
    struct StatusRecords {
        /// Where a record starts in a line; npos when it holds none.
        std::function<std::size_t(const std::string& line)> find;
        /// Takes each record, without its line end.
        std::function<void(const std::string& record)> take;
    };

    /// Runs command with variables in its environment; each output line is
    /// logged at level 0 with Echo::LOG and handed to observer (when given),
    /// which must not throw. With status given, its records are taken out
    /// of the output (logged at the debug level only), and an output line
    /// that one cut in two is whole again. A command that cannot be
    /// started throws the runner's error.
    static Result run(CommandRunner& runner, const std::string& command,
                      const CommandRunner::Environment& variables, Echo echo,
                      const LineObserver& observer = LineObserver(),
                      const StatusRecords& status = StatusRecords());

    /// run() for a command that changes no package: the same output,
    /// echo and status records, but the read is cancellable
    /// (RunningCommand::eachLine): a stop that may be honoured now ends the
    /// command with its process group and throws Progress::Interrupted.
    /// Lines that logOnly matches are echoed to the log file alone.
    static Result runStoppable(CommandRunner& runner, const std::string& command,
                               const CommandRunner::Environment& variables, Echo echo,
                               const StatusRecords& status = StatusRecords(),
                               const LineFilter& logOnly = LineFilter());

    /// The lines of an output, without their line ends; a last line without
    /// one counts, an empty output has none.
    static std::vector<std::string> lines(const std::string& output);
};
