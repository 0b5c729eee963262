// A change cut by a real kill while one of the sample's maintainer scripts
// (or the POST action) is held, then one more command: deckwright as a
// process in a throwaway Debian root (or an AlmaLinux one, rpm and dnf)
// against the signed sample mirror of a later day (vexon-18.0 and
// vexon-18.1), a POST action in both build files. The cut run's whole
// process tree gets SIGKILL while the held script waits, so the package
// database holds what a real cut leaves (dpkg: packages of two releases, in
// two unfinished states; rpm: a package recorded in both releases, a
// removal half done). Each row then runs its command and must end with the
// cut run's intended state (and the command's own change), exit 0, the
// package manager's check clean, every package installed in one release
// and configured to the end of its postinst or %post in that release (the
// sample's packages log it: rpm records a package before its %post), POST
// run once to its end, no failure flag and no job record; or exit
// non-zero with a message that names another command, the one the status
// query names too, which then finishes the job that way. No row may exit 0
// with the job undone or advise the command that it just ran.
//
// The product is installed once a test. Each state a change starts from is
// made once in that root and kept; each cut is made once, in a copy of its
// start, and kept; each row runs its command in a copy of the cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/installer/driver/ProgramInRoot.h"
#include "tests/installer/driver/SampleRoots.h"
#include "tests/support/sandbox/SampleMirrorSite.h"

