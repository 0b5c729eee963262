// The reader of the installed RPM packages, against the real rpm over a
// database built for the test from tiny packages (rpmbuild, then
// rpm --justdb). In a mount namespace of the test's own, that database lies
// over /var/lib/rpm and rpm is configured to read it there, as on an RPM
// system; the machine's own configuration and databases stay untouched.
#include "common/repository/SourceSysRPM.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "common/base/Messages.h"
#include "common/base/StringPool.h"
#include "common/packages/DependencyLogical.h"
#include "common/packages/RPMPackage.h"
#include "common/packages/Version.h"
#include "common/repository/SourceSysDeb.h"
#include "common/system/POpen.h"
#include "common/system/SystemCommandRunner.h"
#include "common/text/TextEscape.h"
#include "tests/common/repository/RepositoryTestSupport.h"
#include "tests/support/PrivateMounts.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"

namespace {

/// Builds the test packages once per test process and a database of them.
class RpmDatabase {
  public:
    RpmDatabase() {
        boost::filesystem::create_directories(dir_.file("top"));
        boost::filesystem::create_directories(dir_.file("tmp"));
        const std::string header = "Summary: test\nLicense: MIT\n%global debug_package %{nil}\n";
        const std::string body = "%description\ntest\n%files\n";
        dir_.write("alpha.spec", "Name: alpha\nVersion: 1.0\nRelease: 1\nBuildArch: noarch\n" +
                                     header + "Provides: /opt/alpha/bin/tool\n" +
                                     "Provides: alpha-api = 2\n" + body);
        dir_.write("beta.spec", "Name: beta\nEpoch: 2\nVersion: 3.4\nRelease: 5\n" + header + body);
        dir_.write("gamma.spec", "Name: gamma\nEpoch: 0\nVersion: 1.2\nRelease: 1\n" + header +
                                     "Provides: gamma-feature\n" + body);
        build("alpha.spec", "noarch");
        build("beta.spec", "x86_64");
        build("beta.spec", "i686");
        build("gamma.spec", "x86_64");
        run("rpm --dbpath " + shell_quote(database()) + " -i --justdb --nodeps --ignorearch " +
            shell_quote(dir_.file("top")) + "/RPMS/*/*.rpm");
        writeFile(dir_.file("macros/macros.dbpath"), "%_dbpath /var/lib/rpm\n");
    }

    std::string database() const { return dir_.file("db"); }

    /// A database with the packages above and what a cut transaction
    /// leaves, beside what is installed side by side by design: delta in
    /// two versions of x86_64; kernel-core (an "install only" package) in
    /// two versions; epsilon in one version of x86_64 and another of i686.
    /// Built on first use.
    std::string unfinishedDatabase() {
        const std::string db = dir_.file("db-unfinished");
        if (boost::filesystem::exists(db)) return db;
        const std::string header = "Summary: test\nLicense: MIT\n%global debug_package %{nil}\n";
        const std::string body = "%description\ntest\n%files\n";
        const struct {
            const char* name;
            const char* version;
            const char* arch;
            const char* extra;
        } packages[] = {
            {"delta", "1.0", "x86_64", ""},
            {"delta", "1.1", "x86_64", ""},
            {"kernel-core", "5.1", "x86_64", "Provides: installonlypkg(kernel)\n"},
            {"kernel-core", "5.2", "x86_64", "Provides: installonlypkg(kernel)\n"},
            {"epsilon", "1.0", "x86_64", ""},
            {"epsilon", "1.1", "i686", ""},
        };
        run("cp -a " + shell_quote(database()) + " " + shell_quote(db));
        for (const auto& p : packages) {
            const std::string spec = std::string(p.name) + "-" + p.version + ".spec";
            dir_.write(spec, std::string("Name: ") + p.name + "\nVersion: " + p.version +
                                 "\nRelease: 1\n" + header + p.extra + body);
            build(spec, p.arch, "top-unfinished");
            // One at a time, as each transaction of its own left it.
            run("rpm --dbpath " + shell_quote(db) +
                " -i --justdb --nodeps --force --ignorearch " +
                shell_quote(dir_.file("top-unfinished")) + "/RPMS/" + p.arch + "/" + p.name +
                "-" + p.version + "-1." + p.arch + ".rpm");
        }
        return db;
    }
    std::string macros() const { return dir_.file("macros"); }

    /// Runs a command; a failure ends the test run with its output.
    static void run(const std::string& command) {
        std::ostringstream output;
        const int code = exec_command(command, false, false, &output, &output);
        if (code != 0) throw std::runtime_error(command + " failed:\n" + output.str());
    }

  private:
    void build(const std::string& spec, const std::string& arch,
               const std::string& top = "top") {
        // rpmbuild would open the default database to check build dependencies.
        run("rpmbuild --nodeps --define " + shell_quote("_topdir " + dir_.file(top)) +
            " --define " + shell_quote("_tmppath " + dir_.file("tmp")) + " --define " +
            shell_quote("_dbpath " + dir_.file("build-db")) + " --target " + arch + " -bb " +
            shell_quote(dir_.file(spec)));
    }

