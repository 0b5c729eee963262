// The resolver's rules one by one: predicates, candidate choice, restarts
// and their limits, removals and the isolation of trials.
#include "common/resolver/PkgManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/base/Messages.h"
#include "common/packages/DependencyLogical.h"
#include "tests/common/resolver/ScenarioRepository.h"
#include "tests/support/ThrownError.h"

namespace {

class PkgManagerTest : public ::testing::Test {
  protected:
    PkgManagerTest() : log_(dir_.file("test.log")) { Log::file_level = Log::DEBUG; }

    int logged(const std::string& text) const {
        const std::string log = log_.text();
        int count = 0;
        for (std::size_t at = log.find(text); at != std::string::npos;
             at = log.find(text, at + text.size()))
            ++count;
        return count;
    }

    TempDir dir_;
    TestLog log_;
};

TEST_F(PkgManagerTest, PredicatesOfTheModel) {
    ScenarioRepository s({"u app 1.0 x86_64", "z gone 1.0 x86_64"});
    cpkgs_t list{s.find("app-1.0.x86_64")};
    PkgManager resolver(s.repository, &list, PkgManager::settings_t());
    EXPECT_TRUE(resolver.isRequested(s.find("app-1.0.x86_64")));
    EXPECT_TRUE(resolver.isBlack(s.find("gone-1.0.x86_64")));
    EXPECT_EQ(1, logged(" [black REMOVED] gone-1.0.x86_64"));

    EXPECT_EQ(3, thrownError([&] { resolver.osArchitecture(); }).e_class);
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
        EXPECT_EQ(row.compatible, PkgManager::isArchCompatible(row.a, row.b))
            << row.a << " " << row.b;
        EXPECT_EQ(row.compatible, PkgManager::isArchCompatible(row.b, row.a))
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
    PkgManager resolver(s.repository, &list, PkgManager::settings_t());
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
    PkgManager resolver(s.repository, &list, PkgManager::settings_t());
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

TEST_F(PkgManagerTest, DeferredDependencyOfTheSameNameIsKeptOnce) {
    ScenarioRepository s({"u app 1.0 x86_64; R lib >= 1, lib < 3"});
    cpkgs_t list;
    PkgManager resolver(s.repository, &list, PkgManager::settings_t());
    Package* app = s.find("app-1.0.x86_64");
    resolver.addDeferredDependency(app->getRequire(0));
    resolver.addDeferredDependency(app->getRequire(1));
    EXPECT_EQ(1, logged(" is already in deffered list, skip"));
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
        PkgManager resolver(s.repository, &list, PkgManager::settings_t());
        resolver.os_arch = "x86_64";
        auto reason = std::make_shared<ReasonClash>(first, second);
        const int choice = resolver.selectBlackPackage(first, second, reason);
        ASSERT_NE(2, choice);
        EXPECT_EQ("pa", std::string((choice == 0 ? first : second)->getName()));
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
    PkgManager resolver(s.repository, &list, PkgManager::settings_t());
    EXPECT_FALSE(resolver.obsoleteModeSolution(s.find("old-1.0.x86_64")));
    EXPECT_EQ(1, logged(" [skip_system]newer-1.0.x86_64"));
}

}  // namespace
