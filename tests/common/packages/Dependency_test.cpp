/*
 * Checks how dependency texts are parsed, printed, copied and matched against provides, for
 * dependencies on a name with a version, for alternatives and for file paths. Most tests run a
 * table of inputs and expected results through one loop, and print the input on a failure so that
 * the row can be found. Dependencies built without an owner fall to one shared placeholder
 * package, while the tests about version order pass an RPM or a Debian package as owner, because
 * the owner decides how versions compare. Names go through one string pool that the tests share,
 * so equal names have equal addresses, and the pool's counters are checked as a lower bound or as
 * before against after.
 */
#include "common/packages/Dependency.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/Messages.h"
#include "common/base/StringPool.h"
#include "common/base/error.h"
#include "common/packages/DependencyAlternatives.h"
#include "common/packages/DependencyFile.h"
#include "common/packages/DependencyLogical.h"
#include "common/packages/Package.h"

// The names of this file are its own when it is compiled merged with others.
namespace dependency_test {
namespace {

typedef DependencyLogical L;

// The null owner leaves the dependency with the placeholder package, and the expected results
// below show that versions then compare in the RPM manner: "foo = 1.0" matches "foo = 1.0-5".
std::shared_ptr<DependencyLogical> logical(const std::string& text) {
    return std::make_shared<DependencyLogical>(text, nullptr);
}

// One text and what parsing it must give. The printed form can differ from the text, since
// parentheses and extra spaces go and operators take one spelling: "libfoo (<< 2)" prints as
// "libfoo < 2".
struct ParseCase {
    const char* text;
    const char* name;
    int relation;
    const char* version;  ///< text form, or null for none
    const char* printed;
};

// An operator counts only after at least one character of name. So "> 1" is a name as a whole,
// while in ">= 1" the ">" becomes the name and "=" the operator, which prints as "> = 1". A single
// "<" means strictly less in the bare form but less or equal inside parentheses: "foo < 1" gives
// LESS and "libfoo (< 2)" gives LESS_EQUAL.
TEST(DependencyLogicalTest, ParsesNamesRelationsAndVersions) {
    const ParseCase cases[] = {
        {"perl", "perl", L::NONE, nullptr, "perl"},
        {"libfoo >= 1.2-3", "libfoo", L::GREATER_EQUAL, "1.2-3", "libfoo >= 1.2-3"},
        {"name  >=  1.0", "name", L::GREATER_EQUAL, "1.0", "name >= 1.0"},
        {"a b", "a b", L::NONE, nullptr, "a b"},
        {"> 1", "> 1", L::NONE, nullptr, "> 1"},
        {">= 1", ">", L::EQUAL, "1", "> = 1"},
        {"foo = 1", "foo", L::EQUAL, "1", "foo = 1"},
        {"foo == 1", "foo", L::EQUAL, "1", "foo = 1"},
        {"foo < 1", "foo", L::LESS, "1", "foo < 1"},
        {"foo <= 1", "foo", L::LESS_EQUAL, "1", "foo <= 1"},
        {"foo > 1", "foo", L::GREATER, "1", "foo > 1"},
        {"foo >= 1", "foo", L::GREATER_EQUAL, "1", "foo >= 1"},
        // the operators as the Debian tools and rpm mean them
        {"foo << 1", "foo", L::LESS, "1", "foo < 1"},
        {"foo >> 1", "foo", L::GREATER, "1", "foo > 1"},
        {"foo =< 1", "foo", L::LESS_EQUAL, "1", "foo <= 1"},
        {"foo => 1", "foo", L::GREATER_EQUAL, "1", "foo >= 1"},
        // the Debian form with parentheses
        {"libfoo (>= 1.0)", "libfoo", L::GREATER_EQUAL, "1.0", "libfoo >= 1.0"},
        {"libfoo (= 1.0-2)", "libfoo", L::EQUAL, "1.0-2", "libfoo = 1.0-2"},
        {"libfoo (<< 2)", "libfoo", L::LESS, "2", "libfoo < 2"},
        {"libfoo (>> 2)", "libfoo", L::GREATER, "2", "libfoo > 2"},
        {"libfoo (<= 2)", "libfoo", L::LESS_EQUAL, "2", "libfoo <= 2"},
        {"libfoo (< 2)", "libfoo", L::LESS_EQUAL, "2", "libfoo <= 2"},
        {"libfoo (>=1.0)", "libfoo", L::GREATER_EQUAL, "1.0", "libfoo >= 1.0"},
        {"libfoo:any (>= 1:2.0~rc1)", "libfoo:any", L::GREATER_EQUAL, "1:2.0~rc1",
         "libfoo:any >= 1:2.0~rc1"},
        // rpm names with parentheses stay names
        {"perl(Carp) >= 1.50", "perl(Carp)", L::GREATER_EQUAL, "1.50", "perl(Carp) >= 1.50"},
        {"config(bash) = 5.1.8-6.el9", "config(bash)", L::EQUAL, "5.1.8-6.el9",
         "config(bash) = 5.1.8-6.el9"},
        {"rpmlib(PayloadIsXz) <= 5.2-1", "rpmlib(PayloadIsXz)", L::LESS_EQUAL, "5.2-1",
         "rpmlib(PayloadIsXz) <= 5.2-1"},
        {"(foo or bar)", "(foo or bar)", L::NONE, nullptr, "(foo or bar)"},
        {"libc.so.6(GLIBC_2.34)(64bit)", "libc.so.6(GLIBC_2.34)(64bit)", L::NONE, nullptr,
         "libc.so.6(GLIBC_2.34)(64bit)"},
        {"bash = 1:5.1-2", "bash", L::EQUAL, "1:5.1-2", "bash = 1:5.1-2"},
    };
    for (const ParseCase& c : cases) {
        const auto d = logical(c.text);
        EXPECT_STREQ(c.name, d->getInternedName()) << c.text;
        EXPECT_EQ(c.name, d->getName()) << c.text;
        EXPECT_EQ(c.relation, d->getRelation()) << c.text;
        EXPECT_EQ(c.version != nullptr, d->hasVersion()) << c.text;
        // getVersion() throws when there is no version, so a row that wrongly parsed without one
        // is reported by the check above and the loop goes on to the next row.
        if (c.version && d->hasVersion()) {
            EXPECT_EQ(c.version, d->getVersion().toString()) << c.text;
        }
        EXPECT_EQ(c.printed, d->toString()) << c.text;
    }
}

TEST(DependencyLogicalTest, BadTexts) {
    // An operator without a version after it.
    try {
        logical("name >= ");
        ADD_FAILURE() << "no error for 'name >= '";
    } catch (const error& e) {
        // The text is taken from the message catalogue, so rewording the message there does not
        // break this test; the error adds the newline.
        EXPECT_EQ(Messages().get("err_empty_version") + "\n", e.message());
    }
    // No caller passes an empty text: an internal error names the unit.
    try {
        logical("");
        ADD_FAILURE() << "no error for the empty text";
    } catch (const error& e) {
        EXPECT_NE(std::string::npos, e.message().find("common/packages/DependencyLogical"))
            << e.message();
        // The internal error is told apart from the one for bad input by its class as well as by
        // the unit's path in its message.
        EXPECT_EQ(3, e.e_class);
    }
    // Without a version there is none to read.
    try {
        logical("perl")->getVersion();
        ADD_FAILURE() << "no error for the absent version";
    } catch (const error& e) {
        // Position 0 means that the message starts with this text; what follows it is left open.
        EXPECT_EQ(0u, e.message().find("Try of use NULL pointer: ")) << e.message();
    }
}

/// Which numbers a relation admits, as an independent oracle: two
/// relations match when some number on a fine grid meets both.
bool admits(int relation, double value, double bound) {
    switch (relation) {
        case L::EQUAL:
            return value == bound;
        case L::LESS:
            return value < bound;
        case L::LESS_EQUAL:
            return value <= bound;
        case L::GREATER_EQUAL:
            return value >= bound;
        case L::GREATER:
            return value > bound;
        // NONE lands here and admits any number, but the test below passes only the relations 1 to
        // 5.
        default:
            return true;
    }
}

// Tries each pair of the five relations with bounds 1 to 3 on both sides, 225 pairs in all, and
// compares matches() with the oracle above.
TEST(DependencyLogicalTest, MatchesRelationByRelationAndVersion) {
    // The index is also passed to admits() as the relation, so this order must follow the values
    // of the constants: EQUAL is 1, LESS 2, LESS_EQUAL 3, GREATER_EQUAL 4 and GREATER 5.
    // Renumbering them without reordering this table makes the texts and the oracle disagree.
    const char* ops[] = {"", "=", "<", "<=", ">=", ">"};
    for (int mine = 1; mine <= 5; ++mine) {
        for (int theirs = 1; theirs <= 5; ++theirs) {
            for (int a = 1; a <= 3; ++a) {
                for (int b = 1; b <= 3; ++b) {
                    bool expected = false;
                    // The grid reaches below 1 and above 3 and has points between the whole
                    // numbers, so open ranges that overlap share a point: "> 1" and "< 2" meet at
                    // 1.25, while "> 2" and "< 2" meet nowhere. Steps of 0.25 are exact in binary,
                    // which the == in admits() relies on.
                    for (double x = 0; x <= 4; x += 0.25) {
                        expected = expected || (admits(mine, x, a) && admits(theirs, x, b));
                    }
                    const std::string require =
                        "foo " + std::string(ops[mine]) + " " + std::to_string(a);
                    const std::string provide =
                        "foo " + std::string(ops[theirs]) + " " + std::to_string(b);
                    EXPECT_EQ(expected, logical(require)->matches(logical(provide)))
                        << "require '" << require << "', provide '" << provide << "'";
                }
            }
        }
    }
}

// The epoch decides before the version: "foo <= 1:1.0" admits 3.0, whose epoch is 0. Because a
// missing release compares as equal, 1.0 is not less than 1.0-5, and "foo < 1.0-5" refuses it.
// Names must be equal in full, so "foobar" does not provide "foo".
TEST(DependencyLogicalTest, MatchesWithEpochsAndReleases) {
    const struct {
        const char* require;
        const char* provide;
        bool expected;
    } cases[] = {
        {"foo >= 2", "foo = 2", true},
        {"foo >= 2", "foo = 3", true},
        {"foo >= 2", "foo > 1", true},
        {"foo >= 2", "foo = 1", false},
        {"foo >= 2", "foo < 2", false},
        {"foo = 1.0", "foo = 1.0-5", true},  // a missing release counts as equal
        {"foo = 1.0-4", "foo = 1.0-5", false},
        {"foo < 1.0-5", "foo = 1.0-4", true},
        {"foo < 1.0-5", "foo = 1.0", false},
        {"foo >= 1:1.0", "foo = 2.0", false},  // the explicit epoch makes the require newer
        {"foo >= 0:1.0", "foo = 1.0", true},   // an epoch 0 counts as none
        {"foo = 1.0", "foo = 0:1.0", true},
        {"foo = 1:1.0", "foo = 1:1.0-3", true},
        {"foo = 2:1.0", "foo = 1:1.0", false},
        {"foo <= 1:1.0", "foo = 3.0", true},
        {"foo", "foo = 1", true},
        {"foo >= 5", "foo", true},
        {"foo", "bar", false},
        {"foo >= 1", "foobar = 2", false},
        {"libfoo (>= 1.0)", "libfoo = 1.1", true},
        {"libfoo (<< 1.0)", "libfoo = 1.0", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, logical(c.require)->matches(logical(c.provide)))
            << "require '" << c.require << "', provide '" << c.provide << "'";
    }
}

// The same relation read for an RPM package and for a Debian package: the
// Debian one is checked as dpkg checks it.
TEST(DependencyLogicalTest, RelationsOfDebianPackagesCompareInDebiansOrder) {
    // The two owners differ only in the file name's suffix, and that is enough to give them
    // different formats. They are declared before the dependencies, which hold plain pointers to
    // them, and so outlive them.
    const std::unique_ptr<Package> rpm = Package::create("owner", "1.0", "owner.rpm");
    const std::unique_ptr<Package> deb = Package::create("owner", "1.0", "owner.deb");
    const struct {
        const char* require;
        const char* provide;
        bool rpmMatches;
        bool debMatches;
    } cases[] = {
        {"foo (<< 2.0~)", "foo = 2.0-1", true, false},     // "~" sorts before the end
        {"foo (<= 1.0)", "foo = 1.0-1", true, false},      // a missing revision is older
        {"foo (>= 2.0~rc1)", "foo = 2.0-1", false, true},  // "~" is no separator
        {"foo (>= 1.0)", "foo", true, false},              // an unversioned provide
        {"foo", "foo", true, true},
        {"foo", "foo = 1.0", true, true},
        {"foo (= 1.0)", "foo = 1.0-0", true, true},
        {"foo (>> 1.0)", "foo = 1.0+b1", true, true},
        {"foo (>= 1:0.5)", "foo = 2.0", false, false},
        {"foo (<< 1:0.5)", "foo = 2.0", true, true},
    };
    // Both sides are read for the same owner. Take "foo (<= 1.0)" against "foo = 1.0-1": for RPM
    // the release missing from the require is ignored, the versions are equal and the pair
    // matches; for Debian 1.0-1 is newer than 1.0 and it does not.
    for (const auto& c : cases) {
        for (const Package* owner : {rpm.get(), deb.get()}) {
            const bool debian = owner == deb.get();
            // The constructor wants a pointer to a non-const package. Casting const away is
            // allowed here because the packages themselves were not created const.
            const DependencyLogical require(c.require, const_cast<Package*>(owner));
            const DependencyLogical provide(c.provide, const_cast<Package*>(owner));
            EXPECT_EQ(debian ? c.debMatches : c.rpmMatches, require.matches(&provide))
                << (debian ? "Debian" : "RPM") << " require '" << c.require << "', provide '"
                << c.provide << "'";
            // A copy keeps the order of the package it was read for.
            const DependencyLogical requireCopy(require), provideCopy(provide);
            EXPECT_EQ(debian ? c.debMatches : c.rpmMatches, requireCopy.matches(&provideCopy))
                << (debian ? "Debian" : "RPM") << " copies: require '" << c.require
                << "', provide '" << c.provide << "'";
        }
    }
}

// Two provides of one name ranked by their versions, in the order of the
// package format they were read for.
TEST(DependencyLogicalTest, ProvidesRankInTheOrderOfTheirPackageFormat) {
    // The same text can rank in opposite directions. For RPM "~" only separates, so 2.0~rc1 has
    // one part more than 2.0 and is newer; for Debian "~" sorts before the end of the text, so it
    // is older.
    const std::unique_ptr<Package> rpm = Package::create("owner", "1.0", "owner.rpm");
    const std::unique_ptr<Package> deb = Package::create("owner", "1.0", "owner.deb");
    const struct {
        const char* mine;
        const char* theirs;
        int rpmSign;
        int debSign;
    } cases[] = {
        {"foo = 2.0~rc1", "foo = 2.0", 1, -1},
        {"foo = 1.0-1", "foo = 1.0", 0, 1},
        {"foo = 1.0", "foo = 2.0", -1, -1},
    };
    // Reduces a comparison to -1, 0 or 1, so that the table depends on its direction and not on
    // its size.
    auto sign = [](int value) { return (value > 0) - (value < 0); };
    for (const auto& c : cases) {
        for (const Package* owner : {rpm.get(), deb.get()}) {
            const bool debian = owner == deb.get();
            const DependencyLogical mine(c.mine, const_cast<Package*>(owner));
            const DependencyLogical theirs(c.theirs, const_cast<Package*>(owner));
            EXPECT_EQ(debian ? c.debSign : c.rpmSign, sign(mine.compareVersionWith(theirs)))
                << (debian ? "Debian" : "RPM") << " '" << c.mine << "' against '" << c.theirs
                << "'";
        }
    }
}

// A requirement of alternatives matches a provide that any one of its
// members matches, the last as well as the first, and no other.
TEST(DependencyAlternativesTest, MatchesWhatAnyMemberMatches) {
    // The three members differ in kind: a lower bound, a bare name that takes any version, and a
    // strict upper bound. So "b = 5" matches, "c = 0.5" matches and "c = 1.0" does not.
    const DependencyAlternatives wanted("a >= 2.0 | b | c < 1.0", nullptr);
    const struct {
        const char* provide;
        bool expected;
    } cases[] = {
        {"a = 2.0", true}, {"a = 1.0", false}, {"b", true},        {"b = 5", true},
        {"c = 0.5", true}, {"c = 1.0", false}, {"d = 2.0", false}, {"d", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, wanted.matches(logical(c.provide))) << c.provide;
}

// EXPECT_EQ on two const char pointers compares addresses and EXPECT_STREQ compares characters;
// the test needs both, since the pool promises one address for each text as well as the right
// content.
TEST(DependencyTest, InternedTextsShareOneAddress) {
    const char* abc = internString("abc");
    EXPECT_EQ(abc, internString(std::string("abc")));
    EXPECT_NE(abc, internString("abd"));
    EXPECT_STREQ("abc", abc);
    // A null pointer is accepted and gives the same address as the empty text.
    EXPECT_EQ(internString(""), internString(static_cast<const char*>(nullptr)));
    // Many texts and one larger than a block: earlier addresses stay valid,
    // and each text keeps its address while the index grows.
    std::vector<const char*> many;
    // The first pass fills the pool and the second looks the same texts up again, so an address
    // that changed while the index grew shows as a mismatch.
    for (int i = 0; i < 20000; ++i) many.push_back(internString("text-" + std::to_string(i)));
    for (int i = 0; i < 20000; ++i)
        ASSERT_EQ(many[std::size_t(i)], internString("text-" + std::to_string(i))) << i;
    // Texts that differ only in length or past the first eight bytes.
    const std::string withNul("ab\0", 3);
    // The views carry their lengths, 2 and 3. Passed as plain C strings, both texts would end at
    // the first NUL and be the same.
    EXPECT_NE(internString(std::string_view("ab")), internString(std::string_view(withNul)));
    EXPECT_NE(internString("abcdefgh1"), internString("abcdefgh2"));
    // Short texts that differ in one byte anywhere: each its own address.
    std::set<const char*> oneByteApart;
    for (std::size_t length = 1; length <= 12; ++length) {
        // The last round, at equal to length, leaves the text all 'a'. Each length thus gives
        // length + 1 different texts, 90 over the twelve lengths, and insert() reports false if
        // two of them got one address.
        for (std::size_t at = 0; at <= length; ++at) {
            std::string text(length, 'a');
            if (at < length) text[at] = 'b';
            ASSERT_TRUE(oneByteApart.insert(internString(text)).second) << text;
        }
    }
    // A default string_view has a null data pointer and length 0, and still has to give the
    // address of the empty text.
    EXPECT_EQ(internString(std::string_view()), internString(""));
    const std::string big(70000, 'x');
    const char* bigCopy = internString(big);
    // Here a std::string is compared with a C string, so this checks the characters, while the
    // next line checks the address.
    EXPECT_EQ(big, bigCopy);
    EXPECT_EQ(bigCopy, internString(big));
    EXPECT_EQ(abc, internString("abc"));
    EXPECT_STREQ("text-12345", internString("text-12345"));
    EXPECT_GT(stringPoolStats().blocks, 2u);
    // A text too long for the pool's table is refused before it is read.
    const std::size_t texts = stringPoolStats().texts;
    // The view claims far more bytes than the 70000 that big holds. The length must be rejected
    // before any byte is read, or the pool would run past the end of the buffer.
    EXPECT_THROW(internString(std::string_view(big.data(), std::size_t(0xffffffffu))),
                 std::length_error);
    // The refused text must not have been counted either.
    EXPECT_EQ(texts, stringPoolStats().texts);

    // Dependencies and packages compare names by address.
    Package package("foo", "1");
    EXPECT_EQ(package.getName(), logical("foo >= 1")->getInternedName());
    // The hash depends on the name and not on the relation or version, so dependencies on one name
    // fall together.
    EXPECT_EQ(logical("foo")->hash(), logical("foo > 2")->hash());
    EXPECT_TRUE(logical("foo")->hasSameName(logical("foo > 2")));
}

// Equality takes in name, relation and version, and two dependencies without a version are equal.
// A range that contains the other is not enough: "foo >= 1" differs from "foo > 1".
TEST(DependencyTest, EqualityCopiesAndOwners) {
    EXPECT_TRUE(logical("foo >= 1")->isEqual(logical("foo >= 1")));
    EXPECT_FALSE(logical("foo >= 1")->isEqual(logical("foo > 1")));
    EXPECT_FALSE(logical("foo >= 1")->isEqual(logical("foo >= 2")));
    EXPECT_TRUE(logical("foo")->isEqual(logical("foo")));
    EXPECT_FALSE(logical("foo")->isEqual(logical("foo = 1")));

    auto original = logical("foo >= 1.0-1");
    // Gives the original a resolved entry, so that the check on the copy shows that clone() leaves
    // that list behind while it keeps the owner.
    original->resolved.push_back(logical("foo = 2"));
    Dependency::ptr copy = original->clone();
    EXPECT_EQ(original->owner, copy->owner);
    EXPECT_TRUE(copy->resolved.empty());
    EXPECT_TRUE(copy->isEqual(original));
    copy.reset();  // the version, shared by equal texts, stays
    EXPECT_EQ("foo >= 1.0-1", original->toString());
    EXPECT_EQ(original->resolved[0], original->getResolved(0));
    // An index past the end of the list gives a null pointer and no error.
    EXPECT_FALSE(original->getResolved(1));

    // Without an owner the placeholder package owns the dependency.
    Package* placeholder = logical("x")->owner;
    EXPECT_EQ(placeholder, logical("y")->owner);
    EXPECT_STREQ("dummy_masterpackage_for_dependency", placeholder->getName());
    EXPECT_EQ("1.2.3", placeholder->getVersion().toString());
    EXPECT_EQ(Package::DUMMY, placeholder->getType());

    // Only a text that begins with "rpmlib(" counts: the second text lacks the parenthesis and the
    // third starts with a space.
    EXPECT_TRUE(isArtificialRequire("rpmlib(PayloadIsXz) <= 5.2-1"));
    EXPECT_FALSE(isArtificialRequire("rpmlibx"));
    EXPECT_FALSE(isArtificialRequire(" rpmlib(x)"));
}

// isSatisfiedBy() also considers the package's own name at its own version, here pkg at 2.0-1,
// whereas satisfies() looks only at the provides that were added. That is why "pkg >= 1" holds
// through the first and "pkg" fails through the second.
TEST(DependencyTest, SatisfiedByProvidesOrTheOwnProvide) {
    Package package("pkg", "2.0-1");
    package.addProvide("bar = 2");
    EXPECT_TRUE(logical("bar >= 1")->isSatisfiedBy(package));
    EXPECT_FALSE(logical("bar > 2")->isSatisfiedBy(package));
    EXPECT_TRUE(logical("pkg >= 1")->isSatisfiedBy(package));  // through its own provide
    EXPECT_FALSE(logical("pkg < 2")->isSatisfiedBy(package));
    EXPECT_EQ(2u, package.getProvides().size() + 1);  // the own provide joins no list
    EXPECT_TRUE(package.satisfies(*logical("bar")));
    EXPECT_FALSE(package.satisfies(*logical("pkg")));
}

// Unix file modes in octal: the leading digits give the type and the last three the permissions.
const int kRegular = 0100644, kDirectory = 040755, kLink = 0120777;
// 32 hex digits in mixed case, so that the tests can see the digest come back in lower case.
const std::string kMd5 = "0123456789ABCDEFabcdef0123456789";
const std::string kSha256 = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

// A plain new expression goes through DependencyFile's own operator new. make_shared would
// allocate by itself and pass it by, and the test of many objects below would no longer exercise
// the blocks.
Dependency::ptr file(const std::string& path, int mode, const std::string& digest) {
    return Dependency::ptr(new DependencyFile(path, mode, digest, nullptr));
}

// The digest's length selects its kind: 32 digits are MD5 and 64 are SHA256. For a link the same
// argument carries the target, which comes back unchanged with kind NONE. The path is split after
// its last slash, so a bare "perl" has an empty directory. Mode bits above the low sixteen do not
// affect the type, as the last row shows.
TEST(DependencyFileTest, ModesDigestsAndLinkTargets) {
    const struct {
        const char* path;
        int mode;
        std::string digest;
        const char* directory;
        const char* name;
        bool regular;
        bool isDirectory;
        std::string md5Text;
        FileDigest::Kind kind;
    } cases[] = {
        {"/usr/bin/perl", kRegular, kMd5, "/usr/bin/", "perl", true, false,
         "0123456789abcdefabcdef0123456789", FileDigest::MD5},
        {"/usr/bin/big", kRegular, kSha256, "/usr/bin/", "big", true, false, kSha256,
         FileDigest::SHA256},
        {"/usr/share/doc", kDirectory, "", "/usr/share/", "doc", false, true, "", FileDigest::NONE},
        {"/usr/lib/link", kLink, "target.so.1", "/usr/lib/", "link", false, false, "target.so.1",
         FileDigest::NONE},
        {"/etc/empty", kRegular, "", "/etc/", "empty", true, false, "", FileDigest::NONE},
        {"perl", 0, "", "", "perl", true, false, "", FileDigest::NONE},  // librpm: mode 0 is a file
        {"/usr/bin/x", 0x10000 | kRegular, kMd5, "/usr/bin/", "x", true, false,
         "0123456789abcdefabcdef0123456789", FileDigest::MD5},
    };
    for (const auto& c : cases) {
        const Dependency::ptr d = file(c.path, c.mode, c.digest);
        // The cast to a reference throws if the object is of another type, so there is no null to
        // check.
        const DependencyFile& f = dynamic_cast<const DependencyFile&>(*d);
        EXPECT_STREQ(c.directory, f.getDirectory()) << c.path;
        EXPECT_STREQ(c.name, f.getFileName()) << c.path;
        EXPECT_EQ(c.path, f.getName()) << c.path;
        EXPECT_EQ(c.path, f.toString()) << c.path;
        EXPECT_EQ(c.regular, f.isRegularFile()) << c.path;
        EXPECT_EQ(c.isDirectory, f.isDirectory()) << c.path;
        EXPECT_EQ(c.md5Text, f.getMd5Text()) << c.path;
        EXPECT_EQ(c.kind, f.getDigestKind()) << c.path;
    }
}

// A length other than 32 or 64 is reported with the length found, 31 or 33 here. A digest of the
// right length is then checked digit by digit, and the message gives the offending character and
// its decimal code. The wording says MD5 for the 64-digit form too.
TEST(DependencyFileTest, BadDigestsAreRefused) {
    const struct {
        std::string digest;
        std::string message;
    } cases[] = {
        {kMd5.substr(0, 31), "MD5 string size is not 32- 31 " + kMd5.substr(0, 31) + "\n"},
        {kMd5 + "0", "MD5 string size is not 32- 33 " + kMd5 + "0\n"},
        {"g" + kMd5.substr(1), "MD5 string contains non-hex symbol: g (103)\n"},
        {kSha256.substr(0, 63) + "x", "MD5 string contains non-hex symbol: x (120)\n"},
    };
    // The digests come from the mirror: a bad one is the repository's fault,
    // and nothing is written beside the error.
    for (const auto& c : cases) {
        // Capturing starts before the constructor runs and must end in each round, because gtest
        // allows only one capture of stderr at a time.
        testing::internal::CaptureStderr();
        try {
            file("/usr/bin/perl", kRegular, c.digest);
            ADD_FAILURE() << "no error for '" << c.digest << "'";
        } catch (const error& e) {
            EXPECT_EQ(c.message, e.message()) << c.digest;
            EXPECT_EQ(error::REPOSITORY, e.e_class) << c.digest;
        }
        EXPECT_EQ("", testing::internal::GetCapturedStderr()) << c.digest;
    }
}

// File dependencies match by path alone: the mode and the digest may differ, and the hash leaves
// them out as well.
TEST(DependencyFileTest, NamesCopiesAndThePool) {
    const Dependency::ptr perl = file("/usr/bin/perl", kRegular, kMd5);
    EXPECT_TRUE(perl->matches(file("/usr/bin/perl", kDirectory, "")));
    EXPECT_FALSE(perl->matches(file("/usr/bin/perl5", kRegular, "")));
    EXPECT_EQ(perl->hash(), file("/usr/bin/perl", 0, "")->hash());
    // A logical and a file dependency never match or share a name.
    const auto named = logical("/usr/bin/perl");
    // Checked from both sides, since each class has its own matches() and hasSameName() and either
    // could accept the other kind.
    EXPECT_FALSE(perl->matches(named));
    EXPECT_FALSE(named->matches(perl));
    EXPECT_FALSE(perl->hasSameName(named));
    EXPECT_FALSE(named->hasSameName(perl));

    const Dependency::ptr copy = perl->clone();
    const DependencyFile& f = dynamic_cast<const DependencyFile&>(*copy);
    // A clone keeps the path and the owner but not the mode or the digest: it reports this fixed
    // mode instead of kRegular, and an empty digest text. isEqual() still holds, so code that
    // needs the mode or digest must read them from the original.
    EXPECT_EQ(12345, f.getMode());
    EXPECT_EQ("", f.getMd5Text());
    EXPECT_TRUE(copy->isEqual(perl));
    EXPECT_EQ(perl->owner, copy->owner);

    // Objects come from blocks of a fixed count; past a block they stay distinct.
    std::set<const Dependency*> seen;
    // Holding the pointers keeps all the objects alive. If they were released in the loop, their
    // addresses could be used again and the set would come out smaller than 20000.
    std::vector<Dependency::ptr> many;
    for (int i = 0; i < 20000; ++i) {
        many.push_back(file("/f/" + std::to_string(i), kRegular, kMd5));
        seen.insert(many.back().get());
    }
    EXPECT_EQ(20000u, seen.size());
    EXPECT_EQ("/f/0", many.front()->getName());
    // The first ten characters of kMd5 are decimal digits, so the change to lower case does not
    // affect this comparison.
    EXPECT_EQ(kMd5.substr(0, 10),
              dynamic_cast<DependencyFile&>(*many.back()).getMd5Text().substr(0, 10));

    try {
        // Calls the allocator directly with a size that is not that of a DependencyFile. Its
        // blocks hold objects of one size, so it must throw an internal error that names the unit.
        DependencyFile::operator new(8);
        ADD_FAILURE() << "no error for a wrong object size";
    } catch (const error& e) {
        EXPECT_NE(std::string::npos, e.message().find("common/packages/DependencyFile"))
            << e.message();
    }
}

}  // namespace
}  // namespace dependency_test
