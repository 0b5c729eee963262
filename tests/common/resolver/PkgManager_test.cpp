// The resolver's rules one by one: predicates, candidate choice, restarts
// and their limits, removals and the isolation of trials.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/packages/DependencyLogical.h"
#include "common/resolver/PackageOrder.h"
#include "common/resolver/PkgManagerImpl.h"
#include "tests/common/resolver/ScenarioRepository.h"
#include "tests/support/TestLog.h"
#include "tests/support/ThrownError.h"

namespace {

class PkgManagerTest : public ::testing::Test {
  protected:
    PkgManagerTest() : log_(dir_.file("test.log")) { Log::file_level = Log::DEBUG; }

    int logged(const std::string& text) const { return occurrences(log_.text(), text); }

    TempDir dir_;
    TestLog log_;
};

TEST_F(PkgManagerTest, PredicatesOfTheModel) {
    ScenarioRepository s({"u app 1.0 x86_64", "z gone 1.0 x86_64"});
    cpkgs_t list{s.find("app-1.0.x86_64")};
    PkgManagerImpl resolver(s.repository, &list, PkgManager::settings_t());
    EXPECT_TRUE(resolver.isRequested(s.find("app-1.0.x86_64")));
    EXPECT_TRUE(resolver.isBlack(s.find("gone-1.0.x86_64")));
    EXPECT_EQ(1, logged(" [black REMOVED] gone-1.0.x86_64"));

    EXPECT_EQ(3, thrownError([&] { resolver.osArchitecture(); }).e_class);

    // Only a higher version is newer, whatever the type of the copy.
    const struct {
        const char* offered;
        bool newer;
    } offers[] = {{"u svc 1.0 x86_64", false}, {"u svc 2.0 x86_64", true}};
    for (const auto& offer : offers) {
        ScenarioRepository svc({"s svc 1.0 x86_64", "u svc 0.9 x86_64", offer.offered});
        cpkgs_t none;
        PkgManagerImpl svcResolver(svc.repository, &none, PkgManager::settings_t());
        EXPECT_EQ(offer.newer ? svc.at(2) : nullptr,
                  svcResolver.findNewerNonBlackPackage(svc.at(0)))
            << offer.offered;
    }
    resolver.os_arch = "i386";
    EXPECT_EQ("i686", resolver.osArchitecture());
    resolver.os_arch = "x86_64";
    EXPECT_EQ("x86_64", resolver.osArchitecture());

    const struct {
        const char* a;
        const char* b;
        bool compatible;
    } arches[] = {{"i386", "i686", true},
                  {"i586", "i686", true},
                  {"i686", "x86_64", false},
                  {"ia64", "i686", false},
                  {"noarch", "noarch", true}};
    for (const auto& row : arches) {
        EXPECT_EQ(row.compatible, PkgManagerImpl::isArchCompatible(row.a, row.b))
            << row.a << " " << row.b;
        EXPECT_EQ(row.compatible, PkgManagerImpl::isArchCompatible(row.b, row.a))
            << row.b << " " << row.a;
    }
}

TEST_F(PkgManagerTest, ReasonsPrintTheirCause) {
    ScenarioRepository s({"u a 1.0 x86_64; R libfoo >= 2", "u a 2.0 x86_64"});
    ReasonClash clash(s.find("a-1.0.x86_64"), s.find("a-2.0.x86_64"));
    EXPECT_EQ("a-1.0.x86_64 is conflicting with newly installed a-2.0.x86_64", clash.toString());
    ReasonUnresolved unresolved(s.find("a-1.0.x86_64")->getRequire(0));
    EXPECT_EQ("dependency 'libfoo >= 2' is unresolved", unresolved.toString());
}

TEST_F(PkgManagerTest, ArtificialRequirementWithoutProvidersIsSettled) {
    ScenarioRepository s({"u app 1.0 x86_64"});
    cpkgs_t list;
    PkgManagerImpl resolver(s.repository, &list, PkgManager::settings_t());
    resolver.os_arch = "x86_64";
    auto rpmlib = std::make_shared<DependencyLogical>("rpmlib(PayloadIsXz) <= 5.2-1",
                                                      s.find("app-1.0.x86_64"));
    EXPECT_TRUE(resolver.selectBestResolvers(rpmlib, 5, false));
    EXPECT_TRUE(list.empty());
}

TEST_F(PkgManagerTest, LevelOneTieIsNotSettledAndLevelFiveBlackListsTheRequirer) {
    ScenarioRepository s(
        {"u app 1.0 x86_64; R virt", "u pa 1.0 x86_64; P virt", "u pb 1.0 x86_64; P virt"});
    cpkgs_t list;
    PkgManagerImpl resolver(s.repository, &list, PkgManager::settings_t());
    resolver.os_arch = "x86_64";
    const Dependency::ptr virt = s.find("app-1.0.x86_64")->getRequire(0);
    EXPECT_FALSE(resolver.selectBestResolvers(virt, 1, false));
    const std::string log = log_.text();
    const std::size_t equal = log.find("packages are equal on this level");
    ASSERT_NE(std::string::npos, equal);
    EXPECT_NE(std::string::npos,
              log.find("selectBestResolvers: can't resolve 'virt' on this level (1)", equal));

    resolver.level = 5;
    EXPECT_THROW(resolver.findRequiredFor(s.find("app-1.0.x86_64")), PkgManager::unhappy);
    EXPECT_EQ(1u, resolver.blackListSize());
}

// A dependency is deferred once; another of the same name with another
// relation is a requirement of its own, which settling the first leaves open.
TEST_F(PkgManagerTest, DeferredDependencyIsKeptOnce) {
    ScenarioRepository s(
        {"u app 1.0 x86_64; R lib >= 1, lib < 3", "u tool 1.0 x86_64; R lib >= 1"});
    cpkgs_t list;
    PkgManagerImpl resolver(s.repository, &list, PkgManager::settings_t());
    resolver.addDeferredDependency(s.find("app-1.0.x86_64")->getRequire(0));
    resolver.addDeferredDependency(s.find("app-1.0.x86_64")->getRequire(1));
    EXPECT_EQ(0, logged(" is already in deffered list, skip"));
    resolver.addDeferredDependency(s.find("tool-1.0.x86_64")->getRequire(0));
    EXPECT_EQ(1, logged(" is already in deffered list, skip"));
}

// Two candidates for app's first requirement compared both ways: a result
// and its mirror image. Level 0 is the same-name comparison (cmpPriority),
// levels 1 to 5 the comparison of different names (smartGravity).
struct ChoiceRow {
    const char* name;
    std::vector<std::string> packages;  ///< the first one is app, the requirer
    std::vector<std::size_t> requested;
    int level;
    std::size_t best, test;
    int expected;
    bool forceRemoveTree;
};

const ChoiceRow kChoiceRows[] = {
    {"a requested version beats a newer one",
     {"u app 1.0 x86_64; R lib", "u lib 1.0 x86_64", "u lib 2.0 x86_64"},
     {1},
     0,
     1,
     2,
     1,
     false},
    {"installed first at equal versions, also against a build copy",
     {"u app 1.0 x86_64; R lib", "s lib 1.0 x86_64", "b lib 1.0 x86_64"},
     {},
     0,
     1,
     2,
     1,
     false},
    {"a newer build copy beats the installed version",
     {"u app 1.0 x86_64; R lib", "s lib 1.0 x86_64", "b lib 2.0 x86_64"},
     {},
     0,
     1,
     2,
     -1,
     false},
    {"level 2: neither needs anything, a tie for the levels above",
     {"u app 1.0 x86_64; R virt", "u pa 1.0 x86_64; P virt", "u pb 1.0 x86_64; P virt"},
     {},
     2,
     1,
     2,
     0,
     false},
    {"level 2: the one installable without others wins",
     {"u app 1.0 x86_64; R virt", "u pa 1.0 x86_64; P virt; R libz", "u pb 1.0 x86_64; P virt",
      "u libz 1.0 x86_64"},
     {},
     2,
     1,
     2,
     -1,
     false},
    {"level 4: the branch with fewer removals wins",
     {"u app 1.0 x86_64; R virt", "u pa 1.0 x86_64; P virt; C old", "s old 1.0 x86_64",
      "u pb 1.0 x86_64; P virt"},
     {},
     4,
     1,
     3,
     -1,
     true},
    {"level 4: the branch with fewer new packages wins",
     {"u app 1.0 x86_64; R virt", "u pa 1.0 x86_64; P virt; R libz", "u pb 1.0 x86_64; P virt",
      "u libz 1.0 x86_64"},
     {},
     4,
     1,
     2,
     -1,
     false},
};

TEST_F(PkgManagerTest, CandidateComparisonsHoldBothWays) {
    for (const ChoiceRow& row : kChoiceRows) {
        SCOPED_TRACE(row.name);
        ScenarioRepository s(row.packages);
        cpkgs_t list{s.at(0)};
        PkgManager::settings_t settings;
        settings.forceRemoveTree = row.forceRemoveTree;
        PkgManagerImpl resolver(s.repository, &list, settings);
        resolver.os_arch = "x86_64";
        for (std::size_t index : row.requested) resolver.addRequestedPackages({s.at(index)});
        const Dependency::ptr requirement = s.at(0)->getRequire(0);
        auto compare = [&](const Package* best, const Package* test) {
            if (row.level == 0) return resolver.cmpPriority(best, test);
            return resolver.smartGravity(requirement, best, test, row.level);
        };
        EXPECT_EQ(row.expected, compare(s.at(row.best), s.at(row.test)));
        EXPECT_EQ(-row.expected, compare(s.at(row.test), s.at(row.best)));
        EXPECT_EQ(1u, list.size()) << "a comparison changed the necessary list";
    }
}

// Of same-name candidates that no rule tells apart (versions "1.0" and
// "1.00" compare equal), the first in the requirement's list of providers
// wins, whichever it is.
TEST_F(PkgManagerTest, FirstOfEqualCandidatesWins) {
    for (int flip = 0; flip < 2; ++flip) {
        SCOPED_TRACE(flip);
        ScenarioRepository s({"u app 1.0 x86_64", "u lib 1.0 x86_64", "u lib 1.00 x86_64"});
        std::vector<const Package*> order{s.at(1), s.at(2)};
        if (flip) std::swap(order[0], order[1]);
        auto requirement = std::make_shared<DependencyLogical>("lib", s.at(0));
        for (const Package* provider : order)
            requirement->resolved.push_back(provider->getProvides().front());
        cpkgs_t list;
        PkgManagerImpl resolver(s.repository, &list, PkgManager::settings_t());
        resolver.os_arch = "x86_64";
        ASSERT_TRUE(resolver.selectBestResolvers(requirement, 1, false));
        EXPECT_EQ(order[0]->toString(), printed(list));
    }
}

// Of two conflicting packages that no one requested, the one whose branch
// needs more goes on the black list, whichever comes first.
TEST_F(PkgManagerTest, ConflictVictimIsTheCostlierSide) {
    const struct {
        const char* name;
        std::vector<std::string> packages;
        const char* victim;
    } rows[] = {
        {"more packages to install",
         {"u app 1.0 x86_64; R virt", "u pa 1.0 x86_64; P virt; R libx; C pb", "u libx 1.0 x86_64",
          "u pb 1.0 x86_64; P virt"},
         "pa"},
        {"more packages to remove",
         {"u app 1.0 x86_64; R virt", "u pa 1.0 x86_64; P virt; C pb",
          "u pb 1.0 x86_64; P virt; C old", "s old 1.0 x86_64"},
         "pb"},
    };
    for (const auto& row : rows) {
        for (int flip = 0; flip < 2; ++flip) {
            SCOPED_TRACE(std::string(row.name) + (flip ? ", flipped" : ""));
            ScenarioRepository s(row.packages);
            const Package* first = s.find("pa-1.0.x86_64");
            const Package* second = s.find("pb-1.0.x86_64");
            if (flip) std::swap(first, second);
            cpkgs_t list{s.at(0)};
            PkgManager::settings_t settings;
            settings.forceRemoveTree = true;
            PkgManagerImpl resolver(s.repository, &list, settings);
            resolver.os_arch = "x86_64";
            auto reason = std::make_shared<ReasonClash>(first, second);
            const auto choice = resolver.selectBlackPackage(first, second, reason);
            ASSERT_NE(PkgManagerImpl::BlackChoice::BOTH, choice);
            EXPECT_EQ(
                row.victim,
                std::string(
                    (choice == PkgManagerImpl::BlackChoice::FIRST ? first : second)->getName()));
        }
    }
}

// A requested package pushed out by a clash may give way only to a newer
// version of itself; anything else fails with the explanation.
TEST_F(PkgManagerTest, RequestedPackageGivesWayOnlyToANewerVersion) {
    const struct {
        const char* other;
        bool fails;
    } rows[] = {
        {"u lib 2.0 x86_64", false}, {"u lib 1.0 x86_64", true}, {"u lib 0.9 x86_64", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.other);
        ScenarioRepository s({"b lib 1.0 x86_64", row.other});
        cpkgs_t list;
        PkgManagerImpl resolver(s.repository, &list, PkgManager::settings_t());
        resolver.addRequestedPackages({s.at(0)});
        auto reason = std::make_shared<ReasonClash>(s.at(0), s.at(1));
        if (row.fails) {
            const error e = thrownError([&] { resolver.addBlackPackage(s.at(0), reason); });
            EXPECT_EQ(format_message("err_deps_resolve_build", "lib-1.0.x86_64") + "\n",
                      e.message());
        } else {
            EXPECT_NO_THROW(resolver.addBlackPackage(s.at(0), reason));
        }
        EXPECT_TRUE(resolver.isBlack(s.at(0)));
    }
}

// Packages alike in name, version and architecture are ordered by the list
// the order was made from, and those listed later after them, in the order
// first compared; many such packages of a large list too.
TEST(PackageOrderTest, AlikePackagesFollowTheListThenTheOrderMet) {
    std::vector<std::string> texts{"s a 1.0 x86_64", "u a 1.0 x86_64"};
    for (int i = 0; i < 300; ++i) texts.push_back("u b 1.0 x86_64");
    ScenarioRepository s(texts);
    const PackageOrder order(s.repository);
    Package* late = s.add("u a 1.0 x86_64");
    Package* later = s.add("u a 1.0 x86_64");
    EXPECT_TRUE(order.less(later, late));  // later is met first
    const std::vector<const Package*> expected{s.at(0), s.at(1), later, late};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        for (std::size_t j = 0; j < expected.size(); ++j)
            EXPECT_EQ(i < j, order.less(expected[i], expected[j])) << i << " " << j;
    }
    for (std::size_t i = 2; i + 1 < texts.size(); ++i) {
        EXPECT_TRUE(order.less(s.at(i), s.at(i + 1))) << i;
        EXPECT_FALSE(order.less(s.at(i + 1), s.at(i))) << i;
    }
    EXPECT_TRUE(order.less(s.at(1), s.at(2)));  // by name
}

