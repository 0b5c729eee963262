// The non-interactive command line end to end: deckwright run as a process
// in a throwaway Debian root against the signed sample mirror on 127.0.0.1,
// each command's output compared with a stored text and each change with
// dpkg's own view of the root.
#include <gtest/gtest.h>

#include <boost/algorithm/string/replace.hpp>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/installer/driver/ProgramInRoot.h"
#include "tests/installer/driver/SampleRoots.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"
#include "tests/support/sandbox/ProxyServer.h"
#include "tests/support/sandbox/RpmRepoMaker.h"
#include "tests/support/sandbox/SampleMirrorSite.h"
#include "tests/support/sandbox/SamplePackages.h"

namespace {

const std::string kExpected = std::string(DRIVER_EXPECTED_DIR) + "/";

/// The stored text, or (with DECKWRIGHT_UPDATE_EXPECTED set) the new one.
std::string expectedText(const std::string& name, const std::string& actual) {
    if (std::getenv("DECKWRIGHT_UPDATE_EXPECTED")) std::ofstream(kExpected + name) << actual;
    return readFile(kExpected + name);
}

class NonInteractive : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ProgramInRoot::privateIpc();
        site = new sandbox::SampleMirrorSite(SAMPLE_MIRROR_DIR);
    }
    static void TearDownTestSuite() { delete site; }

    NonInteractive() { site->prepareDebianRoot(root); }

    /// Runs the command with the site as its source; the transcript gets
    /// the command, its exit status and its standard output.
    ProgramOutcome step(const std::string& arguments, sandbox::SampleMirrorSite* from = site) {
        const ProgramOutcome outcome = program.run(arguments + " --source " + from->catalogueUrl());
        std::string out = outcome.out;
        boost::replace_all(out, from->server().httpUrl(""), "<mirror>");
        transcript +=
            "=== " + arguments + "\nexit " + std::to_string(outcome.exitCode) + "\n" + out;
        return outcome;
    }

    /// The sample packages as dpkg sees them, into the transcript too.
    std::string installed() {
        const std::string packages = root.runChecked(
            "dpkg-query -W -f='${db:Status-Abbrev} ${Package} ${Version}\\n' 'vx-*' 2>/dev/null "
            "| grep '^ii' || true");
        transcript += "--- dpkg\n" + packages;
        return packages;
    }

    static sandbox::SampleMirrorSite* site;
    sandbox::ThrowawayRoot root;
    ProgramInRoot program{root};
    std::string transcript;
};

sandbox::SampleMirrorSite* NonInteractive::site = nullptr;

