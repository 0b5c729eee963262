// rpm's warnings of failed scriptlets, picked from a package step's output and shown again
// at its end.
#include "installer/install/ScriptletWarnings.h"

#include "common/base/Log.h"
#include "installer/install/PackageStepCommand.h"

std::vector<std::string> scriptletWarnings(const std::string& output) {
    std::vector<std::string> warnings;
    for (const std::string& line : PackageStepCommand::lines(output)) {
        if (line.compare(0, 9, "warning: ") == 0 && line.find(" scriptlet failed") != std::string::npos)
            warnings.push_back(line);
    }
    return warnings;
}

void repeatScriptletWarnings(const std::string& output) {
    const std::vector<std::string> warnings = scriptletWarnings(output);
    if (warnings.empty()) return;
    Log(Log::OPERATOR) << "";
    for (const std::string& warning : warnings) Log(Log::OPERATOR) << warning;
}
