// The alternatives of a radio group that the switch rules bar while another
// one is installed: the collapse of the groups records each with the
// installed alternative and the group, per product, and the manager finds
// them by product and name.
#include <gtest/gtest.h>

#include <string>

#include "installer/components/DwRadioGroup.h"
#include "installer/components/ShriveledRadioGroupsRemover.h"
#include "tests/installer/components/ScenarioTree.h"

namespace {

// Product o, walked first: nginx installed, apache barred (no switch at
// all). Product p: apache and nginx with nginx installed, a switch allowed
// from apache to nginx only, so apache is barred too. Product r: both
// alternatives kept, nothing barred.
TEST(BarredAlternatives, TheCollapseRecordsEachPerProductAndTheManagerFindsIt) {
    ScenarioTree tree({{"o", "nginx", kUp2date, {}, {}, {}, "srv"},
                       {"o", "apache", kInstall, {}, {}, {}, "srv"},
                       {"p", "apache", kInstall, {}, {}, {}, "web"},
                       {"p", "nginx", kUp2date, {}, {}, {}, "web"},
                       {"r", "apache", kInstall, {}, {}, {}, "www"},
                       {"r", "nginx", kInstall, {}, {}, {}, "www"}});
    const auto radio = [&](std::size_t at) {
        return boost::dynamic_pointer_cast<DwRadioGroup>(tree.manager.getNodes().at(at));
    };
    ASSERT_TRUE(radio(0) && radio(1) && radio(2));
    radio(0)->setHasSwitchRules();
    radio(1)->addAllowedSwitch("apache", "nginx");
    ComponentManager::ShriveledRadioGroupsRemover shriveled(tree.manager);
    tree.manager.accept(shriveled);

    const struct {
        const char* product;
        const char* name;
        const char* barred;     ///< the alternative found, null: none
        const char* installed;  ///< the installed one that bars it
        const char* group;
    } cases[] = {
        {"o", "apache", "o/apache", "o/nginx", "srv group"},
        {"p", "apache", "p/apache", "p/nginx", "web group"},
        {"", "apache", "o/apache", "o/nginx", "srv group"},  // any product: the first
        {"r", "apache", nullptr, nullptr, nullptr},          // kept in its group
        {"p", "nginx", nullptr, nullptr, nullptr},           // the installed one
        {"q", "apache", nullptr, nullptr, nullptr},          // no such product
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.product) + "/" + c.name;
        const ComponentManager::BarredAlternative* found =
            tree.manager.findBarredAlternative(c.product, c.name);
        if (!c.barred) {
            EXPECT_EQ(nullptr, found) << what;
            continue;
        }
        ASSERT_NE(nullptr, found) << what;
        EXPECT_EQ(tree[c.barred], found->component) << what;
        EXPECT_EQ(tree[c.installed], found->installed) << what;
        EXPECT_EQ(c.group, found->group) << what;
    }
}

}  // namespace
