#include "installer/install/InstallDeb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/ReportErrorStream.h"
#include "common/base/error.h"
#include "common/packages/ExtCatalogPackage.h"
#include "common/packages/Package.h"
#include "common/progress/ProductsProgress.h"
#include "common/progress/Progress.h"
#include "common/repository/SourceSysDeb.h"
#include "common/system/fileops.h"
#include "installer/configurators/DebianAPTConfigurator.h"
#include "installer/install/CutJobFiles.h"
#include "installer/install/InstallerFactory.h"
#include "tests/installer/install/InstallerStandIns.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"

namespace {

const char* const kBase =
    "DEBIAN_FRONTEND=noninteractive LANG=C apt-get --assume-yes --show-upgraded --no-reinstall "
    "--no-install-recommends -o APT::Get::List-Cleanup=true -o Dpkg::options::=--force-confdef -o "
    "Dpkg::options::=--force-confold  -o APT::Get::AllowUnauthenticated=false -o "
    "Acquire::Retries=3  -t '*' ";

/// The simulation and the fetch of foo, after kBase.
const char kSimulation[] = " -o Dir::Log::Planner= --just-print install 'foo=1:2.0-3'";
const char kFetch[] = " -o APT::Status-Fd=1 --download-only install 'foo=1:2.0-3'";
const char kInstallRun[] = " -o APT::Status-Fd=1 install 'foo=1:2.0-3'";

class InstallDebTest : public InstallerTestBase {
  protected:
    InstallDebTest() {
        writeFile(dir.file("root/usr/bin/apt-get"), "");
        context.runner = &runner;
        context.root = dir.file("root");
        configurator.reset(new DebianAPTConfigurator(context, nullptr, &repository));
        settings.lockRetrySeconds = 0;
        settings.failureFlagFile = "/flag";
        foo.setType(Package::BUILD);
        tree.requested = {&foo};
        runner.answer(SourceSysDeb::kQueryCommand,
                      "Package: bash\nStatus: install ok installed\nArchitecture: amd64\n"
                      "Version: 5.2\n\n");
    }

    std::unique_ptr<Installer> make() {
        return createInstaller(*configurator, &repository, &tree, settings);
    }

    /// The installer, its progress registry holding foo and bar of release
    /// vexon-18 and baz of mail-1.
    std::unique_ptr<Installer> makeWithProgress() {
        std::unique_ptr<Installer> installer = make();
        ProductsProgress* progress = ProductsProgress::get_instance();
        EXPECT_NE(nullptr, progress);
        if (!progress) return installer;
        progress->add_product_package("vexon-18", "foo");
        progress->add_product_package("vexon-18", "bar");
        progress->add_product_package("mail-1", "baz");
        return installer;
    }

    /// After a package step of foo: vexon-18 is this far on, mail-1 only
    /// started.
    static void expectProgress(int vexon_percentage) {
        std::vector<ProductsProgress::ReleaseProgress> releases;
        ASSERT_TRUE(ProductsProgress::get_live_progress(releases));
        ASSERT_EQ(2u, releases.size());
        for (const auto& release : releases) {
            const bool vexon = release.release == "vexon-18";
            EXPECT_EQ(vexon ? ProductsProgress::IN_PROGRESS : ProductsProgress::STARTED,
                      release.status)
                << release.release;
            EXPECT_EQ(vexon ? vexon_percentage : 0, release.percentage) << release.release;
        }
    }

