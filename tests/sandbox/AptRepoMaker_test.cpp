/*
 * Builds small apt repositories, serves them from a local mirror and lets apt-get and dpkg inside
 * a throwaway root judge them. The end-to-end tests share one order: the repository is filled and
 * published, a mirror serves its folder, configureSources puts the source line and key into a
 * fresh root, and only then does apt-get run. The results are read from dpkg's records, from files
 * inside the root, from command output and from the mirror's request log. The last test needs
 * neither root nor mirror: it builds one .deb and reads it back with dpkg-deb.
 */
#include "tests/support/sandbox/AptRepoMaker.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/sandbox/TestPackages.h"
#include "tests/support/TempDir.h"
#include "tests/support/sandbox/GpgHome.h"
#include "tests/support/sandbox/MachineChecks.h"
#include "tests/support/sandbox/MirrorServer.h"
#include "tests/support/sandbox/TestCertificates.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

using sandbox::AptRepoLayout;
using sandbox::AptRepoMaker;
using sandbox::GpgHome;
using sandbox::PackageSpec;
using sandbox::ThrowawayRoot;
using sandbox_test::beta;

namespace {

const char kKeyring[] = "/etc/apt/keyrings/sandbox.gpg";

/// The status and version dpkg records for a package inside the root.
std::string installed(const ThrowawayRoot& root, const std::string& package) {
    // The single quotes leave ${Status} and ${Version} to dpkg-query instead of the shell. The
    // format ends without a newline, so callers compare the whole output, as in "install ok
    // installed 1.0-1".
    return root.run("dpkg-query -W -f='${Status} ${Version}' " + package).output;
}

/// A root whose only package source is `line`, with the key of `keyring_of`
/// (may be null) at `keyring`: armoured where its name ends in ".asc".
void configureSources(const ThrowawayRoot& root, const std::string& line, const GpgHome* keyring_of,
                      const std::string& scratch, const std::string& keyring = kKeyring) {
    if (keyring_of) {
        // apt goes by the extension of a keyring file, so the exported format has to agree with
        // the name. The length is tested first because size() - 4 would wrap around for a shorter
        // name and make substr throw.
        const bool armored = keyring.size() > 4 && keyring.substr(keyring.size() - 4) == ".asc";
        keyring_of->exportPublicKey(scratch + "/key",
                                    armored ? GpgHome::KeyFormat::kArmored
                                            : GpgHome::KeyFormat::kBinary);
        root.copyIn(scratch + "/key", keyring);
    }
    // apt reads one-line sources only from files ending in .list in this folder.
    root.writeFile("/etc/apt/sources.list.d/sandbox.list", line + "\n");
}

/// Changes a word of the signed text of the release files after signing.
void alterRelease(const std::string& repo_dir) {
    // InRelease carries its signature inside, while Release is signed by a separate file, and apt
    // can fall back from the first to the second. Both are changed so that no intact copy is left
    // to accept.
    for (const char* name : {"/dists/stable/InRelease", "/dists/stable/Release"}) {
        const std::string path = repo_dir + name;
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t at = text.find("Label: Deckwright Sandbox");
        // A fatal failure returns from this function only, so the caller has to wrap the call to
        // stop as well.
        ASSERT_NE(std::string::npos, at) << path;
        text.replace(at, 7, "Label: Deckwright Sandbax");
        std::ofstream(path, std::ios::trunc) << text;
    }
}

}  // namespace

