#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "common/system/CommandRunner.h"

/// Runs a command until it succeeds, up to a number of attempts with a pause
/// between them, as long as its output shows a passing cause (another
/// process holding the RPM database's lock); any other failure is final at
/// once. The output of the last attempt (standard error included) is handed
/// back.
class CommandRetries {
  public:
    /// Whether a failed attempt's output is worth another attempt.
    typedef std::function<bool(const std::string& output)> Retryable;

    explicit CommandRetries(CommandRunner& runner, int attempts = 11,
                            std::chrono::milliseconds pause = std::chrono::seconds(60));

    /// The exit status of the last attempt; output gets its text.
    int run(const std::string& command, std::string& output) const;

    /// Passing causes: the RPM database locked by another process.
    static bool isLockFailure(const std::string& output);

  private:
    int attempt(const std::string& command, std::string& output) const;

    CommandRunner& runner_;
    int attempts_;
    std::chrono::milliseconds pause_;
};
