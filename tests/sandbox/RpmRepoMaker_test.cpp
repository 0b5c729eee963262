/*
 * Builds small RPM repositories, serves them from a loopback mirror and lets dnf install from them
 * inside a throwaway root. The order matters: the repository is published first, the mirror then
 * supplies the URLs for the repo section, and the root gets that section before dnf runs. Outcomes
 * are read from rpm's database, files in the root, the mirror's request log and the machine's own
 * state. The last test needs no dnf and queries one built package directly.
 */
#include "tests/support/sandbox/RpmRepoMaker.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>
#include <cctype>
#include <string>
#include <vector>

#include "tests/sandbox/TestPackages.h"
#include "tests/support/TempDir.h"
#include "tests/support/sandbox/GpgHome.h"
#include "tests/support/sandbox/MachineChecks.h"
#include "tests/support/sandbox/MirrorServer.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

using sandbox::GpgHome;
using sandbox::PackageSpec;
using sandbox::RpmRepoMaker;
using sandbox::ThrowawayRoot;
using sandbox_test::beta;

namespace {

// Ends in a space because callers append the subcommand. The reposdir setting limits dnf to the
// folder prepareRoot() writes to, and the fixed releasever spares dnf from deriving one from
// installed packages.
const char kDnf[] =
    "dnf -y --installroot=/ --releasever=1 --setopt=reposdir=/etc/yum.repos.d "
    "--setopt=install_weak_deps=False ";

/// A root that knows the base system package and `section` as its only
/// repository.
void prepareRoot(const ThrowawayRoot& root, const std::string& section,
                 const std::string& scratch) {
    root.copyIn(RpmRepoMaker::buildBaseSystemPackage(scratch), "/tmp/base-system.rpm");
    // With --justdb rpm records the package without unpacking it, so dnf can count its provides as
    // installed while the root's files stay as they are.
    root.runChecked("rpm -i --justdb --nodeps /tmp/base-system.rpm");
    root.writeFile("/etc/yum.repos.d/sandbox.repo", section);
}

}  // namespace

TEST(RpmRepoMaker, DnfInstallPullsTheDependencyFromTheLoopbackMirror) {
    // Taken before any helper exists and compared after the inner scope has destroyed them all, so
    // whatever they leave behind shows up as a change.
    const sandbox::MachineState before = sandbox::captureMachineState();
    {
        // Declared first and so destroyed last: the repository maker below is given its address.
        GpgHome gpg;
        TempDir repo_dir("deckwright-rpm-repo"), scratch;
        RpmRepoMaker repo(repo_dir.path(), &gpg);
        // Alpha needs beta >= 2.0, so of the published 1.5-1 and 2.1-1 only the latter will do.
        sandbox_test::addAlphaAndBetas(repo);
        sandbox::MirrorServer mirror(repo_dir.path());
        ThrowawayRoot root;
        prepareRoot(root,
                    repo.repoSection("sandbox", mirror.httpUrl("/"),
                                     mirror.httpUrl("/repodata/repomd.xml.key")),
                    scratch.path());

        const sandbox::CommandResult install =
            root.run(std::string(kDnf) + "install deckwright-sandbox-alpha");
        ASSERT_TRUE(install.succeeded()) << install.output;
        EXPECT_EQ("deckwright-sandbox-alpha-1.0-1.noarch\ndeckwright-sandbox-beta-2.1-1.noarch\n",
                  root.runChecked("rpm -q deckwright-sandbox-alpha deckwright-sandbox-beta"));
        EXPECT_EQ("beta 2.1-1\n", root.readFile("/opt/deckwright-sandbox/beta.txt"));
        // Written by alpha's postinst, so it shows that the scriptlet ran and not just that files
        // were unpacked.
        EXPECT_EQ("configured\n", root.readFile("/opt/deckwright-sandbox/alpha.configured"));
        // Metadata and packages were checked against the key.
        EXPECT_FALSE(mirror.requestsFor("/repodata/repomd.xml.asc").empty());
        // rpm lists an imported key as a gpg-pubkey package, here versioned by the key id's last
        // eight digits in lower case. A 16-digit id therefore loses its first eight.
        std::string short_id = gpg.keyId().substr(8);
        for (char& c : short_id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(short_id + "\n", root.runChecked("rpm -q gpg-pubkey --qf '%{version}\\n'"));
        EXPECT_EQ(1u,
                  mirror.requestsFor("/noarch/deckwright-sandbox-beta-2.1-1.noarch.rpm").size());
        EXPECT_TRUE(mirror.requestsFor("/noarch/deckwright-sandbox-beta-1.5-1.noarch.rpm").empty());
    }
    EXPECT_EQ("", sandbox::machineChanges(before));
    EXPECT_FALSE(boost::filesystem::exists("/etc/yum.repos.d/sandbox.repo"));
    EXPECT_FALSE(boost::filesystem::exists("/opt/deckwright-sandbox"));
}

// dnf must install only what the repository's own key signed.
TEST(RpmRepoMaker, SignatureDecidesWhetherDnfTrustsTheRepository) {
    GpgHome gpg, stranger("Stranger <stranger@example.invalid>");
    const struct {
        const char* name;
        const GpgHome* signer;
        const char* key_file;  ///< what gpgkey= names
        bool installs;
    } cases[] = {
        {"signed, its key", &gpg, "/repodata/repomd.xml.key", true},
        {"signed, another key", &gpg, "/stranger.key", false},
        {"unsigned, no check", nullptr, "", true},
    };
    // Each case gets a fresh root, so a key imported in one cannot vouch for packages in the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir repo_dir("deckwright-rpm-repo"), scratch;
        RpmRepoMaker repo(repo_dir.path(), c.signer);
        repo.addPackage(beta("2.1-1"));
        repo.publish();
        // Exported in every case, so the second one fails over a key that can be fetched but does
        // not match, not over a missing file.
        stranger.exportPublicKey(repo_dir.file("stranger.key"), GpgHome::KeyFormat::kArmored);
        sandbox::MirrorServer mirror(repo_dir.path());
        ThrowawayRoot root;
        prepareRoot(root,
                    repo.repoSection("sandbox", mirror.httpUrl("/"), mirror.httpUrl(c.key_file)),
                    scratch.path());
        const sandbox::CommandResult install =
            root.run(std::string(kDnf) + "install deckwright-sandbox-beta");
        EXPECT_EQ(c.installs, install.succeeded()) << install.output;
        EXPECT_EQ(c.installs, root.run("rpm -q deckwright-sandbox-beta").succeeded());
    }
}

