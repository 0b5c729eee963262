// The runner that executes commands for real, each in a process group of its own.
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

// A command started ahead that nobody asked for is ended with everything it
// started, and collected.
SystemCommandRunner::~SystemCommandRunner() {
    for (auto& unclaimed : ahead_) {
        unclaimed.second->stop();
        unclaimed.second->close();
    }
}

std::unique_ptr<RunningCommand> SystemCommandRunner::start(const std::string& command) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto found = ahead_.find(command);
        if (found != ahead_.end()) {
            std::unique_ptr<RunningCommand> started = std::move(found->second);
            ahead_.erase(found);
            return started;
        }
    }
    return startWith(command, {});
}

void SystemCommandRunner::startAhead(const std::string& command) {
    std::unique_ptr<RunningCommand> started = startWith(command, {});
    const std::lock_guard<std::mutex> lock(mutex_);
    ahead_.emplace(command, std::move(started));
}

std::unique_ptr<RunningCommand> SystemCommandRunner::startWith(const std::string& command,
                                                               const Environment& variables) {
    return std::unique_ptr<RunningCommand>(new SystemRunningCommand(command, variables));
}