    SystemSpecificConfigurator::Context context;
    std::unique_ptr<DebianAPTConfigurator> configurator;
    Package foo{"foo", "1:2.0-3"};
};

TEST_F(InstallDebTest, ResolveAddsWhatAptAddsAndRemovesOnce) {
    runner.answer(
        std::string(kBase) + " -o Dir::Log::Planner= --just-print install 'foo=1:2.0-3' 2>&1",
        "NOTE: This is only a simulation!\n"
        "Inst libx (1.2-1 Debian:stable [amd64])\n"
        "Inst foo (1:2.0-3 localhost:stable [all])\n"
        "Remv oldpkg [0.9-1]\n"
        "Conf libx (1.2-1 Debian:stable [amd64])\n"
        "Conf foo (1:2.0-3 localhost:stable [all])\n"
        "Purg oldpkg [0.9-1]\n");
    std::unique_ptr<Installer> installer = make();
    const cpkgs_t& list = installer->resolve();
    ASSERT_EQ(3u, list.size());
    EXPECT_EQ(&foo, list[0]);
    EXPECT_STREQ("libx", list[1]->getName());
    EXPECT_EQ(Package::UPSTREAM, list[1]->getType());
    EXPECT_EQ("1.2-1", list[1]->getVersion().toString());
    EXPECT_EQ(Package::DUMMY, list[2]->getType());
    EXPECT_EQ("oldpkg", list[2]->getObsolete(0)->getName());
}

// apt-get names no architecture for a package of all architectures: what it
// adds of a build is the build's own package, whose component the report of
// components added by dependencies finds, not a package of the system.
TEST_F(InstallDebTest, ResolveAddsTheBuildsPackageOfAllArchitectures) {
    std::unique_ptr<Package> made(new Package("bar", "1.0-1"));
    made->setArch("all");
    made->setType(Package::BUILD);
    const Package* bar = repository.adoptPackage(std::move(made), nullptr);
    runner.answer(
        std::string(kBase) + " -o Dir::Log::Planner= --just-print install 'foo=1:2.0-3' 2>&1",
        "Inst bar (1.0-1 localhost:stable [all])\n"
        "Inst foo (1:2.0-3 localhost:stable [all])\n");
    std::unique_ptr<Installer> installer = make();
    const cpkgs_t& list = installer->resolve();
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(bar, list[1]);
}

// A removal the list asks for is not listed again when apt-get reports it,
// whichever side names the architecture.
TEST_F(InstallDebTest, ARemovalTheListHoldsIsNotAddedAgain) {
    struct Case {
        const char* listArch;  ///< the architecture of the list's remover
        const char* word;      ///< its word on apt-get's command line
        const char* aptLine;   ///< apt-get's report of the removal
    };
    const Case cases[] = {
        {"all", "'oldpkg:all-'", "Remv oldpkg [0.9-1]"},
        {"", "'oldpkg-'", "Remv oldpkg:amd64 [0.9-1]"},
        {"amd64", "'oldpkg:amd64-'", "Remv oldpkg:amd64 [0.9-1]"},
        {"", "'oldpkg-'", "Remv oldpkg [0.9-1]"},
    };
    for (const Case& c : cases) {
        Package* remover = repository.addRemoverFor("oldpkg", c.listArch);
        tree.requested = {&foo, remover};
        runner.answer(
            std::string(kBase) + " -o Dir::Log::Planner= --just-print install 'foo=1:2.0-3' " +
                c.word + " 2>&1",
            std::string("Inst foo (1:2.0-3 localhost:stable [all])\n") + c.aptLine + "\n");
        std::unique_ptr<Installer> installer = make();
        const cpkgs_t& list = installer->resolve();
        EXPECT_EQ(2u, list.size()) << c.listArch << " / " << c.aptLine;
    }
}

TEST_F(InstallDebTest, AFailedResolveReportsCommandOutputSourcesAndPackages) {
    const std::string command =
        std::string(kBase) + " -o Dir::Log::Planner= --just-print install 'foo=1:2.0-3'";
    runner.answer(command + " 2>&1", "E: Unable to locate package foo\n", 100);
    runner.answer("cat /etc/apt/sources.list 2>&1", "deb http://127.0.0.1/debian stable main\n");
    runner.answer("dpkg -l 2>&1", "ii  bash 5.2\n");
    std::unique_ptr<Installer> installer = make();
    try {
        installer->resolve();
        FAIL() << "the failure passed";
    } catch (const error& e) {
        EXPECT_EQ(error::DEPENDENCIES, e.e_class);
        EXPECT_NE(std::string::npos, e.message().find("failed to install the required packages"));
    }
    const std::string report = ReportErrorStream::takeReport();
    for (const std::string& part :
         {std::string("Apt failed to resolve packages:\n"), "Command line: " + command + "\n",
          std::string("Return code: 100\n"), std::string("Unable to locate package foo"),
          std::string("Sources list:\ndeb http://127.0.0.1/debian stable main"),
          std::string("Installed in system packages:\nii  bash 5.2")}) {
        EXPECT_NE(std::string::npos, report.find(part)) << part << "\nin:\n" << report;
    }
}

// A failed run quotes apt's first error line, names what dpkg left
// unfinished, and says the software may be inoperable only when dpkg may have
// changed something: apt-get that never got its lock, its packages or room
// for them left dpkg's database as it was, and says that no package changed.
TEST_F(InstallDebTest, ABusyLockIsRetriedAndOtherFailuresEndAtOnce) {
    const std::string command =
        std::string(kBase) + " -o APT::Status-Fd=1 install 'foo=1:2.0-3' 2>&1";
    const std::string configuring =
        "Package: foo\nStatus: install ok half-configured\nArchitecture: amd64\n"
        "Version: 1:2.0-3\n\nPackage: bash\nStatus: install ok installed\n"
        "Architecture: amd64\nVersion: 5.2\n\n";
    const std::string untouched =
        "Package: bash\nStatus: install ok installed\nArchitecture: amd64\nVersion: 5.2\n\n";
    const struct {
        const char* output;
        int code;
        std::size_t runs;  ///< of apt-get
        bool fails;
        std::string status;  ///< what dpkg-query lists before and after the run
        int state;
        const char* names;  ///< the unfinished packages the error names
        const char* cause;  ///< apt's line (and dpkg's) the error quotes
    } cases[] = {
        {"Setting up foo\n", 0, 1, false, "", 0, "", ""},
        {"E: Sub-process /usr/bin/dpkg returned an error code (1)\n", 100, 1, true, configuring,
         error::STATE_BROKEN, "foo 1:2.0-3 (half-configured)",
         "E: Sub-process /usr/bin/dpkg returned an error code (1)"},
        {"E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 7\n", 100, 31,
         true, untouched, error::STATE_STABLE, "",
         "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 7"},
        {"E: Failed to fetch http://127.0.0.1/pool/foo.deb  404  Not Found\n"
         "E: Unable to fetch some archives, maybe run apt-get update or try with "
         "--fix-missing?\n",
         100, 1, true, untouched, error::STATE_STABLE, "",
         "E: Failed to fetch http://127.0.0.1/pool/foo.deb  404  Not Found"},
        {"Get:1 http://127.0.0.1 foo 1:2.0-3 [1000 B]\n"
         "E: Failed to fetch http://127.0.0.1/pool/foo.deb  File has unexpected size (900 != "
         "1000). Mirror sync in progress? [IP: 127.0.0.1 80]\n"
         "   Hashes of expected file:\n    - SHA256:00ff\n"
         "E: Unable to fetch some archives, maybe run apt-get update or try with "
         "--fix-missing?\n",
         100, 1, true, untouched, error::STATE_STABLE, "",
         "E: Failed to fetch http://127.0.0.1/pool/foo.deb  File has unexpected size (900 != "
         "1000). Mirror sync in progress? [IP: 127.0.0.1 80]"},
        // The mirror stopped answering: what to do follows apt's words.
        {"E: Failed to fetch http://127.0.0.1:9/pool/foo.deb  Could not connect to 127.0.0.1:9 "
         "(127.0.0.1). - connect (111: Connection refused)\n"
         "E: Unable to fetch some archives, maybe run apt-get update or try with "
         "--fix-missing?\n",
         100, 1, true, untouched, error::STATE_STABLE, "",
         "E: Failed to fetch http://127.0.0.1:9/pool/foo.deb  Could not connect to 127.0.0.1:9 "
         "(127.0.0.1). - connect (111: Connection refused)\n"
         "The mirror http://127.0.0.1:9 stopped answering while the packages were downloaded. "
         "Make sure that it answers again, then run the installation again."},
        {"W: Some warning\nE: You don't have enough free space in /var/cache/apt/archives/.\n", 100,
         1, true, untouched, error::STATE_STABLE, "",
         "E: You don't have enough free space in /var/cache/apt/archives/."},
        // dpkg rolled its unpack back; apt says only that dpkg failed, dpkg
        // says why.
        {"Unpacking foo (1:2.0-3) ...\n"
         "dpkg: error processing archive /var/cache/apt/archives/foo.deb (--unpack):\n"
         " cannot copy extracted data for './usr/foo' to '/usr/foo.dpkg-new': failed to write "
         "(No space left on device)\n"
         "Errors were encountered while processing:\n /var/cache/apt/archives/foo.deb\n"
         "E: Sub-process /usr/bin/dpkg returned an error code (1)\n",
         100, 1, true, untouched, error::STATE_STABLE, "",
         "E: Sub-process /usr/bin/dpkg returned an error code (1)\n"
         "dpkg: error processing archive /var/cache/apt/archives/foo.deb (--unpack):\n"
         " cannot copy extracted data for './usr/foo' to '/usr/foo.dpkg-new': failed to write "
         "(No space left on device)"},
        // dpkg told nothing of its packages before the run: the same failure
        // is then never taken to have left them as they were.
        {"E: Failed to fetch http://127.0.0.1/pool/foo.deb  404  Not Found\n", 100, 1, true, "",
         error::STATE_BROKEN, "",
         "E: Failed to fetch http://127.0.0.1/pool/foo.deb  404  Not Found"},
    };
    for (const auto& c : cases) {
        RecordingCommandRunner local;
        local.answer(command, c.output, c.code);
        local.answer(SourceSysDeb::kQueryCommand, c.status);
        context.runner = &local;
        configurator.reset(new DebianAPTConfigurator(context, nullptr, &repository));
        std::unique_ptr<Installer> installer = make();
        cpkgs_t list{&foo};
        bool failed = false;
        try {
            installer->installPackages(list);
        } catch (const error& e) {
            failed = true;
            EXPECT_EQ(0u, e.message().find("An error occurred on attempt to install packages.\n" +
                                           std::string(c.cause) + "\n"))
                << e.message();
            EXPECT_EQ(error::PACKAGES, e.e_class);
            EXPECT_EQ(c.state, e.e_state) << c.output;
            const bool unchanged = c.state == error::STATE_STABLE;
            EXPECT_EQ(unchanged, e.hasMark(error::PACKAGES_UNCHANGED)) << c.output;
            EXPECT_EQ(unchanged, e.report().find("No package was changed.") != std::string::npos)
                << e.report();
            EXPECT_EQ(std::string::npos, e.report().find("Not all packages were installed"))
                << e.report();
            EXPECT_EQ(std::string::npos, e.message().find("Hashes of expected file"))
                << e.message();
            if (*c.names) {
                EXPECT_NE(std::string::npos,
                          e.message().find(format_message("err_packages_unfinished", c.names)))
                    << e.message();
            } else {
                EXPECT_EQ(std::string::npos, e.message().find("not completely installed"))
                    << e.message();
            }
        }
        EXPECT_EQ(c.fails, failed) << c.output;
        // dpkg's database is read before the run (nothing read it earlier),
        // and once after a failure.
        const std::size_t queries = 1 + (c.fails ? 1 : 0);
        EXPECT_EQ(c.runs + queries, local.commands().size()) << c.output;
    }
    const std::string report = ReportErrorStream::takeReport();
    EXPECT_NE(std::string::npos, report.find("Apt failed to install packages:\n"));
    EXPECT_NE(std::string::npos, report.find("Return code: 100\n"));
}

// apt-get takes a package that dpkg left half installed in the version the
// list asks for (a run cut in its unpack) for installed: it is reinstalled.
// So is one whose selection is removal (a removal cut while its files went)
// that the list asks for again, and one that dpkg flags to be installed
// again while it is still wanted (held too). One only unpacked there is configured by a
// plain install, and one half installed in another version is never
// reinstalled (apt-get has no file for it).
TEST_F(InstallDebTest, OnlyAPackageHalfInstalledInTheVersionAskedForIsReinstalled) {
    const struct {
        const char* status;
        const char* version;
        bool reinstalled;
    } cases[] = {
        {"install reinstreq half-installed", "1:2.0-3", true},
        {"install ok half-installed", "1:2.0-3", true},
        // Flagged to be installed again while still wanted, held or not.
        {"install reinstreq unpacked", "1:2.0-3", true},
        {"hold reinstreq unpacked", "1:2.0-3", true},
        {"deinstall reinstreq unpacked", "1:2.0-3", false},
        {"install ok unpacked", "1:2.0-3", false},
        {"deinstall reinstreq half-installed", "1:2.0-3", true},
        {"deinstall ok half-configured", "1:2.0-3", false},
        {"install reinstreq half-installed", "1:1.0-1", false},
        {"install ok installed", "1:2.0-3", false},
    };
    // A package dpkg does not know comes first: the look goes on past it.
    Package bar("bar", "1.0-1");
    for (const auto& c : cases) {
        const std::string row = std::string(c.status) + " " + c.version;
        RecordingCommandRunner local;
        for (const char* verb : {" install", " install --reinstall"})
            local.answer(
                std::string(kBase) + " -o APT::Status-Fd=1" + verb + " 'bar' 'foo=1:2.0-3' 2>&1",
                "Setting up foo\n");
        local.answer(SourceSysDeb::kQueryCommand,
                     std::string("Package: foo\nStatus: ") + c.status +
                         "\nArchitecture: amd64\nVersion: " + c.version +
                         "\n\nPackage: bash\nStatus: install ok installed\nArchitecture: "
                         "amd64\nVersion: 5.2\n\n");
        // What the run read of dpkg's database when it began.
        SourceSysDeb(&repository, local).readSystemPackagesBrief();
        context.runner = &local;
        configurator.reset(new DebianAPTConfigurator(context, nullptr, &repository));
        std::unique_ptr<Installer> installer = make();
        cpkgs_t list{&bar, &foo};
        // The stand-in's dpkg still lists foo unfinished after the run, which
        // the step reports: only the command it ran matters here.
        try {
            installer->installPackages(list);
        } catch (const error&) {
        }
        ASSERT_FALSE(local.commands().empty()) << row;
        bool reinstalled = false;
        for (const std::string& command : local.commands())
            if (command.find("--reinstall") != std::string::npos) reinstalled = true;
        EXPECT_EQ(c.reinstalled, reinstalled) << row;
    }
}

// apt-get may end with 0 and leave a package it had to finish unfinished:
// the run then fails and names it. Once dpkg lists it installed, it passes.
// A run is done only when dpkg shows each product package of its list at
// the version the list holds: one apt-get left at another version, or never
// installed, keeps it from success, named with the command that finishes
// the job.
TEST_F(InstallDebTest, ARunIsDoneOnlyWhenDpkgShowsItsListAtItsVersions) {
    const struct {
        const char* foo;   ///< foo's record once the package step ended, or none
        const char* left;  ///< what the error names, or null for none
    } rows[] = {
        {"Version: 1:2.0-3\n", nullptr},
        {"Version: 1:1.0-1\n", "foo 1:1.0-1 (1:2.0-3 expected)"},
        {nullptr, "foo 1:2.0-3 (not installed)"},
    };
    JobRecord job;
    job.operation = "add";
    job.product = "vexon";
    job.release = "vexon-18.0";
    job.added = {"webmail"};
    // Without a job of its own (nothing to name), no command is named.
    for (const bool named : {true, false}) {
        for (const auto& row : rows) {
            settings.job = named ? job : JobRecord();
            RecordingCommandRunner local;
            local.answer(SourceSysDeb::kQueryCommand,
                         std::string(row.foo ? std::string("Package: foo\nStatus: install ok "
                                                           "installed\nArchitecture: amd64\n") +
                                                   row.foo + "\n"
                                             : "") +
                             "Package: bash\nStatus: install ok installed\nArchitecture: amd64\n"
                             "Version: 5.2\n\n");
            context.runner = &local;
            configurator.reset(new DebianAPTConfigurator(context, nullptr, &repository));
            std::unique_ptr<Installer> installer = make();
            installer->getPackages().push_back(&foo);
            std::string said;
            try {
                installer->checkTarget();
            } catch (const error& e) {
                said = e.message();
            }
            if (!row.left) {
                EXPECT_EQ("", said) << row.left;
                continue;
            }
            EXPECT_NE(std::string::npos,
                      said.find(format_message("err_packages_off_target", row.left)))
                << said;
            EXPECT_EQ(named,
                      said.find("Run 'deckwright add vexon --components webmail' to finish it.") !=
                          std::string::npos)
                << said;
            EXPECT_EQ(named, said.find("Run '") != std::string::npos) << said;
        }
    }
}

TEST_F(InstallDebTest, APackageLeftUnfinishedByASuccessfulAptGetFailsTheRun) {
    const auto listing = [](const std::string& status) {
        return "Package: foo\nStatus: " + status +
               "\nArchitecture: amd64\nVersion: 1:2.0-3\n\nPackage: bash\nStatus: install ok "
               "installed\nArchitecture: amd64\nVersion: 5.2\n\n";
    };
    // What the run read of dpkg's database when it began: foo half-configured.
    RecordingCommandRunner reader;
    reader.answer(SourceSysDeb::kQueryCommand, listing("install ok half-configured"));
    SourceSysDeb(&repository, reader).readSystemPackagesBrief();
    const struct {
        const char* after;  ///< foo's status once apt-get ended with 0
        const char* left;   ///< what the error names, or null for no error
    } rows[] = {
        {"install ok half-configured", "foo 1:2.0-3 (half-configured)"},
        {"install ok unpacked", "foo 1:2.0-3 (unpacked)"},
        {"install ok installed", nullptr},
    };
    for (const auto& row : rows) {
        RecordingCommandRunner local;
        for (const char* verb : {" install", " install --reinstall"})
            local.answer(std::string(kBase) + " -o APT::Status-Fd=1" + verb + " 'foo=1:2.0-3' 2>&1",
                         "Setting up foo\n");
        local.answer(SourceSysDeb::kQueryCommand, listing(row.after));
        context.runner = &local;
        configurator.reset(new DebianAPTConfigurator(context, nullptr, &repository));
        std::unique_ptr<Installer> installer = make();
        cpkgs_t list{&foo};
        std::string said;
        try {
            installer->installPackages(list);
        } catch (const error& e) {
            said = e.message();
        }
        if (row.left) {
            EXPECT_NE(std::string::npos,
                      said.find(format_message("err_packages_unfinished", row.left)))
                << row.after << ": " << said;
        } else {
            EXPECT_EQ("", said) << row.after;
        }
    }
    ReportErrorStream::takeReport();
}

// dpkg's own database tells when a run was cut in its package step, flag or
// not (a run that could not write its flag): a package it holds unfinished,
// or its journal of updates not yet taken in. Then "dpkg --configure -a"
// runs before anything else; a package of the product still unfinished
// after it stops even a run with nothing to change.
TEST_F(InstallDebTest, DpkgsDatabaseTellsTheRepairFlagOrNot) {
    repository.addPackage(&foo, nullptr);
    const auto listing = [](const char* package, const char* status) {
        return std::string("Package: ") + package + "\nStatus: " + status +
               "\nArchitecture: amd64\nVersion: 1.0\n\nPackage: bash\nStatus: install ok "
               "installed\nArchitecture: amd64\nVersion: 5.2\n\n";
    };
    const struct {
        const char* what;
        const char* package;
        const char* status;
        const char* journal;  ///< a file of dpkg's journal, or null
        bool flag;
        bool repaired;
        bool refused;
    } rows[] = {
        {"nothing unfinished", "bar", "install ok installed", nullptr, false, false, false},
        {"dpkg's temporary file", "bar", "install ok installed", "tmp.i", false, false, false},
        {"the operator's package half-configured", "bar", "install ok half-configured", nullptr,
         false, true, false},
        {"an update in the journal", "bar", "install ok installed", "0000", false, true, false},
        {"the product's package half-installed", "foo", "install reinstreq half-installed",
         nullptr, false, true, true},
        {"the flag", "bar", "install ok installed", nullptr, true, true, false},
    };
    for (const auto& row : rows) {
        TempDir root;
        writeFile(root.file("usr/bin/apt-get"), "");
        if (row.journal) writeFile(root.file(std::string("var/lib/dpkg/updates/") + row.journal), "");
        if (row.flag) writeFile(root.file("flag"), "");
        RecordingCommandRunner local;
        local.answer(SourceSysDeb::kQueryCommand, listing(row.package, row.status));
        local.answer("dpkg --configure -a 2>&1", "");
        context.runner = &local;
        context.root = root.path();
        configurator.reset(new DebianAPTConfigurator(context, nullptr, &repository));
        bool refused = false;
        try {
            EXPECT_EQ(row.flag, make()->completeInterruptedRun()) << row.what;
        } catch (const error& e) {
            refused = true;
            EXPECT_NE(std::string::npos, e.message().find("foo 1.0 (half-installed)"))
                << row.what << ": " << e.message();
        }
        EXPECT_EQ(row.refused, refused) << row.what;
        const std::vector<std::string>& ran = local.commands();
        EXPECT_EQ(row.repaired ? 1 : 0,
                  std::count(ran.begin(), ran.end(), std::string("dpkg --configure -a 2>&1")))
            << row.what;
    }
}

TEST_F(InstallDebTest, DowngradesAreLeftToApt) {
    Package newer("foo", "1:3.0-1");
    newer.setType(Package::SYSTEM);
    repository.addPackage(&newer, nullptr);
    std::unique_ptr<Installer> installer = make();
    installer->getPackages().push_back(&foo);
    EXPECT_NO_THROW(installer->checkPackageSet());
}

/// An APT configurator that takes the download proxy without configuring.
class ProxiedApt : public DebianAPTConfigurator {
  public:
    using DebianAPTConfigurator::DebianAPTConfigurator;
    void takeProxy() { exportHttpProxy(); }
};

TEST_F(InstallDebTest, AptGetGetsTheProxyOfTheConfiguratorInItsEnvironment) {
    context.proxy.host = "proxy.example";
    context.proxy.port = 3128;
    ProxiedApt apt(context, nullptr, &repository);
    apt.takeProxy();
    runner.answer(std::string(kBase) + " -o APT::Status-Fd=1 install 'foo=1:2.0-3' 2>&1", "");
    std::unique_ptr<Installer> installer = createInstaller(apt, &repository, &tree, settings);
    cpkgs_t list{&foo};
    installer->installPackages(list);
    ASSERT_EQ(2u, runner.environments().size()) << "dpkg's database, then apt-get";
    bool proxied = false;
    for (const auto& variable : runner.environments().back()) {
        if (variable.first == "http_proxy") {
            proxied = variable.second.find("proxy.example:3128") != std::string::npos;
        }
    }
    EXPECT_TRUE(proxied);
}

TEST_F(InstallDebTest, NeedsTheAptConfiguratorAndAptGet) {
    writeFile(dir.file("other/usr/bin/true"), "");
    context.root = dir.file("other");
    DebianAPTConfigurator without_apt(context, nullptr, &repository);
    try {
        createInstaller(without_apt, &repository, &tree, settings);
        FAIL() << "no apt-get was accepted";
    } catch (const error& e) {
        EXPECT_NE(std::string::npos, e.message().find("'apt' utility was not found"));
    }
}

// The installer keeps its failure flag below the configurator's root,
// where the later runs' checks (CutJobFiles of that root) look for it.
TEST_F(InstallDebTest, KeepsTheFailureFlagBelowTheConfiguratorsRoot) {
    writeFile(dir.file("root/usr/bin/apt-get"), "");
    context.root = dir.file("root");
    settings.failureFlagFile = dir.file("state/failure.flag");
    DebianAPTConfigurator apt(context, nullptr, &repository);
    std::unique_ptr<Installer> installer = createInstaller(apt, &repository, &tree, settings);
    EXPECT_FALSE(installer->processInstallationFailureFlag(true));
    EXPECT_TRUE(CutJobFiles(context.root, settings.failureFlagFile).flagged());
    EXPECT_FALSE(fileops::exists(settings.failureFlagFile)) << "not outside the root";
}

// The web wizard's gauge follows dpkg through the package step: a package
// unpacked is two thirds done, one set up is done.
TEST_F(InstallDebTest, ThePackageStepMovesTheProgressOfEachPackage) {
    runner.answer(std::string(kBase) + " -o APT::Status-Fd=1 install 'foo=1:2.0-3' 2>&1",
                  "Selecting previously unselected package foo.\n"
                  "Unpacking foo (1:2.0-3) ...\n"
                  "Unpacking bar:amd64 (1.0) ...\n"
                  "Setting up foo (1:2.0-3) ...\n"
                  "Setting up other (1.0) ...\n");
    std::unique_ptr<Installer> installer = makeWithProgress();
    cpkgs_t list{&foo};
    installer->installPackages(list);
    // foo set up (3 of 3), bar unpacked (2 of 3); baz untouched.
    expectProgress(83);
}

// apt-get's status channel shares the output's pipe: its records move the
// gauge on through the downloads and dpkg's steps, and leave the output as
// the operator would read it, also where one cut a line written in pieces;
// in the install run that a stop never cuts, and in the fetch before it.
TEST_F(InstallDebTest, TheStatusChannelMovesTheProgressOnAndStaysOutOfTheOutput) {
    const char* const output =
        "dlstatus:1:0:Retrieving file 1 of 2\n"
        "Get:1 http://127.0.0.1/ ./ foo 1:2.0-3 [894 B]\n"
        "dlstatus:2:50:Retrieving file 2 of 2\n"
        "(Reading database ... 5%pmstatus:bar:amd64:20:Preparing bar\n"
        "\r(Reading database ... 6 files and directories currently installed.)\n"
        "pmstatus:bar:amd64:40:Unpacking bar (amd64)\n"
        "Setting up other (1.0) ...\n"
        "E: the run failed\n";
    for (const bool fetch : {false, true}) {
        runner.answer(std::string(kBase) + " -o APT::Status-Fd=1 install 'foo=1:2.0-3' 2>&1",
                      output, 100);
        runner.answer(std::string(kBase) + kFetch + " 2>&1", output, 100);
        runner.answer(SourceSysDeb::kQueryCommand, "");
        runner.answer(std::string(kBase) + kSimulation + " 2>&1", "");
        std::unique_ptr<Installer> installer = makeWithProgress();
        cpkgs_t list{&foo};
        ReportErrorStream::takeReport();
        if (fetch) {
            installer->resolve();
            EXPECT_THROW(installer->fetchPackages(), error);
        } else {
            EXPECT_THROW(installer->installPackages(list), error);
        }
        // foo, of the run, half way through its download (a sixth), bar
        // unpacked (2 of 3); baz is none of the run's.
        expectProgress(41);
        const std::string report = ReportErrorStream::takeReport();
        EXPECT_NE(std::string::npos,
                  report.find("Output:\nGet:1 http://127.0.0.1/ ./ foo 1:2.0-3 [894 B]\n"
                              "(Reading database ... 5%\r(Reading database ... 6 files and "
                              "directories currently installed.)\nSetting up other (1.0) ...\n"
                              "E: the run failed\n"))
            << report;
        EXPECT_EQ(std::string::npos, report.find("status:")) << report;
        EXPECT_NE(std::string::npos, report.find(fetch ? "Apt failed to download packages:\n"
                                                       : "Apt failed to install packages:\n"))
            << report;
    }
}

/// A recording runner whose dpkg-query lists other states once a given
/// command line has started: what that run of apt-get left.
class ChangingDpkg : public RecordingCommandRunner {
  public:
    std::unique_ptr<RunningCommand> startWith(const std::string& command,
                                              const Environment& variables) override {
        std::unique_ptr<RunningCommand> started =
            RecordingCommandRunner::startWith(command, variables);
        if (command == changingRun) answer(SourceSysDeb::kQueryCommand, statesAfter);
        return started;
    }
    std::string changingRun;
    std::string statesAfter;
};

// A whole installation reads dpkg's database once before its fetch (is a
// run to be repaired?) and once after its package step (is anything left
// unfinished?), and between them only where a run of dpkg changed it since
// the last read: the states before a run of apt-get that failed come from
// the read the step made already. Whether the failed run changed anything
// is told by its status channel (no step of dpkg's: nothing) and, once dpkg
// began, by the states before and after it.
TEST_F(InstallDebTest, DpkgsDatabaseIsReadOnceForEachStep) {
    Package boot("boot", "1.0");
    boot.setType(Package::BUILD);
    const std::string bash =
        "Package: bash\nStatus: install ok installed\nArchitecture: amd64\nVersion: 5.2\n\n";
    const std::string bootInstalled =
        bash + "Package: boot\nStatus: install ok installed\nArchitecture: all\nVersion: 1.0\n\n";
    const std::string fooInstalled =
        bash + "Package: foo\nStatus: install ok installed\nArchitecture: all\nVersion: 1:2.0-3\n\n";
    const std::string bootAndFooInstalled =
        bootInstalled + "Package: foo\nStatus: install ok installed\nArchitecture: all\nVersion: 1:2.0-3\n\n";
    const char* const installed =
        "pmstatus:dpkg-exec:0:Running dpkg\npmstatus:boot:50:Installing boot\n";
    const char* const rolledBack =
        "pmstatus:dpkg-exec:0:Running dpkg\npmstatus:foo:20:Preparing foo\n"
        "pmerror:/var/cache/apt/archives/foo.deb:40:cannot copy extracted data for './usr/foo' "
        "to '/usr/foo.dpkg-new': failed to write (No space left on device)\n"
        "E: Sub-process /usr/bin/dpkg returned an error code (1)\n";
    const char* const notFetched = "E: Failed to fetch http://127.0.0.1/pool/foo.deb  404  Not Found\n";
    const struct {
        const char* what;
        bool bootstrapper;
        const char* bootRun;   ///< the output of the bootstrapper's run
        const char* mainRun;   ///< the output of the package step's run
        int mainCode;
        const std::string* changedBy;  ///< the states after the run that changes them
        bool byBootstrapper;           ///< that run: the bootstrapper's, else the step's
        std::size_t reads;
        const char* told;  ///< what the error says, or null for success
    } rows[] = {
        {"no bootstrapper", false, "", "pmstatus:foo:50:Installing foo\n", 0, &fooInstalled,
         false, 2, nullptr},
        {"the bootstrapper installed", true, installed, "", 0, &bootAndFooInstalled, true, 3,
         nullptr},
        {"the bootstrapper installed already", true, "boot is already the newest version\n", "",
         0, &bootAndFooInstalled, false, 2, nullptr},
        {"no file fetched: dpkg never began", false, "", notFetched, 100, nullptr, false, 2,
         "\nNo package was changed.\n"},
        {"dpkg rolled its unpack back", false, "", rolledBack, 100, nullptr, false, 2,
         "\nNo package was changed.\n"},
        {"dpkg changed a package, then failed", false, "", rolledBack, 100, &fooInstalled, false,
         2, "\nAttention! Your software might be inoperable.\n"},
        {"the bootstrapper installed, then dpkg rolled back", true, installed, rolledBack, 100,
         &bootInstalled, true, 3,
         "\nOnly the bootstrapper was installed (boot 1.0); no other package was changed.\n"},
    };
    for (const auto& row : rows) {
        const std::string words = row.bootstrapper ? " 'boot=1.0' 'foo=1:2.0-3'" : " 'foo=1:2.0-3'";
        const std::string bootRun = std::string(kBase) + " -o APT::Status-Fd=1 install 'boot=1.0' 2>&1";
        const std::string mainRun = std::string(kBase) + " -o APT::Status-Fd=1 install" + words + " 2>&1";
        // The flag of a row whose run changed packages would have the next
        // row repair them first.
        std::remove(dir.file("root/flag").c_str());
        ChangingDpkg local;
        local.answer(std::string(kBase) + " -o Dir::Log::Planner= --just-print install" + words +
                         " 2>&1",
                     "");
        local.answer(std::string(kBase) + " -o APT::Status-Fd=1 --download-only install" + words +
                         " 2>&1",
                     "");
        local.answer(bootRun, row.bootRun);
        local.answer(mainRun, row.mainRun, row.mainCode);
        local.answer(SourceSysDeb::kQueryCommand, bash);
        if (row.changedBy) {
            local.changingRun = row.byBootstrapper ? bootRun : mainRun;
            local.statesAfter = *row.changedBy;
        }
        context.runner = &local;
        configurator.reset(new DebianAPTConfigurator(context, nullptr, &repository));
        tree.bootstrapper.clear();
        if (row.bootstrapper) tree.bootstrapper = {&boot};
        std::unique_ptr<Installer> installer = make();
        installer->resolve();
        std::string told;
        try {
            installer->install();
        } catch (const error& e) {
            told = "\n" + e.report();
        }
        if (row.told) {
            EXPECT_NE(std::string::npos, told.find(row.told)) << row.what << told;
        } else {
            EXPECT_EQ("", told) << row.what;
        }
        EXPECT_EQ(row.reads, std::size_t(std::count(local.commands().begin(), local.commands().end(),
                                                     std::string(SourceSysDeb::kQueryCommand))))
            << row.what << "\n" << ::testing::PrintToString(local.commands());
        ReportErrorStream::takeReport();
    }
}

// apt-get fetches the files with the install run's command line and
// "--download-only", again while dpkg's lock is busy. A failure says what
// the install run's would (apt's words, the mirror that stopped answering)
// and that no package was changed, which a download-only run never does,
// without asking dpkg; a list that only removes fetches nothing. The
// operator sees apt's fetch lines, but not its closing line of a
// download-only run: the installation goes on after it.
TEST_F(InstallDebTest, AFailedFetchSaysWhatTheInstallRunWouldAndThatNoPackageChanged) {
    const std::string command = std::string(kBase) + kFetch + " 2>&1";
    const struct {
        const char* output;
        int code;
        std::size_t runs;   ///< of apt-get --download-only
        const char* cause;  ///< apt's line the error quotes; null: the fetch succeeds
    } cases[] = {
        {"Get:1 http://127.0.0.1 foo 1:2.0-3 [1000 B]\nDownload complete and in download only "
         "mode\n",
         0, 1, nullptr},
        {"E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 7\n", 100, 31,
         "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 7"},
        {"E: Failed to fetch http://127.0.0.1/pool/foo.deb  404  Not Found\n"
         "E: Unable to fetch some archives, maybe run apt-get update or try with "
         "--fix-missing?\n",
         100, 1, "E: Failed to fetch http://127.0.0.1/pool/foo.deb  404  Not Found"},
        {"E: Failed to fetch http://127.0.0.1:9/pool/foo.deb  Could not connect to 127.0.0.1:9 "
         "(127.0.0.1). - connect (111: Connection refused)\n",
         100, 1,
         "E: Failed to fetch http://127.0.0.1:9/pool/foo.deb  Could not connect to 127.0.0.1:9 "
         "(127.0.0.1). - connect (111: Connection refused)\n"
         "The mirror http://127.0.0.1:9 stopped answering while the packages were downloaded. "
         "Make sure that it answers again, then run the installation again."},
        {"E: You don't have enough free space in /var/cache/apt/archives/.\n", 100, 1,
         "E: You don't have enough free space in /var/cache/apt/archives/."},
    };
    for (const auto& c : cases) {
        RecordingCommandRunner local;
        local.answer(std::string(kBase) + kSimulation + " 2>&1", "");
        local.answer(command, c.output, c.code);
        context.runner = &local;
        configurator.reset(new DebianAPTConfigurator(context, nullptr, &repository));
        std::unique_ptr<Installer> installer = make();
        installer->resolve();
        ReportErrorStream::takeReport();
        try {
            // What the operator's console shows of the fetch.
            const int console = Log::console_level;
            Log::console_level = Log::OPERATOR;
            ::testing::internal::CaptureStderr();
            try {
                installer->fetchPackages();
            } catch (...) {
                ::testing::internal::GetCapturedStderr();
                Log::console_level = console;
                throw;
            }
            const std::string shown = ::testing::internal::GetCapturedStderr();
            Log::console_level = console;
            EXPECT_EQ(nullptr, c.cause) << c.output;
            EXPECT_NE(std::string::npos, shown.find("Get:1 http://127.0.0.1 foo")) << shown;
            EXPECT_EQ(std::string::npos, shown.find("download only mode")) << shown;
        } catch (const error& e) {
            EXPECT_NE(nullptr, c.cause) << c.output;
            EXPECT_EQ(0u, e.message().find("An error occurred on attempt to install packages.\n" +
                                           std::string(c.cause ? c.cause : "") + "\n"))
                << e.message();
            EXPECT_EQ(error::PACKAGES, e.e_class);
            EXPECT_EQ(error::STATE_STABLE, e.e_state);
            EXPECT_TRUE(e.hasMark(error::PACKAGES_UNCHANGED));
            EXPECT_NE(std::string::npos, e.report().find("No package was changed.")) << e.report();
            EXPECT_NE(std::string::npos,
                      ReportErrorStream::takeReport().find("Apt failed to download packages:\n"));
        }
        // The simulation, then only the fetch's runs.
        EXPECT_EQ(1 + c.runs, local.commands().size()) << c.output;
        for (std::size_t i = 1; i < local.commands().size(); ++i)
            EXPECT_EQ(command, local.commands()[i]);
    }
    // Nothing to fetch for a list that only removes.
    RecordingCommandRunner local;
    local.answer(std::string(kBase) + " -o Dir::Log::Planner= --just-print install 'gone-' 2>&1",
                 "");
    context.runner = &local;
    configurator.reset(new DebianAPTConfigurator(context, nullptr, &repository));
    tree.requested = {repository.addRemoverFor("gone", "")};
    std::unique_ptr<Installer> installer = make();
    installer->resolve();
    installer->fetchPackages();
    EXPECT_EQ(1u, local.commands().size()) << ::testing::PrintToString(local.commands());
    // Nor for one that only adds an extension, which apt-get never sees.
    ExtCatalogPackage wiki("ext-wiki");
    tree.requested = {&wiki};
    local.answer(std::string(kBase) + " -o Dir::Log::Planner= --just-print install 2>&1", "");
    installer = make();
    installer->resolve();
    installer->fetchPackages();
    EXPECT_EQ(2u, local.commands().size()) << ::testing::PrintToString(local.commands());
}

// An apt-get run that cannot be started says so before the runner's words,
// in the install run and in the fetch.
TEST_F(InstallDebTest, AnAptGetThatCannotStartIsNamed) {
    for (const bool fetch : {false, true}) {
        RecordingCommandRunner local;
        local.answer(std::string(kBase) + kSimulation + " 2>&1", "");
        local.answer(SourceSysDeb::kQueryCommand, "");
        local.refuseToStart(std::string(kBase) + (fetch ? kFetch : kInstallRun) + " 2>&1");
        context.runner = &local;
        configurator.reset(new DebianAPTConfigurator(context, nullptr, &repository));
        std::unique_ptr<Installer> installer = make();
        installer->resolve();
        try {
            if (fetch) {
                installer->fetchPackages();
            } else {
                cpkgs_t list{&foo};
                installer->installPackages(list);
            }
            ADD_FAILURE() << "a run that never started passed";
        } catch (const error& e) {
            EXPECT_EQ(0u, e.message().find(Messages().get("err_deb_inst_exec") +
                                           "\nCan't start the command (canned)"))
                << e.message();
        }
        const std::string report = ReportErrorStream::takeReport();
        EXPECT_NE(std::string::npos, report.find("Return code: -1\n")) << report;
    }
}

// A stop ends the fetch at once (the install run after it, which a stop
// never cuts, is not started): the run ends as interrupted.
TEST_F(InstallDebTest, AStopEndsTheFetch) {
    runner.answer(std::string(kBase) + kSimulation + " 2>&1", "");
    runner.answer(std::string(kBase) + kFetch + " 2>&1",
                  "Get:1 http://127.0.0.1 foo 1:2.0-3 [1000 B]\n"
                  "Download complete and in download only mode\n");
    std::unique_ptr<Installer> installer = make();
    installer->resolve();
    Progress::request_stop(SIGINT);
    EXPECT_THROW(installer->fetchPackages(), Progress::Interrupted);
}

}  // namespace
