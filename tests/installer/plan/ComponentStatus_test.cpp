// The install status of a component from hand-made installed and offered
// packages; the same over real dpkg and rpm databases is in
// ComponentStatusSandbox_test.
#include "installer/catalogue/Release.h"
#include "installer/plan/ComponentLookup.h"
#include "installer/plan/ComponentStatusChecker.h"
#include "tests/installer/plan/PlanTestSupport.h"
#include "tests/support/ThrownError.h"

namespace {

// Sets the installed, offered and build packages by hand, runs the status checker on one component
// and compares the mode and versions it leaves there. check() passes the fixture's repository, so
// packages must be added to it before the call, and the answer is read back from the component
// itself. The checker also has side effects that some tests look at instead of the mode: it
// appends packages to the component, writes to the log and updates the release shared by the
// components of one build. The last tests call ComponentLookup directly, for the newest package of
// a name and for whether an entry fits the system.
class ComponentStatusTest : public PlanTest {
  protected:
    DwComponent::install_mode_t check(const DwComponent::ptr& c) {
        ComponentStatusChecker::checkInstalled(*c, repository, nullptr);
        return c->getInstallMode();
    }
};

struct StatusRow {
    const char* what;
    pkg_texts_t installed;
    pkg_texts_t offered;  ///< upstream packages of the system's package manager
    // Alternative sections, tried in order; when the list is empty, the build packages alone
    // decide the mode.
    std::vector<Component::package_entry> entries;
    pkg_texts_t build;
    DwComponent::install_mode_t mode;
    // Compared only for kUp2date and kUpgrade; in the other rows the empty string just fills the
    // place.
    const char* installed_version;
    // Not compared in kError rows.
    const char* available_version;
};

// Makes a section without key provides; a name in the negative list rules the section out when
// that package is installed.
Component::package_entry keys(const std::vector<std::string>& names,
                              const std::vector<std::string>& negative = {}) {
    Component::package_entry made;
    made.keypackages = names;
    made.nokeypackages = negative;
    return made;
}

TEST_F(ComponentStatusTest, ModeFromKeyPackagesAndBuildPackages) {
    // The rows fix how the sections rank. An up-to-date section beats an earlier upgradable one:
    // k1 1.0 could go to 1.5, but k2 2.0 is the newest, so the component is kUp2date at 2.0. A
    // section whose negative package is installed does not count as installed, so with no other
    // section the mode is kInstall although k itself is there. Build packages can only lower a
    // good key result: k 1.0 is the newest, yet build package a 2.0 over installed 1.0 gives
    // kUpgrade. With k neither installed nor offered the result is kError, even though build
    // package a is installed.
    const StatusRow rows[] = {
        {"nothing at all", {}, {}, {}, {}, kError, "", ""},
        {"build packages installed at their versions",
         {"a=1.0", "b=2.0"},
         {},
         {},
         {"a=1.0", "b=2.0"},
         kUp2date,
         "2.0",
         "2.0"},
        {"one build package missing, one installed",
         {"a=1.0"},
         {},
         {},
         {"a=1.0", "b=2.0"},
         kUpgrade,
         "1.0",
         "2.0"},
        {"no build package installed", {}, {}, {}, {"a=1.0", "b=2.0"}, kInstall, "", "2.0"},
        {"build package newer than the installed",
         {"a=1.0"},
         {},
         {},
         {"a=1.5"},
         kUpgrade,
         "1.0",
         "1.5"},
        {"key package installed and newest, build packages too",
         {"k=1.0", "a=1.0"},
         {},
         {keys({"k"})},
         {"a=1.0"},
         kUp2date,
         "1.0",
         "1.0"},
        {"key package installed and newest, a build package older",
         {"k=1.0", "a=1.0"},
         {},
         {keys({"k"})},
         {"a=2.0"},
         kUpgrade,
         "1.0",
         "2.0"},
        {"key package offered newer by the system",
         {"k=1.0"},
         {"k=3.0"},
         {keys({"k"})},
         {},
         kUpgrade,
         "1.0",
         "3.0"},
        {"key package neither installed nor offered: build packages not asked",
         {"a=1.0"},
         {},
         {keys({"k"})},
         {"a=1.0"},
         kError,
         "",
         ""},
        {"key package not installed but offered",
         {},
         {"k=1.0"},
         {keys({"k"})},
         {},
         kInstall,
         "",
         "1.0"},
        {"negative key package installed, next section up to date",
         {"old=1.0", "k=1.0"},
         {},
         {keys({"k"}, {"old"}), keys({"k"})},
         {},
         kUp2date,
         "1.0",
         "1.0"},
        {"negative key package installed in the only section",
         {"old=1.0", "k=1.0"},
         {},
         {keys({"k"}, {"old"})},
         {},
         kInstall,
         "",
         "1.0"},
        {"first section older, second up to date",
         {"k1=1.0", "k2=2.0"},
         {"k1=1.5"},
         {keys({"k1"}), keys({"k2"})},
         {},
         kUp2date,
         "2.0",
         "2.0"},
        {"key package given with a path",
         {"k=1.0"},
         {},
         {keys({"dir/k"})},
         {},
         kUp2date,
         "1.0",
         "1.0"},
    };
    for (const StatusRow& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from an empty repository; packages left from the row before would count
        // as installed or offered here.
        owned_.clear();
        repository = Repository();
        addAll(row.installed, Package::SYSTEM);
        addAll(row.offered, Package::UPSTREAM);
        DwComponent::ptr c = component("c", row.entries, row.build);
        EXPECT_EQ(row.mode, check(c));
        // An error row has no versions to compare, so it ends at the mode.
        if (row.mode == kError) continue;
        EXPECT_EQ(row.available_version, c->getAvailableVersion());
        if (row.mode != kInstall) {
            EXPECT_EQ(row.installed_version, c->getInstalledVersion());
        }
    }
}

TEST_F(ComponentStatusTest, InstalledComponentWhoseNewerPackageIsNoLongerOfferedIsUpgradable) {
    // The build still lists b 2.0, but no source offers it any more: the
    // component is still shown as upgradable, as the release rating expects.
    add("k=1.0", Package::SYSTEM);
    add("b=1.0", Package::SYSTEM);
    DwComponent::ptr c = component("c", {entry({"k"})});
    // Created by hand instead of through add(), so the repository never hears of this version.
    // owned_ keeps the object alive, because the component holds only a raw pointer to it.
    owned_.push_back(Package::create("b", "2.0", "b.deb"));
    owned_.back()->setType(Package::BUILD);
    c->packages.push_back(owned_.back().get());
    // Key package k is installed and nothing newer is offered, so the upgrade comes from b alone:
    // 1.0 installed against 2.0 listed.
    EXPECT_EQ(kUpgrade, check(c));
    EXPECT_EQ("1.0", c->getInstalledVersion());
    EXPECT_EQ("2.0", c->getAvailableVersion());
}

// A key package that a cut run left unfinished, of which no source offers a
// version: the component is installed but not up to date.
TEST_F(ComponentStatusTest, AnUnfinishedKeyPackageWithNothingOfferedIsNotUpToDate) {
    // No package k is added at all, so this record is the only trace of it. Without the record the
    // case would equal the table's row of a key package neither installed nor offered, which gives
    // kError.
    repository.setUnfinishedPackages({{"k", "2.0"}});
    DwComponent::ptr c = component("c", {entry({"k"})});
    EXPECT_EQ(kUpgrade, check(c));
}

// The provide leads to the installed package that carries it, and the newest version is then
// sought under that package's name. The offered impl 2.0 does not declare the provide itself and
// still makes the component upgradable.
TEST_F(ComponentStatusTest, KeyProvideOfAnInstalledPackage) {
    Package* provider = add("impl=1.0", Package::SYSTEM);
    provider->addProvide("feature");
    add("impl=2.0", Package::UPSTREAM);
    DwComponent::ptr c = component("c", {entry({}, {}, {"feature"})});
    EXPECT_EQ(kUpgrade, check(c));
    EXPECT_EQ("2.0", c->getAvailableVersion());

    // A provide that no package carries is an ordinary kError, not an exception.
    DwComponent::ptr missing = component("m", {entry({}, {}, {"nothing-provides-this"})});
    EXPECT_EQ(kError, check(missing));
}

// A provide carried only by a build package has no installed provider to compare with. Both the
// status check and matchesSystem throw then, instead of answering that the entry does not match.
TEST_F(ComponentStatusTest, KeyProvideOfAPackageNotInstalledIsAnInternalError) {
    add("impl=1.0", Package::BUILD)->addProvide("feature");
    DwComponent::ptr c = component("c", {entry({}, {}, {"feature"})});
    EXPECT_THROW(check(c), error);
    EXPECT_THROW(ComponentLookup::matchesSystem(repository, entry({}, {}, {"feature"})), error);
}

// The returned mode is ignored, since the test is about the side effect: the installed k is
// appended behind the build's own a, as the SYSTEM object and not as a copy of type BUILD.
TEST_F(ComponentStatusTest, InstalledKeyPackageTheBuildDoesNotListJoinsTheComponent) {
    add("k=1.0", Package::SYSTEM);
    DwComponent::ptr c = component("c", {entry({"k"})}, {"a=1.0"});
    check(c);
    ASSERT_EQ(2u, c->packages.size());
    EXPECT_EQ(std::string("k"), c->packages[1]->getName());
    EXPECT_EQ(Package::SYSTEM, c->packages[1]->getType());
    EXPECT_EQ(1, logged("adding missed base package k"));
}

// A mode of kError set beforehand is kept: without it, component f with a missing build package
// would come out as kInstall.
TEST_F(ComponentStatusTest, ErrorModeStaysAndTheReleaseHearsOfUpgradesAndMissingComponents) {
    DwComponent::ptr failed = component("f", {}, {"a=1.0"});
    failed->setInstallMode(kError);
    EXPECT_EQ(kError, check(failed));

    add("u=1.0", Package::SYSTEM);
    DwComponent::ptr upgradable = component("up", {}, {"u=2.0"});
    DwComponent::ptr missing = component("miss", {}, {"n=1.0"});
    check(upgradable);
    check(missing);
    // The components come from build p and so share this release. The upgradable one sets the
    // flag, and only the missing one is listed by name; neither "up" nor the failed "f" appears
    // there.
    const boost::shared_ptr<Release> release = catalogue.build("p")->getRelease();
    EXPECT_TRUE(release->has_component_upgrades);
    EXPECT_EQ(std::vector<std::string>{"miss"}, release->not_installed_components);
}

// At equal versions the component's own object wins over the upstream one, so the comparison is by
// pointer. A higher upstream version, 1.1 against 1.0, wins over the build package. A path before
// the name is dropped, and an unknown name gives null.
TEST_F(ComponentStatusTest, FindLatestPrefersTheBuildPackageAmongEqualVersions) {
    add("a=1.0", Package::UPSTREAM);
    DwComponent::ptr c = component("c", {}, {"a=1.0"});
    EXPECT_EQ(c->packages[0], ComponentLookup::findLatest(*c, "a", repository, nullptr, false));
    Package* newer = add("a=1.1", Package::UPSTREAM);
    EXPECT_EQ(newer, ComponentLookup::findLatest(*c, "dir/a", repository, nullptr, false));
    EXPECT_EQ(nullptr, ComponentLookup::findLatest(*c, "none", repository, nullptr, false));
}

// An entry matches when its key packages and provides are installed and none of its negative
// packages is. "gone" is merely offered, so it fails as a key package but does no harm as a
// negative one. An entry that asks for nothing matches.
TEST_F(ComponentStatusTest, MatchesSystemTable) {
    add("k=1.0", Package::SYSTEM)->addProvide("feature");
    add("gone=1.0", Package::UPSTREAM);
    struct Row {
        Component::package_entry entry;
        bool matches;
    } rows[] = {
        {entry({}), true},
        {entry({"k"}), true},
        {entry({"k", "gone"}), false},
        {entry({"k"}, {"k"}), false},
        {entry({"k"}, {"gone"}), true},
        {entry({}, {}, {"feature"}), true},
        {entry({}, {}, {"other"}), false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.matches, ComponentLookup::matchesSystem(repository, row.entry));
}

}  // namespace
