/*
 * Checks the records a product catalogue is built from: tag sets, the hide-tags mask, add-on
 * compatibility ranges, builds and releases. The tests are mostly tables of input and expected
 * result, with a label streamed into the checks so that a failure names its row. Small factories
 * make a release whose product carries just an id, which is enough for the range and ownership
 * tests. Error paths run through thrownError and expectCodes, which compare the error's codes. Two
 * tests touch process-wide state, the locale and the log level; the locale is put back by a guard
 * object.
 */
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <clocale>
#include <locale>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "installer/catalogue/Addon.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/catalogue/TagSet.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/ThrownError.h"

// The names of this file are its own when it is compiled merged with others.
namespace catalogue_records_test {
namespace {

boost::shared_ptr<Product> product(const std::string& id) {
    auto p = boost::make_shared<Product>();
    p->id = id;
    return p;
}

// The last two version texts are the upgrade_allowed_from and nokeyupdate_from arguments. Both
// must be valid versions, as the constructor throws on an empty one; their values play no part in
// the tests that use this helper.
boost::shared_ptr<Release> release(const std::string& productId, const std::string& version,
                                   const std::string& name = "Release") {
    return boost::make_shared<Release>(product(productId), "rel-" + version, name, "", version,
                                       "0.1", "0.1.2");
}

// ---------------------------------------------------------------- tiers

struct TagCase {
    const char* attribute;  // nullptr: attribute absent
    // Passed to the TagSet constructor; it decides what a set holds before any assign.
    bool emptyMeansStable;
    std::vector<const char*> members;
    std::vector<const char*> nonMembers;
    const char* text;
};

// Tags are split at commas, trimmed, lower-cased, stored once each and printed in sorted order. So
// "STABLE, BETA ,stable" becomes "beta,stable", and "a,,b" becomes ",a,b" because the empty tag
// between the commas is kept and sorts first. Spaces inside a tag stay: "early access" does not
// match "earlyaccess". The argument of contains is normalized too, which is why " STABLE " is
// found.
TEST(TagSetTest, MembershipAndText) {
    const TagCase cases[] = {
        {nullptr, true, {"stable", " STABLE ", "Stable"}, {"beta", ""}, "stable"},
        {"", true, {""}, {"stable"}, ""},
        {"STABLE, BETA ,stable", true, {"stable", "beta", "Beta"}, {"", "release"}, "beta,stable"},
        {"a,,b", true, {"a", "", "b"}, {"stable"}, ",a,b"},
        {"early access", true, {"Early Access"}, {"earlyaccess", "early"}, "early access"},
        {nullptr, false, {}, {"stable", ""}, ""},
        {"", false, {""}, {"stable"}, ""},
        {"Current", false, {"current"}, {"stable"}, "current"},
    };
    for (const TagCase& c : cases) {
        const std::string label = std::string("tags=") + (c.attribute ? c.attribute : "(absent)") +
                                  (c.emptyMeansStable ? " stable-default" : "");
        TagSet set(c.emptyMeansStable);
        // An absent attribute must not be turned into assign(""). Without the call the set keeps
        // its default, "stable" if the flag is set; with an empty text it holds one empty tag and
        // "stable" is gone. The text form is "" both for that set and for one without tags, so the
        // membership lists have to tell them apart.
        if (c.attribute) set.assign(c.attribute);
        for (const char* tag : c.members) EXPECT_TRUE(set.contains(tag)) << label << " " << tag;
        for (const char* tag : c.nonMembers) EXPECT_FALSE(set.contains(tag)) << label << " " << tag;
        EXPECT_EQ(c.text, set.toString()) << label;
    }
}

TEST(TagSetTest, AssignReplaces) {
    TagSet set(true);
    set.assign("stable");
    set.assign("beta");
    EXPECT_FALSE(set.contains("stable"));
    EXPECT_TRUE(set.contains("beta"));
    // The first assign replaces the default and the second replaces the first, so one tag is left
    // rather than two.
    EXPECT_EQ(1u, set.tags.size());
}

/// Makes a locale the global one of C++ and of the C library for its
/// lifetime; then the locales from before are back, also for the tests that
/// run after this one in the same process.
class GlobalLocale {
  public:
    explicit GlobalLocale(const std::locale& locale)
        // The C library's locale is read first: making a named locale global
        // changes it too.
        : previousC_(std::setlocale(LC_ALL, nullptr)), previous_(std::locale::global(locale)) {
        std::setlocale(LC_ALL, locale.name().c_str());
    }
    ~GlobalLocale() {
        // The order matters here as well: making a named C++ locale global also changes the C
        // library's, so the exact C setting is restored last.
        std::locale::global(previous_);
        std::setlocale(LC_ALL, previousC_.c_str());
    }
    // A copy would restore the old locales a second time, possibly while another guard is still in
    // force.
    GlobalLocale(const GlobalLocale&) = delete;
    GlobalLocale& operator=(const GlobalLocale&) = delete;

