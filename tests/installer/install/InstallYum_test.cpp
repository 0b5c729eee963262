#include "installer/install/InstallYum.h"

#include <gtest/gtest.h>

#include <sys/time.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/base/ReportErrorStream.h"
#include "common/base/error.h"
#include "common/packages/ExtCatalogPackage.h"
#include "common/packages/Package.h"
#include "common/repository/SourceSysRPM.h"
#include "common/system/Opsys.h"
#include "common/system/fileops.h"
#include "installer/configurators/YumConfigurator.h"
#include "installer/install/InstallerFactory.h"
#include "installer/install/TransactionScripts.h"
#include "installer/install/YumPackageArguments.h"
#include "installer/install/YumSolveLine.h"
#include "tests/installer/configurators/ProductSetup.h"
#include "tests/installer/install/InstallerStandIns.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"

namespace {

const char* const kScript = "'/usr/local/zdm/bin/dnf_install'";

/// How the installer wraps the script's command line for the runner.
std::string wrapped(const std::string& command) { return "{ " + command + "; } 2>&1; exit $?"; }

/// A dnf configurator over a throwaway root folder with two product
/// repositories, "beta" and "alpha", and a recording runner.
class InstallYumTest : public ::testing::Test {
  protected:
    InstallYumTest()
        : log(dir.file("log")),
          tree(journal),
          products(runner, Opsys("Linux", "AlmaLinux", "9", "x86_64", ""),
                   "http://mirror.example/") {
        writeFile(dir.file("root/usr/bin/dnf-3"), "");
        YumConfigurator::detectTool(dir.file("root"));
        context.runner = &runner;
        context.root = dir.file("root");
        context.skipGpgCheck = true;
        context.logFile = "/var/log/dw.log";
        products.load("vexon", R"(build_dir="dist" yum_repo_id="beta")");
        products.load("pagefoundry", R"(build_dir="pf" yum_repo_id="alpha")");
        settings.failureFlagFile = "/flag";
        foo.setType(Package::BUILD);
        ReportErrorStream::takeReport();
    }

    std::unique_ptr<YumConfigurator> configured() {
        std::unique_ptr<YumConfigurator> made(
            new YumConfigurator(context, &products.sources, &products.repository));
        made->reconfigureSources();
        return made;
    }

    std::unique_ptr<Installer> make() {
        if (!configurator) configurator = configured();
        return createInstaller(*configurator, &repository, &tree, settings);
    }

    /// rpm's database as the runner answers for it: a folder that holds
    /// something, and the installed packages (kVersionsCommand's lines).
    void answerRpmDatabase(RecordingCommandRunner& to, const std::string& installed) {
        writeFile(dir.file("rpmdb/rpmdb.sqlite"), "");
        to.answer(SourceSysRPM::kDatabasePathCommand, dir.file("rpmdb") + "\n");
        to.answer(SourceSysRPM::kVersionsCommand, installed);
    }

    std::string command(const std::string& action, const std::string& packages) const {
        return std::string(kScript) + " --" + action +
               " -e 'alpha' -e 'beta' -l '/var/log/dw.log' --tries=3" + packages;
    }

