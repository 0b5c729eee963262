/*
 * Checks a component's own state and requests, and how a changeset overlays them. Two tables cross
 * install mode and request: one gives the component's own answers, the other the changeset's
 * answers once it has an entry, and one test runs them against each other. The install mode has to
 * be set before most questions are asked; asking earlier must raise an internal error. Further
 * tests cover which requests are refused and with what message, the reasons against a removal,
 * construction, environments, package names and the copying of a build file's record.
 */
#include "installer/components/DwComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/components/ComponentsChangeset.h"
#include "tests/installer/components/TestTree.h"
#include "tests/support/ThrownError.h"

namespace {

const char* modeName(DwComponent::install_mode_t mode) {
    // The mode is used directly as the index, so the names have to stand in the order of the
    // enum's values, starting with NOT_CHECKED.
    static const char* const names[] = {"NOT_CHECKED", "INSTALL", "UPGRADE", "UP2DATE", "ERROR"};
    return names[mode];
}

// The component's own view, as the predicate table and the state characters
// give it. Columns: installed, willBeRemoved, willBeInstalledOrUpgraded,
// willBeInstalled, willBeNotInstalled, willBeInstalledOlder,
// willBeInstalledNew, state character.
struct OwnCase {
    DwComponent::install_mode_t mode;
    // The component's own request, given without a changeset. REQ_UNSPECIFIED has no rows here, as
    // it matters for entries only.
    request_mode_t request;
    // The columns are not simple opposites. An upgradable component that is left counts as
    // installed and older; an up-to-date one with an install request is not "installed or
    // upgraded", because nothing has to be done for it.
    bool installed, removed, installedOrUpgraded, willInstall, willNotInstall, older, newest;
    // The removal mark wins over the mode, so even an unavailable component shows 'X' when it is
    // to be removed. Otherwise '!' and '=' follow from the mode, and '*' marks an install request
    // that has an effect.
    char state;
};
// clang-format off
const OwnCase kOwnCases[] = {
    {kInstall, REQ_LEAVE, 0, 0, 0, 0, 1, 0, 0, ' '},
    {kInstall, REQ_INSTALL, 0, 0, 1, 1, 0, 0, 1, '*'},
    {kInstall, REQ_REMOVE, 0, 0, 0, 0, 1, 0, 0, 'X'},
    {kUpgrade, REQ_LEAVE, 1, 0, 0, 1, 0, 1, 0, ' '},
    {kUpgrade, REQ_INSTALL, 1, 0, 1, 1, 0, 0, 1, '*'},
    {kUpgrade, REQ_REMOVE, 1, 1, 0, 0, 1, 0, 0, 'X'},
    {kUp2date, REQ_LEAVE, 1, 0, 0, 1, 0, 0, 1, '='},
    {kUp2date, REQ_INSTALL, 1, 0, 0, 1, 0, 0, 1, '='},
    {kUp2date, REQ_REMOVE, 1, 1, 0, 0, 1, 0, 0, 'X'},
    {kError, REQ_LEAVE, 0, 0, 0, 0, 1, 0, 0, '!'},
    // Requested for installation but not available: neither will be nor will not be.
    {kError, REQ_INSTALL, 0, 0, 0, 0, 0, 0, 0, '!'},
    {kError, REQ_REMOVE, 0, 0, 0, 0, 1, 0, 0, 'X'},
};
// clang-format on

// The changeset's view with an entry. Columns: willBeInstalled,
// willBeInstalledOlder, willBeInstalledNew, willBeNotInstalled,
// isMarkedForInstall, isMarkedForRemove.
struct EntryCase {
    DwComponent::install_mode_t mode;
    // REQ_UNSPECIFIED as an entry is not the same as no entry: it gives false in every column for
    // each of the four modes, even for an installed component, where a missing entry would fall
    // back on the own request.
    request_mode_t entry;
    // The marks repeat the entry whatever the mode, while the first four columns also weigh the
    // mode. For an unavailable component with REQ_INSTALL, markedInstall is true although
    // willInstall is false.
    bool willInstall, older, newest, willNotInstall, markedInstall, markedRemove;
};
// clang-format off
const EntryCase kEntryCases[] = {
    {kInstall, REQ_UNSPECIFIED, 0, 0, 0, 0, 0, 0}, {kInstall, REQ_LEAVE, 0, 0, 0, 1, 0, 0},
    {kInstall, REQ_INSTALL, 1, 0, 1, 0, 1, 0},     {kInstall, REQ_REMOVE, 0, 0, 0, 1, 0, 1},
    {kUpgrade, REQ_UNSPECIFIED, 0, 0, 0, 0, 0, 0}, {kUpgrade, REQ_LEAVE, 1, 1, 0, 0, 0, 0},
    {kUpgrade, REQ_INSTALL, 1, 0, 1, 0, 1, 0},     {kUpgrade, REQ_REMOVE, 0, 0, 0, 1, 0, 1},
    {kUp2date, REQ_UNSPECIFIED, 0, 0, 0, 0, 0, 0}, {kUp2date, REQ_LEAVE, 1, 0, 1, 0, 0, 0},
    {kUp2date, REQ_INSTALL, 1, 0, 1, 0, 1, 0},     {kUp2date, REQ_REMOVE, 0, 0, 0, 1, 0, 1},
    {kError, REQ_UNSPECIFIED, 0, 0, 0, 0, 0, 0},   {kError, REQ_LEAVE, 0, 0, 0, 1, 0, 0},
    {kError, REQ_INSTALL, 0, 0, 0, 0, 1, 0},       {kError, REQ_REMOVE, 0, 0, 0, 1, 0, 1},
};
// clang-format on

class DwComponentTest : public ::testing::Test {
  protected:
    // The tests compare message texts, one of them with a literal English phrase, so the locale is
    // fixed before each test.
    void SetUp() override { Messages::setLocale("en_US.UTF-8"); }
    TestCatalogue catalogue;
};

TEST_F(DwComponentTest, OwnViewAndStateCharacter) {
    for (const OwnCase& c : kOwnCases) {
        SCOPED_TRACE(std::string(modeName(c.mode)) + " " + requestModeName(c.request));
        DwComponent::ptr comp = catalogue.component("p", "a", c.mode);
        // The request is given through a test helper and not through select(), which refuses an
        // unavailable component and so could not set up the row with kError and REQ_INSTALL.
        giveOwnRequest(comp, c.request);
        EXPECT_EQ(c.request, comp->getRequest());
        EXPECT_EQ(c.installed, comp->isInstalled());
        EXPECT_EQ(c.removed, comp->willBeRemoved());
        EXPECT_EQ(c.installedOrUpgraded, comp->willBeInstalledOrUpgraded());
        EXPECT_EQ(c.willInstall, comp->willBeInstalled());
        EXPECT_EQ(c.willNotInstall, comp->willBeNotInstalled());
        EXPECT_EQ(c.older, comp->willBeInstalledOlder());
        EXPECT_EQ(c.newest, comp->willBeInstalledNew());
        EXPECT_EQ(c.state, comp->getStateChar());
    }
}

// Mode x own request x entry: without an entry the changeset answers as the
// component's own view, with one as the entry's row, whatever the own request.
TEST_F(DwComponentTest, ChangesetViewOverEveryModeOwnRequestAndEntry) {
    // The 12 own rows cover four modes with three requests each, and four entries belong to each
    // mode, which makes 48 combinations with an entry besides the 12 without one.
    for (const OwnCase& own : kOwnCases) {
        {
            const request_mode_t request = own.request;
            DwComponent::ptr comp = catalogue.component("p", "a", own.mode);
            giveOwnRequest(comp, request);
            {
                SCOPED_TRACE(std::string(modeName(own.mode)) + " own " + requestModeName(request) +
                             " no entry");
                ComponentsChangeset changeset;
                // getRequest() gives REQ_UNSPECIFIED both for a missing entry and for an entry of
                // that value; hasRequest() is what tells the two apart.
                EXPECT_FALSE(changeset.hasRequest(comp));
                EXPECT_EQ(REQ_UNSPECIFIED, changeset.getRequest(comp));
                EXPECT_EQ(own.willInstall, changeset.willBeInstalled(comp));
                EXPECT_EQ(own.older, changeset.willBeInstalledOlder(comp));
                EXPECT_EQ(own.newest, changeset.willBeInstalledNew(comp));
                EXPECT_EQ(own.willNotInstall, changeset.willBeNotInstalled(comp));
                // Without an entry the marks follow the own request too. For kError with
                // REQ_INSTALL this one is true, while willBeInstalled() just above is false.
                EXPECT_EQ(request == REQ_INSTALL, changeset.isMarkedForInstall(comp));
                EXPECT_EQ(request == REQ_REMOVE, changeset.isMarkedForRemove(comp, false));
            }
            for (const EntryCase& c : kEntryCases) {
                // The entry table lists all modes, so the rows of other modes are passed over; the
                // component keeps the mode of its own row.
                if (c.mode != own.mode) continue;
                SCOPED_TRACE(std::string(modeName(own.mode)) + " own " + requestModeName(request) +
                             " entry " + requestModeName(c.entry));
                // A new changeset for each entry keeps an earlier row's request out, while the
                // component and its own request stay the same through the loop.
                ComponentsChangeset changeset;
                changeset.setRequest(comp, c.entry);
                EXPECT_TRUE(changeset.hasRequest(comp));
                EXPECT_EQ(c.entry, changeset.getRequest(comp));
                EXPECT_EQ(c.willInstall, changeset.willBeInstalled(comp));
                EXPECT_EQ(c.older, changeset.willBeInstalledOlder(comp));
                EXPECT_EQ(c.newest, changeset.willBeInstalledNew(comp));
                EXPECT_EQ(c.willNotInstall, changeset.willBeNotInstalled(comp));
                EXPECT_EQ(c.markedInstall, changeset.isMarkedForInstall(comp));
                EXPECT_EQ(c.markedRemove, changeset.isMarkedForRemove(comp, false));
                // The entry decides; the own request is untouched.
                EXPECT_EQ(request, comp->getRequest());
            }
        }
    }
}

// Every question that needs the mode is an internal error before the status
// is computed, also where an entry would answer without it: an unknown state
// is never taken for "not installed".
TEST_F(DwComponentTest, ReadingTheModeBeforeItIsComputedIsAnInternalError) {
    // Built directly and not through the catalogue's component(), which takes an install mode;
    // this way the mode is still the uncomputed one.
    auto comp = boost::make_shared<DwComponent>(catalogue.build("p"), "a", "a component", "",
                                                std::vector<Component::package_entry>());
    ComponentsChangeset changeset;
    // A removal entry alone would settle the changeset questions, for instance "will be installed"
    // with no. The entry is there to show that the missing mode is reported even then.
    changeset.setRequest(comp, REQ_REMOVE);
    // Each question is paired with its name, so a failure in the loop tells which one did not
    // raise the error. The lambdas hold references to comp and changeset, which have to outlive
    // the loop.
    const std::vector<std::pair<std::string, std::function<void()>>> reads = {
        {"getInstallMode", [&] { comp->getInstallMode(); }},
        {"isInstalled", [&] { comp->isInstalled(); }},
        {"willBeInstalled", [&] { comp->willBeInstalled(); }},
        {"willBeNotInstalled", [&] { comp->willBeNotInstalled(); }},
        {"willBeInstalledNew", [&] { comp->willBeInstalledNew(); }},
        {"getStateChar", [&] { comp->getStateChar(); }},
        {"getAvailableVersion", [&] { comp->getAvailableVersion(); }},
        {"getInstalledBuildTime", [&] { comp->getInstalledBuildTime(); }},
        {"select", [&] { comp->select(); }},
        {"changeset willBeInstalled", [&] { changeset.willBeInstalled(comp); }},
        {"changeset willBeNotInstalled", [&] { changeset.willBeNotInstalled(comp); }},
        {"changeset willBeInstalledOlder", [&] { changeset.willBeInstalledOlder(comp); }},
        {"changeset willBeInstalledNew", [&] { changeset.willBeInstalledNew(comp); }},
    };
    for (const auto& read : reads) {
        const error e = thrownError(read.second);
        expectCodes(e, 3, 1, 1, 3, read.first);
        EXPECT_NE(std::string::npos, e.message().find("An internal error occured")) << read.first;
    }
    // A removal shows before the status is known.
    comp->setInstallMode(DwComponent::INSTALL);
    // The removal is requested while the mode is INSTALL, and then the mode is set back. The same
    // getStateChar() that raised an error above now answers 'X', because the removal is looked at
    // before the mode.
    comp->remove();
    comp->setInstallMode(DwComponent::NOT_CHECKED);
    EXPECT_EQ('X', comp->getStateChar());
    // A null component is the caller's fault, named with the question.
    const error e = thrownError([&] { changeset.willBeInstalled(comp_cptr_t()); });
    expectCodes(e, 3, 1, 1, 3);
    EXPECT_NE(std::string::npos,
              e.message().find("bool ComponentsChangeset::willBeInstalled(comp_cptr_t) const"))
        << e.message();
}

struct RequestErrorCase {
    const char* what;
    DwComponent::install_mode_t mode;
    // Set through require(), which makes some removals and leaves fail, depending on whether the
    // component is installed.
    bool required;
    request_mode_t before;
    // The operation is a pointer to a member without parameters, which lets one loop run select(),
    // remove() and leave().
    void (DwComponent::*operation)();
    const char* key;  ///< null: accepted
    // Compared when key is set; rows that are accepted leave the list empty.
    std::vector<int> codes;
    // After a refusal this equals the request before, since a refused operation must leave the
    // request as it was.
    request_mode_t after;
};

// The rules for a required component mirror each other. Removing it is refused if it is installed,
// but accepted if it is not installed or is already marked for removal. Leaving it alone is
// refused if it is not installed, as it would then stay missing, but accepted if it is installed.
// An unavailable component refuses select() and, from a leave request, remove(), but accepts
// leave().
TEST_F(DwComponentTest, RequestOperationsRefuseWithTheirKeys) {
    // clang-format off
    const RequestErrorCase cases[] = {
        {"select unavailable", kError, false, REQ_LEAVE, &DwComponent::select,
         "err_comp_notavail", {1, 1, 1, 2}, REQ_LEAVE},
        {"remove unavailable", kError, false, REQ_LEAVE, &DwComponent::remove,
         "err_comp_notavail", {1, 1, 1, 2}, REQ_LEAVE},
        {"remove required installed", kUpgrade, true, REQ_INSTALL, &DwComponent::remove,
         "err_comprem_required", {2, 1, 1, 1}, REQ_INSTALL},
        {"remove required not installed", kInstall, true, REQ_INSTALL, &DwComponent::remove,
         nullptr, {}, REQ_REMOVE},
        {"remove required already removed", kUp2date, true, REQ_REMOVE, &DwComponent::remove,
         nullptr, {}, REQ_REMOVE},
        {"leave required not installed", kInstall, true, REQ_INSTALL, &DwComponent::leave,
         "err_comp_required", {2, 1, 1, 1}, REQ_INSTALL},
        {"leave required installed", kUp2date, true, REQ_INSTALL, &DwComponent::leave, nullptr,
         {}, REQ_LEAVE},
        {"leave unavailable", kError, false, REQ_INSTALL, &DwComponent::leave, nullptr, {},
         REQ_LEAVE},
        {"select upgradable", kUpgrade, false, REQ_LEAVE, &DwComponent::select, nullptr, {},
         REQ_INSTALL},
    };
    // clang-format on
    for (const RequestErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        DwComponent::ptr comp = catalogue.component("p", "web", kInstall);
        // Has to come before the own request is given: require() itself sets REQ_INSTALL and would
        // overwrite the row's starting request.
        if (c.required) comp->require();
        giveOwnRequest(comp, c.before);
        // The row's mode comes last, so the setup runs on an installable component and the
        // operation under test is the first to meet this mode.
        comp->setInstallMode(c.mode);
        if (c.key) {
            const error e = thrownError([&] { ((*comp).*c.operation)(); });
            EXPECT_EQ(c.codes, error_codes(e));
            // The message is the text of the key with the full name filled in, product id
            // included, and ends with a line break.
            EXPECT_EQ(format_message(c.key, "p/web") + "\n", e.message());
        } else {
            ((*comp).*c.operation)();
        }
        EXPECT_EQ(c.after, comp->getRequest());
    }
}

// The component is unavailable, and select() would refuse it in this mode; require() still sets
// the install request without looking at the mode.
TEST_F(DwComponentTest, RequireNeedsNoCheck) {
    DwComponent::ptr comp = catalogue.component("p", "base", kError);
    comp->require();
    EXPECT_EQ(REQ_INSTALL, comp->getRequest());
    EXPECT_TRUE(comp->isRequired());
}

TEST_F(DwComponentTest, NamesAndModeTexts) {
    EXPECT_EQ("p/web", catalogue.component("p", "web", kInstall)->getFullName());
    // An empty product id leaves out the slash as well, so the full name is the bare name.
    EXPECT_EQ("web", catalogue.component("", "web", kInstall)->getFullName());
    EXPECT_EQ("", catalogue.component("", "web", kInstall)->getProductId());
    const std::pair<DwComponent::install_mode_t, const char*> texts[] = {
        {kInstall, "install"}, {kUpgrade, "upgrade"}, {kUp2date, "up2date"}, {kError, "error"}};
    for (const auto& text : texts) {
        EXPECT_EQ(text.second, catalogue.component("p", "a", text.first)->getInstallModeName());
    }
    // A mode that is not computed has no text. Asking for it raises an error with a key of its own
    // instead of returning an empty string.
    DwComponent::ptr unknown = catalogue.component("p", "a", DwComponent::NOT_CHECKED);
    const error e = thrownError([&] { unknown->getInstallModeName(); });
    EXPECT_EQ((std::vector<int>{3, 1, 1, 3}), error_codes(e));
    EXPECT_EQ(format_message("err_unkn_comp_status") + "\n", e.message());
}

// A component is removable only when it and its build say so; the refusal
// names which of the two keeps it.
TEST_F(DwComponentTest, TheRefusalOfARemovalNamesWhatKeepsTheComponent) {
    const struct {
        bool own;
        bool build;
        bool removable;
        // Tells which reason the refusal gives. If both the component and its build forbid the
        // removal, as in the third row, the component's own reason is named and the build's is
        // not.
        bool keptByItself;
    } rows[] = {{true, true, true, false}, {false, true, false, true}, {false, false, false, true},
                {true, false, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("component ") + (row.own ? "removable" : "kept") + ", build " +
                     (row.build ? "removable" : "kept"));
        DwComponent::ptr comp = catalogue.component("p", "a", kUp2date);
        comp->uninstall_support = row.own;
        // Both flags are set anew for each row, so no row depends on what an earlier one left in
        // the build.
        comp->getBuild()->uninstall_support = row.build;
        EXPECT_EQ(row.removable, comp->isRemovable());
        // A removable component has no reason against its removal to look at, so removalRefusal()
        // is asked only for the other three rows.
        if (row.removable) continue;
        const std::string refusal = comp->removalRefusal();
        const std::string byItself = Messages().get("err_comp_uninstall_kept");
        const std::string byBuild =
            format_message("err_comp_uninstall_build_kept", comp->getBuild()->config);
        // Both texts are checked in every refusal, one for presence and the other for absence, so
        // a message that names both reasons fails.
        EXPECT_EQ(row.keptByItself, refusal.find(byItself) != std::string::npos) << refusal;
        EXPECT_EQ(!row.keptByItself, refusal.find(byBuild) != std::string::npos) << refusal;
    }
}

TEST_F(DwComponentTest, AnEmptyBuildIsAnInternalError) {
    const error e = thrownError([] {
        // The null build has to be caught in the constructor, before a later call could use it.
        // Both constructors are tried: this one with separate fields, the one below with name and
        // description in one string.
        DwComponent(boost::shared_ptr<Build>(), "a", "b", "",
                    std::vector<Component::package_entry>());
    });
    expectCodes(e, 3, 1, 1, 3);
    expectCodes(thrownError([] { DwComponent(boost::shared_ptr<Build>(), "a b"); }), 3, 1, 1, 3);
}

TEST_F(DwComponentTest, TheSecondConstructorSplitsNameAndDescription) {
    // The split is at the first space: "web" becomes the name, and the rest keeps its own spaces
    // as the description.
    DwComponent comp(catalogue.build("p"), "web the web server");
    EXPECT_EQ("web", comp.getName());
    EXPECT_EQ("the web server", comp.description);
}

// An empty component environment fits both systems tried here. "dedicated" also fits a system that
// names no environment, but "vb" needs a system that says "vb". "other" does not fit even a system
// of the same name, so equal strings alone are not enough.
TEST(DwComponentEnvironment, FitsTheSystemsEnvironment) {
    struct {
        const char* component;
        const char* system;
        bool fits;
    } const cases[] = {
        {"", "", true},
        {"", "vb", true},
        {"dedicated", "", true},
        {"dedicated", "dedicated", true},
        {"dedicated", "vb", false},
        {"vb", "vb", true},
        {"vb", "", false},
        {"other", "other", false},
        {"other", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.fits, DwComponent::isEnvironmentCompatible(c.component, c.system))
            << "'" << c.component << "' on '" << c.system << "'";
    }
}

TEST_F(DwComponentTest, PackageNamesAreNegativeThenKeyPackagesOfEachEntry) {
    std::vector<Component::package_entry> entries(2);
    entries[0].keypackages = {"k1", "k2"};
    entries[0].nokeypackages = {"n1"};
    entries[0].keyprovides = {"prov"};
    entries[1].keypackages = {"k3"};
    DwComponent comp(catalogue.build("p"), "a", "a", "", entries);
    // The list starts with a name to show that getPackageNames() appends to what the caller passes
    // and does not clear it.
    std::vector<std::string> names = {"before"};
    comp.getPackageNames(names);
    // The order is entry by entry: n1 before k1 and k2 from the first entry, though its key
    // packages were filled in first, and then k3 from the second. The provided name "prov" is not
    // a package and stays out of the list.
    EXPECT_EQ((std::vector<std::string>{"before", "n1", "k1", "k2", "k3"}), names);
    EXPECT_EQ(std::vector<std::string>{"prov"}, comp.package_entries[0].keyprovides);
}

// The build loader copies a build file's component record into the tree's
// component as one Component part: what the record says of lists and flags
// is what the component answers.
TEST_F(DwComponentTest, TakesItsBuildFilesRecordWhole) {
    BuildInfFile::component_t record;
    record.name = "mail";
    record.description = "Mail server";
    record.hidden = true;
    record.show_installed_hidden = true;
    // Each flag and list gets a value that differs from an empty record's or is checked by
    // content, so a member lost in the copy shows up below.
    record.uninstall_support = false;
    record.deny_implicit_removal = true;
    record.classes = {"aspect=mail"};
    record.rmpackages = {"old-mail"};
    record.examinations.resize(1);
    record.examinations[0].name = "check";
    // The description and package list are empty here, so what the component answers later has
    // come from the record.
    DwComponent comp(catalogue.build("p"), "mail", "", "", {});
    // The cast selects the assignment of the Component part. What DwComponent adds to it, such as
    // the build and the install mode, is not overwritten by the record.
    static_cast<Component&>(comp) = record;
    // Whether a hidden component is shown depends on the record's flags and on the mode together,
    // so the same component is asked in two modes.
    comp.setInstallMode(kUp2date);
    EXPECT_TRUE(comp.isShown());  // hidden, but shown once installed
    comp.setInstallMode(kInstall);
    EXPECT_FALSE(comp.isShown());
    EXPECT_FALSE(comp.uninstall_support);
    EXPECT_TRUE(comp.deny_implicit_removal);
    EXPECT_EQ("Mail server", comp.description);
    EXPECT_EQ(record.classes, comp.classes);
    EXPECT_EQ(record.rmpackages, comp.rmpackages);
    ASSERT_EQ(1u, comp.examinations.size());
    EXPECT_EQ("check", comp.examinations[0].name);
}

}  // namespace
