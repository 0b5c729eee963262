// The product's extensions, removed before PREP and installed after POST by the product's
// extension tool, their codes and addresses checked first.
#include "installer/install/ExtensionPackages.h"

#include <cstdio>
#include <memory>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/StringPool.h"
#include "common/base/error.h"
#include "common/packages/ExtCatalogPackage.h"
#include "common/progress/Progress.h"
#include "common/text/TextEscape.h"
#include "installer/configurators/PackageNames.h"
#include "installer/install/PackageRoles.h"

namespace {

// Set to "1" in the environment of each tool run that runTool() starts.
const char* const kToolVariable = "VEXON_INTERNAL_PHP_EXEC";

bool isDownloadUrl(const std::string& url) {
    if (url.compare(0, 7, "http://") != 0 && url.compare(0, 8, "https://") != 0) return false;
    for (const char c : url) {
        // Without the cast, bytes above 0x7f would be negative where char is signed and would be
        // refused as control characters.
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    }
    return true;
}

/// The extension's code, checked: it names the extension to the tool.
std::string checkedCode(const ExtCatalogPackage& extension) {
    const std::string code = extension.getExtCode();
    // Checked before the code reaches a command line or a progress message, so a bad one stops the
    // step before the tool starts.
    if (!isRepositoryIdText(code)) {
        throw error::repository() << "The extension " << extension.getName()
                                  << " has an invalid code: '" << code << "'";
    }
    return code;
}

std::string checkedUrl(const ExtCatalogPackage& extension) {
    const std::string url = extension.getExtDownloadUrl();
    if (!isDownloadUrl(url)) {
        throw error::repository() << "The extension " << extension.getName()
                                  << " has an invalid download address: '" << url << "'";
    }
    return url;
}

// Blocks until the stream ends, so it returns only when no process holds the tool's output open
// any more.
std::string readAll(std::FILE* stream) {
    std::string text;
    char buffer[4096];
    std::size_t length;
    while ((length = std::fread(buffer, 1, sizeof buffer, stream)) > 0) text.append(buffer, length);
    return text;
}

}  // namespace

// Callers pass arguments with a leading blank and their values already quoted; only the tool's
// path is quoted here. A non-zero exit is no exception at this level: the callers judge the code.
ExtensionPackages::ToolRun ExtensionPackages::runTool(const std::string& arguments) {
    // The tool's standard error comes with its output: the runner copies a
    // command's standard error to the log and does not hand it back apart.
    const std::string command = shell_quote(tool_) + arguments + " 2>&1";
    std::unique_ptr<RunningCommand> run = runner_.startWith(command, {{kToolVariable, "1"}});
    ToolRun result;
    // The output is drained before close(), since a tool that writes more than the pipe holds
    // would otherwise wait for a reader while this side waits for its exit.
    result.output = readAll(run->output());
    result.code = run->close();
    // Because of "2>&1" the errors cannot be told apart, so both fields hold the same mixed text.
    result.errors = result.output;
    return result;
}

// Works through the removers in list order, and the first failure throws, which leaves the later
// extensions installed.
void ExtensionPackages::removeExtensionPackages(Repository& repository, const cpkgs_t& list) {
    cpkgs_t removers;
    for (const Package* package : list) {
        if (isRemover(*package)) removers.push_back(package);
    }
    Log(Log::DEBUG) << "DEBUG remove extension packages: " << printedPackages(removers);
    for (const Package* remover : removers) {
        // A remover carries the name of its target as its first obsolete entry, so it must have at
        // least one.
        const std::string name = remover->getObsolete(0)->getName();
        const Package* installed = repository.findInstalled(internString(name));
        // The cast gives null both when nothing of that name is installed and when the installed
        // package is not an extension; removeExtensionPackage() then returns without doing
        // anything.
        removeExtensionPackage(dynamic_cast<const ExtCatalogPackage*>(installed));
    }
}

void ExtensionPackages::installExtensionPackages(Repository& repository, const cpkgs_t& list) {
    (void)repository;
    cpkgs_t extensions;
    for (const Package* package : list) {
        // Ordinary packages, requirers and extensions of type SYSTEM are passed over; the rest
        // keep their order in the list.
        if (dynamic_cast<const ExtCatalogPackage*>(package) &&
            package->getType() != Package::SYSTEM && !isRequirer(*package)) {
            extensions.push_back(package);
        }
    }
    Log(Log::DEBUG) << "DEBUG install extension packages: " << printedPackages(extensions);
    for (const Package* package : extensions) {
        // The static cast relies on the dynamic_cast in the filter above: loosening that filter
        // would make this one undefined.
        installExtensionPackage(static_cast<const ExtCatalogPackage*>(package));
    }
}

void ExtensionPackages::removeExtensionPackage(const ExtCatalogPackage* extension) {
    if (!extension) return;
    Log(Log::DEBUG) << "DEBUG uninstalling extension package " << extension->getName();
    const std::string code = checkedCode(*extension);
    showProgressStep("install_remove",
                     Messages().get("install_remove") + extension->getExtDisplayName());
    // The tool is told the code, not the package name, when it removes an extension.
    const ToolRun run = runTool(" --uninstall " + shell_quote(code));
    if (run.code == 0) return;
    Log(Log::WARNING) << "Extension package " << extension->getName() << " "
                      << extension->getVersion() << " uninstallation failed with code " << run.code
                      << ", output: " << run.output;
    // STATE_UNSURE, because a tool that failed may already have done part of the removal.
    throw error(error::SYSTEM, error::REPEAT_UNSET, error::STATE_UNSURE, error::SUPPORT_MAYBE)
        << format_message("err_ext_package_remove", extension->getExtDisplayName(), code,
                          run.errors);
}

void ExtensionPackages::installExtensionPackage(const ExtCatalogPackage* extension) {
    if (!extension) return;
    Log(Log::DEBUG) << "DEBUG installing extension package " << extension->getName();
    const std::string code = checkedCode(*extension);
    // Code and address are both checked before the progress step is shown. The tool gets only the
    // address; the code serves the error message.
    const std::string url = checkedUrl(*extension);
    showProgressStep("install_install_package",
                     Messages().get("install_install_package") + extension->getExtDisplayName());
    const ToolRun run = runTool(" --upgrade-url " + shell_quote(url));
    if (run.code == 0) return;
    Log(Log::WARNING) << "Extension package " << extension->getName()
                      << " installation failed with code " << run.code
                      << ", output: " << run.output;
    // Thrown out of the loop in installExtensionPackages(), so extensions installed earlier stay
    // and later ones are not tried.
    throw error(error::SYSTEM, error::REPEAT_UNSET, error::STATE_UNSURE, error::SUPPORT_MAYBE)
        << format_message("err_ext_package_install", extension->getExtDisplayName(), code,
                          run.errors);
}