    TempDir dir;
    TestLog log;
    std::vector<std::string> journal;
    RecordingTree tree;
    RecordingCommandRunner runner;
    ProductSetup products;
    Repository repository;
    SystemSpecificConfigurator::Context context;
    std::unique_ptr<YumConfigurator> configurator;
    InstallerSettings settings;
    Package foo{"foo", "1:2.0-3"};
};

TEST_F(InstallYumTest, TheCommandLineNamesRepositoriesLogTriesAndPackagesInOrder) {
    Package bar("bar", "1.0");
    bar.setArch("x86_64");
    Package* remover = repository.addRemoverFor("old", "i686");
    const cpkgs_t list{&foo, &bar, remover};
    const std::string packages = " -i 'foo=1:2.0-3' -i 'bar:x86_64' -r 'old:i686'";
    std::unique_ptr<Installer> installer = make();
    const InstallYum& yum = dynamic_cast<const InstallYum&>(*installer);
    EXPECT_EQ(command("solve", packages), yum.helperCommand("solve", list));

    settings.debug = true;
    context.downloadRetryCount = 0;  // never "try zero times"
    configurator.reset();
    std::unique_ptr<Installer> debug = make();
    EXPECT_EQ(std::string(kScript) +
                  " --perform -e 'alpha' -e 'beta' -l '/var/log/dw.log' -v --tries=1" + packages,
              dynamic_cast<const InstallYum&>(*debug).helperCommand("perform", list));
}

// A repository id that the script would read as one of its options never
// reaches its command line, though the build file's own check lets it pass.
TEST_F(InstallYumTest, ARepositoryIdThatReadsAsAnOptionIsRefused) {
    products.load("addon", R"(build_dir="ad" yum_repo_id="-x")");
    std::unique_ptr<Installer> installer = make();
    try {
        dynamic_cast<const InstallYum&>(*installer).helperCommand("solve", {});
        ADD_FAILURE() << "the id reached the command line";
    } catch (const error& e) {
        EXPECT_EQ(error::REPOSITORY, e.e_class);
        EXPECT_NE(std::string::npos, e.message().find("'-x'")) << e.message();
    }
}

TEST_F(InstallYumTest, ResolveAddsWhatTheTransactionAddsAndRemovesOnce) {
    Package* held = repository.addRemoverFor("gone", "x86_64");
    tree.requested = {&foo, held};
    runner.answer(wrapped(command("solve", " -i 'foo=1:2.0-3' -r 'gone:x86_64'")),
                  "Last metadata expiration check: 0:00:01 ago.\n"
                  "+ foo:noarch=1:2.0-3\n"
                  "+ libx:x86_64=0:1.2-1.el9\n"
                  "+ nocolon=0:1.0-1\n"
                  "+ anyarch:=0:3.0-1\n"
                  "+ libx:x86_64=0:1.2-1.el9\n"
                  "- gone:x86_64=0:0.9-1\n"
                  "- oldpkg:x86_64=0:0.9-1\n"
                  "* odd:x86_64=0:1-1\n");
    std::unique_ptr<Installer> installer = make();
    const cpkgs_t& list = installer->resolve();
    ASSERT_EQ(5u, list.size()) << log.text();
    EXPECT_EQ(&foo, list[0]) << "the script repeats what was asked for";
    EXPECT_STREQ("libx", list[2]->getName());
    EXPECT_STREQ("x86_64", list[2]->getArch());
    EXPECT_EQ(Package::UPSTREAM, list[2]->getType());
    EXPECT_EQ("0:1.2-1.el9", list[2]->getVersion().toString());
    EXPECT_STREQ("anyarch", list[3]->getName());
    EXPECT_STREQ("noarch", list[3]->getArch()) << "an empty architecture";
    EXPECT_EQ(Package::DUMMY, list[4]->getType());
    EXPECT_EQ("oldpkg", list[4]->getObsolete(0)->getName());
}

TEST_F(InstallYumTest, AnEmptyListIsStillSolvedAndPerformRunsTheSameList) {
    runner.answer(wrapped(command("solve", "")), "+ dep:x86_64=0:1.0-1\n");
    runner.answer(wrapped(command("perform", " -i 'dep:x86_64'")), "Installing: dep [1/1]\n");
    answerRpmDatabase(runner, "dep\t0:1.0-1\tx86_64\tdep \n");
    std::unique_ptr<Installer> installer = make();
    ASSERT_EQ(1u, installer->resolve().size());
    installer->install();
    const std::string query = SourceSysRPM::kDatabasePathCommand;
    const std::string versions = SourceSysRPM::kVersionsCommand;
    EXPECT_EQ((std::vector<std::string>{wrapped(command("solve", "")), query, versions, query,
                                        versions, wrapped(command("perform", " -i 'dep:x86_64'")),
                                        query, versions, query, versions, versions}),
              runner.commands())
        << "whether an earlier run left a package unfinished, rpm's database before the "
           "transaction, then whether it left one of the list, or of the product, unfinished, "
           "and the database against the list's target (rpm's query alone)";
    EXPECT_EQ((std::vector<std::string>{"prep", "post"}), journal);
    EXPECT_NE(std::string::npos, log.text().find("Installing: dep [1/1]")) << "echoed";
}

// After a transaction that rpm reported well, a database that rpm's query
// cannot read leaves the job unchecked: no success, and the flag stays for
// the next run.
TEST_F(InstallYumTest, ADatabaseThatCannotBeReadAfterTheTransactionIsNoSuccess) {
    runner.answer(wrapped(command("solve", "")), "+ dep:x86_64=0:1.0-1\n");
    runner.answer(wrapped(command("perform", " -i 'dep:x86_64'")), "Installing: dep [1/1]\n");
    answerRpmDatabase(runner, "");
    runner.answer(SourceSysRPM::kVersionsCommand, "error: rpmdb: damaged\n", 1);
    std::unique_ptr<Installer> installer = make();
    ASSERT_EQ(1u, installer->resolve().size());
    EXPECT_THROW(installer->install(), error);
    EXPECT_EQ((std::vector<std::string>{"prep"}), journal) << "POST over an unchecked job";
    EXPECT_TRUE(fileops::exists(context.root + "/flag"));
    ReportErrorStream::takeReport();
}

// A transaction that rpm reported well, after which rpm's database lacks a
// package of the product that the plan installs: the job is not done, so
// no success, no POST, and the flag stays.
TEST_F(InstallYumTest, APackageOfTheProductMissingAfterTheTransactionIsNoSuccess) {
    tree.requested = {&foo};
    runner.answer(wrapped(command("solve", " -i 'foo=1:2.0-3'")), "+ foo:noarch=1:2.0-3\n");
    runner.answer(wrapped(command("perform", " -i 'foo=1:2.0-3'")), "Installing: foo [1/1]\n");
    answerRpmDatabase(runner, "bash\t0:5.1-1\tx86_64\tbash \n");
    std::unique_ptr<Installer> installer = make();
    installer->resolve();
    try {
        installer->install();
        ADD_FAILURE() << "a transaction that left the product's package out passed";
    } catch (const error& e) {
        EXPECT_NE(std::string::npos, e.message().find("foo")) << e.message();
    }
    EXPECT_EQ((std::vector<std::string>{"prep"}), journal) << "POST over an undone job";
    EXPECT_TRUE(fileops::exists(context.root + "/flag"));
    ReportErrorStream::takeReport();
}

// A failed transaction quotes the script's first error with the packages it
// lists, names what rpm's database holds unfinished, and says that no package
// changed when dnf refused the transaction before rpm began (a package no
// known key signed): then the database is as it was, and the system stable.
TEST_F(InstallYumTest, FailuresOfTheScriptAreTold) {
    const std::string twoVersions = "foo\t1:1.0-1\tx86_64\tfoo \nfoo\t1:2.0-3\tx86_64\tfoo \n";
    const std::string clean = "bash\t0:5.1-1\tx86_64\tbash \n";
    const std::string refusal =
        "Error: GPG check FAILED, nothing was installed:\n"
        "  Package foo-2.0-3.x86_64 from repository beta: foo-2.0-3.x86_64.rpm is not signed\n";
    const struct {
        int code;
        std::string output;
        std::string installed;  ///< rpm's database before and after
        const char* message;
        bool signalLine;
        int state;
        const char* cause;  ///< the script's lines the error quotes
    } cases[] = {
        {2, "Error: no luck\n", twoVersions, "There are no enabled Yum repositories", false,
         error::STATE_STABLE, ""},
        {1, "Error: no luck\n", twoVersions, "The Yum utility failed to install", false,
         error::STATE_BROKEN, "Error: no luck"},
        {128 + 9, "Error: no luck\n", twoVersions, "The Yum utility failed to install", true,
         error::STATE_BROKEN, "Error: no luck"},
        {1, refusal, clean, "The Yum utility failed to install", false, error::STATE_STABLE,
         "Error: GPG check FAILED, nothing was installed:\n"
         "  Package foo-2.0-3.x86_64 from repository beta: foo-2.0-3.x86_64.rpm is not signed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        log.restart();
        RecordingCommandRunner local;
        local.answer(wrapped(command("perform", " -i 'foo=1:2.0-3'")), c.output, c.code);
        answerRpmDatabase(local, c.installed);
        context.runner = &local;
        configurator.reset();
        std::unique_ptr<Installer> installer = make();
        cpkgs_t list{&foo};
        try {
            installer->installPackages(list);
            ADD_FAILURE() << "exit code " << c.code << " passed";
        } catch (const error& e) {
            EXPECT_NE(std::string::npos, e.message().find(c.message)) << e.message();
            EXPECT_EQ(error::PACKAGES, e.e_class);
            EXPECT_EQ(c.state, e.e_state);
            if (*c.cause) {
                EXPECT_EQ(0u, e.message().find(std::string(c.message))) << "the failure first\n"
                                                                        << e.message();
                EXPECT_NE(std::string::npos, e.message().find(std::string("\n") + c.cause + "\n"))
                    << e.message();
            }
            // A transaction of packages dnf refused changed nothing; with
            // no repository it began none.
            const bool refused = c.installed == clean;
            EXPECT_EQ(refused, e.hasMark(error::PACKAGES_UNCHANGED));
            EXPECT_EQ(refused, e.report().find("No package was changed.") != std::string::npos)
                << e.report();
            EXPECT_EQ(!refused,
                      e.report().find("might be inoperable") != std::string::npos || c.code == 2)
                << e.report();
            // A failed transaction names what it left unfinished.
            EXPECT_EQ(c.code != 2 && !refused,
                      e.message().find("foo 1:1.0-1 + 1:2.0-3 (x86_64)") != std::string::npos)
                << e.message();
        }
        EXPECT_EQ(c.signalLine, log.text().find("terminated by signal 9 while executing command '" +
                                                command("perform", " -i 'foo=1:2.0-3'") + "'.") !=
                                    std::string::npos)
            << c.code;
        const std::string report = ReportErrorStream::takeReport();
        EXPECT_EQ(0u, report.find("Yum failed to perform packages:\nError: ")) << report;
        EXPECT_NE(std::string::npos,
                  report.find("Command line: " + command("perform", " -i 'foo=1:2.0-3'") +
                              "\nOutput:\n" + c.output))
            << report;
    }
}

// A package step that changed nothing leaves no failure flag behind, so the
// next run does not repeat the POST actions of every component; a flag of an
// earlier run stays.
TEST_F(InstallYumTest, ARefusedTransactionLeavesNoFailureFlag) {
    settings.failureFlagFile = dir.file("flag");
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "flag of an earlier run" : "no flag before");
        if (earlier) writeFile(settings.failureFlagFile, "");
        RecordingCommandRunner local;
        local.answer(wrapped(command("solve", " -i 'foo=1:2.0-3'")), "+ foo:noarch=1:2.0-3\n");
        local.answer(wrapped(command("perform", " -i 'foo=1:2.0-3'")),
                     "Error: GPG check FAILED, nothing was installed:\n", 1);
        answerRpmDatabase(local, "bash\t0:5.1-1\tx86_64\tbash \n");
        context.runner = &local;
        configurator.reset();
        tree.requested = {&foo};
        std::unique_ptr<Installer> installer = make();
        installer->resolve();
        EXPECT_THROW(installer->install(), error);
        EXPECT_EQ(earlier, fileops::exists(settings.failureFlagFile));
    }
    ReportErrorStream::takeReport();
}