namespace {

const char kFlag[] = "/var/quindarel/deckwright-installation-failure.flag";
const char kJob[] = "/var/quindarel/deckwright-installation-job";
const char kPostCommand[] = "/usr/local/bin/vx-post-setup";
/// A PREP action after the bootstrapper's own: it waits while
/// /tmp/hold-prep exists, saying so with /tmp/at-prep.
const char kPrepCommand[] = "/usr/local/bin/vx-prep-hold";
const char kHeldPrepAction[] =
    "#!/bin/sh\n"
    "if [ -e /tmp/hold-prep ]; then touch /tmp/at-prep\n"
    "  while [ ! -e /tmp/go-on ]; do sleep 0.05; done; fi\n";
const char kPath[] = "PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin";
const char kRecommended[] = "vx-base vx-bootstrap vx-mail-postfix vx-web-apache";
const char kThis[] = "18.0.1-2";
const char kNext[] = "18.1.0-1";

/// A change and where it is cut.
struct Cut {
    const char* name;
    /// What the root holds before: nothing of the product, the recommended
    /// preset of 18.0, that with webmail, or the recommended preset of 18.0
    /// as the day before built it (18.0.1-1, which an update replaces).
    enum Start { EMPTY, INSTALLED, WITH_WEBMAIL, UPDATABLE } start;
    const char* command;
    /// The held point: "<package>-<script>" of a sample package, or "post".
    const char* point;
    /// What the change leaves when it finishes: its packages and version.
    bool webmail;
    const char* version;
    /// The command the status query names after the cut, without
    /// "deckwright ": the one that finishes the change as it was asked.
    const char* named;
};

const Cut kInstallAtUnpack = {"install --preset, cut in vx-base's preinst",
                              Cut::EMPTY,
                              "install vexon-18.0 --preset recommended",
                              "vx-base-preinst",
                              false,
                              kThis,
                              "install vexon-18.0 --components base,apache,postfix"};
const Cut kComponentsAtConfigure = {"install --components, cut in vx-web-apache's postinst",
                                    Cut::EMPTY,
                                    "install vexon-18.0 --components base,apache,postfix",
                                    "vx-web-apache-postinst",
                                    false,
                                    kThis,
                                    "install vexon-18.0 --components base,apache,postfix"};
const Cut kUpgradeAtUnpack = {"upgrade, cut in vx-base's preinst",
                              Cut::INSTALLED,
                              "upgrade vexon vexon-18.1",
                              "vx-base-preinst",
                              false,
                              kNext,
                              "upgrade vexon vexon-18.1"};
const Cut kUpgradeAtLaterUnpack = {"upgrade, cut in vx-web-apache's preinst",
                                   Cut::INSTALLED,
                                   "upgrade vexon vexon-18.1",
                                   "vx-web-apache-preinst",
                                   false,
                                   kNext,
                                   "upgrade vexon vexon-18.1"};
/// An upgrade of more than the recommended preset: webmail goes along.
const Cut kUpgradeWithWebmailAtUnpack = {"upgrade with webmail, cut in vx-base's preinst",
                                         Cut::WITH_WEBMAIL,
                                         "upgrade vexon vexon-18.1",
                                         "vx-base-preinst",
                                         true,
                                         kNext,
                                         "upgrade vexon vexon-18.1"};
const Cut kUpgradeAtConfigure = {"upgrade, cut in vx-base's postinst",
                                 Cut::INSTALLED,
                                 "upgrade vexon vexon-18.1",
                                 "vx-base-postinst",
                                 false,
                                 kNext,
                                 "upgrade vexon vexon-18.1"};
const Cut kUpgradeAtPost = {
    "upgrade, cut in POST",    Cut::INSTALLED, "upgrade vexon vexon-18.1", "post", false, kNext,
    "upgrade vexon vexon-18.1"};
const Cut kRemoveAtPrerm = {"remove webmail, cut in its prerm",
                            Cut::WITH_WEBMAIL,
                            "remove vexon --components webmail",
                            "vx-mail-webmail-prerm",
                            false,
                            kThis,
                            "remove vexon --components webmail"};
const Cut kRemoveAtPostrm = {"remove webmail, cut in its postrm",
                             Cut::WITH_WEBMAIL,
                             "remove vexon --components webmail",
                             "vx-mail-webmail-postrm",
                             false,
                             kThis,
                             "remove vexon --components webmail"};

const Cut kUpdateAtUnpack = {"update, cut in vx-base's preinst",
                             Cut::UPDATABLE,
                             "update vexon",
                             "vx-base-preinst",
                             false,
                             kThis,
                             "update vexon"};
const Cut kAddAtUnpack = {
    "add webmail, cut in its preinst", Cut::INSTALLED, "add vexon --components webmail",
    "vx-mail-webmail-preinst",         true,           kThis,
    "add vexon --components webmail"};
const Cut kAddAtConfigure = {
    "add webmail, cut in its postinst", Cut::INSTALLED, "add vexon --components webmail",
    "vx-mail-webmail-postinst",         true,           kThis,
    "add vexon --components webmail"};

const Cut kInstallAtConfigure = {"install --preset, cut in vx-base's postinst",
                                 Cut::EMPTY,
                                 "install vexon-18.0 --preset recommended",
                                 "vx-base-postinst",
                                 false,
                                 kThis,
                                 "install vexon-18.0 --components base,apache,postfix"};
const Cut kInstallAtPost = {"install --preset, cut in POST",
                            Cut::EMPTY,
                            "install vexon-18.0 --preset recommended",
                            "post",
                            false,
                            kThis,
                            "install vexon-18.0 --components base,apache,postfix"};
const Cut kComponentsAtUnpack = {"install --components, cut in vx-web-apache's preinst",
                                 Cut::EMPTY,
                                 "install vexon-18.0 --components base,apache,postfix",
                                 "vx-web-apache-preinst",
                                 false,
                                 kThis,
                                 "install vexon-18.0 --components base,apache,postfix"};
const Cut kComponentsAtPost = {"install --components, cut in POST",
                               Cut::EMPTY,
                               "install vexon-18.0 --components base,apache,postfix",
                               "post",
                               false,
                               kThis,
                               "install vexon-18.0 --components base,apache,postfix"};
const Cut kUpdateAtConfigure = {"update, cut in vx-base's postinst",
                                Cut::UPDATABLE,
                                "update vexon",
                                "vx-base-postinst",
                                false,
                                kThis,
                                "update vexon"};
const Cut kUpdateAtPost = {
    "update, cut in POST", Cut::UPDATABLE, "update vexon", "post", false, kThis, "update vexon"};
const Cut kAddAtPost = {"add webmail, cut in POST",
                        Cut::INSTALLED,
                        "add vexon --components webmail",
                        "post",
                        true,
                        kThis,
                        "add vexon --components webmail"};
const Cut kRemoveAtPost = {"remove webmail, cut in POST",
                           Cut::WITH_WEBMAIL,
                           "remove vexon --components webmail",
                           "post",
                           false,
                           kThis,
                           "remove vexon --components webmail"};

const Cut kUpgradeAtPrerm = {"upgrade, cut in the old vx-base's prerm",
                             Cut::INSTALLED,
                             "upgrade vexon vexon-18.1",
                             "vx-base-prerm",
                             false,
                             kNext,
                             "upgrade vexon vexon-18.1"};
const Cut kUpdateAtPrerm = {"update, cut in the old vx-base's prerm",
                            Cut::UPDATABLE,
                            "update vexon",
                            "vx-base-prerm",
                            false,
                            kThis,
                            "update vexon"};

// The same changes started through the legacy options: the record names
// the command of the change, not an update.
const Cut kLegacyRemoveAtPrerm = {
    "--remove-component webmail, cut in its prerm",
    Cut::WITH_WEBMAIL,
    "--select-product-id vexon --select-release-current --remove-component webmail",
    "vx-mail-webmail-prerm",
    false,
    kThis,
    "remove vexon --components webmail"};
const Cut kLegacyAddAtConfigure = {
    "--install-component webmail, cut in its postinst",
    Cut::INSTALLED,
    "--select-product-id vexon --select-release-current --install-component webmail",
    "vx-mail-webmail-postinst",
    true,
    kThis,
    "add vexon --components webmail"};

/// On rpm, the old package's postrm runs after the new one is installed:
/// the cut leaves vx-base recorded in both releases.
const Cut kUpgradeAtOldPostrm = {"upgrade, cut in the old vx-base's postrm",
                                 Cut::INSTALLED,
                                 "upgrade vexon vexon-18.1",
                                 "vx-base-postrm",
                                 false,
                                 kNext,
                                 "upgrade vexon vexon-18.1"};

// The bootstrapper's package is installed before the PREP actions and the
// product's package step: a cut there leaves it unfinished in dpkg's
// database (half-installed, or half-configured) before any other package.
const char kInstallBootstrapperNamed[] = "install vexon-18.0 --components base,apache,postfix";
const Cut kInstallAtBootstrapperPreinst = {"install --preset, cut in vx-bootstrap's preinst",
                                           Cut::EMPTY,
                                           "install vexon-18.0 --preset recommended",
                                           "vx-bootstrap-preinst",
                                           false,
                                           kThis,
                                           kInstallBootstrapperNamed};
const Cut kInstallAtBootstrapperPostinst = {"install --preset, cut in vx-bootstrap's postinst",
                                            Cut::EMPTY,
                                            "install vexon-18.0 --preset recommended",
                                            "vx-bootstrap-postinst",
                                            false,
                                            kThis,
                                            kInstallBootstrapperNamed};
const Cut kUpgradeAtBootstrapperPreinst = {"upgrade, cut in vx-bootstrap's preinst",
                                           Cut::INSTALLED,
                                           "upgrade vexon vexon-18.1",
                                           "vx-bootstrap-preinst",
                                           false,
                                           kNext,
                                           "upgrade vexon vexon-18.1"};
const Cut kUpgradeAtBootstrapperPostinst = {"upgrade, cut in vx-bootstrap's postinst",
                                            Cut::INSTALLED,
                                            "upgrade vexon vexon-18.1",
                                            "vx-bootstrap-postinst",
                                            false,
                                            kNext,
                                            "upgrade vexon vexon-18.1"};
const Cut kUpdateAtBootstrapperPreinst = {"update, cut in vx-bootstrap's preinst",
                                          Cut::UPDATABLE,
                                          "update vexon",
                                          "vx-bootstrap-preinst",
                                          false,
                                          kThis,
                                          "update vexon"};
const Cut kUpdateAtBootstrapperPostinst = {"update, cut in vx-bootstrap's postinst",
                                           Cut::UPDATABLE,
                                           "update vexon",
                                           "vx-bootstrap-postinst",
                                           false,
                                           kThis,
                                           "update vexon"};
// Cut in PREP: the bootstrapper of the job's release is installed to its
// end, the product's packages not yet touched.
const Cut kUpgradeAtPrep = {"upgrade, cut in PREP",    Cut::INSTALLED, "upgrade vexon vexon-18.1",
                            "prep",                    false,          kNext,
                            "upgrade vexon vexon-18.1"};
const Cut kUpdateAtPrep = {
    "update, cut in PREP", Cut::UPDATABLE, "update vexon", "prep", false, kThis, "update vexon"};

const char kUpdate[] = "update vexon";
const char kAdd[] = "add vexon --components webmail";
const char kUpgrade[] = "upgrade vexon vexon-18.1";
const char kRemove[] = "remove vexon --components webmail";

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

/// The command that a text advises to finish the cut job, without
/// "deckwright ", or empty.
std::string advised(const std::string& text) {
    static const std::regex advice("Run '(deckwright [^']+)' to finish it");
    std::smatch match;
    if (!std::regex_search(text, match, advice)) return std::string();
    return match[1].str().substr(std::string("deckwright ").size());
}

/// Every command that a text advises to finish the cut job, without
/// "deckwright ".
std::vector<std::string> allAdvised(const std::string& text) {
    static const std::regex advice("Run '(deckwright [^']+)' to finish it");
    std::vector<std::string> commands;
    for (std::sregex_iterator match(text.begin(), text.end(), advice), end; match != end; ++match)
        commands.push_back((*match)[1].str().substr(std::string("deckwright ").size()));
    return commands;
}

class CutJobs : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ProgramInRoot::privateIpc(); }

    void SetUp() override { prepare(DEBIAN); }

    /// The family of the root: dpkg and apt-get, or rpm and dnf.
    enum Family { DEBIAN, RPM };

    void prepare(Family made) {
        family = made;
        const bool debian = family == DEBIAN;
        site.reset(new sandbox::SampleMirrorSite(
            SAMPLE_MIRROR_DIR,
            debian ? sandbox::SampleMirrorSite::DEBIAN : sandbox::SampleMirrorSite::RPM,
            sandbox::SampleMirrorSite::NEXT_RELEASES));
        const std::string os = debian ? "debian-12" : "almalinux-9";
        if (debian)
            site->prepareDebianRoot(prepared);
        else
            prepareAlmaRoot(prepared);
        for (const char* release : {"18.0", "18.1"}) {
            const std::string build =
                site->folder() + "/vexon/" + release + "/" + os + "-x86_64.build.inf3";
            addPostAction(build, kPostCommand);
            addAction(build, "prep", kPrepCommand);
        }
        prepared.writeFile(kPostCommand, kHeldPostAction, 0755);
        prepared.writeFile(kPrepCommand, kHeldPrepAction, 0755);
        prepared.copyTreeIn(site->folder() + "/vexon/18.0/" + os, "/srv/this");
        source = " --source " + site->catalogueUrl();
        // Once: the product's sources and keys as the program sets them up.
        const ProgramInRoot installer(prepared);
        const ProgramOutcome install =
            installer.run("install vexon-18.0 --preset recommended" + source);
        ASSERT_EQ(0, install.exitCode) << install.out << install.err << installer.log();
    }

    /// The state a change starts from, made once in the prepared root with
    /// dpkg or rpm and kept.
    const sandbox::KeptState& startState(Cut::Start start) {
        auto kept = starts.find(start);
        if (kept == starts.end()) {
            startFrom(start);
            kept = starts.emplace(start, prepared.keepState()).first;
        }
        return kept->second;
    }

    /// The prepared root as the cut's change starts from it, with dpkg or
    /// rpm: the state kept before undone.
    void startFrom(Cut::Start start) {
        sandbox::ThrowawayRoot& root = prepared;
        root.runChecked("rm -f /tmp/hold-* /tmp/at-* /tmp/go-on /tmp/run.pid /tmp/run.out " +
                        std::string(kFlag) + " " + kJob +
                        " /var/lib/vexon/post.log /var/lib/vexon/scriptlets.log");
        if (family == DEBIAN)
            root.run(
                "dpkg --purge --force-all $(dpkg-query -W -f='${Package}\\n' 'vx-*' 2>/dev/null) "
                ">/dev/null 2>&1");
        else
            root.run("rpm -e --nodeps --noscripts --allmatches $(rpm -qa 'vx-*') >/dev/null 2>&1");
        if (start == Cut::EMPTY) return;
        const std::string folder = start == Cut::UPDATABLE ? olderPackages() : "/srv/this";
        std::string files;
        std::istringstream names(std::string(kRecommended) +
                                 (start == Cut::WITH_WEBMAIL ? " vx-mail-webmail" : ""));
        for (std::string name; names >> name;)
            files += family == DEBIAN ? " " + folder + "/" + name + "_*.deb"
                                      : " $(find " + folder + " -name '" + name + "-18.*.rpm')";
        root.runChecked((family == DEBIAN ? "dpkg -i" : "rpm -i --nodeps") + files + " >/dev/null");
    }

    /// The folder in the root that holds the packages of 18.0 as the sample
    /// mirror of the day before built them, copied in at the first call.
    std::string olderPackages() {
        sandbox::ThrowawayRoot& root = prepared;
        const char folder[] = "/srv/older";
        if (!root.exists(folder)) {
            const bool debian = family == DEBIAN;
            const sandbox::SampleMirrorSite older(
                SAMPLE_MIRROR_DIR,
                debian ? sandbox::SampleMirrorSite::DEBIAN : sandbox::SampleMirrorSite::RPM);
            root.copyTreeIn(older.folder() + "/vexon/18.0/" + (debian ? "debian-12" : "almalinux-9"),
                            folder);
        }
        return folder;
    }

    /// Runs the cut's command until it holds at its point, then kills the
    /// program and everything it started at once; the run leaves its flag.
    void cut(const Cut& cut) {
        ASSERT_NO_FATAL_FAILURE(killAtPoint(cut));
        ASSERT_TRUE(root->exists(kFlag)) << cut.name << ": the cut run left no flag";
    }

    void killAtPoint(const Cut& cut) {
        sandbox::ThrowawayRoot& root = *this->root;
        root.writeFile(std::string("/tmp/hold-") + cut.point, "");
        const std::string reached = std::string("/tmp/at-") + cut.point;
        std::unique_ptr<sandbox::ChildProcess> run =
            root.start("cd / && " + std::string(kPath) + " " + ProgramInRoot::program() + " " +
                       cut.command + source + " >/tmp/run.out 2>&1 & echo $! >/tmp/run.pid; wait");
        ASSERT_TRUE(waitForFileWhileRunning(root, reached))
            << cut.name << ": the run ended before " << cut.point << "\n"
            << root.readFile("/tmp/run.out") << program->log();
        killWholeRun(root);
        std::string rest;
        ASSERT_TRUE(run->readAllWithin(std::chrono::seconds(60), &rest)) << cut.name;
        root.runChecked("rm -f /tmp/hold-* /tmp/at-*");
    }

    /// The change finished: dpkg's check clean, the packages of the product
    /// (all but those removed, whose configuration files may stay) installed
    /// in the version, POST once to its end, neither flag nor job record.
    void expectFinished(const std::string& row, bool webmail, const std::string& version) {
        const sandbox::ThrowawayRoot& root = *this->root;
        const bool debian = family == DEBIAN;
        EXPECT_EQ("", root.run(debian ? "dpkg --audit"
                                      : "dnf -q --releasever=1 --setopt=reposdir=/nowhere check "
                                        "2>&1")
                          .output)
            << row;
        const std::string packages = root.runChecked(
            debian ? "dpkg-query -W -f='${db:Status-Abbrev}${Package} ${Version}\\n' 'vx-*' "
                     "2>/dev/null | grep -v -e '^un' -e '^rc' | sort || true"
                   : "rpm -qa --qf 'ii %{NAME} %{VERSION}-%{RELEASE}\\n' 'vx-*' | sort");
        std::string expected;
        std::istringstream names{std::string(kRecommended)};
        std::set<std::string> all;
        for (std::string name; names >> name;) all.insert(name);
        if (webmail) all.insert("vx-mail-webmail");
        for (const std::string& name : all) expected += "ii " + name + " " + version + "\n";
        EXPECT_EQ(expected, packages) << row;
        if (!debian)
            EXPECT_EQ("", root.run("rpm -qa 'vx-*' | xargs -r rpm -V --nodeps --noscripts 2>&1 | "
                                   "grep '^missing' || true")
                              .output)
                << row << ": files of a package rpm records are missing";
        const std::string configured = root.readFile("/var/lib/vexon/scriptlets.log");
        for (const std::string& name : all)
            EXPECT_TRUE(contains(configured, name + " " + version + " configured\n"))
                << row << ": the configuration of " << name << " never reached its end\n"
                << configured;
        EXPECT_EQ("1\n", root.run("grep -c finished /var/lib/vexon/post.log").output)
            << row << ": POST to its end, once";
        EXPECT_FALSE(root.exists(kFlag)) << row;
        EXPECT_FALSE(root.exists(kJob)) << row;
    }

    /// What the status query advises after the cut.
    std::string statusAdvice(const std::string& row) {
        const ProgramOutcome status = program->run("--query-status");
        EXPECT_TRUE(contains(status.out, "Deckwright failed")) << row << "\n" << status.out;
        return advised(status.out);
    }

    /// What a row's command must do: finish the cut job or be refused
    /// naming the command that does, or be refused (another job).
    enum Answer { FINISHES_OR_REFUSES, REFUSED };

    /// One row: the cut, then the command, then (when refused) the command
    /// it names.
    void row(const Cut& made, const std::string& command, Answer answer = FINISHES_OR_REFUSES) {
        const std::string row = std::string(made.name) + ", then " + command;
        const int failures = failedParts();
        ASSERT_NO_FATAL_FAILURE(startAfter(made)) << row;
        const std::size_t logged = cutLogged[&made];
        const std::string status = statusAdvice(row);
        EXPECT_NE("", status) << row << ": the status names no command";
        EXPECT_EQ(made.named, status) << row;
        const ProgramOutcome next = program->run(command + source, kPath);
        if (answer == REFUSED) {
            EXPECT_NE(0, next.exitCode) << row << ": another job than the cut run's\n"
                                        << next.out << next.err;
        }
        if (next.exitCode == 0) {
            const bool webmail =
                (made.webmail || contains(command, "webmail") || contains(command, "Full")) &&
                !contains(command, "remove");
            const std::string version = command == kUpgrade ? kNext : made.version;
            expectFinished(row, webmail, version);
        } else {
            const std::string named = advised(next.out + next.err);
            EXPECT_NE("", named) << row << ": refused without naming a command\n"
                                 << next.out << next.err;
            EXPECT_EQ(status, named) << row << ": the status and the refusal differ";
            EXPECT_NE(command, named) << row << ": the advice points back at itself";
            const ProgramOutcome finish = program->run(named + source, kPath);
            EXPECT_EQ(0, finish.exitCode) << row << ", then " << named << "\n"
                                          << finish.out << finish.err;
            expectFinished(row + ", then " + named, made.webmail, made.version);
        }
        if (failedParts() != failures)
            ADD_FAILURE() << row << ": the log\n" << program->log().substr(logged);
    }

    /// The cut, then its record damaged by command (kJob follows it; %s in
    /// it is kJob too): the status, in text and XML, and an update say that
    /// the record cannot be read and what the package database shows, and
    /// name among the likely jobs the cut one, which then finishes it. With
    /// everyLikely, each likely command in turn (in a copy of the damage)
    /// must finish it, the cut one being among them or not.
    void damagedRow(const Cut& made, const char* damage, const std::string& how,
                    bool everyLikely = false) {
        const std::string row = std::string(made.name) + ", record " + damage;
        ASSERT_NO_FATAL_FAILURE(startAfter(made)) << row;
        std::string command = how;
        const std::size_t place = command.find("%s");
        if (place != std::string::npos) command.replace(place, 2, kJob);
        root->runChecked(command + kJob);
        // Its copies need the damaged root.
        const sandbox::KeptState damaged = root->keepState();
        cutRoots.push_back(std::move(root));
        useCopyOf(damaged);
        for (const char* query : {"--query-status", "--query-status --enable-xml-output"}) {
            const ProgramOutcome status = program->run(query);
            EXPECT_TRUE(contains(status.out, "cannot be read")) << row << "\n" << status.out;
            EXPECT_FALSE(contains(status.out, "deckwright update'")) << row << "\n" << status.out;
        }
        const ProgramOutcome update = program->run(kUpdate + source, kPath);
        const std::string said = update.out + update.err;
        EXPECT_NE(0, update.exitCode) << row << "\n" << said;
        EXPECT_TRUE(contains(said, "cannot be read")) << row << "\n" << said;
        EXPECT_TRUE(contains(said, "installed releases: vexon 18.")) << row << "\n" << said;
        const std::vector<std::string> likely = allAdvised(said);
        EXPECT_EQ(0, std::count(likely.begin(), likely.end(), "remove vexon --components base"))
            << row << ": the catalogue never lets base be removed\n" << said;
        std::vector<std::string> finishing = likely;
        if (!everyLikely) {
            ASSERT_TRUE(std::count(likely.begin(), likely.end(), made.named) == 1)
                << row << ": the cut job's command is not among the likely ones\n" << said;
            finishing = {made.named};
        }
        ASSERT_FALSE(finishing.empty()) << row << ": no likely command\n" << said;
        for (const std::string& next : finishing) {
            useCopyOf(damaged);
            const ProgramOutcome finish = program->run(next + source, kPath);
            EXPECT_EQ(0, finish.exitCode) << row << ", then " << next << "\n"
                                          << finish.out << finish.err;
            expectFinished(row + ", then " + next, made.webmail, made.version);
        }
    }

    /// The cut, then in turn the same command, update, add and upgrade
    /// (each once: the same command may be one of them), the upgrade
    /// answered as `upgrade` says.
    void everyFollowUp(const Cut& made, Answer upgrade = FINISHES_OR_REFUSES) {
        std::vector<std::string> commands = {made.command};
        for (const char* other : {kUpdate, kAdd, kUpgrade})
            if (other != commands.front()) commands.push_back(other);
        for (const std::string& command : commands)
            row(made, command, command == kUpgrade ? upgrade : FINISHES_OR_REFUSES);
    }

    /// Makes `root` a copy of the state the cut left, cutting it first in a
    /// copy of its start when no row has yet.
    void startAfter(const Cut& made) {
        auto kept = cuts.find(&made);
        if (kept == cuts.end()) {
            useCopyOf(startState(made.start));
            cutLogged[&made] = program->log().size();
            ASSERT_NO_FATAL_FAILURE(cut(made));
            const sandbox::KeptState state = root->keepState();
            cutRoots.push_back(std::move(root));
            kept = cuts.emplace(&made, state).first;
        }
        useCopyOf(kept->second);
    }

    void useCopyOf(const sandbox::KeptState& state) {
        program.reset();
        root.reset(new sandbox::ThrowawayRoot(state));
        program.reset(new ProgramInRoot(*root));
    }

    /// The failures of the test so far.
    static int failedParts() {
        const ::testing::TestResult& result =
            *::testing::UnitTest::GetInstance()->current_test_info()->result();
        int failed = 0;
        for (int i = 0; i < result.total_part_count(); ++i)
            if (result.GetTestPartResult(i).failed()) ++failed;
        return failed;
    }

    /// The root where the product was installed, the states kept from it
    /// and the roots of the cuts, which their copies need.
    sandbox::ThrowawayRoot prepared;
    std::map<Cut::Start, sandbox::KeptState> starts;
    std::vector<std::unique_ptr<sandbox::ThrowawayRoot>> cutRoots;
    std::map<const Cut*, sandbox::KeptState> cuts;
    /// Where the log of each cut's run starts.
    std::map<const Cut*, std::size_t> cutLogged;
    /// The row's copy.
    std::unique_ptr<sandbox::ThrowawayRoot> root;
    Family family = DEBIAN;
    std::unique_ptr<ProgramInRoot> program;
    std::unique_ptr<sandbox::SampleMirrorSite> site;
    std::string source;
};

