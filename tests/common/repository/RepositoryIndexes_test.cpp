// The dependency indexes of the repository: provides, requires, conflicts
// and obsoletes, and how copies keep them apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/packages/DependencyFile.h"
#include "common/packages/DependencyLogical.h"
#include "common/repository/Repository.h"
#include "tests/common/repository/RepositoryTestSupport.h"

namespace {

// Builds small repositories by hand and checks what they answer about who provides, requires,
// conflicts with or obsoletes whom. A test adds packages, gives them dependencies, then asks a
// lookup and compares owners by pointer or as text. The lookups answer from indexes built on
// demand, so dependencies are added before the first query, and counted log lines show how often
// an index was built. The packages belong to the fixture and not to a repository, which lets
// several repositories list the same objects.
const int kRegularFile = 0100644;
const int kDirectory = 040755;
const std::string kMd5A = "0123456789abcdef0123456789abcdef";
const std::string kMd5B = "fedcba9876543210fedcba9876543210";

// Takes a ready-made dependency rather than a text, because mode and digest have to be set; the
// file conflict test depends on both. The package is passed as owner too, and provides() prints it
// from there.
void addFile(Package* package, const std::string& path, int mode, const std::string& digest) {
    package->addProvideDependency(Dependency::ptr(new DependencyFile(path, mode, digest, package)));
}

/// The owners and texts of provides: "b:x = 1 a:x".
std::string provides(const Repository::provides_range_t& range) {
    // The blank goes in front of each entry but the first, so an empty range gives "" and no text
    // ends in a blank.
    std::string text;
    for (const Dependency::ptr& provide : range)
        text += (text.empty() ? "" : " ") + std::string(provide->owner->getName()) + ":" +
                provide->toString();
    return text;
}

// Adds to the fixture a one-step way to make and list a package, and a place for packages that
// TestPackages cannot make.
class RepositoryIndexesTest : public RepositoryTest {
  protected:
    /// A package of type SYSTEM added to the repository.
    Package* add(const std::string& name, const std::string& version,
                 const std::string& arch = "x86_64") {
        // The fixture's `packages` owns the object, so the returned pointer stays valid throughout
        // the test, even after a purge takes the package off the list.
        Package* package = packages.make(name, version, arch);
        repository.addPackage(package, nullptr);
        return package;
    }
    // Owns the packages created with a .deb file name, since packages.make() always appends .rpm.
    // Holding them by pointer keeps their addresses stable while the vector grows.
    std::vector<std::unique_ptr<Package>> debianPackages_;
};

// Newest first holds between packages and within one package: b came last, so its x = 3 leads, and
// a's x = 2 stands before its earlier x = 1.
TEST_F(RepositoryIndexesTest, ProvidesComeNewestFirstAndByKind) {
    Package* a = add("a", "1");
    a->addProvide("x = 1");
    a->addProvide("x = 2");
    // A logical provide named by a path (addProvide would make it a file one).
    a->addProvideDependency(std::make_shared<DependencyLogical>("/usr/bin/x", a));
    addFile(a, "/usr/bin/x", kRegularFile, kMd5A);
    Package* b = add("b", "1");
    b->addProvide("x = 3");
    addFile(b, "/usr/bin/x", kRegularFile, kMd5A);

    // The query carries a as its owner, yet a's own provides are returned: the lookup does not
    // filter by the owner of the query.
    EXPECT_EQ("b:x = 3 a:x = 2 a:x = 1",
              provides(repository.findProvides(DependencyLogical("x", a))));
    // Mode 0 and an empty digest still find files stored with kRegularFile and kMd5A, so the path
    // decides. The logical provide of the same path is not listed.
    EXPECT_EQ("b:/usr/bin/x a:/usr/bin/x",
              provides(repository.findProvides(DependencyFile("/usr/bin/x", 0, "", nullptr))));
    // The reverse case: a logical query sees a's logical provide and neither of the two file
    // provides, although all three have the same path.
    EXPECT_EQ("a:/usr/bin/x",
              provides(repository.findProvides(DependencyLogical("/usr/bin/x", nullptr))));
    EXPECT_TRUE(repository.findProvides(DependencyLogical("y", nullptr)).empty());
    // Four queries, one of them without a result, share a single build of the index.
    EXPECT_EQ(1, logged("Regenerate packages provides cache."));
}

// d is added after b, so its provide comes first in the index, and the providers resolved for a's
// require keep that order.
TEST_F(RepositoryIndexesTest, RequiresResolveInTheOrderOfTheProvides) {
    Package* a = add("a", "1");
    a->addRequire("x");
    Package* b = add("b", "1");
    b->addProvide("x = 1");
    Package* d = add("d", "1");
    d->addProvide("x = 2");

    repository.resolveRequires();
    const Dependency& require = *a->getRequire(0);
    ASSERT_EQ(2u, repository.getResolved(require).size());
    EXPECT_EQ(d, repository.getResolved(require)[0]->owner);
    EXPECT_EQ(b, repository.getResolved(require)[1]->owner);
    // The two lookups run in opposite directions: findRequiredBy(a) lists the packages that a
    // needs, findRequirersOf(b) those that need b.
    EXPECT_EQ("d-1.x86_64 b-1.x86_64", names(repository.findRequiredBy(a)));
    EXPECT_EQ("a-1.x86_64", names(repository.findRequirersOf(b)));
    EXPECT_EQ("a-1.x86_64", names(repository.findRequirersOf(d)));
    EXPECT_TRUE(repository.requiresFrom(*a, *b));
    EXPECT_FALSE(repository.requiresFrom(*b, *a));
    // A package can be listed by several repositories at once, so the outcome of resolving is kept
    // in the repository and read through getResolved().
    EXPECT_TRUE(require.resolved.empty()) << "the shared dependency is left alone";
}

// A requirer is listed once among its provider's requirers, however many
// of its requires that provider meets and whatever it met in between.
TEST_F(RepositoryIndexesTest, ARequirerIsListedOncePerProvider) {
    Package* lib = add("lib", "1");
    lib->addProvide("x");
    lib->addProvide("z");
    Package* other = add("other", "1");
    other->addProvide("y");
    Package* first = add("first", "1");
    // The order matters: lib is met for x, other for y, then lib again for z. Comparing with the
    // last provider alone would list first twice.
    for (const char* require : {"x", "y", "z"}) first->addRequire(require);
    Package* second = add("second", "1");
    // Here lib meets two requires in a row, the simpler form of the repetition.
    for (const char* require : {"z", "x"}) second->addRequire(require);

    repository.resolveRequires();
    EXPECT_EQ("first-1.x86_64 second-1.x86_64", names(repository.findRequirersOf(lib)));
    EXPECT_EQ("first-1.x86_64", names(repository.findRequirersOf(other)));
    // In this direction nothing is merged: there is one entry for each require, so lib appears for
    // x and again for z.
    EXPECT_EQ("lib-1.x86_64 other-1.x86_64 lib-1.x86_64", names(repository.findRequiredBy(first)));
    EXPECT_TRUE(repository.requiresFrom(*second, *lib));
    EXPECT_FALSE(repository.requiresFrom(*second, *other));
}

// The provide x = 1 meets both x and x >= 1 of the same package, so of self's three requires just
// y remains.
TEST_F(RepositoryIndexesTest, SelfSatisfiedRequiresAreDroppedAndSameNameProvidersSkipped) {
    Package* self = add("self", "1");
    self->addRequire("x");
    self->addRequire("y");
    self->addRequire("x >= 1");
    self->addProvide("x = 1");
    Package* y = add("y", "1");
    y->addProvide("y");
    Package* old = add("foo", "1");
    old->addRequire("libfoo");
    Package* newer = add("foo", "2");
    newer->addProvide("libfoo");

    // Found stale, the requires index resolves on the first query.
    EXPECT_EQ("self-1.x86_64", names(repository.findRequirersOf(y)));
    // Resolving shrinks the package's own list, so positions taken before it no longer hold: y was
    // at index 1 and is now at 0.
    ASSERT_EQ(1u, self->getRequires().size()) << "both requires of x were its own";
    EXPECT_EQ("y", self->getRequire(0)->getName());

    EXPECT_TRUE(repository.getResolved(*old->getRequire(0)).empty())
        << "another version of the same package is no provider";
    EXPECT_TRUE(repository.findRequirersOf(newer).empty());
    EXPECT_EQ(1, logged("Warning: unresolved requires 'libfoo' from foo-1.x86_64"));
    // This shorter text also matches the message counted above, so a count of one proves that
    // libfoo is the sole unresolved require.
    EXPECT_EQ(1, logged("Warning: unresolved requires"));
}

// The providers found stay as they were until the next resolution, also
// when the provides index is built again in between with more provides;
// those that another version of the requirer splits apart come in the order
// of the provides too.
TEST_F(RepositoryIndexesTest, ResolvedProvidersOutliveARebuiltProvidesIndex) {
    // Newest first, x is provided by r, foo 2 and q. The middle one has the requirer's name and is
    // skipped, so the two providers left are not neighbours in the index. For y, r and q are
    // neighbours. Both requires must give r, then q.
    Package* foo = add("foo", "1");
    foo->addRequire("x");
    foo->addRequire("y");
    Package* q = add("q", "1");
    q->addProvide("x = 3");
    q->addProvide("y");
    Package* fooNext = add("foo", "2");
    fooNext->addProvide("x = 2");
    Package* r = add("r", "1");
    r->addProvide("x = 1");
    r->addProvide("y");

    repository.resolveRequires();
    Package* s = add("s", "1");  // the provides of x and y take new places
    s->addProvide("x = 4");
    s->addProvide("y");
    // This query causes the second build, and the four are s, r, foo 2 and q. The resolution made
    // earlier must not notice it.
    EXPECT_EQ(4u, repository.findProvides(DependencyLogical("x", nullptr)).size());
    EXPECT_EQ(2, logged("Regenerate packages provides cache."));
    for (unsigned j = 0; j < 2; ++j) {
        // Still two providers and not three: s joined the provides after the resolution and does
        // not appear in it.
        const Repository::provides_range_t found = repository.getResolved(*foo->getRequire(j));
        SCOPED_TRACE(foo->getRequire(j)->getName());
        ASSERT_EQ(2u, found.size());
        EXPECT_EQ(r, found[0]->owner);
        EXPECT_EQ(q, found[1]->owner);
    }
}

// Purging leaves the provides index as it was, so providers may now stand
// elsewhere in the list than the index saw them: they are still found.
TEST_F(RepositoryIndexesTest, RequiresResolveAfterAPurgeMovedTheirProviders) {
    // The list is a, gone, c. Taking out gone moves c from the third place to the second, while
    // the provides index was built when c was third. Since a and c require each other, a mix-up of
    // places would show in either direction.
    Package* a = add("a", "1");
    a->addRequire("x");
    Package* gone = add("gone", "1");
    Package* c = add("c", "1");
    c->addProvide("x");
    c->addRequire("a");
    a->addProvide("a");
    // Builds the provides index before the purge; without this query there would be no earlier
    // state to test against.
    ASSERT_EQ(1u, repository.findProvides(DependencyLogical("x", nullptr)).size());
    gone->setType(Package::REMOVED);
    repository.purgeRemovedPackages();

    repository.resolveRequires();
    // Still one build, so the resolution worked from the index made before the purge.
    EXPECT_EQ(1, logged("Regenerate packages provides cache."));
    EXPECT_EQ("a-1.x86_64", names(repository.findRequirersOf(c)));
    EXPECT_EQ("c-1.x86_64", names(repository.findRequirersOf(a)));
    EXPECT_EQ("c-1.x86_64", names(repository.findRequiredBy(a)));
    EXPECT_TRUE(repository.findRequirersOf(gone).empty());
}

// dpkg never takes a package's Conflicts or Breaks to name the package
// itself, nor another version of it, which it replaces: "Provides: mta,
// Conflicts: mta" is one provider of mta at a time.
TEST_F(RepositoryIndexesTest, DebianPackagesConflictWithOthersOnly) {
    // Each package made here both provides and conflicts with mta, so by the texts alone every
    // pair would conflict, and each package with itself.
    auto debian = [this](const std::string& name, const std::string& version) {
        debianPackages_.push_back(Package::create(name, version, name + ".deb"));
        Package* package = debianPackages_.back().get();
        package->setArch("amd64");
        package->addProvide("mta");
        package->addConflict("mta");
        package->addProvide((name + " (= " + version + ")").c_str());
        repository.addPackage(package, nullptr);
        return package;
    };
    Package* installed = debian("postfix", "3.7-1");
    Package* upgrade = debian("postfix", "3.8-1");
    Package* other = debian("exim4", "4.96-1");

    // The installed postfix matches three providers of mta: itself, its upgrade and exim4. The
    // first two share its name and are left out.
    EXPECT_EQ("exim4-4.96-1.amd64", names(repository.findConflictsOf(installed)));
    EXPECT_EQ("exim4-4.96-1.amd64", names(repository.findConflictsOf(upgrade)));
    EXPECT_FALSE(repository.isConflicting(installed, installed));
    EXPECT_FALSE(repository.isConflicting(upgrade, installed));
    EXPECT_TRUE(repository.isConflicting(other, installed));
    EXPECT_TRUE(repository.isConflicting(other, upgrade));
}

// A declared conflict is matched against provides, which is why each b provides its own name and
// version: b = 2 meets "b >= 2" and b = 1 does not.
TEST_F(RepositoryIndexesTest, DeclaredConflicts) {
    Package* a = add("a", "1");
    a->addConflict("b >= 2");
    Package* b1 = add("b", "1");
    b1->addProvide("b = 1");
    Package* b2 = add("b", "2");
    b2->addProvide("b = 2");
    Package* self = add("self", "1");
    self->addProvide("feature");
    self->addConflict("feature");

    EXPECT_EQ("b-2.x86_64", names(repository.findConflictsOf(a)));
    EXPECT_TRUE(repository.isConflicting(a, b2));
    // The question has a direction: it asks about conflicts declared by the first package, and b2
    // declares none. findConflictingWith() answers from the other side.
    EXPECT_FALSE(repository.isConflicting(b2, a));
    EXPECT_FALSE(repository.isConflicting(a, b1));
    EXPECT_EQ("a-1.x86_64", names(repository.findConflictingWith(b2)));
    // Unlike the .deb packages of the test above, a package made with an .rpm file name is not
    // spared its own conflict.
    EXPECT_TRUE(repository.isConflicting(self, self)) << "its conflict matches its own provide";
    EXPECT_EQ(1, logged("(regen conflicts cache) "));
}

// Every row sets a package against pkg 1 x86_64 with the same path. Different digests conflict
// between different names, but between packages of one name just when version and architecture
// both differ.
TEST_F(RepositoryIndexesTest, FileConflicts) {
    const struct {
        const char* name;
        const char* otherName;
        const char* otherVersion;
        const char* otherArch;
        int mode;
        const std::string& otherDigest;
        bool conflict;
    } cases[] = {
        {"different content", "other", "1", "x86_64", kRegularFile, kMd5B, true},
        {"same content", "other", "1", "x86_64", kRegularFile, kMd5A, false},
        {"same version, other arch", "pkg", "1", "i686", kRegularFile, kMd5B, false},
        {"other version, same arch", "pkg", "2", "x86_64", kRegularFile, kMd5B, false},
        {"other version, other arch", "pkg", "2", "i686", kRegularFile, kMd5B, true},
        {"directories", "other", "1", "x86_64", kDirectory, kMd5B, false},
    };
    for (const auto& c : cases) {
        // A new repository for each row keeps the packages of earlier rows out. The log is shared,
        // so the counts after the loop cover all rows.
        Repository repo;
        Package* p = packages.make("pkg", "1");
        // Directories get an empty digest on both sides, so the digest in the "directories" row is
        // not used.
        addFile(p, "/usr/bin/tool", c.mode, c.mode == kDirectory ? "" : kMd5A);
        Package* o = packages.make(c.otherName, c.otherVersion, c.otherArch);
        addFile(o, "/usr/bin/tool", c.mode, c.mode == kDirectory ? "" : c.otherDigest);
        repo.addPackage(p, nullptr);
        repo.addPackage(o, nullptr);
        // Both orders are asked because a file conflict, unlike a declared one, holds in either
        // direction.
        EXPECT_EQ(c.conflict, repo.isConflicting(p, o)) << c.name;
        EXPECT_EQ(c.conflict, repo.isConflicting(o, p)) << c.name;
        EXPECT_EQ(c.conflict ? 1u : 0u, repo.findConflictingWith(p).size()) << c.name;
        EXPECT_EQ(c.conflict ? 1u : 0u, repo.findConflictsOf(o).size()) << c.name;
    }
    // Each conflict is found from both sides.
    EXPECT_EQ(4, logged("Warning: packages conflict by files detected: package "));
    // Two rows conflict and each is reported from both sides, which makes the four. The texts
    // below belong to the "different content" row; the other two warnings name pkg-2.i686.
    for (const char* pair : {"pkg-1.x86_64\n  conflict with package other-1.x86_64",
                             "other-1.x86_64\n  conflict with package pkg-1.x86_64"}) {
        EXPECT_EQ(1, logged(std::string("Warning: packages conflict by files detected: package ") +
                            pair + "\n  both have file /usr/bin/tool with different md5 sum."))
            << pair << "\n"
            << logText();
    }
}

// current and replacement carry the same "old < 2", which matches the provide old = 1. They differ
// in name alone, so the shared name is what keeps current from obsoleting its earlier version.
TEST_F(RepositoryIndexesTest, ObsoletesSkipTheirOwnName) {
    Package* old = add("old", "1");
    old->addProvide("old = 1");
    Package* current = add("old", "3");
    current->addProvide("old = 3");
    current->addObsolete("old < 2");
    Package* replacement = add("new", "1");
    replacement->addObsolete("old < 2");

    EXPECT_TRUE(repository.findObsoletedBy(current).empty()) << "an upgrade obsoletes nothing";
    EXPECT_EQ("old-1.x86_64", names(repository.findObsoletedBy(replacement)));
    EXPECT_EQ("new-1.x86_64", names(repository.findObsoletersOf(old)));
    // The provide old = 3 lies outside "old < 2", so even replacement does not obsolete this one.
    EXPECT_TRUE(repository.findObsoletersOf(current).empty());
    EXPECT_EQ(1, logged("(regen obsoletes cache) "));
}

// The package versions run against the provide versions: high is at 3 but provides foo = 1, low is
// at 1 but provides foo = 9. Choosing by the provides would return low.
TEST_F(RepositoryIndexesTest, BestProvider) {
    Package* low = add("low", "1");
    low->addProvide("foo = 9");
    Package* high = add("high", "3");
    high->addProvide("foo = 1");
    Package* middle = add("middle", "2");
    middle->addProvide("foo = 5");
    addFile(middle, "/usr/bin/foo", kRegularFile, kMd5A);

    // The providers' own versions decide, not those of the provides.
    EXPECT_EQ(high, repository.findBestProvider("foo"));
    // The argument is a bare name: with a relation in it nothing is found, although all three
    // provides of foo would satisfy it.
    EXPECT_EQ(nullptr, repository.findBestProvider("foo >= 1"));
    EXPECT_EQ(nullptr, repository.findBestProvider("/usr/bin/foo")) << "a file provide only";
    EXPECT_EQ(nullptr, repository.findBestProvider("bar"));
    EXPECT_EQ(nullptr, repository.findBestProvider(""));

    // Equal versions: the newest in the list, whatever lies first in memory.
    for (bool lowerFirst : {true, false}) {
        // makePair() returns the lower address first, so `last` is the higher one in the first
        // pass and the lower one in the second. A choice by address would fail one of them.
        Repository repo;
        auto pair = packages.makePair([&] {
            Package* p = packages.make("same", "1");
            p->addProvide("bar");
            return p;
        });
        repo.addPackage(lowerFirst ? pair.first : pair.second, nullptr);
        Package* last = lowerFirst ? pair.second : pair.first;
        repo.addPackage(last, nullptr);
        EXPECT_EQ(last, repo.findBestProvider("bar")) << lowerFirst;
    }
}

// The requires and conflicts are indexed before copying, so the copy starts from the original's
// results and has to part from them once it changes.
TEST_F(RepositoryIndexesTest, WorkOnACopyLeavesTheOriginalAlone) {
    Package* a = add("a", "1");
    a->addRequire("x");
    Package* b = add("b", "1");
    b->addProvide("x");
    b->addProvide("b");
    repository.resolveRequires();
    ASSERT_TRUE(repository.findConflictsOf(a).empty());
    const Dependency& require = *a->getRequire(0);

    {
        // The copy lists the same Package objects, not clones, so a and b can be asked about in
        // both repositories. What is added to the list stays with one of them.
        Repository copy(repository);
        Package* c = packages.make("c", "1");
        c->addProvide("x");
        c->addConflict("b");
        copy.addPackage(c, nullptr);
        copy.resolveRequires();
        // x is now provided by c and b in the copy, while the original still knows b alone, as
        // checked after the block.
        EXPECT_EQ(2u, copy.getResolved(require).size());
        EXPECT_EQ("a-1.x86_64", names(copy.findRequirersOf(c)));
        EXPECT_TRUE(copy.isConflicting(c, b));
        copy.addRemoverFor("b", "");
    }
    ASSERT_EQ(1u, repository.getResolved(require).size());
    EXPECT_EQ(b, repository.getResolved(require)[0]->owner);
    EXPECT_EQ("b-1.x86_64", names(repository.findRequiredBy(a)));
    EXPECT_TRUE(repository.findConflictingWith(b).empty());
    // Neither c nor the copy's remover for b has reached the original's list.
    EXPECT_EQ(2u, repository.pkgList().size());
}

}  // namespace
