// The objects a front end keeps for its whole run, made in fixed order: repository,
// catalogue, loaded builds, configurator and component status.
#include "installer/run/RunContext.h"

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/progress/Progress.h"
#include "common/repository/Source.h"
#include "installer/catalogue/CatalogueReader.h"
#include "installer/catalogue/CatalogueSettings.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ShriveledRadioGroupsRemover.h"
#include "installer/configurators/ConfiguratorChoice.h"
#include "installer/options/Options.h"
#include "installer/plan/ComponentStatusChecker.h"

namespace {

const char kUnit[] = "installer/run/RunContext";

/// The names the package manager is asked about at once: every key
/// package and package of every component.
class PackageNamesOfTree : public ComponentManager::Visitor {
  public:
    // Key packages of the component go in first, then its own packages. Nothing is deduplicated
    // here, so a name that two components share appears twice in the list.
    void visit(const DwComponent::ptr& component) override {
        for (const Component::package_entry& entry : component->package_entries)
            names.insert(names.end(), entry.keypackages.begin(), entry.keypackages.end());
        for (const Package* package : component->packages) names.push_back(package->getName());
    }
    std::vector<std::string> names;
};

/// Every component's install status.
class StatusOfTree : public ComponentManager::Visitor {
  public:
    StatusOfTree(Repository& repository, SystemSpecificConfigurator* configurator)
        : repository_(repository), configurator_(configurator) {
        // Announced in the constructor, so one walk over the tree shows one progress step, before
        // the first component is checked.
        showProgressStep("checking_comps_status", Messages().get("checking_comps_status"));
    }
    void visit(const DwComponent::ptr& component) override {
        ComponentStatusChecker::checkInstalled(*component, repository_, configurator_);
    }

  private:
    Repository& repository_;
    SystemSpecificConfigurator* configurator_;
};

// Turns one selection into a release id without changing the catalogue. The latest and named cases
// hand back the id unchecked, so an id the catalogue lacks surfaces later, in selectRelease().
std::string release_id_of(const BuildManager& catalogue,
                          const Options::ReleaseSelection& selection) {
    switch (selection.kind) {
        case Selections::RELEASE_LATEST:
            return catalogue.getLatestReleaseId(selection.productId);
        case Selections::RELEASE_CURRENT: {
            // Two refusals are kept apart: a product with no installed version in the catalogue
            // goes to not_installed_error(), while one that has such a version but no current
            // release id gets "err_rel_nocurrent". Swapping the two checks would give the second
            // message to products that are not installed.
            if (catalogue.getInstalledVersion(selection.productId).empty())
                throw driver::not_installed_error(catalogue, selection.productId,
                                                  error::SUPPORT_MAYBE);
            const std::string id = catalogue.getCurrentReleaseId(selection.productId);
            if (id.empty())
                throw error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE)
                    << format_message("err_rel_nocurrent", selection.productId);
            return id;
        }
        case Selections::RELEASE_ID:
            return selection.releaseId;
    }
    // Each case above returns or throws, so control gets here only when kind holds a value outside
    // the three.
    THROW_INTERNAL_ERROR(kUnit);
}

}  // namespace

RunContext::RunContext(const Options& run_options, const DownloadSettings& run_downloads,
                       CommandRunner& run_runner, InstalledRead read)
    : options(run_options),
      selections(run_options.given),
      downloads(run_downloads),
      runner(run_runner),
      installedReadWithCatalogue_(read == READ_INSTALLED_WITH_CATALOGUE) {
    // The reader is given the address of the repository member, which is why the context can be
    // neither copied nor moved to another place.
    systemReader = driver::create_system_reader(&repository, runner);
    // The query is merely started here; readCatalogue() collects its result at the end. Until then
    // the repository must not be used for installed packages.
    if (installedReadWithCatalogue_)
        systemReader->startBriefQueryAhead();
    else
        repository.getBriefPackagesInfo();
}

// Defined here and not in the header, because the header only forward-declares Source and the
// unique_ptr to it needs the complete type to delete it.
RunContext::~RunContext() = default;

// Depends on the configurator: before configure(), and again after loadBuilds() has dropped it,
// the root is the empty string.
CutJobFiles RunContext::cutJobFiles() const {
    return cutJobFilesOf(options,
                         configurator ? configurator->get()->context().root : std::string());
}

std::shared_ptr<CutJob> RunContext::sharedCutJob() const {
    const CutJobFiles files = cutJobFiles();
    // The flag's path identifies the job. If configure() brings a root that gives another path, a
    // new CutJob replaces the cached one; with an unchanged path the same object stays. A plain
    // reference from cutJob() can dangle after such a replacement, whereas a holder of the shared
    // pointer keeps the old job alive.
    if (!cutJob_ || cutJob_->files().flag() != files.flag())
        cutJob_ = std::make_shared<CutJob>(files);
    return cutJob_;
}

CutJobFiles RunContext::cutJobFilesOf(const Options& options, const std::string& root) {
    return CutJobFiles(root, options.failureFlag);
}

