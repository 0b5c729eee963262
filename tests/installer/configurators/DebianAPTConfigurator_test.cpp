#include "installer/configurators/DebianAPTConfigurator.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <boost/filesystem.hpp>
#include <set>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/packages/Package.h"
#include "common/system/Opsys.h"
#include "installer/configurators/ProductSourceFiles.h"
#include "installer/repos/AptAuthFile.h"
#include "installer/repos/SourceVexon.h"
#include "tests/installer/configurators/ProductSetup.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"

namespace {

const char* const kMirror = "http://mirror.example/vexon/";
const char* const kPolicyDebian12 =
    "Package files:\n"
    " 100 /var/lib/dpkg/status\n"
    "     release a=now\n"
    " 500 http://deb.example/debian bookworm/main amd64 Packages\n"
    "     release v=12.5,o=Debian,a=stable,n=bookworm,l=Debian,c=main,b=amd64\n"
    "     origin deb.example\n"
    " 500 http://deb.example/debian bookworm/contrib amd64 Packages\n"
    "     release v=12.5,o=Debian,a=stable,n=bookworm,l=Debian,c=contrib,b=amd64\n"
    "Pinned packages:\n";

Opsys debian12() { return Opsys("Linux", "Debian", "12", "x86_64", ""); }

/// A configurator over a throwaway root folder, a recording runner and
/// products loaded into its source manager; keys are left out (they have
/// tests of their own).
class AptConfiguratorTest : public ::testing::Test {
  protected:
    AptConfiguratorTest() : products(runner, debian12(), kMirror) {
        context.runner = &runner;
        context.root = root.path();
        context.skipGpgCheck = true;
        boost::filesystem::create_directories(root.path() + "/etc/apt/sources.list.d");
        runner.answer("apt-get update 2>&1", "Reading package lists...\n");
        runner.answer("apt-cache policy", kPolicyDebian12);
    }
    std::unique_ptr<DebianAPTConfigurator> make(const Opsys& system = debian12()) {
        return std::unique_ptr<DebianAPTConfigurator>(
            new DebianAPTConfigurator(context, &products.sources, &products.repository, system));
    }
    std::string file(const std::string& path) const { return readFile(root.path() + path); }
    bool exists(const std::string& path) const {
        return boost::filesystem::exists(root.path() + path);
    }

