/*
 * Loads a mirror once, in a constructor, and keeps the resulting component tree so that tests can
 * look into it by name. The catalogue is read through the fetcher and the installed packages go
 * into the run's repository before the release is rated and loaded, because rating compares with
 * the repository as it is at that moment. A visitor then flattens the tree into a list, and the
 * status check runs over that list against the same repository.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/system/Opsys.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/CatalogueReader.h"
#include "installer/catalogue/CatalogueSettings.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/DwComponent.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/plan/ComponentStatusChecker.h"
#include "tests/installer/catalogue/ReleaseFixtures.h"
#include "tests/installer/loader/LoaderRun.h"
#include "tests/support/TempDir.h"

/// Every component of the tree.
class CollectComponents : public ComponentManager::Visitor {
  public:
    void visit(const DwComponent::ptr& component) override { all.push_back(component); }
    std::vector<DwComponent::ptr> all;
};

/// A mirror (the sample mirror's folder) loaded on Debian 12 with the
/// installed packages given: its "vexon" release "vexon-18.0" selected and
/// loaded, every release rated and every component's status checked.
struct LoadedMirror {
    LoadedMirror(const std::string& mirror,
                 const std::vector<std::pair<std::string, std::string>>& installed)
        : fetcher(mirror + "/", target.path(), DownloadSettings()), run(debian12(), target.path()) {
        CatalogueReader(fetcher, CatalogueSettings(), catalogue).read("");
        fixtures::install(run.repository, installed);
        run.loadRelease(catalogue, fetcher, debian12(), "vexon", "vexon-18.0");
        CollectComponents collect;
        run.components.accept(collect);
        for (const DwComponent::ptr& component : collect.all)
            ComponentStatusChecker::checkInstalled(*component, run.repository, nullptr);
        tree = collect.all;
    }

    static Opsys debian12() { return Opsys("Linux", "Debian", "12", "x86_64", ""); }

    // Returns the first match in visiting order and throws when there is none, so a mistyped name
    // fails with that name instead of a null pointer.
    DwComponent::ptr component(const std::string& name) const {
        for (const DwComponent::ptr& component : tree)
            if (component->name == name) return component;
        throw std::runtime_error("no component " + name);
    }

    // Must stay the first member: the fetcher and the run take its path while they are being
    // constructed.
    TempDir target;
    FileFetcher fetcher;
    BuildManager catalogue;
    LoaderRun run;
    std::vector<DwComponent::ptr> tree;
};