// The script repairs a package of the list that a cut transaction left in
// two versions; when one is still so after the transaction, the run fails
// naming it, whatever the script said.
TEST_F(InstallYumTest, APackageOfTheListLeftInTwoVersionsFailsTheRun) {
    runner.answer(wrapped(command("perform", " -i 'foo=1:2.0-3'")), "Complete!\n");
    answerRpmDatabase(runner,
                      "foo\t1:1.0-1\tx86_64\tfoo \nfoo\t1:2.0-3\tx86_64\tfoo \n"
                      "other\t(none):1-1\tx86_64\tother \nother\t(none):2-1\tx86_64\tother \n");
    std::unique_ptr<Installer> installer = make();
    cpkgs_t list{&foo};
    try {
        installer->installPackages(list);
        ADD_FAILURE() << "the transaction passed";
    } catch (const error& e) {
        EXPECT_NE(std::string::npos, e.message().find("foo 1:1.0-1 + 1:2.0-3 (x86_64)"))
            << e.message();
        EXPECT_EQ(std::string::npos, e.message().find("other")) << "not of the list";
        EXPECT_EQ(error::STATE_BROKEN, e.e_state);
    }
}

// rpm keeps a package whose %post failed and only warns; the transaction
// ends with exit 0. The run fails naming the package and its scriptlet; a
// failed scriptlet of a package outside the list is only repeated.
TEST_F(InstallYumTest, AFailedScriptletOfAListedPackageFailsTheRun) {
    const struct {
        const char* warning;
        const char* named;  ///< what the error names, or null when the run passes
    } rows[] = {
        {"warning: %post(foo-2.0-3.x86_64) scriptlet failed, exit status 1",
         "foo 2.0-3 (%post scriptlet failed, exit status 1)"},
        {"warning: %posttrans(foo-2.0-3.x86_64) scriptlet failed, exit status 2",
         "foo 2.0-3 (%posttrans scriptlet failed, exit status 2)"},
        // A warning without the package's name does not hide the next one.
        {"warning: %post scriptlet failed, exit status 1\n"
         "warning: %preun(foo-2.0-3.x86_64) scriptlet failed, exit status 3",
         "foo 2.0-3 (%preun scriptlet failed, exit status 3)"},
        {"warning: %post(foo-bar-1.0-1.noarch) scriptlet failed, exit status 1", nullptr},
        {"", nullptr},
    };
    for (const auto& row : rows) {
        RecordingCommandRunner step;
        step.answer(wrapped(command("perform", " -i 'foo=1:2.0-3'")),
                    std::string("Running transaction\n") + row.warning + "\nComplete!\n");
        answerRpmDatabase(step, "foo\t1:2.0-3\tx86_64\tfoo \n");
        context.runner = &step;
        configurator.reset();
        std::unique_ptr<Installer> installer = make();
        cpkgs_t list{&foo};
        try {
            installer->installPackages(list);
            EXPECT_FALSE(row.named) << row.warning << ": the transaction passed";
        } catch (const error& e) {
            ASSERT_TRUE(row.named) << row.warning << "\n" << e.message();
            EXPECT_NE(std::string::npos, e.message().find(row.named)) << e.message();
            EXPECT_EQ(error::STATE_BROKEN, e.e_state);
            EXPECT_FALSE(e.hasMark(error::PACKAGES_UNCHANGED));
        }
    }
}