void RunContext::readCatalogue() {
    const std::string location = options.source.str();
    // The location is split in two: the fetcher gets the base folder and read() below gets the
    // file name. The fetcher is made first because the reader borrows it, and it is kept because
    // loadBuilds() uses it too.
    fetcher.reset(new FileFetcher(getBaseDir(location), options.target, downloads));
    catalogue.reset(new BuildManager());
    CatalogueReader(*fetcher, CatalogueSettings::ofOptions(options, selections, downloads),
                    *catalogue)
        .read(getFileName(location));
    // Emptied first, so that a second read does not mix the offers of two catalogues.
    offeredReleases.clear();
    offeredProducts.clear();
    for (const BuildManager::release_ptr& release : catalogue->getReleases(true)) {
        offeredReleases.insert(release->id);
        // A release may come without a product; its own id is still recorded.
        if (release->product) offeredProducts.insert(release->product->id);
    }
    // Comes after the catalogue's files, so the query started by the constructor works during the
    // downloads. If reading the catalogue throws, this is not reached.
    if (installedReadWithCatalogue_) repository.getBriefPackagesInfo();
}

// Needs readCatalogue() first. It takes the context's own selections, not those in options, so
// changes made to them after construction count.
void RunContext::selectRequestedReleases() {
    if (!catalogue) THROW_INTERNAL_ERROR(kUnit);
    driver::select_releases(*catalogue, selections.releaseSelections);
}

void RunContext::loadBuilds(bool keep_only_system) {
    if (keep_only_system) repository.keepOnlySystemPackages();
    // The old objects go in order of dependence: the configurator was made with plain pointers to
    // the tree and the sources, so it must go before them. Afterwards it is null, and configure()
    // has to run again before checkComponentStatus().
    configurator.reset();
    settings.reset();
    sources.reset();
    tree.reset(new ComponentManager(options.strict ? UnknownNames::REFUSE : UnknownNames::WARN));
    sources.reset(
        new SourceManager(&repository, runner, Opsys(), driver::product_source_settings(options)));
    settings.reset(new ParamManager(selections.settings, Options::optionsIniPath()));
    // The loader is local and works on the context's objects through pointers and references;
    // guards and keptSources are members, so they outlive it.
    BuildLoader loader(&repository, tree.get(), fetcher.get(), sources.get(), settings.get(),
                       guards, keptSources,
                       BuildLoader::Settings::ofRun(options, selections, downloads));
    // Set before the walk, since the loader visits the catalogue in the next step.
    loader.pageFoundrySelected = catalogue->isProductSelected("pagefoundry");
    catalogue->accept(loader);
    // Reached only when the whole catalogue has been walked; an exception on the way leaves the
    // load uncommitted.
    loader.commit();
}

// The tree may still be absent: null pointers for tree and sources are then passed on, and no
// package names are announced.
void RunContext::configure() {
    const SystemSpecificConfigurator::Context context =
        SystemSpecificConfigurator::Context::forRun(runner, options, downloads);
    configurator.reset(new driver::AutoConfigurator(
        driver::create_configurator(context, &repository, tree.get(), sources.get()),
        !options.skipCleanup, context));
    // The names the component statuses will ask about: the configurator may
    // ask for them while it waits for its own checks.
    if (tree) {
        PackageNamesOfTree names;
        tree->accept(names);
        (*configurator)->expectPackageNames(names.names);
    }
    (*configurator)->configure();
}

// Needs loadBuilds() and then configure(), as it uses both the tree and the configurator. The
// order inside matters too: installed packages and the offered list are prepared before the
// statuses that are judged against them.
void RunContext::checkComponentStatus() {
    repository.getBriefPackagesInfo();
    PackageNamesOfTree names;
    tree->accept(names);
    (*configurator)->prepareAvailablePackagesList(names.names);
    StatusOfTree status(repository, configurator->get());
    tree->accept(status);
    // Runs last, so the radio groups are reduced on a tree whose components have all been checked.
    ComponentManager::ShriveledRadioGroupsRemover shriveled(*tree);
    tree->accept(shriveled);
}

std::set<std::string> RunContext::newProducts() const {
    std::set<std::string> products;
    for (const BuildManager::release_ptr& release : catalogue->getReleases(false)) {
        if (!release->selected) continue;
        const int mode = release->getUpdateMode();
        // One selected release with another mode is enough: if two selected releases of a product
        // have modes 2 and 1, the second still adds the product. The set keeps each id once.
        if (mode != 2 && mode != 3) products.insert(release->product->id);
    }
    return products;
}

namespace driver {

// Builds the error and returns it; throwing is left to the caller. A non-empty unoffered version
// decides for the message that names both that version and the product.
error not_installed_error(const BuildManager& catalogue, const std::string& productId,
                          error::Support support) {
    error refusal = error::user(error::REPEAT_USELESS, error::STATE_STABLE, support);
    const std::string installed = catalogue.getUnofferedInstalledVersion(productId);
    if (installed.empty()) return refusal << format_message("err_prod_nocurrent", productId);
    return refusal << format_message("err_installed_release_not_offered", installed, productId);
}

void select_releases(BuildManager& catalogue,
                     const std::vector<Options::ReleaseSelection>& selections) {
    // Selections are applied one by one, and nothing here undoes them: if the third fails, the
    // first two have already been passed to the catalogue.
    for (const Options::ReleaseSelection& selection : selections)
        catalogue.selectRelease(selection.productId, release_id_of(catalogue, selection));
}

ProductSourceSettings product_source_settings(const Options& options) {
    ProductSourceSettings source_settings;
    source_settings.catalogue_location = options.source.str();
    source_settings.skip_gpg_check = options.skipGpgCheck;
    return source_settings;
}

}  // namespace driver
