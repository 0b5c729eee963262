// The yum/dnf configurator with real dnf and rpm in a throwaway root,
// against a repository made with createrepo_c on 127.0.0.1.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/base/error.h"
#include "common/packages/Package.h"
#include "installer/configurators/YumConfigurator.h"
#include "tests/installer/configurators/ProductSetup.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"
#include "tests/support/sandbox/GpgHome.h"
#include "tests/support/sandbox/MirrorServer.h"
#include "tests/support/sandbox/RootCommandRunner.h"
#include "tests/support/sandbox/RpmRepoMaker.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

// The names of this file are its own when it is compiled merged with others.
namespace yum_configurator_sandbox_test {
namespace {

Opsys alma9() { return Opsys("Linux", "AlmaLinux", "9", "x86_64", ""); }

/// A root in which dnf works (its repositories in /etc/yum.repos.d, a
/// release version from the recorded base system), a signed repository of
/// the product with two versions of one package, and a stand-in helper.
class YumSandboxTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        key = new sandbox::GpgHome("Vexon Test Team <vx@example.invalid>");
        mirrorDir = new TempDir("deckwright-rpmmirror");
        sandbox::RpmRepoMaker repo(mirrorDir->file("vexon/os/dist"), key);
        for (const char* version : {"1.0-1", "2:1.2-3.el9"}) {
            sandbox::PackageSpec alpha;
            alpha.name = "alpha";
            alpha.version = version;
            repo.addPackage(alpha);
        }
        repo.publish();
        mirror = new sandbox::MirrorServer(mirrorDir->path());
    }
    static void TearDownTestSuite() {
        delete mirror;
        delete mirrorDir;
        delete key;
    }

    YumSandboxTest() : runner(root) {
        root.copyIn(
            sandbox::RpmRepoMaker::buildBaseSystemPackage(scratch.path(), {"redhat-release (= 9)"}),
            "/tmp/base.rpm");
        root.runChecked("rpm -i --justdb --nodeps /tmp/base.rpm && rm /tmp/base.rpm");
        root.writeFile("/etc/dnf/dnf.conf", "[main]\nreposdir=/etc/yum.repos.d\n");
        YumConfigurator::detectTool(sandbox::RootCommandRunner::rootFolder(root));
        YumConfigurator::setHelperScript(YumConfigurator::kDnf,
                                         "#!/bin/sh\necho 'checked' >&2\nexit 0\n");
        context.runner = &runner;
        context.root = sandbox::RootCommandRunner::rootFolder(root);
        context.logFile = "/tmp/dw.log";
        products
            .load("vexon",
                  R"(build_dir="dist" gpgcheck="yes" persistent_repo="yes" yum_repo_id="vx18")")
            ->gpg_public_key = key->armoredPublicKey();
    }
    std::unique_ptr<YumConfigurator> make() {
        return std::unique_ptr<YumConfigurator>(
            new YumConfigurator(context, &products.sources, &products.repository, alma9()));
    }

    static sandbox::GpgHome* key;
    static TempDir* mirrorDir;
    static sandbox::MirrorServer* mirror;
    TempDir scratch{"deckwright-rpmscratch"};
    sandbox::ThrowawayRoot root;
    sandbox::RootCommandRunner runner;
    SystemSpecificConfigurator::Context context;
    ProductSetup products{runner, alma9(), mirror->httpUrl("/")};
};

sandbox::GpgHome* YumSandboxTest::key = nullptr;
TempDir* YumSandboxTest::mirrorDir = nullptr;
sandbox::MirrorServer* YumSandboxTest::mirror = nullptr;

TEST_F(YumSandboxTest, TheProductRepositoryIsConfiguredAndDnfOffersItsNewestPackage) {
    auto configurator = make();
    configurator->configure();
    EXPECT_EQ(
        "## Persistent repositories for Vexon Products.\n\n[vx18]\nname=vexon-18.0 dist\n"
        "baseurl=" +
            mirror->httpUrl("/") + "vexon/os/dist/\nenabled=1\ngpgcheck=1",
        root.readFile("/etc/yum.repos.d/vexon.repo"));
    EXPECT_NE("", root.runChecked("rpm -q gpg-pubkey"));
    EXPECT_EQ("checked\n", configurator->checkSystemRepositories());

    configurator->prepareAvailablePackagesList({"alpha", "no-such-package"});
    const Package* alpha = configurator->getAvailablePackage("alpha");
    ASSERT_NE(nullptr, alpha);
    EXPECT_EQ("2:1.2-3.el9", alpha->getVersion().toString());
    EXPECT_EQ(nullptr, configurator->getAvailablePackage("no-such-package"));
}

TEST_F(YumSandboxTest, RollbackPutsTheRepositoryFilesBackAndCommitLeavesNoBackup) {
    root.writeFile("/etc/yum.repos.d/vexon.repo", "# the operator's own file\n");
    {
        auto configurator = make();
        configurator->configure();
        configurator->removeTemporaryRepositories();
        configurator->rollback();
        configurator->rollback();
    }
    EXPECT_EQ("# the operator's own file\n", root.readFile("/etc/yum.repos.d/vexon.repo"));
    EXPECT_EQ("", root.runChecked("find /etc/yum.repos.d -name '*.dw_back'"));

    auto configurator = make();
    configurator->configure();
    configurator->setCommitChanges();
    configurator->finish();
    EXPECT_NE("# the operator's own file\n", root.readFile("/etc/yum.repos.d/vexon.repo"));
    EXPECT_EQ("", root.runChecked("find /etc/yum.repos.d -name '*.dw_back'"));
}

TEST_F(YumSandboxTest, TheHelpersCheckReachesTheOperator) {
    YumConfigurator::setHelperScript(YumConfigurator::kDnf,
                                     "#!/bin/sh\necho 'no repositories' >&2\nexit 2\n");
    auto configurator = make();
    configurator->configure();
    EXPECT_EQ("There are no enabled Yum repositories. Installation is not possible.",
              configurator->checkSystemRepositories());
}

}  // namespace
}  // namespace yum_configurator_sandbox_test