// Each test cuts one command at each of its points (dpkg's unpack and
// configure, the old package's prerm or a removal's prerm and postrm, POST)
// and runs after each cut the same command, update, add and upgrade; a few
// rows add a removal, or cut a change of the legacy options. The tests run
// side by side; in each, the prepared root serves all its rows, and the
// rows of one cut share it.

TEST_F(CutJobs, AnInstallWithAPresetCutAtEachPoint) {
    for (const Cut* made : {&kInstallAtUnpack, &kInstallAtConfigure}) everyFollowUp(*made);
    // An upgrade to the next release over the cut installation is another
    // job: refused, naming the installation that finishes the cut one.
    everyFollowUp(kInstallAtPost, REFUSED);
    row(kInstallAtConfigure, kRemove);
}

TEST_F(CutJobs, AnInstallOfComponentsCutAtEachPoint) {
    for (const Cut* made : {&kComponentsAtUnpack, &kComponentsAtConfigure, &kComponentsAtPost})
        everyFollowUp(*made);
    row(kComponentsAtPost, kRemove);
    // The same installation asked again with one more component: the cut
    // one is finished and the component added, not left out.
    row(kComponentsAtPost, "install vexon-18.0 --components base,apache,postfix,webmail");
}

TEST_F(CutJobs, AnUpgradeCutAtEachPoint) {
    for (const Cut* made :
         {&kUpgradeAtUnpack, &kUpgradeAtPrerm, &kUpgradeAtConfigure, &kUpgradeAtPost})
        everyFollowUp(*made);
    row(kUpgradeAtLaterUnpack, kUpgrade);
    // An installation of the release the cut upgrade leaves: that release
    // is no longer offered, and the refusal still names the upgrade.
    row(kUpgradeAtConfigure, "install vexon-18.0 --components base,apache,postfix", REFUSED);
    // An installation of the job's release whose preset leaves out a
    // component that the cut upgrade took along: that one is upgraded too,
    // not left in the older release.
    row(kUpgradeWithWebmailAtUnpack, "install vexon-18.1 --preset recommended");
}

