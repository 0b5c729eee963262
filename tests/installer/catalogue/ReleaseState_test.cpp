// Rating releases against the installed packages: installed version, state,
// update mode and their words, tier text and visibility.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/base/error.h"
#include "installer/catalogue/BuildManager.h"
#include "tests/installer/catalogue/ReleaseFixtures.h"
#include "tests/support/ThrownError.h"

// The names of this file are its own when it is compiled merged with others.
namespace release_state_test {
namespace {

using fixtures::debian;
using Installed = std::vector<std::pair<std::string, std::string>>;

/// Key packages: the first group has two alternatives, the second one.
boost::shared_ptr<Product> vexon() {
    // Each call makes a new product. Releases made by separate calls therefore share the id but
    // not the object, and a change to the product of one does not reach the others.
    return fixtures::product("vexon", "Vexon",
                             {{"vexon-core", "vexon-core-legacy"}, {"vexon-panel"}});
}

// One row of the rating table: the packages installed, the release to rate and the line that
// rating() must give.
struct RatingCase {
    const char* what;
    Installed installed;
    /// Version, upgrade_allowed_from and nokeyupdate_from of the release.
    std::vector<const char*> release;
    bool fitting;  // the release has a build for the system
    /// What the rating gives, as rating() writes it.
    const char* expected;
};

/// "installed=<text> actual|not-actual [current] mode=<n>", and for an
/// actual release the mode text and action.
std::string rating(const Release& rated) {
    // Call it after calculateState(): isActual() and isCurrent() throw for a release not yet
    // rated.
    std::string text =
        "installed=" + rated.installed_version + (rated.isActual() ? " actual" : " not-actual") +
        (rated.isCurrent() ? " current" : "") + " mode=" + std::to_string(rated.update_mode);
    // The mode text and action are asked of an actual release only, since for another one the mode
    // is 0 and asking throws.
    if (rated.isActual()) text += " " + rated.getUpdateModeText() + "/" + rated.getUpdateAction();
    return text;
}

TEST(ReleaseState, RatesReleasesAgainstTheInstalledPackages) {
    // Version, lowest version that may be upgraded, and the version from which an update needs no
    // new key. An installed 17.0.1 is below 17.5 and refused, 17.8 is a major upgrade (mode 3),
    // 18.0 a minor one (mode 2) and 18.0.5 up to date (mode 4).
    const std::vector<const char*> r1805 = {"18.0.5", "17.5", "18.0"};
    // The rows also fix how the installed version is found. The first group decides when one of
    // its packages is installed, and the later group is asked only when none is. The release part
    // is dropped, so 18.0.5-3 counts as 18.0.5, but an epoch stays: 1:17.8 ranks above 18.0.5, and
    // the release counts as too old. Being current does not depend on a fitting build, being
    // actual does.
    const std::vector<RatingCase> cases = {
        {"nothing installed", {}, r1805, true, "installed= actual mode=1 install/install"},
        {"too old",
         {{"vexon-core", "18.0.2"}},
         {"18.0.1", "17.5", "18.0"},
         true,
         "installed=18.0.2 not-actual mode=0"},
        {"too new", {{"vexon-core", "17.0.1"}}, r1805, true, "installed=17.0.1 not-actual mode=0"},
        {"major upgrade below nokeyupdate_from",
         {{"vexon-core", "17.8"}},
         r1805,
         true,
         "installed=17.8 actual mode=3 upgrade/upgrade"},
        {"minor upgrade from exactly nokeyupdate_from",
         {{"vexon-core", "18.0"}},
         r1805,
         true,
         "installed=18.0 actual mode=2 update/upgrade"},
        {"minor upgrade, nokeyupdate_from left out",
         {{"vexon-core", "17.8"}},
         {"18.0.5", "17.5", "0.1.2"},
         true,
         "installed=17.8 actual mode=2 update/upgrade"},
        {"up to date",
         {{"vexon-core", "18.0.5"}},
         r1805,
         true,
         "installed=18.0.5 actual current mode=4 up2date/up2date"},
        {"installed, no build for this system",
         {{"vexon-core", "18.0.5"}},
         r1805,
         false,
         "installed=18.0.5 not-actual current mode=0"},
        {"nothing installed, no build", {}, r1805, false, "installed= not-actual mode=0"},
        {"the first group decides over a newer later group",
         {{"vexon-panel", "18.0.5"}, {"vexon-core", "17.8"}},
         r1805,
         true,
         "installed=17.8 actual mode=3 upgrade/upgrade"},
        {"an alternative of the first group",
         {{"vexon-core-legacy", "17.9"}},
         r1805,
         true,
         "installed=17.9 actual mode=3 upgrade/upgrade"},
        {"only a later group installed",
         {{"vexon-panel", "18.0.5"}},
         r1805,
         true,
         "installed=18.0.5 actual current mode=4 up2date/up2date"},
        {"the version without its release",
         {{"vexon-core", "18.0.5-3"}},
         r1805,
         true,
         "installed=18.0.5 actual current mode=4 up2date/up2date"},
        {"an epoch is kept",
         {{"vexon-core", "1:17.8-2"}},
         r1805,
         true,
         "installed=1:17.8 not-actual mode=0"},
    };
    for (const RatingCase& c : cases) {
        Repository repository;
        fixtures::install(repository, c.installed);
        auto rated = fixtures::release(vexon(), c.release[0], c.release[1], c.release[2]);
        // A build for Debian 11 does not fit the 12.4 of debian(), so the release has a build but
        // none for this system.
        fixtures::addBuild(rated, c.fitting ? "12" : "11");
        rated->calculateState(repository, debian());
        EXPECT_EQ(c.expected, rating(*rated)) << c.what;
        // The mode of a release that is not actual may not be read as 0 by mistake: the question
        // itself must throw.
        if (!rated->isActual())
            expectCodes(thrownError([&] { rated->getUpdateMode(); }), 3, 1, 1, 3, c.what);
    }
}

TEST(ReleaseState, CountsOnlyInstalledPackagesNotRegisteredBuildPackages) {
    Repository repository;
    // A loader registered the build's own key package; nothing is installed.
    std::unique_ptr<Package> offered = Package::create("vexon-core", "18.0.5", "vexon-core.rpm");
    // The type is what sets this package apart from an installed one. Its name and version are
    // those of the release, so if it were counted, the rating would be up to date instead of
    // install.
    offered->setType(Package::BUILD);
    repository.adoptPackage(std::move(offered), nullptr);
    auto rated = fixtures::release(vexon(), "18.0.5", "17.5", "18.0");
    fixtures::addBuild(rated, "12");
    rated->calculateState(repository, debian());
    EXPECT_EQ("", rated->installed_version);
    EXPECT_EQ(Release::MODE_INSTALL, rated->getUpdateMode());
}

TEST(ReleaseState, AReleaseThatStopsBeingActualLosesItsUpdateMode) {
    // The same release is rated twice, first against an empty repository and then against one with
    // a newer version. The first rating leaves mode 1, which the second has to reset to 0 and not
    // just leave in place.
    Repository before;
    auto rated = fixtures::release(vexon(), "18.0.5", "17.5", "18.0");
    fixtures::addBuild(rated, "12");
    rated->calculateState(before, debian());
    ASSERT_EQ(Release::MODE_INSTALL, rated->getUpdateMode());

    // After an installation of a newer version the release is too old.
    Repository after;
    // 18.0.7 is above the 18.0.5 of the release, so there is nothing left for it to update.
    fixtures::install(after, {{"vexon-core", "18.0.7"}});
    rated->calculateState(after, debian());
    EXPECT_FALSE(rated->isActual());
    EXPECT_EQ(Release::MODE_NOT_CALCULATED, rated->update_mode);
    const error e = thrownError([&] { rated->getUpdateModeText(); });
    EXPECT_EQ("release Vexon 18.0.5: update mode is not calculated.", e.lines.front());
}

TEST(ReleaseState, RefusesQuestionsBeforeTheCheck) {
    // The release is deliberately not rated. Both questions must throw, because a plain false
    // would look like an answer.
    auto rated = fixtures::release(vexon(), "18.0.5");
    for (const auto& ask : std::vector<std::function<void()>>{[&] { rated->isActual(); },
                                                              [&] { rated->isCurrent(); }}) {
        const error e = thrownError(ask);
        expectCodes(e, 3, 1, 1, 3);
        EXPECT_EQ("release Vexon 18.0.5 installation state not checked yet", e.lines.front());
    }
    // The mode is set directly to a value outside those a rating gives. The question about the
    // action checks the mode itself, so the message names the value 7 and not the absent rating.
    rated->update_mode = 7;
    const error e = thrownError([&] { rated->getUpdateAction(); });
    EXPECT_EQ("release Vexon 18.0.5: update mode have invalid value: 7", e.lines.front());
}

TEST(ReleaseState, NotesComponentsOfTheCurrentReleaseOnly) {
    Repository repository;
    fixtures::install(repository, {{"vexon-core", "18.0.5"}});
    // The first release is the installed version, the second an upgrade from it. Both get the same
    // notes below, and only the first may keep them.
    auto current = fixtures::release(vexon(), "18.0.5", "17.5");
    auto newer = fixtures::release(vexon(), "18.0.6", "17.5");
    for (const auto& r : {current, newer}) {
        fixtures::addBuild(r, "12");
        r->caution = "Back up first.";
        // The rating comes before the notes, since whether a release keeps them depends on its
        // being the current one.
        r->calculateState(repository, debian());
        r->noteComponentUpgrade();
        r->addNotInstalledComponent("mail");
    }
    EXPECT_TRUE(current->hasComponentUpgrades());
    // The packages of the release itself are up to date, so without the note the text and the
    // action would both be "up2date".
    EXPECT_EQ("update", current->getUpdateModeText()) << "up to date but a component upgrades";
    EXPECT_EQ("update", current->getUpdateAction());
    EXPECT_EQ(std::vector<std::string>{"mail"}, current->not_installed_components);
    // The caution was set on both releases. The installed one no longer shows it, while the newer
    // one still does.
    EXPECT_EQ("", current->getCaution());

    EXPECT_FALSE(newer->hasComponentUpgrades());
    EXPECT_TRUE(newer->not_installed_components.empty());
    EXPECT_EQ("Back up first.", newer->getCaution());
}

TEST(ReleaseState, ShowsTheTierTextAndIncompatibility) {
    Repository repository;
    fixtures::install(repository, {{"vexon-core", "18.0.5"}});
    auto current = fixtures::release(vexon(), "18.0.5");
    auto beta = fixtures::release(vexon(), "18.0.6");
    auto kept = fixtures::release(vexon(), "18.0.7");
    auto plain = fixtures::release(vexon(), "18.0.8");
    // The current release also gets a tier, to show which wins: being installed comes before the
    // tier in the text.
    current->kept_by_tag = "beta";
    beta->setTags("Beta, testing");
    // Here the tier that kept the release differs from its own tag, and the text is the former,
    // "release". A release with neither tags nor such a tier, as plain is, reads "stable".
    kept->setTags("beta");
    kept->kept_by_tag = "release";
    for (const auto& r : {current, beta, kept, plain}) r->calculateState(repository, debian());
    EXPECT_EQ("currently installed", current->getTagsText());
    EXPECT_EQ("release", kept->getTagsText());
    EXPECT_EQ("stable", plain->getTagsText());
    // The list "Beta, testing" is split at the comma, and the blank after it does not belong to
    // the tag.
    EXPECT_TRUE(beta->tags.contains("testing"));

    auto other = fixtures::release(fixtures::product("mailer"), "2.0");
    // Incompatibility is declared by product id and holds in one direction: vexon names mailer,
    // but mailer does not name vexon, so the reverse question gives false.
    current->product->incompatible_with = {"mailer"};
    EXPECT_TRUE(current->isIncompatibleWith(*other));
    EXPECT_FALSE(other->isIncompatibleWith(*current));
}

// One question to isVisible(): the mask and tags of the release, the work mode and filter flag of
// the caller, and the answer.
struct VisibilityCase {
    const char* what;
    int hideMask;
    bool tagged;  // the release has a "tags" attribute
    int mask;     // the caller's work mode
    bool noFilter;
    bool visible;
};

TEST(ReleaseState, DecidesVisibilityByWorkModeAndFilter) {
    const int cli = BuildManager::HIDE_CLI;
    const int web = BuildManager::HIDE_WEB;
    // The mask of a release hides it only if it shares a work mode with the caller, and that bit
    // alone hides nothing. With a shared mode, 512 hides when noFilter is true and 256 when it is
    // false. 1024 hides an untagged release when noFilter is false, and tags lift that. The row
    // for another work mode sets all three, as 1792 is 256 + 512 + 1024, and stays visible because
    // cli and web do not meet. One shared mode is enough for a caller that gives both.
    const std::vector<VisibilityCase> cases = {
        {"cli only, no filter bits", cli, true, cli, true, true},
        {"cli only, no filter bits, filtered", cli, true, cli, false, true},
        {"nonfiltered, listing without tiers", cli | 512, true, cli, true, false},
        {"nonfiltered, listing with tiers", cli | 512, true, cli, false, true},
        {"filtered, listing with tiers", cli | 256, true, cli, false, false},
        {"filtered, listing without tiers", cli | 256, true, cli, true, true},
        {"autoassigned without tags", cli | 1024, false, cli, false, false},
        {"autoassigned with tags", cli | 1024, true, cli, false, true},
        {"in any case", cli | BuildManager::HIDE_INANYCASE, true, cli, true, false},
        {"another work mode", cli | 1792, false, web, true, true},
        {"combined caller mask", web | 512, true, cli | web, true, false},
    };
    // Nothing is installed during the table, so no release is current and the mask alone decides.
    Repository repository;
    for (const VisibilityCase& c : cases) {
        auto shown = fixtures::release(vexon(), "18.0.6");
        shown->hide_mask = c.hideMask;
        if (c.tagged) shown->setTags("stable");
        shown->calculateState(repository, debian());
        EXPECT_EQ(c.visible, shown->isVisible(c.mask, c.noFilter)) << c.what;
    }
    // The current release is always shown.
    fixtures::install(repository, {{"vexon-core", "18.0.6"}});
    auto current = fixtures::release(vexon(), "18.0.6");
    // This is the mask of the row "in any case", which is hidden with the same arguments. Only
    // being installed makes the difference, so that check has to come before the mask.
    current->hide_mask = cli | BuildManager::HIDE_INANYCASE;
    current->calculateState(repository, debian());
    EXPECT_TRUE(current->isVisible(cli, true));
}

}  // namespace
}  // namespace release_state_test
