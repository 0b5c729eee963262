#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/system/Opsys.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/components/DwComponent.h"
#include "installer/components/DwGroup.h"

class Build;
class ComponentManager;
struct DownloadSettings;
class FileFetcher;
class Options;
class ParamManager;
class ProductInf3FileGuard;
class Repository;
class Source;
class SourceConfig;
class SourceConfigLazyAddon;
class SourceManager;
struct Selections;

/// Turns the selected releases of the catalogue into what the installation
/// works on: for each selected release the build that fits the system, its
/// build file fetched (under a freshness guard) and read, its components,
/// settings, bootstrapper actions, installation types and package sources;
/// the builds of the add-ons that apply attached to the first such release;
/// and at commit the component tree with its groups.
///
/// A BuildManager::Visitor: construct it, let the catalogue walk it
/// (BuildManager::accept), call commit, destroy it.
///
/// Components are keyed by product id and name: two products that both
/// define "base" each keep their own. An add-on's component replaces its
/// release's component of the same product and name in place.
class BuildLoader : public BuildManager::Visitor {
  public:
    typedef std::vector<boost::shared_ptr<ProductInf3FileGuard>> guards_t;
    typedef std::vector<std::shared_ptr<Source>> sources_t;

    /// The error that made a release or an add-on fail to load, with the
    /// release concerned (for an add-on: the release it was attached to).
    class ErrLoadRelease : public error {
      public:
        ErrLoadRelease(const error& cause, const boost::shared_ptr<Release>& release)
            : error(cause), release(release) {}
        boost::weak_ptr<Release> release;
    };

    /// What the loader takes from the run besides its collaborators.
    struct Settings {
        /// The system the builds must fit.
        Opsys system;
        /// Hidden components are offered too (the option to show them).
        bool show_hidden = false;
        /// How build files are read (the release's id and version are
        /// filled in per build).
        BuildReadContext read_context;
        /// The run's: the detected system, the run's options, selections and
        /// downloads.
        static Settings ofRun(const Options& options, const Selections& selections,
                              const DownloadSettings& downloads);
    };

    /// fileGuards receives one guard per build file fetched, keptSources
    /// the configuration source (made here over repository) and one source
    /// per lazily loaded add-on build; the caller keeps both beyond the
    /// loader, the sources for as long as the repository: a source that goes
    /// takes its packages out of the repository.
    BuildLoader(Repository* repository, ComponentManager* componentManager,
                FileFetcher* fileFetcher, SourceManager* sourceManager, ParamManager* paramManager,
                guards_t& fileGuards, sources_t& keptSources, const Settings& settings);
    ~BuildLoader() override;
    BuildLoader(const BuildLoader&) = delete;
    BuildLoader& operator=(const BuildLoader&) = delete;

    void visit(BuildManager::release_ptr release) override;
    void visit(Addon& addon) override;
    void visit(Build& build) override;

    /// Builds the groups and the top level of the tree, registers the
    /// removers of the removable packages and hands on the feedback flag.
    void commit();

    /// Set before the walk when the product "pagefoundry" is selected: the
    /// product "vexon" then does not get its component of that name.
    bool pageFoundrySelected = false;

  private:
    enum LoadMode { MODE_RELEASE, MODE_ADDON, MODE_LAZY_ADDON };

    struct IndexEntry {
        DwComponent::ptr component;
        bool used;
    };

    // Visits and builds (BuildLoader.cpp)
    void visitRelease(const BuildManager::release_ptr& release);
    void visitAddon(Addon& addon, const boost::shared_ptr<Release>& release);
    boost::shared_ptr<Release> firstApplicableRelease(const Addon& addon) const;
    void readBuildFile(const boost::shared_ptr<Build>& build);
    /// Registers a package of the build file with source (the record made
    /// the package and keeps it for the life of the process).
    static void registerPackage(Source& source, const Package* package);
    /// The folder of a build file's path, with "/" at its end: where its
    /// examination scripts lie.
    static std::string folderOf(const std::string& config);
    void loadBuild(const boost::shared_ptr<Build>& build, LoadMode mode, Source& source);
    void loadBuildActions(const boost::shared_ptr<Build>& build, Source& source);
    void loadPackageNameLists(const boost::shared_ptr<Build>& build);
    void loadInstallationTypes(const Build& build);
    Source& lazySourceFor(const boost::shared_ptr<Build>& build);

    // Components and groups (BuildLoaderComponents.cpp)
    void loadComponents(const boost::shared_ptr<Build>& build, LoadMode mode, Source& source);
    void loadComponent(const boost::shared_ptr<Build>& build,
                       const BuildInfFile::component_t& record, LoadMode mode, Source& source);
    void copyRecord(const boost::shared_ptr<Build>& build, const BuildInfFile::component_t& record,
                    const DwComponent::ptr& component, Source& source);
    void loadSettings(const boost::shared_ptr<Build>& build,
                      const BuildInfFile::component_t& record, const DwComponent::ptr& component);
    void dropFromInstallationTypes(BuildInfFile& file, const std::string& name);
    void setComponentOsTemplates(DwComponent& component, const std::vector<std::string>& templates,
                                 const std::string& prefix);
    IndexEntry* findComponent(const std::string& product_id, const std::string& name);
    DwGroup::ptr makeGroup(const BuildInfFile::group_t& record,
                           const boost::shared_ptr<Build>& build);
    void buildTree();

    Repository* repository;
    ComponentManager* componentManager;
    FileFetcher* fileFetcher;
    SourceManager* sourceManager;
    ParamManager* paramManager;
    guards_t& fileGuards;
    sources_t& keptSources;
    Settings settings;
    Source* configSource;
    std::map<const Build*, Source*> lazySources;
    bool committed = false;
    bool sendFeedback = false;
    std::vector<IndexEntry> componentIndex;
    std::vector<DwGroup::ptr> groups;
    std::set<std::string> removableNames;
    std::vector<boost::shared_ptr<Release>> processedReleases;
    std::vector<boost::shared_ptr<Build>> loadedBuilds;
};
