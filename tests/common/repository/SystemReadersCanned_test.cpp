// The readers of the installed packages on canned output of dpkg-query and
// rpm: the answers a real tool rarely gives (odd exit codes, output cut
// short, a command that cannot start, an older dpkg-query), through the
// recording runner. The
// real tools are driven in SourceSysDeb_test and SourceSysRPM_test.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/base/Messages.h"
#include "common/packages/DebPackage.h"
#include "common/packages/DependencyLogical.h"
#include "common/packages/RPMPackage.h"
#include "common/repository/SourceSysDeb.h"
#include "common/repository/SourceSysRPM.h"
#include "tests/common/repository/RepositoryTestSupport.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempDir.h"
#include "tests/support/ThrownError.h"

namespace {

const std::vector<std::string> kDebQuery{SourceSysDeb::kQueryCommand};

/// One package's record as dpkg-query --status writes it, with fields the
/// reader passes over around the ones it takes.
std::string dpkgRecord(const std::string& status, const std::string& name,
                       const std::string& version, const std::string& arch,
                       const std::string& extra = "") {
    return "Package: " + name + "\nStatus: " + status + "\nPriority: optional\nArchitecture: " +
           arch + "\nVersion: " + version + "\n" + extra +
           "Description: a test package\n a longer description\n .\n more of it\n\n";
}

/// One line of the field query: status, name, version, architecture,
/// provides, then the relation fields (Depends, Pre-Depends, Conflicts,
/// Breaks).
std::string dpkgLine(const std::string& status, const std::string& name, const std::string& version,
                     const std::string& arch, const std::string& provides = "",
                     const std::string& depends = "") {
    return status + "\t" + name + "\t" + version + "\t" + arch + "\t" + provides + "\t" + depends +
           "\t\t\t\n";
}

/// The reader checks the status file before it asks dpkg-query: a private
/// admin folder with an (unused) status file stands in for /var/lib/dpkg.
class CannedDebTest : public RepositoryTest {
  protected:
    CannedDebTest() : admin_("DPKG_ADMINDIR", admin_dir_.path().c_str()) {
        admin_dir_.write("status", "");
    }

    /// The provides of a package read, as texts in brackets.
    static std::string providesOf(const Package* package) {
        std::string text;
        for (const Dependency::ptr& provide : package->getProvides())
            text += "[" + provide->toString() + "]";
        return text;
    }

