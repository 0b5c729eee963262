// The flat tables under the repository's indexes: numbers for addresses,
// the pair lists, the requires' providers and the packages by name. They
// must keep the order of entry, settle duplicates and keep what a caller
// holds valid while they grow.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/base/StringPool.h"
#include "common/packages/DependencyLogical.h"
#include "common/packages/Package.h"
#include "common/repository/NameIndex.h"
#include "common/repository/PackagePairIndex.h"
#include "common/repository/PointerSlots.h"
#include "common/repository/RequireResolutions.h"

namespace {

/// Distinct addresses that the tables only compare, never follow.
class FakePackages {
  public:
    explicit FakePackages(std::size_t count) : storage_(count) {}
    Package* operator[](std::size_t index) { return reinterpret_cast<Package*>(&storage_[index]); }

  private:
    std::vector<std::uint64_t> storage_;
};

std::string listOf(const PackagePairIndex::range_t& range, FakePackages& packages) {
    std::string text;
    for (Package* package : range) {
        for (std::size_t i = 0;; ++i) {
            if (packages[i] != package) continue;
            text += (text.empty() ? "" : " ") + std::to_string(i);
            break;
        }
    }
    return text;
}

TEST(PointerSlotsTest, NumbersFollowTheFirstEntryAndSurviveGrowth) {
    FakePackages keys(5000);
    PointerSlots slots;
    EXPECT_EQ(PointerSlots::kNone, slots.find(keys[0]));
    EXPECT_EQ(0u, slots.insert(nullptr));  // the null address is a key too
    for (std::size_t i = 1; i < 5000; ++i) ASSERT_EQ(i, slots.insert(keys[i]));
    EXPECT_EQ(3u, slots.insert(keys[3]));  // entered again: its number
    EXPECT_EQ(5000u, slots.size());
    for (std::size_t i = 1; i < 5000; ++i) ASSERT_EQ(i, slots.find(keys[i]));
    EXPECT_EQ(0u, slots.find(nullptr));
    EXPECT_EQ(PointerSlots::kNone, slots.find(keys[0]));

    slots.clear();
    EXPECT_EQ(0u, slots.size());
    EXPECT_EQ(PointerSlots::kNone, slots.find(keys[7]));
    EXPECT_EQ(0u, slots.insert(keys[7]));
}

TEST(PackagePairIndexTest, ListsKeepTheirOrderAndDuplicatesAsAsked) {
    FakePackages p(8);
    PackagePairIndex index;
    index.add(p[0], p[3]);
    index.add(p[0], p[1]);
    index.add(p[0], p[3]);  // add enters a pair again
    EXPECT_FALSE(index.addOnce(p[0], p[1]));
    EXPECT_TRUE(index.addOnce(p[0], p[2]));
    index.addUnlessLast(p[5], p[4]);
    index.addUnlessLast(p[5], p[4]);
    index.addUnlessLast(p[5], p[6]);
    index.addUnlessLast(p[5], p[4]);  // not the last one: entered again
    EXPECT_EQ("3 1 3 2", listOf(index.find(p[0]), p));
    EXPECT_EQ("4 6 4", listOf(index.find(p[5]), p));
    EXPECT_TRUE(index.contains(p[0], p[2]));
    EXPECT_FALSE(index.contains(p[2], p[0]));
    EXPECT_TRUE(index.find(p[7]).empty());
    index.clear();
    EXPECT_TRUE(index.find(p[0]).empty());
    EXPECT_FALSE(index.contains(p[0], p[3]));
}

// A caller walks one package's list while pairs of others go in (the
// conflicts of a package found while the index is built).
TEST(PackagePairIndexTest, AHeldListStaysValidWhileTheTableGrows) {
    FakePackages p(20000);
    PackagePairIndex index;
    index.add(p[0], p[1]);
    index.add(p[0], p[2]);
    const PackagePairIndex::range_t held = index.find(p[0]);
    for (std::size_t i = 1; i + 1 < 20000; ++i) index.add(p[i], p[i + 1]);
    ASSERT_EQ(2u, held.size());
    EXPECT_EQ(p[1], held[0]);
    EXPECT_EQ(p[2], held[1]);
    EXPECT_EQ(p[19999], index.find(p[19998]).front());
}

// Built at once from its pairs, an index holds what entering the pairs one
// by one gives, and takes single pairs after.
TEST(PackagePairIndexTest, AssignedPairsGiveWhatEnteringThemOneByOneGives) {
    FakePackages p(8);
    const std::vector<Package*> keys = {p[0], p[1], p[2], p[3]};
    const std::vector<PackagePairIndex::Pair> pairs = {
        {0, p[4]}, {2, p[5]}, {0, p[4]}, {0, p[6]}, {2, p[5]}, {0, p[4]}, {1, p[7]},
    };
    for (bool unlessLast : {false, true}) {
        SCOPED_TRACE(unlessLast ? "unless last" : "every pair");
        PackagePairIndex assigned, entered;
        assigned.add(p[5], p[0]);  // replaced
        assigned.assign(keys, pairs, unlessLast);
        for (const PackagePairIndex::Pair& pair : pairs) {
            if (unlessLast)
                entered.addUnlessLast(keys[pair.key], pair.to);
            else
                entered.add(keys[pair.key], pair.to);
        }
        for (std::size_t key = 0; key < 8; ++key)
            EXPECT_EQ(listOf(entered.find(p[key]), p), listOf(assigned.find(p[key]), p)) << key;
        EXPECT_TRUE(assigned.find(p[3]).empty());
        // Pairs added to assigned lists leave the others' held lists alone.
        const PackagePairIndex::range_t held = assigned.find(p[2]);
        assigned.add(p[3], p[1]);
        assigned.add(p[0], p[1]);
        assigned.addUnlessLast(p[1], p[7]);
        EXPECT_EQ("1", listOf(assigned.find(p[3]), p));
        EXPECT_TRUE(assigned.contains(p[0], p[1]));
        EXPECT_EQ(listOf(entered.find(p[0]), p) + " 1", listOf(assigned.find(p[0]), p));
        EXPECT_EQ("7", listOf(assigned.find(p[1]), p));
        EXPECT_EQ(listOf(entered.find(p[2]), p), listOf(held, p));
    }
}

TEST(RequireResolutionsTest, ProvidersPerRequireAndAReplacedEntry) {
    std::unique_ptr<Package> owner = Package::create("owner", "1", "owner.rpm");
    const Dependency::ptr a = std::make_shared<DependencyLogical>("a", owner.get());
    const Dependency::ptr b = std::make_shared<DependencyLogical>("b", owner.get());
    const Dependency::ptr x = std::make_shared<DependencyLogical>("x", owner.get());
    const Dependency::ptr y = std::make_shared<DependencyLogical>("y", owner.get());
    RequireResolutions resolutions;
    resolutions.add(a, {x, y});
    resolutions.add(b, {});
    EXPECT_TRUE(resolutions.contains(*b));
    EXPECT_TRUE(resolutions.find(*b).empty());
    resolutions.add(a, {y});  // resolved again: the new providers hold
    ASSERT_EQ(1u, resolutions.find(*a).size());
    EXPECT_EQ(y, resolutions.find(*a)[0]);
    EXPECT_FALSE(resolutions.contains(*x));
    resolutions.clear();
    EXPECT_FALSE(resolutions.contains(*a));
}

// Repositories that share packages (copies, a smaller repository of some of
// them) resolve the same require objects in turn; each must still find its
// own providers, also after another one resolved them since.
TEST(RequireResolutionsTest, RequiresSharedWithAnotherResolutionKeepTheirProviders) {
    std::unique_ptr<Package> owner = Package::create("owner", "1", "owner.rpm");
    std::vector<Dependency::ptr> requires;
    for (const char* name : {"a", "b", "c", "d"})
        requires.push_back(std::make_shared<DependencyLogical>(name, owner.get()));
    const Dependency::ptr x = std::make_shared<DependencyLogical>("x", owner.get());
    const Dependency::ptr y = std::make_shared<DependencyLogical>("y", owner.get());
    RequireResolutions whole, part;
    for (const Dependency::ptr& require : requires) whole.add(require, {x});
    part.add(requires[2], {y});  // the shared ones in another order
    part.add(requires[0], {});
    whole.add(requires[3], {y});  // entered again, after the other resolution
    const Dependency::ptr clone = requires[1]->clone();

    struct Case {
        const RequireResolutions& resolutions;
        const Dependency& require;
        std::vector<Dependency::ptr> providers;  ///< empty with `entered` false: not found
        bool entered;
    };
    const Case cases[] = {
        {whole, *requires[0], {x}, true}, {whole, *requires[1], {x}, true},
        {whole, *requires[2], {x}, true}, {whole, *requires[3], {y}, true},
        {part, *requires[2], {y}, true},  {part, *requires[0], {}, true},
        {part, *requires[1], {}, false},  {part, *requires[3], {}, false},
        {whole, *clone, {}, false},       {whole, *x, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.require.getName());
        EXPECT_EQ(c.entered, c.resolutions.contains(c.require));
        const RequireResolutions::range_t found = c.resolutions.find(c.require);
        EXPECT_EQ(c.providers, std::vector<Dependency::ptr>(found.begin(), found.end()));
    }
    // Entered again after another resolution renumbered it: the new
    // providers hold there, and the other keeps its own.
    whole.add(requires[0], {x, y});
    EXPECT_EQ(2u, whole.find(*requires[0]).size());
    EXPECT_TRUE(part.contains(*requires[0]));
    EXPECT_TRUE(part.find(*requires[0]).empty());
}

TEST(NameIndexTest, PackagesOfANameComeNewestFirst) {
    std::vector<std::unique_ptr<Package>> owned;
    std::vector<Package*> list;
    for (const char* name : {"a", "b", "a", "c", "b", "a"}) {
        owned.push_back(Package::create(name, std::to_string(owned.size()), "p.rpm"));
        list.push_back(owned.back().get());
    }
    NameIndex index;
    index.rebuild(list);
    const NameIndex::range_t a = index.find(internString("a"));
    ASSERT_EQ(3u, a.size());
    EXPECT_EQ(list[5], a[0]);
    EXPECT_EQ(list[2], a[1]);
    EXPECT_EQ(list[0], a[2]);
    EXPECT_EQ(list[4], index.find(internString("b")).front());
    EXPECT_TRUE(index.find(internString("nothing of that name")).empty());
    index.rebuild({list[3]});
    EXPECT_TRUE(index.find(internString("a")).empty());
    EXPECT_EQ(list[3], index.find(internString("c")).front());
}

}  // namespace
