#include "common/system/SystemCommandRunner.h"

#include "common/system/SystemCmd.h"

namespace {

/// A SystemCmd in read mode seen as a RunningCommand.
class SystemRunningCommand : public RunningCommand {
  public:
    SystemRunningCommand(const std::string& command, const CommandRunner::Environment& variables)
        : RunningCommand(command), command_(command, SystemCmd::OPEN_READ, variables) {}

    std::FILE* output() override { return command_.stream; }
    int close() override { return command_.close(); }
    void stop() override { command_.stop(); }

  private:
    SystemCmd command_;
};

}  // namespace

std::unique_ptr<RunningCommand> SystemCommandRunner::start(const std::string& command) {
    return startWith(command, {});
}

std::unique_ptr<RunningCommand> SystemCommandRunner::startWith(const std::string& command,
                                                               const Environment& variables) {
    return std::unique_ptr<RunningCommand>(new SystemRunningCommand(command, variables));
}
