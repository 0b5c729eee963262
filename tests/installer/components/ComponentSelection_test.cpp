// Coarse selections over the tree: a request for everything, installation
// types, upgrades by class, what required components need, the selected
// counter and the OS templates of the selection.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/packages/Package.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/MarkComponentsForUpgrade.h"
#include "installer/components/MarkNeedForRequired.h"
#include "installer/components/SelectedCounter.h"
#include "tests/installer/components/ScenarioTree.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/ThrownError.h"

namespace {

// Full name to request. An expected map may name just the components that matter for its row.
typedef std::map<std::string, request_mode_t> requests_t;

// Short forms, so that the tables below stay readable as columns.
constexpr request_mode_t I = REQ_INSTALL;
constexpr request_mode_t L = REQ_LEAVE;
constexpr request_mode_t R = REQ_REMOVE;

/// The own requests of the named components, to compare with a table row.
requests_t requestsOf(ScenarioTree& tree, const requests_t& expected) {
    // Reads only the components named in the expected map. Both maps then have the same keys, and
    // a difference between them is always one of requests.
    requests_t actual;
    for (const auto& entry : expected) actual[entry.first] = tree[entry.first]->getRequest();
    return actual;
}

struct RequestForAllCase {
    const char* what;
    request_mode_t request;
    // Empty stands for every product.
    std::string product;
    // Leaves hidden components out, except those that are installed and also have
    // show_installed_hidden set.
    bool skip_hidden;
    requests_t expected;
};

/// Product p: a (requested), err (not available), req (required), three
/// hidden components, radio r (r1 installed, so selected), radio d (nothing
/// selected: its default is the first alternative), sub-group s of p
/// holding q/c; product q: x.
class RequestForAllTree {
  public:
    RequestForAllTree()
        : tree({{"p", "a"},
                {"p", "err", kError},
                {"p", "req"},
                {"p", "hid"},
                {"p", "hid_shown", kUp2date},
                {"p", "hid_not_inst"},
                {"p", "r1", kUp2date, {}, {}, {}, "r"},
                {"p", "r2", kInstall, {}, {}, {}, "r"},
                {"p", "d1", kInstall, {}, {}, {}, "d"},
                {"p", "d2", kInstall, {}, {}, {}, "d"},
                {"q", "x"}}) {
        // Gives a a request before the test starts, so that a row can tell "left untouched" (still
        // I) from "set to leave" (L).
        giveOwnRequest(tree["p/a"], REQ_INSTALL);
        tree["p/req"]->require();
        tree["p/hid"]->hidden = true;
        // Both carry the flag, but only hid_shown is installed. Together with hid, which lacks the
        // flag, they show that being installed and being flagged are both needed to escape the
        // skipping of hidden components.
        for (const char* name : {"p/hid_shown", "p/hid_not_inst"}) {
            tree[name]->hidden = true;
            tree[name]->show_installed_hidden = true;
        }
        // A component of q inside a group of p, to show whose product decides. It is added
        // straight to the manager and kept in c, because requests() reads it from there and not
        // through the lookup of the tree.
        c = tree.catalogue().component("q", "c", kInstall);
        tree.manager.addNode(tree.catalogue().subGroup("p", "s", {c}));
    }
    /// The own requests of the row's components (q/c is in the sub-group).
    requests_t requests(const requests_t& expected) {
        requests_t actual;
        for (const auto& entry : expected) {
            actual[entry.first] =
                entry.first == "q/c" ? c->getRequest() : tree[entry.first]->getRequest();
        }
        return actual;
    }
    ScenarioTree tree;
    DwComponent::ptr c;
};

TEST(SetRequestForAllTest, StoresTheRequestWhereTheRulesAllow) {
    const std::vector<RequestForAllCase> cases = {
        {"install everything",
         I,
         "",
         false,
         {{"p/a", I},
          {"p/err", L},
          {"p/req", I},
          {"p/hid", I},
          {"p/hid_shown", I},
          {"p/hid_not_inst", I},
          {"p/r1", I},
          {"p/r2", L},
          {"p/d1", I},
          {"p/d2", L},
          {"q/c", I},
          {"q/x", I}}},
        {"install p, hidden skipped unless installed and shown",
         I,
         "p",
         true,
         {{"p/hid", L}, {"p/hid_shown", I}, {"p/hid_not_inst", L}, {"q/c", I}, {"q/x", L}}},
        {"leave keeps the required component",
         L,
         "",
         false,
         {{"p/a", L}, {"p/req", I}, {"q/x", L}}},
        {"remove q: the sub-group of p is not q's",
         R,
         "q",
         false,
         {{"q/x", R}, {"q/c", L}, {"p/a", I}, {"p/r1", L}}},
    };
    for (const RequestForAllCase& row : cases) {
        SCOPED_TRACE(row.what);
        // Each row needs a new tree, since the requests stored by one row would show up in the
        // next.
        RequestForAllTree fixture;
        ComponentManager::setRequestForAll(fixture.tree.manager.getNodes(), row.request,
                                           row.product, row.skip_hidden);
        EXPECT_EQ(row.expected, fixture.requests(row.expected));
    }
}

// The list of components is given only for KIND_LISTED; the full and custom types of these tests
// leave it empty.
InstTypes::type_t instType(const std::string& name, int kind, const names_t& components = {}) {
    InstTypes::type_t type;
    type.names = {name};
    type.kind = kind;
    type.components = components;
    return type;
}

/// Product p: base, web, mail (which conflicts with web), hidden extra,
/// with the types Typical (base, web), Clash (web, mail), Full and Custom.
/// Product q: qa and base (not available: qerr), with Full and Custom only.
class InstallationTypeTree {
  public:
    InstallationTypeTree()
        : tree({{"p", "base"},
                {"p", "web"},
                {"p", "mail", kInstall, {}, {"web"}},
                {"p", "extra"},
                {"q", "qa"},
                {"q", "base"},
                {"q", "qerr", kError}}) {
        // Hidden, yet the full type is expected to request it: hidden components are not left out
        // there.
        tree["p/extra"]->hidden = true;
        InstTypes& types = tree.manager.editInstTypes();
        // Types are registered per build, so the build of each product is looked up first. The
        // order of the calls matters: Custom starts from the list of the type added first, which
        // is Typical for p.
        const Build& p = *tree.catalogue().build("p");
        types.add(p, instType("Typical", InstTypes::KIND_LISTED, {"base", "web"}));
        types.add(p, instType("Clash", InstTypes::KIND_LISTED, {"web", "mail"}));
        types.add(p, instType("Full", InstTypes::KIND_FULL));
        types.add(p, instType("Custom", InstTypes::KIND_CUSTOM));
        const Build& q = *tree.catalogue().build("q");
        // The first type of q lists no components, so Custom has nothing to start from and falls
        // back to the base component. That is q/base, although qa comes before it.
        types.add(q, instType("Full", InstTypes::KIND_FULL));
        types.add(q, instType("Custom", InstTypes::KIND_CUSTOM));
    }
    ScenarioTree tree;
};

struct InstallationTypeCase {
    const char* what;
    std::string product, type;
    requests_t expected;
};

TEST(SelectByInstallationTypeTest, RequestsTheComponentsOfTheType) {
    // The state in which nothing is requested, with all seven components of the tree. Each row
    // starts from it, so a component selected by mistake fails the row too.
    const requests_t none = {{"p/base", L}, {"p/web", L},  {"p/mail", L}, {"p/extra", L},
                             {"q/qa", L},   {"q/base", L}, {"q/qerr", L}};
    // Copies the empty state and overwrites only the components named, so a row lists just what
    // its type should request.
    auto with = [&none](const requests_t& changed) {
        requests_t all = none;
        for (const auto& entry : changed) all[entry.first] = entry.second;
        return all;
    };
    // The full type requests web and mail together although mail conflicts with web, while the
    // listed type Clash with the same pair is an error in the next test. Full also goes beyond the
    // product it was chosen for and reaches q; only the unavailable qerr is left out.
    const std::vector<InstallationTypeCase> cases = {
        {"a listed type", "p", "Typical", with({{"p/base", I}, {"p/web", I}})},
        {"full, named in any case: every product, hidden ones too", "p", "fULL",
         with({{"p/base", I},
               {"p/web", I},
               {"p/mail", I},
               {"p/extra", I},
               {"q/qa", I},
               {"q/base", I}})},
        {"custom starts from the first type's list", "p", "Custom",
         with({{"p/base", I}, {"p/web", I}})},
        {"custom whose first type lists nothing: the base component", "q", "Custom",
         with({{"q/base", I}})},
    };
    for (const InstallationTypeCase& row : cases) {
        SCOPED_TRACE(row.what);
        TempDir dir;
        TestLog log{dir.path() + "/test.log"};
        InstallationTypeTree fixture;
        fixture.tree.manager.selectByInstallationType(row.product, row.type);
        EXPECT_EQ(row.expected, requestsOf(fixture.tree, row.expected));
        // The name is remembered per product just as the caller wrote it: after "fULL" the entry
        // is "fULL", not "Full". Whoever compares it later has to ignore case.
        EXPECT_EQ(row.type, fixture.tree.manager.getChosenInstTypes().at(row.product));
        EXPECT_NE(std::string::npos,
                  log.text().find("Select components by installation type: product = " +
                                  row.product + ", installation type = " + row.type))
            << log.text();
    }
}

// Checks both the error and that the tree is left alone after it.
TEST(SelectByInstallationTypeTest, ConflictsAndUnknownNamesAreErrorsThatChangeNothing) {
    TempDir dir;
    TestLog log{dir.path() + "/test.log"};
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"p", "Clash"}, {"p", "Nope"}, {"z", "Full"}};
    // Row i belongs to bad[i]. An unknown type of a known product and an unknown product give the
    // same codes; a conflict between the listed components gives different ones.
    const std::vector<std::vector<int>> codes = {{5, 1, 1, 2}, {3, 1, 1, 3}, {3, 1, 1, 3}};
    for (std::size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(bad[i].first + " " + bad[i].second);
        InstallationTypeTree fixture;
        const error e = thrownError(
            [&] { fixture.tree.manager.selectByInstallationType(bad[i].first, bad[i].second); });
        EXPECT_EQ(codes[i], error_codes(e)) << e.message();
        // A removal counts as a selection as well, so this rules out requests of either sort left
        // over from the failed call.
        EXPECT_FALSE(fixture.tree.manager.isAnySelected());
    }
}

