// Narrowing the catalogue: releases not offered, conflicting and hidden
// products, the tier filter and the notices of blocked upgrades.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <memory>
#include <string>
#include <vector>

#include "common/base/Messages.h"
#include "installer/catalogue/BuildManager.h"
#include "tests/installer/catalogue/ReleaseFixtures.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/ThrownError.h"

namespace {

typedef std::vector<std::string> strings_t;

/// A catalogue made in code, prepared in the driver's order.
class BuildManagerPruningTest : public ::testing::Test {
  protected:
    // Makes a release and adds it to the current manager. The returned pointer refers to the
    // object the manager works on, so a test may still set promoted tags on it afterwards, as long
    // as it does so before the step that reads them.
    boost::shared_ptr<Release> offer(const boost::shared_ptr<Product>& owner,
                                     const std::string& version, const std::string& tags = "",
                                     const std::string& upgradeFrom = "0.1",
                                     const std::string& osVersion = "12") {
        auto made = fixtures::release(owner, version, upgradeFrom);
        // With empty tags the setter is not called, which leaves an untagged release. The tier
        // filter counts such a release as stable.
        if (!tags.empty()) made->setTags(tags);
        fixtures::addBuild(made, osVersion);
        manager->addRelease(made);
        return made;
    }
    // Has to run after the last offer and before the pruning steps, which rely on the calculated
    // state. HidingBeforeTheRatingIsAnInternalError shows what happens without it. It must be
    // repeated after a new manager is made.
    void rate() {
        for (const auto& r : manager->getReleases(false))
            r->calculateState(*repository, fixtures::debian());
    }
    // With all set, the releases that were set aside are listed as well, ahead of the main ones.
    // The tier test relies on that order.
    strings_t ids(bool all = false) const {
        strings_t list;
        for (const auto& r : manager->getReleases(all)) list.push_back(r->id);
        return list;
    }

    // Members are built in the order of declaration and destroyed in reverse, so the directory
    // exists before the log opens its file there and is destroyed after it.
    TempDir dir;
    TestLog log{dir.path() + "/log"};
    /// A new catalogue over new installed packages.
    void SetUp() override { Log::file_level = Log::DEBUG; }
    // Gives each row of a table its own installed packages, catalogue and log within one test. The
    // two products below are not renewed: what a test sets on them stays for the following rows
    // until it is set again.
    void restart(const std::vector<std::pair<std::string, std::string>>& installed) {
        repository.reset(new Repository);
        fixtures::install(*repository, installed);
        manager.reset(new BuildManager);
        log.restart();
    }

