// Cost of resolving a changeset over a large component tree: 1,000
// components in 50 groups (half radio groups, half sub-groups) with 2,000
// requires and conflicts relations, against a quarter of that tree with a
// quarter of the relations, in alternating pairs (the whole tree, the
// quarter, ...). A ratio of the medians near 4 shows the resolution grows
// about linearly with the tree in what matters; near 16 would be quadratic.
// Usage: component_resolution_bench [components (1000)]

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "tests/installer/components/TestTree.h"

namespace {

const int kPairs = 15;

/// A tree of `count` components of one product in 50 groups, each component
/// requiring the next two of its group's neighbours or conflicting with one.
struct BigTree {
    explicit BigTree(int count) {
        const int groups = 50;
        const int per_group = count / groups;
        std::vector<DwComponent::ptr> all;
        for (int i = 0; i < count; ++i) {
            const auto mode = i % 3 == 0 ? DwComponent::UP2DATE : DwComponent::INSTALL;
            all.push_back(catalogue.component("p", "c" + std::to_string(i), mode));
        }
        for (int i = 0; i < count; ++i) {
            // Two relations a component: requires further on, or a conflict.
            all[i]->requires_components.push_back("c" + std::to_string((i + 7) % count));
            if (i % 4 == 0) {
                all[i]->conflicts.push_back("c" + std::to_string((i + 13) % count));
            } else {
                all[i]->requires_components.push_back("c" + std::to_string((i + 29) % count));
            }
        }
        for (int g = 0; g < groups; ++g) {
            std::vector<DwComponent::ptr> members(all.begin() + g * per_group,
                                                  all.begin() + (g + 1) * per_group);
            const std::string name = "g" + std::to_string(g);
            if (g % 2 == 0) {
                manager.addNode(catalogue.radio("p", name, members));
            } else {
                std::vector<DwCompNode::ptr> children(members.begin(), members.end());
                manager.addNode(catalogue.subGroup("p", name, children));
            }
        }
        requested = {all[1], all[count / 2 + 1], all[count - 2]};
    }

    TestCatalogue catalogue;
    ComponentManager manager;
    std::vector<DwComponent::ptr> requested;
};

/// Seconds of one resolution of the tree's request.
double resolveSeconds(BigTree& tree) {
    return bench::timed([&tree] {
        ComponentsChangeset changeset;
        for (const DwComponent::ptr& c : tree.requested) changeset.setRequest(c, REQ_INSTALL);
        tree.manager.resolveComponents(&changeset);
    });
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    BigTree big(count);
    BigTree small(count / 4);
    const bench::Paired paired = bench::alternate(
        kPairs, [&] { return resolveSeconds(big); }, [&] { return resolveSeconds(small); });
    char what[160];
    std::snprintf(what, sizeof what,
                  "resolving a request of 3 components over a tree of %d components / of %d",
                  count, count / 4);
    bench::printGrowth("component_resolution_growth", what, "the whole tree", "a quarter",
                       paired, "4 is linear, 16 quadratic");
    return 0;
}