/// Product p: u1 (upgradable, class web), u2 (upgradable; its packages
/// carry the classes mail and dns), u3 (up to date, class web), i1 (not
/// installed, class web).
class UpgradeTree {
  public:
    UpgradeTree()
        : tree({{"p", "u1", kUpgrade}, {"p", "u2", kUpgrade}, {"p", "u3", kUp2date}, {"p", "i1"}}),
          mail_pkg("mailer", "2.0"),
          dns_pkg("resolver", "3.1") {
        // The three share the class but differ in mode, so a request by class shows which modes it
        // applies to.
        for (const char* name : {"p/u1", "p/u3", "p/i1"}) tree[name]->classes = {"web"};
        // A comma-separated list: the package belongs to both classes, and the test finds it by
        // the second one.
        mail_pkg.setClasses("mail,smtp");
        dns_pkg.setClasses("dns");
        // The component holds plain pointers to members of this fixture. They are good only as
        // long as the fixture lives, and a copy of it would still point into the original.
        tree["p/u2"]->packages = {&mail_pkg, &dns_pkg};
    }
    ScenarioTree tree;
    Package mail_pkg, dns_pkg;
};

// Besides the requests, a row holds what a partial upgrade leaves behind: the flag on u2, the
// names of the packages handed to the manager, and the text of the debug line.
struct UpgradeCase {
    const char* what;
    names_t names;
    requests_t expected;
    bool u2_partial;
    std::vector<std::string> additional;
    std::string logged;
};

