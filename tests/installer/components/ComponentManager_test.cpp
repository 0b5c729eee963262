// The manager's walk order, its query visitors and the base component.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "tests/installer/components/TestTree.h"
#include "tests/support/ThrownError.h"

namespace {

/// Records every call of the walk as one short line.
class Recorder : public ComponentManager::Visitor {
  public:
    // Kept in call order. The tests compare the whole vector, so an extra, missing or reordered
    // call fails as surely as a wrong name does.
    std::vector<std::string> calls;
    void visit(const DwComponent::ptr& c) override { calls.push_back("visit " + c->getName()); }
    void enterRadioGroup(const DwRadioGroup::ptr& g) override {
        calls.push_back("enterRadio " + g->getName());
    }
    void leaveRadioGroup(const DwRadioGroup::ptr& g) override {
        calls.push_back("leaveRadio " + g->getName());
    }
    void enterGroup(const DwGroup::ptr& g) override { calls.push_back("enter " + g->getName()); }
    void leaveGroup(const DwGroup::ptr& g) override { calls.push_back("leave " + g->getName()); }
    void finish() override { calls.push_back("finish"); }
};

// Uses a new Recorder for each walk, so that lines from an earlier walk cannot pile up. An error
// thrown by accept() passes through to the caller, which the test with the strange node relies on.
std::vector<std::string> walk(const ComponentManager& manager) {
    Recorder recorder;
    manager.accept(recorder);
    return recorder.calls;
}

// gtest builds a new fixture for every test, so nodes added in one test are not seen in another.
// The catalogue is declared before the manager and is therefore destroyed after it.
class ComponentManagerTest : public ::testing::Test {
  protected:
    DwComponent::ptr comp(const std::string& name, DwComponent::install_mode_t mode = kInstall,
                          const std::string& product = "p") {
        return tree.component(product, name, mode);
    }
    TestCatalogue tree;
    ComponentManager manager;
};

// finish() is called even when there was nothing to visit, so a visitor may do its closing work
// there without checking for an empty tree.
TEST_F(ComponentManagerTest, EmptyTreeStillFinishes) {
    EXPECT_EQ(std::vector<std::string>{"finish"}, walk(manager));
}

TEST_F(ComponentManagerTest, WalkOrderOfNestedGroupsAndRadioInsideSubGroup) {
    manager.addNode(comp("a"));
    // b and d stand on either side of the inner group and the radio group. The expected "visit d"
    // after "leaveRadio r" and before "leave outer" shows that the walk goes depth first, keeps
    // the order of insertion and returns to the outer group after each nested one.
    manager.addNode(tree.subGroup(
        "p", "outer",
        {comp("b"), tree.subGroup("p", "inner", {comp("c")}),
         tree.radio("p", "r", {comp("r1"), comp("r2"), comp("r3")}), comp("d")}));
    manager.addNode(tree.radio("p", "top", {comp("t1")}));
    const std::vector<std::string> expected = {
        "visit a",      "enter outer",  "visit b",      "enter inner", "visit c",
        "leave inner",  "enterRadio r", "visit r1",     "visit r2",    "visit r3",
        "leaveRadio r", "visit d",      "leave outer",  "enterRadio top", "visit t1",
        "leaveRadio top", "finish"};
    EXPECT_EQ(expected, walk(manager));
}

// A node that is neither a component nor one of the two group classes,
// whatever kind it claims.
class StrangeNode : public DwCompNode {
  public:
    char getStateChar() const override { return ' '; }
    std::string getName() const override { return "strange"; }
    std::string getProductId() const override { return ""; }
    // Claims to be a sub-group although the class does not derive from one. Whoever goes by kind()
    // alone would take the node for a DwSubGroup; the walk has to end in an error instead.
    Kind kind() const override { return Kind::SUB_GROUP; }
};

TEST_F(ComponentManagerTest, UnknownNodeKindIsAnInternalError) {
    manager.addNode(boost::make_shared<StrangeNode>());
    const error e = thrownError([&] { walk(manager); });
    EXPECT_NE(std::string::npos, e.message().find("An internal error occured"));
    // The path is given without an extension, so the check holds whether the error is raised in
    // the header or in the source file.
    EXPECT_NE(std::string::npos, e.message().find("installer/components/ComponentManager"));
}

TEST_F(ComponentManagerTest, BaseComponentLookup) {
    struct Case {
        std::vector<std::string> top;  // top-level components of product "p"
        std::string expected;
    };
    // In the first row "base" wins although "core" was added before it. In the second row nothing
    // is called "base", so the first component, "core", is taken.
    const std::vector<Case> cases = {
        {{"core", "base"}, "base"},
        {{"core", "extras"}, "core"},
    };
    for (const Case& c : cases) {
        // A manager of its own for each row; in the fixture's manager the "base" of the first row
        // would still be there for the second and win again.
        ComponentManager m;
        for (const std::string& name : c.top) m.addNode(comp(name));
        EXPECT_EQ(c.expected, m.getBaseComponent("p")->getName());
        // An empty product name sets no product filter. With a single product in the tree the
        // answer must be the same as for "p".
        EXPECT_EQ(c.expected, m.getBaseComponent("")->getName());
    }
}

// The name "base" counts only at the top level. For "p" the one inside group g is passed over and
// "core" is the answer; for "q" the later "base" beats the earlier "other-base". Without a product
// the "base" of q is found, although two other top-level components were added before it.
TEST_F(ComponentManagerTest, BaseInsideGroupIsNotTheBaseAndProductsAreKeptApart) {
    manager.addNode(comp("other-base", kInstall, "q"));
    manager.addNode(tree.subGroup("p", "g", {comp("base")}));
    manager.addNode(comp("core"));
    manager.addNode(comp("base", kInstall, "q"));
    EXPECT_EQ("core", manager.getBaseComponent("p")->getName());
    EXPECT_EQ("q", manager.getBaseComponent("q")->getProductId());
    EXPECT_EQ("base", manager.getBaseComponent("q")->getName());
    EXPECT_EQ("base", manager.getBaseComponent("")->getName());
}

// Two different failures: a manager without components reports the empty list, while one that has
// components, but none of the product asked for, reports an internal error.
TEST_F(ComponentManagerTest, BaseComponentErrors) {
    const error empty = thrownError([&] { manager.getBaseComponent("p"); });
    EXPECT_EQ(3, empty.e_class);
    EXPECT_NE(std::string::npos, empty.message().find("The list of product components is empty."));

    manager.addNode(comp("core", kInstall, "q"));
    const error none = thrownError([&] { manager.getBaseComponent("p"); });
    EXPECT_NE(std::string::npos, none.message().find("An internal error occured"));
}

TEST_F(ComponentManagerTest, SelectBaseComponentRespectsUninstallSupport) {
    DwComponent::ptr base = comp("base");
    manager.addNode(base);
    manager.selectBaseComponent();
    EXPECT_EQ(REQ_INSTALL, base->getRequest());
    EXPECT_TRUE(base->isRequired());

    ComponentManager other;
    DwComponent::ptr free_base = comp("base", kInstall, "free");
    // The flag belongs to the build, not to the component, and has to be set before the selection,
    // which depends on it. With uninstall support the base component is neither requested nor made
    // required.
    free_base->getBuild()->uninstall_support = true;
    other.addNode(free_base);
    // Taken beforehand, so that the check reads "unchanged" and does not depend on which request a
    // new component starts with.
    const request_mode_t before = free_base->getRequest();
    other.selectBaseComponent();
    EXPECT_EQ(before, free_base->getRequest());
    EXPECT_FALSE(free_base->isRequired());
}

TEST_F(ComponentManagerTest, QueriesOverTheOwnRequests) {
    DwComponent::ptr a = comp("a", kUp2date);
    // Its product is empty although it goes into a group of product "p"; that is why
    // getSelection() below shows it as plain "b".
    DwComponent::ptr b = comp("b", kUp2date, "");
    DwComponent::ptr r1 = comp("r1", kUp2date);
    manager.addNode(a);
    manager.addNode(tree.subGroup("p", "g", {b, tree.radio("p", "r", {r1})}));
    EXPECT_TRUE(manager.isAllInstalled());
    EXPECT_FALSE(manager.isAnySelected());
    EXPECT_TRUE(manager.getSelection().empty());

    // r1 lies two levels deep, in a radio group within a sub-group, so the query has to reach
    // nested alternatives. The mode is put back afterwards to leave the tree fully installed for
    // the next checks.
    r1->setInstallMode(kError);
    EXPECT_FALSE(manager.isAllInstalled());
    r1->setInstallMode(kUp2date);

    giveOwnRequest(a, REQ_REMOVE);
    EXPECT_TRUE(manager.isAnySelected()) << "a removal alone is a selection";
    giveOwnRequest(b, REQ_INSTALL);
    EXPECT_TRUE(manager.isAnySelected());
    // A component whose build has no product shows its bare name.
    EXPECT_EQ(std::vector<std::string>{"b"}, manager.getSelection());
    // b counts for its release because it is to be installed. The only request of a is a removal,
    // which makes something selected but does not select from a release, just as it is absent from
    // getSelection().
    EXPECT_TRUE(manager.isSelectedFromRelease(b->getBuild()->getRelease().get()));
    EXPECT_FALSE(manager.isSelectedFromRelease(a->getBuild()->getRelease().get()));
}

TEST_F(ComponentManagerTest, CurrentChangesTakeTheOwnRequests) {
    DwComponent::ptr installing = comp("installing", kInstall);
    DwComponent::ptr removing = comp("removing", kUp2date);
    DwComponent::ptr idle = comp("idle", kUp2date);
    DwComponent::ptr broken = comp("broken", kError);
    for (const auto& c : {installing, removing, idle, broken}) manager.addNode(c);
    giveOwnRequest(installing, REQ_INSTALL);
    giveOwnRequest(removing, REQ_REMOVE);

    ComponentsChangeset changeset;
    manager.getCurrentChanges(&changeset);
    EXPECT_EQ(REQ_INSTALL, changeset.getRequest(installing));
    EXPECT_EQ(REQ_REMOVE, changeset.getRequest(removing));
    // Having no entry is different from having an entry with REQ_LEAVE: a resolution would take
    // the latter as a wish to keep the component as it is.
    EXPECT_FALSE(changeset.hasRequest(idle));
    EXPECT_FALSE(changeset.hasRequest(broken));
    // Requests taken over from the tree count as asked for, the same as those set through
    // setRequest().
    EXPECT_TRUE(changeset.isExplicit(installing));
    EXPECT_TRUE(changeset.isExplicit(removing));

    const error e = thrownError([&] { manager.getCurrentChanges(nullptr); });
    EXPECT_NE(std::string::npos, e.message().find("Try of use NULL pointer: "));
}

}  // namespace
