// The sources of the packages that build files declare: the full read drops
// their packages and no others; a lazily loaded add-on's source names its
// build.

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <memory>
#include <string>
#include <vector>

#include "common/packages/Package.h"
#include "common/repository/Repository.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/SourceConfig.h"
#include "installer/catalogue/SourceConfigLazyAddon.h"

namespace {

// A second kind of source whose reads do nothing, so a change in the package list can only come
// from the SourceConfig under test.
class OtherSource : public Source {
  public:
    using Source::Source;
    void readSystemPackagesBrief() override {}
    void readSystemPackagesFull() override {}
};

// Names in the repository's own order, which lets a test check the order of packages as well as
// their presence.
std::vector<std::string> listed(const Repository& repository) {
    std::vector<std::string> names;
    for (const Package* package : repository.pkgList()) names.push_back(package->getName());
    return names;
}

// The other source's package is added between the two declared ones, so the full read has to pick
// packages by their source; dropping a contiguous run or everything would fail. The brief read
// must leave all three in place.
TEST(ConfigSources, FullReadDropsOnlyTheDeclaredPackages) {
    Repository repository;
    SourceConfig declared(&repository);
    OtherSource other(&repository);
    declared.addPackage(std::unique_ptr<Package>(new Package("vx-base", "1.0")));
    other.addPackage(std::unique_ptr<Package>(new Package("bash", "5.2")));
    declared.addPackage(std::unique_ptr<Package>(new Package("vx-web", "1.0")));
    declared.readSystemPackagesBrief();
    EXPECT_EQ((std::vector<std::string>{"vx-base", "bash", "vx-web"}), listed(repository));
    declared.readSystemPackagesFull();
    EXPECT_EQ((std::vector<std::string>{"bash"}), listed(repository));
    EXPECT_FALSE(declared.isDownloadable());
}

TEST(ConfigSources, LazyAddonSourceNamesItsBuild) {
    Repository repository;
    auto build = boost::make_shared<Build>(boost::shared_ptr<Release>(), "Linux", "Debian", "12",
                                           "x86_64", "", "", "addon.build.inf3", "");
    SourceConfigLazyAddon source(&repository, build);
    // getAddon hands out a weak pointer, so it is locked before the addresses are compared; the
    // temporary shared pointer is gone by the end of the statement.
    EXPECT_EQ(build.get(), source.getAddon().lock().get());
    // This was the test's only owning pointer, so the build expires unless the source owns it too.
    build.reset();
    EXPECT_TRUE(source.getAddon().expired()) << "the source does not keep the build alive";
}

}  // namespace
