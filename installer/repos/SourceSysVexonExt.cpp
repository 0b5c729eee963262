// The product extensions installed on the server, as the product's extension utility lists
// them, each an installed package of the repository.
#include "installer/repos/SourceSysVexonExt.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/packages/ExtCatalogPackage.h"
#include "common/system/CommandRunner.h"
#include "common/text/Regexp.h"
#include "common/text/StringUtils.h"

// Asks the product's extension utility for its list and turns each matching output line into a
// package. Detection gathers the whole output, matches it piece by piece and returns the packages;
// the brief read then retypes them as SYSTEM and passes them to the repository. Failures of the
// utility raised as error end in a warning within detection, so they don't stop the caller,
// whereas a null component manager throws before anything is run.
const char* const SourceSysVexonExt::kExtensionUtility = "/usr/local/zdm/bin/extension";
const char* const SourceSysVexonExt::kUtilityVariable = "VEXON_INTERNAL_PHP_EXEC";

namespace {

/// The output of the utility read in pieces of at most 4095 bytes (a line,
/// or part of a longer one), each trimmed.
std::vector<std::string> extensionOutputPieces(std::FILE* output) {
    std::vector<std::string> pieces;
    if (output == nullptr) return pieces;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, output) != nullptr) pieces.push_back(trim(buffer));
    // fgets returns null both at the end of the output and on a read error; only ferror tells them
    // apart, and without it a cut list would pass as complete.
    if (std::ferror(output)) {
        error e = error::system(error::REPEAT_MAY_HELP);
        e << "Can't read the output of " << SourceSysVexonExt::kExtensionUtility;
        throw e;
    }
    return pieces;
}

std::unique_ptr<Package> installedExtension(const std::string& id, const std::string& name) {
    std::unique_ptr<ExtCatalogPackage> package(new ExtCatalogPackage("ext-" + id));
    package->setType(Package::EXTCATALOG);
    package->setArch("noarch");
    package->setExtCode(id);
    package->setExtDisplayName(name);
    // Ownership moves from the derived pointer to the base one, so exactly one pointer deletes the
    // package.
    return std::unique_ptr<Package>(package.release());
}

}  // namespace

SourceSysVexonExt::SourceSysVexonExt(Repository* repository, ComponentManager* components,
                                     CommandRunner& runner)
    : Source(repository), components_(components), runner_(runner) {}

void SourceSysVexonExt::readSystemPackagesBrief() {
    Log(Log::INFO) << "Checking for installed in extension catalog packages";
    // Tested before detection, so the error comes even on a server without the utility.
    if (components_ == nullptr) {
        error e = error::internal();
        e << format_message("err_no_cm");
        throw e;
    }
    // Detection marks its packages EXTCATALOG, which is what direct callers get; the type is
    // replaced here, before the repository receives the package.
    for (std::unique_ptr<Package>& package : detectInstalledExtensions()) {
        package->setType(Package::SYSTEM);
        addPackage(std::move(package));
    }
}

std::vector<std::unique_ptr<Package>> SourceSysVexonExt::detectInstalledExtensions() {
    std::vector<std::unique_ptr<Package>> found;
    struct stat status;
    // Any failure of stat counts as absence and gives an empty list, not an error.
    if (::stat(kExtensionUtility, &status) != 0) {
        Log(Log::DEBUG) << "DEBUG skip detecting installed extensions: " << kExtensionUtility
                        << " does not exist";
        return found;
    }
    // "git - Git Support" gives the id "git", hence the package "ext-git", and the name "Git
    // Support". The blanks around the dash are required, since an id may itself hold dashes:
    // "my-ext - Tool" splits after "my-ext". A line without a name is trimmed to "git -" and
    // doesn't match.
    Regexp line("^([a-zA-Z0-9-]+)[[:space:]]+-[[:space:]]+(.*)$", true);
    Log(Log::DEBUG) << "DEBUG: detecting installed extensions";
    std::string ids;
    try {
        // The variable reaches the utility's own process, not the installer's
        // environment and so not every later command of the run.
        std::unique_ptr<RunningCommand> command = runner_.startWith(
            std::string(kExtensionUtility) + " --list", {{kUtilityVariable, "1"}});
        // All pieces are read before the first is matched, so a read error throws while found is
        // still empty.
        for (const std::string& piece : extensionOutputPieces(command->output())) {
            Log(Log::DEBUG) << "DEBUG: output: " << piece;
            // Headings, blank lines and other text that doesn't fit the pattern are passed over
            // silently.
            if (!line.matchSub(piece.c_str())) continue;
            found.push_back(installedExtension(line.getMatch(1), line.getMatch(2)));
            ids += " '" + line.getMatch(1) + "'";
        }
        // Comes after the loop, so if it throws, the packages already in found are still returned.
        command->closeChecked();
    } catch (const error& e) {
        Log(Log::WARNING) << "WARNING: failed to detect installed extensions, error: "
                          << e.message();
    }
    Log(Log::INFO) << "Detected installed extensions: " << ids;
    return found;
}
