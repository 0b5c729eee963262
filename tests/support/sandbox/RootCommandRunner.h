#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/system/SystemCommandRunner.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

namespace sandbox {

/// A real command runner whose commands run inside a throwaway root, for
/// program code that takes a runner and a root folder: hand it this runner
/// and rootFolder(root) as its root, and the paths that its command lines
/// name are the ones its files lie at.
class RootCommandRunner : public CommandRunner {
  public:
    explicit RootCommandRunner(const ThrowawayRoot& root) : root_(root) {}

    std::unique_ptr<RunningCommand> start(const std::string& command) override {
        return startWith(command, {});
    }
    std::unique_ptr<RunningCommand> startWith(const std::string& command,
                                              const Environment& variables) override {
        commands_.push_back(command);
        return runner_.startWith(root_.commandLine(command), variables);
    }

    /// The command lines started so far (as given, before the root's prefix).
    const std::vector<std::string>& commands() const { return commands_; }

    /// The folder through which this process reaches the root's "/",
    /// without the last "/": the root folder of program code.
    static std::string rootFolder(const ThrowawayRoot& root) {
        std::string folder = root.hostPath("/");
        folder.pop_back();
        return folder;
    }

  private:
    const ThrowawayRoot& root_;
    SystemCommandRunner runner_;
    std::vector<std::string> commands_;
};

}  // namespace sandbox