TEST_F(CutJobs, AnUpdateCutAtEachPoint) {
    for (const Cut* made : {&kUpdateAtUnpack, &kUpdateAtPrerm, &kUpdateAtConfigure, &kUpdateAtPost})
        everyFollowUp(*made);
}

TEST_F(CutJobs, AnAdditionCutAtEachPoint) {
    for (const Cut* made : {&kAddAtUnpack, &kAddAtConfigure, &kAddAtPost}) everyFollowUp(*made);
    row(kAddAtPost, kRemove);
    row(kLegacyAddAtConfigure, kUpdate);
}

// An addition cut in the added package's unpack (dpkg holds it half
// installed, reinstatement required), then its removal: refused before the
// package step, naming the addition, which then finishes; the failed
// removal never takes the cut job's record.
TEST_F(CutJobs, ARemovalOfWhatACutAdditionLeftHalfInstalled) { row(kAddAtUnpack, kRemove); }

// Each cut of an install, an upgrade and a removal, once; in a copy of it
// per damage, its record damaged as a restore or a disk leaves it, or gone
// (an earlier version's flag alone; the flag lost too). The status, in
// text and XML, and an update (which would take the installed release and
// components for the job) say that the record cannot be read, what the
// package database shows, and the commands of the likely jobs; the one of
// the cut job among them then finishes it.
TEST_F(CutJobs, ADamagedRecordIsNamedAndOnlyACommandNamingItsJobFinishesIt) {
    const char* const damages[][2] = {
        {"empty", ": >"},
        {"cut short", "head -c 20 %s >/tmp/j && cat /tmp/j >"},
        {"garbage", "printf 'operation \\001\\n' >"},
        {"too long", "head -c 70000 /dev/zero | tr '\\0' x >"},
        {"not root's", "chown 65534 "},
        {"a link", "mv %s /var/quindarel/job.real && ln -s /var/quindarel/job.real "},
        // An earlier version's flag, and a flag lost with its record: the
        // package database still shows the cut.
        {"missing beside its flag", "rm "},
        {"lost with its flag", "rm /var/quindarel/deckwright-installation-failure.flag "},
    };
    for (const Cut* made : {&kComponentsAtConfigure, &kUpgradeAtUnpack, &kRemoveAtPrerm})
        for (const auto& damage : damages) damagedRow(*made, damage[0], damage[1]);
}

