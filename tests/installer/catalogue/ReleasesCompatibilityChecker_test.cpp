// The check of the selected releases against each other: incompatible
// products and best-with proposals.
#include "installer/catalogue/ReleasesCompatibilityChecker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/installer/catalogue/ReleaseFixtures.h"
#include "tests/support/ThrownError.h"

namespace {

// Each test first offers releases and then calls check(), which builds a checker from the manager
// as it stands at that moment and sends it over the releases. The products are shared pointers
// held by the fixture, so a change to their lists also reaches releases that were offered earlier.
class ReleasesCompatibilityCheckerTest : public ::testing::Test {
  protected:
    /// A rated release of product (mode install, or up to date when
    /// installed), added to the catalogue's list.
    boost::shared_ptr<Release> offer(const boost::shared_ptr<Product>& product,
                                     const std::string& version, bool selected = true) {
        // The rating is taken against the repository as it is during this call. A test that needs
        // an installed product must therefore fill the repository before it offers the release.
        auto made = fixtures::release(product, version);
        fixtures::addBuild(made, "12");
        made->calculateState(repository, fixtures::debian());
        // Set after calculateState, so the test's choice stands whatever the rating left in the
        // flag.
        made->selected = selected;
        manager->addRelease(made);
        return made;
    }
    /// Runs the checker over the catalogue's walk.
    void check() {
        // A new checker for each call keeps the messages of an earlier check out of this one. It
        // is created after the offers, because it is given the manager that holds them.
        checker.reset(new ReleasesCompatibilityChecker(*manager, &repository));
        manager->accept(*checker);
    }

