// The reader of the installed Debian packages, against the real dpkg-query
// over a throwaway dpkg database laid over /var/lib/dpkg in a mount
// namespace of the test's own.
#include "common/repository/SourceSysDeb.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <map>

#include "common/base/Messages.h"
#include "common/base/StringPool.h"
#include "common/packages/DebPackage.h"
#include "common/packages/DependencyLogical.h"
#include "common/progress/ProgressShm.h"
#include "common/system/SystemCommandRunner.h"
#include "tests/common/repository/RepositoryTestSupport.h"
#include "tests/support/PrivateMounts.h"
#include "tests/support/ThrownError.h"

namespace {

/// One status file entry.
std::string entry(const std::string& name, const std::string& status, const std::string& arch,
                  const std::string& version, const std::string& extra = "") {
    // Entries are joined by plain concatenation, so each must end in the blank line that separates
    // status file stanzas. An empty version leaves the Version field out altogether, and extra
    // goes in before Description, so it must be whole lines, each with its own newline.
    return "Package: " + name + "\nStatus: " + status +
           "\nMaintainer: Test <test@example.org>\nArchitecture: " + arch +
           (version.empty() ? "" : "\nVersion: " + version) + "\n" + extra +
           "Description: test package\n\n";
}

// Fifteen entries, of which the reader is expected to take six: tool, libfoo1, held, both
// architectures of libx, and weird. The rest each miss on one of the words of the Status field;
// going, for example, is in the state installed but selected for removal.
const std::string kStatus =
    entry("tool", "install ok installed", "amd64", "1:2.0-3", "Provides: foo, bar\n") +
    entry("libfoo1", "install ok installed", "amd64", "1.0-1",
          "Provides: libfoo (= 1.0)\nDepends: libc6\n") +
    entry("held", "hold ok installed", "all", "5.0") +
    entry("unpacked", "install ok unpacked", "amd64", "0.9") +
    entry("removed", "deinstall ok config-files", "amd64", "1.0") +
    entry("reinstall", "install ok config-files", "amd64", "1.0") +
    entry("going", "deinstall ok installed", "amd64", "1.0") +
    entry("libx", "install ok installed", "amd64", "1.5-1", "Multi-Arch: same\n") +
    entry("libx", "install ok installed", "i386", "1.5-1", "Multi-Arch: same\n") +
    entry("weird", "install ok installed", "amd64", "1.0", "Provides: a,b ,\n c\n") +
    entry("broken", "install reinstreq half-installed", "amd64", "1.0") +
    entry("configuring", "install ok half-configured", "amd64", "1.1") +
    entry("triggered", "install ok triggers-pending", "amd64", "1.2",
          "Triggers-Pending: /usr/share/man\n") +
    entry("awaiting", "hold ok triggers-awaited", "amd64", "1.3", "Triggers-Awaited: triggered\n") +
    entry("never", "install ok not-installed", "amd64", "");

// Tests write their files under dir_ as dpkg/..., call mountDatabase() and then run a reader, so
// that dpkg-query finds the test's files at its usual place.
class SourceSysDebTest : public RepositoryTest {
  protected:
    // A fatal failure in here keeps the test body from running, so no test reads the machine's own
    // database when the mount namespace could not be made. DPKG_ADMINDIR is cleared because
    // dpkg-query would follow it to another folder, past the one mounted over /var/lib/dpkg.
    void SetUp() override {
        RepositoryTest::SetUp();
        ASSERT_EQ("", mounts.error());
        ::unsetenv("DPKG_ADMINDIR");
        admin = dir_.file("dpkg");
        // The empty name comes first because it makes the admin folder itself; mkdir creates no
        // parents, so the two subfolders would fail before it.
        for (const char* folder : {"", "/updates", "/info"})
            ASSERT_EQ(0, ::mkdir((admin + folder).c_str(), 0755));
    }
    /// Lays the admin folder over /var/lib/dpkg.
    void mountDatabase() { ASSERT_TRUE(mounts.bind(admin, "/var/lib/dpkg")) << mounts.error(); }

