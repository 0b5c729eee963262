// Which examinations the tree's requests bring in, and into which list.
#include <stdexcept>

#include "installer/catalogue/BuildInfFile.h"
#include "installer/plan/ComponentsExamine.h"
#include "tests/installer/plan/PlanTestSupport.h"

namespace {

// Builds a small tree of components, hangs examination declarations on the build or on single
// components, and checks which of them are collected. The lists are filled when ComponentsExamine
// is constructed, so modes, requests and declarations must be in place before collect() is called.
// Nothing is run here: the tests compare only the pre and post lists, printed as name@context. The
// context is the release for a build's examinations and the component's name for its own.
BuildInfFile::examine_t declared(const std::string& scope, const std::string& name,
                                 const std::string& script = "check.sh") {
    BuildInfFile::examine_t made;
    made.scope = scope;
    made.name = name;
    made.script = script;
    made.location = "p/";
    return made;
}

// Also used as examination names, so the printed list shows directly which scopes were taken.
const char* const kScopes[] = {"pre_install",  "pre_upgrade",  "pre_update",  "pre_any",
                               "post_install", "post_upgrade", "post_update", "post_any"};

class ExaminationCollectTest : public PlanTest {
  protected:
    // The returned pointer lets a test attach examinations after the node is in the tree, as they
    // are read only in collect().
    DwComponent::ptr node(const std::string& name, DwComponent::install_mode_t mode,
                          request_mode_t request) {
        DwComponent::ptr c = component(name, {});
        c->setInstallMode(mode);
        c->setRequest(request);
        manager.addNode(c);
        return c;
    }
    // No fetcher and no runner are given, because collecting neither downloads nor starts a
    // script.
    ComponentsExamine collect() {
        ComponentsExamine::Settings settings;
        settings.work_dir = dir_.file("examine");
        return ComponentsExamine(&manager, nullptr, settings);
    }
    // Keeps the order of the list, so the comparisons check the order of the examinations as well
    // as their choice.
    static std::string names(const std::vector<ComponentsExamine::Examination>& list) {
        std::string text;
        for (const auto& e : list) text += e.name + "@" + e.context + " ";
        return text;
    }
};

// For the build's examinations the release's update_mode decides, not the component's mode, which
// stays kInstall in all rows. The "any" scopes join each calculated mode but are left out while
// the mode is not calculated.
TEST_F(ExaminationCollectTest, ScopeAgainstTheKindOfChange) {
    struct Row {
        int update_mode;
        const char* pre;
        const char* post;
    } rows[] = {
        {Release::MODE_INSTALL, "pre_install@Release 1 pre_any@Release 1 ",
         "post_install@Release 1 post_any@Release 1 "},
        {Release::MODE_MAJOR_UPGRADE, "pre_upgrade@Release 1 pre_any@Release 1 ",
         "post_upgrade@Release 1 post_any@Release 1 "},
        {Release::MODE_UP2DATE, "pre_update@Release 1 pre_any@Release 1 ",
         "post_update@Release 1 post_any@Release 1 "},
        {Release::MODE_NOT_CALCULATED, "", ""},
    };
    for (const char* scope : kScopes)
        catalogue.build("p")->examinations.push_back(declared(scope, scope));
    // A scope outside the known ones is dropped without an error, so "never" must show up in
    // neither list.
    catalogue.build("p")->examinations.push_back(declared("pre_other", "never"));
    node("c", kInstall, REQ_INSTALL);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.update_mode);
        catalogue.build("p")->getRelease()->update_mode = row.update_mode;
        const ComponentsExamine examine = collect();
        EXPECT_EQ(row.pre, names(examine.pre_examinations));
        EXPECT_EQ(row.post, names(examine.post_examinations));
    }
}

// A component's own examinations follow its install mode, so kUpgrade takes the upgrade and "any"
// scopes. They count only with a request to install: neither the removed component nor the one
// left as it is contributes its "pre_any".
TEST_F(ExaminationCollectTest, ComponentsOwnExaminationsByItsModeAndOnlyWhenInstalled) {
    DwComponent::ptr upgraded = node("up", kUpgrade, REQ_INSTALL);
    for (const char* scope : kScopes)
        upgraded->examinations.push_back(declared(scope, scope, scope));
    DwComponent::ptr removed = node("gone", kUp2date, REQ_REMOVE);
    removed->examinations.push_back(declared("pre_any", "own-of-removed", "r.sh"));
    DwComponent::ptr left = node("left", kUpgrade, REQ_LEAVE);
    left->examinations.push_back(declared("pre_any", "own-of-left", "l.sh"));
    const ComponentsExamine examine = collect();
    EXPECT_EQ("pre_upgrade@up pre_any@up ", names(examine.pre_examinations));
    EXPECT_EQ("post_upgrade@up post_any@up ", names(examine.post_examinations));
}

// Three components of one build bring the build's examination in once. The declaration shared by
// two components is also kept once, under the context of the first to bring it.
TEST_F(ExaminationCollectTest, BuildExaminationsOnceAndSameDeclarationOnce) {
    catalogue.build("p")->examinations.push_back(declared("pre_any", "of-build", "b.sh"));
    DwComponent::ptr first = node("first", kInstall, REQ_INSTALL);
    DwComponent::ptr second = node("second", kInstall, REQ_INSTALL);
    DwComponent::ptr removed = node("removed", kUp2date, REQ_REMOVE);
    for (const DwComponent::ptr& c : {first, second})
        c->examinations.push_back(declared("pre_any", "shared", "s.sh"));
    const ComponentsExamine examine = collect();
    EXPECT_EQ("of-build@Release 1 shared@first ", names(examine.pre_examinations));
    // The count of 1 shows that the second component's equal declaration is not even logged as
    // added. Empty launcher and options are written as ~empty, and the script path is the location
    // p/ joined with s.sh.
    EXPECT_EQ(
        1, logged("Examination added: shared, context=\"first\", script=p/s.sh, launcher=~empty, "
                  "options=\"~empty\", always=false"))
        << logText();
}

// Here no component is installed, yet a request to remove is enough to bring in the build's
// examinations.
TEST_F(ExaminationCollectTest, RemovalAloneBringsTheBuildsExaminations) {
    catalogue.build("p")->examinations.push_back(declared("pre_any", "of-build", "b.sh"));
    node("removed", kUp2date, REQ_REMOVE);
    EXPECT_EQ("of-build@Release 1 ", names(collect().pre_examinations));
}

TEST_F(ExaminationCollectTest, NullManagerIsAnInvalidArgument) {
    ComponentsExamine::Settings settings;
    try {
        ComponentsExamine examine(nullptr, nullptr, settings);
        // Reached only when the constructor accepts the null manager; without this line the test
        // would then pass.
        ADD_FAILURE() << "nothing thrown";
    } catch (const std::invalid_argument& e) {
        // The text names setInstallationType although the constructor throws it, so a change of
        // the wording shows here.
        EXPECT_STREQ("setInstallationType: Invalid argument 'componentManager'.", e.what());
    }
}

}  // namespace