// For "web" only u1 is requested: u3 is up to date and i1 is not installed, and an upgrade
// installs nothing new. For "smtp" the class belongs to one package of u2, so u2 keeps REQ_LEAVE
// but is flagged as partly upgraded, and mailer alone goes to the additional upgrades; resolver is
// not touched.
TEST(MarkComponentsForUpgradeTest, UpgradesWholeComponentsOrPackagesOfTheClasses) {
    const std::vector<UpgradeCase> cases = {
        {"no names: every upgradable component",
         {},
         {{"p/u1", I}, {"p/u2", I}, {"p/u3", L}, {"p/i1", L}},
         false,
         {},
         "(empty)"},
        {"a component class",
         {"web"},
         {{"p/u1", I}, {"p/u2", L}, {"p/u3", L}, {"p/i1", L}},
         false,
         {},
         "(empty)"},
        {"a class of one package: upgraded alone",
         {"smtp"},
         {{"p/u1", L}, {"p/u2", L}, {"p/u3", L}, {"p/i1", L}},
         true,
         {"mailer"},
         "mailer-2.0 "},
    };
    for (const UpgradeCase& row : cases) {
        SCOPED_TRACE(row.what);
        TempDir dir;
        TestLog log{dir.path() + "/test.log"};
        UpgradeTree fixture;
        {
            // The line looked for below is written at debug level, so the level has to be raised
            // before the walk and stay so until apply() is done.
            FileLogLevel debug(Log::DEBUG);
            ComponentManager::MarkComponentsForUpgrade marker(row.names);
            // The marker gets to see the components only during the walk, so apply() has to follow
            // accept().
            fixture.tree.manager.accept(marker);
            marker.apply(fixture.tree.manager);
        }

        EXPECT_EQ(row.expected, requestsOf(fixture.tree, row.expected));
        EXPECT_EQ(row.u2_partial, fixture.tree["p/u2"]->isPartialUpgrade());
        std::vector<std::string> additional;
        for (const Package* package : fixture.tree.manager.getAdditionalUpgrades())
            additional.push_back(package->getName());
        EXPECT_EQ(row.additional, additional);
        // Every package is written as name, dash, version and a blank, which is why the expected
        // text ends in a blank before the line break: "mailer-2.0 ". Without packages the line
        // says "(empty)".
        EXPECT_NE(std::string::npos,
                  log.text().find("DEBUG ComponentManager::markAdditionalPackagesForUpgrade: " +
                                  row.logged + "\n"))
            << log.text();
    }
}