    PrivateMounts mounts;
    std::string admin;
    SystemCommandRunner runner;
};

TEST_F(SourceSysDebTest, ReadsTheInstalledAndHeldPackages) {
    dir_.write("dpkg/status", kStatus);
    mountDatabase();
    SourceSysDeb reader(&repository, runner);
    reader.readSystemPackagesBrief();

    // The keys are name.architecture, as the lookups below use them, which keeps the two libx
    // packages apart.
    const std::map<std::string, Package*> read = installedPackages<DebPackage>(repository, &reader);
    // The file name is made up from the package name alone: both libx packages get
    // libx_installed.deb, so it does not identify an architecture.
    for (const auto& package : read) {
        EXPECT_EQ(std::string(package.second->getName()) + "_installed.deb",
                  package.second->getFileName());
    }
    // Listed in the order of the map's keys, each as name-version.architecture. The epoch of tool
    // stays in its version, and held is read although its selection is hold.
    EXPECT_EQ(
        "held-5.0.all libfoo1-1.0-1.amd64 libx-1.5-1.amd64 libx-1.5-1.i386 tool-1:2.0-3.amd64 "
        "weird-1.0.amd64 ",
        listed(read));

    // Joins the provides in the order in which the package holds them, so the comparisons below
    // check the order too. A key that was not read makes at() throw and fails the test.
    auto provides = [&read](const std::string& key) {
        std::string text;
        for (const Dependency::ptr& provide : read.at(key)->getProvides())
            text += "[" + provide->toString() + "]";
        return text;
    };
    // The declared provides, then the package's own name at its version.
    EXPECT_EQ("[foo][bar][tool = 1:2.0-3]", provides("tool.amd64"));
    // The field was written as "a,b ,\n c": uneven blanks and a continuation line must leave no
    // trace in the names.
    EXPECT_EQ("[a][b][c][weird = 1.0]", provides("weird.amd64"));
    // Without a Provides field the package still provides its own name at its version.
    EXPECT_EQ("[held = 5.0]", provides("held.all"));
    // The text form would not show how the provide is stored, so the first one is taken as a
    // DependencyLogical and its name, relation and version are checked one by one.
    auto libfoo =
        std::dynamic_pointer_cast<DependencyLogical>(read.at("libfoo1.amd64")->getProvide(0));
    // Fatal, because the next checks dereference the pointer, which is null if the provide is of
    // another type.
    ASSERT_TRUE(libfoo);
    EXPECT_EQ("libfoo", libfoo->getName());
    EXPECT_EQ(DependencyLogical::EQUAL, libfoo->getRelation());
    EXPECT_EQ("1.0", libfoo->getVersion().toString());

    EXPECT_NE(std::string::npos,
              logText().find("DebRepository: readSystemPackagesBrief: execute dpkg-query"));
    // A ProgressShm opened by the test itself sees the step that the reader announced, so the step
    // went into the shared block and not just into an object of the reader's.
    ProgressShm shm;
    EXPECT_STREQ("check_system_packages", shm.block()->step_id);
    EXPECT_EQ(Messages().get("check_system_packages"), shm.block()->step_title);
}

// Only what dpkg has finished installing is installed: a package whose
// postinst failed, or whose run was cut, must not make its component look
// up to date.
TEST_F(SourceSysDebTest, OnlyTheStateInstalledIsInstalled) {
    // unfinished: begun and not finished, so its component is not up to date;
    // reinstalled: its files not all there while it is wanted, so that only
    // its package file finishes it (a removal is never reinstalled).
    const struct {
        // The three words of dpkg's Status field: the selection, the error flag and the state. The
        // rows vary all three, since the state alone does not decide the outcome.
        const char* status;
        // True in just two rows: the state is installed, the flag is ok and the selection is
        // install or hold. With reinstreq or deinstall the same state does not count.
        bool installed;
        // Not simply the opposite of installed: the last three rows are neither, as nothing is
        // left half done in them.
        bool unfinished;
        // True in the rows with half-installed, whatever their selection, and for "install
        // reinstreq installed". The flag by itself is not enough: "deinstall reinstreq
        // half-configured" is unfinished but not to be reinstalled.
        bool reinstalled;
    } cases[] = {
        {"install ok installed", true, false, false},
        {"hold ok installed", true, false, false},
        {"install ok half-configured", false, true, false},
        {"install ok unpacked", false, true, false},
        {"install reinstreq half-installed", false, true, true},
        {"install ok half-installed", false, true, true},
        {"install ok triggers-awaited", false, true, false},
        {"install ok triggers-pending", false, true, false},
        {"hold ok half-configured", false, true, false},
        {"hold reinstreq half-installed", false, true, true},
        {"purge ok half-configured", false, true, false},
        {"deinstall reinstreq half-configured", false, true, false},
        {"deinstall reinstreq half-installed", false, true, true},
        {"deinstall ok half-installed", false, true, true},
        {"purge ok half-installed", false, true, true},
        {"install reinstreq installed", false, true, true},
        {"deinstall ok installed", false, false, false},
        {"deinstall ok config-files", false, false, false},
        {"install ok not-installed", false, false, false},
    };
    // An installed dpkg package is there for the triggers-awaited row to name as the package it
    // waits for.
    std::string status = entry("dpkg", "install ok installed", "amd64", "1.21");
    for (std::size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        // dpkg expects the two trigger states to come with their matching field, so these rows get
        // one and the others get none. Without it the status file would be refused as a whole and
        // no row would be tested.
        const std::string extra = std::string(cases[i].status).find("triggers-awaited") !=
                                          std::string::npos
                                      ? "Triggers-Awaited: dpkg\n"
                                  : std::string(cases[i].status).find("triggers-pending") !=
                                          std::string::npos
                                      ? "Triggers-Pending: /usr/share/man\n"
                                      : "";
        // The package is named after its row, so row 2 becomes p2. The loop below finds the
        // results by the same index.
        status += entry("p" + std::to_string(i), cases[i].status, "amd64", "1.0", extra);
    }
    dir_.write("dpkg/status", status);
    mountDatabase();
    SourceSysDeb reader(&repository, runner);
    reader.readSystemPackagesBrief();
    const std::map<std::string, Package*> read = installedPackages<DebPackage>(repository, &reader);
    for (std::size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        const std::string name = "p" + std::to_string(i);
        EXPECT_EQ(cases[i].installed, read.count(name + ".amd64") == 1) << cases[i].status;
        // An empty version is the answer for a package that is not installed, even where the
        // status file gives 1.0 for it, as for the half-configured p2.
        EXPECT_EQ(cases[i].installed ? "1.0" : "", reader.installedVersion(name))
            << cases[i].status;
        EXPECT_EQ(cases[i].unfinished, repository.isUnfinished(name)) << cases[i].status;
        EXPECT_EQ(cases[i].reinstalled, repository.needsReinstall(name)) << cases[i].status;
    }
    // p2 is the row "install ok half-configured"; a row inserted above it would shift the number
    // and break this check.
    EXPECT_NE(std::string::npos,
              logText().find("dpkg has not finished with the package p2 1.0 "
                             "(install ok half-configured)"))
        << logText();
}

// dpkg records each change in its journal of updates before it folds them
// into the status file: what the journal says holds.
TEST_F(SourceSysDebTest, ReadsTheJournalOfUpdatesOverTheStatusFile) {
    // In the status file alone all three are installed; what the journal changes is seen against
    // this.
    dir_.write("dpkg/status", entry("tool", "install ok installed", "amd64", "1.0") +
                                  entry("going", "install ok installed", "amd64", "2.0") +
                                  entry("kept", "install ok installed", "all", "3.0"));
    // The journal files are applied in the order of their names, so this one is overruled by the
    // next as far as tool is concerned.
    dir_.write("dpkg/updates/0001", entry("tool", "install ok installed", "amd64", "1.1"));
    // One journal file may carry several entries. For tool the record runs from 1.0 installed over
    // 1.1 installed to 1.2 unpacked; going ends with its configuration files alone.
    dir_.write("dpkg/updates/0002", entry("going", "deinstall ok config-files", "amd64", "2.0") +
                                        entry("tool", "install ok unpacked", "amd64", "1.2"));
    mountDatabase();
    SourceSysDeb reader(&repository, runner);
    reader.readSystemPackagesBrief();
    // The journal's last word on tool: unpacked, so no longer installed.
    EXPECT_EQ("kept-3.0.all ", listed(installedPackages<DebPackage>(repository, &reader)));
    // The direct question must heed the journal as well: from the status file it would answer 1.0
    // for tool and 2.0 for going.
    EXPECT_EQ("", reader.installedVersion("tool"));
    EXPECT_EQ("", reader.installedVersion("going"));
}

TEST_F(SourceSysDebTest, AStatusFileThatCannotBeReadIsAnError) {
    const struct {
        const char* name;
        // Puts the case's status in place, starting from a database folder that has none.
        std::function<void(const TempDir&)> prepare;
    } cases[] = {
        {"missing", [](const TempDir&) {}},
        {"a folder", [](const TempDir& dir) { ::mkdir(dir.file("dpkg/status").c_str(), 0755); }},
        {"not a status file",
         [](const TempDir& dir) { dir.write("dpkg/status", "garbage line\n"); }},
        // dpkg-query passes a tab of a bad architecture name on, with a warning.
        {"a tab in an architecture",
         [](const TempDir& dir) {
             dir.write("dpkg/status", entry("odd", "install ok installed", "am\td64", "1.0"));
         }},
    };
    // One mount serves all the cases: a bind mount shows the folder itself, so what is later
    // written to or removed from admin appears under /var/lib/dpkg.
    mountDatabase();
    for (const auto& c : cases) {
        // Clears what the case before left, be it a file, a folder or nothing. A leftover file
        // would make the mkdir of the folder case fail, and that case would then test the wrong
        // thing.
        boost::filesystem::remove_all(admin + "/status");
        c.prepare(dir_);
        // A new reader for each case, so that isBriefRead() tells of this case's reading; the
        // repository is shared by them all.
        SourceSysDeb reader(&repository, runner);
        const error e = thrownError([&] { reader.readSystemPackagesBrief(); });
        // Fatal, because back() on an empty vector is undefined.
        ASSERT_FALSE(e.lines.empty()) << c.name;
        EXPECT_EQ(Messages().get("err_deb_info_brief"), e.lines.back()) << c.name;
        // The general message is the last of the lines and yet opens the whole text, with the
        // cause after it.
        EXPECT_EQ(0u, e.message().find(Messages().get("err_deb_info_brief"))) << c.name;
        EXPECT_EQ(4, e.e_class) << c.name;
        EXPECT_EQ(2, e.e_state) << c.name;
        // A failed reading must leave no packages behind, not even those listed before the error.
        // A leftover would also spoil the cases that follow.
        EXPECT_TRUE(repository.pkgList().empty()) << c.name;
        EXPECT_FALSE(reader.isBriefRead()) << c.name;
        // The direct question has to throw too: an empty answer would mean that tool is not
        // installed, which an unreadable database cannot tell.
        const error direct = thrownError([&] { reader.installedVersion("tool"); });
        EXPECT_EQ(Messages().get("err_deb_info_brief"), direct.lines.back()) << c.name;
    }
}

TEST_F(SourceSysDebTest, ReadsTheRelationsOfInstalledPackages) {
    // Covers versioned and plain names, an :any qualifier, alternatives, folded lines, and the
    // four fields that end up in two lists.
    dir_.write("dpkg/status",
               entry("app", "install ok installed", "amd64", "1.0-1",
                     "Pre-Depends: init-system-helpers (>= 1.54~)\n"
                     "Depends: lib (= 1.0-1), python3:any (>= 3.9),\n"
                     " mta | postfix:any (>= 3.0),\n libc6\n"
                     "Conflicts: old, app-legacy (<< 2)\nBreaks: tool (<< 3.0)\n") +
                   entry("mailer", "install ok installed", "all", "2.0",
                         "Provides: mail-transport-agent\n"
                         "Conflicts: mail-transport-agent, mailer, sendmail:any\n") +
                   entry("plain", "install ok installed", "all", "1.0"));
    mountDatabase();
    SourceSysDeb reader(&repository, runner);
    reader.readSystemPackagesBrief();
    const std::map<std::string, Package*> read = installedPackages<DebPackage>(repository, &reader);
    // Keeps the order of the list, so the expectations below also fix the order in which the
    // fields are merged.
    auto texts = [](const Package::dependencies_t& list) {
        std::string text;
        for (const Dependency::ptr& dependency : list) text += "[" + dependency->toString() + "]";
        return text;
    };
    const Package* app = read.at("app.amd64");
    // Alternatives are one requirement that any of them meets.
    EXPECT_EQ(
        "[init-system-helpers >= 1.54~][lib = 1.0-1][python3 >= 3.9][mta | postfix >= 3.0][libc6]",
        texts(app->getRequires()));
    // Conflicts come first and Breaks after them in the same list. Debian's strict << is shown as
    // a single <, so app-legacy (<< 2) reads app-legacy < 2.
    EXPECT_EQ("[old][app-legacy < 2][tool < 3.0]", texts(app->getConflicts()));
    // Conflicts on its own names stay (the repository never matches them
    // with the package itself); a qualified name loses its qualifier.
    EXPECT_EQ("[mail-transport-agent][mailer][sendmail]",
              texts(read.at("mailer.all")->getConflicts()));
    // A package without the relation fields gets empty lists, not a dependency with an empty name.
    EXPECT_EQ("", texts(read.at("plain.all")->getRequires()));
    EXPECT_EQ("", texts(read.at("plain.all")->getConflicts()));
}

// dpkg-query lists an empty database with success; an installed system has
// at least dpkg itself, so no installed package is a broken database.
TEST_F(SourceSysDebTest, ADatabaseWithoutInstalledPackagesIsAnError) {
    // The first case has no entries at all; the second has entries, but none in the state
    // installed. Both must end in the same error.
    const struct {
        const char* name;
        std::string status;
    } cases[] = {
        {"empty", ""},
        {"configuration files alone",
         entry("removed", "deinstall ok config-files", "amd64", "1.0") +
             entry("never", "install ok not-installed", "amd64", "")},
    };
    mountDatabase();
    for (const auto& c : cases) {
        dir_.write("dpkg/status", c.status);
        SourceSysDeb reader(&repository, runner);
        const error e = thrownError([&] { reader.readSystemPackagesBrief(); });
        ASSERT_FALSE(e.lines.empty()) << c.name;
        EXPECT_EQ(Messages().get("err_deb_info_brief"), e.lines.back()) << c.name;
        // The cause is checked besides the general message, since an unreadable status file ends
        // in that same message.
        EXPECT_NE(std::string::npos, e.message().find("lists no installed package")) << c.name;
        EXPECT_EQ(4, e.e_class) << c.name;
        EXPECT_TRUE(repository.pkgList().empty()) << c.name;
        EXPECT_FALSE(reader.isBriefRead()) << c.name;
    }
}

TEST_F(SourceSysDebTest, InstalledVersionAskedDirectly) {
    // libx2 is held in two versions. A tilde sorts before the end of a version, so 2.0~rc1 is
    // lower than 2.0, and 2.0 is the one expected.
    dir_.write("dpkg/status",
               kStatus +
                   entry("libx2", "install ok installed", "amd64", "2.0", "Multi-Arch: same\n") +
                   entry("libx2", "install ok installed", "i386", "2.0~rc1", "Multi-Arch: same\n"));
    mountDatabase();
    // Constructing the reader with the repository is enough for the repository's own question
    // below to reach it. The packages are deliberately not read first: the answers come without
    // readSystemPackagesBrief().
    SourceSysDeb reader(&repository, runner);
    // The name is taken literally: dpkg-query treats too* as a pattern that matches tool, but the
    // answer must be empty, as for the unknown nosuch.
    const struct {
        const char* name;
        const char* version;
    } cases[] = {
        {"tool", "1:2.0-3"}, {"held", "5.0"}, {"libx2", "2.0"}, {"removed", ""},
        {"reinstall", ""},   {"going", ""},   {"nosuch", ""},   {"too*", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.version, reader.installedVersion(c.name)) << c.name;
        EXPECT_EQ(c.version, repository.getPkgVersionFromSystemDirectly(c.name)) << c.name;
    }
}

// The states that tell whether a failed run changed anything: a package
// dpkg keeps only a selection of (the first unpack of a new package that
// dpkg rolled back leaves "install ok not-installed") counts as one it never
// knew; every other state, a reinstreq one too, counts.
TEST_F(SourceSysDebTest, PackageStatesLeaveOutPackagesKnownOnlyBySelection) {
    const std::string base = entry("dpkg", "install ok installed", "amd64", "1.21");
    dir_.write("dpkg/status", base);
    mountDatabase();
    const std::string before = SourceSysDeb::packageStates(runner);
    // One line for each package: name, architecture, version and the full status. A change in any
    // of these makes two snapshots differ.
    EXPECT_EQ("dpkg amd64 1.21 install ok installed\n", before);
    const struct {
        const char* status;
        // Whether the added package makes the text differ from the snapshot taken before it. Among
        // the not-installed rows, the flag decides: ok leaves the text as it was, reinstreq does
        // not.
        bool counts;
    } cases[] = {
        {"install ok not-installed", false},      {"unknown ok not-installed", false},
        {"purge ok not-installed", false},        {"install reinstreq not-installed", true},
        {"install reinstreq half-installed", true}, {"install ok config-files", true},
        {"install ok installed", true},
    };
    for (const auto& c : cases) {
        // Written anew from base each time, so that the added entry is the one difference from the
        // first snapshot.
        dir_.write("dpkg/status", base + entry("added", c.status, "all", "1.0"));
        EXPECT_EQ(c.counts, SourceSysDeb::packageStates(runner) != before) << c.status;
    }
}

// The unfinished packages are named with their version and the state dpkg
// left them in, as the status and the refusals tell them.
TEST_F(SourceSysDebTest, UnfinishedPackagesAreNamedWithTheStateTheyWereLeftIn) {
    // Of the three, done must be left out. For held, the selection and the flag are dropped from
    // the text: "hold reinstreq half-installed" is told as (half-installed).
    dir_.write("dpkg/status", entry("done", "install ok installed", "all", "1.0") +
                                  entry("cut", "install ok half-configured", "all", "2.0-1") +
                                  entry("held", "hold reinstreq half-installed", "amd64", "3.0"));
    mountDatabase();
    // The extra parentheses keep the preprocessor from splitting the braced list into two macro
    // arguments at its comma.
    EXPECT_EQ((std::vector<std::string>{"cut 2.0-1 (half-configured)", "held 3.0 (half-installed)"}),
              SourceSysDeb::unfinishedPackages(runner));
}

}  // namespace
