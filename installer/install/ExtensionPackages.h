#pragma once

#include <string>

#include "common/repository/Repository.h"
#include "common/system/CommandRunner.h"

class ExtCatalogPackage;

/// The product's extensions, which the package managers never see: those
/// the package list removes are uninstalled before the PREP actions, those
/// it adds are installed after the POST actions, each by one run of the
/// product's extension tool. The tool runs with "VEXON_INTERNAL_PHP_EXEC=1"
/// in its own environment only.
///
/// The first failing run ends the step with a system error (state unsure)
/// "err_ext_package_remove" or "err_ext_package_install"; later extensions
/// are not touched. An extension code or download address that is not a
/// plain word or an http(s) address is refused before anything runs.
class ExtensionPackages {
  public:
    /// The runner is not owned; tool is the path of the extension tool.
    ExtensionPackages(CommandRunner& runner, const std::string& tool)
        : runner_(runner), tool_(tool) {}

    /// Uninstalls the installed extensions that removers of the list remove.
    void removeExtensionPackages(Repository& repository, const cpkgs_t& list);
    /// Installs the extensions of the list that are not installed yet.
    void installExtensionPackages(Repository& repository, const cpkgs_t& list);

    /// One tool run each; a null extension does nothing.
    void removeExtensionPackage(const ExtCatalogPackage* extension);
    void installExtensionPackage(const ExtCatalogPackage* extension);

  private:
    struct ToolRun {
        int code;
        std::string output;
        std::string errors;
    };
    ToolRun runTool(const std::string& arguments);

    CommandRunner& runner_;
    std::string tool_;
};
