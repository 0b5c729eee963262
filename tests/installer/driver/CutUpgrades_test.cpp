// An upgrade cut in its package step, then finished by the next update (of
// everything or of the panel alone), add or the same upgrade: deckwright as a process in a throwaway root against
// the signed sample mirror of a later day (releases vexon-18.0 and
// vexon-18.1), with a POST action in every build file. Vexon 18.0 is
// installed by the program once and that root's state kept; each row starts
// a copy of it, puts the copy into the state that a SIGKILL of "upgrade
// vexon vexon-18.1" leaves, made with the package managers themselves, runs
// one command and checks that it finished the product: exit 0, the package
// database clean, every package of the product installed in one version,
// POST run once and no failure flag.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/installer/driver/ProgramInRoot.h"
#include "tests/installer/driver/SampleRoots.h"
#include "tests/support/sandbox/SampleMirrorSite.h"

namespace {

const char kFlag[] = "/var/quindarel/deckwright-installation-failure.flag";
const char kPostCommand[] = "/usr/local/bin/vx-post-setup";
const char kPostAction[] =
    "#!/bin/sh\nmkdir -p /var/lib/vexon; echo finished >> /var/lib/vexon/post.log\n";
/// The packages the recommended preset installs.
const char kInstalled[] = "vx-base vx-bootstrap vx-mail-postfix vx-web-apache";

/// How a cut run left the product, as a shell command that makes that state
/// from the installed 18.0 (the packages of 18.1 in /srv/next).
struct CutState {
    const char* name;
    const char* make;
};

/// What dpkg leaves when the run is killed while it unpacks vx-base 18.1
/// (the old version recorded, to be reinstalled), after it unpacked it, and
/// while its postinst runs (the new version recorded, Config-Version the
/// old one): the states dpkg itself writes, as a run of dpkg killed at those
/// points shows.
const CutState kDpkgStates[] = {
    {"dpkg: vx-base 18.1 unpacked", "dpkg --unpack /srv/next/vx-base_*.deb"},
    {"dpkg: vx-base 18.1 half-configured",
     "dpkg --unpack /srv/next/vx-base_*.deb && perl -00 -pi -e 'if (/^Package: vx-base\\n/) "
     "{ s/^Status: install ok unpacked$/Status: install ok half-configured/m }' "
     "/var/lib/dpkg/status"},
    {"dpkg: vx-base 18.0 reinstreq half-installed",
     "perl -00 -pi -e 'if (/^Package: vx-base\\n/) { s/^Status: .*$/Status: install reinstreq "
     "half-installed/m; s/^(Version: (.*))$/$1\\nConfig-Version: $2/m }' /var/lib/dpkg/status"},
};

/// What rpm leaves when the transaction is killed after it installed
/// vx-base 18.1 and before it erased 18.0: both versions recorded.
const CutState kRpmStates[] = {
    {"rpm: vx-base in 18.0 and 18.1",
     "rpm -i --nodeps --force $(find /srv/next -name 'vx-base-18.1.0-*.rpm')"},
};

/// The commands that must finish it: an update of the panel's components
/// alone finishes the others too. The flag stands alone (as an earlier
/// version left it): an update, which does not name the cut job, is
/// refused, naming the likely jobs, until the command that started the
/// job has finished it.
const char* const kCommands[] = {"update vexon", "update --panel-only",
                                 "add vexon --components webmail", "upgrade vexon vexon-18.1"};
const char kUpgrade[] = "upgrade vexon vexon-18.1";

class CutUpgrades : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ProgramInRoot::privateIpc(); }

    void prepareSite(sandbox::SampleMirrorSite& site, const std::string& family,
                     const std::string& os_folder) {
        for (const char* release : {"18.0", "18.1"})
            addPostAction(site.folder() + "/vexon/" + release + "/" + os_folder +
                              "-x86_64.build.inf3",
                          kPostCommand);
        prepared.writeFile(kPostCommand, kPostAction, 0755);
        prepared.copyTreeIn(site.folder() + "/vexon/18.1/" + os_folder, "/srv/next");
        source = " --source " + site.catalogueUrl();
        const ProgramInRoot installer(prepared);
        const ProgramOutcome install =
            installer.run("install vexon-18.0 --preset recommended" + source);
        ASSERT_EQ(0, install.exitCode) << family << "\n"
                                       << install.out << install.err << installer.log();
        prepared.runChecked("rm -f /var/lib/vexon/post.log");
        installed = prepared.keepState();
    }

    /// The packages "name version" of the product as the package manager
    /// reports them installed, and the complaints of its own check.
    struct Finished {
        std::string packages;
        std::string complaints;
    };
    Finished finishedDebian() {
        Finished finished;
        finished.packages = root->runChecked(
            "dpkg-query -W -f='${db:Status-Abbrev} ${Package} ${Version}\\n' 'vx-*' 2>/dev/null | "
            "grep -v '^un' | sort || true");
        finished.complaints = root->run("dpkg --audit").output;
        return finished;
    }
    Finished finishedRpm() {
        Finished finished;
        finished.packages = root->runChecked(
            "rpm -qa --qf 'ii  %{NAME} %{VERSION}-%{RELEASE}\\n' 'vx-*' | sort");
        finished.complaints =
            root->run("dnf -q --releasever=1 --setopt=reposdir=/nowhere check 2>&1").output;
        return finished;
    }

    enum class Family { DEBIAN, RPM };

    /// One row: the cut state, the command, and what it left.
    void row(Family family, const CutState& state, const std::string& command) {
        const std::string name = std::string(state.name) + ", then " + command;
        const std::size_t failures = failedParts();
        root.reset(new sandbox::ThrowawayRoot(installed));
        program.reset(new ProgramInRoot(*root));
        root->runChecked(state.make);
        root->writeFile(kFlag, "");
        ProgramOutcome outcome = program->run(command + source);
        if (command.rfind("update", 0) == 0) {
            const std::string said = outcome.out + outcome.err;
            EXPECT_NE(0, outcome.exitCode) << name << "\n" << said;
            EXPECT_NE(std::string::npos, said.find("cannot be read")) << name << "\n" << said;
            EXPECT_NE(std::string::npos, said.find("to finish it if that was the job"))
                << name << "\n" << said;
            outcome = program->run(kUpgrade + source);
        }
        EXPECT_EQ(0, outcome.exitCode) << name << "\n" << outcome.out << outcome.err;
        const Finished finished = family == Family::DEBIAN ? finishedDebian() : finishedRpm();
        EXPECT_EQ("", finished.complaints) << name;
        expectOneInstalledRelease(name, finished.packages,
                                  command.find("webmail") != std::string::npos);
        EXPECT_EQ("1\n", root->run("grep -c finished /var/lib/vexon/post.log").output)
            << name << ": POST once";
        EXPECT_FALSE(root->exists(kFlag)) << name;
        if (failedParts() != failures)
            ADD_FAILURE() << name << ": the log of the run\n" << program->log();
    }

    /// The failures of the test so far.
    static std::size_t failedParts() {
        const ::testing::TestResult& result =
            *::testing::UnitTest::GetInstance()->current_test_info()->result();
        std::size_t failed = 0;
        for (int i = 0; i < result.total_part_count(); ++i)
            if (result.GetTestPartResult(i).failed()) ++failed;
        return failed;
    }

    /// Every package of the product installed ("ii"), all in one version.
    static void expectOneInstalledRelease(const std::string& name, const std::string& packages,
                                          bool with_webmail) {
        std::set<std::string> versions;
        std::string names;
        std::istringstream lines(packages);
        for (std::string status, package, version; lines >> status >> package >> version;) {
            EXPECT_EQ("ii", status) << name << ": " << package;
            versions.insert(version);
            names += (names.empty() ? "" : " ") + package;
        }
        EXPECT_EQ(1u, versions.size()) << name << "\n" << packages;
        const std::string expected =
            with_webmail ? "vx-base vx-bootstrap vx-mail-postfix vx-mail-webmail vx-web-apache"
                         : kInstalled;
        EXPECT_EQ(expected, names) << name << "\n" << packages;
    }

    /// The root where 18.0 is installed, and its state kept; a row's copy.
    sandbox::ThrowawayRoot prepared;
    sandbox::KeptState installed;
    std::unique_ptr<sandbox::ThrowawayRoot> root;
    std::unique_ptr<ProgramInRoot> program;
    std::string source;
};

