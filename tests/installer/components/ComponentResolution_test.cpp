// Resolution of changesets over small trees, and applying them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/MarkSpecifiedNamesComponents.h"
#include "tests/installer/components/ScenarioTree.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/ThrownError.h"

namespace {

// Keyed by full name, such as "p/b", so that components of the same name in two products stay
// apart.
typedef std::map<std::string, request_mode_t> entries_t;

// Copies the entries as they are, REQ_LEAVE included. A component that the resolution touched
// without need therefore shows up as an extra entry and fails the comparison.
entries_t entriesOf(const ComponentsChangeset& changeset) {
    entries_t entries;
    for (const auto& e : changeset.requests) entries[e.first->getFullName()] = e.second;
    return entries;
}

// One row of the table: a small tree, the requests made on it and the state of the changeset after
// the resolution.
struct Scenario {
    const char* what;
    // The fields of a spec are, in order: product, name, install mode, the names it requires, the
    // names it conflicts with, the names it is hardwired to, and its radio group. Names in the
    // three lists carry no product: in the row where p/a conflicts with "b", p/b is removed while
    // the installed q/b gets no entry.
    std::vector<CompSpec> tree;
    // Set through setRequest() before the resolution, so these are the explicit ones; whatever
    // else turns up in the expected entries was brought in by the resolution.
    entries_t requests;
    entries_t expected;  ///< every entry after resolution
    // The expected return value of resolveComponents(). False stands for a conflict that remains;
    // the entries are compared in that case too, since the changeset keeps them.
    bool resolved;
    /// Default alternatives by radio group name.
    std::map<std::string, std::string> defaults = {};
    /// The removals not asked for, blank-separated; null: not checked.
    const char* implicitRemovals = nullptr;
};

// clang-format off
const Scenario kScenarios[] = {
    {"radio switch removes the installed alternative without a conflict, as asked for",
     {{"p", "r1", kUp2date, {}, {}, {}, "r"}, {"p", "r2", kInstall, {}, {}, {}, "r"}},
     {{"p/r2", REQ_INSTALL}},
     {{"p/r1", REQ_REMOVE}, {"p/r2", REQ_INSTALL}}, true, {}, ""},
    {"two alternatives asked for: the first processed wins",
     {{"p", "r1", kInstall, {}, {}, {}, "r"}, {"p", "r2", kInstall, {}, {}, {}, "r"}},
     {{"p/r1", REQ_INSTALL}, {"p/r2", REQ_INSTALL}},
     {{"p/r1", REQ_INSTALL}, {"p/r2", REQ_REMOVE}}, true},
    {"a requires chain installs the whole chain",
     {{"p", "a", kInstall, {"b"}}, {"p", "b", kInstall, {"c"}}, {"p", "c", kInstall}},
     {{"p/a", REQ_INSTALL}},
     {{"p/a", REQ_INSTALL}, {"p/b", REQ_INSTALL}, {"p/c", REQ_INSTALL}}, true},
    {"removal cascades to what requires the removed",
     {{"p", "a", kUp2date, {"b"}}, {"p", "b", kUp2date, {"c"}}, {"p", "c", kUp2date}},
     {{"p/c", REQ_REMOVE}},
     {{"p/a", REQ_REMOVE}, {"p/b", REQ_REMOVE}, {"p/c", REQ_REMOVE}}, true},
    {"hardwired: an older a keeps upgradable b at its version",
     {{"p", "a", kUpgrade, {}, {}, {"b"}}, {"p", "b", kUpgrade}},
     {{"p/a", REQ_LEAVE}, {"p/b", REQ_INSTALL}},
     {{"p/a", REQ_LEAVE}, {"p/b", REQ_INSTALL}}, true},
    {"hardwired: upgrading b upgrades the older a",
     {{"p", "a", kUpgrade, {}, {}, {"b"}}, {"p", "b", kUpgrade}},
     {{"p/b", REQ_INSTALL}},
     {{"p/a", REQ_INSTALL}, {"p/b", REQ_INSTALL}}, true},
    {"hardwired: a left older keeps b back",
     {{"p", "a", kUpgrade, {}, {}, {"b"}}, {"p", "b", kUpgrade}},
     {{"p/a", REQ_LEAVE}},
     {{"p/a", REQ_LEAVE}}, true},
    {"installing a conflicting component removes the installed one",
     {{"p", "a", kInstall, {}, {"b"}}, {"p", "b", kUp2date}, {"q", "b", kUp2date}},
     {{"p/a", REQ_INSTALL}},
     {{"p/a", REQ_INSTALL}, {"p/b", REQ_REMOVE}}, true},
    {"a true conflict: both asked for",
     {{"p", "a", kInstall, {}, {"b"}}, {"p", "b", kInstall}},
     {{"p/a", REQ_INSTALL}, {"p/b", REQ_INSTALL}},
     {{"p/a", REQ_INSTALL}, {"p/b", REQ_INSTALL}}, false},
    {"a requires cycle settles",
     {{"p", "a", kInstall, {"b"}}, {"p", "b", kInstall, {"c"}}, {"p", "c", kInstall, {"a"}}},
     {{"p/b", REQ_INSTALL}},
     {{"p/a", REQ_INSTALL}, {"p/b", REQ_INSTALL}, {"p/c", REQ_INSTALL}}, true},
    {"a removal through a requires cycle settles",
     {{"p", "a", kUp2date, {"b"}}, {"p", "b", kUp2date, {"a"}}},
     {{"p/a", REQ_REMOVE}},
     {{"p/a", REQ_REMOVE}, {"p/b", REQ_REMOVE}}, true},
    {"a conflict cycle settles",
     {{"p", "a", kInstall, {}, {"b"}}, {"p", "b", kUp2date, {}, {"c"}},
      {"p", "c", kUp2date, {}, {"a"}}},
     {{"p/a", REQ_INSTALL}},
     {{"p/a", REQ_INSTALL}, {"p/b", REQ_REMOVE}, {"p/c", REQ_REMOVE}}, true},
    {"an empty changeset",
     {{"p", "a", kInstall, {"b"}}, {"p", "b", kInstall}}, {}, {}, true},
    {"an unavailable component is never a candidate",
     {{"p", "a", kInstall, {"b"}}, {"p", "b", kError}},
     {{"p/a", REQ_INSTALL}},
     {{"p/a", REQ_INSTALL}}, true},
    {"a true conflict: what a needs needs what a removes",
     {{"p", "a", kInstall, {"e"}, {"b"}}, {"p", "b", kUp2date}, {"p", "e", kInstall, {"b"}}},
     {{"p/a", REQ_INSTALL}},
     {{"p/a", REQ_INSTALL}, {"p/b", REQ_REMOVE}, {"p/e", REQ_INSTALL}}, false},
    {"a radio switch that a requirement brings removes the installed alternative implicitly",
     {{"p", "a", kInstall, {"r2"}}, {"p", "r1", kUp2date, {}, {}, {}, "r"},
      {"p", "r2", kInstall, {}, {}, {}, "r"}},
     {{"p/a", REQ_INSTALL}},
     {{"p/a", REQ_INSTALL}, {"p/r1", REQ_REMOVE}, {"p/r2", REQ_INSTALL}}, true, {}, "r1"},
    {"a conflicting component that is not installed gets no entry",
     {{"p", "a", kInstall, {}, {"b"}}, {"p", "b", kInstall}},
     {{"p/a", REQ_INSTALL}},
     {{"p/a", REQ_INSTALL}}, true},
    {"the removal cascade passes over dependants that are not installed",
     {{"p", "a", kInstall, {"c"}}, {"p", "b", kUp2date, {"c"}}, {"p", "c", kUp2date}},
     {{"p/c", REQ_REMOVE}},
     {{"p/b", REQ_REMOVE}, {"p/c", REQ_REMOVE}}, true},
    {"requiring a radio group brings in its default alternative",
     {{"p", "a", kInstall, {"r"}}, {"p", "r1", kInstall, {}, {}, {}, "r"},
      {"p", "r2", kInstall, {}, {}, {}, "r"}},
     {{"p/a", REQ_INSTALL}},
     {{"p/a", REQ_INSTALL}, {"p/r1", REQ_REMOVE}, {"p/r2", REQ_INSTALL}}, true, {{"r", "r2"}}},
    {"requiring a radio group keeps it served when its installed alternative goes",
     {{"p", "a", kUp2date, {"r"}}, {"p", "r1", kUp2date, {}, {}, {}, "r"},
      {"p", "r2", kInstall, {}, {}, {}, "r"}},
     {{"p/a", REQ_INSTALL}, {"p/r1", REQ_REMOVE}},
     {{"p/a", REQ_INSTALL}, {"p/r1", REQ_REMOVE}, {"p/r2", REQ_INSTALL}}, true, {{"r", "r2"}}},
    {"removing the alternative of a required radio group removes what requires the group",
     {{"p", "a", kUp2date, {"r"}}, {"p", "r1", kUp2date, {}, {}, {}, "r"},
      {"p", "r2", kInstall, {}, {}, {}, "r"}},
     {{"p/r1", REQ_REMOVE}},
     {{"p/a", REQ_REMOVE}, {"p/r1", REQ_REMOVE}}, true},
};
// clang-format on

/// The names of the removals that were not asked for, blank-separated.
std::string implicitRemovals(const ComponentsChangeset& changeset) {
    // Names are joined in the order of the changeset. The rows that check this expect at most one
    // name, so they do not depend on that order.
    std::string text;
    for (const auto& e : changeset.requests) {
        if (e.second != REQ_REMOVE || changeset.isExplicit(e.first)) continue;
        text += (text.empty() ? "" : " ") + e.first->getName();
    }
    return text;
}

// An unsolvable row traced: a requires e and conflicts with the installed b, and e requires b.
// Installing a brings in e and removes b, which e needs, so the result is false with three
// entries. A solvable one: with a requiring b and b requiring c, the removal of c takes b along,
// and b takes a, provided they are installed; a dependant that is not installed gets no entry.
TEST(ComponentResolutionTest, Scenarios) {
    for (const Scenario& s : kScenarios) {
        // Built anew for each row, because the rows reuse the same names with other modes and
        // dependencies.
        ScenarioTree tree(s.tree, s.defaults);
        ComponentsChangeset changeset;
        // tree[...] looks up by full name. The requests come from a sorted map, so "p/r1" is set
        // before "p/r2"; in the row that asks for both alternatives r1 wins and r2 ends as a
        // removal, in spite of its own request.
        for (const auto& r : s.requests) changeset.setRequest(tree[r.first], r.second);
        EXPECT_EQ(s.resolved, tree.manager.resolveComponents(&changeset)) << s.what;
        EXPECT_EQ(s.expected, entriesOf(changeset)) << s.what;
        // Checked after the resolution: it may change the request of an entry, as with the losing
        // alternative r2, but the entry must still count as asked for.
        for (const auto& r : s.requests) EXPECT_TRUE(changeset.isExplicit(tree[r.first])) << s.what;
        // An empty string is a real expectation, namely no implicit removal at all, while null
        // skips the check. Asking for r2 directly makes the removal of r1 count as asked for, so
        // the row expects "". When r2 comes in only because a requires it, the removal of r1 is
        // implicit and the row expects "r1".
        if (s.implicitRemovals) {
            EXPECT_EQ(s.implicitRemovals, implicitRemovals(changeset)) << s.what;
        }
    }
}

// The two combined operations differ from resolveComponents(), which reports a conflict by
// returning false: they throw, and the message sends the user to the log file, where the
// conflicting pair is named.
TEST(ComponentResolutionTest, TrueConflictIsLoggedAndTheCombinedOperationsThrow) {
    TempDir dir;
    // The directory is declared first and so outlives the log that writes into it. The path
    // matters beyond that, because both error messages quote it.
    TestLog log{dir.path() + "/test.log"};
    ScenarioTree tree({{"p", "a", kInstall, {}, {"b"}}, {"p", "b", kInstall}});
    ComponentsChangeset changeset;
    changeset.setRequest(tree["p/a"], REQ_INSTALL);
    changeset.setRequest(tree["p/b"], REQ_INSTALL);
    const error e = thrownError([&] { tree.manager.resolveAndApplyChanges(&changeset); });
    EXPECT_EQ(5, e.e_class);
    EXPECT_EQ(
        "Unable to resolve components request mode changeset due to inter-component dependencies. "
        "You possibly need to remove some of the conflicting components. Check '" +
            dir.path() + "/test.log' for more details.\n",
        e.message());
    // The changeset holds two requests. The text names the one being resolved, that of a, and
    // counts the other as "1 more change(s)".
    EXPECT_NE(std::string::npos,
              log.text().find("Warning: found inter-component dependencies conflict between "
                              "'a' (will be installed: 1, request = REQ_INSTALL) and 'b' (will be "
                              "installed: 1, request = REQ_INSTALL) while trying to resolve "
                              "REQ_INSTALL of component 'a' and 1 more change(s)\n"))
        << log.text();
    // The changeset remembers both sides of the conflict by their bare names, without the product.
    EXPECT_EQ(names_t({"a", "b"}), changeset.getConflicts());
    EXPECT_EQ(REQ_LEAVE, tree["p/a"]->getRequest());  // nothing applied

    // The variant for a single component has a message of its own, with the full name "p/a" in
    // place of the general advice. A single request is enough to fail here: a needs e, e needs b,
    // and a conflicts with b.
    const error single = thrownError([&] {
        ScenarioTree t({{"p", "a", kInstall, {"e"}, {"b"}},
                        {"p", "b", kUp2date},
                        {"p", "e", kInstall, {"b"}}});
        t.manager.requestComponentState(t["p/a"], REQ_INSTALL);
    });
    EXPECT_EQ("Unable to change state for p/a due to inter-component dependencies. Check '" +
                  dir.path() + "/test.log' for more details.\n",
              single.message());
}

TEST(ComponentResolutionTest, ChangesetIsLoggedBeforeAndAfterOnlyWithDebugLogging) {
    TempDir dir;
    TestLog log{dir.path() + "/test.log"};
    ScenarioTree tree({{"p", "a", kInstall, {}, {"b"}}, {"p", "b", kInstall}});
    // First a resolution at the usual log level. The request is solvable, as b is not installed,
    // but the absence of the lines is due to the level: the text is searched for the name of the
    // method, which both debug lines contain.
    ComponentsChangeset quiet;
    quiet.setRequest(tree["p/a"], REQ_INSTALL);
    tree.manager.resolveComponents(&quiet);
    EXPECT_EQ(std::string::npos, log.text().find("resolveComponents()")) << log.text();

    {
        // The level is raised only within this block. The changeset is created inside it and the
        // log is read after it.
        FileLogLevel debug(Log::DEBUG);
        // Both a and b are asked for although a conflicts with b, so that the second debug line
        // has a conflict to report.
        ComponentsChangeset clash;
        clash.setRequest(tree["p/a"], REQ_INSTALL);
        clash.setRequest(tree["p/b"], REQ_INSTALL);
        tree.manager.resolveComponents(&clash);
    }
    const std::string text = log.text();
    const std::size_t before =
        text.find("DEBUG: ComponentManager::resolveComponents() before resolve: ");
    const std::size_t after =
        text.find("DEBUG: ComponentManager::resolveComponents() after resolve: ");
    // The order of these checks matters to their meaning. If the second text were missing, after
    // would be npos, the largest value, and the comparison with before would still pass; the last
    // search, which starts at after, would then find nothing and fail.
    EXPECT_NE(std::string::npos, before) << text;
    EXPECT_LT(before, after) << text;
    EXPECT_NE(std::string::npos, text.find("; resolution resulted in conflicts\n", after)) << text;
}

TEST(ComponentResolutionTest, ChangesetOfTwoProductsIsAppliedToBoth) {
    // Both products have a component x, and the two get opposite requests. A changeset that went
    // by bare names would mix them up.
    ScenarioTree tree({{"p", "x", kInstall}, {"q", "x", kUp2date}, {"q", "y", kInstall}});
    ComponentsChangeset changeset;
    changeset.setRequest(tree["p/x"], REQ_INSTALL);
    changeset.setRequest(tree["q/x"], REQ_REMOVE);
    changeset.setRequest(tree["q/y"], REQ_INSTALL);
    tree.manager.resolveAndApplyChanges(&changeset);
    EXPECT_EQ(REQ_INSTALL, tree["p/x"]->getRequest());
    EXPECT_EQ(REQ_REMOVE, tree["q/x"]->getRequest());
    EXPECT_EQ(REQ_INSTALL, tree["q/y"]->getRequest());
}

// A required component cannot be left while it is being installed, so the
// order shows: the removal lands before the installation, the installation
// before the leave, whose error then stops the walk.
TEST(ComponentResolutionTest, ApplyOrderIsRemoveInstallLeave) {
    ScenarioTree tree(
        {{"p", "a", kInstall}, {"p", "b", kUp2date}, {"p", "c", kUp2date}, {"p", "d", kInstall}});
    // Makes d the component whose leave fails. Its request is set last in the changeset, but it is
    // the order of applying, not of setting, that the checks below pin down.
    tree["p/d"]->require();
    ComponentsChangeset changeset;
    changeset.setRequest(tree["p/a"], REQ_INSTALL);
    changeset.setRequest(tree["p/b"], REQ_REMOVE);
    changeset.setRequest(tree["p/c"], REQ_INSTALL);  // up to date: left
    changeset.setRequest(tree["p/d"], REQ_LEAVE);
    // applyChanges() is called without a resolution, so exactly these four requests are applied
    // and nothing is added to them.
    const error e = thrownError([&] { tree.manager.applyChanges(changeset); });
    EXPECT_NE(std::string::npos, e.message().find("p/d")) << e.message();
    // What was applied before the error stays applied; there is no way back to the state before. A
    // caller that catches the error is left with a partly changed tree.
    EXPECT_EQ(REQ_REMOVE, tree["p/b"]->getRequest());
    EXPECT_EQ(REQ_INSTALL, tree["p/a"]->getRequest());
    EXPECT_EQ(REQ_LEAVE, tree["p/c"]->getRequest());
}

// A request that makes no sense for the component is turned into REQ_LEAVE without an error:
// removing what is not installed, or installing what is not available. Only a value that is no
// real request throws.
TEST(ComponentResolutionTest, MarkingRules) {
    ScenarioTree tree({{"p", "missing", kInstall}, {"p", "broken", kError}});
    ComponentManager::markComponent(tree["p/missing"], REQ_REMOVE);
    EXPECT_EQ(REQ_LEAVE, tree["p/missing"]->getRequest());
    ComponentManager::markComponent(tree["p/broken"], REQ_INSTALL);
    EXPECT_EQ(REQ_LEAVE, tree["p/broken"]->getRequest());
    const error e =
        thrownError([&] { ComponentManager::markComponent(tree["p/missing"], REQ_UNSPECIFIED); });
    // The message speaks of the visitor's visit() although markComponent() was called directly, so
    // the text alone does not tell which way the request came.
    EXPECT_EQ("MarkSpecifiedNamesComponents::visit: unexpected request_mode_t: 0\n", e.message());
}

}  // namespace

