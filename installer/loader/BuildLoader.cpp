// The build loader's walk over the catalogue and the loading of one build.
#include "installer/loader/BuildLoader.h"

#include <boost/make_shared.hpp>

#include "common/base/CustomerFeedback.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/repository/Repository.h"
#include "common/resolver/PkgManager.h"
#include "common/system/fileops.h"
#include "common/text/tinybind.h"
#include "installer/catalogue/Addon.h"
#include "installer/catalogue/BootstrapperExecCmd.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/CatalogueSettings.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/catalogue/SourceConfig.h"
#include "installer/catalogue/SourceConfigLazyAddon.h"
#include "installer/components/ComponentManager.h"
#include "installer/loader/ProductInf3FileGuard.h"
#include "installer/options/Options.h"
#include "installer/repos/SourceManager.h"

// Walks selected releases and the add-ons that apply to them, picks a build for the system,
// fetches and reads its build file, and loads components, actions, sources and name lists from it.
// Visited releases collect in processedReleases, where an add-on looks for the one to attach to,
// so releases have to be visited before their add-ons. Components gather in an index during the
// walk and become a tree only in commit, which therefore has to follow the last visit.
BuildLoader::Settings BuildLoader::Settings::ofRun(const Options& options,
                                                   const Selections& selections,
                                                   const DownloadSettings& downloads) {
    Settings settings;
    settings.show_hidden = options.showHiddenComponents;
    settings.read_context =
        BuildReadContext::ofRun(CatalogueSettings::ofOptions(options, selections, downloads));
    return settings;
}

BuildLoader::BuildLoader(Repository* repository, ComponentManager* componentManager,
                         FileFetcher* fileFetcher, SourceManager* sourceManager,
                         ParamManager* paramManager, guards_t& fileGuards, sources_t& keptSources,
                         const Settings& settings)
    : repository(repository),
      componentManager(componentManager),
      fileFetcher(fileFetcher),
      sourceManager(sourceManager),
      paramManager(paramManager),
      fileGuards(fileGuards),
      keptSources(keptSources),
      settings(settings) {
    // The list owns the source and configSource merely points at it; the pointer stays valid when
    // the list grows, since growth moves the shared pointers and not the source.
    keptSources.push_back(std::make_shared<SourceConfig>(repository));
    configSource = keptSources.back().get();
    Log(Log::DEBUG) << "DEBUG: BuildLoader::BuildLoader() entry";
}

BuildLoader::~BuildLoader() {
    // Reached with committed still false when commit was not called or threw before its last
    // statement; nothing is undone here.
    if (!committed) Log(Log::INFO) << "Warning: BuildLoader finish with unsuccess.";
}

void BuildLoader::visit(Build&) {}

void BuildLoader::visit(BuildManager::release_ptr release) {
    // An unselected release does not enter processedReleases either, so no add-on can attach to
    // it.
    if (!release->selected) return;
    try {
        visitRelease(release);
    } catch (const error& e) {
        // Adds the release to the error, so that the caller can tell which one failed; other
        // exception types pass on unchanged after a log line.
        throw ErrLoadRelease(e, release);
    } catch (...) {
        Log(Log::DEBUG) << "DEBUG: BuildLoader: release visit failed (throwing an exception).";
        throw;
    }
}

void BuildLoader::visit(Addon& addon) {
    Log(Log::DEBUG) << "DEBUG: BuildLoader: visit addon " << addon.id;
    // An add-on that applies to none of the visited releases is skipped without an error.
    const boost::shared_ptr<Release> release = firstApplicableRelease(addon);
    if (!release) return;
    try {
        visitAddon(addon, release);
    } catch (const error& e) {
        throw ErrLoadRelease(e, release);
    } catch (...) {
        Log(Log::DEBUG) << "DEBUG: BuildLoader: addon visit failed (throwing an exception).";
        throw;
    }
}