    std::unique_ptr<Repository> repository{new Repository};
    std::unique_ptr<BuildManager> manager{new BuildManager};
    boost::shared_ptr<Product> vexon = fixtures::product("vexon", "Vexon");
    boost::shared_ptr<Product> mailer = fixtures::product("mailer", "Mailer");
};

struct ConflictCase {
    const char* what;
    // Names of the products that vexon declares itself incompatible with; the next field is the
    // same for mailer.
    strings_t vexonConflicts;
    strings_t mailerConflicts;
    std::vector<std::pair<std::string, std::string>> installed;
    // Expected ids in the order in which the releases were offered.
    strings_t kept;
};

TEST_F(BuildManagerPruningTest, DropsReleasesConflictingWithAnInstalledProduct) {
    // A conflict counts whichever side declares it, but only when one of the two products is
    // installed. The third row has declarations on both sides and nothing installed, so all three
    // releases stay.
    const std::vector<ConflictCase> cases = {
        {"installed product declares", {"mailer"}, {}, {{"vexon-core", "18.0"}}, {"vexon-18.0"}},
        {"other product declares", {}, {"vexon"}, {{"vexon-core", "18.0"}}, {"vexon-18.0"}},
        {"neither installed",
         {"mailer"},
         {"vexon"},
         {},
         {"vexon-18.0", "mailer-2.0", "mailer-2.1"}},
        {"no conflict",
         {},
         {},
         {{"vexon-core", "18.0"}},
         {"vexon-18.0", "mailer-2.0", "mailer-2.1"}},
    };
    for (const ConflictCase& c : cases) {
        restart(c.installed);
        // Set in every row, even to an empty list, because the products outlive restart and would
        // keep the declarations of the row before.
        vexon->incompatible_with = c.vexonConflicts;
        mailer->incompatible_with = c.mailerConflicts;
        offer(vexon, "18.0");
        offer(mailer, "2.0");
        offer(mailer, "2.1");
        rate();
        manager->removeNotActualReleases();
        EXPECT_EQ(c.kept, ids()) << c.what;
        // In this table one kept release means that the conflict dropped mailer, so just those
        // rows must show the reason in the log. The line is written at debug level, which SetUp
        // switches on.
        if (c.kept.size() == 1) {
            EXPECT_NE(std::string::npos,
                      log.text().find("DEBUG: drop mailer-2.1 because version 18.0 of "
                                      "conflicting product 'vexon' is already installed."))
                << c.what << "\n"
                << log.text();
        }
    }
}

TEST_F(BuildManagerPruningTest, AnInstalledProductNoLongerOfferedStillConflicts) {
    restart({{"vexon-core", "17.0"}});
    vexon->incompatible_with = {"mailer"};
    offer(vexon, "18.0", "", "17.5");  // too new for 17.0: not offered
    offer(mailer, "2.0");
    rate();
    manager->removeNotActualReleases();
    // Both are gone for different reasons: vexon 18.0 accepts upgrades from 17.5 and 17.0 is
    // installed, while mailer conflicts with the installed vexon although no vexon release is left
    // to offer.
    EXPECT_EQ(strings_t(), ids());
}

TEST_F(BuildManagerPruningTest, AnInstalledProductSetAsideStillConflicts) {
    restart({{"vexon-core", "17.0"}});
    mailer->incompatible_with = {"vexon"};
    // A beta release promoted to stable matches the tier by its promoted tag alone, so the filter
    // sets it aside. The untagged mailer release counts as stable and stays in the main list.
    offer(vexon, "17.5", "beta")->setPromotedTags("stable");
    offer(mailer, "2.0");
    rate();
    manager->cropReleasesByTags({"stable"}, {});
    ASSERT_EQ(strings_t({"vexon-17.5", "mailer-2.0"}), ids(true)) << "vexon set aside";
    // Runs after the filter on purpose: the conflict has to be found through a product whose sole
    // release is no longer in the main list.
    manager->removeNotActualReleases();
    EXPECT_EQ(strings_t(), ids());
    EXPECT_EQ(strings_t({"vexon-17.5"}), ids(true)) << "the set-aside list is not pruned";
}

struct HiddenCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> installed;
    strings_t kept;
};

TEST_F(BuildManagerPruningTest, HidesAHiddenProductOnlyFromCleanInstallation) {
    const std::vector<HiddenCase> cases = {
        {"hidden product installed", {{"vexon-core", "17.0"}}, {"vexon-18.0", "mailer-2.0"}},
        {"hidden product not installed", {}, {"mailer-2.0"}},
    };
    // Once is enough for both rows, as restart leaves the products alone.
    vexon->hidden_to_install = true;
    for (const HiddenCase& c : cases) {
        restart(c.installed);
        offer(vexon, "18.0");
        offer(mailer, "2.0");
        rate();
        manager->removeNotActualReleases();
        // Needs the rating to know what is installed. With vexon-core 17.0 present, 18.0 is an
        // upgrade and stays; with nothing installed it would be a clean installation and is
        // removed.
        manager->removeReleasesHiddenForCleanInstall();
        EXPECT_EQ(c.kept, ids()) << c.what;
    }
}

