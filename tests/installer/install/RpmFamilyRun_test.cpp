// A whole run of the program on the RPM family, chosen by the OS overrides:
// the sample mirror with its tiny .rpm packages on 127.0.0.1, and dnf, rpm
// and the program's own dnf transaction script in a throwaway root.
#include <gtest/gtest.h>

#include <string>

#include "tests/installer/catalogue/SampleRepositories.h"
#include "tests/installer/driver/ProgramInRoot.h"
#include "tests/installer/install/RpmRoot.h"
#include "tests/support/TempDir.h"
#include "tests/support/sandbox/MirrorServer.h"
#include "tests/support/sandbox/RpmRepoMaker.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

namespace {

// The leading space matters: arguments() appends this straight after the mirror's URL, and without
// it the first option would run into the address.
const char* const kAlmaLinux9 =
    " --override-os-name Linux --override-os-vendor AlmaLinux --override-os-version 9"
    " --override-os-arch x86_64";

class RpmFamilyRun : public ::testing::Test {
  protected:
    // Runs once for the suite, before the first fixture and its root are built.
    static void SetUpTestSuite() { ProgramInRoot::privateIpc(); }

    // The mirror's files are laid out first, then the server starts on that folder. The root has
    // its RPM base system before any test calls the program.
    RpmFamilyRun() {
        buildSampleMirror(SAMPLE_MIRROR_DIR, mirrorDir.file("mirror"));
        mirror.reset(new sandbox::MirrorServer(mirrorDir.file("mirror")));
        prepareRpmRoot(root, scratch.path());
        // The sample packages are not signed.
        root.writeFile("/root/.deckwrightrc", "SKIP_GPG_CHECK = yes\n");
    }

    // "remove vexon --components postfix" becomes that text, then --source with the mirror's URL,
    // then the OS overrides, so each step of a test sees the same mirror and system.
    std::string arguments(const std::string& command) const {
        return command + " --source " + mirror->httpUrl("/") + kAlmaLinux9;
    }

    // The format has no newline, so an installed package reads exactly "18.0.1-1". For an absent
    // package rpm fails and prints its own message, which is why this uses run() and returns the
    // output unchecked.
    std::string installed(const std::string& name) const {
        return root.run("rpm -q --qf '%{VERSION}-%{RELEASE}' " + name).output;
    }

    // The order of the members counts: the server is destroyed before the folder it serves, and
    // program is built from root, so root must stand above it.
    TempDir scratch{"deckwright-rpmrun"};
    TempDir mirrorDir{"deckwright-rpmrun-mirror"};
    std::unique_ptr<sandbox::MirrorServer> mirror;
    sandbox::ThrowawayRoot root;
    ProgramInRoot program{root};
};

// The three steps share one root, and each starts from what the step before left installed.
TEST_F(RpmFamilyRun, InstallsUpgradesAddsAndRemovesComponentsThroughDnf) {
    // An older mail package installed before: adding its component upgrades it.
    sandbox::PackageSpec older;
    older.name = "vx-mail-postfix";
    older.version = "18.0.0-1";
    // The package is built in a folder of the machine and copied in, because rpm inside the root
    // can read just the root's own files.
    root.copyIn(sandbox::RpmRepoMaker::buildRpm(older, scratch.path()), "/tmp/older.rpm");
    root.runChecked("rpm -i --nodeps /tmp/older.rpm && rm /tmp/older.rpm");
    {
        SCOPED_TRACE("install");
        const ProgramOutcome run = program.run(arguments("install vexon --components base"));
        EXPECT_EQ(0, run.exitCode) << run.out << run.err;
        EXPECT_EQ("18.0.1-1", installed("vx-base")) << run.out << run.err;
        EXPECT_EQ("18.0.1-1", installed("vx-bootstrap"));
    }
    {
        SCOPED_TRACE("add, upgrading what is there");
        const ProgramOutcome run = program.run(arguments("add vexon --components postfix"));
        EXPECT_EQ(0, run.exitCode) << run.out << run.err;
        EXPECT_EQ("18.0.1-1", installed("vx-mail-postfix")) << run.out << run.err;
    }
    {
        SCOPED_TRACE("remove");
        const ProgramOutcome run = program.run(arguments("remove vexon --components postfix"));
        EXPECT_EQ(0, run.exitCode) << run.out << run.err;
        // This newline comes from rpm's message, not from the query format.
        EXPECT_EQ("package vx-mail-postfix is not installed\n", installed("vx-mail-postfix"))
            << run.out << run.err;
        EXPECT_EQ("18.0.1-1", installed("vx-base"));
    }
}

}  // namespace
