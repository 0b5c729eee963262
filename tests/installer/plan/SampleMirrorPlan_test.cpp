// The sample mirror's tree loaded by the build loader, checked against
// installed packages, and turned into the lists handed to the resolver.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/CatalogueReader.h"
#include "installer/catalogue/Release.h"
#include "installer/components/EachComponent.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/loader/BuildLoader.h"
#include "installer/plan/BootstrapperPackagesToInstall.h"
#include "installer/plan/ComponentStatusChecker.h"
#include "installer/plan/PackagesToInstall.h"
#include "tests/installer/catalogue/ReleaseFixtures.h"
#include "tests/installer/loader/LoaderRun.h"
#include "tests/installer/plan/PlanTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

// Takes the sample mirror through the whole path: the catalogue is read, one release is loaded
// into a component tree, and the tree is checked against a given set of installed packages. The
// test then compares the install mode of the components, sets requests on them and collects the
// package lists from that same tree. The order matters, because the collected lists depend on the
// statuses and requests left by the earlier steps.
const Opsys kDebian("Linux", "Debian", "12", "x86_64", "");

/// The loaded sample mirror with installed packages, each component checked.
struct LoadedMirror {
    LoadedMirror(const std::string& scratch,
                 const std::vector<std::pair<std::string, std::string>>& installed)
        : fetcher(std::string(SAMPLE_MIRROR_DIR) + "/", scratch, DownloadSettings()),
          run(kDebian, scratch) {
        CatalogueReader(fetcher, CatalogueSettings(), catalogue).read("");
        // The installed packages go into the same repository that the status check below reads, so
        // they must be there before the components are visited.
        fixtures::install(run.repository, installed);
        run.loadRelease(catalogue, fetcher, kDebian, "vexon", "vexon-18.0");
        forEachComponent(run.components, [this](const DwComponent::ptr& c) {
            ComponentStatusChecker::checkInstalled(*c, run.repository, nullptr);
            byName[c->name] = c;
        });
    }

    FileFetcher fetcher;
    BuildManager catalogue;
    LoaderRun run;
    // Sorted by component name, so the expected modes run from apache to webmail whatever the
    // tree's order. The entries share the tree's components, so a request set through the map
    // reaches the plan.
    std::map<std::string, DwComponent::ptr> byName;
};

class SampleMirrorPlanTest : public PlanTest {
  protected:
    TempDir scratch_;
};

TEST_F(SampleMirrorPlanTest, StatusAndListsOfTheLoadedTree) {
    // vx-base is installed at 18.0.0-1 while the mirror offers 18.0.1-1, hence base=upgrade below;
    // apache and backup have no package here, hence install.
    LoadedMirror mirror(scratch_.path(), {{"vx-base", "18.0.0-1"},
                                          {"vx-web-nginx", "18.0.1-1"},
                                          {"vx-mail-postfix", "18.0.1-1"},
                                          {"vx-mail-webmail", "19.0-1"}});
    std::string modes;
    for (const auto& named : mirror.byName)
        modes += named.first + "=" + named.second->getInstallModeName() + " ";
    EXPECT_EQ(
        "apache=install backup=install base=upgrade nginx=up2date postfix=up2date "
        "webmail=up2date ",
        modes);

    // Everything asked for: the web server switched from nginx to apache.
    for (const char* name : {"base", "backup", "apache", "postfix", "webmail"})
        mirror.byName.at(name)->setRequest(REQ_INSTALL);
    mirror.byName.at("nginx")->setRequest(REQ_REMOVE);
    cpkgs_t list;
    PackagesToInstall::collect(mirror.run.components, list, &mirror.run.repository, nullptr);
    // Postfix and webmail were requested as well but are up to date, so they add nothing to the
    // list.
    EXPECT_EQ("vx-base-18.0.1-1.all vx-backup-1.0.0-1.all vx-web-apache-18.0.1-1.all ",
              printed(list));
    EXPECT_EQ(1, logged("Skip packages of component nginx as it is part of radio group"));

    cpkgs_t bootstrapper;
    BootstrapperPackagesToInstall::collect(mirror.run.components, bootstrapper,
                                           &mirror.run.repository);
    EXPECT_EQ("vx-bootstrap-18.0.1-1.all ", printed(bootstrapper));
}

}  // namespace
