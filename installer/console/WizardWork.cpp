#include "installer/console/WizardWork.h"

#include "common/base/error.h"
#include "common/system/Opsys.h"
#include "installer/catalogue/Release.h"
#include "installer/console/DlgMaker.h"
#include "installer/install/Installer.h"
#include "installer/install/InstallerFactory.h"
#include "installer/install/InstallerTree.h"
#include "installer/options/Options.h"
#include "installer/run/RunContext.h"

void CautionCollector::visit(BuildManager::release_ptr release) {
    if (!release->selected) return;
    const std::string caution = release->getCaution();
    if (!caution.empty()) maker_.showMessage(caution);
}

void prepare_catalogue(driver::RunContext& run) {
    BuildManager& catalogue = *run.catalogue;
    catalogue.calculateReleasesState(run.repository);
    catalogue.removeNotActualReleases();
    catalogue.cropReleasesByTags(run.options.tiers, run.options.releaseIds);
    catalogue.checkUpgradeFromNotSupportedVersions(run.options.tiers);
}

void load_builds(driver::RunContext& run, DlgMaker& maker) {
    const bool keep_only_system = true;
    run.loadBuilds(keep_only_system);
    run.sources->addSystemExtensionsSource(run.tree.get());
    CautionCollector cautions(maker);
    run.catalogue->accept(cautions);
    run.configure();
}

std::unique_ptr<Installer> make_installer(driver::RunContext& run, ComponentTree& tree) {
    if (run.configurator->isDummy())
        throw error::system(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE)
            << "No package manager of this system can install the selected components: the "
               "builds offer neither Debian packages nor packages for this system's yum or dnf.";
    InstallerSettings settings;
    settings.downloadOnly = run.options.downloadOnly;
    settings.packageCacheFile = run.options.packageCacheFile;
    settings.debug = run.options.debug;
    settings.osArch = Opsys().arch();
    settings.forceRemovePackagesTree = run.options.forceRemovePackagesTree;
    return createInstaller(*run.configurator->get(), &run.repository, &tree, settings);
}
