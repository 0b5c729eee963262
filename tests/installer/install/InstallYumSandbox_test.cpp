// The dnf transaction script and the yum/dnf installer for real: dnf, rpm
// and python3-dnf in a throwaway root, against a repository of tiny .rpm
// packages served on 127.0.0.1. dnf is slow to start, so each test shares
// one root between its cases.

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/packages/Package.h"
#include "common/system/Opsys.h"
#include "installer/configurators/YumConfigurator.h"
#include "installer/install/InstallerFactory.h"
#include "installer/install/TransactionScripts.h"
#include "tests/installer/configurators/ProductSetup.h"
#include "tests/installer/install/InstallerStandIns.h"
#include "tests/installer/install/RpmRoot.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"
#include "tests/support/sandbox/GpgHome.h"
#include "tests/support/sandbox/MirrorServer.h"
#include "tests/support/sandbox/RootCommandRunner.h"
#include "tests/support/sandbox/RpmRepoMaker.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

// The names of this file are its own when it is compiled merged with others.
namespace install_yum_sandbox_test {
namespace {

const char* const kScript = "/usr/local/zdm/bin/dnf_install";

sandbox::PackageSpec spec(const std::string& name, const std::string& version,
                          const std::vector<std::string>& depends = {}) {
    sandbox::PackageSpec package;
    package.name = name;
    package.version = version;
    package.depends = depends;
    package.files = {{"/opt/" + name + "/version", version + "\n", 0644, false}};
    return package;
}

/// A root that runs the transaction scripts: the platform Python of their
/// first line, a base system that gives dnf a release, dnf's repositories in
/// /etc/yum.repos.d, and a product repository "vx" of alpha 1.0-1, alpha
/// 2.0-1 (which needs beta), beta, gamma and omega (whose %post adds a line
/// to /var/lib/omega.log) on the loopback mirror.
class DnfRootTest : public ::testing::Test {
  protected:
    DnfRootTest() : log(dir.file("log")) {
        sandbox::RpmRepoMaker repo(mirrorDir.file("vexon/os/dist"), nullptr);
        repo.addPackage(spec("alpha", "1.0-1"));
        repo.addPackage(spec("alpha", "2.0-1", {"beta"}));
        repo.addPackage(spec("beta", "1.0-1"));
        repo.addPackage(spec("gamma", "1.0-1"));
        sandbox::PackageSpec omega = spec("omega", "1.0-1");
        omega.postinst = "echo configured >> /var/lib/omega.log\n";
        repo.addPackage(omega);
        repo.publish();
        repoSection = repo.repoSection("vx", mirror.httpUrl("/vexon/os/dist/"), "");
        prepareRpmRoot(root, dir.path());
    }

    std::string installed(const std::string& name) const {
        return root.run("rpm -q --qf '%{VERSION}-%{RELEASE}' " + name).output;
    }

    TempDir dir;
    TestLog log;
    TempDir mirrorDir{"deckwright-rpmmirror"};
    sandbox::MirrorServer mirror{mirrorDir.path()};
    std::string repoSection;
    sandbox::ThrowawayRoot root;
};

/// The script as a file, with a holder of the rpm database lock at hand.
class DnfScriptTest : public DnfRootTest {
  protected:
    DnfScriptTest() {
        root.writeFile(kScript, readFile(std::string(RESOURCES_DIR) + "/dnf_install"), 0755);
        root.writeFile("/etc/yum.repos.d/vx.repo", repoSection);
    }

    sandbox::CommandResult script(const std::string& arguments) const {
        return root.run(std::string(kScript) + " " + arguments + " 2>&1");
    }

