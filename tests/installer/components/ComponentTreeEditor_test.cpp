// Collapsing radio groups that are no choice any more, and the tree editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/components/ShriveledRadioGroupsRemover.h"
#include "tests/installer/components/TestTree.h"

namespace {

typedef std::vector<std::string> names_t;

/// The names of a node list, a group's name in brackets.
names_t namesOf(const std::vector<DwCompNode::ptr>& nodes) {
    // Only the nodes passed in are listed and children are not descended into, so a nested list
    // needs a call of its own, as with outer->getChildren().
    names_t names;
    for (const DwCompNode::ptr& node : nodes) {
        // The cast succeeds for sub groups and radio groups alike, so a radio group that survives
        // a run shows in brackets, while one replaced by its component shows as a bare name.
        const bool group = boost::dynamic_pointer_cast<DwGroup>(node) != nullptr;
        names.push_back(group ? "[" + node->getName() + "]" : node->getName());
    }
    return names;
}

class ComponentTreeEditorTest : public ::testing::Test {
  protected:
    DwComponent::ptr comp(const std::string& name, DwComponent::install_mode_t mode = kInstall) {
        return tree.component("p", name, mode);
    }
    DwSubGroup::ptr group(const std::string& name) { return tree.subGroup("p", name, {comp("x")}); }
    void collapse() {
        // The remover holds the manager and also visits that manager's tree, so the tree is edited
        // through the same object that is being walked.
        ComponentManager::ShriveledRadioGroupsRemover remover(manager);
        manager.accept(remover);
    }
    TestCatalogue tree;
    ComponentManager manager;
};

// The component takes the group's name and changes places with the first
// group of its list, before or after it.
TEST_F(ComponentTreeEditorTest, SingleAlternativeTakesTheGroupsPlaceAndName) {
    struct Case {
        names_t before;  ///< "R" + n: a radio group of one alternative "c" + n
        names_t after;
    };
    // In the first row R3 stands at index 3 and the first group, [G1], at index 1; the two trade
    // places and [G2] stays at index 2. In the second row the first group comes after the
    // component, and the trade works the same way. Without a group in the list, as in the last
    // row, the component stays where its radio group was.
    const std::vector<Case> cases = {
        {{"C1", "[G1]", "[G2]", "R3"}, {"C1", "R3", "[G2]", "[G1]"}},
        {{"C1", "R2", "[G3]"}, {"C1", "[G3]", "R2"}},
        {{"R1", "[G2]"}, {"[G2]", "R1"}},
        {{"C1", "R2"}, {"C1", "R2"}},
    };
    for (const Case& c : cases) {
        ComponentManager m;
        // Keeps the alternatives reachable by pointer, because the checks after the run look at
        // the components themselves and not at their former groups.
        std::vector<DwComponent::ptr> singles;
        for (const std::string& name : c.before) {
            if (name[0] == 'C') m.addNode(comp(name));
            // Strips the brackets: "[G1]" has size 4, so substr(1, 2) gives "G1".
            if (name[0] == '[') m.addNode(group(name.substr(1, name.size() - 2)));
            if (name[0] == 'R') {
                // "R3" becomes a radio group "R3" around a component "c3", so a name that starts
                // with 'R' afterwards proves that the component was renamed.
                singles.push_back(comp("c" + name.substr(1)));
                m.addNode(tree.radio("p", name, {singles.back()}));
            }
        }
        ComponentManager::ShriveledRadioGroupsRemover remover(m);
        m.accept(remover);
        EXPECT_EQ(c.after, namesOf(m.getNodes()));
        for (const DwComponent::ptr& single : singles) {
            EXPECT_EQ(nullptr, single->getRadioGroup());
            EXPECT_EQ('R', single->getName()[0]);
        }
    }
}

// The list starts as b, [k], [r]. Of the two alternatives of r the installed one is left, takes
// the name "r" and trades places with [k], the first group of the inner list, which gives b, r,
// [k].
TEST_F(ComponentTreeEditorTest, NotAllowedSwitchLeavesOneAlternativeInsideASubGroup) {
    DwComponent::ptr installed = comp("old", kUp2date);
    DwRadioGroup::ptr radio = tree.radio("p", "r", {});
    radio->setHasSwitchRules();
    radio->addComponent(installed);
    radio->addComponent(comp("new"));
    DwRadioGroup::ptr kept = tree.radio("p", "k", {comp("k1"), comp("k2")});
    manager.addNode(comp("a"));
    manager.addNode(tree.subGroup("p", "outer", {comp("b"), kept, radio}));
    collapse();
    const DwSubGroup::ptr outer = boost::dynamic_pointer_cast<DwSubGroup>(manager.getNodes()[1]);
    ASSERT_TRUE(outer);
    EXPECT_EQ(names_t({"b", "r", "[k]"}), namesOf(outer->getChildren()));
    // Compares pointers: the node in the tree is the installed component itself and not a copy
    // under the group's name.
    EXPECT_EQ(installed, outer->getChildren()[1]);
    EXPECT_EQ(2u, kept->getAlternatives().size());
}

// With no alternative there is nothing to put in the group's place, so the later nodes close up
// and no places are traded.
TEST_F(ComponentTreeEditorTest, EmptyRadioGroupIsRemovedAndSiblingsKeepTheirOrder) {
    manager.addNode(comp("a"));
    manager.addNode(tree.radio("p", "empty", {}));
    manager.addNode(group("g"));
    manager.addNode(comp("b"));
    collapse();
    EXPECT_EQ(names_t({"a", "[g]", "b"}), namesOf(manager.getNodes()));
}

TEST_F(ComponentTreeEditorTest, TargetNotInTheTreeChangesNothing) {
    manager.addNode(comp("a"));
    manager.addNode(group("g"));
    // Both calls get a group that was never added. The removal takes nothing out, and the
    // replacement must not add "c" either.
    manager.edit_components_tree_remove(group("elsewhere"));
    manager.edit_components_tree_replace(group("elsewhere"), comp("c"));
    EXPECT_EQ(names_t({"a", "[g]"}), namesOf(manager.getNodes()));
}

}  // namespace
