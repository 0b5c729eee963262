/*
 * Checks how groups of components answer for their children: which alternative of a radio group is
 * the default or the selected one, which mode and state character a group shows, and which
 * alternatives survive the switch rules. Components come from the test catalogue with their
 * install mode set by hand, so a test reaches a state by changing modes or requests and asking the
 * group again. A null changeset stands for the default one.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/DwRadioGroup.h"
#include "installer/components/DwSubGroup.h"
#include "tests/installer/components/TestTree.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/ThrownError.h"

namespace {

// Joins the names in the group's own order with single spaces and none at the ends, so an empty
// group gives an empty text.
std::string names(const DwRadioGroup& group) {
    std::string text;
    for (const DwComponent::ptr& alternative : group.getAlternatives()) {
        text += (text.empty() ? "" : " ") + alternative->getName();
    }
    return text;
}

class DwGroupsTest : public ::testing::Test {
  protected:
    TestCatalogue catalogue;
};

TEST_F(DwGroupsTest, DefaultAndSelectedAlternative) {
    auto mysql = catalogue.component("p", "mysql", kInstall);
    auto pg = catalogue.component("p", "pg", kInstall);
    auto maria = catalogue.component("p", "maria", kInstall);
    auto group = catalogue.radio("p", "db", {mysql, pg, maria}, "pg");
    EXPECT_EQ("p", group->getProductId());
    EXPECT_EQ(mysql->getRadioGroup(), group.get());
    EXPECT_EQ(pg, group->getDefaultAlternative());
    // A default is not a selection: with no request and no installed alternative nothing is
    // selected, and only getSelectedOrDefault falls back to pg.
    EXPECT_FALSE(group->hasSelected(nullptr));
    EXPECT_EQ(pg, group->getSelectedOrDefault(nullptr));
    EXPECT_EQ(' ', group->getStateChar());

    // Selection is asked under a changeset; the state character under the
    // default one only, not under a dialog's changeset in progress.
    ComponentsChangeset dialog;
    dialog.setRequest(maria, REQ_INSTALL);
    EXPECT_EQ(maria, group->getSelected(&dialog));
    EXPECT_EQ(maria, group->getSelectedOrDefault(&dialog));
    EXPECT_EQ(' ', group->getStateChar());

    // The first alternative that will be installed counts.
    maria->setInstallMode(kUp2date);
    // mysql comes before maria in the group, so it takes over as the selected one although maria
    // is installed too.
    mysql->setInstallMode(kUpgrade);
    EXPECT_EQ(mysql, group->getSelected(nullptr));
    EXPECT_EQ('*', group->getStateChar());
    EXPECT_EQ(kUpgrade, group->getInstallMode());

    // A default name that names no alternative: the first one.
    auto unnamed = catalogue.radio(
        "p", "web",
        {catalogue.component("p", "apache", kInstall), catalogue.component("p", "nginx", kInstall)},
        "lighttpd");
    EXPECT_EQ("apache", unnamed->getDefaultAlternative()->getName());
    EXPECT_EQ("apache", catalogue.radio("p", "x", {catalogue.component("p", "apache", kInstall)})
                            ->getDefaultAlternative()
                            ->getName());
}

TEST_F(DwGroupsTest, InstallModeOfARadioGroup) {
    auto a = catalogue.component("p", "a", kError);
    auto b = catalogue.component("p", "b", kUpgrade);
    auto c = catalogue.component("p", "c", kInstall);
    // Nothing selected under the default changeset, but b is installed and
    // so selected: its mode.
    EXPECT_EQ(kUpgrade, catalogue.radio("p", "g", {a, b, c})->getInstallMode());
    // With b back to INSTALL no alternative is installed any more. The named default a then
    // decides with ERROR, even though b and c could be installed.
    b->setInstallMode(kInstall);
    // The named default's mode.
    EXPECT_EQ(kError, catalogue.radio("p", "g", {a, b, c}, "a")->getInstallMode());
    // Otherwise the best mode; ERROR only when all are in error.
    EXPECT_EQ(kInstall, catalogue.radio("p", "g", {a, b, c})->getInstallMode());
    auto e2 = catalogue.component("p", "e2", kError);
    EXPECT_EQ(kError, catalogue.radio("p", "g", {a, e2})->getInstallMode());
}

// Emptiness and the state character can be asked without alternatives; a default cannot, and
// getSelectedOrDefault throws alike because it has nothing to fall back on.
TEST_F(DwGroupsTest, AnEmptyRadioGroupHasNoDefault) {
    auto group = catalogue.radio("p", "db", {});
    EXPECT_TRUE(group->isEmpty());
    EXPECT_EQ(' ', group->getStateChar());
    expectCodes(thrownError([&] { group->getDefaultAlternative(); }), 3, 1, 1, 3);
    expectCodes(thrownError([&] { group->getSelectedOrDefault(nullptr); }), 3, 1, 1, 3);
}

// One row of the switch table. The order of alternatives matters, because the first installed one
// is where a switch starts; allowed holds pairs of from and to.
struct SwitchCase {
    const char* what;
    std::vector<std::pair<const char*, DwComponent::install_mode_t>> alternatives;
    // Kept apart from allowed because rules without a pair still drop alternatives, while a group
    // with no rules keeps them all.
    bool has_rules;
    std::vector<std::pair<const char*, const char*>> allowed;
    const char* kept;
};

TEST_F(DwGroupsTest, DropNotAllowedSwitches) {
    // UP2DATE and UPGRADE both count as installed. In the fifth row alpha is the first installed
    // one: it has no pair to beta, so beta goes though installed as well; it has one to gamma, so
    // gamma stays. In the last row the pair leads to the installed beta, not from it, so alpha
    // goes.
    const SwitchCase cases[] = {
        {"only the allowed switch stays",
         {{"alpha", kInstall}, {"beta", kUp2date}, {"gamma", kInstall}, {"delta", kInstall}},
         true,
         {{"beta", "gamma"}},
         "beta gamma"},
        {"rules without pairs keep the installed one only",
         {{"alpha", kInstall}, {"beta", kUpgrade}, {"gamma", kInstall}},
         true,
         {},
         "beta"},
        {"no rules drop nothing",
         {{"alpha", kInstall}, {"beta", kUp2date}, {"gamma", kInstall}},
         false,
         {},
         "alpha beta gamma"},
        {"no installed alternative keeps all",
         {{"alpha", kInstall}, {"beta", kError}},
         true,
         {},
         "alpha beta"},
        {"the first installed alternative only",
         {{"alpha", kUpgrade}, {"beta", kUp2date}, {"gamma", kInstall}},
         true,
         {{"beta", "gamma"}, {"alpha", "gamma"}},
         "alpha gamma"},
        {"switches are looked up from the installed name only",
         {{"alpha", kInstall}, {"beta", kUp2date}},
         true,
         {{"alpha", "beta"}},
         "beta"},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Holds the components beyond the call, so that the dropped ones can still be asked for
        // their group.
        std::vector<DwComponent::ptr> alternatives;
        for (const auto& alternative : c.alternatives) {
            alternatives.push_back(catalogue.component("p", alternative.first, alternative.second));
        }
        auto group = catalogue.radio("p", "g", {});
        if (c.has_rules) group->setHasSwitchRules();
        for (const auto& pair : c.allowed) group->addAllowedSwitch(pair.first, pair.second);
        for (const DwComponent::ptr& alternative : alternatives) group->addComponent(alternative);
        group->drop_not_allowed_switches();
        EXPECT_EQ(c.kept, names(*group));
        // A dropped alternative no longer points at the group; a kept one does.
        for (const DwComponent::ptr& alternative : alternatives) {
            // Both texts are padded with spaces so that only a whole name matches, as " beta "
            // does in " beta gamma ".
            const bool inGroup =
                (" " + names(*group) + " ").find(" " + alternative->getName() + " ") !=
                std::string::npos;
            EXPECT_EQ(inGroup ? group.get() : nullptr, alternative->getRadioGroup())
                << alternative->getName();
        }
    }
}

// After each removal the scan starts again from the first alternative, as
// the debug lines show.
TEST_F(DwGroupsTest, DropNotAllowedSwitchesRescansAfterEachRemoval) {
    TempDir dir;
    TestLog log(dir.path() + "/test.log");
    FileLogLevel debug(Log::DEBUG);
    auto group = catalogue.radio(
        "p", "g",
        {catalogue.component("p", "alpha", kInstall), catalogue.component("p", "beta", kUp2date),
         catalogue.component("p", "gamma", kInstall), catalogue.component("p", "delta", kInstall)});
    // A pair alone puts the rules in force: setHasSwitchRules is not called here, yet alpha and
    // delta are dropped.
    group->addAllowedSwitch("beta", "gamma");
    group->drop_not_allowed_switches();
    std::istringstream lines(log.text());
    std::string line, trace;
    while (std::getline(lines, line)) {
        const std::string tag = "drop_not_allowed_switches: ";
        const std::size_t at = line.find(tag);
        if (at == std::string::npos) continue;
        std::string rest = line.substr(at + tag.size());
        // 15 is the length of "erase component". Only the last word of such a line is kept, so the
        // component names must have no spaces.
        if (rest.compare(0, 15, "erase component") == 0)
            rest = "erase " + rest.substr(rest.rfind(' ') + 1);
        trace += rest + "\n";
    }
    // The installed beta is not tried as a target. Dropping alpha and then delta restarts the scan
    // each time, so gamma is asked about twice; the last pass drops nothing and ends.
    EXPECT_EQ(
        "from=beta\n"
        "to=alpha\nallowed=false\nerase alpha\n"
        "to=gamma\nallowed=true\nto=delta\nallowed=false\nerase delta\n"
        "to=gamma\nallowed=true\n",
        trace);
}

TEST_F(DwGroupsTest, DropNotAllowedSwitchesNeedsTheModes) {
    // Made directly, because catalogue.component() would set an install mode, and the point here
    // is a component that has none computed yet.
    auto unchecked = boost::make_shared<DwComponent>(catalogue.build("p"), "a", "a", "",
                                                     std::vector<Component::package_entry>());
    auto group = catalogue.radio("p", "g", {unchecked});
    group->setHasSwitchRules();
    expectCodes(thrownError([&] { group->drop_not_allowed_switches(); }), 3, 1, 1, 3);
}

TEST_F(DwGroupsTest, SubGroupStateCharacter) {
    auto up2date = [&] { return catalogue.component("p", "u", kUp2date); };
    // Each call makes a new component, so no two groups of the table share a child.
    auto selected = [&] {
        auto comp = catalogue.component("p", "s", kInstall);
        comp->select();
        return comp;
    };
    // The nested groups show that a parent works from its children's state characters: a child
    // showing '.' makes the parent '.', and one showing '=' beside an up-to-date component still
    // gives '='.
    struct {
        const char* what;
        std::vector<DwCompNode::ptr> children;
        char state;
    } const cases[] = {
        {"no children", {}, ' '},
        {"all up to date", {up2date(), up2date()}, '='},
        {"all selected", {selected(), selected()}, '*'},
        {"mixed", {up2date(), selected()}, '.'},
        {"a radio group without selection",
         {catalogue.radio("p", "r", {catalogue.component("p", "x", kInstall)})},
         ' '},
        {"a nested mixed group", {catalogue.subGroup("p", "inner", {up2date(), selected()})}, '.'},
        {"a nested group agreeing",
         {catalogue.subGroup("p", "inner", {up2date()}), up2date()},
         '='},
    };
    for (const auto& c : cases) {
        auto group = catalogue.subGroup("p", "tools", c.children);
        EXPECT_EQ(c.state, group->getStateChar()) << c.what;
        EXPECT_EQ(c.children.empty(), group->isEmpty()) << c.what;
    }
}

}  // namespace