    /// Starts a process that holds dnf's rpm database lock (its pid in the
    /// lock file) until /tmp/release exists, and waits until it does.
    std::unique_ptr<sandbox::ChildProcess> holdRpmdbLock() const {
        std::unique_ptr<sandbox::ChildProcess> holder = root.start(
            "mkdir -p /var/lib/dnf && echo $$ > /var/lib/dnf/rpmdb_lock.pid && "
            "echo held && while [ ! -e /tmp/release ]; do sleep 0.05; done");
        std::string line;
        EXPECT_TRUE(holder->readLine(&line) && line == "held") << line;
        return holder;
    }
};

TEST_F(DnfScriptTest, SolvesPerformsWaitsForTheLockAndRefuses) {
    {
        SCOPED_TRACE("the solve output of a new package, to a file");
        const sandbox::CommandResult solved =
            script("--solve -e vx -t 2 -i alpha=1.0-1 -o /tmp/solve.txt");
        ASSERT_EQ(0, solved.exitCode()) << solved.output;
        EXPECT_EQ("+ alpha:noarch=0:1.0-1\n", root.readFile("/tmp/solve.txt"));
        EXPECT_EQ(std::string::npos, solved.output.find("+ alpha")) << solved.output;
        EXPECT_EQ("package alpha is not installed\n", installed("alpha"))
            << "solve changes nothing";
    }
    {
        SCOPED_TRACE("perform installs");
        const sandbox::CommandResult performed =
            script("--perform -e vx -l /var/log/dw.log -i alpha:noarch=0:1.0-1");
        ASSERT_EQ(0, performed.exitCode()) << performed.output;
        EXPECT_EQ("1.0-1", installed("alpha"));
        EXPECT_NE(std::string::npos, performed.output.find("] Done")) << performed.output;
    }
    {
        SCOPED_TRACE("on standard output, new packages first, then upgrades");
        const sandbox::CommandResult solved = script("--solve -e vx -i alpha -i gamma");
        ASSERT_EQ(0, solved.exitCode()) << solved.output;
        const std::size_t gamma = solved.output.find("+ gamma:noarch=0:1.0-1\n");
        const std::size_t beta = solved.output.find("+ beta:noarch=0:1.0-1\n");
        const std::size_t alpha = solved.output.find("+ alpha:noarch=0:2.0-1\n");
        ASSERT_NE(std::string::npos, alpha) << solved.output;
        EXPECT_LT(gamma, alpha) << solved.output;
        EXPECT_LT(beta, alpha) << solved.output;
    }
    {
        SCOPED_TRACE("a name both to remove and to install");
        const sandbox::CommandResult refused = script("--perform -e vx -i gamma -r gamma");
        EXPECT_EQ(1, refused.exitCode()) << refused.output;
        EXPECT_NE(std::string::npos, refused.output.find("gamma")) << refused.output;
        EXPECT_EQ("package gamma is not installed\n", installed("gamma"));
    }
    {
        SCOPED_TRACE("no try at all is refused");
        const sandbox::CommandResult refused = script("--perform -e vx --tries=0 -i gamma");
        EXPECT_EQ(1, refused.exitCode()) << refused.output;
        EXPECT_EQ("package gamma is not installed\n", installed("gamma"));
    }
    std::unique_ptr<sandbox::ChildProcess> holder = holdRpmdbLock();
    {
        SCOPED_TRACE("--exit-on-lock fails at once");
        const sandbox::CommandResult refused = script("--perform -e vx --exit-on-lock -i gamma");
        EXPECT_EQ(1, refused.exitCode()) << refused.output;
        EXPECT_NE(std::string::npos, refused.output.find("RPMDB already locked by"))
            << refused.output;
    }
    {
        SCOPED_TRACE("a busy lock is waited for");
        std::unique_ptr<sandbox::ChildProcess> run =
            root.start(std::string(kScript) + " --perform -e vx -i gamma 2>&1");
        std::string line;
        while (run->readLine(&line) && line.find("RPMDB already locked by") == std::string::npos) {
        }
        EXPECT_NE(std::string::npos, line.find("RPMDB already locked by")) << line;
        root.writeFile("/tmp/release", "");
        holder->wait();
        const std::string rest = run->readAll();
        EXPECT_EQ(0, run->wait()) << rest;
        EXPECT_EQ("1.0-1", installed("gamma"));
        EXPECT_EQ("", root.readFile("/var/lib/dnf/rpmdb_lock.pid")) << "no lock file is left";
    }
    {
        SCOPED_TRACE("a removal");
        const sandbox::CommandResult removed = script("--perform -e vx -r gamma -r never-there");
        ASSERT_EQ(0, removed.exitCode()) << removed.output;
        EXPECT_EQ("package gamma is not installed\n", installed("gamma"));
        EXPECT_NE(std::string::npos,
                  removed.output.find("ignore remove for not installed package \"never-there\""))
            << removed.output;
    }
    {
        SCOPED_TRACE("no enabled repository");
        root.writeFile("/etc/yum.repos.d/vx.repo", "");
        const sandbox::CommandResult none = script("--solve -i gamma");
        EXPECT_EQ(2, none.exitCode()) << none.output;
        EXPECT_NE(std::string::npos,
                  none.output.find("There are no enabled Yum repositories, installation is not "
                                   "possible."))
            << none.output;
    }
}

// A package installed again runs its scriptlets again (rpm records a
// package before its %post: a cut run's one never ended); one that no
// repository offers, or one not installed, is left as it is.
TEST_F(DnfScriptTest, AnInstalledPackageIsInstalledAgainSoThatItsScriptletsRun) {
    ASSERT_EQ(0, script("--perform -e vx -i omega").exitCode());
    ASSERT_EQ("configured\n", root.readFile("/var/lib/omega.log"));
    const sandbox::CommandResult again = script("--perform -e vx --reinstall omega:noarch");
    ASSERT_EQ(0, again.exitCode()) << again.output;
    EXPECT_EQ("configured\nconfigured\n", root.readFile("/var/lib/omega.log")) << again.output;
    EXPECT_EQ("1.0-1", installed("omega"));

    root.copyIn(sandbox::RpmRepoMaker::buildRpm(spec("lambda", "1.0-1"), dir.file("own")),
                "/tmp/lambda.rpm");
    root.runChecked("rpm -i --nodeps /tmp/lambda.rpm");
    const sandbox::CommandResult unoffered =
        script("--perform -e vx --reinstall lambda --reinstall never-there");
    EXPECT_EQ(0, unoffered.exitCode()) << unoffered.output;
    EXPECT_NE(std::string::npos,
              unoffered.output.find("Package lambda-1.0-1.noarch cannot be installed again"))
        << unoffered.output;
    EXPECT_EQ("1.0-1", installed("lambda"));
}

/// A script root whose rpm database holds packages in two versions of one
/// architecture, as a cut transaction leaves them: alpha 1.0-1 and 2.0-1 of
/// the product repository; delta 1.0-1 and 1.0-2 of a repository "k", which
/// also offers delta 1.0-3; epsilon 1.0-1 and 1.0-2, which no repository
/// offers any more; kernel 5.1-1 and 5.2-1 of "k", which are installed
/// side by side by design; and omega 0.9-1 beside the product repository's
/// 1.0-1, whose %post never ran.
class DnfRepairTest : public DnfScriptTest {
  protected:
    DnfRepairTest() {
        sandbox::RpmRepoMaker kernels(mirrorDir.file("vexon/os/kernel"), nullptr);
        const std::string cut = dir.file("cut");
        sandbox::PackageSpec omega = spec("omega", "1.0-1");
        omega.postinst = "echo configured >> /var/lib/omega.log\n";
        const std::vector<std::string> older{
            sandbox::RpmRepoMaker::buildRpm(spec("alpha", "1.0-1"), cut),
            sandbox::RpmRepoMaker::buildRpm(spec("delta", "1.0-1"), cut),
            sandbox::RpmRepoMaker::buildRpm(spec("epsilon", "1.0-1"), cut),
            kernels.addPackage(spec("kernel", "5.1-1")),
            sandbox::RpmRepoMaker::buildRpm(spec("zeta", "1.0-1"), cut),
            sandbox::RpmRepoMaker::buildRpm(spec("omega", "0.9-1"), cut)};
        const std::vector<std::string> newer{
            sandbox::RpmRepoMaker::buildRpm(spec("alpha", "2.0-1", {"beta"}), cut),
            kernels.addPackage(spec("delta", "1.0-2")),
            sandbox::RpmRepoMaker::buildRpm(spec("epsilon", "1.0-2"), cut),
            kernels.addPackage(spec("kernel", "5.2-1")),
            sandbox::RpmRepoMaker::buildRpm(spec("zeta", "2.0-1"), cut),
            sandbox::RpmRepoMaker::buildRpm(omega, cut)};
        kernels.addPackage(spec("delta", "1.0-3"));
        // The newest zeta's version and release in another epoch.
        kernels.addPackage(spec("zeta", "1:2.0-1"));
        kernels.publish();
        root.writeFile("/etc/yum.repos.d/k.repo",
                       kernels.repoSection("k", mirror.httpUrl("/vexon/os/kernel/"), ""));
        // Each version by a transaction of its own, as a cut one leaves them.
        for (const std::vector<std::string>& versions : {older, newer}) {
            std::string files;
            for (const std::string& rpm : versions) {
                const std::string inside = "/tmp/" + rpm.substr(rpm.rfind('/') + 1);
                root.copyIn(rpm, inside);
                files += " " + inside;
            }
            root.runChecked("rpm -i --justdb --nodeps --force" + files);
        }
    }
};

// A run that asks for a package left in two versions removes the older ones
// and installs the one asked for: the newest again (kept as it is when no
// repository offers it any more), or a newer release of the same version in
// its place, or the same version of the epoch asked for; one named to be
// installed again keeps its newest version alone, whose scriptlets run. The
// removal is the repair's, not one to refuse, so the solve list does not
// show it. Kernels stay in each version.
TEST_F(DnfRepairTest, APackageLeftInTwoVersionsIsRepairedAndKernelsAreLeftAlone) {
    const struct {
        const char* request;  ///< the words that ask for it
        const char* package;
        const char* before;
        const char* listed;  // the package's line in the solve list; empty: none
        const char* after;
    } cases[] = {
        {"-i alpha", "alpha", "1.0-12.0-1", "", "2.0-1"},
        {"-i delta=1.0-3", "delta", "1.0-11.0-2", "+ delta:noarch=0:1.0-3\n", "1.0-3"},
        {"-i epsilon", "epsilon", "1.0-11.0-2", "", "1.0-2"},
        {"-i kernel", "kernel", "5.1-15.2-1", "", "5.1-15.2-1"},
        {"-i zeta=1:2.0-1", "zeta", "1.0-12.0-1", "+ zeta:noarch=1:2.0-1\n", "2.0-1"},
        {"--reinstall omega:noarch", "omega", "0.9-11.0-1", "", "1.0-1"},
    };
    std::string requests;
    for (const auto& c : cases) {
        ASSERT_EQ(c.before, installed(c.package));
        requests += std::string(" ") + c.request;
    }
    const sandbox::CommandResult solved =
        script("--solve -e vx -e k -o /tmp/solve.txt" + requests);
    ASSERT_EQ(0, solved.exitCode()) << solved.output;
    const std::string list = root.readFile("/tmp/solve.txt");
    for (const auto& c : cases) {
        const std::string name = std::string(" ") + c.package + ":";
        if (*c.listed) {
            EXPECT_NE(std::string::npos, list.find(c.listed)) << list;
            EXPECT_EQ(list.find(name), list.rfind(name)) << "named once: " << list;
        } else {
            EXPECT_EQ(std::string::npos, list.find(name)) << list;
        }
    }

    const sandbox::CommandResult repaired = script("--perform -e vx -e k" + requests);
    ASSERT_EQ(0, repaired.exitCode()) << repaired.output;
    for (const auto& c : cases) EXPECT_EQ(c.after, installed(c.package)) << repaired.output;
    // The newest duplicate is the one asked for only in the epoch asked for.
    EXPECT_EQ("1:2.0-1", root.run("rpm -q --qf '%{EPOCHNUM}:%{VERSION}-%{RELEASE}' zeta").output)
        << repaired.output;
    EXPECT_EQ("configured\n", root.readFile("/var/lib/omega.log")) << repaired.output;
}

/// Repositories with "gpgcheck=1" and no key URL, as the program writes them,
/// whose packages are signed by the product's key (imported into the rpm
/// database, as the key manager does), by a key the root does not know, and
/// not at all; and an operator's repository whose "gpgkey" names its key.
class DnfSignatureTest : public DnfScriptTest {
  protected:
    DnfSignatureTest() {
        productKey.exportPublicKey(dir.file("product.asc"), sandbox::GpgHome::KeyFormat::kArmored);
        foreignKey.exportPublicKey(dir.file("foreign.asc"), sandbox::GpgHome::KeyFormat::kArmored);
        root.copyIn(dir.file("product.asc"), "/tmp/product.asc");
        root.copyIn(dir.file("foreign.asc"), "/tmp/foreign.asc");
        root.runChecked("rpm --import /tmp/product.asc");
        std::string sections;
        const struct {
            const char* id;
            const sandbox::GpgHome* signer;
            std::vector<const char*> packages;
            const char* keyLine;
        } repos[] = {{"vxsigned", &productKey, {"trusted", "companion"}, ""},
                     {"vxforeign", &foreignKey, {"foreign"}, ""},
                     {"vxunsigned", nullptr, {"unsigned"}, ""},
                     {"operators", &foreignKey, {"keyed"}, "gpgkey=file:///tmp/foreign.asc\n"}};
        for (const auto& repo : repos) {
            sandbox::RpmRepoMaker maker(mirrorDir.file(repo.id), repo.signer);
            for (const char* name : repo.packages) maker.addPackage(spec(name, "1.0-1"));
            maker.publish();
            sections += std::string("[") + repo.id + "]\nname=" + repo.id +
                        "\nbaseurl=" + mirror.httpUrl(std::string("/") + repo.id + "/") +
                        "\nenabled=1\ngpgcheck=1\n" + repo.keyLine + "\n";
        }
        root.writeFile("/etc/yum.repos.d/signed.repo", sections);
    }