TEST_F(NonInteractive, ListsInstallsAddsAndRemovesOnDebian) {
    step("list");
    step("list-all --xml");
    step("--show-os-list --select-release-latest");
    step("--show-os-list --select-release-latest --enable-xml-output");
    step("list vexon 18.0.1 --presets");
    step("list vexon 18.0.1 --sources");
    step("install vexon --preset recommended --dry-run");
    EXPECT_EQ("", installed()) << "a dry run changes nothing";

    // A first installation: the folder of the parameters file is made, and
    // the package cache that an earlier reader left in /tmp goes.
    ASSERT_FALSE(root.exists("/etc/vexon"));
    const std::string cache = "/tmp/deckwright_system_packages.cache";
    root.runChecked("touch " + cache);
    EXPECT_EQ(
        0,
        step("install vexon --preset recommended --options admin_email=ops@example.com").exitCode)
        << transcript << program.log();
    EXPECT_EQ(
        "ii  vx-base 18.0.1-1\nii  vx-bootstrap 18.0.1-1\nii  vx-mail-postfix 18.0.1-1\n"
        "ii  vx-web-apache 18.0.1-1\n",
        installed());
    EXPECT_TRUE(root.exists("/var/lib/vexon/bootstrap-prepared")) << "the prep action ran";
    // A successful run keeps what it configured: the product's keyring
    // stays, and no backup copy is left to put back.
    EXPECT_TRUE(root.exists("/etc/apt/keyrings/vexon.gpg"));
    EXPECT_EQ("", root.runChecked("find /etc/apt -name '*.dw_back'"));
    EXPECT_EQ("drwxr-xr-x root\n", root.runChecked("stat -c '%A %U' /etc/vexon"));
    EXPECT_FALSE(root.exists(cache));

    // What another user put under the cache's name is theirs: it stays, and
    // the run succeeds all the same.
    root.runChecked("mkdir " + cache + " && touch " + cache + "/theirs && chown -R 65534 " + cache);
    EXPECT_EQ(0, step("add vexon --components webmail").exitCode) << transcript;
    EXPECT_TRUE(root.exists(cache + "/theirs"));
    EXPECT_NE(std::string::npos, installed().find("vx-mail-webmail 18.0.1-1"));
    step("remove vexon --components webmail --dry-run");
    EXPECT_EQ(0, step("remove vexon --components webmail").exitCode) << transcript;
    EXPECT_EQ(std::string::npos, installed().find("vx-mail-webmail"));

    // The older option interface.
    EXPECT_EQ(0, step("--select-product-id vexon --select-release-latest "
                      "--install-component webmail")
                     .exitCode)
        << transcript;
    EXPECT_NE(std::string::npos, installed().find("vx-mail-webmail 18.0.1-1"));
    // The other web server of the radio group takes the place of the first.
    EXPECT_EQ(0, step("--select-product-id vexon --select-release-latest "
                      "--install-component nginx")
                     .exitCode)
        << transcript;
    const std::string switched = installed();
    EXPECT_NE(std::string::npos, switched.find("vx-web-nginx 18.0.1-1")) << switched;
    EXPECT_EQ(std::string::npos, switched.find("vx-web-apache")) << switched;
    step("list vexon 18.0.1 --components");

    // The mirror of a later day: release 18.0 rebuilt, and release 18.1.
    sandbox::SampleMirrorSite later(SAMPLE_MIRROR_DIR, sandbox::SampleMirrorSite::DEBIAN,
                                    sandbox::SampleMirrorSite::NEXT_RELEASES);
    EXPECT_EQ(0, step("update", &later).exitCode) << transcript << program.log();
    EXPECT_EQ(
        "ii  vx-base 18.0.1-2\nii  vx-bootstrap 18.0.1-2\nii  vx-mail-postfix 18.0.1-2\n"
        "ii  vx-mail-webmail 18.0.1-2\nii  vx-web-nginx 18.0.1-2\n",
        installed());
    EXPECT_EQ(0, step("upgrade vexon 18.1.0", &later).exitCode) << transcript << program.log();
    EXPECT_EQ(
        "ii  vx-base 18.1.0-1\nii  vx-bootstrap 18.1.0-1\nii  vx-mail-postfix 18.1.0-1\n"
        "ii  vx-mail-webmail 18.1.0-1\nii  vx-web-nginx 18.1.0-1\n",
        installed());
    // Back to the mirror of the first day, which offers only release 18.0:
    // the product is installed, in a release this source does not offer,
    // and every command that looks for it says so, the plain listing too.
    const std::string notOffered =
        "Release 18.1.0 of the product 'vexon' is installed, but this installation source "
        "offers neither it";
    const struct {
        const char* arguments;
        int exitCode;
        std::string said;
    } unoffered[] = {
        {"add vexon --components apache", 1, notOffered},
        {"list vexon", 1, notOffered},
        {"list", 1, notOffered},
        {"list --xml", 0,
         "<installed_not_offered id=\"vexon\" description=\"Vexon\" "
         "version=\"18.1.0\" />"},
    };
    for (const auto& row : unoffered) {
        const ProgramOutcome outcome = step(row.arguments);
        EXPECT_EQ(row.exitCode, outcome.exitCode) << row.arguments << "\n" << transcript;
        EXPECT_NE(std::string::npos, outcome.out.find(row.said)) << row.arguments << "\n"
                                                                 << outcome.out;
        EXPECT_EQ(std::string::npos, outcome.out.find("not installed yet")) << outcome.out;
    }
    EXPECT_EQ(expectedText("debian-commands.txt", transcript), transcript);
}

