/*
 * Builds each repository in a temporary folder on the host, copies the finished tree to /srv/<id>
 * inside the root and writes the source entry that points there. Only the copy is used afterwards,
 * so the temporary folder can go when the function returns. The paths in the source entries are
 * those seen from inside the root.
 */
#include "tests/support/sandbox/FileRepositories.h"

#include "tests/support/TempDir.h"
#include "tests/support/sandbox/AptRepoMaker.h"
#include "tests/support/sandbox/RpmRepoMaker.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

namespace sandbox {

const char* const kDnfInRoot =
    "dnf --installroot=/ --releasever=1 --setopt=reposdir=/etc/yum.repos.d "
    "--setopt=install_weak_deps=False ";

void addAptFileRepository(const ThrowawayRoot& root, const std::string& id,
                          const std::vector<PackageSpec>& packages) {
    // apt-ftparchive fails on paths through /proc/<pid>/root: build outside.
    TempDir built("deckwright-apt-repo");
    AptRepoMaker repo(built.path(), nullptr);
    for (const PackageSpec& package : packages) repo.addPackage(package);
    repo.publish();
    root.copyTreeIn(built.path(), "/srv/" + id);
    root.writeFile("/etc/apt/sources.list.d/" + id + ".list",
                   repo.trustedSourcesLine("file:/srv/" + id) + "\n");
}

std::vector<std::string> addRpmFileRepository(const ThrowawayRoot& root, const std::string& id,
                                              const std::vector<PackageSpec>& packages) {
    TempDir built("deckwright-rpm-repo");
    RpmRepoMaker repo(built.path(), nullptr);
    std::vector<std::string> files;
    for (const PackageSpec& package : packages) {
        const std::string file = repo.addPackage(package);
        // Swaps the build folder's prefix for the one in the root: with a build folder /tmp/b,
        // /tmp/b/x.rpm becomes /srv/<id>/x.rpm. This needs addPackage to return paths that begin
        // with built.path().
        files.push_back("/srv/" + id + file.substr(built.path().size()));
    }
    repo.publish();
    root.copyTreeIn(built.path(), "/srv/" + id);
    root.writeFile("/etc/yum.repos.d/" + id + ".repo",
                   repo.repoSection(id, "file:///srv/" + id, ""));
    // rpm -q fails for a package that is not recorded, so a second repository in the same root
    // skips this step. The package is built after the copy above and so stays out of /srv/<id>.
    if (!root.run("rpm -q sandbox-base-system").succeeded()) {
        root.copyIn(RpmRepoMaker::buildBaseSystemPackage(built.path()), "/tmp/base-system.rpm");
        // --justdb records the package without unpacking its files.
        root.runChecked("rpm -i --justdb --nodeps /tmp/base-system.rpm");
    }
    return files;
}

}  // namespace sandbox
