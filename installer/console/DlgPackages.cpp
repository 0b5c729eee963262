// The packages page's data: how many packages the resolved list installs, upgrades and
// removes.
#include "installer/console/DlgPackages.h"

#include "common/packages/Package.h"
#include "common/repository/Repository.h"

DlgPackages::DlgPackages(const std::vector<const Package*>& packages_, Repository* repository_)
    : packages(packages_), repository(repository_) {
    for (const Package* package : packages) {
        const bool remover = package->getType() == Package::DUMMY;
        if (remover && !package->getObsoletes().empty()) {
            ++removeCount;
        } else if (repository && repository->findInstalled(package->getName())) {
            ++upgradeCount;
        } else if (!remover) {
            ++installCount;
        }
    }
}