TEST_F(BuildManagerPruningTest, HidingBeforeTheRatingIsAnInternalError) {
    // No rate() here, so the release has no calculated state when the hiding asks for it.
    offer(vexon, "18.0");
    const error e = thrownError([&] { manager->removeReleasesHiddenForCleanInstall(); });
    EXPECT_NE(std::string::npos, e.message().find("installer/catalogue/BuildManagerPruning"))
        << e.message();
}

TEST_F(BuildManagerPruningTest, RemovesOneReleaseAndNothingWhenItsOwnerIsGone) {
    offer(vexon, "18.0");
    auto second = offer(vexon, "18.1");
    // The release made in the block below has no other owner, so at the closing brace it is
    // destroyed and this pointer is expired when it is passed on.
    boost::weak_ptr<Release> gone;
    {
        auto temporary = fixtures::release(mailer, "1.0");
        gone = temporary;
    }
    manager->removeRelease(gone);
    // Unlike the expired pointer, this one is alive during the call, since the temporary lasts to
    // the end of the statement. The release was never added, so the list stays as it was.
    manager->removeRelease(fixtures::release(mailer, "1.0"));
    EXPECT_EQ(strings_t({"vexon-18.0", "vexon-18.1"}), ids());
    manager->removeRelease(second);
    EXPECT_EQ(strings_t({"vexon-18.0"}), ids());
}

struct TierCase {
    const char* what;
    /// Releases 1.0, 2.0, 3.0 of one product: tags and promoted tags; a
    /// release with empty tags and promoted "-" is left out.
    std::vector<std::pair<std::string, std::string>> releases;
    // Tiers asked for; an empty list switches the filter off.
    strings_t tiers;
    // Ids that stay whatever their tier.
    strings_t keep;
    // Version of the installed vexon, or empty for none.
    std::string installed;
    // Expected main list. The next field holds the releases expected to be set aside; a release in
    // neither list was dropped.
    strings_t main;
    strings_t setAside;
};

TEST_F(BuildManagerPruningTest, TierFilterKeepsTheNewestReleaseOfEachTier) {
    // In the first row 1.0 is stable and the untagged 2.0 counts as stable, so 2.0 is the newest
    // of the tier and stays, while 1.0 and the beta 3.0 go. In the row about claiming, 1.0 is kept
    // for stable and its promoted beta does not fill the beta tier, so 3.0, promoted to beta, is
    // still set aside.
    const std::vector<TierCase> cases = {
        {"the newest of the tier, an untagged release counting as stable",
         {{"stable", ""}, {"", ""}, {"beta", ""}},
         {"stable"},
         {},
         "",
         {"vexon-2.0"},
         {}},
        {"promoted after a match",
         {{"stable", ""}, {"", ""}, {"beta", "stable"}},
         {"stable"},
         {},
         "",
         {"vexon-2.0"},
         {}},
        {"no tags counts as stable",
         {{"", "-"}, {"", ""}, {"beta", "stable"}},
         {"stable"},
         {},
         "",
         {"vexon-2.0"},
         {}},
        {"promoted alone is set aside",
         {{"", "-"}, {"", "-"}, {"beta", "stable"}},
         {"stable"},
         {},
         "",
         {},
         {"vexon-3.0"}},
        {"a release kept by its tier claims none of its promoted tags",
         {{"stable", "beta"}, {"", "-"}, {"alpha", "beta"}},
         {"stable", "beta"},
         {},
         "",
         {"vexon-1.0"},
         {"vexon-3.0"}},
        {"kept by id",
         {{"stable", ""}, {"", ""}, {"beta", ""}},
         {"stable"},
         {"vexon-3.0"},
         "",
         {"vexon-2.0", "vexon-3.0"},
         {}},
        {"current stays beside the newest of the tier",
         {{"stable", ""}, {"", ""}, {"beta", ""}},
         {"stable"},
         {},
         "1.0",
         {"vexon-1.0", "vexon-2.0"},
         {}},
        {"two tiers, each by its newest release",
         {{"stable", ""}, {"beta", ""}, {"beta", ""}},
         {"beta", "stable"},
         {},
         "",
         {"vexon-1.0", "vexon-3.0"},
         {}},
        {"no tiers",
         {{"stable", ""}, {"", ""}, {"beta", ""}},
         {},
         {},
         "",
         {"vexon-1.0", "vexon-2.0", "vexon-3.0"},
         {}},
    };
    for (const TierCase& c : cases) {
        restart(c.installed.empty() ? std::vector<std::pair<std::string, std::string>>{}
                                    : std::vector<std::pair<std::string, std::string>>{
                                          {"vexon-core", c.installed}});
        for (size_t i = 0; i < c.releases.size(); ++i) {
            // The version comes from the position, so a skipped entry does not renumber the rest:
            // in the row "promoted alone is set aside" just index 2 is offered, as 3.0.
            if (c.releases[i].second == "-") continue;
            auto made = offer(vexon, std::to_string(i + 1) + ".0", c.releases[i].first);
            if (!c.releases[i].second.empty()) made->setPromotedTags(c.releases[i].second);
        }
        rate();
        manager->cropReleasesByTags(c.tiers, c.keep);
        EXPECT_EQ(c.main, ids()) << c.what;
        strings_t setAside = ids(true);
        // The set-aside releases come first, so cutting as many from the end as the main list
        // holds leaves just them. For the list {3.0, 1.0} with 1.0 in the main list, the size goes
        // from 2 to 1 and 3.0 remains.
        setAside.resize(setAside.size() - ids().size());
        EXPECT_EQ(c.setAside, setAside) << c.what;
    }
}