// A refusal is a failed run for the status query too, whether it ends with
// 1 in text or with 0 and an XML error document: only a run that did its
// job is shown finished.
TEST_F(NonInteractive, RefusalsGiveOneInTextAndZeroWithXml) {
    const auto lastRun = [this] {
        const std::string said = program.run("--query-status").out;
        if (said.find("Deckwright failed: ") != std::string::npos) return "failed";
        if (said.find("Deckwright finished.") != std::string::npos) return "finished";
        return "not told";
    };
    EXPECT_EQ(1, step("install vexon --preset nosuch").exitCode) << transcript;
    EXPECT_EQ(0, step("install vexon --preset recommended").exitCode) << transcript;
    EXPECT_STREQ("finished", lastRun());
    struct Refusal {
        std::string text;  ///< the command in text
        std::string xml;   ///< the same with XML output (a change kept in the foreground)
    };
    const std::string conflict =
        "--select-product-id vexon --select-release-latest --install-component webmail "
        "--remove-component webmail";
    const Refusal refusals[] = {
        {"install vexon --preset recommended", ""},  // installed already
        {"upgrade vexon 18.0.1", ""},                // the installed release
        {"--show-installation-types", "--show-installation-types --enable-xml-output"},
        {conflict, conflict + " --enable-xml-output --no-daemon"},
    };
    for (const Refusal& refusal : refusals) {
        EXPECT_EQ(1, step(refusal.text).exitCode) << transcript;
        EXPECT_STREQ("failed", lastRun()) << refusal.text;
        if (refusal.xml.empty()) continue;
        const ProgramOutcome outcome = step(refusal.xml);
        EXPECT_EQ(0, outcome.exitCode) << transcript;
        EXPECT_NE(std::string::npos, outcome.out.find("error\" error_message=")) << transcript;
        EXPECT_STREQ("failed", lastRun()) << refusal.xml;
    }
    EXPECT_EQ(expectedText("debian-refusals.txt", transcript), transcript);
}

// The web servers' examination of a mirror of its own fails (exit 2): before
// the installation it stops the run with nothing installed; moved after the
// installation it makes the run fail, in text and in XML.
TEST_F(NonInteractive, FailedExaminationsStopOrFailTheRun) {
    sandbox::SampleMirrorSite failing(SAMPLE_MIRROR_DIR);
    const std::string build = failing.folder() + "/vexon/18.0/debian-12-x86_64.build.inf3";
    writeFile(failing.folder() + "/vexon/18.0/checks/check-ports.sh",
              "#!/bin/sh\necho 'Port 80 is taken'\nexit 2\n");
    const std::string install = "install vexon --preset recommended";
    ProgramOutcome outcome = step(install, &failing);
    EXPECT_EQ(1, outcome.exitCode) << transcript << program.log();
    EXPECT_NE(std::string::npos, program.log().find("Port 80 is taken")) << program.log();
    EXPECT_EQ("", installed()) << "the failed examination stops the run";

    std::string text = readFile(build);
    boost::replace_all(text, "scope=\"pre_any\"", "scope=\"post_any\"");
    writeFile(build, text);
    outcome = step("--select-product-id vexon --select-release-latest --install-component apache "
                   "--enable-xml-output --no-daemon",
                   &failing);
    EXPECT_NE(std::string::npos, outcome.out.find("error\" error_message=")) << transcript;
    EXPECT_NE(std::string::npos, installed().find("ii  vx-web-apache")) << transcript;
    root.runChecked("dpkg --purge $(dpkg-query -W -f='${Package} ' 'vx-*') >/dev/null");
    EXPECT_EQ(1, step(install, &failing).exitCode) << transcript << program.log();
}

TEST_F(NonInteractive, NoProxyPasswordInTheLogTheMailOrAnyCommandLine) {
    const std::string given = "Pr0xyPassGiven", in_rc = "RcFilePass9";
    sandbox::ProxyServer proxy({"joe", given, {}});
    const std::string port = proxy.url().substr(proxy.url().rfind(':') + 1);
    root.writeFile("/root/.deckwrightrc", "PROXY_HOST=127.0.0.1\nPROXY_PORT=" + port +
                                              "\nPROXY_USER=joe\n"
                                              "PROXY_PASSWORD=" +
                                              in_rc + "\n");
    // The mail command records what it is given: its arguments, the body
    // and the attachment.
    root.writeFile("/usr/local/bin/s-nail",
                   "#!/bin/sh\n{ echo \"args: $*\"; cat; while [ $# -gt 0 ]; do\n"
                   "  [ \"$1\" = -a ] && cat \"$2\"; shift; done; } > /tmp/mail.out\n",
                   0755);
    // Every process's command line, sampled for as long as the run lasts.
    root.writeFile("/tmp/sample.sh",
                   "while [ -e /tmp/sampling ]; do for f in /proc/[0-9]*/cmdline; do\n"
                   "  tr '\\0' ' ' < $f; echo; done; done >> /tmp/cmdlines 2>/dev/null\n");
    const std::unique_ptr<sandbox::ChildProcess> sampler =
        root.start("touch /tmp/sampling && sh /tmp/sample.sh");
    const ProgramOutcome outcome = step(
        "--select-product-id vexon --select-release-latest --show-components "
        "--notify-email root@example.com --proxy-password " +
        given);
    root.runChecked("rm /tmp/sampling");
    sampler->wait();
    EXPECT_EQ(0, outcome.exitCode) << outcome.out << outcome.err;
    EXPECT_NE(std::string::npos, proxy.logText().find("products.inf3")) << "the proxy was used";

    const std::string mail = root.readFile("/tmp/mail.out");
    EXPECT_NE(std::string::npos, mail.find("args: -s ")) << mail;
    EXPECT_NE(std::string::npos, mail.find("successfully updated")) << mail;
    // The program's own command line (and the shell's that started it) hold
    // what the operator typed; its children's must not.
    const std::string cmdlines = root.runChecked("grep -v -F '" + ProgramInRoot::program() +
                                                 "' /tmp/cmdlines | sort -u || true");
    EXPECT_NE(std::string::npos, cmdlines.find("apt-get")) << "the sampler saw the children";
    for (const std::string& secret : {given, in_rc}) {
        EXPECT_EQ(std::string::npos, program.log().find(secret)) << secret;
        EXPECT_EQ(std::string::npos, mail.find(secret)) << secret;
        EXPECT_EQ(std::string::npos, cmdlines.find(secret)) << secret;
        EXPECT_EQ(std::string::npos, (outcome.out + outcome.err).find(secret)) << secret;
    }
}

