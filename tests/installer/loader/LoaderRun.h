#pragma once

#include <string>

#include "common/repository/Repository.h"
#include "common/system/Opsys.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/loader/BuildLoader.h"
#include "installer/repos/SourceManager.h"
#include "installer/settings/ParamManager.h"
#include "tests/support/RecordingCommandRunner.h"

/// One loader run's objects, in the order they must be made and, backwards,
/// destroyed (the sources before the repository).
struct LoaderRun {
    explicit LoaderRun(const Opsys& system, const std::string& scratch)
        : params(ParamManager::values_t(), scratch + "/saved-settings"),
          sources(&repository, runner, system) {}

    Repository repository;
    RecordingCommandRunner runner;
    ComponentManager components;
    ParamManager params;
    SourceManager sources;
    BuildLoader::sources_t kept;
    BuildLoader::guards_t guards;

    /// Rates every release of the catalogue against the repository as it is
    /// now, selects the product's release and loads it, committed.
    void loadRelease(BuildManager& catalogue, FileFetcher& fetcher, const Opsys& system,
                     const std::string& product, const std::string& release) {
        rateReleases(catalogue, system);
        catalogue.selectRelease(product, release);
        loadSelected(catalogue, fetcher, system);
    }

    /// Rates every release of the catalogue against the repository as it is
    /// now.
    void rateReleases(BuildManager& catalogue, const Opsys& system) {
        for (const BuildManager::release_ptr& each : catalogue.getReleases(true))
            each->calculateState(repository, system);
    }

    /// Loads the releases selected in the catalogue, committed.
    void loadSelected(BuildManager& catalogue, FileFetcher& fetcher, const Opsys& system) {
        BuildLoader::Settings settings;
        settings.system = system;
        settings.read_context.system = system;
        BuildLoader loader(&repository, &components, &fetcher, &sources, &params, guards, kept,
                           settings);
        catalogue.accept(loader);
        loader.commit();
    }
};