TEST_F(InstallYumTest, TheYumToolNamesItsOwnScript) {
    writeFile(dir.file("yumroot/usr/bin/yum"), "");
    YumConfigurator::detectTool(dir.file("yumroot"));
    std::unique_ptr<Installer> installer = make();
    const std::string line = dynamic_cast<const InstallYum&>(*installer).helperCommand("solve", {});
    EXPECT_EQ(0u, line.find("'/usr/local/zdm/bin/yum_install' --solve ")) << line;
}

TEST_F(InstallYumTest, TheConfiguratorInstallsTheScriptTheProgramCarries) {
    // As the run function does when the program starts.
    registerTransactionScripts();
    runner.answer(
        "{ chcon system_u:object_r:rpm_exec_t:s0 '/usr/local/zdm/bin/dnf_install'; } "
        "3>&1 1>&2 2>&3 3>&-; exit $?",
        "", 0);
    YumConfigurator yum(context, &products.sources, &products.repository);
    yum.configure();
    EXPECT_EQ(dnfTransactionScript(), readFile(dir.file("root/usr/local/zdm/bin/dnf_install")));
}

TEST(YumPackageArgumentsTest, EachPackageGivesOneQuotedArgument) {
    Repository repository;
    const struct {
        const char* name;
        const char* version;
        const char* arch;
        Package::type_t type;
        const char* argument;
    } cases[] = {
        {"foo", "1:2.0-3", "x86_64", Package::BUILD, " -i 'foo:x86_64=1:2.0-3'"},
        {"foo", "2.0", "", Package::BUILD, " -i 'foo=2.0'"},
        {"foo", "2.0~rc1^git1-1.el9_2", "", Package::BUILD, " -i 'foo=2.0~rc1^git1-1.el9_2'"},
        {"bar", "1.0", "", Package::UPSTREAM, " -i 'bar'"},
        {"bar", "1.0", "noarch", Package::SYSTEM, " -i 'bar:noarch'"},
    };
    for (const auto& c : cases) {
        Package p(c.name, c.version);
        if (*c.arch) p.setArch(c.arch);
        p.setType(c.type);
        EXPECT_EQ(c.argument, yumPackageArguments({&p}, &repository)) << c.name << " " << c.version;
    }
    EXPECT_EQ(" -r 'baz'", yumPackageArguments({repository.addRemoverFor("baz", "")}, &repository));

    ExtCatalogPackage offered("ext-wiki");
    ExtCatalogPackage installed("ext-blog");
    installed.setType(Package::SYSTEM);
    repository.addPackage(&installed, nullptr);
    EXPECT_EQ(
        "", yumPackageArguments({&offered, repository.addRemoverFor("ext-blog", "")}, &repository))
        << "extensions are the extension tool's";
}

