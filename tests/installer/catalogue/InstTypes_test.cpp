// The installation types of the loaded products.
#include "installer/catalogue/InstTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/installer/catalogue/ReleaseFixtures.h"
#include "tests/support/ThrownError.h"

namespace {

/// The releases of the builds made below: a build refers to its release
/// weakly, and the catalogue keeps them in a run.
std::vector<boost::shared_ptr<Release>> catalogue;

/// A build of a release of product rated for installation, or as up to date.
boost::shared_ptr<Build> loadedBuild(const boost::shared_ptr<Product>& product,
                                     bool installed = false) {
    // The repository is needed only while the release is rated. With installed set it holds the
    // key package that fixtures::product() gives by default, the id plus "-core", in the version
    // of the release, so the rating is up to date. Otherwise it is empty and the rating is a fresh
    // installation.
    Repository repository;
    if (installed) fixtures::install(repository, {{product->id + "-core", "18.0.5"}});
    auto owner = fixtures::release(product, "18.0.5");
    catalogue.push_back(owner);
    auto build = fixtures::addBuild(owner, "12");
    // The rating comes after the build is added, because a release without a build for the system
    // is not actual. The build for Debian 12 fits the 12.4 of fixtures::debian().
    owner->calculateState(repository, fixtures::debian());
    return build;
}

// Makes an installation type as a build file declares it. The name may be a list separated by
// commas, as in "Complete,Full", and is split only when the type is added to the table.
BuildInfFile::insttype_t declared(const std::string& name, std::vector<std::string> components) {
    return {name, name + " installation", std::move(components)};
}

/// The types of an entry as "first name:kind", joined by blanks.
std::string shown(const InstTypes::product_t& entry) {
    // Only the first name of a type is shown, so "Complete,Full" appears as "Complete:0". An entry
    // with nothing declared gives "Full:1 Custom:2".
    std::string text;
    for (const InstTypes::type_t& type : entry.types)
        text += (text.empty() ? "" : " ") + type.names.front() + ":" + std::to_string(type.kind);
    return text;
}

// What a build declares and the whole entry expected from it, as shown() writes it.
struct TableCase {
    const char* what;
    std::vector<BuildInfFile::insttype_t> declared;
    std::string types;
};

TEST(InstTypes, AddsTheDeclaredTypesThenFullAndCustom) {
    // Kind 0 is a declared type, 1 the added Full and 2 the added Custom. Full is left out when a
    // declared type has that exact name, even as a later name in its list. The comparison minds
    // case here: a declared "full" does not count, and both end up in the entry.
    const std::vector<TableCase> cases = {
        {"nothing declared", {}, "Full:1 Custom:2"},
        {"one declared", {declared("Typical", {"panel"})}, "Typical:0 Full:1 Custom:2"},
        {"Full declared",
         {declared("Typical", {"panel"}), declared("Full", {"panel", "mail"})},
         "Typical:0 Full:0 Custom:2"},
        {"Full among other names", {declared("Complete,Full", {"panel"})}, "Complete:0 Custom:2"},
        {"full in small letters", {declared("full", {"panel"})}, "full:0 Full:1 Custom:2"},
    };
    for (const TableCase& c : cases) {
        InstTypes table;
        auto vexon = fixtures::product("vexon", "Vexon");
        table.addBuildTypes(*loadedBuild(vexon), c.declared);
        const InstTypes::product_t& entry = table.getProduct("vexon");
        EXPECT_EQ("Vexon", entry.name);
        EXPECT_EQ(c.types, shown(entry)) << c.what;
        EXPECT_EQ("Custom components selection. Recommended only for experienced users.",
                  entry.types.back().description);
    }
}

TEST(InstTypes, FindsTypesByAnyNameInAnyCase) {
    InstTypes table;
    auto vexon = fixtures::product("vexon", "Vexon");
    // The blank after the comma must not become part of the name, or the search for Recommended
    // below would fail.
    table.addBuildTypes(*loadedBuild(vexon),
                        {declared("Typical, Recommended", {"panel"}), declared("full", {"mail"})});
    const InstTypes::product_t& entry = table.getProduct("vexon");
    EXPECT_EQ("Typical", entry.getType("rEcOmMeNdEd").names.front());
    EXPECT_EQ("Typical", entry.getType("TYPICAL").names.front());
    // The entry holds the declared "full" and the added "Full", and a search in any case fits
    // both. The first in the order of the entry wins, so declared types have to be added before
    // the others.
    EXPECT_EQ(std::vector<std::string>{"mail"}, entry.getType("FULL").components)
        << "the declared type comes before the added Full";
    EXPECT_EQ(InstTypes::KIND_CUSTOM, entry.getType("custom").kind);

    // An empty name gets its own message, while an unknown one is reported with product and type,
    // as in vexon/Minimal.
    const error empty = thrownError([&] { entry.getType(""); });
    expectCodes(empty, 3, 1, 1, 3);
    EXPECT_EQ("InstTypes data: tname is empty in request", empty.lines.front());
    const error unknown = thrownError([&] { entry.getType("Minimal"); });
    expectCodes(unknown, 3, 1, 1, 3);
    EXPECT_EQ("InstTypes data: can't get install type from product: vexon/Minimal",
              unknown.lines.front());
    const error product = thrownError([&] { table.getProduct("mailer"); });
    expectCodes(product, 3, 1, 1, 3);
    EXPECT_EQ("InstTypes data: can't get product by id='mailer'", product.lines.front());
    // For a product that is not there getProduct() throws and findProduct() gives end(), so a
    // caller that expects gaps uses the latter.
    EXPECT_EQ(table.end(), table.findProduct("mailer"));
}

TEST(InstTypes, KeepsOneEntryPerProduct) {
    InstTypes table;
    auto vexon = fixtures::product("vexon", "Vexon");
    auto mailer = fixtures::product("mailer", "Mailer");
    table.addBuildTypes(*loadedBuild(vexon), {declared("Typical", {"panel"})});
    table.addBuildTypes(*loadedBuild(mailer), {});
    // The second build of vexon adds to the entry made by the first, although mailer came between
    // them. Its own Full and Custom are added again, because they belong to a build: the entry
    // grows from three types to six.
    table.addBuildTypes(*loadedBuild(vexon), {declared("Minimal", {"core"})});
    ASSERT_EQ(2u, table.products().size());
    EXPECT_EQ("vexon", table.products()[0].prod_id);
    EXPECT_EQ("Typical:0 Full:1 Custom:2 Minimal:0 Full:1 Custom:2", shown(table.products()[0]));
    EXPECT_EQ("Full:1 Custom:2", shown(table.getProduct("mailer")));
}

TEST(InstTypes, GivesNoneForAnInstalledRelease) {
    InstTypes table;
    auto vexon = fixtures::product("vexon", "Vexon");
    // The release is already installed in this version, so not even Full and Custom are added and
    // the product gets no entry.
    table.addBuildTypes(*loadedBuild(vexon, true), {declared("Typical", {"panel"})});
    EXPECT_EQ(table.end(), table.findProduct("vexon"));
}

TEST(InstTypes, KeepsThoseOfAReleaseWhoseInstallationACutLeftUnfinished) {
    InstTypes table;
    auto vexon = fixtures::product("vexon", "Vexon");
    Repository repository;
    // The key package has the version of the release, as in the test above, but is listed as
    // unfinished instead of installed. The types must stay on offer, so that the installation can
    // be completed.
    repository.setUnfinishedPackages({{"vexon-core", "18.0.5"}});
    auto owner = fixtures::release(vexon, "18.0.5");
    catalogue.push_back(owner);
    auto build = fixtures::addBuild(owner, "12");
    owner->calculateState(repository, fixtures::debian());
    // Without this flag the release would be a plain fresh installation, and the check below would
    // pass without testing anything new.
    ASSERT_TRUE(owner->installation_unfinished);
    table.addBuildTypes(*build, {declared("Typical", {"panel"})});
    EXPECT_EQ("Typical:0 Full:1 Custom:2", shown(table.getProduct("vexon")));
}

TEST(InstTypes, RefusesTypesWithoutNamesOrComponents) {
    InstTypes table;
    auto build = loadedBuild(fixtures::product("vexon"));
    // The two types each lack one thing: this one has neither names nor components but a kind set,
    // the next has a name and no components.
    InstTypes::type_t nameless;
    nameless.kind = InstTypes::KIND_FULL;
    InstTypes::type_t empty;
    empty.names = {"Typical"};
    for (const InstTypes::type_t& bad : {nameless, empty})
        expectCodes(thrownError([&] { table.add(*build, bad); }), 3, 1, 1, 3);
    // The backslash makes the list of names itself unreadable. That error comes from splitting the
    // list and so carries another class (1) than the refusals above (3).
    const error broken =
        thrownError([&] { table.addBuildTypes(*build, {declared("Typical\\x", {"panel"})}); });
    expectCodes(broken, 1, 1, 1, 3);
    // A refused type must leave no trace: an entry made before the check would remain as a product
    // without types.
    EXPECT_TRUE(table.products().empty());
}

}  // namespace
