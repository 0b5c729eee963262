#pragma once

#include "common/repository/Repository.h"
#include "installer/components/ComponentManager.h"
#include "installer/plan/InstallList.h"

class SystemSpecificConfigurator;

/// Collects the packages to hand to the resolver for the requests of the
/// component tree: for each component to install or upgrade its build
/// packages, its removal names and its key packages (or the installed
/// providers of its key provides); for each component to remove, synthetic
/// removers of its packages (none for an alternative of a radio group whose
/// other alternative is installed in its place: the package dependencies
/// take those away); then the manager's explicit removals and additional
/// upgrades.
class PackagesToInstall : public ComponentManager::Visitor {
  public:
    /// Appends to list. configurator may be null.
    static void collect(const ComponentManager& manager, cpkgs_t& list, Repository* repository,
                        SystemSpecificConfigurator* configurator);

    void visit(const DwComponent::ptr& component) override;

    /// Key package names of one component: each not yet listed is looked up
    /// as the newest candidate (a warning when there is none) and scheduled
    /// unless the installed package is as new or comes from another vendor.
    void addKeyPackages(const DwComponent& component, const std::vector<std::string>& names);
    /// One of the manager's lists: its removers are listed when what they
    /// remove is installed, the rest as build packages without a component.
    void addPackageList(const cpkgs_t& packages);

  private:
    PackagesToInstall(InstallList& list, SystemSpecificConfigurator* configurator)
        : list_(list), configurator_(configurator) {}

    void addInstalled(const DwComponent& component);
    void addRemovalNames(const DwComponent& component);
    void addEntryKeyPackages(const DwComponent& component);
    void addRemoved(const DwComponent& component);
    bool replacedInRadioGroup(const DwComponent& component) const;

    InstallList& list_;
    SystemSpecificConfigurator* configurator_;
};
