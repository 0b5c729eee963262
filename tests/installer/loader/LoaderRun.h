#pragma once

#include <string>

#include "common/repository/Repository.h"
#include "common/system/Opsys.h"
#include "installer/components/ComponentManager.h"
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
};
