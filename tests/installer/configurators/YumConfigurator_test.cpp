#include "installer/configurators/YumConfigurator.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <boost/filesystem.hpp>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/packages/Package.h"
#include "common/system/Opsys.h"
#include "common/system/SystemCommandRunner.h"
#include "installer/configurators/HelperRun.h"
#include "tests/installer/configurators/ProductSetup.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"

// The names of this file are its own when it is compiled merged with others.
namespace yum_configurator_test {
namespace {

const char* const kMirror = "http://mirror.example/vexon/";

Opsys alma9() { return Opsys("Linux", "AlmaLinux", "9", "x86_64", ""); }

std::string helperLine(const std::string& options, const std::string& after = "") {
    return "{ '/usr/local/zdm/bin/dnf_install'" + options + " -l '/var/log/dw.log' --exit-on-lock" +
           after + "; } 3>&1 1>&2 2>&3 3>&-; exit $?";
}

TEST(YumToolTest, DnfIsChosenBeforeYum) {
    struct Case {
        std::vector<std::string> programs;
        const char* expected;  // null: none
    };
    const Case cases[] = {
        {{"/usr/bin/dnf-3", "/usr/bin/yum"}, "/usr/local/zdm/bin/dnf_install"},
        {{"/usr/bin/yum"}, "/usr/local/zdm/bin/yum_install"},
        {{}, nullptr},
    };
    for (const Case& c : cases) {
        TempDir root{"deckwright-yum"};
        for (const std::string& program : c.programs) writeFile(root.path() + program, "");
        if (!c.expected) {
            const error e = thrownError([&] { YumConfigurator::detectTool(root.path()); });
            EXPECT_NE(std::string::npos, e.message().find("Yum utility is not installed"));
            continue;
        }
        YumConfigurator::detectTool(root.path());
        EXPECT_EQ(c.expected, YumConfigurator::getHelperPath());
    }
}

TEST(YumToolTest, InfoVersionsJoinEpochVersionAndRelease) {
    EXPECT_EQ("1.2-3.el9", YumConfigurator::infoVersionText("1.2", "3.el9", ""));
    EXPECT_EQ("1:1.2-3.el9", YumConfigurator::infoVersionText("1.2", "3.el9", "1"));
    EXPECT_EQ("1.2", YumConfigurator::infoVersionText("1.2", "", ""));
}

TEST(HelperRunTest, TheEndOfAHelperIsToldApart) {
    TempDir dir{"deckwright-helper"};
    SystemCommandRunner runner;
    struct Case {
        const char* script;
        int code;
        int signal;
        const char* errors;
    };
    const Case cases[] = {
        {"echo out; echo err >&2; exit 0", 0, 0, "err\n"},
        {"echo none >&2; exit 2", 2, 0, "none\n"},
        {"exit 5", 5, 0, ""},
        {"echo dying >&2; kill -9 $$", 0, 9, "dying\n"},
    };
    for (const Case& c : cases) {
        const std::string script = dir.write("helper.sh", c.script);
        const HelperRun run = runHelper(runner, "sh " + script, {});
        EXPECT_EQ(c.code, run.code) << c.script;
        EXPECT_EQ(c.signal, run.signal) << c.script;
        // The shell may add its own word on a killed command.
        EXPECT_EQ(0u, run.errors.find(c.errors)) << c.script << ": " << run.errors;
    }
}

/// A dnf configurator over a throwaway root folder and a recording runner,
/// with the helper script given; keys are left out (tests of their own).
class YumConfiguratorTest : public ::testing::Test {
  protected:
    YumConfiguratorTest() : products(runner, alma9(), kMirror) {
        writeFile(root.path() + "/usr/bin/dnf-3", "");
        YumConfigurator::detectTool(root.path());
        YumConfigurator::setHelperScript(YumConfigurator::kDnf, "#!/bin/sh\nexit 0\n");
        context.runner = &runner;
        context.root = root.path();
        context.skipGpgCheck = true;
        context.logFile = "/var/log/dw.log";
        runner.answer(
            "{ chcon system_u:object_r:rpm_exec_t:s0 '/usr/local/zdm/bin/dnf_install'; } "
            "3>&1 1>&2 2>&3 3>&-; exit $?",
            "chcon: can't apply partial context to unlabeled file\n", 1);
    }
    std::unique_ptr<YumConfigurator> make() {
        return std::unique_ptr<YumConfigurator>(
            new YumConfigurator(context, &products.sources, &products.repository, alma9()));
    }
    std::string file(const std::string& path) const { return readFile(root.path() + path); }
    bool exists(const std::string& path) const {
        return boost::filesystem::exists(root.path() + path);
    }