// The choice of which of two conflicting packages goes on the black list,
// when trials cannot tell them apart, follows the packages' order (the
// earlier one goes), never where the objects lie in memory.
TEST_F(PkgManagerTest, ConflictTieIsDecidedByPackageOrderNotAddress) {
    for (int flip = 0; flip < 2; ++flip) {
        SCOPED_TRACE(flip);
        log_.restart();
        ScenarioRepository s({"u app 1.0 x86_64; R virt"});
        Package* first = s.add("u pa 1.0 x86_64; P virt; C pb");
        Package* second = s.add("u pb 1.0 x86_64; P virt");
        if (flip) std::swap(first, second);
        s.repository.resolveRequires();
        cpkgs_t list{s.find("app-1.0.x86_64")};
        PkgManagerImpl resolver(s.repository, &list, PkgManager::settings_t());
        resolver.os_arch = "x86_64";
        auto reason = std::make_shared<ReasonClash>(first, second);
        const auto choice = resolver.selectBlackPackage(first, second, reason);
        ASSERT_NE(PkgManagerImpl::BlackChoice::BOTH, choice);
        EXPECT_EQ("pa",
                  std::string(
                      (choice == PkgManagerImpl::BlackChoice::FIRST ? first : second)->getName()));
        EXPECT_EQ(1, logged("selectBlackPackage: compare by index."));
    }
}

