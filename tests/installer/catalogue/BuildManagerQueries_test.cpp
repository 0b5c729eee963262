// The catalogue's queries, the operator's selection of releases and the walk.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <string>
#include <vector>

#include "installer/catalogue/Addon.h"
#include "installer/catalogue/BuildManager.h"
#include "tests/installer/catalogue/ReleaseFixtures.h"
#include "tests/support/ThrownError.h"

namespace {

typedef std::vector<std::string> strings_t;

/// Writes down every call of the walk.
class RecordingVisitor : public BuildManager::Visitor {
  public:
    // The prefixes tell the callbacks apart in one common list, so a test can check nesting as
    // well as order: a build belongs to the release whose "release" and "leave" entries stand
    // around it.
    void visit(BuildManager::release_ptr release) override {
        calls.push_back("release " + release->id);
    }
    void leaveRelease(BuildManager::release_ptr release) override {
        calls.push_back("leave " + release->id);
    }
    void visit(Addon& addon) override { calls.push_back("addon " + addon.id); }
    void visit(Build& build) override { calls.push_back("build " + build.config); }

    strings_t calls;
};

/// A catalogue of releases of products vexon and mailer, each with one build
/// for the test system, rated against the installed packages.
class BuildManagerQueriesTest : public ::testing::Test {
  protected:
    // Puts the release into the manager and also returns it, so a test can still change it, for
    // example give it promoted tags, after it was added. Empty tags or an empty id leave what the
    // fixture set; the default id joins product and version, such as vexon-17.0.
    boost::shared_ptr<Release> offer(const boost::shared_ptr<Product>& owner,
                                     const std::string& version, const std::string& tags = "",
                                     const std::string& id = "") {
        auto made = fixtures::release(owner, version);
        // The id has to be replaced before the build is added, because the build's config is made
        // from it.
        if (!id.empty()) made->id = id;
        if (!tags.empty()) made->setTags(tags);
        fixtures::addBuild(made, "12", "x86_64", "", "", made->id + ".inf3");
        manager.addRelease(made);
        return made;
    }
    // Rates the releases that are not set aside, so call it after the last offer() and before
    // cropReleasesByTags(). Packages a test installs must be in the repository by then.
    void rate() {
        for (const auto& r : manager.getReleases(false))
            r->calculateState(repository, fixtures::debian());
    }
    strings_t selected() const { return manager.getSelectedReleaseIds(); }

