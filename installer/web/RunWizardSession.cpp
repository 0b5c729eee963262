#include "installer/web/RunWizardSession.h"

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/system/Opsys.h"
#include "common/system/SourceUrl.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/CatalogueReader.h"
#include "installer/catalogue/CatalogueSettings.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/MarkComponentsByName.h"
#include "installer/components/MarkComponentsForUpgrade.h"
#include "installer/components/MarkNeedForRequired.h"
#include "installer/install/InstallerFactory.h"
#include "installer/install/InstallerTree.h"
#include "installer/options/Options.h"
#include "installer/plan/AffectedComponents.h"
#include "installer/repos/RepositoryProcessor.h"
#include "installer/run/ConfiguratorChoice.h"
#include "installer/run/InstallRun.h"
#include "installer/run/InstallSequence.h"
#include "installer/run/InstallerChoice.h"
#include "installer/run/RunContext.h"
#include "installer/run/RunReports.h"
#include "installer/settings/ParamLoader.h"
#include "installer/sources/DownloadUrl.h"

namespace {

const char kSessionUnit[] = "installer/web/RunWizardSession";

bool needs_operator(const ComponentsChangeset& changes) {
    return !changes.getConflicts().empty() || changes.hasImplicitChanges();
}

}  // namespace

RunWizardSession::RunWizardSession(const Options& options) : options_(options) {}

RunWizardSession::~RunWizardSession() { dropAll(false); }

BuildManager* RunWizardSession::catalogue() { return run_ ? run_->catalogue.get() : nullptr; }

ComponentManager* RunWizardSession::tree() { return run_ ? run_->tree.get() : nullptr; }

ParamManager* RunWizardSession::settings() { return run_ ? run_->settings.get() : nullptr; }

bool RunWizardSession::catalogueComplete() { return run_ && run_->fetcher && run_->catalogue; }

void RunWizardSession::dropTree() {
    sequence_.reset();
    examine_.reset();
    if (!run_) return;
    run_->configurator.reset();
    run_->settings.reset();
    run_->sources.reset();
    run_->tree.reset();
}

void RunWizardSession::dropAll(bool keepRepository) {
    dropTree();
    if (!run_) return;
    // The packages of the build files live in the catalogue: none may stay
    // in the repository once it is gone.
    run_->repository.keepOnlySystemPackages();
    run_->catalogue.reset();
    run_->fetcher.reset();
    if (!keepRepository) run_.reset();
}

void RunWizardSession::readCatalogue(const std::string& source, const std::string& target) {
    if (!run_) run_.reset(new driver::RunContext(options_));
    if (!run_->fetcher) run_->fetcher.reset(new FileFetcher(getBaseDir(source), target));
    if (!run_->catalogue) {
        std::unique_ptr<BuildManager> catalogue(new BuildManager());
        CatalogueReader(*run_->fetcher, CatalogueSettings::ofOptions(options_), *catalogue)
            .read(getFileName(source));
        catalogue->calculateReleasesState(run_->repository);
        run_->catalogue = std::move(catalogue);
    }
}

void RunWizardSession::keepOnlySystemPackages() {
    if (run_) run_->repository.keepOnlySystemPackages();
}

WizardSession::Compatibility RunWizardSession::checkCompatibility() {
    ReleasesCompatibilityChecker checker(*run_->catalogue, &run_->repository);
    run_->catalogue->accept(checker);
    Compatibility result;
    result.bestWith = checker.getBestWithReports();
    if (checker.isError()) result.incompatibility = checker.getErrors();
    return result;
}

std::string RunWizardSession::loadBuilds() {
    if (!run_ || !run_->fetcher) THROW_INTERNAL_ERROR(kSessionUnit);
    driver::record_product_versions(*run_->catalogue);
    run_->loadBuilds(false);
    run_->sources->addSystemExtensionsSource(run_->tree.get());
    run_->configure();
    const std::string warning = driver::get_repositories_warning(run_->configurator->get());
    run_->checkComponentStatus();
    ComponentManager& tree = *run_->tree;
    tree.selectBaseComponent();
    ComponentManager::MarkComponentsForUpgrade upgrade({});
    tree.accept(upgrade);
    upgrade.apply(tree);
    ComponentManager::MarkNeedForRequired required(&tree);
    tree.accept(required);
    return warning;
}