// A restart that black-lists nothing repeats the same pass: the procedure
// gives up at once instead of running the pass limit, which is the size of
// the repository.
TEST_F(PkgManagerTest, FruitlessRestartsEndInBoundedTime) {
    std::vector<std::string> texts{"u app 1.0 x86_64", "u holder 1.0 x86_64; R missing"};
    for (int i = 0; i < 20000; ++i) texts.push_back("u filler" + std::to_string(i) + " 1.0 x86_64");
    ScenarioRepository s(texts);
    // app's requirement belongs to holder, which no longer lists it: the
    // black-listing finds nothing to add and restarts all the same.
    Package* holder = s.find("holder-1.0.x86_64");
    Package* app = s.find("app-1.0.x86_64");
    app->takeDependencies(*holder);
    holder->clearDependencies();
    holder->addProvideDependency(holder->selfProvide());
    s.repository.invalidateCaches();
    s.repository.resolveRequires();

    ResolveOptions options;
    const error e = thrownError([&] { resolveScenario(s.repository, cpkgs_t{app}, options); });
    EXPECT_EQ(Messages().get("err_bad_deps") + "\n", e.message());
    EXPECT_LE(logged("findNecessaryPackages(): start pass "), 2);

    // The engine's own loop gives up after its 100 restarts.
    log_.restart();
    options.resolution = Resolution::ENGINE;
    const error engine = thrownError([&] { resolveScenario(s.repository, cpkgs_t{app}, options); });
    expectCodes(engine, 5, 1, 1, 3);
    EXPECT_EQ(Messages().get("err_prep_group") + "\n", engine.message());
    EXPECT_EQ(99, logged("In prepareInstallGroup: resolver failed, will try again now"));
}

