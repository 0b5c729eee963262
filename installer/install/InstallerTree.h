#pragma once

#include <string>

#include "common/repository/Repository.h"

class SystemSpecificConfigurator;

/// What the installer needs of the component tree: the package lists of the
/// operator's requests and the bootstrapper actions around the package step.
/// ComponentTree answers from the loaded tree; tests hand in a stand-in that
/// records the calls.
class InstallerTree {
  public:
    virtual ~InstallerTree();

    /// Appends the packages the bootstrapper needs before its PREP actions.
    virtual void bootstrapperPackages(cpkgs_t& list, Repository* repository) = 0;
    /// Appends the packages of the selected components (configurator may be null).
    virtual void requestedPackages(cpkgs_t& list, Repository* repository,
                                   SystemSpecificConfigurator* configurator) = 0;
    /// Runs the sequence ("prep", "post") with its commit or rollback stage;
    /// false when a critical action failed.
    virtual bool performActions(const std::string& sequence, bool all_components) = 0;
    /// The rollback stage of the package step, after a failed package step.
    virtual bool performPkgsFailureActions() = 0;
    /// The environment of the base component's build ("" without one).
    virtual std::string environment() const = 0;
};