// One installation serves every state's rows: each row runs in a copy of it.
TEST_F(CutUpgrades, OnDebianUpdateAddAndTheSameUpgradeFinishEachCutState) {
    sandbox::SampleMirrorSite site(SAMPLE_MIRROR_DIR, sandbox::SampleMirrorSite::DEBIAN,
                                   sandbox::SampleMirrorSite::NEXT_RELEASES);
    site.prepareDebianRoot(prepared);
    ASSERT_NO_FATAL_FAILURE(prepareSite(site, "Debian", "debian-12"));
    for (const CutState& state : kDpkgStates)
        for (const char* command : kCommands) row(Family::DEBIAN, state, command);
}

TEST_F(CutUpgrades, OnAlmaLinuxUpdateAddAndTheSameUpgradeFinishIt) {
    sandbox::SampleMirrorSite site(SAMPLE_MIRROR_DIR, sandbox::SampleMirrorSite::RPM,
                                   sandbox::SampleMirrorSite::NEXT_RELEASES);
    prepareAlmaRoot(prepared);
    ASSERT_NO_FATAL_FAILURE(prepareSite(site, "AlmaLinux", "almalinux-9"));
    for (const CutState& state : kRpmStates)
        for (const char* command : kCommands)
            row(Family::RPM, state, command);
}

}  // namespace
