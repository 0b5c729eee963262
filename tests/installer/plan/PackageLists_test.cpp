// The packages handed to the resolver for the requests of a hand-made tree.
#include "common/base/Messages.h"
#include "common/packages/Dependency.h"
#include "installer/plan/BootstrapperPackagesToInstall.h"
#include "installer/plan/PackagesToInstall.h"
#include "tests/installer/plan/PlanTestSupport.h"
#include "tests/support/ThrownError.h"

namespace {

// Gives components a mode and a request, puts them into the tree and compares the package list
// that collection makes of them. The list is printed as name-version, with the architecture where
// there is one, and its order is part of each expectation. Removals appear in the same list as
// packages named dummy_obsoleter_, followed by the name to remove. Packages left out are mostly
// checked through the log, which tells why. A component must have its packages and request before
// collect() runs, while the repository supplies the installed state they are compared with.
class PackageListsTest : public PlanTest {
  protected:
    /// A component of the tree with a mode and its own request.
    DwComponent::ptr requested(const std::string& name, DwComponent::install_mode_t mode,
                               request_mode_t request, const pkg_texts_t& build,
                               const std::vector<Component::package_entry>& entries = {}) {
        DwComponent::ptr c = component(name, entries, build);
        c->setInstallMode(mode);
        c->setRequest(request);
        return c;
    }
    // Starts from an empty list each time; tests that need a filled list or another tree call
    // PackagesToInstall::collect themselves.
    std::string collect() {
        cpkgs_t list;
        PackagesToInstall::collect(manager, list, &repository, nullptr);
        return printed(list);
    }
};

// Installed versions are compared with those wanted: 1.0 against 1.0 and 3.0 against 2.0 are
// skipped, 0.9 against 1.0 is scheduled. "shared" is wanted by both components and comes once, at
// the place of the first.
TEST_F(PackageListsTest, EachNameScheduledOnceAndSameOrNewerInstalledSkipped) {
    add("same=1.0", Package::SYSTEM);
    add("older=0.9", Package::SYSTEM);
    add("newer=3.0", Package::SYSTEM);
    manager.addNode(
        requested("one", kUpgrade, REQ_INSTALL, {"shared=1.0", "same=1.0", "older=1.0"}));
    manager.addNode(requested("two", kInstall, REQ_INSTALL, {"shared=1.0", "newer=2.0"}));
    manager.addNode(requested("left", kInstall, REQ_LEAVE, {"unasked=1.0"}));
    EXPECT_EQ("shared-1.0 older-1.0 ", collect());
    EXPECT_EQ(1, logged("skip package 'same-1.0' from component one - same or newer version"));
    EXPECT_EQ(1, logged("skip package 'newer-2.0' from component two - same or newer version"));
}

// By version alone 2.0 would replace the installed 1.0. The upstream package of the same name and
// version is what holds it back, and the log names the vendor as the reason.
TEST_F(PackageListsTest, PackageOfAnotherVendorIsNotReplaced) {
    add("a=1.0", Package::SYSTEM);
    DwComponent::ptr c = requested("c", kUpgrade, REQ_INSTALL, {"a=2.0"});
    add("a=2.0", Package::UPSTREAM);  // the repository's own object of that version
    manager.addNode(c);
    EXPECT_EQ("", collect());
    EXPECT_EQ(1, logged("skip package 'a-2.0' from component c - package is shipped by another "
                        "vendor (in system a-1.0)"));
}

TEST_F(PackageListsTest, ChangedIntelArchitectureOfAnRpmUpgradeIsWarned) {
    rpm_ = true;
    add("x=1.0", Package::SYSTEM, "i386");
    add("y=1.0", Package::SYSTEM, "x86_64");
    DwComponent::ptr c = component("c", {});
    // Assigned directly, because the short build texts used elsewhere carry no architecture.
    c->packages = {add("x=2.0", Package::BUILD, "i686"), add("y=2.0", Package::BUILD, "i686")};
    c->setInstallMode(kUpgrade);
    c->setRequest(REQ_INSTALL);
    manager.addNode(c);
    EXPECT_EQ("x-2.0.i686 y-2.0.i686 ", collect());
    EXPECT_EQ(1, logged("The package architecture will be changed during upgrade: Trying to "
                        "upgrade x-1.0.i386 to x-2.0.i686"));
    // The step from x86_64 to i686 gives no such warning, though y is scheduled all the same; the
    // warning is for a change among the 32-bit Intel names, like i386 to i686.
    EXPECT_EQ(0, logged("upgrade y-1.0"));
}

TEST_F(PackageListsTest, BuildPackageUnknownToTheRepositoryIsMisheaders) {
    DwComponent::ptr c = requested("c", kInstall, REQ_INSTALL, {});
    // Made without add(), so the component lists a package that the repository does not know.
    // owned_ keeps it alive for the component's raw pointer.
    owned_.push_back(Package::create("stray", "1.0", "stray.deb"));
    c->packages.push_back(owned_.back().get());
    manager.addNode(c);
    const error e = thrownError([&] { collect(); });
    EXPECT_NE(std::string::npos, e.message().find(".hdr.gz")) << e.message();
    // The class matters as well as the text: the fault is put down to the repository's headers,
    // not to the component.
    EXPECT_EQ(error::REPOSITORY, e.e_class);
    EXPECT_EQ(1, logged("Package stray-1.0 from inf3 file not found in build headers"));
}

// An entry is preferred only when it names provides and these are installed; otherwise the first
// entry is used. In the first row "feature" is carried by the installed impl 1.0, so the second
// entry is taken and both k2 and impl come at 2.0. In the last row k2 is installed too, but
// without provides that does not count.
TEST_F(PackageListsTest, KeyPackagesOfTheFirstEntryWhoseProvidesAreInstalled) {
    add("impl=1.0", Package::SYSTEM)->addProvide("feature");
    add("impl=2.0", Package::BUILD);
    add("k1=1.0", Package::BUILD);
    add("k2=1.0", Package::SYSTEM);
    add("k2=2.0", Package::BUILD);
    struct Row {
        const char* what;
        std::vector<Component::package_entry> entries;
        const char* expected;
    } rows[] = {
        {"second entry matches: its keys and the provider's newest",
         {entry({"k1"}), entry({"k2"}, {}, {"feature"})},
         "k2-2.0 impl-2.0 "},
        {"second entry does not match: the first entry's keys",
         {entry({"k1"}), entry({"k2"}, {}, {"missing"})},
         "k1-1.0 "},
        {"matching entry without provides is not chosen",
         {entry({"k1"}), entry({"k2"})},
         "k1-1.0 "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A tree of its own for each row, so that components of earlier rows add nothing to the
        // list.
        ComponentManager fresh;
        fresh.addNode(requested("c", kUpgrade, REQ_INSTALL, {}, row.entries));
        cpkgs_t list;
        PackagesToInstall::collect(fresh, list, &repository, nullptr);
        EXPECT_EQ(row.expected, printed(list));
    }
}

// A key package the repository lacks does not stop the collection: the build package is still
// scheduled.
TEST_F(PackageListsTest, KeyPackageNotAvailableIsOnlyWarned) {
    manager.addNode(requested("c", kInstall, REQ_INSTALL, {"a=1.0"}, {entry({"nowhere"})}));
    EXPECT_EQ("a-1.0 ", collect());
    EXPECT_EQ(1, logged("Warning: key package nowhere is not available"));
}

// The architecture comes from the component's package and goes into both the remover's name and
// its own architecture. Package b has none, so its remover is named plainly; it gets one although
// it was never added as installed.
TEST_F(PackageListsTest, RemovedComponentGetsOneRemoverPerPackageWithItsArch) {
    add("a=1.0", Package::SYSTEM);
    DwComponent::ptr c = component("c", {});
    c->packages = {add("a=1.0", Package::BUILD, "amd64"), add("b=1.0", Package::BUILD)};
    c->setInstallMode(kUp2date);
    c->setRequest(REQ_REMOVE);
    manager.addNode(c);
    EXPECT_EQ("dummy_obsoleter_a:amd64-0.0.amd64 dummy_obsoleter_b-0.0 ", collect());
}

// One remover per package and architecture, however many removed
// components name it.
TEST_F(PackageListsTest, APackageNamedByTwoRemovedComponentsIsRemovedOncePerArch) {
    add("a=1.0", Package::SYSTEM);
    for (const char* name : {"c1", "c2"}) {
        DwComponent::ptr c = component(name, {});
        // Two components with two architectures make four requests, of which two removers remain:
        // the key is name and architecture together.
        c->packages = {add("a=1.0", Package::BUILD, "amd64"), add("a=1.0", Package::BUILD, "i386")};
        c->setInstallMode(kUp2date);
        c->setRequest(REQ_REMOVE);
        manager.addNode(c);
    }
    EXPECT_EQ("dummy_obsoleter_a:amd64-0.0.amd64 dummy_obsoleter_a:i386-0.0.i386 ", collect());
}

// Within a radio group the old choice gives way to the new one, so its package o gets no remover,
// although the request is REQ_REMOVE.
TEST_F(PackageListsTest, ReplacedRadioAlternativeGetsNoRemovers) {
    DwComponent::ptr old_alt = requested("old", kUp2date, REQ_REMOVE, {"o=1.0"});
    DwComponent::ptr new_alt = requested("new", kInstall, REQ_INSTALL, {"n=1.0"});
    manager.addNode(catalogue.radio("p", "g", {old_alt, new_alt}));
    EXPECT_EQ("n-1.0 ", collect());
    EXPECT_EQ(1, logged("Skip packages of component old as it is part of radio group"));
}

TEST_F(PackageListsTest, RemovalNamesAndExplicitRemovalsOnlyForInstalledTargets) {
    add("gone=1.0", Package::SYSTEM);
    add("kept=1.0", Package::SYSTEM);
    DwComponent::ptr c = requested("c", kInstall, REQ_INSTALL, {"a=1.0"});
    // Only "gone" is installed, so "absent" yields no remover.
    c->rmpackages = {"gone", "absent"};
    manager.addNode(c);
    manager.addExplicitRemoval(repository.addRemoverFor("kept", ""));
    // The remover itself exists in the repository, but its target is not installed, so it is
    // dropped at collection. In the list, packages to install come first, then the component's
    // removal names, then the explicit removals.
    manager.addExplicitRemoval(repository.addRemoverFor("never", ""));
    EXPECT_EQ("a-1.0 dummy_obsoleter_gone-0.0 dummy_obsoleter_kept-0.0 ", collect());
}

// Both components belong to product p, whose package "boot" must come once and not once per
// component. A component's own bootstrapper packages follow.
TEST_F(PackageListsTest, BootstrapperPackagesOncePerProduct) {
    Package* boot = add("boot=1.0", Package::BUILD);
    catalogue.build("p")->packages = {boot};
    DwComponent::ptr base = requested("base", kInstall, REQ_INSTALL, {});
    DwComponent::ptr other = requested("other", kInstall, REQ_INSTALL, {});
    other->bootstrapperPackages = {add("own=1.0", Package::BUILD)};
    manager.addNode(base);
    manager.addNode(other);
    cpkgs_t list;
    BootstrapperPackagesToInstall::collect(manager, list, &repository);
    EXPECT_EQ("boot-1.0 own-1.0 ", printed(list));
    EXPECT_EQ(1, logged("from selected product with id p"));
}

// The name already in the list keeps its place and is not added again; only b is appended.
TEST_F(PackageListsTest, ListsThatAlreadyHoldANameKeepIt) {
    cpkgs_t list{add("a=1.0", Package::BUILD)};
    manager.addNode(requested("c", kInstall, REQ_INSTALL, {"a=1.0", "b=1.0"}));
    PackagesToInstall::collect(manager, list, &repository, nullptr);
    EXPECT_EQ("a-1.0 b-1.0 ", printed(list));
}

}  // namespace