TEST_F(PkgManagerTest, SmallRepositoryHasPassLimitThree) {
    // Every pass black-lists one more version; the fourth pass would be
    // allowed in a repository of four packages but not in one of three.
    ScenarioRepository s(
        {"u app 1.0 x86_64; R lib", "u lib 1.0 x86_64; R none1", "u lib 2.0 x86_64; R none2"});
    ResolveOptions options;
    const error e = thrownError(
        [&] { resolveScenario(s.repository, cpkgs_t{s.find("app-1.0.x86_64")}, options); });
    EXPECT_EQ(5, e.e_class) << e.message();
    EXPECT_LE(logged("findNecessaryPackages(): start pass "), 3);
}

TEST_F(PkgManagerTest, UnresolvedConflictIsReportedOncePerProcess) {
    ScenarioRepository s({"u app 1.0 x86_64; C oncesvc", "s oncesvc 1.0 x86_64"});
    ResolveOptions options;
    for (int run = 0; run < 2; ++run) {
        const error e = thrownError(
            [&] { resolveScenario(s.repository, cpkgs_t{s.find("app-1.0.x86_64")}, options); });
        EXPECT_NE(std::string::npos, e.message().find("oncesvc-1.0.x86_64")) << e.message();
    }
    EXPECT_EQ(1, logged("Unresolved conflict: necessary package app-1.0.x86_64"));
    EXPECT_EQ(2, logged("A dependency problem is found: required package app-1.0.x86_64"));
}