// An addition cut in its package's configuration whose record (restored
// from a backup) names what this source does not offer. The command the
// status names is refused saying what the source lacks, and never names
// itself again; the command it names, or the one an update names, then
// finishes the addition.
TEST_F(CutJobs, ARecordNamingWhatTheSourceLacksIsRefusedWithAdviceThatWorks) {
    struct Record {
        const char* what;
        const char* text;
        const char* lacking;
        const char* next;  ///< the command to run after the first refusal, or empty
    };
    const std::vector<Record> records = {
        {"an unknown product", "operation add\nproduct oldpanel\nrelease oldpanel-2\nadded webmail\nremoved\n",
         "product oldpanel", kUpdate},
        {"a release the catalogue dropped",
         "operation upgrade\nproduct vexon\nrelease vexon-19.0\nadded\nremoved\n",
         "release vexon-19.0", ""},
        {"an unknown component",
         "operation add\nproduct vexon\nrelease vexon-18.0\nadded webmail ghost\nremoved\n",
         "component ghost", ""},
    };
    for (const Record& record : records) {
        const std::string row = std::string(kAddAtConfigure.name) + ", record of " + record.what;
        ASSERT_NO_FATAL_FAILURE(startAfter(kAddAtConfigure)) << row;
        root->writeFile(kJob, record.text, 0600);
        const std::string named = statusAdvice(row);
        ASSERT_NE("", named) << row;
        ProgramOutcome refused = program->run(named + source, kPath);
        std::string said = refused.out + refused.err;
        EXPECT_NE(0, refused.exitCode) << row << "\n" << said;
        EXPECT_TRUE(contains(said, "cannot be finished from this source")) << row << "\n" << said;
        EXPECT_TRUE(contains(said, record.lacking)) << row << "\n" << said;
        const std::vector<std::string> first = allAdvised(said);
        EXPECT_EQ(0, std::count(first.begin(), first.end(), named))
            << row << ": the refusal names the refused command\n" << said;
        if (*record.next) {
            refused = program->run(record.next + source, kPath);
            said = refused.out + refused.err;
            EXPECT_NE(0, refused.exitCode) << row << "\n" << said;
        }
        const std::vector<std::string> likely = allAdvised(said);
        ASSERT_FALSE(likely.empty()) << row << ": no command named\n" << said;
        const std::string finishing =
            std::count(likely.begin(), likely.end(), kAddAtConfigure.named) ? kAddAtConfigure.named
                                                                            : likely.front();
        const ProgramOutcome finish = program->run(finishing + source, kPath);
        EXPECT_EQ(0, finish.exitCode) << row << ", then " << finishing << "\n"
                                      << finish.out << finish.err;
        expectFinished(row + ", then " + finishing, true, kThis);
    }
}

