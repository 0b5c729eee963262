#pragma once

#include <string>

#include "common/system/CommandRunner.h"

/// How a helper command ended, with its error output.
struct HelperRun {
    std::string command;
    int code = 0;    ///< exit code when it exited
    int signal = 0;  ///< the signal that ended it, or 0
    std::string errors;
};

/// Runs a command for its error output and its end: its standard error is
/// read and its standard output goes to the log. A command ended by a
/// signal reads as that signal (the shell reports it as 128 + signal; a
/// command that exits with such a code itself reads the same). Failures to
/// start pass as the runner's error.
HelperRun runHelper(CommandRunner& runner, const std::string& command,
                    const CommandRunner::Environment& variables);

/// Logs how a helper command ended when it failed, with its error output.
void reportCommandStatus(const std::string& label, const HelperRun& run);
