// Runs a command of the key managers until it succeeds, a number of attempts apart, while
// its output shows a cause worth waiting for (a busy lock).
#include "installer/repos/CommandRetries.h"

#include "common/base/Log.h"
#include "common/system/Sleep.h"
#include "installer/repos/GpgKeyManager.h"

CommandRetries::CommandRetries(CommandRunner& runner, int attempts, std::chrono::milliseconds pause)
    : runner_(runner), attempts_(attempts), pause_(pause) {}

int CommandRetries::attempt(const std::string& command, std::string& output) const {
    const CommandOutput result = runCommand(runner_, command + " 2>&1");
    output.clear();
    for (const std::string& line : result.lines) output += line + "\n";
    return result.status;
}

int CommandRetries::run(const std::string& command, std::string& output) const {
    int status = 0;
    for (int i = 0; i < attempts_; ++i) {
        if (i > 0) {
            Log(Log::ERROR) << "cmd:" << command << " failed: " << output;
            Log(Log::OPERATOR) << "Retry after:"
                            << std::chrono::duration_cast<std::chrono::seconds>(pause_).count()
                            << "secs..";
            sleep_milliseconds(static_cast<int>(pause_.count()));
        }
        status = attempt(command, output);
        if (status == 0) {
            if (i > 0) Log(Log::OPERATOR) << "Succeeded at attempt i:" << i;
            return 0;
        }
        if (!isLockFailure(output)) return status;
    }
    return status;
}

bool CommandRetries::isLockFailure(const std::string& output) {
    return output.find("lock") != std::string::npos ||
           output.find("Resource temporarily unavailable") != std::string::npos;
}
