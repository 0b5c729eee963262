// The package list of the repository, its sources, removers, lookups by
// name and downloads. The dependency indexes are in RepositoryIndexes.cpp,
// the reading of description records in RepositoryRecords.cpp.
#include "common/repository/Repository.h"

#include <algorithm>
#include <utility>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/StringPool.h"
#include "common/packages/Version.h"
#include "common/progress/PackagesProgress.h"
#include "common/progress/Progress.h"
#include "common/repository/Source.h"
#include "common/repository/SourceSysDeb.h"
#include "common/repository/SourceSysRPM.h"

// Keeps the ordered package list with the objects that own its entries, and answers name queries
// from a lazily built index. Additions go through append and then invalidateCaches, which only
// raises flags; ensureNames does the rebuild when the next lookup arrives. Candidates of a name
// come newest first, and the find methods rely on that order to settle ties. purgeRemovedPackages
// and addRemoverFor change the list without raising the flags, so lookups after them may still use
// the earlier index.
Repository::Repository() { invalidateCaches(); }

Repository::~Repository() { detachSources(); }

// A copy holds the same source pointers as its original. The getRepository() test keeps a dying
// copy from detaching sources that belong to another repository.
void Repository::detachSources() {
    for (Source* source : sources_) {
        if (source->getRepository() == this) source->detach();
    }
}

void Repository::invalidateCaches() {
    requiresStale_ = true;
    conflictsStale_ = true;
    obsoletesStale_ = true;
    namesStale_ = true;
    providesStale_ = true;
}

void Repository::append(Package* package, Source* source) {
    pkgList_.push_back(package);
    package->setSource(source);
}

bool Repository::addPackage(Package* package, Source* source) {
    // This scan is linear in the list, so adding n packages one by one costs on the order of n²
    // comparisons; adoptPackages goes without it.
    if (std::find(pkgList_.begin(), pkgList_.end(), package) != pkgList_.end()) return false;
    append(package, source);
    invalidateCaches();
    return true;
}

Package* Repository::adoptPackage(std::unique_ptr<Package> package, Source* source) {
    // Taken before the move below, which leaves `package` null.
    Package* adopted = package.get();
    // The pointer is made as a shared_ptr<Package> first, so the deleter for Package is kept
    // although owned_ stores pointers to const void.
    owned_.emplace_back(std::shared_ptr<Package>(std::move(package)));
    addPackage(adopted, source);
    return adopted;
}

void Repository::adoptPackages(std::vector<std::unique_ptr<Package>> packages, Source* source) {
    pkgList_.reserve(pkgList_.size() + packages.size());
    // One owner for the whole batch, so that taking a thousand packages
    // costs no allocation per package.
    const auto batch = std::make_shared<PackageBatch>(std::move(packages));
    owned_.push_back(batch);
    // The raw pointers stay good because the batch owns the packages and its vector is not changed
    // after this.
    for (const std::unique_ptr<Package>& package : *batch) append(package.get(), source);
    invalidateCaches();
}

void Repository::keepOnlySystemPackages() {
    // Only pointers leave the list: packages held by owned_ live on, so pointers to them kept
    // elsewhere do not dangle.
    pkgList_.erase(std::remove_if(pkgList_.begin(), pkgList_.end(),
                                  [](const Package* p) { return p->getType() != Package::SYSTEM; }),
                   pkgList_.end());
    invalidateCaches();
}

void Repository::purgeRemovedPackages() {
    packages_t kept;
    kept.reserve(pkgList_.size());
    // One pass splits the list and keeps the order on both sides; removedPackages_ is appended to,
    // so it gathers the packages of earlier purges too.
    for (Package* package : pkgList_) {
        (package->getType() == Package::REMOVED ? removedPackages_ : kept).push_back(package);
    }
    pkgList_.swap(kept);
}

// ---- Sources --------------------------------------------------------------

void Repository::registerSource(Source* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end())
        sources_.push_back(source);
}

void Repository::unregisterSource(Source* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
    // Purged packages still carry their source pointer, so both lists have to be cleared of it.
    for (packages_t* list : {&pkgList_, &removedPackages_}) {
        for (Package* package : *list) {
            if (package->getSource() == source) package->setSource(nullptr);
        }
    }
}

void Repository::getBriefPackagesInfo() {
    Log(Log::WARNING) << "repository: Get brief packages info for all sources";
    // A source may register or leave while it reads; work on the list as it
    // was when the pass began.
    const std::vector<Source*> sources = sources_;
    for (Source* source : sources) source->readBriefOnce();
}

void Repository::getFullPackagesInfo() {
    const std::vector<Source*> sources = sources_;
    for (Source* source : sources) source->readFullOnce();
}

void Repository::setUnfinishedPackages(std::map<std::string, std::string> versions) {
    unfinished_ = std::move(versions);
}

void Repository::setReinstalledPackages(std::set<std::string> names) {
    reinstalled_ = std::move(names);
}

std::string Repository::unfinishedVersion(const std::string& name) const {
    const auto found = unfinished_.find(name);
    return found == unfinished_.end() ? std::string() : found->second;
}