    Repository repository;
    std::unique_ptr<BuildManager> manager{new BuildManager};
    std::unique_ptr<ReleasesCompatibilityChecker> checker;
    boost::shared_ptr<Product> alpha = fixtures::product("alpha", "Alpha");
    boost::shared_ptr<Product> beta = fixtures::product("beta", "Beta");
};

// The product whose list holds the other one is named first, so the text shows which side declared
// the conflict.
const char* const kAlphaBeta =
    "The products 'Alpha' and 'Beta' cannot be installed on the same server.";
const char* const kBetaAlpha =
    "The products 'Beta' and 'Alpha' cannot be installed on the same server.";

// The expected text also decides the expected flag: an empty errors string means that isError()
// must be false.
struct IncompatibilityCase {
    const char* what;
    bool alphaDeclares;
    bool betaDeclares;
    std::string errors;
};

TEST_F(ReleasesCompatibilityCheckerTest, ReportsIncompatibleProductsFromEitherSide) {
    const std::vector<IncompatibilityCase> cases = {
        {"declared by neither", false, false, ""},
        {"declared by the first", true, false, kAlphaBeta},
        {"declared by the second", false, true, kBetaAlpha},
        {"declared by both", true, true, std::string(kAlphaBeta) + "\n" + kBetaAlpha},
    };
    for (const IncompatibilityCase& c : cases) {
        // The products outlive the loop's cases, so their lists are cleared by hand, while the new
        // manager drops the releases of the case before.
        manager.reset(new BuildManager);
        alpha->incompatible_with.clear();
        beta->incompatible_with.clear();
        // No release of gamma is offered, so this entry must give no error, and the checker has to
        // go past it to find beta.
        if (c.alphaDeclares) alpha->incompatible_with = {"gamma", "beta"};
        if (c.betaDeclares) beta->incompatible_with = {"alpha"};
        offer(alpha, "1.0");
        offer(beta, "2.0");
        check();
        // When both sides declare the conflict it is reported twice, in the order of the walk:
        // alpha's line, a newline, then beta's line with no newline after it.
        EXPECT_EQ(c.errors, checker->getErrors()) << c.what;
        EXPECT_EQ(!c.errors.empty(), checker->isError()) << c.what;
        EXPECT_FALSE(checker->isWarning()) << c.what;
    }
}

// Before a change: incompatible selected releases stop the run.
TEST_F(ReleasesCompatibilityCheckerTest, IncompatibleSelectedReleasesAreRefused) {
    offer(alpha, "1.0");
    offer(beta, "2.0");
    EXPECT_NO_THROW(ReleasesCompatibilityChecker::refuseIncompatible(*manager, &repository));
    // Changed after both releases were offered: the same catalogue that just passed is now
    // refused, so the list is read at the time of the check.
    alpha->incompatible_with = {"beta"};
    const error e = thrownError(
        [&] { ReleasesCompatibilityChecker::refuseIncompatible(*manager, &repository); });
    EXPECT_EQ(error::USER, e.e_class);
    // The thrown message ends with a newline, which the text from getErrors() does not.
    EXPECT_EQ(std::string(kAlphaBeta) + "\n", e.message());
    alpha->incompatible_with.clear();
}

TEST_F(ReleasesCompatibilityCheckerTest, LeavesOutInstalledAndUnselectedReleases) {
    // Each product names the other, so an error would appear if the checker wrongly took in a
    // release from either side.
    alpha->incompatible_with = {"beta"};
    beta->incompatible_with = {"alpha"};
    // Must come before the offers: beta 2.0 is rated as installed only because its package is
    // already in the repository by then.
    fixtures::install(repository, {{"beta-core", "2.0"}});
    offer(alpha, "1.0");
    offer(alpha, "1.1");  // one product only: never a partner of itself
    offer(beta, "2.0");   // installed: neither checked nor a partner
    offer(beta, "2.1", false);
    check();
    EXPECT_FALSE(checker->isError()) << checker->getErrors();
    EXPECT_FALSE(checker->isWarning());

    // A partner in the checker's list that was set aside before the rating
    // is neither current nor selected.
    BuildManager::releases_t partners = manager->getReleases(false);
    // The extra release goes into the local copy of the list only. The manager still walks the
    // four offered releases, so 2.2 can come up solely as a partner, never as the release being
    // checked.
    partners.push_back(fixtures::release(beta, "2.2"));
    ReleasesCompatibilityChecker withUnrated(partners, &repository);
    manager->accept(withUnrated);
    EXPECT_FALSE(withUnrated.isError()) << withUnrated.getErrors();
}

struct BestWithCase {
    const char* what;
    std::vector<std::string> alphaBestWith;  // versions of beta named by the checked release
    std::string betaVersion;
    std::string warning;  // the proposed version, "" for none
};

TEST_F(ReleasesCompatibilityCheckerTest, ProposesTheHighestBestWithVersion) {
    // A proposal needs every named version to differ from the selected one. With 1.1 and 1.3 named
    // and 1.2 selected, 1.3 is proposed, in whichever order the two were inserted. With 1.1
    // selected nothing is proposed, although 1.3 is higher.
    const std::vector<BestWithCase> cases = {
        {"none named is selected", {"1.1", "1.3"}, "1.2", "1.3"},
        {"the highest named first", {"1.3", "1.1"}, "1.2", "1.3"},
        {"a named version is selected", {"1.1", "1.3"}, "1.1", ""},
        {"0.0 proposes nothing", {"0.0"}, "1.2", ""},
        {"no entry for the product", {}, "1.2", ""},
    };
    for (const BestWithCase& c : cases) {
        manager.reset(new BuildManager);
        auto checked = offer(alpha, "1.0");
        for (const std::string& version : c.alphaBestWith)
            checked->best_with.insert({"beta", version});
        // Gamma is named in every case but never offered, so a link to a product without a release
        // must add neither a warning nor a report.
        checked->best_with.insert({"gamma", "9.0"});
        offer(beta, c.betaVersion);
        check();
        if (c.warning.empty()) {
            EXPECT_EQ("", checker->getWarnings()) << c.what;
            EXPECT_TRUE(checker->getBestWithReports().empty()) << c.what;
            continue;
        }
        // Each warning starts with a newline instead of ending with one, so several can be
        // appended to each other without a separator.
        EXPECT_EQ("\nAlpha 1.0 works better with Beta " + c.warning + ", but Beta " +
                      c.betaVersion + " was selected",
                  checker->getWarnings())
            << c.what;
        // An assertion that stops the test here, because front() on an empty list is undefined.
        ASSERT_EQ(1u, checker->getBestWithReports().size()) << c.what;
        const auto& report = checker->getBestWithReports().front();
        EXPECT_EQ("alpha", report.productId);
        EXPECT_EQ("Alpha", report.productName);
        EXPECT_EQ("1.0", report.version);
        ASSERT_EQ(1u, report.entries.size());
        EXPECT_EQ("beta", report.entries[0].productId);
        EXPECT_EQ("Beta", report.entries[0].productName);
        EXPECT_EQ(c.warning, report.entries[0].bestVersion);
        EXPECT_EQ(c.betaVersion, report.entries[0].selectedVersion);
        EXPECT_FALSE(checker->isError());
    }
}

TEST_F(ReleasesCompatibilityCheckerTest, GathersTheProposalsOfOneProductInOneReport) {
    auto gamma = fixtures::product("gamma", "Gamma");
    auto checked = offer(alpha, "1.0");
    // Both partners are selected in a version other than the named one, so each link leads to a
    // proposal of its own.
    checked->best_with = {{"beta", "2.5"}, {"gamma", "3.5"}};
    offer(beta, "2.0");
    offer(gamma, "3.0");
    check();
    EXPECT_EQ(
        "\nAlpha 1.0 works better with Beta 2.5, but Beta 2.0 was selected"
        "\nAlpha 1.0 works better with Gamma 3.5, but Gamma 3.0 was selected",
        checker->getWarnings());
    // The warning text has one line per partner, while the reports are grouped by the checked
    // product: one report for alpha with two entries.
    ASSERT_EQ(1u, checker->getBestWithReports().size());
    EXPECT_EQ(2u, checker->getBestWithReports().front().entries.size());
}

TEST_F(ReleasesCompatibilityCheckerTest, ALinkOfAnotherReleaseOfTheProductProposesNothing) {
    auto checked = offer(alpha, "1.0");
    auto sibling = offer(alpha, "0.9", false);
    sibling->best_with.insert({"beta", "2.5"});
    auto partner = offer(beta, "2.0");
    check();
    // The only link from alpha to beta belongs to the unselected 0.9, yet isBestWith is true for
    // alpha 1.0. It is false the other way round, as no release of beta names alpha. The selected
    // release has no link itself, so no warning follows.
    EXPECT_TRUE(checker->isBestWith(*checked, *partner));
    EXPECT_FALSE(checker->isBestWith(*partner, *checked));
    EXPECT_FALSE(checker->isWarning());
    // Both arguments are releases of alpha, and asking about two releases of one product is an
    // error rather than a plain false.
    expectCodes(thrownError([&] { checker->isBestWith(*checked, *sibling); }), 3, 1, 1, 3);
}

}  // namespace