namespace {

TEST(MarkSpecifiedNamesComponentsTest, NamesMatchOnceWithinTheFilterAndMissingOnesAreWarned) {
    TempDir dir;
    TestLog log{dir.path() + "/test.log"};
    ScenarioTree tree({{"p", "x", kInstall},
                       {"q", "x", kInstall},
                       {"q", "up", kUp2date},
                       {"q", "r1", kInstall, {}, {}, {}, "r"},
                       {"q", "r2", kInstall, {}, {}, {}, "r"}});
    {
        // With an empty filter "x" fits both p/x and q/x. A name is used up by its first match in
        // walk order, so p/x is marked and q/x stays as it was.
        ComponentManager::MarkSpecifiedNamesComponents any(tree.manager, "", {"x", "zz", "aa"},
                                                           REQ_INSTALL);
        tree.manager.accept(any);
    }
    EXPECT_EQ(REQ_INSTALL, tree["p/x"]->getRequest());
    EXPECT_EQ(REQ_LEAVE, tree["q/x"]->getRequest());
    // The names without a match are listed in sorted order, 'aa' before 'zz', although they were
    // given the other way round.
    EXPECT_NE(std::string::npos,
              log.text().find("Warning: following component(s) not found:  'aa' 'zz'\n"))
        << log.text();
    {
        // Within product q the same "x" now reaches q/x. "r" names a radio group, not a component:
        // the request goes to the alternative the group offers by default, here r1, and r2 is
        // left. "up" is found but has nothing to install.
        ComponentManager::MarkSpecifiedNamesComponents in_q(tree.manager, "q", {"x", "up", "r"},
                                                            REQ_INSTALL);
        tree.manager.accept(in_q);
    }
    EXPECT_EQ(REQ_INSTALL, tree["q/x"]->getRequest());
    EXPECT_EQ(REQ_LEAVE, tree["q/up"]->getRequest());    // up to date: left
    EXPECT_EQ(REQ_INSTALL, tree["q/r1"]->getRequest());  // the group's default alternative
    EXPECT_EQ(REQ_LEAVE, tree["q/r2"]->getRequest());
}

// A radio group that lost every alternative is still found by its name, and
// marking it neither fails nor touches anything.
TEST(MarkSpecifiedNamesComponentsTest, AnEmptyRadioGroupIsFoundAndLeftAlone) {
    TempDir dir;
    TestLog log{dir.path() + "/test.log"};
    TestCatalogue catalogue;
    ComponentManager manager;
    // No alternatives at all, so there is neither a selected nor a default one that a request
    // could be handed to.
    manager.addNode(catalogue.radio("p", "empty", {}));
    // Both modes are tried, because an installation needs an alternative to choose and a removal
    // needs one to take away, and the group can supply neither.
    for (request_mode_t mode : {REQ_INSTALL, REQ_REMOVE}) {
        ComponentManager::MarkSpecifiedNamesComponents marker(manager, "p", {"empty"}, mode);
        EXPECT_NO_THROW(manager.accept(marker));
    }
    // The name of the group itself counts as a match, even though no component was marked through
    // it; otherwise the warning about names not found would be in the log.
    EXPECT_EQ(std::string::npos, log.text().find("not found")) << log.text();
}

}  // namespace
