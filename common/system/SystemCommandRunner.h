#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "common/system/CommandRunner.h"

/// The runner that executes commands for real, each through a SystemCmd in
/// read mode (see there: process group, standard error to the log, the
/// command ended with everything it started when nobody collected it). One
/// object serves any number of commands and threads; its only state is the
/// commands started ahead and not yet asked for, which it ends with itself.
class SystemCommandRunner : public CommandRunner {
  public:
    SystemCommandRunner() = default;
    ~SystemCommandRunner() override;

    std::unique_ptr<RunningCommand> start(const std::string& command) override;
    std::unique_ptr<RunningCommand> startWith(const std::string& command,
                                              const Environment& variables) override;
    void startAhead(const std::string& command) override;

  private:
    std::mutex mutex_;
    std::multimap<std::string, std::unique_ptr<RunningCommand>> ahead_;
};