    TempDir dir_;
};

class SourceSysRPMTest : public RepositoryTest {
  protected:
    // Built on first use, not in SetUpTestSuite: a failure there would only
    // mark the tests skipped.
    static void TearDownTestSuite() {
        delete database_;
        database_ = nullptr;
    }

    void SetUp() override {
        RepositoryTest::SetUp();
        if (!database_) {
            ASSERT_NO_THROW(database_ = new RpmDatabase());
        }
        ASSERT_EQ("", mounts.error());
        ASSERT_TRUE(mounts.bind(database_->macros(), "/usr/lib/rpm/macros.d")) << mounts.error();
    }
    void mountDatabase(const std::string& path) {
        ASSERT_TRUE(mounts.bind(path, "/var/lib/rpm")) << mounts.error();
    }

    static RpmDatabase* database_;
    PrivateMounts mounts;
    SystemCommandRunner runner;
};

RpmDatabase* SourceSysRPMTest::database_ = nullptr;

TEST_F(SourceSysRPMTest, ReadsEveryInstalledPackage) {
    mountDatabase(database_->database());
    SourceSysRPM reader(&repository, runner);
    reader.readSystemPackagesBrief();

    const std::map<std::string, Package*> read = installedPackages<RPMPackage>(repository, &reader);
    for (const auto& package : read) {
        EXPECT_NE(0, package.second->getFileTime()) << *package.second;
        EXPECT_NE(0u, package.second->getBuildTime()) << *package.second;
    }
    EXPECT_EQ("alpha-1.0-1.noarch beta-2:3.4-5.i686 beta-2:3.4-5.x86_64 gamma-0:1.2-1.x86_64 ",
              listed(read));
    EXPECT_EQ("system_installed_brief_beta-3.4-5.rpm", read.at("beta.i686")->getFileName());
    EXPECT_TRUE(read.at("gamma.x86_64")->getVersion() > Version("1.2-1"))
        << "an epoch 0 written out counts";

    std::string provides;
    for (const Dependency::ptr& provide : read.at("alpha.noarch")->getProvides())
        provides += "[" + provide->toString() + "]";
    EXPECT_EQ("[/opt/alpha/bin/tool][alpha = 1.0-1][alpha-api = 2]", provides);
    EXPECT_EQ(read.at("alpha.noarch"), repository.findBestProvider("alpha-api"));
    EXPECT_EQ(read.at("gamma.x86_64"), repository.findBestProvider("gamma-feature"));
    EXPECT_EQ(2u, repository.findByName(internString("beta")).size());
    EXPECT_NE(std::string::npos, logText().find(Messages().get("check_system_packages")));
}

// A transaction that was cut leaves the new version of a package recorded
// beside the old one: such a package is not installed, so that its
// component is not taken for up to date; what is installed side by side by
// design is installed in each version.
TEST_F(SourceSysRPMTest, APackageHeldInTwoVersionsOfOneArchitectureIsUnfinished) {
    std::string db;
    ASSERT_NO_THROW(db = database_->unfinishedDatabase());
    mountDatabase(db);
    SourceSysRPM reader(&repository, runner);
    reader.readSystemPackagesBrief();
    const std::map<std::string, Package*> read = installedPackages<RPMPackage>(repository, &reader);
    const struct {
        const char* name;
        const char* installed;  // the versions read, by architecture
        const char* version;    // installedVersion
        bool unfinished;
    } cases[] = {
        {"alpha", "alpha-1.0-1.noarch ", "1.0-1", false},
        {"beta", "beta-2:3.4-5.i686 beta-2:3.4-5.x86_64 ", "2:3.4-5", false},
        {"delta", "", "", true},
        {"kernel-core", "kernel-core-5.1-1.x86_64 kernel-core-5.2-1.x86_64 ", "5.2-1", false},
        {"epsilon", "epsilon-1.0-1.x86_64 epsilon-1.1-1.i686 ", "1.1-1", false},
    };
    for (const auto& c : cases) {
        std::set<std::string> named;
        for (const Package* p : repository.findByName(internString(c.name)))
            named.insert(p->toString());
        std::string versions;
        for (const std::string& text : named) versions += text + " ";
        EXPECT_EQ(c.installed, versions) << c.name;
        EXPECT_EQ(c.version, reader.installedVersion(c.name)) << c.name;
        EXPECT_EQ(c.unfinished, repository.isUnfinished(c.name)) << c.name;
    }
    EXPECT_EQ(std::vector<std::string>{"delta 1.0-1 + 1.1-1 (x86_64)"},
              SourceSysRPM::unfinishedPackages(runner));
    EXPECT_NE(std::string::npos,
              logText().find("rpm's database holds the package delta 1.0-1 + 1.1-1 (x86_64) "
                             "more than once"))
        << logText();
    EXPECT_EQ(8u, repository.pkgList().size()) << listed(read);
    for (Package* package : repository.pkgList()) {
        EXPECT_EQ("system_installed_brief_" + std::string(package->getName()) + "-",
                  package->getFileName().substr(0, 24 + std::strlen(package->getName())))
            << "each record whole";
    }
}

TEST_F(SourceSysRPMTest, ABrokenDatabaseOrAFailingRpmIsAnError) {
    const std::string broken = dir_.file("broken");
    writeFile(broken + "/rpmdb.sqlite", "this is no database\n");
    dir_.write("failing-rpm",
               "#!/bin/sh\necho 'error: cannot open Packages database' >&2\nexit 3\n");
    ::chmod(dir_.file("failing-rpm").c_str(), 0755);
    mountDatabase(broken);

    const struct {
        const char* name;
        std::function<void()> prepare;
        const char* cause;
    } cases[] = {
        {"broken database", [] {}, "Error 1 in execution of rpm"},
        {"rpm failing otherwise",
         [&] {
             ASSERT_TRUE(mounts.bind(dir_.file("failing-rpm"), "/usr/bin/rpm")) << mounts.error();
         },
         "Error 3 in execution of rpm"},
    };
    for (const auto& c : cases) {
        c.prepare();
        SourceSysRPM reader(&repository, runner);
        for (const error& e : {thrownError([&] { reader.readSystemPackagesBrief(); }),
                               thrownError([&] { reader.installedVersion("alpha"); }),
                               thrownError([&] { SourceSysRPM::packageStates(runner); }),
                               thrownError([&] { SourceSysRPM::unfinishedPackages(runner); })}) {
            ASSERT_FALSE(e.lines.empty()) << c.name;
            EXPECT_EQ(Messages().get("err_rpm_info_brief"), e.lines.back()) << c.name;
            EXPECT_EQ(0u, e.message().find(Messages().get("err_rpm_info_brief"))) << c.name;
            EXPECT_NE(std::string::npos, e.message().find(c.cause)) << e.message();
            EXPECT_EQ(4, e.e_class) << c.name;
        }
        EXPECT_TRUE(repository.pkgList().empty()) << c.name;
    }
}

// rpm lists a missing or empty database folder as no packages, with
// success, and creates a new database there: the reader, and the states a
// run compares before and after its transaction, refuse both and leave the
// folder as it was.
TEST_F(SourceSysRPMTest, AMissingOrEmptyDatabaseIsAnErrorAndStaysUntouched) {
    const std::string empty = dir_.file("empty-db");
    ASSERT_EQ(0, ::mkdir(empty.c_str(), 0755));
    const std::string missing = dir_.file("missing-db");
    const struct {
        const char* name;
        std::string folder;
        const char* cause;
    } cases[] = {
        {"missing", missing, "Can't open the rpm database folder"},
        {"empty", empty, "is empty"},
    };
    for (const auto& c : cases) {
        writeFile(dir_.file("macros-" + std::string(c.name) + "/macros.dbpath"),
                  "%_dbpath " + c.folder + "\n");
        ASSERT_TRUE(
            mounts.bind(dir_.file("macros-" + std::string(c.name)), "/usr/lib/rpm/macros.d"))
            << mounts.error();
        SourceSysRPM reader(&repository, runner);
        for (const error& e : {thrownError([&] { reader.readSystemPackagesBrief(); }),
                               thrownError([&] { reader.installedVersion("alpha"); }),
                               thrownError([&] { SourceSysRPM::packageStates(runner); }),
                               thrownError([&] { SourceSysRPM::unfinishedPackages(runner); })}) {
            ASSERT_FALSE(e.lines.empty()) << c.name;
            EXPECT_EQ(Messages().get("err_rpm_info_brief"), e.lines.back()) << c.name;
            EXPECT_NE(std::string::npos, e.message().find(c.cause)) << e.message();
            EXPECT_EQ(4, e.e_class) << c.name;
        }
        EXPECT_TRUE(repository.pkgList().empty()) << c.name;
    }
    EXPECT_FALSE(boost::filesystem::exists(missing)) << "rpm made a database";
    EXPECT_TRUE(boost::filesystem::is_empty(empty)) << "rpm made a database";
}

TEST_F(SourceSysRPMTest, InstalledVersionFromTheFirstRpmReader) {
    mountDatabase(database_->database());
    // A dpkg reader registered first is not asked while there is an rpm one;
    // an empty dpkg database lies over the machine's all the same.
    ::mkdir(dir_.file("dpkg").c_str(), 0755);
    dir_.write("dpkg/status", "");
    ASSERT_TRUE(mounts.bind(dir_.file("dpkg"), "/var/lib/dpkg")) << mounts.error();
    SourceSysDeb deb(&repository, runner);
    EXPECT_EQ("", repository.getPkgVersionFromSystemDirectly("alpha")) << "only a dpkg reader";

    SourceSysRPM rpm(&repository, runner);
    const struct {
        const char* name;
        const char* version;
    } cases[] = {{"alpha", "1.0-1"}, {"beta", "2:3.4-5"}, {"gamma", "0:1.2-1"},
                 {"alph", ""},       {"nosuch", ""},      {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.version, repository.getPkgVersionFromSystemDirectly(c.name)) << c.name;
        EXPECT_EQ(c.version, rpm.installedVersion(c.name)) << c.name;
    }
}

}  // namespace
