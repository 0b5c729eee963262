// The web wizard's session of the program's run: catalogue, builds, selection, examination,
// settings and the installation job, made as the other front ends make them.
#include "installer/web/RunWizardSession.h"

#include <set>

#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/system/Opsys.h"
#include "common/system/SourceUrl.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/CatalogueReader.h"
#include "installer/catalogue/CatalogueSettings.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/EachComponent.h"
#include "installer/components/KeptRequests.h"
#include "installer/components/MarkComponentsByName.h"
#include "installer/components/MarkComponentsForUpgrade.h"
#include "installer/components/MarkNeedForRequired.h"
#include "installer/configurators/ConfiguratorChoice.h"
#include "installer/configurators/RepositoryProcessor.h"
#include "installer/downloads/DownloadUrl.h"
#include "installer/options/Options.h"
#include "installer/run/InstallSequence.h"
#include "installer/run/LoggedAffected.h"
#include "installer/run/RunContext.h"
#include "installer/run/RunReports.h"
#include "installer/settings/ParamLoader.h"

namespace {

const char kSessionUnit[] = "installer/web/RunWizardSession";

bool needs_operator(const ComponentsChangeset& changes) {
    return !changes.getConflicts().empty() || changes.hasImplicitChanges();
}

/// Changes sent back to the operator are shown over the tree as it was
/// before the selection: every component they hold no entry for gets the
/// request the tree holds now (the operator's choice, or what the page had
/// no reason to touch), marked as chosen, so that the page shows that
/// choice again and the banner names only what the resolution changed.
void keep_choices(const ComponentManager& tree, ComponentsChangeset& changes) {
    forEachComponent(tree, [&changes](const DwComponent::ptr& component) {
        if (changes.hasRequest(component) || component->getRequest() == REQ_UNSPECIFIED) return;
        changes.setRequest(component, component->getRequest());
        changes.markExplicit(component);
    });
}

}  // namespace

RunWizardSession::RunWizardSession(const Options& options, const DownloadSettings& downloads,
                                   CommandRunner& runner)
    : options_(options), downloads_(downloads), runner_(runner) {}

RunWizardSession::~RunWizardSession() { dropAll(false); }

BuildManager* RunWizardSession::catalogue() { return run_ ? run_->catalogue.get() : nullptr; }

ComponentManager* RunWizardSession::tree() { return run_ ? run_->tree.get() : nullptr; }

ParamManager* RunWizardSession::settings() { return run_ ? run_->settings.get() : nullptr; }

bool RunWizardSession::catalogueComplete() { return run_ && run_->fetcher && run_->catalogue; }