TEST(AptRepoMaker, AptGetInstallPullsTheDependencyFromTheLoopbackMirror) {
    // Taken before the first object exists and compared after the inner block, when the
    // destructors of the root, the mirror and the folders have run. Leftovers of the cleanup
    // therefore count as changes too.
    const sandbox::MachineState before = sandbox::captureMachineState();
    {
        GpgHome gpg;
        TempDir repo_dir("deckwright-apt-repo"), scratch;
        AptRepoMaker repo(repo_dir.path(), &gpg);
        sandbox_test::addAlphaAndBetas(repo);
        sandbox::MirrorServer mirror(repo_dir.path());
        ThrowawayRoot root;
        // The keyring path in the source line must be the one configureSources copies the key to,
        // here its default, kKeyring.
        configureSources(root, repo.sourcesLine(mirror.httpUrl("/"), kKeyring), &gpg,
                         scratch.path());

        root.runChecked("apt-get update && apt-get install -y deckwright-sandbox-alpha");
        EXPECT_EQ("install ok installed 1.0-1", installed(root, "deckwright-sandbox-alpha"));
        // Only alpha was named on the command line, so beta can be here only as its dependency.
        EXPECT_EQ("install ok installed 2.1-1", installed(root, "deckwright-sandbox-beta"));
        EXPECT_EQ("beta 2.1-1\n", root.readFile("/opt/deckwright-sandbox/beta.txt"));
        EXPECT_EQ("configured\n", root.readFile("/opt/deckwright-sandbox/alpha.configured"));
        EXPECT_EQ(1u, mirror.requestsFor("/dists/stable/InRelease").size());
        EXPECT_EQ(1u, mirror.requestsFor("/pool/deckwright-sandbox-beta_2.1-1_all.deb").size());
        // No request for 1.5-1 means apt settled on 2.1-1 from the index, without downloading the
        // older package.
        EXPECT_TRUE(mirror.requestsFor("/pool/deckwright-sandbox-beta_1.5-1_all.deb").empty());
    }
    EXPECT_EQ("", sandbox::machineChanges(before));
    // The same folder was read inside the root above; on the machine itself it must not exist.
    EXPECT_FALSE(boost::filesystem::exists("/opt/deckwright-sandbox"));
}

