#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/repository/Repository.h"
#include "common/system/CommandRunner.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/components/ComponentManager.h"
#include "installer/configurators/AutoConfigurator.h"
#include "installer/downloads/DownloadSettings.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/install/CutJob.h"
#include "installer/install/CutJobFiles.h"
#include "installer/install/JobRecord.h"
#include "installer/loader/BuildLoader.h"
#include "installer/options/Options.h"
#include "installer/repos/SourceManager.h"
#include "installer/settings/ParamManager.h"

class Source;

/// The objects a front end keeps for its whole run, and the fixed order in
/// which they are made: the repository with the reader of the installed
/// packages, the catalogue read from the source, the builds of the selected
/// releases loaded into the component tree with their sources and settings,
/// the package manager's configurator, and each component's install status.
///
/// Members are destroyed in reverse order: the configurator is finished
/// first, the catalogue file guards check for a newer build, the sources
/// leave the repository before it goes, and the catalogue, whose builds own
/// the packages that the repository lists, goes after the repository.
class RunContext {
  public:
    /// When the installed packages are read: at once, or after the
    /// catalogue's files, while they download (dpkg's query starts at once
    /// and works meanwhile). Only a front end that reads the catalogue right
    /// after making the context, and uses the repository only after it,
    /// may take the second.
    enum InstalledRead { READ_INSTALLED_NOW, READ_INSTALLED_WITH_CATALOGUE };

    /// options and runner are borrowed and outlive the context: runner
    /// starts every command of the run (the real one at the program's
    /// entry). The selections start as the options give them; every
    /// download of the run goes with a copy of downloads.
    RunContext(const Options& options, const DownloadSettings& downloads, CommandRunner& runner,
               InstalledRead read = READ_INSTALLED_NOW);
    ~RunContext();
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    /// Reads the catalogue of the options' source (the fetcher of its base
    /// folder and the catalogue file), then, for READ_INSTALLED_WITH_CATALOGUE,
    /// the installed packages. NeedSelfUpgrade passes through.
    void readCatalogue();

    /// The release of every release selection (latest,
    /// current or named); a product or release the catalogue lacks fails as
    /// the catalogue's selection does.
    void selectRequestedReleases();

    /// Loads the builds of the selected releases into a new component tree,
    /// with a new source manager and new settings. With keep_only_system the
    /// repository first drops every package but the installed ones (a
    /// repeated load starts clean).
    void loadBuilds(bool keep_only_system);

    /// Makes and configures the package manager's configurator (repository
    /// configuration, keys, package lists); the source manager has its
    /// sources, the installed extensions' included.
    void configure();

    /// Each component's install status against the installed packages and
    /// what the package manager offers; radio groups left with one
    /// alternative become that component.
    void checkComponentStatus();

    /// The products of the selected releases that are installed fresh (no
    /// upgrade), for which installation types and a free choice apply.
    std::set<std::string> newProducts() const;

    /// The failure flag and the job record of the system the run changes:
    /// the options' failureFlag below the configurator's root (before the
    /// configurator is made, the machine's own). The one place the run's
    /// writer (the installer's settings) and its readers take them from.
    CutJobFiles cutJobFiles() const;
    /// The same files of a run of options below root: the status query's,
    /// which has no run (root "": the machine's own, as a real run's
    /// configurator has it).
    static CutJobFiles cutJobFilesOf(const Options& options, const std::string& root);
    /// The run's cut job, over cutJobFiles(): one object for the run, made
    /// when first asked (again when the root changes, as the configurator is
    /// made), read once. The front ends ask it of an earlier run's job; the
    /// installer keeps the flag and the record through it.
    CutJob& cutJob() const { return *sharedCutJob(); }
    std::shared_ptr<CutJob> sharedCutJob() const;

    const Options& options;
    /// What the run selects: the options' own, or those that a command's
    /// selector words make once the catalogue is read (the command-line
    /// driver sets them before the releases are selected). The releases,
    /// the settings and the build loading read them here.
    Selections selections;
    /// How the run downloads (proxy, certificates, retries): the fetcher's,
    /// the extension feed's and the package manager's proxy. A front end
    /// whose proxy changes makes a new fetcher after setting it here.
    DownloadSettings downloads;
    CommandRunner& runner;
    std::unique_ptr<FileFetcher> fetcher;
    std::unique_ptr<BuildManager> catalogue;
    Repository repository;
    std::unique_ptr<Source> systemReader;
    BuildLoader::guards_t guards;
    BuildLoader::sources_t keptSources;
    std::unique_ptr<ComponentManager> tree;
    std::unique_ptr<SourceManager> sources;
    std::unique_ptr<ParamManager> settings;
    std::unique_ptr<driver::AutoConfigurator> configurator;
    /// The ids of the releases and products that the source's catalogue
    /// offers, as read (before the run narrows the catalogue to what it
    /// may install): what a cut run's job may still ask of this source.
    std::set<std::string> offeredReleases;
    std::set<std::string> offeredProducts;
    /// What the change of the run is doing, for the record that the installer
    /// keeps beside its failure flag (the command-line driver fills it).
    JobRecord job;

  private:
    bool installedReadWithCatalogue_;
    mutable std::shared_ptr<CutJob> cutJob_;
};

namespace driver {

/// The refusal of a command that needs the product installed when the
/// catalogue knows no installed release of it: error::user() with support,
/// "err_installed_release_not_offered" when the product is installed in a
/// release that the catalogue does not offer, "err_prod_nocurrent" otherwise.
error not_installed_error(const BuildManager& catalogue, const std::string& productId,
                          error::Support support);

/// What the run's options ask of the product sources: the catalogue's
/// location, and whether the package manager skips the signature check.
ProductSourceSettings product_source_settings(const Options& options);

/// Selects the release of every selection (latest, current or named) in
/// the catalogue; a product or release the catalogue lacks fails as the
/// catalogue's selection does, a current release of a product that is not
/// installed with "err_prod_nocurrent" or "err_rel_nocurrent".
void select_releases(BuildManager& catalogue,
                     const std::vector<Options::ReleaseSelection>& selections);

}  // namespace driver
