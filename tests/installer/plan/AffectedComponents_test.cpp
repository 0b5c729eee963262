// The components that the resolver's answer touches beyond the requests.
#include "installer/plan/AffectedComponents.h"

#include "tests/installer/plan/PlanTestSupport.h"

namespace {

class AffectedComponentsTest : public PlanTest {
  protected:
    DwComponent::ptr node(const std::string& name, DwComponent::install_mode_t mode,
                          request_mode_t request, const pkg_texts_t& build,
                          const std::vector<std::string>& keys = {}, bool denies = false) {
        // Key packages and build packages are set separately, so a node can have either alone. The
        // order of the node() calls is the tree order that the removal test relies on.
        DwComponent::ptr c = component(name, {entry(keys)}, build);
        c->setInstallMode(mode);
        c->setRequest(request);
        c->deny_implicit_removal = denies;
        manager.addNode(c);
        return c;
    }
    static std::string names(const std::vector<comp_cptr_t>& components) {
        // Each name is followed by a blank, so expected texts end in one and an empty list gives
        // "".
        std::string text;
        for (const comp_cptr_t& c : components) text += c->name + " ";
        return text;
    }
};

TEST_F(AffectedComponentsTest, UnselectedComponentsWhoseBuildPackagesArePulledIn) {
    // Only helper, through its build package dep, and keyed, through its key package keydep, are
    // pulled in. The requested component is not listed, and twin is left out because shared
    // already belongs to chosen. The package stranger belongs to no component, and the second,
    // upstream dep does not name dep twice in the log.
    node("chosen", kInstall, REQ_INSTALL, {"shared=1.0"}, {"chosenkey"});
    node("helper", kInstall, REQ_LEAVE, {"dep=1.0"});
    node("twin", kInstall, REQ_LEAVE, {"shared=1.0"});
    node("keyed", kInstall, REQ_LEAVE, {}, {"keydep"});
    Package* system_dep = add("dep=1.0", Package::UPSTREAM);
    const cpkgs_t resolved{add("dep=1.0", Package::BUILD), add("shared=1.0", Package::BUILD),
                           add("keydep=1.0", Package::BUILD), system_dep,
                           add("stranger=1.0", Package::BUILD)};
    EXPECT_EQ((std::vector<std::string>{"helper", "keyed"}),
              AffectedComponents::needAlsoInstall(manager, resolved));
    EXPECT_EQ(1, logged("you selected for installation:  'dep' 'keydep'"));
}

TEST_F(AffectedComponentsTest, EmptyResolutionStillLogs) {
    node("helper", kInstall, REQ_LEAVE, {"dep=1.0"});
    EXPECT_TRUE(AffectedComponents::needAlsoInstall(manager, {}).empty());
    // Starts as true so that the check below proves the flag is written even when nothing is
    // affected.
    bool denying = true;
    EXPECT_TRUE(AffectedComponents::needAlsoRemove(manager, {}, repository, &denying).empty());
    EXPECT_FALSE(denying);
    EXPECT_EQ(1, logged("from not selected components will be installed"));
    EXPECT_EQ(1, logged("should be removed due to packages dependencies:"));
}

TEST_F(AffectedComponentsTest, InstalledComponentsLosingKeyPackagesAndTheDenyingSubset) {
    for (const char* key : {"ka", "kb", "kc", "kd", "ke"})
        add(std::string(key) + "=1.0", Package::SYSTEM);
    // The first three are affected, third even though its installation is requested. The last two
    // deny removal but must not count: asked is to be removed anyway, and absent is not installed.
    node("first", kUp2date, REQ_LEAVE, {}, {"ka"});
    node("guarded", kUpgrade, REQ_LEAVE, {}, {"kb"}, true);
    node("third", kUp2date, REQ_INSTALL, {}, {"kc"});
    node("asked", kUp2date, REQ_REMOVE, {}, {"kd"}, true);
    node("absent", kInstall, REQ_LEAVE, {}, {"ke"}, true);
    cpkgs_t resolved;
    // The removers are added in another order than the nodes, so a result in tree order cannot
    // come from the order of the resolved packages.
    for (const char* key : {"kc", "kb", "ka", "kd", "ke"})
        resolved.push_back(repository.addRemoverFor(key, ""));
    // A new version of ka in the same answer does not cancel its remover: first is still affected.
    resolved.push_back(add("ka=2.0", Package::BUILD));
    struct Row {
        const char* what;
        bool pass_flag;
        const char* expected;
        bool denying;
    } rows[] = {
        {"flag given: only the denying one", true, "guarded ", true},
        {"no flag: all affected, in tree order", false, "first guarded third ", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Starts as the opposite of the expected value, so a flag left untouched fails the check.
        bool denying = !row.denying;
        EXPECT_EQ(row.expected,
                  names(AffectedComponents::needAlsoRemove(manager, resolved, repository,
                                                           row.pass_flag ? &denying : nullptr)));
        if (row.pass_flag) {
            EXPECT_EQ(row.denying, denying);
        }
    }
    EXPECT_EQ(1, logged("dependencies: first component (first), guarded component (guarded), "
                        "third component (third)"));
}

TEST_F(AffectedComponentsTest, AllAffectedWhenNoneDenies) {
    add("ka=1.0", Package::SYSTEM);
    node("first", kUp2date, REQ_LEAVE, {}, {"ka"});
    // With a flag given but no denying component, the full list is returned and the flag must turn
    // false.
    bool denying = true;
    const cpkgs_t resolved{repository.addRemoverFor("ka", "")};
    EXPECT_EQ("first ",
              names(AffectedComponents::needAlsoRemove(manager, resolved, repository, &denying)));
    EXPECT_FALSE(denying);
}

}  // namespace
