// The job record of a change chosen in a wizard: product, release and the components it
// adds and removes.
#include "installer/run/ChosenJob.h"

#include "common/packages/Version.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/EachComponent.h"

namespace driver {

// Turns a choice of release and components into a job record. The shorter job_of_choice takes the
// first selected release that the catalogue finds with a product, lets change_of compare it with
// the installed version, and passes both to the longer form, which sorts the product's components
// into added and removed. No installed version means NEW, and a release unknown to the catalogue
// counts as SAME_RELEASE.
JobRecord::Change change_of(const BuildManager& catalogue, const std::string& product,
                            const std::string& release) {
    const std::string installed = catalogue.getInstalledVersion(product);
    if (installed.empty()) return JobRecord::Change::NEW;
    const BuildManager::release_ptr selected = catalogue.findRelease(release);
    if (selected && !(selected->version == Version(installed)))
        return JobRecord::Change::OTHER_RELEASE;
    return JobRecord::Change::SAME_RELEASE;
}

JobRecord job_of_choice(const BuildManager& catalogue, const ComponentManager& tree) {
    for (const std::string& id : catalogue.getSelectedReleaseIds()) {
        const BuildManager::release_ptr release = catalogue.findRelease(id);
        if (!release || !release->product) continue;
        const std::string& product = release->product->id;
        return job_of_choice(product, id, change_of(catalogue, product, id), tree);
    }
    return JobRecord();
}

JobRecord job_of_choice(const std::string& product, const std::string& release,
                        JobRecord::Change change, const ComponentManager& tree) {
    JobRecord job;
    job.product = product;
    job.release = release;
    forEachComponent(tree, [&](const DwComponent::ptr& component) {
        if (component->getProductId() != product) return;
        // A component in the ERROR mode goes into neither list, whatever else was requested for
        // it.
        if (component->getInstallMode() == DwComponent::ERROR) return;
        // An upgrade of an installed component is the release's, not an addition.
        if (component->willBeInstalledOrUpgraded() &&
            (change == JobRecord::Change::NEW || !component->isInstalled()))
            job.added.push_back(component->getName());
        else if (component->willBeRemoved())
            job.removed.push_back(component->getName());
    });
    // This must follow the walk over the tree, because operationOf is told just the change and
    // whether each list has entries.
    job.operation = JobRecord::operationOf(change, !job.added.empty(), !job.removed.empty());
    return job;
}

}  // namespace driver