std::string Repository::getPkgVersionFromSystemDirectly(const std::string& name) const {
    // Two passes, because a single one would let the order of registration decide: with a dpkg
    // reader registered before an rpm reader, the rpm reader still answers. Its answer is final,
    // even when empty.
    for (Source* source : sources_) {
        if (auto* rpm = dynamic_cast<SourceSysRPM*>(source)) return rpm->installedVersion(name);
    }
    for (Source* source : sources_) {
        if (auto* deb = dynamic_cast<SourceSysDeb*>(source)) return deb->installedVersion(name);
    }
    return std::string();
}

// ---- Removers -------------------------------------------------------------

Package* Repository::addRemoverFor(const std::string& obsolete, const std::string& arch) {
    const std::string key = arch.empty() ? obsolete : obsolete + ":" + arch;
    auto found = removers_.find(key);
    if (found != removers_.end()) return found->second;

    auto remover = std::make_shared<Package>("dummy_obsoleter_" + key, "0.0");
    remover->setType(Package::DUMMY);
    remover->setFileName("dummy_remover_for_" + key);
    if (!arch.empty()) remover->setArch(arch);
    // The entry holds the bare name while the architecture sits on the package itself;
    // RemoverMatch compares these two parts separately.
    remover->addObsolete(obsolete.c_str());
    owned_.push_back(remover);
    // Listed directly instead of through append, as there is no source to set.
    pkgList_.push_back(remover.get());
    addObsoletesOf(remover.get());

    Log entry(Log::DEBUG);
    entry << "addRemoverFor: add package for obsolete " << obsolete;
    if (!arch.empty()) entry << ":" << arch;
    removers_[key] = remover.get();
    return remover.get();
}

// ---- Lookups by name --------------------------------------------------------

void Repository::rebuildNamesCache() {
    Log(Log::INFO) << " (update package names cache) ";
    names_.renew().rebuild(pkgList_);
    // Cleared only after the rebuild, so one that throws leaves the index marked stale and the
    // next lookup tries again.
    namesStale_ = false;
}

void Repository::ensureNames() {
    if (namesStale_) rebuildNamesCache();
}

Repository::range_t Repository::findByName(const char* name) {
    ensureNames();
    // Interning again is a lookup that also accepts a text that is not yet
    // the pool's own copy.
    return names_.read().find(internString(name));
}

Package* Repository::findPackage(const char* name, const Version& version,
                                 const std::string& arch) {
    for (Package* package : findByName(name)) {
        // A package without a version never matches. The first hit is returned, which is the
        // newest in the list.
        if (package->hasVersion() && package->getVersion() == version && arch == package->getArch())
            return package;
    }
    return nullptr;
}

namespace {

/// Whether candidate replaces best: only a strictly greater version does, so
/// among equals the first met (the newest in the list) stays.
bool newer(const Package* candidate, const Package* best) {
    if (!best) return true;
    // Without versions on both sides there is nothing to compare, so the package met first stays.
    // A package without a version can thus be chosen only when it is met first.
    if (!candidate->hasVersion() || !best->hasVersion()) return false;
    // With 1.0, 2.0 (a) and 2.0 (b) listed in that order, b is met first; a is equal and 1.0 is
    // lower, so b stays.
    return candidate->getVersion() > best->getVersion();
}

}  // namespace

Package* Repository::findLatest(const std::string& name) {
    Package* best = nullptr;
    for (Package* package : findByName(internString(name))) {
        if (newer(package, best)) best = package;
    }
    return best;
}

Package* Repository::findLatest(const std::string& name, const Package::Predicate& predicate) {
    Package* best = nullptr;
    for (Package* package : findByName(internString(name))) {
        // The predicate is asked before the versions are compared, so a rejected package cannot
        // hide a lower accepted one: with 3.0 rejected and 2.0 accepted, the result is 2.0.
        if (predicate(*package) && newer(package, best)) best = package;
    }
    return best;
}

Package* Repository::findInstalled(const char* name) {
    Package* best = nullptr;
    for (Package* package : findByName(name)) {
        // Offered packages of the same name are passed over: with 1.0 installed and 2.0 on a
        // mirror, this gives 1.0.
        if (package->getType() == Package::SYSTEM && newer(package, best)) best = package;
    }
    return best;
}

// ---- Downloads ----------------------------------------------------------------

void Repository::downloadPackages(const cpkgs_t& packages, PackagesProgress* observer) {
    // Used for both the count and the loop, so the announced total agrees with the steps recorded.
    // Packages without a source, such as removers, fail the first test: five packages with two
    // removers among them announce at most three.
    auto downloadable = [](const Package* package) {
        return package->getSource() && package->getSource()->isDownloadable();
    };
    Progress::stage(3, int(std::count_if(packages.begin(), packages.end(), downloadable)));
    for (const Package* package : packages) {
        Progress::interruption_point();
        if (!downloadable(package)) continue;
        Progress::step("download", Messages().get("download_file") + package->getName());
        package->getSource()->downloadPackage(*package);
        // Reached only when the download returned; one that throws ends the loop, and the packages
        // after it are not tried.
        if (observer) observer->set_progress(PackagesProgress::DOWNLOADED, package->getName());
    }
}