TEST(MarkNeedForRequiredTest, RequestsWhatARequiredComponentNeedsThroughAChain) {
    TempDir dir;
    TestLog log{dir.path() + "/test.log"};
    FileLogLevel debug(Log::DEBUG);
    // x needs y, y needs z and the up-to-date u; w is unrelated; q/y is
    // another product's component of the same name.
    ScenarioTree tree({{"p", "x", kInstall, {"y"}},
                       {"p", "y", kInstall, {"z", "u"}},
                       {"p", "z"},
                       {"p", "u", kUp2date},
                       {"p", "w"},
                       {"q", "y"}});
    // Only x is made required. y and z must be reached through the requirements, z at the second
    // step by way of y.
    tree["p/x"]->require();
    // Answers with bare names and leaves out x itself and the up-to-date u. It is asked before the
    // marker runs, since afterwards the answer is empty.
    EXPECT_EQ((names_t{"y", "z"}), tree.manager.getComponentsForCheckWith(tree["p/x"]));

    ComponentManager::MarkNeedForRequired marker(&tree.manager);
    tree.manager.accept(marker);
    // q/y shares its name with p/y but stays untouched: a requirement is looked up within the
    // product of the component that has it.
    const requests_t expected = {{"p/x", I}, {"p/y", I}, {"p/z", I},
                                 {"p/u", L}, {"p/w", L}, {"q/y", L}};
    EXPECT_EQ(expected, requestsOf(tree, expected));
    EXPECT_NE(std::string::npos,
              log.text().find("MarkNeedForRequired: for x x component also need:  'y' 'z'\n"))
        << log.text();
    // Now that y and z are requested, x needs nothing more.
    EXPECT_EQ(names_t{}, tree.manager.getComponentsForCheckWith(tree["p/x"]));

    // A null manager is accepted by the constructor; the error comes only with the walk, which
    // reaches the required x.
    ComponentManager::MarkNeedForRequired without(nullptr);
    const error e = thrownError([&] { tree.manager.accept(without); });
    EXPECT_NE(std::string::npos, e.message().find("Try of use NULL pointer: ")) << e.message();
}

// What a required component needs leaves out what is up to date and what
// is already asked for, also where a requirement still points at them.
TEST(MarkNeedForRequiredTest, LeavesOutWhatIsUpToDateOrAlreadyAskedFor) {
    // In the first row x requires v, which is up to date but has a removal requested. In the
    // second x requires the group r, whose default d is unavailable and yet asked for; the other
    // alternative e is not offered in its place.
    const struct {
        const char* what;
        std::vector<CompSpec> tree;
        std::map<std::string, std::string> defaults;
        std::map<std::string, request_mode_t> own;
    } rows[] = {
        {"an up-to-date component being removed",
         {{"p", "x", kInstall, {"v"}}, {"p", "v", kUp2date}},
         {},
         {{"p/v", REQ_REMOVE}}},
        {"an unavailable default alternative still asked for",
         {{"p", "x", kInstall, {"r"}},
          {"p", "d", kError, {}, {}, {}, "r"},
          {"p", "e", kInstall, {}, {}, {}, "r"}},
         {{"r", "d"}},
         {{"p/d", REQ_INSTALL}}},
    };
    for (const auto& row : rows) {
        ScenarioTree tree(row.tree, row.defaults);
        // The request is put on the component directly. markComponent() would turn an installation
        // of the unavailable d into REQ_LEAVE, and the state this row is about would not arise.
        for (const auto& request : row.own) giveOwnRequest(tree[request.first], request.second);
        EXPECT_EQ(names_t{}, tree.manager.getComponentsForCheckWith(tree["p/x"])) << row.what;
    }
}

