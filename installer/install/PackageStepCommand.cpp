// A package-manager run of the package step, read to its end without interruption points
// so that a stop never cuts a transaction.
#include "installer/install/PackageStepCommand.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string_view>

#include "common/base/Log.h"
#include "common/progress/Progress.h"

namespace {

/// Takes the status record at the end of a read line out of it: what is left
/// before it is the start of an output line that goes on in the next read.
bool take_status_record(const PackageStepCommand::StatusRecords& status, std::string& line) {
    if (!status.find) return false;
    const std::size_t at = status.find(line);
    if (at == std::string::npos) return false;
    std::string record = line.substr(at);
    if (!record.empty() && record.back() == '\n') record.pop_back();
    Log(Log::DEBUG) << "DEBUG: status: " << record;
    status.take(record);
    line.erase(at);
    return true;
}

}  // namespace

PackageStepCommand::Result PackageStepCommand::run(CommandRunner& runner,
                                                   const std::string& command,
                                                   const CommandRunner::Environment& variables,
                                                   Echo echo, const LineObserver& observer,
                                                   const StatusRecords& status) {
    Progress::UnsafeToCancel unsafe;
    std::unique_ptr<RunningCommand> child = runner.startWith(command, variables);
    Result result;
    std::FILE* stream = child->output();
    char buffer[4096];
    std::string line;
    // No interruption point in here: the run must reach its end. A signal
    // that interrupts the read (the operator's SIGTERM) is not the end of
    // the output: closing the pipe early would kill apt-get with SIGPIPE.
    for (;;) {
        if (!std::fgets(buffer, sizeof buffer, stream)) {
            if (std::ferror(stream) && errno == EINTR) {
                std::clearerr(stream);
                // The operator's stop waits for this run: say so at once.
                Progress::announce_held_stop();
                continue;
            }
            break;
        }
        line += buffer;
        if (line.back() != '\n' && !std::feof(stream)) continue;
        if (take_status_record(status, line)) continue;
        result.output += line;
        if (line.back() == '\n') line.pop_back();
        if (echo == Echo::LOG) Log(Log::OPERATOR) << line;
        if (observer) observer(line);
        line.clear();
    }
    if (!line.empty()) result.output += line;
    result.code = child->close();
    return result;
}

PackageStepCommand::Result PackageStepCommand::runStoppable(
    CommandRunner& runner, const std::string& command, const CommandRunner::Environment& variables,
    Echo echo, const StatusRecords& status, const LineFilter& logOnly) {
    std::unique_ptr<RunningCommand> child = runner.startWith(command, variables);
    Result result;
    // The start of an output line that a status record cut in two.
    std::string line;
    child->eachLine([&](std::string_view piece) {
        line.append(piece.data(), piece.size());
        if (take_status_record(status, line)) return;
        result.output += line;
        result.output += '\n';
        if (echo == Echo::LOG) Log(logOnly && logOnly(line) ? Log::INFO : Log::OPERATOR) << line;
        line.clear();
    });
    result.output += line;
    result.code = child->close();
    return result;
}

std::vector<std::string> PackageStepCommand::lines(const std::string& output) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        result.push_back(output.substr(start, end - start));
        start = end + 1;
    }
    return result;
}
