// Cost of collecting the install list: a tree of 300 components, all to be
// installed, over 5,000 build packages (a third of them installed at an
// older version, each component with a key package), against the same tree
// over twice the packages, in alternating pairs. Each name enters the list
// once, checked by a set lookup: doubling the packages should about double
// the time (a ratio of the medians near 2); a scan of the list per package
// would make it near 4.
// Usage: install_list_bench [packages (5000)] [components (300)]

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "common/base/Log.h"
#include "common/packages/Package.h"
#include "common/repository/Repository.h"
#include "installer/plan/PackagesToInstall.h"
#include "tests/installer/components/TestTree.h"

namespace {

const int kPairs = 11;

/// A tree of `components` components sharing `packages` build packages.
struct BigPlan {
    BigPlan(int packages, int components) {
        const int per_component = packages / components;
        for (int c = 0; c < components; ++c) {
            Component::package_entry entry;
            std::vector<Component::package_entry> entries;
            auto component = boost::make_shared<DwComponent>(
                catalogue.build("p"), "c" + std::to_string(c), "component", "", entries);
            for (int i = 0; i < per_component; ++i) {
                const std::string name = "pkg" + std::to_string(c * per_component + i);
                Package* build = add(name, "2.0", Package::BUILD);
                component->packages.push_back(build);
                if (i % 3 == 0) add(name, "1.0", Package::SYSTEM);
            }
            entry.keypackages.push_back("pkg" + std::to_string(c * per_component));
            component->package_entries.push_back(entry);
            component->setInstallMode(DwComponent::UPGRADE);
            component->setRequest(REQ_INSTALL);
            manager.addNode(component);
        }
    }

    Package* add(const std::string& name, const std::string& version, Package::type_t type) {
        owned.push_back(Package::create(name, version, name + ".deb"));
        owned.back()->setType(type);
        repository.addPackage(owned.back().get(), nullptr);
        return owned.back().get();
    }

    std::vector<std::unique_ptr<Package>> owned;
    Repository repository;
    TestCatalogue catalogue;
    ComponentManager manager;
};

/// Seconds of one collection of the plan's install list; `listed` gets its
/// length.
double collectSeconds(BigPlan& plan, std::size_t* listed) {
    return bench::timed([&plan, listed] {
        cpkgs_t list;
        PackagesToInstall::collect(plan.manager, list, &plan.repository, nullptr);
        *listed = list.size();
    });
}

}  // namespace

int main(int argc, char** argv) {
    const int packages = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int components = argc > 2 ? std::atoi(argv[2]) : 300;
    Log::console_level = -1;
    std::size_t small_listed = 0;
    std::size_t big_listed = 0;
    BigPlan big(2 * packages, components);
    BigPlan small(packages, components);
    const bench::Paired paired =
        bench::alternate(kPairs, [&] { return collectSeconds(big, &big_listed); },
                         [&] { return collectSeconds(small, &small_listed); });
    char what[200];
    std::snprintf(what, sizeof what,
                  "the install list of %d components over %d build packages (%zu listed) / "
                  "over %d (%zu listed)",
                  components, 2 * packages, big_listed, packages, small_listed);
    bench::printGrowth("install_list_growth", what, "twice the packages", "the packages", paired,
                       "2 is linear, 4 quadratic");
    return 0;
}
