// The installed version of a product, judged by its key packages.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/repository/Repository.h"
#include "installer/catalogue/Product.h"
#include "tests/support/ThrownError.h"

namespace {

/// Answers from a table of installed packages.
class Installed : public Product::GetSystemPackage {
  public:
    explicit Installed(std::map<std::string, std::string> versions)
        : versions_(std::move(versions)) {}
    // An absent package gives an empty version. That is how the product learns that it is not
    // installed and goes on to the next name.
    std::string operator()(const std::string& name) const override {
        auto found = versions_.find(name);
        return found == versions_.end() ? std::string() : found->second;
    }

  private:
    std::map<std::string, std::string> versions_;
};

// The names are tried in order, group by group and within a group from left to right: a, b, c. The
// first one installed decides even when a later one is newer, so b at 2.0 wins over c at 3.0.
TEST(ProductVersionTest, TheFirstInstalledKeyPackageGivesTheVersion) {
    Product product;
    product.keypackages = {{"a", "b"}, {"c"}};
    struct Case {
        std::map<std::string, std::string> installed;
        std::string version;
    };
    const Case cases[] = {
        {{{"c", "3.0"}}, "3.0"},
        {{{"b", "2.0"}, {"c", "3.0"}}, "2.0"},
        {{{"a", "1.0"}, {"b", "2.0"}}, "1.0"},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.version, product.detectInstalledVersion(Installed(c.installed)));
}

TEST(ProductVersionTest, WithoutKeyPackagesItIsAnInternalError) {
    Product product;
    // No groups at all, and one group without names: both leave nothing to ask for. This is an
    // error in the product's data and must not pass for "not installed", which is the empty
    // version.
    for (const auto& groups :
         {std::vector<std::vector<std::string>>{}, std::vector<std::vector<std::string>>{{}}}) {
        product.keypackages = groups;
        const error e = thrownError([&] { product.detectInstalledVersion(Installed({})); });
        EXPECT_EQ(error::INTERNAL, e.e_class);
        EXPECT_NE(std::string::npos, e.message().find("! _keypackages.empty()")) << e.message();
    }
}

TEST(ProductVersionTest, ARepositoryWithoutASystemReaderKnowsNoVersion) {
    Repository repository;
    Product product;
    // The package named here is common on real systems. The repository has no reader for the
    // system, so the answer is still empty, and no error is thrown.
    product.keypackages = {{"bash"}};
    EXPECT_EQ("",
              product.detectInstalledVersion(Product::GetPkgVerDirectlyFromSystem(&repository)));
}

}  // namespace