// What rpmbuild recorded for each field of the description.
TEST(RpmRepoMaker, BuildRpmRecordsTheWholeDescription) {
    TempDir out;
    const PackageSpec spec = sandbox_test::gamma();
    const std::string rpm = RpmRepoMaker::buildRpm(spec, out.path());
    // The epoch 2 is not part of the file name, and amd64 becomes x86_64.
    EXPECT_EQ(out.path() + "/x86_64/gamma-3.4~rc1-5.x86_64.rpm", rpm);
    // A database path below the temporary folder keeps these queries off the machine's own rpm
    // database.
    auto query = [&out, &rpm](const std::string& option) {
        return sandbox::runChecked(
            {"rpm", "--define", "_dbpath " + out.path() + "/db", "-qp", option, rpm});
    };
    // Each expected line must be among the answer's lines.
    const struct {
        const char* option;
        std::vector<std::string> lines;
    } queries[] = {
        {"--qf=%{epoch}:%{version}-%{release} %{arch}\\n", {"2:3.4~rc1-5 x86_64"}},
        {"--requires", {"(b < 2 or c)", "a >= 1", "d", "/bin/sh"}},
        {"--provides", {"gamma = 2:3.4~rc1-5", "virtual-gamma = 3.4"}},
        {"--conflicts", {"e > 2", "f"}},
        {"--obsoletes", {"old-gamma <= 1.0"}},
        {"--configfiles", {"/etc/gamma.conf"}},
        {"--qf=[%{filenames} %{filemodes:octal} %{fileusername}\\n]",
         {"/etc/gamma.conf 100640 root", "/usr/bin/gamma 100755 root"}},
        {"--scripts", {"echo 50% done"}},
    };
    for (const auto& q : queries) {
        // The leading newline lets the first line match too; searching for "\nd\n" finds d as a
        // whole line, not inside another.
        const std::string answer = "\n" + query(q.option);
        for (const std::string& line : q.lines)
            EXPECT_NE(std::string::npos, answer.find("\n" + line + "\n"))
                << q.option << ":" << answer;
    }
    // Nothing but the named requirements and what the scriptlet needs.
    const std::string requires_ =
        sandbox::runChecked({"sh", "-c",
                             "rpm --define '_dbpath " + out.path() + "/db' -qp --requires '" + rpm +
                                 "' | grep -v '^rpmlib('"});
    EXPECT_EQ("(b < 2 or c)\n/bin/sh\na >= 1\nd\n", requires_);
}
