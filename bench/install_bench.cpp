// The apt installer's package step beside a bare apt-get install.
//
// 50 tiny packages in a file: repository; each side installs all of them in
// a fresh throwaway root whose apt index was updated beforehand (not timed):
// ours through InstallDeb::installPackages (the words pinned to their
// versions, the output read line by line into the log, the lock-retry loop
// around one run), theirs with "apt-get install -y" of the same names. Our
// time holds our resolve (apt-get --just-print of the same set) and the
// package step together, as apt-get install's time holds its own resolution
// and installation; the resolve is also printed apart. Both run in
// alternating pairs; the ratio is ours / theirs (aim: at most 1.05).
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "common/base/Log.h"
#include "common/packages/Package.h"
#include "installer/configurators/DebianAPTConfigurator.h"
#include "installer/install/InstallerFactory.h"
#include "tests/support/TempDir.h"
#include "tests/support/sandbox/AptRepoMaker.h"
#include "tests/support/sandbox/RootCommandRunner.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

namespace {

const int kPackages = 50;
const int kPairs = 5;

std::string packageName(int index) { return "tiny" + std::to_string(index); }

/// Wall seconds each root took to set up (not timed in the comparison).
std::vector<double> setUps;

/// A root that sees the repository and has apt's index of it.
std::unique_ptr<sandbox::ThrowawayRoot> freshRoot(const std::string& repository) {
    std::unique_ptr<sandbox::ThrowawayRoot> root;
    setUps.push_back(bench::timed([&] {
        root.reset(new sandbox::ThrowawayRoot());
        root->copyTreeIn(repository, "/srv/repo");
        root->writeFile("/etc/apt/sources.list", "deb [trusted=yes] file:/srv/repo stable main\n");
        root->runChecked("apt-get update");
    }));
    return root;
}

/// A component tree with nothing to run around the package step.
class NoActions : public InstallerTree {
  public:
    void bootstrapperPackages(cpkgs_t&, Repository*) override {}
    void requestedPackages(cpkgs_t& list, Repository*, SystemSpecificConfigurator*) override {
        list.insert(list.end(), packages.begin(), packages.end());
    }
    bool performActions(const std::string&, bool) override { return true; }
    bool performPkgsFailureActions() override { return true; }
    std::string environment() const override { return ""; }
    cpkgs_t packages;
};

struct Ours {
    double total = 0;  ///< resolve and package step
    double resolve = 0;
};

Ours runOurs(const std::string& repository, Repository& packages, NoActions& tree) {
    std::unique_ptr<sandbox::ThrowawayRoot> root = freshRoot(repository);
    sandbox::RootCommandRunner runner(*root);
    SystemSpecificConfigurator::Context context;
    context.runner = &runner;
    context.root = sandbox::RootCommandRunner::rootFolder(*root);
    DebianAPTConfigurator configurator(context, nullptr, &packages);
    std::unique_ptr<Installer> installer =
        createInstaller(configurator, &packages, &tree, InstallerSettings());
    Ours result;
    cpkgs_t list = tree.packages;
    const auto start = std::chrono::steady_clock::now();
    result.resolve = bench::timed([&] { installer->resolve(); });
    installer->installPackages(list);
    result.total = bench::secondsSince(start);
    return result;
}

double runTheirs(const std::string& repository) {
    std::unique_ptr<sandbox::ThrowawayRoot> root = freshRoot(repository);
    std::string names;
    for (int i = 0; i < kPackages; ++i) names += " " + packageName(i);
    return bench::timed([&] { root->runChecked("apt-get install -y" + names + " >/dev/null"); });
}

}  // namespace

int main() {
    TempDir scratch("deckwright-installbench");
    Log::open(scratch.file("log"), true);
    Log::console_level = -1;
    sandbox::AptRepoMaker maker(scratch.file("repo"), nullptr);
    Repository packages;
    NoActions tree;
    for (int i = 0; i < kPackages; ++i) {
        sandbox::PackageSpec spec;
        spec.name = packageName(i);
        spec.version = "1.0-1";
        spec.files = {{"/opt/tiny/" + spec.name, "x\n", 0644, false}};
        maker.addPackage(spec);
        std::unique_ptr<Package> package(new Package(spec.name, spec.version));
        package->setType(Package::BUILD);
        tree.packages.push_back(packages.adoptPackage(std::move(package), nullptr));
    }
    maker.publish();
    std::vector<double> resolves;
    const bench::Paired paired = bench::alternate(
        kPairs,
        [&] {
            const Ours ours = runOurs(scratch.file("repo"), packages, tree);
            resolves.push_back(ours.resolve);
            return ours.total;
        },
        [&] { return runTheirs(scratch.file("repo")); });
    bench::printPaired("package_step_ratio",
                       "50 tiny packages: the apt installer's resolve and package step / apt-get "
                       "install",
                       paired);
    bench::printSpread("ours: of which the resolve (apt-get --just-print)",
                       bench::spreadOf(resolves));
    bench::printSpread("set-up of a root (not timed)", bench::spreadOf(setUps));
    return 0;
}