// A proxy that refuses its login is named as what failed; the source is not
// blamed, and the password is shown nowhere.
TEST_F(NonInteractive, AProxyThatRefusesItsLoginIsNamed) {
    sandbox::ProxyServer proxy({"joe", "R1ghtPass", {}});
    const std::string port = proxy.url().substr(proxy.url().rfind(':') + 1);
    root.writeFile("/root/.deckwrightrc",
                   "PROXY_HOST=127.0.0.1\nPROXY_PORT=" + port + "\nPROXY_USER=joe\n");
    const ProgramOutcome outcome = step("list --tries 1 --proxy-password Wr0ngPass");
    EXPECT_EQ(1, outcome.exitCode) << outcome.out << outcome.err;
    const std::string said = outcome.out + outcome.err;
    EXPECT_NE(std::string::npos, said.find("The proxy 127.0.0.1:" + port + " refused the login"))
        << said;
    EXPECT_EQ(std::string::npos, said.find("Check that the source is reachable")) << said;
    EXPECT_EQ(std::string::npos, said.find("Wr0ngPass")) << said;
}

TEST_F(NonInteractive, ARunKilledInThePackageStepIsCompletedByTheNext) {
    root.writeFile("/tmp/hold-configure", "");
    const std::unique_ptr<sandbox::ChildProcess> run =
        root.start(ProgramInRoot::program() + " install vexon --preset recommended --source " +
                   site->catalogueUrl() + " >/tmp/run.out 2>&1 & echo $! >/tmp/run.pid; wait");
    // The package step has begun once dpkg configures the held package.
    ASSERT_TRUE(waitForFileWhileRunning(root, "/tmp/configuring")) << root.readFile("/tmp/run.out");
    EXPECT_TRUE(root.exists("/var/quindarel/deckwright-installation-failure.flag"));
    // Everything of the run dies at once: the program and its package tools.
    root.runChecked(
        "kill -9 $(cat /tmp/run.pid); for p in $(ps -eo pid=,args= | grep -E "
        "'apt-get|dpkg|postinst' | grep -v grep | awk '{print $1}'); do kill -9 $p; done; true");
    run->wait();
    root.runChecked("rm /tmp/hold-configure");
    EXPECT_TRUE(root.exists("/var/quindarel/deckwright-installation-failure.flag"))
        << "the flag tells the next run";

    const ProgramOutcome next = step("add vexon --components webmail");
    EXPECT_EQ(0, next.exitCode) << next.out << next.err << program.log();
    EXPECT_NE(std::string::npos,
              program.log().find("Failure of previous installation was detected"));
    EXPECT_FALSE(root.exists("/var/quindarel/deckwright-installation-failure.flag"));
    EXPECT_EQ("", root.run("dpkg --audit").output) << "the package database is consistent";
    const std::string packages = installed();
    for (const char* name : {"vx-base", "vx-web-apache", "vx-mail-postfix", "vx-mail-webmail"})
        EXPECT_NE(std::string::npos, packages.find(std::string("ii  ") + name)) << packages;
}

