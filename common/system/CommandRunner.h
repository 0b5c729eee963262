#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/system/RunningCommand.h"

/// Starts the external commands of a piece of code. Code that runs other
/// programs receives a runner from its caller: SystemCommandRunner runs them
/// for real, and tests hand in a recording fake with canned output per
/// command line.
class CommandRunner {
  public:
    CommandRunner() = default;
    virtual ~CommandRunner();
    CommandRunner(const CommandRunner&) = delete;
    CommandRunner& operator=(const CommandRunner&) = delete;

    /// Starts the command line, run as "/bin/sh -c <command>" in the C locale
    /// with its standard error copied into the log, for reading its standard
    /// output. Throws error::system(...) when it cannot be started; a shell
    /// that cannot be executed reads as exit code 127.
    virtual std::unique_ptr<RunningCommand> start(const std::string& command) = 0;

    /// Variables added to (or replacing those of) a command's environment.
    typedef std::vector<std::pair<std::string, std::string>> Environment;

    /// start() with these variables in the command's environment: the way
    /// credentials reach a command, never on its command line. This base
    /// starts a command without variables and refuses any (an internal
    /// error), so a runner that cannot pass them never drops them silently.
    virtual std::unique_ptr<RunningCommand> startWith(const std::string& command,
                                                      const Environment& variables);

    /// Lets a command that will be asked for soon start now, so that it
    /// works while the caller does something else: the next start() of the
    /// same command line takes it as it is. This base starts nothing (the
    /// command starts when asked for).
    virtual void startAhead(const std::string& command);
};