void RunWizardSession::dropTree() {
    sequence_.reset();
    added_.clear();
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
    if (!run_) run_.reset(new RunContext(options_, downloads_, runner_));
    if (!run_->fetcher) {
        // The proxy may have changed since the context was made: a change
        // drops the fetcher.
        run_->downloads = downloads_;
        run_->fetcher.reset(new FileFetcher(getBaseDir(source), target, downloads_));
    }
    if (!run_->catalogue) {
        std::unique_ptr<BuildManager> catalogue(new BuildManager());
        CatalogueReader(*run_->fetcher,
                        CatalogueSettings::ofOptions(options_, run_->selections, run_->downloads),
                        *catalogue)
            .read(getFileName(source));
        catalogue->prepareForWizard(run_->repository, run_->selections.tiers,
                                    run_->selections.releaseIds, Opsys());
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
    sequence_.reset();
    return custom;
}

void RunWizardSession::followSelection() {
    RepositoryProcessor processor(&run_->repository, run_->fetcher.get(), run_->sources.get(),
                                  run_->configurator->get());
    run_->tree->accept(processor);
}

WizardSession::Selection RunWizardSession::selectComponents(
    const std::vector<BackendProtocol::ComponentSelection>& selection,
    ComponentsChangeset& changes) {
    KeptRequests before(*run_->tree);
    sequence_.reset();
    const auto sent_back = [&] {
        keep_choices(*run_->tree, changes);
        return Selection::ASKS_OPERATOR;
    };
    if (!applySelection(selection, changes)) return sent_back();
    if (!run_->tree->isAnySelected()) return Selection::NOTHING_CHOSEN;
    if (!settleSelection(changes)) return sent_back();
    before.keep();
    return Selection::APPLIED;
}

bool RunWizardSession::applySelection(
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
    // The page offers no removal of such a component; a request for one
    // is refused as the command line refuses it.
    changes.refuseProtectedRemovals();
    tree.resolveComponents(&changes);
    if (needs_operator(changes)) return false;
    tree.applyChanges(changes);
    followSelection();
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

namespace {

/// The components page's part of the sequence: what the resolution adds is
/// kept for the installation's log; the installed components it would
/// remove enter the changes, for the operator to confirm on the page.
class PageAffected : public InstallSequence::Presenter {
  public:
    PageAffected(ComponentsChangeset& changes, std::vector<std::string>& added)
        : changes_(changes), added_(added) {}
    void showAdded(const std::vector<std::string>& names) override { added_ = names; }
    bool allowRemovals(const std::vector<comp_cptr_t>& removed, bool) override {
        for (const comp_cptr_t& component : removed) changes_.setRequest(component, REQ_REMOVE);
        return false;
    }

  private:
    ComponentsChangeset& changes_;
    std::vector<std::string>& added_;
};

}  // namespace

bool RunWizardSession::settleSelection(ComponentsChangeset& changes) {
    sequence_.reset(new InstallSequence(*run_));
    sequence_->prepare();
    sequence_->resolve();
    added_.clear();
    PageAffected page(changes, added_);
    if (sequence_->settle(page)) return true;
    sequence_.reset();
    // The resolution marks every request it starts from as the operator's:
    // what the packages take along stays marked as taken, so that the page
    // names it for the operator to confirm.
    const std::set<ComponentsChangeset::mark_t> named = changes.explicit_marks;
    run_->tree->resolveComponents(&changes);
    changes.explicit_marks = named;
    return false;
}

bool RunWizardSession::anythingSelected() { return run_->tree->isAnySelected(); }

InstallSequence& RunWizardSession::sequence() {
    if (!sequence_) sequence_.reset(new InstallSequence(*run_));
    return *sequence_;
}

bool RunWizardSession::examine() { return sequence().examine(); }

std::vector<ComponentsExamine::Result> RunWizardSession::examineResults() {
    if (!sequence_) THROW_INTERNAL_ERROR(kSessionUnit);
    return sequence_->examination().pre_results;
}

int RunWizardSession::prepareSettings() {
    sequence().applySettings();
    return run_->settings->countComponentsWithSettings();
}

bool RunWizardSession::takeOperatorSettings(const BackendProtocol::ComponentParams& values) {
    ParamManager::ParamLoader loader(values);
    run_->settings->accept(loader, ParamPtr(), ParamManager::EDITABLE_ONLY);
    return loader.getErrorText().empty();
}

InstallationThread::Job RunWizardSession::installationJob() {
    if (!sequence_) THROW_INTERNAL_ERROR(kSessionUnit);
    // A selection made on the components page was resolved and settled
    // there; one that an installation type made is resolved here, where no
    // page can ask about what it removes.
    const bool settled = sequence_->resolved();
    if (!settled) sequence_->prepare();
    return [this, settled] {
        LoggedAffected logged(LoggedAffected::DENIALS_HOLD);
        if (settled) {
            if (!added_.empty()) logged.showAdded(added_);
        } else {
            sequence_->resolve();
            sequence_->settle(logged);
        }
        sequence_->apply();
    };
}

std::vector<unsigned char> RunWizardSession::download(const std::string& url) {
    const std::vector<char> bytes = downloadUrl(url);
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}
