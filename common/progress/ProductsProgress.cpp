#include "common/progress/ProductsProgress.h"

#include <set>

#include "common/base/Log.h"
#include "common/base/error.h"

namespace {

std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}

std::set<ProductsProgress*>& liveInstances() {
    static std::set<ProductsProgress*> instances;
    return instances;
}

/// Every package weighs as much as its final stage.
const int kPackageWeight = PackagesProgress::INSTALLED;

}  // namespace

ProductsProgress::ProductsProgress() : started_(false) {
    std::lock_guard<std::mutex> lock(registryMutex());
    liveInstances().insert(this);
    Log(Log::DEBUG) << "ProductsProgress::ProductsProgress(): _instance="
                    << static_cast<const void*>(this);
}

ProductsProgress::~ProductsProgress() {
    std::lock_guard<std::mutex> lock(registryMutex());
    if (liveInstances().erase(this) == 0) {
        // A destructor must not throw: the internal error is logged instead.
        Log(Log::ERROR) << internal_error("common/progress/ProductsProgress", __LINE__).message();
    }
    Log(Log::DEBUG) << "ProductsProgress::~ProductsProgress(): this="
                    << static_cast<const void*>(this);
}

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
    packages_[package_name] = PackageEntry{release, REGISTERED};
}

void ProductsProgress::markInstallationStarted() {
    std::lock_guard<std::mutex> lock(registryMutex());
    started_ = true;
}

void ProductsProgress::set_progress(int stage, const std::string& package_name) {
    Log(Log::DEBUG) << "ProductsProgress::set_progress: " << package_name << " stage " << stage;
    std::lock_guard<std::mutex> lock(registryMutex());
    auto entry = packages_.find(package_name);
    if (entry != packages_.end()) entry->second.stage = stage;
}

void ProductsProgress::get_progress(std::vector<ReleaseProgress>& result) {
    std::lock_guard<std::mutex> lock(registryMutex());
    progressLocked(result);
}

void ProductsProgress::progressLocked(std::vector<ReleaseProgress>& result) {
    struct Count {
        int total = 0;
        int done = 0;
    };
    std::map<std::string, Count> counts;
    for (const auto& package : packages_) {
        Count& c = counts[package.second.release];
        c.total += kPackageWeight;
        c.done += package.second.stage;
    }
    if (counts.empty()) {
        Log(Log::DEBUG) << "ProductsProgress::get_progress: no data for now";
        return;
    }
    for (const auto& release : counts) {
        ReleaseProgress* element = nullptr;
        for (ReleaseProgress& r : result)
            if (r.release == release.first) element = &r;
        if (!element) {
            result.push_back(ReleaseProgress{release.first, WAITING, 0});
            element = &result.back();
        }
        const Count& c = release.second;
        element->status = c.done != 0 ? IN_PROGRESS : (started_ ? STARTED : WAITING);
        element->percentage = c.done * 100 / c.total;
    }
}