    Repository repository;
    BuildManager manager;
    boost::shared_ptr<Product> vexon = fixtures::product("vexon", "Vexon");
    boost::shared_ptr<Product> mailer = fixtures::product("mailer", "Mailer");
};

TEST_F(BuildManagerQueriesTest, WalksSetAsideReleasesFirstAndAddonsLast) {
    // Tagged beta and promoted to stable: cropping by stable takes this release out of the normal
    // list but keeps it within reach of the walk.
    offer(vexon, "17.0", "beta")->setPromotedTags("stable");
    offer(vexon, "18.0", "stable");
    offer(mailer, "2.0");
    manager.addAddon(boost::make_shared<Addon>("extra", "Extra", "1.0", false));
    rate();
    manager.cropReleasesByTags({"stable"}, {});
    // Three releases were offered, so two left means that one was set aside. Without that the walk
    // below would prove nothing, hence the assertion that ends the test.
    ASSERT_EQ(2u, manager.getReleases(false).size());

    RecordingVisitor visitor;
    manager.accept(visitor);
    EXPECT_EQ(strings_t({"release vexon-17.0", "build vexon-17.0.inf3", "leave vexon-17.0",
                         "release vexon-18.0", "build vexon-18.0.inf3", "leave vexon-18.0",
                         "release mailer-2.0", "build mailer-2.0.inf3", "leave mailer-2.0",
                         "addon extra"}),
              visitor.calls);
}

TEST_F(BuildManagerQueriesTest, SetAsideReleasesAreSeenOnlyByAllReleaseQueries) {
    offer(vexon, "17.0", "beta")->setPromotedTags("stable");
    offer(vexon, "18.0", "stable");
    rate();
    manager.cropReleasesByTags({"stable"}, {});
    manager.selectRelease("vexon", "vexon-17.0");
    // The selection can be made and read back by id although the release is set aside, while the
    // version query below answers with an empty string for the same selection.
    EXPECT_EQ("vexon-17.0", manager.getSelectedReleaseId("vexon"));
    EXPECT_EQ("", manager.getSelectedReleaseVersion("vexon"));
    EXPECT_TRUE(manager.isProductSelected("vexon"));
    EXPECT_FALSE(manager.findRelease("vexon-17.0"));
    // Compares pointers: the manager must hand out the very product object that the releases were
    // made with.
    EXPECT_EQ(vexon, manager.getProduct("vexon"));
}

TEST_F(BuildManagerQueriesTest, SelectsByProductAndReleaseId) {
    // Two products offer a release with the same id, so the id alone does not decide which one is
    // meant.
    offer(vexon, "17.0", "", "shared");
    offer(vexon, "18.0");
    offer(mailer, "2.0", "", "shared");
    rate();
    manager.selectRelease("", "shared");
    EXPECT_EQ(strings_t({"shared", "shared"}), selected()) << "an empty product selects both";

    // Replaces the selection within vexon, from shared to vexon-18.0. The ids come back in the
    // order in which the releases were added, not in which they were selected.
    manager.selectRelease("vexon", "vexon-18.0");
    EXPECT_EQ(strings_t({"vexon-18.0", "shared"}), selected())
        << "other products keep their selection";
    EXPECT_EQ("18.0", manager.getSelectedReleaseVersion("vexon"));

    manager.unselectProductReleases("mailer");
    EXPECT_EQ(strings_t({"vexon-18.0"}), selected());
    manager.unselectAllReleases();
    EXPECT_EQ(strings_t(), selected());
    EXPECT_FALSE(manager.isProductSelected("vexon"));
}

// One failing call of selectRelease: its two arguments and the message expected before the common
// advice. The first field names the case in a failure report.
struct BadSelection {
    const char* what;
    std::string product;
    std::string release;
    std::string message;
};

TEST_F(BuildManagerQueriesTest, ABadSelectionFailsAndKeepsTheEarlierOne) {
    // Each message in the table ends with this text, so it is kept apart and appended when
    // comparing.
    const std::string advice =
        "\nRun Vexon Installer with the --show-releases option or the 'list' command to get the "
        "list of products and their latest releases available for installation. Use the "
        "--show-all-releases option or the 'list-all' command to get the list of all products "
        "and their releases from the installation source.\n";
    offer(mailer, "2.0");
    offer(mailer, "2.1");
    rate();
    // The valid selection that has to survive. The cases run one after another on the same
    // manager, so a failure that dropped it would also show in the cases after it.
    manager.selectRelease("mailer", "mailer-2.0");
    // Only mailer is offered here, which makes vexon an unknown product. An empty product is
    // reported as a missing release, with the default product's name in the text.
    const std::vector<BadSelection> cases = {
        {"no such product", "vexon", "x",
         "There is no product with ID 'vexon' at the installation source."},
        {"no such release", "mailer", "mailer-9",
         "There is no release with ID 'mailer-9' of product 'mailer' at the installation source."},
        {"no such release of any product", "", "x",
         "There is no release with ID 'x' of product '<default=vexon>' at the installation "
         "source."},
    };
    for (const BadSelection& c : cases) {
        const error e = thrownError([&] { manager.selectRelease(c.product, c.release); });
        EXPECT_EQ(c.message + advice, e.message()) << c.what;
        expectCodes(e, 1, 1, 1, 2, c.what);
        EXPECT_EQ(strings_t({"mailer-2.0"}), selected()) << c.what;
    }
}

TEST(BuildManagerEmpty, NamesTheDefaultProductWhenThereAreNoReleases) {
    // With no release at all the product is reported as missing, unlike in the table above, where
    // an empty product leads to a missing release.
    BuildManager manager;
    const error e = thrownError([&] { manager.selectRelease("", "x"); });
    // Position 0 means that the message starts with this text; what follows it is left open.
    EXPECT_EQ(0u, e.message().find("There is no product with ID '<default=vexon>' at the "
                                   "installation source.\n"))
        << e.message();
}

TEST_F(BuildManagerQueriesTest, LatestReleaseIsTheFirstOfEqualHighestVersions) {
    // The releases are not rated here: the latest one is found without their states. Both b and c
    // have 18.0 and b was added first; mailer's 99.0 is higher but must not count for vexon.
    offer(vexon, "0", "", "zero");
    offer(vexon, "17.8", "", "a");
    offer(vexon, "18.0", "", "b");
    offer(vexon, "18.0", "", "c");
    offer(mailer, "99.0");
    EXPECT_EQ("b", manager.getLatestReleaseId("vexon"));
    EXPECT_EQ("", manager.getLatestReleaseId("other"));

    BuildManager onlyZero;
    onlyZero.addRelease(fixtures::release(vexon, "0"));
    EXPECT_EQ("", onlyZero.getLatestReleaseId("vexon")) << "version 0 is never the latest";
}

TEST_F(BuildManagerQueriesTest, AnswersFromTheRatedReleases) {
    // Has to come before rate(), which compares the offered releases with these packages.
    // Installed 1:17.8-3 makes the offered 1:17.8 current, not 1:17.5 or 1:18.0.
    fixtures::install(repository,
                      {{"vexon-core", "1:17.8-3"}, {"mailer-core", "2.0"}, {"legacy-core", "3.0"}});
    // The installed legacy 3.0 is newer than anything offered: no release is actual.
    offer(fixtures::product("legacy", "Legacy"), "2.0");
    offer(vexon, "1:17.5");
    offer(vexon, "1:17.8");
    offer(vexon, "1:18.0");
    offer(mailer, "2.0");
    rate();
    EXPECT_EQ("vexon-1:17.8", manager.getCurrentReleaseId("vexon"));
    // This query drops the epoch, giving 17.8, while the id above and the installed version below
    // keep the "1:".
    EXPECT_EQ("17.8", manager.getCurrentReleaseVersion("vexon"));
    EXPECT_EQ("1:17.8", manager.getInstalledVersion("vexon"));
    EXPECT_EQ("", manager.getInstalledVersion("legacy"));
    EXPECT_EQ(strings_t({"vexon", "mailer"}), manager.getCurrentProductIds());
    EXPECT_EQ(strings_t({"Vexon 1:17.8", "Mailer 2.0"}), manager.getCurrentReleaseNames());
    EXPECT_EQ("vexon-1:18.0", manager.findReleaseByVersion("vexon", "1:18.0")->id);
    // The version must match with its epoch. An unknown version gives a null pointer, but an empty
    // one is an error.
    EXPECT_FALSE(manager.findReleaseByVersion("vexon", "18.0"));
    EXPECT_THROW(manager.findReleaseByVersion("vexon", ""), error);
    EXPECT_EQ("", manager.getCurrentReleaseId("other"));

    manager.selectDefaultProductRelease();
    EXPECT_EQ(strings_t(), selected()) << "a current release: nothing selected";
}

TEST_F(BuildManagerQueriesTest, SelectsTheLatestDefaultReleaseWhenNothingIsCurrent) {
    // The higher version is added first, so picking the last one added would fail the test.
    offer(vexon, "18.0");
    offer(vexon, "17.8");
    offer(mailer, "2.0");
    rate();
    manager.selectDefaultProductRelease();
    EXPECT_EQ(strings_t({"vexon-18.0"}), selected());

    BuildManager noDefault;
    auto other = fixtures::release(mailer, "2.0");
    fixtures::addBuild(other, "12");
    // rate() works on the fixture's own manager, so this release is rated by hand.
    other->calculateState(repository, fixtures::debian());
    noDefault.addRelease(other);
    // Without any release of the default product the call selects nothing and raises no error,
    // unlike selectRelease with an unknown product.
    noDefault.selectDefaultProductRelease();
    EXPECT_EQ(strings_t(), noDefault.getSelectedReleaseIds());
}

}  // namespace