void BuildLoader::visitRelease(const BuildManager::release_ptr& release) {
    Log(Log::DEBUG) << "DEBUG: BuildLoader: visit release " << release->id;
    // Recorded before a build is chosen, so a release whose loading then throws is in the list as
    // well.
    processedReleases.push_back(release);
    const boost::shared_ptr<Build> build = release->getBestBuild(settings.system);
    if (!build) {
        Log(Log::WARNING) << "unable to find suitable to installation build from release "
                          << release->id;
        error e = error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE);
        e << Messages().get("err_rel_notsupp");
        throw e;
    }
    // The best build of a release may still not fit the system, so this is checked apart from the
    // case of no build, with its own message and support hint.
    if (!build->isCompatible(settings.system)) {
        Log(Log::WARNING) << "This build is not compatible with current OS: Current OS is "
                          << settings.system << "\n but this build for " << *build;
        error e = error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NONE);
        e << Messages().get("err_build_incomp");
        throw e;
    }
    Log(Log::DEBUG) << "BuildLoader: load " << *build;
    readBuildFile(build);
    // Copied onto the build before loadBuild, because the settings created there have an owner
    // that answers getParametersFilePath from the build.
    build->os_release_name = build->build_file->os_release_name;
    build->parameters_file = build->build_file->parameters_file;
    // Each release overwrites the flag, so commit hands on the value of the last one read; add-ons
    // leave it alone.
    sendFeedback = build->build_file->send_feedback;
    // Has to come before loadInstallationTypes: loading the components strikes those of an
    // incompatible environment from the file's installation types, which are handed on afterwards.
    loadBuild(build, MODE_RELEASE, *configSource);
    // An installation that a cut left unfinished may run again with its type.
    if (release->getUpdateMode() == Release::MODE_INSTALL || release->installation_unfinished)
        loadInstallationTypes(*build);
}

// The order of visits decides: if an add-on applies to both the first and the third visited
// release, it gets the first. The result is null when none applies.
boost::shared_ptr<Release> BuildLoader::firstApplicableRelease(const Addon& addon) const {
    for (const boost::shared_ptr<Release>& release : processedReleases)
        if (addon.applicableTo(*release)) return release;
    return boost::shared_ptr<Release>();
}

void BuildLoader::visitAddon(Addon& addon, const boost::shared_ptr<Release>& release) {
    const boost::shared_ptr<Build> build = addon.builds.getBestBuild(settings.system);
    if (!build) {
        // Unlike a release, an add-on without a build for this system is no error; the walk goes
        // on without it.
        Log(Log::INFO) << "Addon " << addon.id << " have no build for current OS";
        return;
    }
    Log(Log::INFO) << "Attach addon " << addon.id << " to release " << releaseLabel(*release);
    // The parent is set first because readBuildFile asks the build for its release to fill in the
    // id and version of the read context, and makeGroup later takes the product id from it.
    build->setParent(release);
    readBuildFile(build);
    if (addon.lazy)
        loadBuild(build, MODE_LAZY_ADDON, lazySourceFor(build));
    else
        loadBuild(build, MODE_ADDON, *configSource);
}

Source& BuildLoader::lazySourceFor(const boost::shared_ptr<Build>& build) {
    // The reference is to the map's slot, which operator[] creates as null on first use. Assigning
    // through it stores the new source, so a second call for the same build returns the same
    // source instead of making another.
    Source*& source = lazySources[build.get()];
    if (source == nullptr) {
        // The source gets a weak pointer, so this argument does not by itself keep the build
        // alive.
        keptSources.push_back(
            std::make_shared<SourceConfigLazyAddon>(repository, boost::weak_ptr<Build>(build)));
        source = keptSources.back().get();
    }
    return *source;
}

std::string BuildLoader::folderOf(const std::string& config) {
    std::string dir = fileops::parent_dir(config);
    fileops::add_trailing_separator(dir, '/');
    return dir;
}

void BuildLoader::registerPackage(Source& source, const Package* package) {
    // The build file's record made the package as a non-constant object
    // (owned_packages); its lists only hand it on read-only.
    source.addPackage(const_cast<Package*>(package));
}

