// Runs a helper command of the configurators for its error output and its end (a signal
// read as that signal), and logs how a failed one ended.
#include "installer/configurators/HelperRun.h"

#include <memory>

#include "common/base/Log.h"

HelperRun runHelper(CommandRunner& runner, const std::string& command,
                    const CommandRunner::Environment& variables) {
    HelperRun run;
    run.command = command;
    // The list keeps the shell from replacing itself with the command, so a
    // signal that ends it shows in the shell's own exit code.
    std::unique_ptr<RunningCommand> running =
        runner.startWith("{ " + command + "; } 3>&1 1>&2 2>&3 3>&-; exit $?", variables);
    for (const std::string& line : running->readLines()) run.errors += line + "\n";
    const int status = running->close();
    if (status > 128 && status < 128 + 65)
        run.signal = status - 128;
    else
        run.code = status;
    return run;
}

void reportCommandStatus(const std::string& label, const HelperRun& run) {
    if (run.signal != 0)
        Log(Log::INFO) << label << ": '" << run.command << "' was terminated by signal "
                       << run.signal;
    else if (run.code != 0)
        Log(Log::INFO) << label << ": '" << run.command
                       << "' finished with errors (rc = " << run.code << ")\n"
                       << run.errors;
}