TEST(YumPackageArgumentsTest, TextsOutsideTheRpmGrammarsAreRefused) {
    const struct {
        const char* name;
        const char* version;
        const char* arch;
    } cases[] = {
        {"foo bar", "1.0", ""},   {"foo;reboot", "1.0", ""}, {"-foo", "1.0", ""},
        {"foo", "1.0;x", ""},     {"foo", "1.0-1-2", ""},    {"foo", "1.0=2", ""},
        {"foo", "1.0", "x86 64"}, {"foo", "1.0", "$(x)"},
    };
    for (const auto& c : cases) {
        Package p(c.name, c.version);
        if (*c.arch) p.setArch(c.arch);
        p.setType(Package::BUILD);
        EXPECT_THROW(yumPackageArguments({&p}, nullptr), error)
            << c.name << " " << c.version << " " << c.arch;
    }
}

// Version texts as rpm writes them: [epoch:]version[-release], each part
// present when its separator is.
TEST(YumPackageArgumentsTest, RpmVersionTexts) {
    const struct {
        const char* text;
        bool accepted;
    } rows[] = {
        {"1.0", true},    {"1:2.0-3", true}, {"2.0~rc1-1.el9", true}, {"1.0-", false},
        {":1.0", false},  {"1:-1", false},   {"-1", false},           {"a:1.0", false},
        {"1.0-1-2", false}, {"", false},
    };
    for (const auto& row : rows) EXPECT_EQ(row.accepted, isRpmVersionText(row.text)) << row.text;
}

