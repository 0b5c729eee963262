// The APT configurator with real apt-get, apt-cache and gpg in a throwaway
// root, against signed repositories of tiny packages on 127.0.0.1.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "common/base/error.h"
#include "common/packages/Package.h"
#include "installer/configurators/DebianAPTConfigurator.h"
#include "installer/repos/AptGpgKeyManager.h"
#include "tests/installer/configurators/ProductSetup.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"
#include "tests/support/sandbox/AptRepoMaker.h"
#include "tests/support/sandbox/GpgHome.h"
#include "tests/support/sandbox/MirrorServer.h"
#include "tests/support/sandbox/ProxyServer.h"
#include "tests/support/sandbox/RootCommandRunner.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

namespace {

Opsys debian12() { return Opsys("Linux", "Debian", "12", "x86_64", ""); }

/// Build-file attributes of a product whose repository lies at <folder> of
/// the mirror, with its packages checked against the key.
std::string productAttributes(const std::string& folder) {
    // For the folder VX/debian-12 the source attribute becomes "VX/debian-12 stable main". It is
    // relative: the mirror's address is put in front of it when the source line is made.
    return R"(build_dir="dist" gpgcheck="yes" persistent_apt_source=")" + folder +
           R"( stable main")";
}

/// A mirror with the operating system's repository ("os", unsigned, its
/// Release of the given version) and two products' repositories, each
/// signed by its product's key ("VX/debian-12" and "PF/debian-12").
class AptSandboxTest : public ::testing::Test {
  protected:
    // Keys and repositories take a while to make: the tests share them.
    static void SetUpTestSuite() {
        // The keys come first because publish() signs with them, and the directory because
        // publish() writes below it. The stranger's key signs no repository; tests hand it out as
        // the wrong key.
        vexonKey = new sandbox::GpgHome("Vexon Test Team <vx@example.invalid>");
        pageKey = new sandbox::GpgHome("Page Test Team <pf@example.invalid>");
        strangerKey = new sandbox::GpgHome("Stranger <stranger@example.invalid>");
        mirrorDir = new TempDir("deckwright-aptmirror");
        // The configurator is told that the system is Debian 12, so 12.5 is a fitting release and
        // 11.9 one that the release check refuses.
        publish("os", nullptr, "12.5");
        publish("os-old", nullptr, "11.9");
        publish("VX/debian-12", vexonKey, "");
        publish("PF/debian-12", pageKey, "");
        mirror = new sandbox::MirrorServer(mirrorDir->path());
    }
    static void TearDownTestSuite() {
        delete mirror;
        delete mirrorDir;
        delete vexonKey;
        delete pageKey;
        delete strangerKey;
    }

    AptSandboxTest() : runner(root) {
        context.runner = &runner;
        context.root = sandbox::RootCommandRunner::rootFolder(root);
        // Each test starts from a sources.list that names only "os". That repository has no
        // signature, so without trusted=yes apt-get would refuse it.
        root.writeFile("/etc/apt/sources.list",
                       "deb [trusted=yes] " + mirror->httpUrl("/os") + " stable main\n");
    }

