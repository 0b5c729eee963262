// Which build of a release fits the running system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/catalogue/BuildList.h"
#include "tests/installer/catalogue/ReleaseFixtures.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"

namespace {

using fixtures::addBuild;
using fixtures::debian;

struct BuildSpec {
    std::string version;
    std::string arch;
    std::string environment;
    bool deprecated;
};

struct ChoiceCase {
    const char* what;
    std::vector<BuildSpec> builds;
    Opsys system;
    int chosen;  // index into builds; -1: none fits
    bool supported;
};

TEST(BuildChoice, ChoosesTheBuildThatFitsTheSystem) {
    const BuildSpec d12{"12", "x86_64", "", false};
    const BuildSpec d124{"12.4", "x86_64", "", false};
    const BuildSpec d124vb{"12.4", "x86_64", "vb", false};
    const BuildSpec d121{"12.1", "x86_64", "", false};
    const BuildSpec d11{"11", "x86_64", "", false};
    const BuildSpec i386{"12.4", "i386", "", false};
    const BuildSpec x64{"12.4", "x86_64", "", false};
    const BuildSpec old124{"12.4", "x86_64", "", true};
    const std::vector<ChoiceCase> cases = {
        {"major then exact version: the exact one", {d12, d124}, debian(), 1, true},
        {"exact then major version: the exact one stays", {d124, d12}, debian(), 0, true},
        {"vb then none, system without environment", {d124vb, d124}, debian(), 1, true},
        {"none then vb, system without environment", {d124, d124vb}, debian(), 0, true},
        {"vb then none, vb system", {d124vb, d124}, debian("12.4", "x86_64", "vb"), 0, true},
        {"none then vb, vb system", {d124, d124vb}, debian("12.4", "x86_64", "vb"), 1, true},
        {"a vb build alone fits a system without environment", {d124vb}, debian(), 0, true},
        {"one build of another minor version", {d121}, debian(), 0, true},
        {"another major version", {d11}, debian(), -1, false},
        {"i386 on i686", {i386}, debian("12.4", "i686"), 0, true},
        {"x86_64 on i686", {x64}, debian("12.4", "i686"), -1, false},
        {"a deprecated build alone", {old124}, debian(), 0, false},
        {"supported before a deprecated exact build", {old124, d12}, debian(), 1, true},
        {"supported major version over deprecated exact", {d12, old124}, debian(), 0, true},
    };
    for (const ChoiceCase& c : cases) {
        auto owner = fixtures::release(fixtures::product("vexon"), "18.0.5");
        std::vector<boost::shared_ptr<Build>> made;
        for (const BuildSpec& spec : c.builds) {
            made.push_back(addBuild(owner, spec.version, spec.arch, spec.environment,
                                    spec.deprecated ? "true" : "",
                                    "b" + std::to_string(made.size())));
        }
        const boost::shared_ptr<Build> best = owner->getBestBuild(c.system);
        if (c.chosen < 0) {
            EXPECT_FALSE(best) << c.what << ": " << *best;
        } else {
            EXPECT_EQ(made[c.chosen], best) << c.what << ": " << (best ? best->config : "none");
        }
        EXPECT_EQ(c.supported, owner->hasSupportedBuild(c.system)) << c.what;
    }
}

TEST(BuildChoice, MatchesVendorsAndVersionsStrictly) {
    auto owner = fixtures::release(fixtures::product("vexon"), "18.0.5");
    auto ubuntu = boost::make_shared<Build>(owner, "Linux", "Ubuntu", "12.4", "x86_64", "", "",
                                            "u.build.inf3", "");
    auto emptyVersion = boost::make_shared<Build>(owner, "Linux", "Debian", "", "x86_64", "", "",
                                                  "e.build.inf3", "");
    EXPECT_FALSE(ubuntu->isCompatible(debian()));
    EXPECT_FALSE(emptyVersion->isCompatible(debian())) << "no loose matching of empty texts";
}

TEST(BuildChoice, TellsReleaseBuildsFromAttachedAddonBuilds) {
    TempDir dir;
    TestLog log(dir.file("log"));
    Log::file_level = Log::DEBUG;
    auto owner = fixtures::release(fixtures::product("vexon"), "18.0.5");
    auto own = addBuild(owner, "12");
    auto addonBuild = addBuild(nullptr, "12");
    EXPECT_FALSE(addonBuild->isReleaseBuild()) << "no parent yet";
    addonBuild->setParent(owner);
    EXPECT_TRUE(own->isReleaseBuild());
    EXPECT_FALSE(addonBuild->isReleaseBuild());

    auto other = fixtures::release(fixtures::product("vexon"), "18.0.6");
    addonBuild->setParent(other);
    EXPECT_NE(std::string::npos,
              log.text().find("DEBUG: Build (addon?) build for Linux Debian 12 x86_64 "
                              "(debian-12-x86_64.build.inf3) change parent from vexon 18.0.5 "
                              "to vexon 18.0.6"))
        << log.text();
}

TEST(BuildChoice, FindsABuildByItsBuildFileName) {
    BuildList list;
    auto first = addBuild(nullptr, "12", "x86_64", "", "", "deb/12/vexon.build.inf3");
    auto second = addBuild(nullptr, "11", "x86_64", "", "", "deb/11/other.build.inf3");
    list.add(first);
    list.add(second);
    EXPECT_EQ(second, list.findByConfigName("other.build.inf3"));
    EXPECT_FALSE(list.findByConfigName("deb/12/vexon.build.inf3"));
}

}  // namespace