// Lines of the script's solve run: a package change, or anything else.
TEST(YumSolveLineTest, OnlyANamedPackageWithAnArchAndAVersionIsAChange) {
    const struct {
        const char* line;
        YumSolveLine::Kind kind;
        const char* name;
        const char* arch;
        const char* evr;
    } rows[] = {
        {"+ foo:x86_64=0:1.0-1", YumSolveLine::INSTALL, "foo", "x86_64", "0:1.0-1"},
        {"- old:=1:2.0-3", YumSolveLine::REMOVE, "old", "", "1:2.0-3"},
        {"+ :x86_64=0:1.0-1", YumSolveLine::NONE, "", "", ""},
        {"+ foo=0:1.0-1", YumSolveLine::NONE, "", "", ""},
        {"+ foo:x86_64=", YumSolveLine::NONE, "", "", ""},
        {"* foo:x86_64=0:1.0-1", YumSolveLine::NONE, "", "", ""},
        {"+foo:x86_64=0:1.0-1", YumSolveLine::NONE, "", "", ""},
        {"Last metadata expiration check: 0:00:01 ago.", YumSolveLine::NONE, "", "", ""},
    };
    for (const auto& row : rows) {
        const YumSolveLine parsed = YumSolveLine::parse(row.line);
        EXPECT_EQ(row.kind, parsed.kind) << row.line;
        if (row.kind == YumSolveLine::NONE) continue;
        EXPECT_EQ(row.name, parsed.name) << row.line;
        EXPECT_EQ(row.arch, parsed.arch) << row.line;
        EXPECT_EQ(row.evr, parsed.evr) << row.line;
    }
}