    // Makes a repository with a single package below the mirror's directory; a null signer leaves
    // it unsigned.
    static void publish(const std::string& folder, const sandbox::GpgHome* signer,
                        const std::string& version) {
        sandbox::AptRepoLayout layout;
        layout.version = version;
        sandbox::AptRepoMaker repo(mirrorDir->file(folder), signer, layout);
        sandbox::PackageSpec alpha;
        // Tests ask for the package by name: VX/debian-12 gets alpha and PF/debian-12 gets page.
        alpha.name = folder == "os"                ? "base-files-test"
                     : folder.substr(0, 2) == "VX" ? "alpha"
                                                   : "page";
        alpha.version = "1.0-1";
        alpha.architecture = "all";
        repo.addPackage(alpha);
        repo.publish();
    }
    // The configurator is given pointers into products, which therefore has to outlive it: the
    // tests declare products first. Changes to context, such as the proxy, are made before this
    // call.
    std::unique_ptr<DebianAPTConfigurator> make(ProductSetup& products) {
        return std::unique_ptr<DebianAPTConfigurator>(new DebianAPTConfigurator(
            context, &products.sources, &products.repository, debian12()));
    }
    std::set<std::string> keyringFingerprints(const std::string& keyring) {
        AptGpgKeyManager reader(GpgKeyManager::Context{&runner, context.root});
        return reader.getKeyringFingerprints(keyring);
    }
    /// The fingerprints of the keys that every source of the system trusts.
    std::string systemWideFingerprints() const {
        // These two places hold the keys for sources without a signed-by option. The -f test skips
        // a missing file and a pattern that matched nothing, and the final true turns grep's
        // failure on no match into an empty answer. The separate home keeps gpg away from the
        // default one.
        return root.runChecked(
            "mkdir -p /tmp/list-home && for f in /etc/apt/trusted.gpg /etc/apt/trusted.gpg.d/*; do "
            "[ -f \"$f\" ] && gpg --no-options --homedir /tmp/list-home --batch --with-colons "
            "--show-keys \"$f\" 2>/dev/null; done | grep '^fpr' || true");
    }
    /// Every file below /etc/apt with its content.
    std::string aptFiles() const {
        // Sorting gives the same text for the same tree, and -r keeps md5sum from running when
        // there are no files. A file added, removed or changed alters the text; permissions,
        // owners and empty directories do not.
        return root.runChecked("cd /etc/apt && find . -type f | sort | xargs -r md5sum");
    }

    static sandbox::GpgHome* vexonKey;
    static sandbox::GpgHome* pageKey;
    static sandbox::GpgHome* strangerKey;
    static TempDir* mirrorDir;
    TempDir scratch{"deckwright-aptscratch"};
    static sandbox::MirrorServer* mirror;
    // The order of these members matters: runner is built from root, so root must be declared
    // before it and is then destroyed after it.
    sandbox::ThrowawayRoot root;
    sandbox::RootCommandRunner runner;
    SystemSpecificConfigurator::Context context;
};

sandbox::GpgHome* AptSandboxTest::vexonKey = nullptr;
sandbox::GpgHome* AptSandboxTest::pageKey = nullptr;
sandbox::GpgHome* AptSandboxTest::strangerKey = nullptr;
TempDir* AptSandboxTest::mirrorDir = nullptr;
sandbox::MirrorServer* AptSandboxTest::mirror = nullptr;

TEST_F(AptSandboxTest, TheProductsRepositoryIsConfiguredAndOffersItsPackages) {
    TestLog log(scratch.file("test.log"));
    ProductSetup products(runner, debian12(), mirror->httpUrl("/"));
    products.load("vexon", productAttributes("VX/debian-12"))->gpg_public_key =
        vexonKey->armoredPublicKey();
    auto configurator = make(products);
    configurator->configure();

    EXPECT_EQ(
        "## Persistent repositories for Vexon Products.\n"
        "deb [signed-by=/etc/apt/keyrings/vexon.gpg] " +
            mirror->httpUrl("/") + "VX/debian-12 stable main",
        root.readFile("/etc/apt/sources.list.d/vexon.list"));
    // The key is in the products' keyring but not among the system-wide ones, so it vouches only
    // for sources that name this keyring.
    EXPECT_EQ(std::set<std::string>{vexonKey->fingerprint()},
              keyringFingerprints(AptGpgKeyManager::kKeyring));
    EXPECT_EQ(std::string::npos, systemWideFingerprints().find(vexonKey->fingerprint()));
    EXPECT_EQ(std::string::npos, log.text().find("errors in 'apt-get update'")) << log.text();

    // The list is prepared for the names asked for below; a name that no repository offers is no
    // error and gives null.
    configurator->prepareAvailablePackagesList({"alpha", "no-such-package"});
    const Package* alpha = configurator->getAvailablePackage("alpha");
    ASSERT_NE(nullptr, alpha);
    EXPECT_EQ("1.0-1", alpha->getVersion().toString());
    EXPECT_EQ(nullptr, configurator->getAvailablePackage("no-such-package"));
}