TEST_F(CutJobs, ARemovalCutAtEachPoint) {
    for (const Cut* made : {&kRemoveAtPrerm, &kRemoveAtPostrm, &kRemoveAtPost})
        everyFollowUp(*made);
    row(kLegacyRemoveAtPrerm, kUpgrade);
    // The removal's record (restored from a backup) names the next release,
    // which the source offers, while this one is installed: remove and
    // update cannot select it, and name a command that can, which then
    // finishes the removal at that release.
    const std::string row = std::string(kRemoveAtPrerm.name) + ", its record of vexon-18.1";
    ASSERT_NO_FATAL_FAILURE(startAfter(kRemoveAtPrerm)) << row;
    root->writeFile(kJob, "operation remove\nproduct vexon\nrelease vexon-18.1\nadded\nremoved webmail\n",
                    0600);
    std::string named;
    for (const char* command : {kRemove, kUpdate}) {
        const ProgramOutcome refused = program->run(command + source, kPath);
        const std::string said = refused.out + refused.err;
        EXPECT_NE(0, refused.exitCode) << row << ", then " << command << "\n" << said;
        named = advised(said);
        EXPECT_NE("", named) << row << ", then " << command << "\n" << said;
        EXPECT_NE(kRemove, named) << row << ", then " << command << "\n" << said;
    }
    const ProgramOutcome finish = program->run(named + source, kPath);
    EXPECT_EQ(0, finish.exitCode) << row << ", then " << named << "\n"
                                  << finish.out << finish.err << program->log();
    expectFinished(row + ", then " + named, false, kNext);
}