TEST_F(PkgManagerTest, ObsoleteModeSkipsInstalledObsoleters) {
    ScenarioRepository s({"s old 1.0 x86_64", "s newer 1.0 x86_64; O old"});
    cpkgs_t list;
    PkgManagerImpl resolver(s.repository, &list, PkgManager::settings_t());
    EXPECT_FALSE(resolver.obsoleteModeSolution(s.find("old-1.0.x86_64")));
    EXPECT_EQ(1, logged(" [skip_system]newer-1.0.x86_64"));
}

// The last look at a completed plan holds the installed packages only to
// what the plan changes: relations that were broken or conflicting before
// stay the system's own affair, and a package of another architecture is
// installed beside the installed one, not in its place. What the plan does
// break (a requirement it takes away, a conflict it brings in) refuses it.
TEST_F(PkgManagerTest, ThePlanIsRefusedOnlyForWhatItBreaks) {
    const struct {
        const char* what;
        std::vector<std::string> packages;
        std::vector<std::string> request;  ///< printed packages; "-name" a removal
        bool accepted;
    } rows[] = {
        {"an installed package broken before, whose requirement is upgraded",
         {"s lib 1.0 x86_64", "s app 1.0 x86_64; R lib, missing", "u lib 2.0 x86_64"},
         {"lib-2.0.x86_64"},
         true},
        {"two installed packages that conflict, one needing the upgraded package",
         {"s lib 1.0 x86_64", "s app 1.0 x86_64; R lib; C other", "s other 1.0 x86_64",
          "u lib 2.0 x86_64"},
         {"lib-2.0.x86_64"},
         true},
        {"a package of another architecture beside the installed one",
         {"s lib 1.0 x86_64; P libwide", "s app 1.0 x86_64; R libwide", "u lib 1.0 i686"},
         {"lib-1.0.i686"},
         true},
        {"an installed package that needs a package the plan removes",
         {"s b 1.0 x86_64", "s a 1.0 x86_64; R b"},
         {"-b"},
         false},
        {"an installed package that needs the version the plan upgrades",
         {"s b 1.0 x86_64", "s a 1.0 x86_64; R b = 1.0", "u b 2.0 x86_64"},
         {"b-2.0.x86_64"},
         false},
        {"an installed package that conflicts with what the plan installs",
         {"s a 1.0 x86_64; C b", "u b 1.0 x86_64"},
         {"b-1.0.x86_64"},
         false},
        {"an installed package the plan keeps, which needs what the plan removes",
         {"s b 1.0 x86_64", "s a 1.0 x86_64; R b"},
         {"a-1.0.x86_64", "-b"},
         false},
    };
    for (const auto& row : rows) {
        ScenarioRepository s(row.packages);
        cpkgs_t request;
        for (const std::string& name : row.request)
            request.push_back(name[0] == '-' ? s.repository.addRemoverFor(name.substr(1), "")
                                             : s.find(name));
        cpkgs_t plan;
        bool accepted = true;
        try {
            plan = resolveScenario(s.repository, request, ResolveOptions());
        } catch (const error&) {
            accepted = false;
        }
        EXPECT_EQ(row.accepted, accepted) << row.what << ": " << printed(plan) << "\n"
                                          << log_.text();
        log_.restart();
    }
}

