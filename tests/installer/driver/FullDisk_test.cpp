// A package step that a full disk stops, run as a process in a throwaway
// Debian root against the signed sample mirror on 127.0.0.1: dpkg's unpack
// of an added component fails with ENOSPC on a file system that is really
// full (a small tmpfs mounted in the root's own mount namespace), and dpkg
// rolls the package back. The run changed nothing: it leaves no failure
// flag, does not say the software might be inoperable, and it and the
// status query name the real cause. Once there is room the same command
// succeeds. A run cut in its package step earlier keeps its flag through
// such a run: its POST actions are still owed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "tests/installer/driver/ProgramInRoot.h"
#include "tests/installer/driver/SampleRoots.h"
#include "tests/support/sandbox/SampleMirrorSite.h"

namespace full_disk {

const char kFlag[] = "/var/quindarel/deckwright-installation-failure.flag";
const char kNoSpace[] = "No space left on device";
const char kInoperable[] = "might be inoperable";
const char kRunUpdate[] = "Run 'deckwright update' to finish it.";
/// The folder every sample package puts its one file in.
const char kPackagesFolder[] = "/usr/share/vexon";

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class FullDisk : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ProgramInRoot::privateIpc();
        site = new sandbox::SampleMirrorSite(SAMPLE_MIRROR_DIR);
    }
    static void TearDownTestSuite() { delete site; }

    FullDisk() { site->prepareDebianRoot(root); }

    ProgramOutcome run(const std::string& arguments) {
        return program.run(arguments + " --source " + site->catalogueUrl());
    }

    /// The packages' folder on a small tmpfs of its own holding what it
    /// held, then filled up to the last block: dpkg cannot write the file
    /// of a package it unpacks there.
    void fillPackagesFolder() {
        const std::string folder = kPackagesFolder;
        root.runChecked("cp -a " + folder + " /tmp/kept && mount -t tmpfs -o size=64k tmpfs " +
                        folder + " && cp -a /tmp/kept/. " + folder + "/ && { dd if=/dev/zero of=" +
                        folder + "/.filler bs=4k 2>/dev/null; true; }");
        ASSERT_EQ("0\n", root.runChecked("df --output=avail " + folder + " | tail -n 1 | tr -d ' '"));
    }

    std::string webmail() {
        return root.runChecked(
            "dpkg-query -W -f='${db:Status-Abbrev}' vx-mail-webmail 2>/dev/null || true");
    }

    static sandbox::SampleMirrorSite* site;
    sandbox::ThrowawayRoot root;
    ProgramInRoot program{root};
};

sandbox::SampleMirrorSite* FullDisk::site = nullptr;

TEST_F(FullDisk, AnAddWhoseUnpackFindsNoRoomChangesNothingAndSaysWhy) {
    ASSERT_EQ(0, run("install vexon --preset recommended").exitCode) << program.log();
    fillPackagesFolder();
    const std::string states = root.runChecked("dpkg -l 'vx-*' | grep '^.i'");

    // In the foreground, and in the background with XML output, where only
    // the status query tells how the run ended.
    for (const std::string xml : {"", " --xml"}) {
        const ProgramOutcome added = run("add vexon --components webmail" + xml);
        if (xml.empty()) {
            EXPECT_EQ(1, added.exitCode) << added.out;
            EXPECT_TRUE(contains(added.out, kNoSpace)) << added.out << program.log();
            EXPECT_FALSE(contains(added.out, kInoperable)) << added.out;
        } else {
            ASSERT_TRUE(contains(added.out, "Installation started")) << added.out;
            root.runChecked("for i in $(seq 1200); do " + ProgramInRoot::program() +
                            " --query-status | grep -q 'is not running' && exit 0; "
                            "sleep 0.05; done; echo 'the background run never ended'; exit 1");
        }
        // dpkg rolled the package back: nothing was changed, nothing is owed.
        EXPECT_EQ("", root.run("dpkg --audit").output) << xml;
        EXPECT_EQ("in ", webmail()) << xml << ": selected, not installed";
        EXPECT_EQ(states, root.runChecked("dpkg -l 'vx-*' | grep '^.i'")) << xml;
        EXPECT_FALSE(root.exists(kFlag)) << xml;

        for (const std::string query : {"--query-status", "--query-status --enable-xml-output"}) {
            const std::string status = program.run(query).out;
            EXPECT_TRUE(contains(status, contains(query, "xml") ? "failed=\"true\"" : "Deckwright failed: "))
                << xml << query << "\n" << status;
            EXPECT_TRUE(contains(status, kNoSpace)) << xml << query << "\n" << status;
            EXPECT_FALSE(contains(status, kRunUpdate)) << xml << query << "\n" << status;
            EXPECT_FALSE(contains(status, kInoperable)) << xml << query << "\n" << status;
        }
    }

    root.runChecked(std::string("rm ") + kPackagesFolder + "/.filler");
    const ProgramOutcome again = run("add vexon --components webmail");
    EXPECT_EQ(0, again.exitCode) << again.out << program.log();
    EXPECT_EQ("ii ", webmail());
}