    TempDir root{"deckwright-yum"};
    RecordingCommandRunner runner;
    ProductSetup products;
    SystemSpecificConfigurator::Context context;
};

TEST_F(YumConfiguratorTest, RepositoriesGoToTheFilesOfTheirProductsAndTheRun) {
    products.load("vexon", R"(build_dir="dist" persistent_repo="yes" yum_repo_id="vx18")",
                  R"(<thirdparty thirdparty_dir="tp" yum_repo_id="vx18-tp"/>)");
    products.load("pagefoundry", R"(build_dir="pf" persistent_repo="yes" yum_repo_id="pf1")");
    auto configurator = make();
    configurator->configure();

    EXPECT_EQ(
        "## Persistent repositories for Vexon Products.\n\n"
        "[vx18]\nname=vexon-18.0 dist\nbaseurl=http://mirror.example/vexon/vexon/os/dist/\n"
        "enabled=1\ngpgcheck=0",
        file("/etc/yum.repos.d/vexon.repo"));
    EXPECT_EQ(
        "## Persistent repositories for Vexon Products.\n\n"
        "[pf1]\nname=vexon-18.0 dist\nbaseurl=http://mirror.example/vexon/pagefoundry/os/pf/\n"
        "enabled=1\ngpgcheck=0",
        file("/etc/yum.repos.d/pagefoundry.repo"));
    EXPECT_EQ(
        "## Temporary repositories used by Vexon Installer during installation or update.\n\n"
        "[vx18-tp]\nname=vexon-18.0 thirdparty\nbaseurl=http://mirror.example/vexon/vexon/os/tp/\n"
        "enabled=0\ngpgcheck=0",
        file("/etc/yum.repos.d/deckwright-sources.repo"));
    EXPECT_EQ((std::set<std::string>{"pf1", "vx18", "vx18-tp"}), configurator->repositoryIds());
    EXPECT_EQ("#!/bin/sh\nexit 0\n", file("/usr/local/zdm/bin/dnf_install"));
    struct stat status;
    ASSERT_EQ(0, ::stat((root.path() + "/usr/local/zdm/bin/dnf_install").c_str(), &status));
    EXPECT_EQ(0700u, status.st_mode & 07777);

    configurator->removeTemporaryRepositories();
    EXPECT_FALSE(exists("/etc/yum.repos.d/deckwright-sources.repo"));
    configurator->rollback();
    EXPECT_FALSE(exists("/etc/yum.repos.d/vexon.repo"));
}

TEST_F(YumConfiguratorTest, AFailedHelperInstallationPutsTheRepositoryFilesBack) {
    writeFile(root.path() + "/etc/yum.repos.d/vexon.repo", "old repo\n");
    products.load("vexon", R"(build_dir="dist" persistent_repo="yes" yum_repo_id="vx18")",
                  R"(<thirdparty thirdparty_dir="tp" yum_repo_id="vx18-tp"/>)");
    // A folder where the helper goes cannot be replaced by the script.
    boost::filesystem::create_directories(root.path() + "/usr/local/zdm/bin/dnf_install/x");
    auto configurator = make();
    EXPECT_EQ(error::SYSTEM, thrownError([&] { configurator->configure(); }).e_class);
    EXPECT_FALSE(configurator->isConfigured());
    EXPECT_EQ("old repo\n", file("/etc/yum.repos.d/vexon.repo"));
    EXPECT_FALSE(exists("/etc/yum.repos.d/vexon.repo.dw_back"));
    EXPECT_FALSE(exists("/etc/yum.repos.d/deckwright-sources.repo"));
}

TEST_F(YumConfiguratorTest, TheCheckTellsTheHelpersEnd) {
    struct Case {
        int exit_code;
        const char* errors;
        const char* expected;
    };
    const Case cases[] = {
        {0, "", ""},
        {0, "Warning: repo x is slow\n", "Warning: repo x is slow\n"},
        {2, "details\n", "There are no enabled Yum repositories. Installation is not possible."},
        {1, "broken\n",
         "Failed to check system configuration - Yum utility finished with errors. "
         "Installation may fail.\nbroken\n"},
        {137, "killed\n",
         "Failed to check system configuration - Yum utility was terminated by signal 9.\n"
         "killed\n"},
    };
    for (const Case& c : cases) {
        runner.answer(helperLine(""), c.errors, c.exit_code);
        auto configurator = make();
        configurator->configure();
        EXPECT_EQ(c.expected, configurator->checkSystemRepositories()) << c.exit_code;
    }
    runner.refuseToStart(helperLine(""));
    auto unstartable = make();
    unstartable->configure();
    EXPECT_EQ("", unstartable->checkSystemRepositories());
}

// The run's repository file holds a section with a login: root's alone,
// also when a plain section follows it.
TEST_F(YumConfiguratorTest, AFileWithALoginIsRootsAloneWhateverSharesIt) {
    products.load("vexon", R"(build_dir="dist" yum_repo_id="vx18")", "",
                  "http://joe:s3cret-pw@mirror.example/vexon/");
    products.load("pagefoundry", R"(build_dir="pf" yum_repo_id="pf1")");
    make()->configure();
    const std::string path = "/etc/yum.repos.d/deckwright-sources.repo";
    ASSERT_NE(std::string::npos, file(path).find("password=s3cret-pw")) << file(path);
    ASSERT_NE(std::string::npos, file(path).find("[pf1]")) << file(path);
    struct stat status;
    ASSERT_EQ(0, ::stat((root.path() + path).c_str(), &status));
    EXPECT_EQ(0600u, status.st_mode & 07777);
}

// A product id names the file of its persistent repositories: one that
// cannot be a file name of the folder gives no file, only a warning.
TEST_F(YumConfiguratorTest, AProductIdThatCannotNameAFileGetsNone) {
    TestLog log(root.file("test.log"));
    products.load("vx 18", R"(build_dir="dist" persistent_repo="yes" yum_repo_id="vx18")");
    make()->configure();
    EXPECT_FALSE(exists("/etc/yum.repos.d/vx 18.repo"));
    EXPECT_NE(std::string::npos, log.text().find("belongs to no product; it is left out"))
        << log.text();
}

// The products' repositories are enabled for the check as for the
// transaction: a system that has no other enabled repository is fine.
TEST_F(YumConfiguratorTest, TheCheckEnablesTheProductsRepositories) {
    products.load("vexon", R"(build_dir="dist" persistent_repo="no" yum_repo_id="vx18")");
    runner.answer(helperLine(" -e 'vx18'"), "", 0);
    auto configurator = make();
    configurator->configure();
    EXPECT_EQ("", configurator->checkSystemRepositories());
}

TEST_F(YumConfiguratorTest, InfoRecordsGiveTheCandidatesAndTheLastOneWins) {
    products.load("vexon", R"(build_dir="dist" persistent_repo="yes" yum_repo_id="vx18")");
    runner.answer(helperLine(" -s", " --tries=3"), "");
    const std::string query =
        "env LANG=C LC_ALL=C /usr/bin/dnf-3 info --enablerepo='vx18' 'alpha' 'beta' 'gone' "
        "2>/dev/null";
    runner.answer(query,
                  "Installed Packages\n"
                  "Name         : alpha\nVersion      : 1.0\nRelease      : 1.el9\n"
                  "Available Packages\n"
                  "Name         : alpha\nEpoch        : 2\nVersion      : 1.2\n"
                  "Release      : 3.el9\nArchitecture : noarch\n"
                  "Name         : beta\nVersion      : 4.0\nRelease      : 1\n"
                  "Summary      : no: record keys in values\n");
    auto configurator = make();
    configurator->configure();
    configurator->prepareAvailablePackagesList({"alpha", "beta", "gone", "$(reboot)"});

    const Package* alpha = configurator->getAvailablePackage("alpha");
    ASSERT_NE(nullptr, alpha);
    EXPECT_EQ("2:1.2-3.el9", alpha->getVersion().toString());
    EXPECT_EQ(Package::UPSTREAM, alpha->getType());
    ASSERT_NE(nullptr, configurator->getAvailablePackage("beta"));
    EXPECT_EQ(nullptr, configurator->getAvailablePackage("gone"));
    EXPECT_EQ(nullptr, configurator->getAvailablePackage("$(reboot)"));
    EXPECT_EQ(1, std::count(runner.commands().begin(), runner.commands().end(), query));
    for (const std::string& command : runner.commands())
        EXPECT_EQ(std::string::npos, command.find("reboot")) << command;
}

TEST_F(YumConfiguratorTest, ANameOutsideThePreparedListIsAskedOnceWhenFound) {
    const std::string query =
        "env LANG=C LC_ALL=C /usr/bin/dnf-3 info 'gamma' --setopt='*.skip_if_unavailable=1' "
        "--setopt='VEXON_*.skip_if_unavailable=0' 2>/dev/null";
    runner.answer(query, "Name : other\nVersion : 9\nName : gamma\nVersion : 1.0\nRelease : 2\n");
    auto configurator = make();
    configurator->configure();
    const Package* gamma = configurator->getAvailablePackage("gamma");
    ASSERT_NE(nullptr, gamma);
    EXPECT_EQ("1.0-2", gamma->getVersion().toString());
    EXPECT_EQ(gamma, configurator->getAvailablePackage("gamma"));
    EXPECT_EQ(1, std::count(runner.commands().begin(), runner.commands().end(), query));

    const std::string missing =
        "env LANG=C LC_ALL=C /usr/bin/dnf-3 info 'delta' --setopt='*.skip_if_unavailable=1' "
        "--setopt='VEXON_*.skip_if_unavailable=0' 2>/dev/null";
    runner.answer(missing, "", 1);
    EXPECT_EQ(nullptr, configurator->getAvailablePackage("delta"));
}

}  // namespace
}  // namespace yum_configurator_test