  private:
    // Must stay declared before previous_: members are initialized in the order of declaration,
    // and initializing previous_ switches the locale. It is a string of its own because a later
    // setlocale call may overwrite the text that setlocale returned.
    const std::string previousC_;
    const std::locale previous_;
};

// Case folding must not follow the locale: under a Turkish locale a locale
// lower-casing turns "I" into a dotless i, and "BETA-II" would no longer
// find "beta-ii".
TEST(TagSetTest, FoldsAsciiOnlyUnderTurkishLocale) {
    // Spellings of the same locale differ between systems, so they are tried in turn until one can
    // be constructed; std::locale throws std::runtime_error for a name it does not know.
    const char* names[] = {"tr_TR.UTF-8", "tr_TR.utf8", "tr_TR.ISO-8859-9", "tr_TR"};
    std::locale turkish;
    bool found = false;
    for (const char* name : names) {
        try {
            turkish = std::locale(name);
            found = true;
            break;
        } catch (const std::runtime_error&) {
        }
    }
    if (!found) GTEST_SKIP() << "no Turkish locale on this machine (make deps generates it)";
    const std::string before = std::setlocale(LC_ALL, nullptr);
    bool hasBeta, hasCapital;
    std::string normal;
    {
        // The guard lives only in this block. Results are kept in the variables outside it, so the
        // checks and their output run under the usual locale, and the first check can see whether
        // that locale really came back.
        const GlobalLocale guard(turkish);
        TagSet set(true);
        set.assign("BETA-II, STABLE");
        hasBeta = set.contains("beta-ii");
        hasCapital = set.contains("BETA-II");
        normal = TagSet::normalize(" INTERNAL ");
    }
    EXPECT_EQ(before, std::setlocale(LC_ALL, nullptr)) << "the C library's locale was left changed";
    EXPECT_TRUE(hasBeta);
    EXPECT_TRUE(hasCapital);
    EXPECT_EQ("internal", normal);
}

// Bits of the recognized words are or-ed together: "cli" alone gives 1 and "cli,web" gives 3. An
// unknown word adds no bit but logs a line, and words are case-sensitive, so "CLI" yields 0 and
// one line. Empty words are logged as well, except when the whole text is empty: "," has one on
// each side and logs two, "cli,,bogus" logs two and still gives 1.
TEST(HideTagsTest, MaskAndLoggedWords) {
    TempDir dir;
    TestLog log(dir.path() + "/log");
    Log::file_level = Log::DEBUG;
    const struct {
        const char* text;
        int mask;
        int unrecognized;  // "Unrecognized control word" lines
    } cases[] = {
        {"", 0, 0},
        {"cli,web", 3, 0},
        {"cli, web", 3, 1},
        {"CLI", 0, 1},
        {"none", 0, 0},
        {"interactive query", 7, 0},
        {"all", 15, 0},
        {"filtered,nonfiltered", 768, 0},
        {"autoassigned", 1024, 0},
        {"inanycase other", 1800, 0},
        {"cli,,bogus", 1, 2},
        {",", 0, 2},
    };
    for (const auto& c : cases) {
        // Starts the log afresh so that the count below covers this row only.
        log.restart();
        EXPECT_EQ(c.mask, BuildManager::parseHideTags(c.text)) << "'" << c.text << "'";
        const std::string text = log.text();
        int count = 0;
        // Continuing one character after a hit is enough, as the phrase cannot overlap itself.
        for (std::string::size_type at = text.find("Unrecognized control word");
             at != std::string::npos; at = text.find("Unrecognized control word", at + 1)) {
            ++count;
        }
        EXPECT_EQ(c.unrecognized, count) << "'" << c.text << "'\n" << text;
    }
}

// ---------------------------------------------------------------- add-ons

TEST(AddonTest, ApplicableTo) {
    // Both bounds are inclusive, and several ranges for one product add up: "vexon" matches at
    // 18.0.40 and 18.0.50, fails at 18.0.51 and matches again at 19.2 through the second range. A
    // range counts for its own product only, so 50.0 fits "other", while "third" has no range and
    // is simply not applicable.
    Addon addon("ext", "Extension", "1.0", false);
    addon.addCompatible("other", "1.0", "99.0");
    addon.addCompatible("vexon", "18.0.40", "18.0.50");
    addon.addCompatible("vexon", "19.0", "19.5");
    const struct {
        const char* product;
        const char* version;
        bool applicable;
    } cases[] = {
        {"vexon", "18.0.39", false}, {"vexon", "18.0.40", true},  {"vexon", "18.0.45", true},
        {"vexon", "18.0.50", true},  {"vexon", "18.0.51", false}, {"vexon", "19.2", true},
        {"vexon", "20.0", false},    {"other", "50.0", true},     {"third", "18.0.45", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.applicable, addon.applicableTo(*release(c.product, c.version)))
            << c.product << " " << c.version;
    }
}

// An add-on with no range at all is different from one whose ranges do not match: applicableTo
// throws instead of returning false.
TEST(AddonTest, WithoutRangesIsAnInternalError) {
    Addon addon("ext", "Extension", "1.0", false);
    const error e = thrownError([&] { addon.applicableTo(*release("vexon", "1.0")); });
    expectCodes(e, 3, 1, 1, 3);
    EXPECT_NE(std::string::npos, e.message().find("installer/catalogue/Addon")) << e.message();
}

TEST(AddonTest, BadBoundAddsContextAndAppendsNothing) {
    Addon addon("ext", "Extension", "1.0", false);
    const error e = thrownError([&] { addon.addCompatible("vexon", "", "2.0"); });
    // Both bounds have to be parsed before the range is stored, otherwise a half-valid range would
    // remain after the throw.
    EXPECT_EQ(0u, addon.compatible.size());
    // Position 0 means the context is put in front of the original message. The two spaces after
    // "from" surround the empty lower bound.
    EXPECT_EQ(0u, e.message().find("Wrong addon's compat info: vexon  from  to 2.0\n"))
        << e.message();
    expectCodes(e, 1, 1, 1, 3);  // the codes of the version error stay
}

// ---------------------------------------------------------------- builds

TEST(BuildTest, TextFormsAndDeprecated) {
    // The environment and the config file show up in the text only when they are not empty.
    // Deprecated is an exact comparison with "true": "TRUE", "yes", "1" and " true" all leave the
    // build not deprecated.
    const struct {
        const char* environment;
        const char* config;
        const char* deprecated;
        const char* text;
        bool isDeprecated;
    } cases[] = {
        {"", "", "", "build for Linux Debian 12 x86_64", false},
        {"vb", "", "true", "build for Linux Debian 12 x86_64 under vb", true},
        {"", "dir/deb12.build.inf3", "TRUE",
         "build for Linux Debian 12 x86_64 (dir/deb12.build.inf3)", false},
        {"vb", "x.build.inf3", "yes", "build for Linux Debian 12 x86_64 under vb (x.build.inf3)",
         false},
        {"", "", "1", "build for Linux Debian 12 x86_64", false},
        {"", "", " true", "build for Linux Debian 12 x86_64", false},
    };
    for (const auto& c : cases) {
        Build build(boost::shared_ptr<Release>(), "Linux", "Debian", "12", "x86_64", "",
                    c.environment, c.config, c.deprecated);
        EXPECT_EQ(c.text, build.toString());
        EXPECT_EQ(c.isDeprecated, build.deprecated) << "deprecated='" << c.deprecated << "'";
    }
}

// The release owns its builds; a build only points back. Dropping the last
// outside reference to a release frees it together with its builds.
TEST(BuildTest, ReleaseAndBuildsDoNotKeepEachOtherAlive) {
    auto rel = release("vexon", "18.0");
    auto build = boost::make_shared<Build>(rel, "Linux", "Debian", "12", "x86_64", "", "",
                                           "b.build.inf3", "");
    rel->addBuild(build);
    EXPECT_EQ(rel, build->getRelease());
    boost::weak_ptr<Release> watchRelease = rel;
    boost::weak_ptr<Build> watchBuild = build;
    // Leaves the release as the build's remaining owner. If the build held a shared pointer back,
    // the two would form a cycle and both weak pointers would still be alive after the next line.
    build.reset();
    rel.reset();
    EXPECT_TRUE(watchRelease.expired());
    EXPECT_TRUE(watchBuild.expired());
}

TEST(BuildTest, AddonBuildHasNoReleaseUntilAttached) {
    Build build(boost::shared_ptr<Release>(), "Linux", "Debian", "12", "x86_64", "", "", "", "");
    EXPECT_FALSE(build.getRelease());
    auto rel = release("vexon", "18.0");
    build.setParent(rel);
    EXPECT_EQ(rel, build.getRelease());
}

// One field at a time is left empty while the other two are "1.0", so the error can come from that
// field alone. The codes are the same as for a bad add-on bound, and the field name labels a
// failure.
TEST(ReleaseTest, InvalidVersionTextFailsConstruction) {
    for (const char* field : {"version", "upgrade_allowed_from", "nokeyupdate_from"}) {
        const std::string f = field;
        const error e = thrownError([&] {
            Release r(product("vexon"), "id", "name", "", f == "version" ? "" : "1.0",
                      f == "upgrade_allowed_from" ? "" : "1.0",
                      f == "nokeyupdate_from" ? "" : "1.0");
        });
        expectCodes(e, 1, 1, 1, 3, field);
    }
}

}  // namespace
}  // namespace catalogue_records_test