    TempDir root{"deckwright-apt"};
    RecordingCommandRunner runner;
    ProductSetup products;
    SystemSpecificConfigurator::Context context;
};

TEST_F(AptConfiguratorTest, SourcesGoToTheListsOfTheirProductsAndTheRun) {
    products.load("vexon", R"(build_dir="dist" apt_source="VX/debian-12 tmp all")"
                           R"( persistent_apt_source="VX/debian-12 main all")");
    products.load("pagefoundry", R"(build_dir="pf" persistent_apt_source="PF/debian-12 main all")");
    auto configurator = make();
    configurator->configure();

    EXPECT_EQ(
        "## Persistent repositories for Vexon Products.\n"
        "deb [signed-by=/etc/apt/keyrings/vexon.gpg] http://mirror.example/vexon/VX/debian-12 main "
        "all",
        file("/etc/apt/sources.list.d/vexon.list"));
    EXPECT_EQ(
        "## Persistent repositories for Vexon Products.\n"
        "deb [signed-by=/etc/apt/keyrings/vexon.gpg] http://mirror.example/vexon/PF/debian-12 main "
        "all",
        file("/etc/apt/sources.list.d/pagefoundry.list"));
    EXPECT_EQ(
        "## Temporary repositories used by Vexon Installer during installation or update.\n"
        "deb [signed-by=/etc/apt/keyrings/vexon.gpg] http://mirror.example/vexon/VX/debian-12 tmp "
        "all",
        file("/etc/apt/sources.list.d/50vx_deckwright.list"));
    EXPECT_EQ((std::vector<std::string>{"apt-get update 2>&1", "apt-cache policy"}),
              runner.commands());

    configurator->removeTemporaryRepositories();
    EXPECT_FALSE(exists("/etc/apt/sources.list.d/50vx_deckwright.list"));
}

TEST_F(AptConfiguratorTest, RollbackPutsTheListsBackAndCommitKeepsThem) {
    writeFile(root.path() + "/etc/apt/sources.list.d/vexon.list", "old list\n");
    products.load("vexon", R"(build_dir="dist" persistent_apt_source="VX/debian-12 main all")");
    products.load("pagefoundry", R"(build_dir="pf" persistent_apt_source="PF/debian-12 main all")");
    {
        auto configurator = make();
        configurator->configure();
        configurator->reconfigureSources();
        configurator->rollback();
        configurator->rollback();
    }
    EXPECT_EQ("old list\n", file("/etc/apt/sources.list.d/vexon.list"));
    EXPECT_FALSE(exists("/etc/apt/sources.list.d/pagefoundry.list"));
    EXPECT_FALSE(exists("/etc/apt/sources.list.d/vexon.list.dw_back"));

    auto configurator = make();
    configurator->configure();
    configurator->setCommitChanges();
    configurator->finish();
    EXPECT_NE("old list\n", file("/etc/apt/sources.list.d/vexon.list"));
    EXPECT_TRUE(exists("/etc/apt/sources.list.d/pagefoundry.list"));
    EXPECT_FALSE(exists("/etc/apt/sources.list.d/vexon.list.dw_back"));
}

// A run that leaves out a loaded add-on drops its sources: APT reads the
// remaining ones from the lists it fetched already. A new source needs them
// fetched.
TEST_F(AptConfiguratorTest, TheIndexIsRefreshedAgainOnlyForANewSource) {
    products.load("vexon", R"(build_dir="dist" apt_source="VX/debian-12 tmp all")");
    const auto addon = products.load("backup", R"(build_dir="bk" apt_source="BK/debian-12 ./")");
    auto configurator = make();
    configurator->configure();
    products.sources.drop(addon);
    configurator->reconfigureSources();
    EXPECT_EQ(std::string::npos, file("/etc/apt/sources.list.d/50vx_deckwright.list").find("BK"));
    EXPECT_EQ((std::vector<std::string>{"apt-get update 2>&1", "apt-cache policy"}),
              runner.commands());

    products.load("mailer", R"(build_dir="ml" apt_source="ML/debian-12 ./")");
    configurator->reconfigureSources();
    EXPECT_EQ((std::vector<std::string>{"apt-get update 2>&1", "apt-cache policy",
                                        "apt-get update 2>&1"}),
              runner.commands());
    configurator->reconfigureSources();
    EXPECT_EQ((std::vector<std::string>{"apt-get update 2>&1", "apt-cache policy",
                                        "apt-get update 2>&1"}),
              runner.commands())
        << "the new source's lists were fetched the last time";
}

TEST_F(AptConfiguratorTest, AMissingSourcesFolderIsAnErrorAndNothingIsWritten) {
    boost::filesystem::remove_all(root.path() + "/etc/apt/sources.list.d");
    products.load("vexon", R"(build_dir="dist" persistent_apt_source="VX/debian-12 main all")");
    auto configurator = make();
    const error e = thrownError([&] { configurator->configure(); });
    expectCodes(e, 4, 2, 1, 2, "no sources folder");
    EXPECT_NE(std::string::npos, e.message().find("Can't configure APT sources"));
    EXPECT_FALSE(configurator->isConfigured());
    EXPECT_TRUE(runner.commands().empty());
}

TEST_F(AptConfiguratorTest, AListThatCannotBeWrittenIsAnError) {
    boost::filesystem::create_directories(root.path() + "/etc/apt/sources.list.d/vexon.list");
    products.load("vexon", R"(build_dir="dist" persistent_apt_source="VX/debian-12 main all")");
    auto configurator = make();
    EXPECT_EQ(error::SYSTEM, thrownError([&] { configurator->configure(); }).e_class);
}

/// Every login file of apt in the root, backups included, as one text.
std::string aptLogins(const std::string& root) {
    std::string text;
    const boost::filesystem::path folder(root + "/etc/apt/auth.conf.d");
    if (!boost::filesystem::is_directory(folder)) return text;
    for (const auto& entry : boost::filesystem::directory_iterator(folder))
        text += entry.path().filename().string() + ":\n" + readFile(entry.path().string());
    return text;
}

// The login file beside a source list takes the list's name with ".conf"
// for ".list", so the file of a list written by an earlier run is the one
// replaced or removed.
TEST(AptLoginFile, IsNamedAfterItsList) {
    const struct {
        const char* list;
        const char* login;
    } rows[] = {
        {"/etc/apt/sources.list.d/vexon.list", "vexon.conf"},
        {"/etc/apt/sources.list.d/50vx_deckwright.list", "50vx_deckwright.conf"},
        {"/etc/apt/sources.list.d/other", "other.conf"},
        {"/etc/apt/sources.list.d/.list", ".list.conf"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(std::string(AptAuthFile::kFolder) + row.login,
                  DebianAPTConfigurator::loginFileOf(row.list))
            << row.list;
}

// A login reaches apt while its source list is there: a temporary source's
// goes with the temporary list at the end of the run, a persistent source's
// stays with its list and is replaced or dropped with it.
TEST_F(AptConfiguratorTest, LoginsLiveAsLongAsTheListOfTheirSource) {
    const std::string temporary = R"(build_dir="dist" apt_source="VX/debian-12 tmp all")";
    const std::string persistent =
        R"(build_dir="dist" persistent_apt_source="VX/debian-12 main all")";
    const struct {
        const char* what;
        const char* password;  // of the source location; empty: none
        std::string attributes;
        bool commit;
        std::vector<const char*> kept, gone;  // after the run
    } runs[] = {
        {"a temporary source", "tmp-pw", temporary, true, {}, {"tmp-pw"}},
        {"a persistent source", "old-pw", persistent, true, {"old-pw"}, {}},
        {"a new password", "new-pw", persistent, true, {"new-pw"}, {"old-pw"}},
        {"a failed run",
         "tmp2-pw",
         temporary + " " + persistent.substr(persistent.find(' ') + 1),
         false,
         {"new-pw"},
         {"tmp2-pw"}},
        {"no password any more", "", persistent, true, {}, {"new-pw"}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        const std::string password = run.password;
        ProductSetup setup(runner, debian12(),
                           password.empty() ? std::string(kMirror)
                                            : "http://joe:" + password + "@mirror.example/vexon/");
        setup.load("vexon", run.attributes);
        DebianAPTConfigurator configurator(context, &setup.sources, &setup.repository, debian12());
        configurator.configure();
        if (!password.empty()) {
            EXPECT_NE(std::string::npos, aptLogins(root.path()).find(password))
                << "apt needs the login during the run";
        }
        configurator.removeTemporaryRepositories();
        if (run.commit) configurator.setCommitChanges();
        configurator.finish();
        const std::string after = aptLogins(root.path());
        for (const char* kept : run.kept)
            EXPECT_NE(std::string::npos, after.find(kept)) << kept << " in\n" << after;
        for (const char* gone : run.gone)
            EXPECT_EQ(std::string::npos, after.find(gone)) << gone << " in\n" << after;
    }
}

TEST_F(AptConfiguratorTest, TheReleaseCheckWantsASourceOfTheSystemsRelease) {
    struct Case {
        const char* name;
        Opsys system;
        const char* policy;
        bool passes;
    };
    const char* const ubuntu =
        "     release v=22.04,o=Ubuntu,a=jammy,n=jammy,l=Ubuntu,c=universe,b=amd64\n";
    const Case cases[] = {
        {"Debian 12 with 12.5", debian12(), kPolicyDebian12, true},
        {"Debian 12 with 11.9", debian12(),
         "     release v=11.9,o=Debian,a=oldstable,n=bullseye,l=Debian,c=main,b=amd64\n", false},
        {"Ubuntu 22.04", Opsys("Linux", "Ubuntu", "22.04", "x86_64", ""), ubuntu, true},
        {"Ubuntu 22.10", Opsys("Linux", "Ubuntu", "22.10", "x86_64", ""), ubuntu, false},
        {"no release lines", debian12(), "Package files:\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool skip : {false, true}) {
            RecordingCommandRunner own;
            own.answer("apt-get update 2>&1", "");
            own.answer("apt-cache policy", c.policy);
            SystemSpecificConfigurator::Context with = context;
            with.runner = &own;
            with.skipRepositoriesCheck = skip;
            DebianAPTConfigurator configurator(with, &products.sources, &products.repository,
                                               c.system);
            if (c.passes || skip) {
                EXPECT_NO_THROW(configurator.configure());
            } else {
                const error e = thrownError([&] { configurator.configure(); });
                EXPECT_NE(std::string::npos,
                          e.message().find("Not found source for system packages"));
                EXPECT_STREQ("repository", e.className());
                EXPECT_EQ(e.message(), e.report()) << "no advice beside the text";
                EXPECT_NE(std::string::npos, e.message().find(c.policy)) << "the policy is shown";
                EXPECT_TRUE(configurator.isConfigured()) << "the end of the run still rolls back";
            }
            const std::vector<std::string> commands = own.commands();
            EXPECT_EQ(1, std::count(commands.begin(), commands.end(), "apt-cache policy"))
                << "the message shows the text of the one run that was read";
        }
    }
}

TEST_F(AptConfiguratorTest, ACdromSourceIsNoticed) {
    runner.answer(
        "apt-cache policy",
        std::string(kPolicyDebian12) + " 500 cdrom://[Debian 12] bookworm/main amd64 Packages\n");
    auto configurator = make();
    EXPECT_FALSE(configurator->cdromInSources());
    configurator->configure();
    EXPECT_TRUE(configurator->cdromInSources());
}

TEST_F(AptConfiguratorTest, TheIndexUpdateFailsOnlyWhenAptGetCannotRun) {
    runner.answer("apt-get update 2>&1",
                  "Err:1 http://mirror.example stable InRelease\n"
                  "E: Release file for http://mirror.example/dists/stable/InRelease is expired "
                  "(invalid since 2d). Updates for this repository will not be applied.\n"
                  "E: Some index files failed to download\n",
                  100);
    auto warned = make();
    EXPECT_NO_THROW(warned->configure());
    EXPECT_EQ(
        "E: Release file for http://mirror.example/dists/stable/InRelease is expired (invalid "
        "since 2d). Updates for this repository will not be applied.",
        warned->lastUpdateError())
        << "the cause that a later failure quotes";

    RecordingCommandRunner broken;
    broken.refuseToStart("apt-get update 2>&1");
    context.runner = &broken;
    auto failed = make();
    const error e = thrownError([&] { failed->configure(); });
    EXPECT_NE(std::string::npos, e.message().find("Failed to update the apt cache."))
        << e.message();
}

// apt-get update that cannot take the lock of apt's lists says so on its
// standard error alone: the error names the lock and the process holding it
// (here the test itself, the configurator running in a child of it).
TEST_F(AptConfiguratorTest, ALockOfAptsListsHeldByAnotherProcessIsNamed) {
    const std::string lock = root.path() + DebianAPTConfigurator::kListsLock;
    boost::filesystem::create_directories(root.path() + "/var/lib/apt/lists");
    writeFile(lock, "");
    runner.answer("apt-get update 2>&1", "", 100);
    auto configure = [&] {
        return runInChild([&] {
            try {
                make()->configure();
            } catch (const error& e) {
                return e.message();
            }
            return std::string("configured");
        });
    };
    EXPECT_EQ("configured", configure()) << "with the lock free, the failure is a warning";

    const int fd = ::open(lock.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_LE(0, fd);
    struct flock held {};
    held.l_type = F_WRLCK;
    held.l_whence = SEEK_SET;
    ASSERT_EQ(0, ::fcntl(fd, F_SETLK, &held));
    const std::string message = configure();
    ::close(fd);
    EXPECT_NE(std::string::npos, message.find("/var/lib/apt/lists/lock")) << message;
    EXPECT_NE(std::string::npos, message.find("the process " + std::to_string(::getpid()) + " ("))
        << message;
}

TEST_F(AptConfiguratorTest, CandidatesAreAskedOnceForThePreparedNames) {
    const std::string query =
        "env LANG=C LC_ALL=C apt-cache policy 'alpha' 'libfoo:amd64' 'gone' 2>/dev/null";
    runner.answer(query,
                  "alpha:\n  Installed: (none)\n  Candidate: 1:2.0-1\n  Version table:\n"
                  "libfoo:amd64:\n  Installed: 1.0\n  Candidate: 1.1-2\n"
                  "gone:\n  Installed: (none)\n  Candidate: (none)\n");
    auto configurator = make();
    configurator->configure();
    // A name given twice (a component's key package is among its packages
    // too) is asked once.
    configurator->prepareAvailablePackagesList(
        {"alpha", "libfoo:amd64", "alpha", "gone", "bad;name", "gone"});

    const Package* alpha = configurator->getAvailablePackage("alpha");
    ASSERT_NE(nullptr, alpha);
    EXPECT_EQ("1:2.0-1", alpha->getVersion().toString());
    EXPECT_EQ(Package::UPSTREAM, alpha->getType());
    const Package* libfoo = configurator->getAvailablePackage("libfoo");
    ASSERT_NE(nullptr, libfoo);
    EXPECT_EQ(libfoo, configurator->getAvailablePackage("libfoo:amd64"));
    EXPECT_EQ(nullptr, configurator->getAvailablePackage("gone"));
    EXPECT_EQ(nullptr, configurator->getAvailablePackage("bad;name"));
    EXPECT_EQ(1, std::count(runner.commands().begin(), runner.commands().end(), query));
    EXPECT_EQ(3u, runner.commands().size()) << "no query after the prepared one";
}

// The candidates of the names expected before configuring are asked while
// the release check reads its own answer: one apt-cache run's wait instead of
// two, one after the other.
TEST_F(AptConfiguratorTest, ExpectedNamesAreAskedBesideTheReleaseCheck) {
    const std::string query = "env LANG=C LC_ALL=C apt-cache policy 'alpha' 'gone' 2>/dev/null";
    struct Case {
        const char* name;
        std::vector<std::string> expected;
        std::vector<std::string> prepared;
        int queries;
        bool newSource;  ///< a source added (and the index refreshed) in between
    };
    const Case cases[] = {
        {"the names expected", {"alpha", "gone", "alpha"}, {"alpha", "gone"}, 1, false},
        {"other names than expected", {"alpha"}, {"alpha", "gone"}, 1, false},
        {"none expected", {}, {"alpha", "gone"}, 1, false},
        {"an index refreshed since", {"alpha", "gone"}, {"alpha", "gone"}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCommandRunner own;
        own.answer("apt-get update 2>&1", "");
        own.answer("apt-cache policy", kPolicyDebian12);
        own.answer(query,
                   "alpha:\n  Installed: (none)\n  Candidate: 2.0-1\n"
                   "gone:\n  Installed: (none)\n  Candidate: (none)\n");
        own.answer("env LANG=C LC_ALL=C apt-cache policy 'alpha' 2>/dev/null",
                   "alpha:\n  Installed: (none)\n  Candidate: 1.0-1\n");
        SystemSpecificConfigurator::Context with = context;
        with.runner = &own;
        DebianAPTConfigurator configurator(with, &products.sources, &products.repository,
                                           debian12());
        configurator.expectPackageNames(c.expected);
        configurator.configure();
        const std::vector<std::string> started = own.commands();
        if (c.newSource) {
            products.load("mailer", R"(build_dir="ml" apt_source="ML/debian-12 ./")");
            configurator.reconfigureSources();
        }
        configurator.prepareAvailablePackagesList(c.prepared);
        const Package* alpha = configurator.getAvailablePackage("alpha");
        ASSERT_NE(nullptr, alpha);
        EXPECT_EQ("2.0-1", alpha->getVersion().toString());
        EXPECT_EQ(nullptr, configurator.getAvailablePackage("gone"));
        const std::vector<std::string>& all = own.commands();
        EXPECT_EQ(c.queries, std::count(all.begin(), all.end(), query));
        if (c.expected.size() == 3) {
            EXPECT_EQ((std::vector<std::string>{"apt-get update 2>&1", query, "apt-cache policy"}),
                      started)
                << "the candidates are asked before the release check reads its answer";
        }
    }
}

TEST_F(AptConfiguratorTest, ANameOutsideThePreparedListIsAskedEachTime) {
    const std::string query = "env LANG=C LC_ALL=C apt-cache policy 'beta' 2>/dev/null";
    runner.answer(query, "beta:\n  Installed: (none)\n  Candidate: 3.0\n");
    auto configurator = make();
    configurator->configure();
    ASSERT_NE(nullptr, configurator->getAvailablePackage("beta"));
    ASSERT_NE(nullptr, configurator->getAvailablePackage("beta"));
    EXPECT_EQ(2, std::count(runner.commands().begin(), runner.commands().end(), query));

    EXPECT_EQ(nullptr, configurator->getAvailablePackage("-o=APT::Foo"));
    EXPECT_EQ(nullptr, configurator->getAvailablePackage("x' y"));
    EXPECT_EQ(4u, runner.commands().size()) << "names outside the grammar are not asked";

    runner.answer("env LANG=C LC_ALL=C apt-cache policy 'delta' 2>/dev/null",
                  "delta:\n  Installed: (none)\n  Candidate: (none)\n");
    EXPECT_EQ(nullptr, configurator->getAvailablePackage("delta")) << "known, without a candidate";

    runner.refuseToStart("env LANG=C LC_ALL=C apt-cache policy 'gamma' 2>/dev/null");
    const error e = thrownError([&] { configurator->getAvailablePackage("gamma"); });
    EXPECT_NE(std::string::npos, e.message().find("gamma")) << e.message();
}

TEST_F(AptConfiguratorTest, ThePackageManagerGetsTheProxyInItsEnvironmentOnly) {
    context.proxy = {"proxy.example", 3128, "ops", "s3cret"};
    auto configurator = make();
    configurator->configure();
    const CommandRunner::Environment expected{
        {"http_proxy", "http://ops:s3cret@proxy.example:3128"},
        {"https_proxy", "http://ops:s3cret@proxy.example:3128"}};
    ASSERT_EQ(2u, runner.environments().size());
    EXPECT_EQ(expected, runner.environments()[0]);
    EXPECT_EQ(std::string::npos, runner.commands()[0].find("s3cret"));
}

// A build that does not check signatures brings no key of its own to trust,
// beside one that does.
TEST_F(AptConfiguratorTest, OnlyBuildsThatCheckSignaturesBringTheirKeys) {
    const auto checked =
        products.load("vexon", R"(build_dir="dist" apt_source="VX/debian-12 tmp all")");
    const auto unchecked =
        products.load("backup", R"(build_dir="bk" apt_source="BK/debian-12 ./")");
    checked->gpgcheck = true;
    checked->gpg_public_key = "KEY-OF-VEXON";
    unchecked->gpgcheck = false;
    unchecked->gpg_public_key = "KEY-OF-BACKUP";
    std::vector<const SourceVexon*> sources;
    for (const auto& source : products.sources.getSources())
        if (const auto* vexon = dynamic_cast<const SourceVexon*>(&*source))
            sources.push_back(vexon);
    ASSERT_EQ(2u, sources.size());
    EXPECT_EQ(std::set<std::string>{"KEY-OF-VEXON"}, productKeys(sources));
}

}  // namespace