TEST_F(AptSandboxTest, TheReleaseCheckWantsTheSystemsRelease) {
    // Replaces the list written by the constructor. The system is Debian 12 and this repository
    // says 11.9, so it does not pass as the system's own source.
    root.writeFile("/etc/apt/sources.list",
                   "deb [trusted=yes] " + mirror->httpUrl("/os-old") + " stable main\n");
    ProductSetup products(runner, debian12(), mirror->httpUrl("/"));
    auto configurator = make(products);
    const error e = thrownError([&] { configurator->configure(); });
    EXPECT_NE(std::string::npos, e.message().find("Not found source for system packages"));

    // Root and source list stay the same and only the flag differs, so it was the check that threw
    // before.
    context.skipRepositoriesCheck = true;
    auto skipping = make(products);
    EXPECT_NO_THROW(skipping->configure());
}

TEST_F(AptSandboxTest, ARepositorySignedByAnotherKeyOffersNothing) {
    TestLog log(scratch.file("test.log"));
    ProductSetup products(runner, debian12(), mirror->httpUrl("/"));
    products.load("vexon", productAttributes("VX/debian-12"))->gpg_public_key =
        strangerKey->armoredPublicKey();
    auto configurator = make(products);
    // A repository that cannot be verified does not make configure() throw: the failure shows in
    // the log and in lastUpdateError(), and the package stays unavailable.
    configurator->configure();
    EXPECT_NE(std::string::npos, log.text().find("Warning: there are errors in 'apt-get update'"));
    // apt-get's own reason, which a later failure of the missing package quotes.
    EXPECT_EQ(0u, configurator->lastUpdateError().find("E: ")) << configurator->lastUpdateError();
    configurator->prepareAvailablePackagesList({"alpha"});
    EXPECT_EQ(nullptr, configurator->getAvailablePackage("alpha"));
}

// The same source with a new key (its build file read again, now naming the
// key the repository is signed with): the key is trusted and APT's index
// fetched again, though no source line is new.
TEST_F(AptSandboxTest, ANewKeyForAKnownSourceFetchesTheIndexAgain) {
    TestLog log(scratch.file("test.log"));
    ProductSetup products(runner, debian12(), mirror->httpUrl("/"));
    const auto build = products.load("vexon", productAttributes("VX/debian-12"));
    build->gpg_public_key = strangerKey->armoredPublicKey();
    auto configurator = make(products);
    configurator->configure();
    // The first fetch has to fail, otherwise the package found at the end would prove nothing.
    ASSERT_EQ(0u, configurator->lastUpdateError().find("E: ")) << "signed by another key";

    // Only the key on the build changes. The same configurator goes on, and reconfigureSources()
    // has to pick the new key up from there.
    build->gpg_public_key = vexonKey->armoredPublicKey();
    configurator->reconfigureSources();
    EXPECT_EQ("", configurator->lastUpdateError());
    configurator->prepareAvailablePackagesList({"alpha"});
    EXPECT_NE(nullptr, configurator->getAvailablePackage("alpha")) << log.text();
}