// A run stopped before its package step ends with 2, installs nothing, and
// the status query says it failed.
TEST_F(NonInteractive, AStoppedRunIsReportedFailedByTheStatus) {
    sandbox::SampleMirrorSite held(SAMPLE_MIRROR_DIR);
    writeFile(held.folder() + "/vexon/18.0/checks/check-ports.sh",
              "#!/bin/sh\ntouch /tmp/examining\n"
              "while [ ! -e /tmp/go ]; do sleep 0.05; done\nexit 0\n");
    const std::unique_ptr<sandbox::ChildProcess> run =
        root.start(ProgramInRoot::program() + " install vexon --preset recommended --source " +
                   held.catalogueUrl() + " >/tmp/run.out 2>&1; echo $? >/tmp/run.rc");
    waitForFileWhileRunning(root, "/tmp/examining", "");
    EXPECT_EQ(0, program.run("stop --terminate").exitCode);
    root.writeFile("/tmp/go", "");
    run->wait();
    EXPECT_EQ("2\n", root.readFile("/tmp/run.rc")) << root.readFile("/tmp/run.out");
    const ProgramOutcome status = program.run("--query-status --enable-xml-output");
    EXPECT_NE(std::string::npos, status.out.find("failed=\"true\"")) << status.out;
    EXPECT_EQ("", installed());
}

// An installed package the operator names for removal goes; the rest stays.
TEST_F(NonInteractive, APackageNamedForRemovalGoes) {
    root.runChecked(
        "mkdir -p /tmp/vx-old/DEBIAN && printf 'Package: vx-old\\nVersion: 1.0\\n"
        "Architecture: all\\nMaintainer: Test <test@example.invalid>\\nDescription: old\\n' "
        ">/tmp/vx-old/DEBIAN/control && dpkg-deb -b /tmp/vx-old /tmp/vx-old.deb >/dev/null && "
        "dpkg -i /tmp/vx-old.deb >/dev/null");
    ASSERT_EQ(0, step("install vexon --preset recommended").exitCode) << transcript;
    ASSERT_NE(std::string::npos, installed().find("ii  vx-old 1.0\n"));
    EXPECT_EQ(
        0,
        step("--select-product-id vexon --select-release-latest --remove-package vx-old").exitCode)
        << transcript << program.log();
    const std::string after = installed();
    EXPECT_EQ(std::string::npos, after.find("vx-old")) << transcript;
    EXPECT_NE(std::string::npos, after.find("ii  vx-base")) << transcript;
}

// A postinst that fails leaves its package half-configured: the component is
// not up to date, and no run that selects it ends well while dpkg complains.
TEST_F(NonInteractive, APackageLeftHalfConfiguredIsNeverTakenForInstalled) {
    root.writeFile("/tmp/fail-configure", "");
    EXPECT_NE(0, step("install vexon --preset recommended").exitCode) << transcript;
    ASSERT_NE("", root.run("dpkg --audit").output) << "vx-web-apache is half-configured";

    const ProgramOutcome listing = step("list vexon 18.0.1 --components");
    EXPECT_NE(std::string::npos, listing.out.find("apache            [upgrade]")) << listing.out;
    for (const char* again : {"add vexon --components apache", "update"}) {
        const ProgramOutcome outcome = step(again);
        EXPECT_NE(0, outcome.exitCode) << again << "\n" << transcript << program.log();
        EXPECT_NE(std::string::npos, outcome.out.find("vx-web-apache")) << again << "\n"
                                                                          << outcome.out;
    }

    root.runChecked("rm /tmp/fail-configure");
    const ProgramOutcome repaired = step("add vexon --components apache");
    EXPECT_EQ(0, repaired.exitCode) << transcript << program.log();
    EXPECT_EQ("", root.run("dpkg --audit").output) << "the package database is consistent";
    EXPECT_NE(std::string::npos, installed().find("ii  vx-web-apache 18.0.1-1"));
}