// apt-get's folder of package files on a small tmpfs of its own, full to the
// last block: the download before the package step fails on its writes. The
// run and the status name the folder to free, and nothing was changed.
TEST_F(FullDisk, AFullDownloadFolderIsNamed) {
    const std::string folder = "/var/cache/apt/archives/";
    root.runChecked("mount -t tmpfs -o size=64k tmpfs " + folder + " && mkdir " + folder +
                    "partial && { dd if=/dev/zero of=" + folder +
                    ".filler bs=4k count=$(( $(df --output=avail -B4k " + folder +
                    " | tail -n 1) - 1 )) 2>/dev/null; true; }; df -B1 " + folder + " >&2");
    const ProgramOutcome installed = run("install vexon --preset recommended");
    EXPECT_EQ(1, installed.exitCode) << installed.out;
    const std::string named = format_message("err_download_folder_full", folder);
    EXPECT_TRUE(contains(installed.out, kNoSpace)) << installed.out << program.log();
    EXPECT_TRUE(contains(installed.out, named)) << installed.out;
    EXPECT_TRUE(contains(installed.out, Messages().get("error_sys_unchanged"))) << installed.out;
    EXPECT_TRUE(contains(program.run("--query-status").out, named));
    EXPECT_FALSE(root.run("dpkg -s vx-bootstrap 2>/dev/null | grep -q 'ok installed'").succeeded());
}

// The flag of a run killed in its package step stays through a later run
// whose package step changed nothing: the killed run's POST actions are
// still owed.
TEST_F(FullDisk, AKilledRunsFlagStaysThroughARunThatChangedNothing) {
    // The sample's vx-web-apache waits in its configuration while the hold
    // file exists: the run is killed there with everything it started.
    root.writeFile("/tmp/hold-configure", "");
    std::unique_ptr<sandbox::ChildProcess> cut =
        root.start("cd / && " + ProgramInRoot::program() + " install vexon --preset recommended "
                   "--source " + site->catalogueUrl() +
                   " >/tmp/run.out 2>&1 & echo $! >/tmp/run.pid; echo started; wait");
    std::string line;
    ASSERT_TRUE(cut->readLine(&line) && line == "started") << line;
    ASSERT_TRUE(waitForFileWhileRunning(root, "/tmp/configuring")) << root.readFile("/tmp/run.out");
    killWholeRun(root);
    cut->wait();
    root.runChecked("rm /tmp/hold-configure");
    ASSERT_TRUE(root.exists(kFlag));

    fillPackagesFolder();
    const ProgramOutcome added = run("add vexon --components webmail");
    EXPECT_NE(0, added.exitCode) << added.out;
    EXPECT_TRUE(root.exists(kFlag)) << added.out << program.log();
    const std::string status = program.run("--query-status").out;
    EXPECT_TRUE(contains(status, "Deckwright failed: ")) << status;
    EXPECT_FALSE(contains(status, "Deckwright finished")) << status;
}

}  // namespace full_disk