TEST_F(BuildManagerPruningTest, TierFilterRecordsTheMatchedTierAndAnEmptyListKeepsTheSetAside) {
    // The capital letter is deliberate input: the tier "beta" must match it, and the recorded tag
    // is the lower-case one.
    auto matched = offer(vexon, "1.0", "Beta");
    auto kept = offer(vexon, "2.0", "stable");
    // An old value, which the filter must replace once the release matches a tier.
    kept->kept_by_tag = "earlier";
    offer(vexon, "3.0", "rc")->setPromotedTags("stable");
    rate();
    manager->cropReleasesByTags({"stable", "beta"}, {"vexon-2.0"});
    EXPECT_EQ("beta", matched->kept_by_tag);
    EXPECT_EQ("stable", kept->kept_by_tag);
    // Now 2.0 matches no tier and survives through its id, so the filter leaves the tag from the
    // first call in place.
    manager->cropReleasesByTags({"beta"}, {"vexon-2.0"});
    EXPECT_EQ("stable", kept->kept_by_tag) << "kept by id, not by a tier";
    EXPECT_EQ(strings_t({"vexon-1.0", "vexon-2.0"}), ids());

    manager.reset(new BuildManager);
    // Promoted to stable, this one is set aside by the first call below, while 2.0 matches nothing
    // and is dropped. The second call, with no tiers, must leave the set-aside list as it is.
    offer(vexon, "1.0", "beta")->setPromotedTags("stable");
    offer(vexon, "2.0", "beta");
    rate();
    manager->cropReleasesByTags({"stable"}, {});
    manager->cropReleasesByTags({}, {});
    EXPECT_EQ(strings_t({"vexon-1.0"}), ids(true));
}

struct NoticeCase {
    const char* what;
    strings_t tiers;
    // Version of the installed demo product, or empty for none.
    std::string installed;
    strings_t notices;
};

