#pragma once

#include <memory>
#include <vector>

#include "common/repository/Source.h"

class CommandRunner;
class ComponentManager;

/// The product extensions installed on the server, as the product's
/// extension utility lists them: each becomes an installed package "ext-"
/// followed by the extension's id, so that the resolver and the component
/// tree see them like installed packages.
class SourceSysVexonExt : public Source {
  public:
    /// The extension utility, asked with " --list".
    static const char* const kExtensionUtility;  // "/usr/local/zdm/bin/extension"
    /// The variable the utility needs; set for its own process alone.
    static const char* const kUtilityVariable;  // "VEXON_INTERNAL_PHP_EXEC"

    /// components is only tested for presence; the runner must outlive the
    /// source.
    SourceSysVexonExt(Repository* repository, ComponentManager* components, CommandRunner& runner);

    /// Adds the detected extensions as SYSTEM packages, in the order found.
    /// Without a component manager: error::internal() "err_no_cm".
    void readSystemPackagesBrief() override;
    void readSystemPackagesFull() override {}

    /// Runs the utility (when it exists) and makes a package of each line
    /// "<id> - <display name>" of its output. A utility that fails gives a
    /// warning and the extensions found before the failure.
    std::vector<std::unique_ptr<Package>> detectInstalledExtensions();

  private:
    ComponentManager* components_;
    CommandRunner& runner_;
};
