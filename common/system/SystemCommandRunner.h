#pragma once

#include <memory>
#include <string>

#include "common/system/CommandRunner.h"

/// The runner that executes commands for real, each through a SystemCmd in
/// read mode (see there: process group, standard error to the log, the
/// command ended with everything it started when nobody collected it). It
/// holds no state: one object serves any number of commands and threads.
class SystemCommandRunner : public CommandRunner {
  public:
    std::unique_ptr<RunningCommand> start(const std::string& command) override;
    std::unique_ptr<RunningCommand> startWith(const std::string& command,
                                              const Environment& variables) override;
};