TEST_F(AptSandboxTest, RollbackPutsAptBackByteForByteAndCommitLeavesNoBackup) {
    // The list and the keyring that configure() writes for vexon exist beforehand, so rollback
    // must bring their old content back, while pagefoundry.list is new and must disappear.
    root.writeFile("/etc/apt/sources.list.d/vexon.list", "# the operator's own list\n");
    vexonKey->exportPublicKey(scratch.file("old.gpg"), sandbox::GpgHome::KeyFormat::kBinary);
    root.copyIn(scratch.file("old.gpg"), "/etc/apt/keyrings/vexon.gpg");
    const std::string before = aptFiles();

    ProductSetup products(runner, debian12(), mirror->httpUrl("/"));
    products.load("vexon", productAttributes("VX/debian-12"))->gpg_public_key =
        vexonKey->armoredPublicKey();
    products.load("pagefoundry", productAttributes("PF/debian-12"))->gpg_public_key =
        pageKey->armoredPublicKey();
    {
        auto configurator = make(products);
        configurator->configure();
        EXPECT_NE(before, aptFiles());
        configurator->rollback();
        EXPECT_EQ(before, aptFiles());
        // A second rollback must leave the restored files as they are.
        configurator->rollback();
        EXPECT_EQ(before, aptFiles());
    }
    auto configurator = make(products);
    configurator->configure();
    // The commit is set before finish(), so the changes stay: the persistent list outlives the
    // removal of the temporary repositories, and no .dw_back file is left.
    configurator->setCommitChanges();
    configurator->removeTemporaryRepositories();
    configurator->finish();
    EXPECT_EQ("", root.runChecked("find /etc/apt -name '*.dw_back'"));
    EXPECT_TRUE(root.exists("/etc/apt/sources.list.d/pagefoundry.list"));
}

TEST_F(AptSandboxTest, RunsThatLoadDifferentProductsKeepBothKeys) {
    // Each round is a run of its own that knows one product only. The second must add to the
    // keyring it finds rather than write it anew, or vexon's key would be lost.
    for (const char* product : {"vexon", "pagefoundry"}) {
        const bool vexon = std::string(product) == "vexon";
        ProductSetup products(runner, debian12(), mirror->httpUrl("/"));
        products.load(product, productAttributes(vexon ? "VX/debian-12" : "PF/debian-12"))
            ->gpg_public_key = (vexon ? vexonKey : pageKey)->armoredPublicKey();
        auto configurator = make(products);
        configurator->configure();
        configurator->setCommitChanges();
        configurator->finish();
    }
    EXPECT_EQ((std::set<std::string>{vexonKey->fingerprint(), pageKey->fingerprint()}),
              keyringFingerprints(AptGpgKeyManager::kKeyring));
    const std::string system_wide = systemWideFingerprints();
    // An empty listing would let the two checks below pass without meaning.
    EXPECT_NE(std::string::npos, system_wide.find("fpr")) << "the system's own keys are listed";
    EXPECT_EQ(std::string::npos, system_wide.find(vexonKey->fingerprint()));
    EXPECT_EQ(std::string::npos, system_wide.find(pageKey->fingerprint()));
}

TEST_F(AptSandboxTest, ThroughAnAuthenticatingProxyAptReachesTheMirror) {
    // The proxy maps mirror.test to the local mirror. The name lies under a reserved top-level
    // domain that public DNS does not resolve, so an index fetched from it must have come through
    // the proxy.
    sandbox::ProxyServer proxy({"joe", "s3cret", {{"mirror.test", "127.0.0.1"}}});
    const std::string hidden = "http://mirror.test:" + std::to_string(mirror->httpPort()) + "/";
    context.skipRepositoriesCheck = true;
    ProductSetup products(runner, debian12(), hidden);
    products.load("vexon", productAttributes("VX/debian-12"))->gpg_public_key =
        vexonKey->armoredPublicKey();
    context.proxy = {"127.0.0.1", proxy.port(), "joe", "s3cret"};
    auto configurator = make(products);
    configurator->configure();

    configurator->prepareAvailablePackagesList({"alpha"});
    EXPECT_NE(nullptr, configurator->getAvailablePackage("alpha"));
    EXPECT_NE(std::string::npos, proxy.logText().find("mirror.test")) << proxy.logText();
}

}  // namespace
