// The installer's package list extended by what the package manager's resolve reports,
// without adding what the list already holds.
#include "installer/install/ResolvedList.h"

#include <memory>

#include "common/base/Log.h"
#include "common/base/StringPool.h"
#include "installer/install/PackageRoles.h"

ResolvedList::ResolvedList(cpkgs_t& list, Repository& repository, EmptyArch emptyArch)
    : list_(list), repository_(repository), emptyArch_(emptyArch) {
    for (const Package* package : list_) {
        if (isRemover(*package)) {
            removed_.insert({package->getObsolete(0)->getName(), package->getArch()});
            removedNames_.insert(package->getObsolete(0)->getName());
        } else {
            listed_.insert({package->getName(), package->getArch()});
            listedNames_.insert(package->getName());
        }
    }
}

void ResolvedList::addInstalled(const std::string& name, const std::string& arch,
                                const std::string& version) {
    // A package listed without architecture is the one the package manager
    // names with the architecture it chose.
    const bool held = arch.empty()
                          ? listedNames_.count(name) != 0
                          : listed_.count({name, arch}) != 0 || listed_.count({name, ""}) != 0;
    if (held) return;
    Package* package = repository_.findPackage(internString(name), Version(version), arch);
    // apt-get names no architecture for a package of all architectures:
    // the build's package of that name and version is the one it means.
    if (!package && arch.empty() && emptyArch_ == EmptyArch::NONE)
        package = repository_.findPackage(internString(name), Version(version), "all");
    if (!package) {
        std::unique_ptr<Package> made(new Package(name, version));
        if (!arch.empty() || emptyArch_ == EmptyArch::NOARCH) made->setArch(arch);
        made->setType(Package::UPSTREAM);
        package = repository_.adoptPackage(std::move(made), nullptr);
    }
    Log(Log::INFO) << "  add to install list " << *package;
    list_.push_back(package);
    listed_.insert({name, package->getArch()});
    listedNames_.insert(name);
}

void ResolvedList::addRemoved(const std::string& name, const std::string& arch) {
    // apt-get names no architecture in its removals: any remover of the name
    // is the one it means, as a remover without architecture is of any.
    const bool held = arch.empty()
                          ? removedNames_.count(name) != 0
                          : removed_.count({name, arch}) != 0 || removed_.count({name, ""}) != 0;
    if (held) return;
    Package* remover = repository_.addRemoverFor(name, arch);
    Log(Log::INFO) << "  add to remove list " << *remover;
    list_.push_back(remover);
    removed_.insert({name, arch});
    removedNames_.insert(name);
}