// The bootstrapper's own package step, cut in its preinst and its postinst,
// then the same command and update.
TEST_F(CutJobs, AnInstallCutInTheBootstrappersScripts) {
    for (const Cut* made : {&kInstallAtBootstrapperPreinst, &kInstallAtBootstrapperPostinst})
        for (const char* command : {made->command, kUpdate}) row(*made, command);
}

/// The release that the cut job leaves.
std::string releaseOf(const Cut& made) {
    return made.version == std::string(kNext) ? "vexon-18.1" : "vexon-18.0";
}

/// The installations of the release that the cut job leaves, with a preset:
/// the finishing run installs the cut job's packages and the preset's.
std::vector<std::string> installsOfTheJobsRelease(const Cut& made) {
    const std::string release = releaseOf(made);
    return {"install " + release + " --preset recommended", "install " + release + " --preset Full"};
}

TEST_F(CutJobs, AnUpgradeAndAnUpdateCutInTheBootstrappersScripts) {
    for (const Cut* made : {&kUpgradeAtBootstrapperPreinst, &kUpgradeAtBootstrapperPostinst,
                            &kUpdateAtBootstrapperPreinst, &kUpdateAtBootstrapperPostinst}) {
        row(*made, made->command);
        if (made->command != std::string(kUpdate)) row(*made, kUpdate);
        for (const std::string& install : installsOfTheJobsRelease(*made)) row(*made, install);
    }
    // Cut in PREP (the bootstrapper of the job's release in place): the
    // installations of that release finish the job too.
    for (const Cut* made : {&kUpgradeAtPrep, &kUpdateAtPrep}) {
        row(*made, made->command);
        if (made->command != std::string(kUpdate)) row(*made, kUpdate);
        for (const std::string& install : installsOfTheJobsRelease(*made)) row(*made, install);
    }
    // The same installation through the legacy options.
    row(kUpgradeAtBootstrapperPostinst, "--select-product-id vexon --select-release-id " +
                                            releaseOf(kUpgradeAtBootstrapperPostinst) +
                                            " --installation-type Recommended");
}