TEST(NonInteractiveRpm, InstallsAndRemovesWithDnfWhenTheSystemIsOfTheRedHatFamily) {
    ProgramInRoot::privateIpc();
    sandbox::SampleMirrorSite site(SAMPLE_MIRROR_DIR, sandbox::SampleMirrorSite::RPM);
    sandbox::ThrowawayRoot root;
    prepareAlmaRoot(root);
    ProgramInRoot program(root);
    const std::string source = " --source " + site.catalogueUrl();
    const ProgramOutcome install = program.run("install vexon --preset recommended" + source);
    ASSERT_EQ(0, install.exitCode) << install.out << install.err << program.log();
    const std::string installed = root.runChecked("rpm -qa 'vx-*' | sort");
    for (const char* name :
         {"vx-base-18.0.1-1", "vx-web-apache-18.0.1-1", "vx-mail-postfix-18.0.1-1"})
        EXPECT_NE(std::string::npos, installed.find(name)) << installed;
    const ProgramOutcome remove = program.run("remove vexon --components postfix" + source);
    EXPECT_EQ(0, remove.exitCode) << remove.out << remove.err << program.log();
    EXPECT_EQ("", root.run("rpm -q vx-mail-postfix >/dev/null && echo installed").output);
}

// rpm keeps a package whose %post failed installed, with a warning: the
// operator sees that warning, naming the package.
TEST(NonInteractiveRpm, AFailingPostScriptletIsShownNamingItsPackage) {
    ProgramInRoot::privateIpc();
    sandbox::SampleMirrorSite site(SAMPLE_MIRROR_DIR, sandbox::SampleMirrorSite::RPM);
    sandbox::ThrowawayRoot root;
    prepareAlmaRoot(root);
    root.writeFile("/tmp/fail-configure", "");
    ProgramInRoot program(root);
    const ProgramOutcome install =
        program.run("install vexon --preset recommended --source " + site.catalogueUrl());
    EXPECT_NE(std::string::npos, root.runChecked("rpm -q vx-web-apache").find("vx-web-apache"));
    // The console (standard error) shows it after the transaction's lines.
    const std::size_t warning = install.err.rfind("%post(vx-web-apache-18.0.1-1");
    EXPECT_NE(std::string::npos, warning) << install.err << program.log();
    EXPECT_GT(warning, install.err.rfind("Verifying: ")) << install.err;
}

// A transaction that was cut leaves a package recorded in its new version
// beside the old one: its component is not up to date, and a run that
// selects it repairs it, leaving one version.
TEST(NonInteractiveRpm, APackageLeftInTwoVersionsIsRepairedByARunThatSelectsIt) {
    ProgramInRoot::privateIpc();
    sandbox::SampleMirrorSite site(SAMPLE_MIRROR_DIR, sandbox::SampleMirrorSite::RPM);
    sandbox::ThrowawayRoot root;
    prepareAlmaRoot(root);
    ProgramInRoot program(root);
    const std::string source = " --source " + site.catalogueUrl();
    const ProgramOutcome install = program.run("install vexon --preset recommended" + source);
    ASSERT_EQ(0, install.exitCode) << install.out << install.err << program.log();

    sandbox::PackageSpec old;
    for (const auto& folder : sandbox::samplePackagesByFolder(SAMPLE_MIRROR_DIR))
        for (const sandbox::PackageSpec& spec : folder.second)
            if (spec.name == "vx-web-apache" && folder.first.find("almalinux") != std::string::npos)
                old = spec;
    ASSERT_EQ("vx-web-apache", old.name);
    old.version = "18.0.0-1";
    TempDir scratch;
    root.copyIn(sandbox::RpmRepoMaker::buildRpm(old, scratch.path()), "/tmp/old.rpm");
    root.runChecked("rpm -i --justdb --nodeps --force /tmp/old.rpm");
    const std::string query = "rpm -q --qf '%{NAME}-%{VERSION}-%{RELEASE}\\n' vx-web-apache";
    ASSERT_EQ("vx-web-apache-18.0.0-1\nvx-web-apache-18.0.1-1\n",
              root.runChecked(query + " | sort"));

    const ProgramOutcome listing = program.run("list vexon 18.0.1 --components" + source);
    EXPECT_NE(std::string::npos, listing.out.find("apache            [upgrade]")) << listing.out;
    const ProgramOutcome repair = program.run("add vexon --components apache" + source);
    EXPECT_EQ(0, repair.exitCode) << repair.out << repair.err << program.log();
    EXPECT_EQ("vx-web-apache-18.0.1-1\n", root.runChecked(query));
    EXPECT_TRUE(root.exists("/usr/share/vexon/vx-web-apache")) << "its files are there";
    const ProgramOutcome after = program.run("list vexon 18.0.1 --components" + source);
    EXPECT_NE(std::string::npos, after.out.find("apache            [up2date]")) << after.out;
}

}  // namespace
