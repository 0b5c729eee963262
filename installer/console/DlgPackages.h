#pragma once

#include <vector>

#include "installer/console/Dialog.h"

class Package;
class Repository;

/// The packages page's data: how many system packages the resolved list
/// installs, upgrades and removes, counted once when the page is made.
class DlgPackages : public Dialog {
  public:
    /// packages and repository are borrowed and must outlive the page. A
    /// remover package (type DUMMY) with an obsoletes entry counts as a
    /// removal; a package whose name is installed as an upgrade (whatever its
    /// version); any other real package as an installation.
    DlgPackages(const std::vector<const Package*>& packages, Repository* repository);

    const std::vector<const Package*>& packages;
    Repository* repository;
    int installCount = 0;
    int upgradeCount = 0;
    int removeCount = 0;
};