// A run that cannot write its flag and job record (their folder is full, no
// block and no inode left) would leave a job that no later run can know if
// it were cut in its package step: it changes no package. Each change fails
// before the bootstrapper's step, naming the folder and saying that no
// package was changed; the package database is as it was, and the status
// names no cut run.
TEST_F(CutJobs, ARunThatCannotKeepItsJobChangesNothing) {
    const std::string folder = "/var/quindarel";
    const std::string packages =
        "dpkg-query -W -f='${db:Status-Abbrev}${Package} ${Version}\\n' 'vx-*' 2>/dev/null | sort "
        "|| true";
    for (const Cut* made : {&kInstallAtBootstrapperPostinst, &kUpdateAtBootstrapperPostinst,
                            &kUpgradeAtBootstrapperPostinst, &kRemoveAtPrerm}) {
        const std::string row = std::string(made->command) + ", its flag's folder full";
        useCopyOf(startState(made->start));
        root->runChecked("mkdir -p " + folder + " && cp -a " + folder + " /tmp/kept && " +
                         "mount -t tmpfs -o size=64k,nr_inodes=64 tmpfs " + folder +
                         " && cp -a /tmp/kept/. " + folder + "/ && { dd if=/dev/zero of=" +
                         folder + "/.filler bs=4k 2>/dev/null; i=0; while touch " + folder +
                         "/.inode$i 2>/dev/null; do i=$((i + 1)); done; }");
        const std::string before = root->runChecked(packages);
        const ProgramOutcome run = program->run(made->command + source, kPath);
        const std::string said = run.out + run.err;
        EXPECT_NE(0, run.exitCode) << row << "\n" << said;
        EXPECT_TRUE(contains(said, "cannot be written in " + folder)) << row << "\n" << said;
        EXPECT_TRUE(contains(said, "No package was changed.")) << row << "\n" << said;
        EXPECT_EQ(before, root->runChecked(packages)) << row;
        EXPECT_EQ("", root->run("dpkg --audit").output) << row;
        EXPECT_FALSE(root->exists(kFlag)) << row;
        const ProgramOutcome status = program->run("--query-status");
        EXPECT_FALSE(contains(status.out, "did not finish")) << row << "\n" << status.out;
        EXPECT_EQ("", advised(status.out)) << row << "\n" << status.out;
    }
}

class CutJobsOnAlmaLinux : public CutJobs {
  protected:
    void SetUp() override { prepare(RPM); }
};

// An install, an addition, an upgrade and a removal, each cut once in a
// scriptlet, then the same command and update; the removal also by upgrade.
// rpm records a new package before its %post: only the run that finishes
// the cut job can see that the %post never ended.
TEST_F(CutJobsOnAlmaLinux, ATransactionCutInItsScriptlets) {
    for (const Cut* made :
         {&kInstallAtConfigure, &kAddAtConfigure, &kUpgradeAtOldPostrm, &kRemoveAtPrerm})
        for (const char* command : {made->command, kUpdate}) row(*made, command);
    row(kRemoveAtPrerm, kUpgrade);
    for (const std::string& install : installsOfTheJobsRelease(kUpgradeAtBootstrapperPostinst))
        row(kUpgradeAtBootstrapperPostinst, install);
}

// An update cut in the bootstrapper's %pre and %post and in PREP (18.0 as
// the day before built it, updated to today's), then the same update and the
// installations of the job's release with a preset.
TEST_F(CutJobsOnAlmaLinux, AnUpdateCutBeforeTheProductsPackages) {
    for (const Cut* made :
         {&kUpdateAtBootstrapperPreinst, &kUpdateAtBootstrapperPostinst, &kUpdateAtPrep}) {
        row(*made, made->command);
        for (const std::string& install : installsOfTheJobsRelease(*made)) row(*made, install);
    }
}

// An upgrade cut in the bootstrapper's %pre and in PREP, then the same
// upgrade, update and the installations of the job's release with a preset;
// and an upgrade cut where rpm records vx-base in both releases whose flag
// and record are lost: the status and an update say so, and each command
// they name as likely finishes the upgrade.
TEST_F(CutJobsOnAlmaLinux, AnUpgradeCutBeforeTheProductsPackagesOrWithoutItsRecord) {
    for (const Cut* made : {&kUpgradeAtBootstrapperPreinst, &kUpgradeAtPrep}) {
        for (const char* command : {made->command, kUpdate}) row(*made, command);
        for (const std::string& install : installsOfTheJobsRelease(*made)) row(*made, install);
    }
    damagedRow(kUpgradeAtOldPostrm, "lost with its flag", "rm " + std::string(kFlag) + " ",
               true);
}

// Scriptlets that rpm only warns about, and an install that must not trust
// an unreadable record: a removal cut in its %postun (rpm still records the
// package, its files gone), then its addition and an update; an install cut
// in vx-base's %post whose record was then emptied or garbled, then the same
// install, which installs its whole preset; an install whose vx-web-apache
// %post fails, which fails naming it, then finishes once the cause is gone.
TEST_F(CutJobsOnAlmaLinux, AScriptletCutOrFailedIsNeverASuccess) {
    for (const char* command : {kAdd, kUpdate}) row(kRemoveAtPostrm, command);
    for (const char* damage : {": >", "printf 'operation \\001\\n' >"}) {
        const std::string row = std::string(kInstallAtConfigure.name) + ", record " + damage;
        ASSERT_NO_FATAL_FAILURE(startAfter(kInstallAtConfigure)) << row;
        root->runChecked(damage + std::string(kJob));
        const ProgramOutcome again = program->run(kInstallAtConfigure.command + source, kPath);
        EXPECT_EQ(0, again.exitCode) << row << "\n" << again.out << again.err << program->log();
        expectFinished(row, false, kThis);
    }
    const std::string row = "install --preset, vx-web-apache's %post failing";
    useCopyOf(startState(Cut::EMPTY));
    root->writeFile("/tmp/fail-configure", "");
    const ProgramOutcome failed = program->run(kInstallAtConfigure.command + source, kPath);
    const std::string said = failed.out + failed.err;
    EXPECT_NE(0, failed.exitCode) << row << "\n" << said;
    EXPECT_TRUE(contains(said, "vx-web-apache 18.0.1-2 (%post scriptlet failed"))
        << row << "\n" << said;
    EXPECT_TRUE(root->exists(kFlag)) << row;
    EXPECT_TRUE(root->exists(kJob)) << row;
    const std::string named = statusAdvice(row);
    EXPECT_EQ(kInstallAtConfigure.named, named) << row;
    root->runChecked("rm /tmp/fail-configure");
    const ProgramOutcome finish = program->run(named + source, kPath);
    EXPECT_EQ(0, finish.exitCode) << row << ", then " << named << "\n" << finish.out << finish.err;
    expectFinished(row + ", then " + named, false, kThis);
}

}  // namespace