    sandbox::GpgHome productKey{"Vexon Product <product@example.invalid>"};
    sandbox::GpgHome foreignKey{"Someone Else <else@example.invalid>"};
};

TEST_F(DnfSignatureTest, OnlyPackagesSignedByAKnownKeyAreInstalled) {
    std::string foreignId = foreignKey.keyId();
    for (char& c : foreignId) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const struct {
        const char* arguments;
        const char* package;
        std::string refusal;  // empty: installed
    } cases[] = {
        {"-e vxforeign -i foreign", "foreign", foreignId},
        {"-e vxunsigned -i unsigned", "unsigned", "is not signed"},
        {"-e vxsigned -e vxforeign -i companion -i foreign", "foreign", foreignId},
        {"-e vxsigned -i trusted", "trusted", ""},
        // dnf's own rule, as its command line applies it: the key that the
        // repository names is imported, and the package checked with it.
        {"-e operators -i keyed", "keyed", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const sandbox::CommandResult run = script(std::string("--perform -t 1 ") + c.arguments);
        if (c.refusal.empty()) {
            ASSERT_EQ(0, run.exitCode()) << run.output;
            EXPECT_EQ("1.0-1", installed(c.package));
            continue;
        }
        EXPECT_EQ(1, run.exitCode()) << run.output;
        EXPECT_NE(std::string::npos, run.output.find("GPG check FAILED")) << run.output;
        EXPECT_NE(std::string::npos,
                  run.output.find(std::string("Package ") + c.package + "-1.0-1"))
            << run.output;
        EXPECT_NE(std::string::npos, run.output.find(c.refusal)) << run.output;
        EXPECT_EQ("", root.run("rpm -qa | grep -v -e sandbox-base-system -e gpg-pubkey").output)
            << "nothing is installed";
    }
}

Opsys alma9() { return Opsys("Linux", "AlmaLinux", "9", "x86_64", ""); }

/// The yum/dnf configurator of a product whose repository is the mirror's,
/// with the scripts the program carries, and the installer it makes.
class InstallYumSandboxTest : public DnfRootTest {
  protected:
    InstallYumSandboxTest()
        : runner(root), tree(journal), products(runner, alma9(), mirror.httpUrl("/")) {
        YumConfigurator::detectTool(sandbox::RootCommandRunner::rootFolder(root));
        registerTransactionScripts();
        context.runner = &runner;
        context.root = sandbox::RootCommandRunner::rootFolder(root);
        context.logFile = "/var/log/dw.log";
        context.skipGpgCheck = true;
        products.load("vexon", R"(build_dir="dist" yum_repo_id="vx18")");
        configurator.reset(
            new YumConfigurator(context, &products.sources, &products.repository, alma9()));
        configurator->configure();
        settings.failureFlagFile = "/var/tmp/failure.flag";
    }

    Package* build(const std::string& name, const std::string& version) {
        std::unique_ptr<Package> package(new Package(name, version));
        package->setType(Package::BUILD);
        return repository.adoptPackage(std::move(package), nullptr);
    }

    std::unique_ptr<Installer> make() {
        return createInstaller(*configurator, &repository, &tree, settings);
    }

    sandbox::RootCommandRunner runner;
    std::vector<std::string> journal;
    RecordingTree tree;
    ProductSetup products;
    Repository repository;
    SystemSpecificConfigurator::Context context;
    std::unique_ptr<YumConfigurator> configurator;
    InstallerSettings settings;
};

TEST_F(InstallYumSandboxTest, InstallsUpgradesAndRemovesThroughTheScriptItCarries) {
    EXPECT_EQ(dnfTransactionScript(), root.readFile(kScript)) << "installed byte for byte";
    {
        SCOPED_TRACE("install");
        tree.requested = {build("alpha", "1.0-1")};
        std::unique_ptr<Installer> installer = make();
        ASSERT_EQ(1u, installer->resolve().size()) << log.text();
        installer->checkPackageSet();
        installer->install();
        EXPECT_EQ("1.0-1", installed("alpha"));
        EXPECT_EQ((std::vector<std::string>{"prep", "post"}), journal);
        EXPECT_FALSE(root.exists("/var/tmp/failure.flag"));
    }
    {
        SCOPED_TRACE("upgrade with what dnf adds");
        tree.requested = {build("alpha", "2.0-1")};
        std::unique_ptr<Installer> installer = make();
        const cpkgs_t& list = installer->resolve();
        ASSERT_EQ(2u, list.size()) << log.text();
        EXPECT_STREQ("beta", list[1]->getName());
        EXPECT_EQ(Package::UPSTREAM, list[1]->getType());
        EXPECT_STREQ("noarch", list[1]->getArch());
        installer->install();
        EXPECT_EQ("2.0-1", installed("alpha"));
        EXPECT_EQ("1.0-1", installed("beta"));
    }
    {
        SCOPED_TRACE("removal");
        tree.requested = {repository.addRemoverFor("alpha", "")};
        std::unique_ptr<Installer> installer = make();
        installer->resolve();
        installer->install();
        EXPECT_EQ("package alpha is not installed\n", installed("alpha"));
        EXPECT_EQ("1.0-1", installed("beta"));
    }
    {
        SCOPED_TRACE("a package no repository has");
        tree.requested = {build("missing", "1.0-1")};
        std::unique_ptr<Installer> installer = make();
        try {
            installer->resolve();
            ADD_FAILURE() << "a missing package was resolved";
        } catch (const error& e) {
            EXPECT_NE(std::string::npos, e.message().find("The Yum utility failed")) << e.message();
        }
    }
}

}  // namespace
}  // namespace install_yum_sandbox_test
