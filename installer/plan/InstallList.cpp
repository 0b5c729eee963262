// The list of packages handed to the resolver and the rules that decide what enters it.
#include "installer/plan/InstallList.h"

#include <cstring>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/StringPool.h"
#include "common/base/error.h"
#include "common/packages/Package.h"
#include "common/packages/RPMPackage.h"
#include "common/packages/Version.h"
#include "common/progress/ProductsProgress.h"
#include "common/repository/RemoverMatch.h"
#include "common/system/fileops.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Release.h"
#include "installer/components/DwComponent.h"

namespace {

std::string ownerName(const DwComponent* component) {
    return component ? component->name : std::string("<unknown>");
}

/// Both architectures are of the i-family (i386, i586, i686) and differ.
bool changesIArchitecture(const Package& installed, const Package& offered) {
    // i386 to i686 counts as a change; i386 to x86_64 does not, nor does a missing or empty
    // architecture on either side.
    const char* from = installed.getArch();
    const char* to = offered.getArch();
    return dynamic_cast<const RPMPackage*>(&offered) && from && to && *from && *to &&
           std::strcmp(from, to) != 0 && from[0] == 'i' && to[0] == 'i';
}

}  // namespace

InstallList::InstallList(cpkgs_t& list, Repository& repository)
    : list_(list), repository_(repository) {
    // Packages the caller listed beforehand take part in the duplicate checks from the start.
    for (const Package* package : list_) remember(package);
}

// Keeps both sets in step with list_; it has to run for each package appended, or later checks
// would miss it. A remover is entered under its own name and also under what it obsoletes.
void InstallList::remember(const Package* package) {
    if (!package) return;
    names_.insert(package->getName());
    if (isRemoverPackage(*package)) {
        const Dependency::ptr obsolete = package->getObsolete(0);
        removers_.insert(removerKey(obsolete->getName(), package->getArch()));
    }
}

// "foo" with "i386" gives "foo:i386", and with no architecture plain "foo". A remover for one
// architecture therefore doesn't count as one for another, nor for the bare name.
std::string InstallList::removerKey(const std::string& name, const std::string& arch) {
    return arch.empty() ? name : name + ":" + arch;
}

bool InstallList::holdsName(const std::string& name) const {
    // names_ compares addresses, not text, so the name must be interned first; an equal string
    // stored elsewhere would not be found.
    return names_.count(internString(fileops::basename(name))) != 0;
}

bool InstallList::holdsRemoverFor(const std::string& name, const std::string& arch) const {
    return removers_.count(removerKey(name, arch)) != 0;
}

// Does no duplicate or version check of its own; the callers decide that before calling.
void InstallList::schedule(const Package* package, const DwComponent* component,
                           const std::string& logLine) {
    list_.push_back(package);
    remember(package);
    Log(Log::DEBUG) << logLine;
    ProductsProgress* progress = ProductsProgress::get_instance();
    if (!progress || !component) return;
    // A component without a build, or whose build has no release, still gets its package listed,
    // only without a progress entry.
    const boost::shared_ptr<Release> release =
        component->getBuild() ? component->getBuild()->getRelease() : nullptr;
    if (release) progress->add_product_package(release->name, package->getName());
}

void InstallList::addBuildPackages(const DwComponent* component, const cpkgs_t& packages) {
    for (const Package* declared : packages) {
        if (declared) addBuildPackage(component, *declared);
    }
}

void InstallList::addBuildPackage(const DwComponent* component, const Package& declared) {
    // The declared package serves only as a key; what enters the list is the repository's own
    // object.
    const Package* q =
        repository_.findPackage(declared.getName(), declared.getVersion(), declared.getArch());
    // This comes before the duplicate check, so a declared package unknown to the repository stops
    // the collection even when its name is already listed. Packages scheduled up to then stay in
    // the caller's list.
    if (!q) {
        Log(Log::WARNING) << "Package " << declared
                          << " from inf3 file not found in build headers (hdr.gz) file.";
        error e = error::repository();
        e << format_message("err_misheaders", ".inf3", ".hdr.gz");
        throw e;
    }
    // The first package of a name wins whatever its version: with foo 1.0 listed, a declared foo
    // 2.0 is passed over.
    if (names_.count(q->getName())) return;
    const Package* installed = repository_.findInstalled(q->getName());
    if (installed) {
        // Equal versions are skipped too: with 1.2 installed, an offered 1.2 stops here and 1.3
        // goes on.
        if (!(installed->getVersion() < q->getVersion())) {
            Log(Log::WARNING) << "  skip package '" << *q << "'"
                              << " from component " << ownerName(component)
                              << " - same or newer version of this package is already installed "
                                 "(in system "
                              << *installed << ")";
            return;
        }
        // Reached only when a package of that name is installed; without one, a package of another
        // type is scheduled as well.
        if (q->getType() != Package::BUILD) {
            Log(Log::WARNING) << "  skip package '" << *q << "'"
                              << " from component " << ownerName(component)
                              << " - package is shipped by another vendor"
                              << " (in system " << *installed << ")";
            return;
        }
        // Only a warning: the package is still scheduled below.
        if (changesIArchitecture(*installed, *q))
            Log(Log::WARNING) << "Warning: The package architecture will be changed during "
                                 "upgrade: Trying to upgrade "
                              << *installed << " to " << *q;
    }
    schedule(q, component,
             "  Scheduling the following package for installation: " + q->fileNameText());
}

std::string InstallList::describe() const {
    if (list_.empty()) return "(empty)";
    std::string text;
    for (const Package* package : list_) text += package->toString() + " ";
    return text;
}