// apt-get must trust the repository only with its own key, over the text
// that key signed: the roots' stand-in for apt-key checks the binary
// keyring a source names, apt-key itself an armoured one.
TEST(AptRepoMaker, SignatureDecidesWhetherAptTrustsTheRepository) {
    // The two keys serve all cases, while repository, mirror and root are new in each, so no trust
    // or package list carries over from one case to the next.
    GpgHome gpg, stranger("Stranger <stranger@example.invalid>");
    const char armored[] = "/etc/apt/keyrings/sandbox.asc";
    // signer makes the repository's signature and keyring is the key the root receives; a null
    // signer publishes without one. A complaint is only the fixed part of apt's message: the key's
    // id follows "NO_PUBKEY " and differs on each run.
    const struct {
        const char* name;
        const GpgHome* signer;
        const GpgHome* keyring;
        const char* keyringPath;
        bool altered;           ///< the signed text changed after signing
        const char* complaint;  ///< in apt-get update's output; empty: trusted
    } cases[] = {
        {"signed, its key", &gpg, &gpg, kKeyring, false, ""},
        {"signed, another key", &gpg, &stranger, kKeyring, false, "NO_PUBKEY "},
        {"unsigned", nullptr, &gpg, kKeyring, false, "is not signed"},
        {"signed, its key, the text changed", &gpg, &gpg, kKeyring, true, "BADSIG "},
        {"signed, its key armoured", &gpg, &gpg, armored, false, ""},
        {"signed, another key armoured", &gpg, &stranger, armored, false, "NO_PUBKEY "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir repo_dir("deckwright-apt-repo"), scratch;
        AptRepoMaker repo(repo_dir.path(), c.signer);
        repo.addPackage(beta("2.1-1"));
        repo.publish();
        // The release files exist only after publish(), and the change must be in place before apt
        // fetches them.
        if (c.altered) ASSERT_NO_FATAL_FAILURE(alterRelease(repo_dir.path()));
        sandbox::MirrorServer mirror(repo_dir.path());
        ThrowawayRoot root;
        configureSources(root, repo.sourcesLine(mirror.httpUrl("/"), c.keyringPath), c.keyring,
                         scratch.path(), c.keyringPath);
        const sandbox::CommandResult update = root.run("apt-get update");
        // Tried even after a refused update: a complaint alone is not enough, the package must
        // also stay out of reach.
        const sandbox::CommandResult install =
            root.run("apt-get install -y deckwright-sandbox-beta");
        if (*c.complaint == '\0') {
            EXPECT_TRUE(update.succeeded()) << update.output;
            EXPECT_TRUE(install.succeeded()) << install.output;
        } else {
            EXPECT_NE(std::string::npos, update.output.find(c.complaint)) << update.output;
            EXPECT_FALSE(install.succeeded()) << install.output;
        }
    }
}

TEST(AptRepoMaker, FlatRepositoryOverHttpsWithTheTestsAuthority) {
    GpgHome gpg;
    TempDir repo_dir("deckwright-apt-repo"), scratch;
    AptRepoLayout flat;
    flat.flat = true;
    // The repository sits one level below the served folder, so its URLs start with /debian/.
    // Being flat, it has InRelease and the packages directly there, without dists or pool.
    AptRepoMaker repo(repo_dir.path() + "/debian", &gpg, flat);
    repo.addPackage(sandbox_test::alpha());
    repo.addPackage(beta("2.0"));
    repo.publish();
    sandbox::TestCertificates certificates;
    sandbox::MirrorServer mirror(repo_dir.path(), &certificates.server());
    ThrowawayRoot root;
    // The authority is made by the test, so apt in the root has to be told of it before its first
    // https request. The path must match the one in the CaInfo setting below.
    root.copyIn(certificates.caCertificate(), "/etc/deckwright-sandbox-ca.pem");
    root.writeFile("/etc/apt/apt.conf.d/99sandbox-ca",
                   "Acquire::https::CaInfo \"/etc/deckwright-sandbox-ca.pem\";\n");
    configureSources(root, repo.sourcesLine(mirror.httpsUrl("/debian/"), kKeyring), &gpg,
                     scratch.path());
    root.runChecked("apt-get update && apt-get install -y deckwright-sandbox-alpha");
    EXPECT_EQ("install ok installed 2.0", installed(root, "deckwright-sandbox-beta"));
    EXPECT_EQ(1u, mirror.requestsFor("/debian/deckwright-sandbox-beta_2.0_all.deb").size());
    // at(0) throws when nothing was logged, which fails the test instead of reading past the end.
    EXPECT_EQ("https", mirror.requestsFor("/debian/InRelease").at(0).scheme);
}

// What dpkg-deb recorded for each field of the description.
TEST(AptRepoMaker, BuildDebRecordsTheWholeDescription) {
    TempDir out;
    PackageSpec spec = sandbox_test::gamma();
    const std::string deb = AptRepoMaker::buildDeb(spec, out.path());
    // The epoch stays out of the file name: version 2:3.4~rc1-5 gives gamma_3.4~rc1-5_amd64.deb,
    // while the Version field below keeps the "2:".
    EXPECT_EQ(out.path() + "/gamma_3.4~rc1-5_amd64.deb", deb);
    const struct {
        const char* field;
        const char* value;
    } fields[] = {
        {"Package", "gamma"},      {"Version", "2:3.4~rc1-5"},
        {"Architecture", "amd64"}, {"Depends", "a (>= 1), b (<< 2) | c"},
        {"Pre-Depends", "d"},      {"Provides", "virtual-gamma (= 3.4)"},
        {"Conflicts", "e (>> 2)"}, {"Breaks", "f"},
        {"Replaces", "g"},
    };
    // Asked for a single field, dpkg-deb prints its value alone and a newline, without the field's
    // name.
    for (const auto& f : fields)
        EXPECT_EQ(std::string(f.value) + "\n",
                  sandbox::runChecked({"dpkg-deb", "-f", deb, f.field}))
            << f.field;
    EXPECT_EQ("/etc/gamma.conf\n", sandbox::runChecked({"dpkg-deb", "-I", deb, "conffiles"}));
    // The percent sign shows that the script is copied as it stands; taken as a printf format, "%
    // d" would be a conversion.
    EXPECT_EQ("#!/bin/sh\nset -e\necho 50% done\n",
              sandbox::runChecked({"dpkg-deb", "-I", deb, "postinst"}));
    const std::string listing = sandbox::runChecked({"dpkg-deb", "-c", deb});
    EXPECT_NE(std::string::npos, listing.find("-rw-r----- root/root")) << listing;
    EXPECT_NE(std::string::npos, listing.find("-rwxr-xr-x root/root")) << listing;

    // The path starts under /opt but resolves to /etc/passwd, so it must be refused and not
    // written.
    spec.files = {{"/opt/../etc/passwd", "x"}};
    EXPECT_THROW(AptRepoMaker::buildDeb(spec, out.path()), std::invalid_argument);
    // Emptied so that the next exception can come only from the dependency.
    spec.files.clear();
    // Written out unchecked, the line break would end the Depends field and add a field of its
    // own, Essential, to the control file.
    spec.depends = {"a\nEssential: yes"};
    EXPECT_THROW(AptRepoMaker::buildDeb(spec, out.path()), std::invalid_argument);
}
