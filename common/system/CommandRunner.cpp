// The interface through which code runs external commands, handed in by its caller.
#include "common/system/CommandRunner.h"

#include "common/base/error.h"

CommandRunner::~CommandRunner() = default;

std::unique_ptr<RunningCommand> CommandRunner::startWith(const std::string& command,
                                                         const Environment& variables) {
    if (!variables.empty()) THROW_INTERNAL_ERROR("common/system/CommandRunner");
    return start(command);
}

void CommandRunner::startAhead(const std::string&) {}
