// How far the packages of an installation have come, per release, for the web wizard's
// status and percentage per product.
#include "common/progress/ProductsProgress.h"

#include <algorithm>
#include <set>

#include "common/base/Log.h"
#include "common/base/error.h"

namespace {

// The mutex is made at the first call, so an instance built during static initialisation finds it
// ready. It is not recursive: a method that holds it calls the helpers whose names end in Locked,
// never another method that takes it.
std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}

// The set does not own its instances: the constructor adds the pointer, the destructor takes it
// out. It is touched only with registryMutex() held.
std::set<ProductsProgress*>& liveInstances() {
    static std::set<ProductsProgress*> instances;
    return instances;
}

/// Every package weighs as much as its final stage.
const int kPackageWeight = PackagesProgress::INSTALLED;

}  // namespace

// A second live instance is accepted here; the error comes only when instanceLocked() has to pick
// one.
ProductsProgress::ProductsProgress() : started_(false) {
    std::lock_guard<std::mutex> lock(registryMutex());
    liveInstances().insert(this);
    Log(Log::DEBUG) << "ProductsProgress::ProductsProgress(): _instance="
                    << static_cast<const void*>(this);
}

ProductsProgress::~ProductsProgress() {
    // Waits for a get_live_progress() still reading this object. The members are destroyed after
    // this body, when no reader can find the instance any more.
    std::lock_guard<std::mutex> lock(registryMutex());
    if (liveInstances().erase(this) == 0) {
        // A destructor must not throw: the internal error is logged instead.
        Log(Log::ERROR) << internal_error("common/progress/ProductsProgress", __LINE__).message();
    }
    Log(Log::DEBUG) << "ProductsProgress::~ProductsProgress(): this="
                    << static_cast<const void*>(this);
}

// The caller holds registryMutex(). When this throws, the caller's lock_guard releases it.
ProductsProgress* ProductsProgress::instanceLocked() {
    const std::set<ProductsProgress*>& instances = liveInstances();
    if (instances.empty()) return nullptr;
    if (instances.size() > 1) THROW_INTERNAL_ERROR("common/progress/ProductsProgress");
    return *instances.begin();
}

ProductsProgress* ProductsProgress::get_instance() {
    std::lock_guard<std::mutex> lock(registryMutex());
    return instanceLocked();
}

bool ProductsProgress::get_live_progress(std::vector<ReleaseProgress>& result) {
    std::lock_guard<std::mutex> lock(registryMutex());
    ProductsProgress* instance = instanceLocked();
    if (!instance) return false;
    instance->progressLocked(result);
    return true;
}

void ProductsProgress::add_product_package(const std::string& release,
                                           const std::string& package_name) {
    Log(Log::DEBUG) << "ProductsProgress::add_product_package: '" << release
                    << "': " << package_name;
    std::lock_guard<std::mutex> lock(registryMutex());
    // The key is the package name alone, so registering it under another release moves it there,
    // with stage and download share starting afresh.
    packages_[package_name] = PackageEntry{release, REGISTERED, 0};
}

void ProductsProgress::markInstallationStarted() {
    std::lock_guard<std::mutex> lock(registryMutex());
    started_ = true;
}

void ProductsProgress::set_progress(int stage, const std::string& package_name) {
    Log(Log::DEBUG) << "ProductsProgress::set_progress: " << package_name << " stage " << stage;
    std::lock_guard<std::mutex> lock(registryMutex());
    auto entry = packages_.find(package_name);
    if (entry != packages_.end()) entry->second.stage = std::max(entry->second.stage, stage);
}

void ProductsProgress::set_download_share(int percent,
                                          const std::vector<std::string>& package_names) {
    std::lock_guard<std::mutex> lock(registryMutex());
    for (const std::string& name : package_names) {
        auto entry = packages_.find(name);
        if (entry == packages_.end()) continue;
        int& share = entry->second.download_share;
        // The share only grows and stops at 100: after 40, a report of 30 leaves 40, and one of
        // 120 gives 100.
        share = std::min(100, std::max(share, percent));
    }
}

void ProductsProgress::get_progress(std::vector<ReleaseProgress>& result) {
    std::lock_guard<std::mutex> lock(registryMutex());
    progressLocked(result);
}

// The caller holds registryMutex(). Example: a release with one package DOWNLOADED and one
// REGISTERED at share 50 has total 600 and done 100 + 50, which gives 25 percent.
void ProductsProgress::progressLocked(std::vector<ReleaseProgress>& result) {
    // In hundredths of a stage, so that a share of a download counts.
    struct Count {
        long total = 0;
        long done = 0;
    };
    std::map<std::string, Count> counts;
    for (const auto& package : packages_) {
        Count& c = counts[package.second.release];
        c.total += kPackageWeight * 100;
        const PackageEntry& entry = package.second;
        // A full share of 100 equals stage DOWNLOADED times 100, so the percentage does not jump
        // when the stage follows the share.
        c.done += entry.stage == REGISTERED ? entry.download_share : entry.stage * 100;
    }
    if (counts.empty()) {
        Log(Log::DEBUG) << "ProductsProgress::get_progress: no data for now";
        return;
    }
    for (const auto& release : counts) {
        ReleaseProgress* element = nullptr;
        // Elements of releases without packages here stay as the caller gave them.
        for (ReleaseProgress& r : result)
            if (r.release == release.first) element = &r;
        if (!element) {
            result.push_back(ReleaseProgress{release.first, WAITING, 0});
            element = &result.back();
        }
        const Count& c = release.second;
        // The status looks at done, not at the rounded percentage: one package at share 1 gives 1
        // * 100 / 300 = 0 percent, yet IN_PROGRESS. The total is never 0, since a count exists
        // only once a package has added 300.
        element->status = c.done != 0 ? IN_PROGRESS : (started_ ? STARTED : WAITING);
        element->percentage = static_cast<int>(c.done * 100 / c.total);
    }
}
