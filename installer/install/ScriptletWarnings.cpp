// rpm's warnings of failed scriptlets, picked from a package step's output and shown again
// at its end.
#include "installer/install/ScriptletWarnings.h"

#include "common/base/Log.h"
#include "installer/install/PackageStepCommand.h"

// Picks rpm's scriptlet warnings out of a package step's output, as whole lines or as short texts
// for chosen packages. A line counts when it begins with "warning: " and contains " scriptlet
// failed". failedScriptlets() and repeatScriptletWarnings() both start from this selection, so
// they agree on what a warning is.
std::vector<std::string> scriptletWarnings(const std::string& output) {
    std::vector<std::string> warnings;
    for (const std::string& line : PackageStepCommand::lines(output)) {
        if (line.compare(0, 9, "warning: ") == 0 && line.find(" scriptlet failed") != std::string::npos)
            warnings.push_back(line);
    }
    return warnings;
}

std::vector<std::string> failedScriptlets(const std::string& output,
                                          const std::set<std::string>& names) {
    std::vector<std::string> failed;
    for (const std::string& warning : scriptletWarnings(output)) {
        // "warning: %post(name-version-release.arch) scriptlet failed, exit status 1"
        const std::size_t open = warning.find('(');
        // With no "(" the search starts at npos and finds nothing either, so the check below
        // covers both cases.
        const std::size_t close = warning.find(") ", open);
        if (open == std::string::npos || close == std::string::npos) continue;
        const std::string scriptlet = warning.substr(9, open - 9);
        std::string nevra = warning.substr(open + 1, close - open - 1);
        const std::size_t arch = nevra.rfind('.');
        if (arch != std::string::npos) nevra.erase(arch);
        const std::size_t release = nevra.rfind('-');
        // A name may hold dashes itself, so the text is split from its end. "foo-bar-1.0-1.noarch"
        // loses ".noarch", the last dash is at 11 and the one before it at 7, which gives the name
        // "foo-bar" and "1.0-1". A dash at 0 is excluded because release - 1 would wrap round and
        // search from the end again.
        const std::size_t version =
            release == std::string::npos || release == 0 ? std::string::npos
                                                         : nevra.rfind('-', release - 1);
        if (version == std::string::npos) continue;
        const std::string name = nevra.substr(0, version);
        if (names.count(name) == 0) continue;
        failed.push_back(name + " " + nevra.substr(version + 1) + " (" + scriptlet + " " +
                         warning.substr(close + 2) + ")");
    }
    return failed;
}

void repeatScriptletWarnings(const std::string& output) {
    const std::vector<std::string> warnings = scriptletWarnings(output);
    if (warnings.empty()) return;
    Log(Log::OPERATOR) << "";
    for (const std::string& warning : warnings) Log(Log::OPERATOR) << warning;
}