// The counts are pairs of selected and total, under the name of the group, with "" for the top
// level. In s the entries are c1, c2 from the nested t, and the radio group rr as one: 3 in total,
// of which only the installed c2 is selected, hence {1, 3}. Those numbers are included in the top
// level's {4, 6}, which leaves 3 of 3 for the entries outside s, a and b among them. The hidden h
// is not counted, being neither installed nor requested.
TEST(SelectedCounterTest, CountsARadioGroupOnceAndNestedGroupsIntoTheirParents) {
    TestCatalogue catalogue;
    auto comp = [&catalogue](const std::string& product, const std::string& name,
                             DwComponent::install_mode_t mode) {
        return catalogue.component(product, name, mode);
    };
    DwComponent::ptr a = comp("p", "a", kInstall), hidden = comp("p", "h", kInstall);
    DwComponent::ptr r1 = comp("q", "r1", kInstall);
    giveOwnRequest(a, REQ_INSTALL);
    // Only one alternative of r gets a request; r2 stays unselected and must not appear as an
    // unselected entry next to it.
    giveOwnRequest(r1, REQ_INSTALL);
    hidden->hidden = true;
    ComponentManager manager;
    manager.addNode(a);
    manager.addNode(comp("p", "b", kUp2date));
    manager.addNode(hidden);
    manager.addNode(comp("q", "x", kUp2date));
    manager.addNode(catalogue.radio("q", "r", {r1, comp("q", "r2", kInstall)}));
    manager.addNode(catalogue.subGroup(
        "p", "s",
        {comp("p", "c1", kInstall), catalogue.subGroup("p", "t", {comp("p", "c2", kUp2date)}),
         catalogue.radio("p", "rr", {comp("p", "rr1", kInstall), comp("p", "rr2", kInstall)})}));

    ComponentManager::SelectedCounter counter("p");
    manager.accept(counter);
    const ComponentManager::SelectedCounter::counters_t expected = {
        {"", {4, 6}}, {"s", {1, 3}}, {"t", {1, 1}}};
    EXPECT_EQ(expected, counter.getCounters());
}

// Calls the visitor's methods directly, because a walk by the manager pairs each enterGroup() with
// its leaveGroup() and could not produce these sequences.
TEST(SelectedCounterTest, AnUnbalancedWalkIsAnInternalError) {
    TestCatalogue catalogue;
    // top has an empty name, the same key the counter uses for the top level. Leaving it must fail
    // even though the name matches, since the top level was not entered as a group.
    DwSubGroup::ptr g = catalogue.subGroup("p", "g", {}), h = catalogue.subGroup("p", "h", {}),
                    top = catalogue.subGroup("p", "", {});
    const std::vector<
        std::pair<const char*, std::function<void(ComponentManager::SelectedCounter&)>>>
        cases = {
            {"leaving a group never entered", [&](auto& c) { c.leaveGroup(g); }},
            {"leaving another group",
             [&](auto& c) {
                 // A group is open here, so it is not enough for the counter to check that
                 // something can be left; the group left has to be the one entered last.
                 c.enterGroup(g);
                 c.leaveGroup(h);
             }},
            {"leaving the top level", [&](auto& c) { c.leaveGroup(top); }},
        };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.first);
        // A new counter for each row, so that a group left open by one failing sequence does not
        // affect the next.
        ComponentManager::SelectedCounter counter("p");
        const error e = thrownError([&] { row.second(counter); });
        EXPECT_NE(std::string::npos, e.message().find("An internal error occured")) << e.message();
    }
}

// a gives web and base, c gives base and dns: base appears once, and the result is in order of
// name. The template mail of b is absent because b is not requested. The products p and q are
// taken together, there being no filter by product.
TEST(ComponentManagerSelectionTest, OsTemplatesOfTheSelectionAreSortedAndUnique) {
    ScenarioTree tree({{"p", "a"}, {"p", "b"}, {"q", "c"}});
    tree["p/a"]->os_templates = {"web", "base"};
    tree["p/b"]->os_templates = {"mail"};
    tree["q/c"]->os_templates = {"base", "dns"};
    giveOwnRequest(tree["p/a"], REQ_INSTALL);
    giveOwnRequest(tree["q/c"], REQ_INSTALL);
    EXPECT_EQ((names_t{"base", "dns", "web"}), tree.manager.getKoTemplListToInstall());
}

}  // namespace