// rpm records a new package before its %post runs: after a cut run (its
// flag is there) the packages of the product that rpm records as installed
// since the flag was made are installed again before the run completes it,
// so that their scriptlets run to their end. Older ones, and packages of no
// build file, are left alone; without the flag nothing is.
TEST_F(InstallYumTest, ACutRunsPackagesAreInstalledAgainBeforeItIsCompleted) {
    const char since[] = "rpm -qa --queryformat '%{NAME}\\t%{ARCH}\\t%{INSTALLTIME}\\n'";
    const std::string reinstall = wrapped(command("perform", "") + " --reinstall 'vx-base:noarch'");
    Package base("vx-base", "1.0-1"), older("vx-old", "1.0-1"), other("other", "1.0-1");
    for (Package* package : {&base, &older}) {
        package->setType(Package::BUILD);
        repository.addPackage(package, nullptr);
    }
    repository.addPackage(&other, nullptr);
    answerRpmDatabase(runner, "vx-base\t0:1.0-1\tnoarch\tvx-base \n");
    runner.answer(since,
                  "vx-base\tnoarch\t1000000\nvx-old\tnoarch\t999999\n"
                  "other\tx86_64\t1000005\nbroken line\n");
    runner.answer(reinstall, "");
    runner.answer("rpm -V --nodeps --noscripts --nodigest --nosignature 'vx-base' 2>/dev/null", "");
    for (const bool cut : {true, false}) {
        SCOPED_TRACE(cut ? "a cut run's flag" : "no flag");
        if (cut) {
            writeFile(dir.file("root/flag"), "");
            const struct timeval made[2] = {{1000000, 0}, {1000000, 0}};
            ASSERT_EQ(0, ::utimes(dir.file("root/flag").c_str(), made));
        }
        const std::size_t before = runner.commands().size();
        EXPECT_EQ(cut, make()->completeInterruptedRun());
        const std::vector<std::string> ran(runner.commands().begin() + before,
                                           runner.commands().end());
        EXPECT_EQ(cut ? 1 : 0, std::count(ran.begin(), ran.end(), reinstall))
            << ::testing::PrintToString(ran);
        EXPECT_FALSE(fileops::exists(dir.file("root/flag")));
    }

    // A package of the product that rpm holds in two versions is named too,
    // without an architecture (the script repairs each), and fails the run
    // while it stays so.
    Package twice("vx-twice", "1.0-2");
    twice.setType(Package::BUILD);
    repository.addPackage(&twice, nullptr);
    answerRpmDatabase(runner, "vx-twice\t0:1.0-1\tnoarch\tvx-twice \n"
                              "vx-twice\t0:1.0-2\tnoarch\tvx-twice \n");
    const std::string repair = wrapped(command("perform", "") + " --reinstall 'vx-twice'");
    runner.answer(repair, "");
    const std::size_t before = runner.commands().size();
    try {
        make()->completeInterruptedRun();
        ADD_FAILURE() << "a package left in two versions passed";
    } catch (const error& e) {
        EXPECT_NE(std::string::npos, e.message().find("vx-twice 0:1.0-1 + 0:1.0-2")) << e.message();
    }
    EXPECT_EQ(1, std::count(runner.commands().begin() + before, runner.commands().end(), repair))
        << ::testing::PrintToString(runner.commands());
}

}  // namespace