    TempDir admin_dir_;
    ScopedVariable admin_;
    RecordingCommandRunner runner;
};

TEST_F(CannedDebTest, ReadsTheInstalledPackagesOfTheAnswer) {
    std::string last = dpkgRecord("install ok installed", "last", "0.1", "amd64");
    last.resize(last.size() - 2);  // no blank line and no line end at the end
    runner.answer(SourceSysDeb::kQueryCommand,
                  dpkgRecord("install ok installed", "tool", "1:2.0-3", "amd64",
                             "Multi-Arch: foreign\nProvides: foo, bar (= 1)\n"
                             "Depends: libc6 (>= 2.36),\n zlib1g\nConffiles:\n /etc/tool.conf "
                             "0123456789abcdef0123456789abcdef\n") +
                      dpkgRecord("hold ok installed", "held", "5.0", "all") +
                      dpkgRecord("deinstall ok config-files", "gone", "1.0", "amd64") + last);
    SourceSysDeb reader(&repository, runner);
    reader.readSystemPackagesBrief();

    EXPECT_EQ(kDebQuery, runner.commands());
    const std::map<std::string, Package*> read = installedPackages<DebPackage>(repository, &reader);
    EXPECT_EQ("held-5.0.all last-0.1.amd64 tool-1:2.0-3.amd64 ", listed(read));
    EXPECT_EQ("[foo][bar = 1][tool = 1:2.0-3]", providesOf(read.at("tool.amd64")));
    EXPECT_EQ("[held = 5.0]", providesOf(read.at("held.all")));
    // A value continued on the next line is one value.
    const Package::dependencies_t& requires = read.at("tool.amd64")->getRequires();
    ASSERT_EQ(2u, requires.size());
    EXPECT_EQ("libc6 >= 2.36", requires[0]->toString());
    EXPECT_EQ("zlib1g", requires[1]->toString());
    EXPECT_TRUE(read.at("last.amd64")->getRequires().empty());
}

// The relations as dpkg writes them, and forms it does not write (an older
// operator, other spacing, a tab), each read as one dependency with the
// same name, relation and version whichever form it has.
TEST_F(CannedDebTest, ReadsEveryFormOfARelationAlike) {
    const struct {
        const char* entry;
        const char* read;  ///< the requirement and the conflict read from it
    } cases[] = {
        {"libc6", "libc6"},
        {"libc6 (>= 2.36)", "libc6 >= 2.36"},
        {"libc6 (<< 2:1.0~rc1+dfsg-1)", "libc6 < 2:1.0~rc1+dfsg-1"},
        {"libc6 (<= 1.0)", "libc6 <= 1.0"},
        {"libc6 (= 1.0-1)", "libc6 = 1.0-1"},
        {"libc6 (>> 1.0)", "libc6 > 1.0"},
        {"python3:any", "python3"},
        {"python3:any (>= 3.9~)", "python3 >= 3.9~"},
        {"Upper_Case.name+x (>= 1)", "Upper_Case.name+x >= 1"},
        // Not dpkg's own forms: the older single operators mean "or equal".
        {"libc6 (< 1.0)", "libc6 <= 1.0"},
        {"libc6 (> 1.0)", "libc6 >= 1.0"},
        {"libc6 ( >= 2.36 )", "libc6 >= 2.36"},
        {"libc6 (>=2.36)", "libc6 >= 2.36"},
        {"libc6\t(>= 2.36)", "libc6 >= 2.36"},
        {"libc6 (== 2.36)", "libc6 = 2.36"},
        {"libc6:any  (>= 2.36)", "libc6 >= 2.36"},
        {"libc6 >= 2.36", "libc6 >= 2.36"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        RecordingCommandRunner canned;
        canned.answer(SourceSysDeb::kQueryCommand,
                      dpkgRecord("install ok installed", "tool", "1.0", "amd64",
                                 std::string("Depends: ") + c.entry + "\nConflicts: " + c.entry +
                                     "\n") +
                          dpkgRecord("install ok installed", "other", "1.0", "amd64",
                                     std::string("Provides: ") + c.entry + "\n"));
        Repository fresh;
        SourceSysDeb reader(&fresh, canned);
        reader.readSystemPackagesBrief();
        const std::map<std::string, Package*> read = installedPackages<DebPackage>(fresh, &reader);
        const Package* tool = read.at("tool.amd64");
        ASSERT_EQ(1u, tool->getRequires().size());
        EXPECT_EQ(c.read, tool->getRequires()[0]->toString());
        ASSERT_EQ(1u, tool->getConflicts().size());
        EXPECT_EQ(c.read, tool->getConflicts()[0]->toString());
        // A provide keeps a qualifier as written.
        const Dependency::ptr provide = read.at("other.amd64")->getProvide(0);
        const DependencyLogical expected(c.entry, nullptr);
        EXPECT_EQ(expected.toString(), provide->toString());
        const auto* logical = dynamic_cast<const DependencyLogical*>(provide.get());
        ASSERT_NE(nullptr, logical);
        EXPECT_EQ(expected.getInternedName(), logical->getInternedName());
        EXPECT_EQ(expected.getRelation(), logical->getRelation());
    }
}

// Empty entries of a relation field (two commas in a row, a comma at either
// end) are passed over.
TEST_F(CannedDebTest, PassesOverEmptyEntriesOfARelationField) {
    runner.answer(SourceSysDeb::kQueryCommand,
                  dpkgRecord("install ok installed", "tool", "1.0", "amd64",
                             "Depends: , a,, b (>= 1) , \t,\nPre-Depends: ,\nBreaks: c,\n"));
    SourceSysDeb reader(&repository, runner);
    reader.readSystemPackagesBrief();
    const Package* tool = installedPackages<DebPackage>(repository, &reader).at("tool.amd64");
    std::string requires, conflicts;
    for (const Dependency::ptr& require : tool->getRequires())
        requires += "[" + require->toString() + "]";
    for (const Dependency::ptr& conflict : tool->getConflicts())
        conflicts += "[" + conflict->toString() + "]";
    EXPECT_EQ("[a][b >= 1]", requires);
    EXPECT_EQ("[c]", conflicts);
}

// dpkg-query before 1.19.1 lists records only for packages named to it: it
// refuses the query of all records and writes nothing.
TEST_F(CannedDebTest, AnOlderDpkgQueryIsAskedForTheFields) {
    runner.answer(SourceSysDeb::kQueryCommand, "", 2);
    runner.answer(SourceSysDeb::kFieldQueryCommand,
                  dpkgLine("install ok installed", "tool", "1:2.0-3", "amd64", "foo, bar (= 1)",
                           "libc6 (>= 2.36)") +
                      dpkgLine("hold ok installed", "held", "5.0", "all") +
                      dpkgLine("deinstall ok config-files", "gone", "1.0", "amd64"));
    SourceSysDeb reader(&repository, runner);
    reader.readSystemPackagesBrief();

    EXPECT_EQ((std::vector<std::string>{SourceSysDeb::kQueryCommand,
                                        SourceSysDeb::kFieldQueryCommand}),
              runner.commands());
    const std::map<std::string, Package*> read = installedPackages<DebPackage>(repository, &reader);
    EXPECT_EQ("held-5.0.all tool-1:2.0-3.amd64 ", listed(read));
    EXPECT_EQ("[foo][bar = 1][tool = 1:2.0-3]", providesOf(read.at("tool.amd64")));
    ASSERT_EQ(1u, read.at("tool.amd64")->getRequires().size());
    EXPECT_EQ("libc6 >= 2.36", read.at("tool.amd64")->getRequires()[0]->toString());
    EXPECT_EQ("5.0", reader.installedVersion("held"));
}

TEST_F(CannedDebTest, AnAnswerWithoutInstalledPackagesIsAnError) {
    runner.answer(SourceSysDeb::kQueryCommand,
                  dpkgRecord("deinstall ok config-files", "gone", "1.0", "amd64"));
    SourceSysDeb reader(&repository, runner);
    const error e = thrownError([&] { reader.readSystemPackagesBrief(); });
    EXPECT_NE(std::string::npos, e.message().find("lists no installed package")) << e.message();
    EXPECT_EQ("", reader.installedVersion("gone"));
}

TEST_F(CannedDebTest, AFailingOrMisbehavingDpkgQueryAddsNothing) {
    const std::string tool = dpkgRecord("install ok installed", "tool", "1.0", "amd64");
    const std::string toolLine = dpkgLine("install ok installed", "tool", "1.0", "amd64");
    const struct {
        const char* name;
        std::string output;
        int exit_code;
        std::string field_output;  ///< the field query's, where it is asked
        int field_exit_code;
        const char* cause;
    } cases[] = {
        // Output first: a failure, whatever it wrote, and no field query.
        {"exit code 2", tool, 2, "", -1, "dpkg-query command failed"},
        // The exit code is the cause, whatever the lines before it held.
        {"exit code 2 after a malformed line", "garbage\n" + tool, 2, "", -1,
         "dpkg-query command failed"},
        {"a line that is no field", "Package: tool\ngarbage\n\n", 0, "", -1,
         "Unexpected output of dpkg-query"},
        {"a blank in an architecture",
         dpkgRecord("install ok installed", "tool", "1.0", "am\td64"), 0, "", -1,
         "Unexpected output of dpkg-query"},
        // Refused without output: the field query answers.
        {"ended by a signal, the field query too", "", 127, "", 127, "dpkg-query command failed"},
        {"the field query fails", "", 2, toolLine, 2, "dpkg-query command failed"},
        {"the field query misses a field", "", 2, "install ok installed\ttool\t1.0\tamd64\t\t\t\t\n",
         0, "Unexpected output of dpkg-query"},
        {"the field query has a field too many", "", 2,
         "install ok installed\ttool\t1.0\tamd64\t\t\t\t\t\textra\n", 0,
         "Unexpected output of dpkg-query"},
    };
    for (const auto& c : cases) {
        RecordingCommandRunner failing;
        failing.answer(SourceSysDeb::kQueryCommand, c.output, c.exit_code);
        std::vector<std::string> asked{SourceSysDeb::kQueryCommand};
        if (c.field_exit_code >= 0) {
            failing.answer(SourceSysDeb::kFieldQueryCommand, c.field_output, c.field_exit_code);
            asked.push_back(SourceSysDeb::kFieldQueryCommand);
        }
        SourceSysDeb reader(&repository, failing);
        for (const error& e : {thrownError([&] { reader.readSystemPackagesBrief(); }),
                               thrownError([&] { reader.installedVersion("tool"); })}) {
            EXPECT_EQ(0u, e.message().find(Messages().get("err_deb_info_brief"))) << c.name;
            EXPECT_NE(std::string::npos, e.message().find(c.cause))
                << c.name << ": " << e.message();
            expectCodes(e, error::SYSTEM, error::REPEAT_MAY_HELP, error::STATE_UNSURE,
                        error::SUPPORT_MAYBE, c.name);
        }
        EXPECT_TRUE(repository.pkgList().empty()) << c.name;
        EXPECT_FALSE(reader.isBriefRead()) << c.name;
        std::vector<std::string> twice = asked;  // both calls ask the same
        twice.insert(twice.end(), asked.begin(), asked.end());
        EXPECT_EQ(twice, failing.commands()) << c.name;
    }
}

TEST_F(CannedDebTest, ACommandThatCannotStartKeepsItsCodes) {
    runner.refuseToStart(SourceSysDeb::kQueryCommand);
    SourceSysDeb reader(&repository, runner);
    const error e = thrownError([&] { reader.readSystemPackagesBrief(); });
    EXPECT_EQ(Messages().get("err_deb_info_brief"), e.lines.back());
    expectCodes(e, error::SYSTEM, error::REPEAT_MAY_HELP, error::STATE_STABLE, error::SUPPORT_NONE);
    EXPECT_TRUE(repository.pkgList().empty());
}

TEST_F(CannedDebTest, InstalledVersionIsTheHighestInstalledOne) {
    runner.answer(SourceSysDeb::kQueryCommand,
                  dpkgRecord("install ok installed", "libx", "1.5-1", "amd64") +
                      dpkgRecord("install ok installed", "libx", "1.10-1", "i386") +
                      dpkgRecord("install ok config-files", "libx", "9.0", "arm64") +
                      dpkgRecord("install ok installed", "libxy", "7.0", "amd64"));
    SourceSysDeb reader(&repository, runner);
    EXPECT_EQ("1.10-1", reader.installedVersion("libx"));
    EXPECT_EQ("", reader.installedVersion("lib"));
    EXPECT_EQ(2u, runner.commands().size());
}

const std::string kRpmRecords =
    "F:system_installed_brief_alpha-1.0-1.rpm\nN:alpha\nE:(none)\nV:1.0\nL:1\nA:noarch\n"
    "f:1700000000\nB:1690000000\nP:alpha = 1.0-1\nX:\n"
    "F:system_installed_brief_beta-3.4-5.rpm\nN:beta\nE:2\nV:3.4\nL:5\nA:x86_64\n"
    "f:1700000000\nB:1690000000\nP:beta = 2:3.4-5\nX:\n";

/// The reader asks rpm for its database folder and looks into it before it
/// asks for the packages: a private folder with a file stands in for it.
class CannedRpmTest : public RepositoryTest {
  protected:
    CannedRpmTest() {
        database_.write("rpmdb.sqlite", "");
        runner.answer(SourceSysRPM::kDatabasePathCommand, database_.path() + "\n");
    }

    TempDir database_;
    RecordingCommandRunner runner;
};

TEST_F(CannedRpmTest, ReadsTheCannedRecords) {
    runner.answer(SourceSysRPM::kQueryCommand, kRpmRecords);
    SourceSysRPM reader(&repository, runner);
    reader.readSystemPackagesBrief();
    EXPECT_EQ(
        (std::vector<std::string>{SourceSysRPM::kDatabasePathCommand, SourceSysRPM::kQueryCommand}),
        runner.commands());
    const std::map<std::string, Package*> read = installedPackages<RPMPackage>(repository, &reader);
    EXPECT_EQ("alpha-1.0-1.noarch beta-2:3.4-5.x86_64 ", listed(read));
}

/// The relations of a package, one "[text]" each.
std::string relations(const Package::dependencies_t& list) {
    std::string text;
    for (const Dependency::ptr& relation : list) text += "[" + relation->toString() + "]";
    return text;
}

// rpm writes "R:name  " for a relation without version; rpm's own
// requirements, rich relations and conflicts with the package's own names
// (rpm ignores those) never reach the resolver.
TEST_F(CannedRpmTest, ReadsTheRelationsTheResolverCanWeigh) {
    runner.answer(SourceSysRPM::kQueryCommand,
                  "F:system_installed_brief_tool-2.0-1.rpm\nN:tool\nE:(none)\nV:2.0\nL:1\n"
                  "A:x86_64\nf:1700000000\nB:1690000000\nP:tool = 2.0-1\nP:tool-api = 2\n"
                  "P:webserver  \nR:libz >= 1.2\nR:/bin/sh  \n"
                  "R:rpmlib(CompressedFileNames) <= 3.0.4-1\nR:(mod_a or mod_b)  \n"
                  "C:old-tool < 2.0\nC:webserver  \nC:tool-api  \nC:(a if b)  \n"
                  "O:tool-legacy < 2.0\nX:\n");
    SourceSysRPM reader(&repository, runner);
    reader.readSystemPackagesBrief();
    const std::map<std::string, Package*> read = installedPackages<RPMPackage>(repository, &reader);
    ASSERT_EQ(1u, read.count("tool.x86_64")) << listed(read);
    const Package& tool = *read.at("tool.x86_64");
    EXPECT_EQ("[libz >= 1.2][/bin/sh]", relations(tool.getRequires()));
    EXPECT_EQ("[old-tool < 2.0]", relations(tool.getConflicts()));
    EXPECT_EQ("[tool-legacy < 2.0]", relations(tool.getObsoletes()));
}

TEST_F(CannedRpmTest, AFailingRpmKeepsWhatItReadAndSaysWhy) {
    runner.answer(SourceSysRPM::kQueryCommand, kRpmRecords, 1);
    runner.answer(SourceSysRPM::kVersionsCommand, "alpha\t(none):1.0-1\n", 3);
    SourceSysRPM reader(&repository, runner);
    const struct {
        const char* name;
        error e;
        const char* cause;
    } cases[] = {
        {"records", thrownError([&] { reader.readSystemPackagesBrief(); }),
         "Error 1 in execution of rpm"},
        {"versions", thrownError([&] { reader.installedVersion("alpha"); }),
         "Error 3 in execution of rpm"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Messages().get("err_rpm_info_brief"), c.e.lines.back()) << c.name;
        EXPECT_NE(std::string::npos, c.e.message().find(c.cause)) << c.e.message();
        expectCodes(c.e, error::SYSTEM, error::REPEAT_MAY_HELP, error::STATE_UNSURE,
                    error::SUPPORT_MAYBE, c.name);
    }
    // The records came before the exit code: they stay, as the header says.
    EXPECT_EQ(2u, repository.pkgList().size());
}

TEST_F(CannedRpmTest, InstalledVersionDropsAnEmptyEpochAndTakesTheHighest) {
    runner.answer(SourceSysRPM::kVersionsCommand,
                  "alpha\t(none):1.0-1\ti686\talpha \nalpha\t(none):1.10-1\tx86_64\talpha \n"
                  "alphabet\t3:9.0-1\tx86_64\talphabet \nbeta\t2:3.4-5\tnoarch\tbeta \n");
    SourceSysRPM reader(&repository, runner);
    const struct {
        const char* name;
        const char* version;
    } cases[] = {{"alpha", "1.10-1"}, {"beta", "2:3.4-5"}, {"alph", ""}, {"gamma", ""}};
    for (const auto& c : cases) EXPECT_EQ(c.version, reader.installedVersion(c.name)) << c.name;
}

// Two versions of one architecture are a transaction that was cut, unless
// the package managers install the package side by side by design: the
// kernels and rpm's keys by name, others by what they provide.
TEST_F(CannedRpmTest, OnlyAPackageThatIsNotInstalledSideBySideIsUnfinished) {
    const struct {
        const char* name;
        const char* provides;
        bool unfinished;
    } rows[] = {
        {"delta", "delta", true},
        {"kernel", "kernel", false},
        {"kernel-smp", "kernel-smp", false},
        {"kernel-debug", "kernel-debug", false},
        {"kernel-PAE-debug", "kernel-PAE-debug", false},
        {"kernel-devel", "kernel-devel", false},
        {"gpg-pubkey", "gpg-pubkey", false},
        {"kernel-core", "kernel-core installonlypkg(kernel)", false},
        {"tool", "tool multiversion(tool)", false},
    };
    for (const auto& row : rows) {
        std::string lines;
        for (const char* version : {"(none):1.0-1", "(none):1.1-1"})
            lines += std::string(row.name) + "\t" + version + "\tx86_64\t" + row.provides + " \n";
        runner.answer(SourceSysRPM::kVersionsCommand, lines);
        const std::vector<std::string> found = SourceSysRPM::unfinishedPackages(runner);
        EXPECT_EQ(row.unfinished ? 1u : 0u, found.size()) << row.name;
    }
}

}  // namespace