TEST_F(BuildManagerPruningTest, NoticesAnUpgradeThatTheCatalogueBlocks) {
    const std::string notice =
        "You can upgrade Demo 17.0 only to Demo 17.8 or earlier. If you want to upgrade to the "
        "latest version, refer to the following article: https://kb.example.com/42";
    // The product offers 17.8, open to upgrades from 17.0, and 18.0, open from 17.5. From 17.0 the
    // newest release is out of reach and 17.8 is the best that can be had, hence the notice; from
    // 17.5 the way to 18.0 is open and there is none. Tiers that match no release, or no installed
    // product, give no notice either.
    const std::vector<NoticeCase> cases = {
        {"blocked upgrade", {"stable", "beta"}, "17.0", {notice}},
        {"tiers of none of the releases", {"rc"}, "17.0", {}},
        {"upgrade allowed", {"stable", "beta"}, "17.5", {}},
        {"not installed", {"stable", "beta"}, "", {}},
    };
    auto demo = fixtures::product("demo", "Demo");
    demo->kb_article_upgrade_from_not_supported_versions = "https://kb.example.com/42";
    for (const NoticeCase& c : cases) {
        restart(c.installed.empty()
                    ? std::vector<std::pair<std::string, std::string>>{}
                    : std::vector<std::pair<std::string, std::string>>{{"demo-core", c.installed}});
        offer(demo, "17.8", "beta", "17.0");
        offer(demo, "18.0", "stable", "17.5");
        rate();
        // Comes after the rating and before any pruning, which would drop the very release that
        // the notice is about.
        manager->checkUpgradeFromNotSupportedVersions(c.tiers, fixtures::debian());
        EXPECT_EQ(c.notices, manager->getBlockingNotices()) << c.what;
    }
}

// A wizard's catalogue: the notice speaks of 18.0, which the pruning then
// drops (17.0 may not upgrade to it); the hidden product is not offered for
// a clean installation and the tier keeps the newest of its releases.
TEST_F(BuildManagerPruningTest, AWizardsCatalogueNoticesWhatItsPruningThenDrops) {
    restart({{"demo-core", "17.0"}});
    auto demo = fixtures::product("demo", "Demo");
    demo->kb_article_upgrade_from_not_supported_versions = "https://kb.example.com/42";
    mailer->hidden_to_install = true;
    offer(demo, "17.7", "stable", "17.0");
    offer(demo, "17.8", "stable", "17.0");
    offer(demo, "18.0", "stable", "17.5");
    offer(mailer, "2.0", "stable");
    // There is no rate() before this call, as the preparation does the rating itself. Of the demo
    // releases open to 17.0, 17.7 gives way to the newer 17.8 in the same tier.
    manager->prepareForWizard(*repository, {"stable"}, {}, fixtures::debian());
    EXPECT_EQ(strings_t{"demo-17.8"}, ids());
    EXPECT_EQ(strings_t{"You can upgrade Demo 17.0 only to Demo 17.8 or earlier. If you want to "
                        "upgrade to the latest version, refer to the following article: "
                        "https://kb.example.com/42"},
              manager->getBlockingNotices());
}

TEST_F(BuildManagerPruningTest, NoticesASystemNoLongerSupported) {
    restart({{"vexon-core", "18.0"}});
    offer(vexon, "18.0");
    rate();
    // The system is passed to the check directly, so this notice depends on the name and version
    // given here and not on the system used for the rating.
    const Opsys core("Windows-server-core", "Microsoft", "6.1", "x86_64", "");
    manager->checkUpgradeFromNotSupportedVersions({"stable"}, core);
    // Stops the test when the count is wrong, as the next check reads element 0.
    ASSERT_EQ(1u, manager->getBlockingNotices().size());
    // The expected text is looked up by its key, so a change of wording in the messages does not
    // break the test.
    EXPECT_EQ(Messages().get("os_win2008r2_not_supported_product_installed"),
              manager->getBlockingNotices()[0]);
    manager->checkUpgradeFromNotSupportedVersions({"stable"}, fixtures::debian());
    EXPECT_EQ(strings_t(), manager->getBlockingNotices()) << "the notices are replaced";
}

}  // namespace