bool RunWizardSession::applyPreset(const std::vector<BackendProtocol::ProductSelection>& choice,
                                   std::vector<std::string>& hiddenProducts) {
    bool custom = false;
    for (const BackendProtocol::ProductSelection& entry : choice) {
        if (!entry.installation_type.empty()) {
            ComponentManager::setRequestForAll(run_->tree->getNodes(), REQ_LEAVE, entry.id, false);
            run_->tree->selectByInstallationType(entry.id, entry.installation_type);
        }
        if (!entry.customize && entry.installation_type != "Custom")
            hiddenProducts.push_back(entry.id);
        else
            custom = true;
    }
    driver::record_install_info(*run_->catalogue, *run_->tree);
    return custom;
}

void RunWizardSession::followSelection() {
    RepositoryProcessor processor(&run_->repository, run_->fetcher.get(), run_->sources.get(),
                                  run_->configurator->get());
    run_->tree->accept(processor);
}

bool RunWizardSession::selectComponents(
    const std::vector<BackendProtocol::ComponentSelection>& selection,
    ComponentsChangeset& changes) {
    ComponentManager& tree = *run_->tree;
    for (const BackendProtocol::ComponentSelection& entry : selection) {
        ComponentManager::setRequestForAll(tree.getNodes(), REQ_LEAVE, entry.id, true);
        ComponentsChangeset::MarkComponentsByName install(&changes, entry.id, entry.install,
                                                          REQ_INSTALL, true);
        tree.accept(install);
        ComponentsChangeset::MarkComponentsByName remove(&changes, entry.id, entry.remove,
                                                         REQ_REMOVE, true);
        tree.accept(remove);
    }
    tree.resolveComponents(&changes);
    if (needs_operator(changes)) return false;
    tree.applyChanges(changes);
    followSelection();
    if (addImplicitRemovals(changes)) tree.resolveComponents(&changes);
    if (needs_operator(changes)) return false;
    tree.applyChanges(changes);
    ComponentsChangeset current;
    tree.getCurrentChanges(&current);
    tree.resolveComponents(&current);
    if (needs_operator(current)) {
        changes = current;
        return false;
    }
    tree.applyChanges(current);
    return true;
}

bool RunWizardSession::addImplicitRemovals(ComponentsChangeset& changes) {
    ComponentTree view(*run_->tree);
    std::unique_ptr<Installer> installer = driver::make_installer(*run_, view);
    const cpkgs_t& resolved = installer->resolve();
    bool denying = false;
    const std::vector<comp_cptr_t> removed =
        AffectedComponents::needAlsoRemove(*run_->tree, resolved, run_->repository, &denying);
    for (const comp_cptr_t& component : removed) changes.setRequest(component, REQ_REMOVE);
    return !removed.empty();
}

bool RunWizardSession::anythingSelected() { return run_->tree->isAnySelected(); }

bool RunWizardSession::examine() {
    examine_.reset(
        new ComponentsExamine(run_->tree.get(), run_->fetcher.get(),
                              ComponentsExamine::Settings::fromOptions(
                                  options_, &run_->runner, options_.target + "/examine", Opsys())));
    return examine_->doPreExamine(options_.skipComponentsCheck);
}

std::vector<ComponentsExamine::Result> RunWizardSession::examineResults() {
    if (!examine_) THROW_INTERNAL_ERROR(kSessionUnit);
    return examine_->pre_results;
}

int RunWizardSession::prepareSettings() {
    run_->settings->applyOptions();
    return run_->settings->countComponentsWithSettings();
}

bool RunWizardSession::applySettings(const BackendProtocol::ComponentParams& values) {
    ParamManager::ParamLoader loader(values);
    run_->settings->accept(loader, ParamPtr(), ParamManager::EDITABLE_ONLY);
    return loader.getErrorText().empty();
}

InstallationThread::Job RunWizardSession::installationJob() {
    if (!examine_) THROW_INTERNAL_ERROR(kSessionUnit);
    sequence_.reset();
    sequence_.reset(new driver::InstallSequence(*run_));
    sequence_->prepare();
    return [this] {
        const cpkgs_t& resolved = sequence_->resolve();
        if (!resolved.empty()) {
            sequence_->check();
            const std::vector<std::string> added =
                AffectedComponents::needAlsoInstall(*run_->tree, resolved);
            if (!added.empty())
                Log(Log::ERROR) << Messages().get("added_comps_by_deps")
                                << driver::log_name_list(added);
        }
        sequence_->apply(*examine_);
    };
}

std::vector<unsigned char> RunWizardSession::download(const std::string& url) {
    const std::vector<char> bytes = downloadUrl(url);
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}