void BuildLoader::readBuildFile(const boost::shared_ptr<Build>& build) {
    auto guard = boost::make_shared<ProductInf3FileGuard>(*fileFetcher, build->config);
    // Stored before the file is parsed, so the caller holds the guard even when parsing throws.
    fileGuards.push_back(guard);
    // A copy for this build; the release id and version set below do not leak into the context of
    // the next one.
    BuildReadContext context = settings.read_context;
    if (const boost::shared_ptr<Release> release = build->getRelease()) {
        context.catalogue_release_id = release->id;
        context.catalogue_release_version = release->version.toString();
    }
    try {
        build->build_file.reset(new BuildInfFile(guard->getLocalPath(), build->config, context));
    } catch (const tinybind::err& failure) {
        // Turned into an error so that the handler in visit can attach the release to it.
        error e = error::repository();
        e << failure.message;
        throw e;
    }
}

// Runs for releases and add-ons alike; source decides where the packages are registered, which is
// the shared configuration source or the add-on's own one when it is lazy.
void BuildLoader::loadBuild(const boost::shared_ptr<Build>& build, LoadMode mode, Source& source) {
    loadComponents(build, mode, source);
    loadBuildActions(build, source);
    BuildInfFile& file = *build->build_file;
    build->gpgcheck = file.gpgcheck;
    build->gpg_public_key = file.gpg_public_key;
    // A lazy add-on gets no package sources here; its packages are registered with its own source
    // only.
    if (mode != MODE_LAZY_ADDON) sourceManager->createSources(*fileFetcher, build);
    loadPackageNameLists(build);
    build->uninstall_support = file.uninstall_support;
    // Taken by value, so setting the location changes the build's copy and leaves the file's
    // record as read.
    for (BuildInfFile::examine_t examination : file.examinations) {
        examination.location = folderOf(build->config);
        build->examinations.push_back(examination);
    }
    for (const Package* package : file.thirdparty_packages) registerPackage(source, package);
    for (const Package* package : file.ext_catalog_packages) registerPackage(source, package);
}

void BuildLoader::loadBuildActions(const boost::shared_ptr<Build>& build, Source& source) {
    BuildInfFile& file = *build->build_file;
    // Stays empty when the file has no bootstrapper element; the packages and the empty list are
    // still handed to the build.
    Bootstrapper::actions_t actions;
    if (file.bootstrapper.element) {
        const boost::shared_ptr<Release> release = build->getRelease();
        Bootstrapper::loadActions(actions, file.bootstrapper.element.get(),
                                  release ? release->id : std::string(), build->config);
    }
    build->addPackagesAndSetActions(file.bootstrapper.packages, actions);
    for (const Package* package : file.bootstrapper.packages) registerPackage(source, package);
}

void BuildLoader::loadPackageNameLists(const boost::shared_ptr<Build>& build) {
    const BuildInfFile& file = *build->build_file;
    for (const std::string& name : file.preferred_packages) PkgManager::addPreferredPackage(name);
    // Names are gathered as a set over the loaded builds, so one listed by several builds gets a
    // single remover in commit.
    removableNames.insert(file.removable_packages.begin(), file.removable_packages.end());
    SourceManager::OsTemplateInfo& templates = sourceManager->getOsTemplateInfo();
    for (const std::string& name : file.force_remove_packages) templates.addName(name);
    // A build without a suffix leaves the template name as it was; its components get no templates
    // either, since copyRecord tests the same field.
    if (!file.os_template_suffix.empty())
        templates.setName(file.os_template_suffix);
    else
        Log(Log::INFO) << "Warning: ko_template_suffix is NOT defined in  " << build->config;
}

// Called for releases only, and after loadBuild, so that the types no longer name components
// dropped for their environment.
void BuildLoader::loadInstallationTypes(const Build& build) {
    componentManager->editInstTypes().addBuildTypes(build, build.build_file->installation_types);
}

void BuildLoader::commit() {
    Log(Log::DEBUG) << "DEBUG: BuildLoader::commit() entry";
    // Needs the components of the whole walk, since a group may name one that a later add-on
    // supplied or replaced.
    buildTree();
    for (const std::string& name : removableNames) repository->addRemoverFor(name, std::string());
    // An empty selection is only warned about; the commit still counts as done.
    if (processedReleases.empty()) Log(Log::OPERATOR) << "Warning: no any release selected!";
    Log(Log::INFO) << "BuildLoader: " << processedReleases.size() << " releases processed";
    set_customer_feedback_available(sendFeedback);
    // Set last, so that an exception in any step above leaves the destructor's warning in place.
    committed = true;
}
