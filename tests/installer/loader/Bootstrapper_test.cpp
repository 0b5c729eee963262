// Choosing and running the bootstrapper actions of a component tree, with
// real /bin/sh commands that append markers to a file.
#include "installer/loader/Bootstrapper.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <memory>
#include <string>
#include <vector>

#include "installer/catalogue/BootstrapperExecCmd.h"
#include "installer/components/ComponentManager.h"
#include "tests/installer/components/TestTree.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"

namespace {

using Bootstrapper::actions_t;

/// One action's declaration: sequence, stage, order, operation, critical,
/// and whether its command fails after writing its marker.
struct Declared {
    // The word the command appends to the markers file. The order of these words in the file is
    // the order in which the commands ran.
    std::string marker;
    // With these defaults an action belongs to the execute stage of "prep" for an install, so a
    // test sets just the field it is about.
    std::string sequence = "prep";
    std::string stage = "execute";
    int order = 0;
    std::string operation = "install";
    bool critical = true;
    bool fails = false;
    /// Shell text run after the marker is written.
    std::string then;
};

class BootstrapperTest : public ::testing::Test {
  protected:
    // dir is declared before log, so the folder exists when the log file is opened in it.
    BootstrapperTest() : log(dir / "log") {}

    // Turns declarations into shell commands: marker "failure" with fails set gives "echo failure
    // >> <markers>; exit 1". The marker is written first, so an action that fails still leaves a
    // trace. Text in then comes after the exit and so has an effect just when fails is false.
    actions_t actions(const std::vector<Declared>& declared, const std::string& owner) {
        actions_t list;
        for (const Declared& d : declared) {
            const std::string command =
                "echo " + d.marker + " >> " + markers() + (d.fails ? "; exit 1" : "") + d.then;
            list.push_back(std::make_shared<Bootstrapper::Action_ExecCmd>(
                d.sequence, d.stage, d.order, d.operation, owner, d.critical, command, ""));
        }
        return list;
    }

    /// A top-level component of the product with its request and actions.
    DwComponent::ptr component(const std::string& product, const std::string& name,
                               DwComponent::install_mode_t mode, request_mode_t request,
                               const std::vector<Declared>& declared = {}) {
        // The order of these calls within a test is the order in which the tree holds the
        // components, and some tests depend on it.
        DwComponent::ptr made = catalogue.component(product, name, mode);
        made->setRequest(request);
        made->actions = actions(declared, name);
        manager.addNode(made);
        return made;
    }

    // Replaces the build's list and does not add to it, so a loop can call this again for the same
    // product. The owner "r1" tells build actions from component actions.
    void buildActions(const std::string& product, const std::vector<Declared>& declared) {
        catalogue.build(product)->actions = actions(declared, "r1");
    }

    std::string markers() const { return dir.file("markers"); }
    // Turns each newline into a space, so "a" and "b" read as "a b " and the expected strings end
    // in a space.
    std::string ran() const {
        std::string text = readFile(markers());
        for (char& c : text)
            if (c == '\n') c = ' ';
        return text;
    }

