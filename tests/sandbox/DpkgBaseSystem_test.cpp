// The dpkg database of a throwaway root cut down to a base system: which
// packages stay (a table over a small status text), and a real root whose
// dpkg and apt still find every dependency satisfied and install and remove
// a package that needs the base system.
#include "tests/support/sandbox/DpkgBaseSystem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/sandbox/FileRepositories.h"
#include "tests/support/sandbox/PackageSpec.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

using sandbox::baseSystemPackages;
using sandbox::ThrowawayRoot;

namespace {

const char kInstalled[] = "Status: install ok installed\n";

/// A status text's record of an installed package with extra fields.
std::string record(const std::string& name, const std::string& fields = "",
                   const std::string& status = kInstalled) {
    return "Package: " + name + "\n" + status + "Version: 1\n" + fields + "\n";
}

std::string machineFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// The names dpkg lists as installed in the root, one per line.
std::set<std::string> installedNames(const ThrowawayRoot& root) {
    std::istringstream names(
        root.runChecked("dpkg-query -W -f='${db:Status-Abbrev} ${Package}\\n' | "
                        "sed -n 's/^ii  *//p'"));
    return std::set<std::string>(std::istream_iterator<std::string>(names),
                                 std::istream_iterator<std::string>());
}

}  // namespace

TEST(DpkgBaseSystem, KeepsTheBaseAndWhatItDependsOnOnly) {
    const std::string status =
        record("ess", "Essential: yes\nPre-Depends: lib-pre:amd64 (>= 1)\n") +
        record("req", "Priority: required\nDepends: missing | alt-second, virt\n") +
        record("prot", "Protected: yes\n") + record("lib-pre") + record("alt-first") +
        record("alt-second") + record("provider", "Provides: virt (= 1)\n") +
        record("wanted", "Depends: alt-first | alt-second,\n deep\n") + record("deep") +
        record("unrelated", "Depends: ess\n") +
        record("gone", "", "Status: purge ok not-installed\n") +
        record("leftover", "", "Status: deinstall ok config-files\n") +
        record("optional", "Priority: optional\nDepends: gone, leftover\n");
    const struct {
        std::vector<std::string> wanted;
        std::set<std::string> kept;
    } cases[] = {
        // The seeds; a Pre-Depends with an architecture and a version; the
        // first installed alternative; a virtual name through its provider.
        {{}, {"ess", "req", "prot", "lib-pre", "alt-second", "provider"}},
        // A wanted package brings its first alternative and a dependency on
        // a continuation line.
        {{"wanted"},
         {"ess", "req", "prot", "lib-pre", "alt-second", "provider", "wanted", "alt-first",
          "deep"}},
        // Records of packages not on the system are never kept, not even
        // when wanted or depended on; a name the text lacks adds nothing.
        {{"gone", "leftover", "optional", "nowhere"},
         {"ess", "req", "prot", "lib-pre", "alt-second", "provider", "optional"}},
    };
    for (const auto& c : cases) {
        std::string named;
        for (const std::string& name : c.wanted) named += name + " ";
        EXPECT_EQ(c.kept, baseSystemPackages(status, c.wanted)) << "wanted: " << named;
    }
}

TEST(DpkgBaseSystem, ARootKeepsAConsistentDatabaseThatAptInstallsInto) {
    const std::string machine_status = machineFile("/var/lib/dpkg/status");
    ThrowawayRoot root;
    const std::set<std::string> before = installedNames(root);
    sandbox::trimToBaseSystem(root, {"apt"});
    const std::set<std::string> after = installedNames(root);
    const std::set<std::string> kept = baseSystemPackages(machine_status, {"apt"});
    EXPECT_EQ(kept, after);
    for (const char* base : {"apt", "dpkg", "libc6", "bash", "coreutils"})
        EXPECT_EQ(1u, after.count(base)) << base;
    EXPECT_LE(after.size(), before.size());
    EXPECT_EQ(machine_status, machineFile("/var/lib/dpkg/status")) << "the machine's database";
    // Every dependency of what stays is satisfied, and no trigger interest
    // names a package that went.
    EXPECT_EQ("", root.run("dpkg --audit 2>&1").output);
    EXPECT_EQ(0, root.run("apt-get check -q").exitCode()) << root.run("apt-get check").output;
    EXPECT_EQ("", root.readFile("/var/lib/dpkg/available"));
    std::istringstream interests(root.readFile("/var/lib/dpkg/triggers/File"));
    for (std::string path, package; interests >> path >> package;)
        EXPECT_EQ(1u, kept.count(package.substr(0, package.find_first_of(":/")))) << package;

    sandbox::PackageSpec needy;
    needy.name = "deckwright-sandbox-needy";
    needy.depends = {"libc6 (>= 2.17)", "bash | dash"};
    needy.files = {{"/opt/deckwright-sandbox/needy.txt", "needy\n"}};
    sandbox::addAptFileRepository(root, "base", {needy});
    root.runChecked("apt-get update -q && apt-get install -y -q deckwright-sandbox-needy");
    EXPECT_EQ("needy\n", root.readFile("/opt/deckwright-sandbox/needy.txt"));
    root.runChecked("apt-get remove -y -q deckwright-sandbox-needy");
    EXPECT_EQ(after, installedNames(root));
}