// The same rules given the plan itself, as a completed resolution hands it
// over: the procedure settles most of these relations before the last look,
// so only a plan made by hand shows what the look alone catches. Each refused
// row beside an accepted one that differs in the relation the plan breaks.
TEST_F(PkgManagerTest, TheLastLookAtAPlanHoldsInstalledPackagesToWhatItChanges) {
    const struct {
        const char* what;
        std::vector<std::string> packages;
        std::vector<std::string> plan;  ///< printed packages; "-name" a removal
        bool accepted;
    } rows[] = {
        {"an installed package broken before, whose requirement the plan upgrades",
         {"s lib 1.0 x86_64", "s app 1.0 x86_64; R lib, extra", "u lib 2.0 x86_64",
          "u extra 1.0 x86_64"},
         {"lib-2.0.x86_64"},
         true},
        {"an installed package that lost the upgraded package's provide",
         {"s lib 1.0 x86_64; P libwide", "s app 1.0 x86_64; R libwide", "u lib 2.0 x86_64"},
         {"lib-2.0.x86_64"},
         false},
        {"a package of another architecture beside the installed one",
         {"s lib 1.0 x86_64; P libwide", "s app 1.0 x86_64; R libwide", "u lib 1.0 i686"},
         {"lib-1.0.i686"},
         true},
        {"an installed package that conflicts with what the plan installs",
         {"s a 1.0 x86_64; C b", "u b 1.0 x86_64"},
         {"b-1.0.x86_64"},
         false},
        {"what the plan installs conflicts with an installed package",
         {"s a 1.0 x86_64", "u b 1.0 x86_64; C a"},
         {"b-1.0.x86_64"},
         false},
        {"an installed package that conflicts with what the plan does not install",
         {"s a 1.0 x86_64; C c", "u b 1.0 x86_64", "u c 1.0 x86_64"},
         {"b-1.0.x86_64"},
         true},
        {"an installed package that needs the version the plan upgrades",
         {"s b 1.0 x86_64", "s a 1.0 x86_64; R b = 1.0", "u b 2.0 x86_64"},
         {"b-2.0.x86_64"},
         false},
        {"an installed package that needs any version of what the plan upgrades",
         {"s b 1.0 x86_64", "s a 1.0 x86_64; R b", "u b 2.0 x86_64"},
         {"b-2.0.x86_64"},
         true},
        {"an installed package that needs a package the plan removes",
         {"s b 1.0 x86_64", "s a 1.0 x86_64; R b"},
         {"-b"},
         false},
        {"an installed package that the plan removes with what it needs",
         {"s b 1.0 x86_64", "s a 1.0 x86_64; R b"},
         {"-b", "-a"},
         true},
        {"an installed package the plan keeps, which needs what the plan removes",
         {"s b 1.0 x86_64", "s a 1.0 x86_64; R b"},
         {"a-1.0.x86_64", "-b"},
         false},
        // rpm removes an installed package that a package it installs
        // obsoletes.
        {"an installed package in the way, which what the plan installs obsoletes",
         {"s a 1.0 x86_64; C b", "u b 1.0 x86_64", "u n 1.0 x86_64; O a"},
         {"b-1.0.x86_64", "n-1.0.x86_64"},
         true},
        {"an installed package that needs a package the plan obsoletes",
         {"s b 1.0 x86_64", "s a 1.0 x86_64; R b", "u n 1.0 x86_64; O b"},
         {"n-1.0.x86_64"},
         false},
        {"an installed package that needs what the obsoleter of its package provides",
         {"s b 1.0 x86_64", "s a 1.0 x86_64; R b", "u n 1.0 x86_64; O b; P b"},
         {"n-1.0.x86_64"},
         true},
        {"a pseudo package of the plan, which nothing installs",
         {"d pseudo 1.0 x86_64; R missing", "u app 1.0 x86_64"},
         {"app-1.0.x86_64", "pseudo-1.0.x86_64"},
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ScenarioRepository s(row.packages);
        cpkgs_t plan;
        for (const std::string& name : row.plan)
            plan.push_back(name[0] == '-' ? s.repository.addRemoverFor(name.substr(1), "")
                                          : s.find(name));
        PkgManagerImpl resolver(s.repository, &plan, PkgManager::settings_t());
        resolver.os_arch = "x86_64";
        if (row.accepted) {
            EXPECT_NO_THROW(resolver.checkPlan()) << log_.text();
        } else {
            const error e = thrownError([&] { resolver.checkPlan(); });
            EXPECT_EQ(Messages().get("err_bad_deps") + "\n", e.message());
        }
        log_.restart();
    }
}

// The program's own relations are no package's: a requirement on a feature
// of rpm itself, which no package provides, leaves the plan valid.
TEST_F(PkgManagerTest, AnArtificialRequirementDoesNotRefuseThePlan) {
    ScenarioRepository s({"u app 1.0 x86_64"});
    Package* app = s.find("app-1.0.x86_64");
    app->addRequireDependency(
        std::make_shared<DependencyLogical>("rpmlib(PayloadIsXz) <= 5.2-1", app));
    s.repository.invalidateCaches();
    s.repository.resolveRequires();
    EXPECT_NO_THROW(resolveScenario(s.repository, cpkgs_t{app}, ResolveOptions())) << log_.text();
}

}  // namespace