    // Comes first because both the log and the markers file lie in it.
    TempDir dir;
    TestLog log;
    TestCatalogue catalogue;
    ComponentManager manager;
};

Declared at(const std::string& marker, int order) {
    Declared d;
    d.marker = marker;
    d.order = order;
    return d;
}

Declared inStage(const std::string& marker, const std::string& stage) {
    Declared d;
    d.marker = marker;
    d.stage = stage;
    return d;
}

// Lower orders run first, negative ones before 0. At order 0 the component's z1-0 runs, then the
// builds alpha-0 and zeta-0. At order 10 the components keep the order of the tree, z1-10 before
// a1-10, and the builds again follow by product id, alpha-10 before zeta-10.
TEST_F(BootstrapperTest, OrdersBySequenceOrderThenComponentsBeforeBuildsByProductId) {
    // Products are walked in the order "zeta", "alpha"; their build actions
    // still come by product id.
    component("zeta", "z1", kInstall, REQ_INSTALL, {at("z1-10", 10), at("z1-0", 0)});
    component("alpha", "a1", kInstall, REQ_INSTALL, {at("a1-minus5", -5), at("a1-10", 10)});
    buildActions("zeta", {at("zeta-10", 10), at("zeta-0", 0)});
    buildActions("alpha", {at("alpha-0", 0), at("alpha-10", 10)});
    EXPECT_TRUE(Bootstrapper::performActions(manager, "prep", false));
    EXPECT_EQ("a1-minus5 z1-0 alpha-0 zeta-0 z1-10 a1-10 alpha-10 zeta-10 ", ran());
}

// Five actions are declared and each but the first differs from the pass in one respect: another
// sequence, another operation or another stage.
TEST_F(BootstrapperTest, ActionsOfAnotherSequenceStageOrOperationAreNotChosen) {
    Declared post = at("post", 0);
    post.sequence = "post";
    Declared removal = at("component-remove", 0);
    removal.operation = "remove";
    component("vexon", "base", kInstall, REQ_INSTALL,
              {at("prep", 0), post, removal, inStage("commit", "commit")});
    buildActions("vexon", {inStage("build-rollback", "rollback")});
    actions_t list;
    // The choice is examined here as a list, so no marker is needed.
    Bootstrapper::getActionsSequence(manager, {"prep", "execute", ""}, list, false);
    ASSERT_EQ(1u, list.size());
    // parent_name is the owner given to actions(): "base" for the component's action, where a
    // build's action would have "r1".
    EXPECT_EQ("base", list[0]->parent_name);
}

// After a failure that is not critical the pass goes on with "after", ends with commit and answers
// true. After a critical one "after" is skipped, the rollback actions of the component and then of
// the build run, and the answer is false.
TEST_F(BootstrapperTest, AFailureIsPassedOverUnlessCriticalThenCommitOrRollbackRuns) {
    struct Case {
        bool critical;
        bool result;
        const char* ran;
    };
    const Case cases[] = {
        {false, true, "failure after commit "},
        {true, false, "failure rollback build-rollback "},
    };
    for (const Case& c : cases) {
        // Each case gets its own tree, as the component of the case before would otherwise take
        // part again.
        ComponentManager tree;
        // Order 1 puts the failure ahead of "after" at order 2, so the marker of the second shows
        // whether the pass went on.
        Declared failure = at("failure", 1);
        failure.critical = c.critical;
        failure.fails = true;
        DwComponent::ptr base = catalogue.component("vexon", "base", kInstall);
        base->setRequest(REQ_INSTALL);
        base->actions = actions(
            {failure, at("after", 2), inStage("commit", "commit"), inStage("rollback", "rollback")},
            "base");
        tree.addNode(base);
        buildActions("vexon", {inStage("build-rollback", "rollback")});
        // The commands append, so the markers of the previous case have to be cleared.
        writeFile(markers(), "");
        EXPECT_EQ(c.result, Bootstrapper::performActions(tree, "prep", false)) << c.critical;
        EXPECT_EQ(c.ran, ran()) << c.critical;
    }
}

TEST_F(BootstrapperTest, RollbackIsChosenWithoutTheAllInstalledFlag) {
    // An installed component that is left takes part only with the flag:
    // its rollback action must not run after a failure even when the
    // execute pass had the flag.
    Declared hard = at("hard-failure", 0);
    // The action is critical by default, so its failure ends the execute pass and starts the
    // rollback.
    hard.fails = true;
    component("vexon", "base", kUp2date, REQ_LEAVE,
              {hard, inStage("component-rollback", "rollback")});
    buildActions("vexon", {inStage("build-rollback", "rollback")});
    EXPECT_FALSE(Bootstrapper::performActions(manager, "prep", true));
    // hard-failure shows that the flag let the component into the execute pass; the missing
    // component-rollback shows that the rollback pass did without it.
    EXPECT_EQ("hard-failure build-rollback ", ran());
}

// Three products cover the cases: every component removed, one kept after a removed one, and one
// kept before it. Just the first gets its "remove" actions.
TEST_F(BootstrapperTest, RemovedComponentsContributeNothingAndTheirProductGetsRemoveActions) {
    Declared buildRemove = at("gone-remove", 0);
    buildRemove.operation = "remove";
    component("gone", "g1", kUp2date, REQ_REMOVE, {at("g1-own", 0)});
    component("gone", "g2", kUpgrade, REQ_REMOVE, {at("g2-own", 0)});
    buildActions("gone", {at("gone-install", 0), buildRemove});
    // A product of which one component stays gets its "install" actions.
    Declared keptRemove = at("kept-remove", 0);
    keptRemove.operation = "remove";
    component("kept", "k1", kUp2date, REQ_REMOVE, {at("k1-own", 0)});
    component("kept", "k2", kUp2date, REQ_LEAVE);
    buildActions("kept", {at("kept-install", 0), keptRemove});
    // The same with the component that stays met first.
    Declared backRemove = at("back-remove", 0);
    backRemove.operation = "remove";
    component("back", "b1", kUp2date, REQ_LEAVE);
    component("back", "b2", kUp2date, REQ_REMOVE, {at("b2-own", 0)});
    buildActions("back", {at("back-install", 0), backRemove});
    EXPECT_TRUE(Bootstrapper::performActions(manager, "prep", false));
    // All the actions have order 0, so product ids decide: back, gone, kept, although the tree
    // holds gone first and back last. None of the "-own" markers appears, since the components
    // that own them are being removed.
    EXPECT_EQ("back-install gone-remove kept-install ", ran());
}

// An up-to-date component without a request runs its action if the flag is set or it is partially
// upgraded. The build's action runs in all three cases.
TEST_F(BootstrapperTest, InstalledComponentsTakePartWithTheFlagOrWhenPartiallyUpgraded) {
    struct Case {
        const char* name;
        // Passed to performActions() as its last argument.
        bool all_installed;
        bool partial;
        const char* expected;
    };
    const Case cases[] = {
        {"left alone", false, false, "build "},
        {"all installed", true, false, "own build "},
        {"partial upgrade", false, true, "own build "},
    };
    for (const Case& c : cases) {
        // A new folder for each case means the markers file starts out absent and needs no
        // clearing.
        TempDir fresh;
        ComponentManager tree;
        TestCatalogue products;
        DwComponent::ptr base = products.component("vexon", "base", kUp2date);
        base->setPartialUpgrade(c.partial);
        const std::string file = fresh.file("markers");
        // Made by hand because actions() writes to the fixture's markers file, while each case
        // here has its own.
        base->actions.push_back(std::make_shared<Bootstrapper::Action_ExecCmd>(
            "post", "execute", 0, "install", "base", true, "echo own >> " + file, ""));
        // Order 1 places it after the component's action at order 0, which fixes the expected text
        // as "own build ".
        products.build("vexon")->actions.push_back(std::make_shared<Bootstrapper::Action_ExecCmd>(
            "post", "execute", 1, "install", "r1", true, "echo build >> " + file, ""));
        tree.addNode(base);
        EXPECT_TRUE(Bootstrapper::performActions(tree, "post", c.all_installed)) << c.name;
        std::string text = readFile(file);
        for (char& ch : text)
            if (ch == '\n') ch = ' ';
        EXPECT_EQ(c.expected, text) << c.name;
    }
}

// Both actions are rollbacks and differ in their sequence alone, so the single marker proves that
// the sequence is respected.
TEST_F(BootstrapperTest, PkgsFailureRunsTheRollbackOfPkgs) {
    Declared pkgs = inStage("pkgs-rollback", "rollback");
    pkgs.sequence = "pkgs";
    component("vexon", "base", kInstall, REQ_INSTALL, {pkgs, inStage("prep-rollback", "rollback")});
    EXPECT_TRUE(Bootstrapper::performPkgsFailureActions(manager));
    EXPECT_EQ("pkgs-rollback ", ran());
}

// Works on one component without a pass over the tree. Both components declare the same validate
// action, so the single marker shows that just the one to be installed ran it, and the prep action
// stays out.
TEST_F(BootstrapperTest, ValidateRunsTheComponentsOwnValidateActions) {
    Declared validate = at("validated", 0);
    validate.sequence = "validate";
    DwComponent::ptr base =
        component("vexon", "base", kInstall, REQ_INSTALL, {validate, at("prep", 0)});
    DwComponent::ptr other = component("vexon", "other", kInstall, REQ_LEAVE, {validate});
    EXPECT_TRUE(Bootstrapper::validateComponent(*base));
    EXPECT_TRUE(Bootstrapper::validateComponent(*other));  // not taking part: nothing to run
    EXPECT_EQ("validated ", ran());
}

TEST_F(BootstrapperTest, ACommandThatCannotStartIsAnError) {
    // A command ended by a signal is exec_command's error; it leaves the
    // pass without commit or rollback.
    Declared killed = at("killed", 0);
    // In the shell $$ is its own process id, so it writes the marker and then kills itself. The
    // command thus ends by a signal and not with an exit code, which is what separates this from
    // an ordinary failure.
    killed.then = "; kill -9 $$";
    component("vexon", "base", kInstall, REQ_INSTALL, {killed, inStage("rollback", "rollback")});
    // performActions() throws here instead of answering false.
    const error e = thrownError([&] { Bootstrapper::performActions(manager, "prep", false); });
    EXPECT_EQ(error::SYSTEM, e.e_class) << e.message();
    EXPECT_EQ("killed ", ran());
}

}  // namespace
