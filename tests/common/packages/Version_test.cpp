/*
 * Checks how Version and DebVersion split a version text into fields and how they order two texts.
 * Tables of cases drive templates and loops, so the same rows run against both classes where both
 * define the operation. Debian ordering is checked by two routes, DebVersion objects and the
 * static compareTexts, which must agree. Later tests take texts from edgeTexts and sortCorpus,
 * place them against an unreadable page with PageEnd, and look for contradictions between pairs.
 * SilentStderr mutes the warnings about bad texts there, while tests that check the warnings
 * capture standard error instead.
 */
#include "common/packages/Version.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/packages/DebVersion.h"
#include "tests/support/ThrownError.h"

namespace {

// Reduces a comparison result to -1, 0 or 1, so that a table can state a direction without fixing
// a magnitude: 7 gives 1 - 0 = 1, and -3 gives 0 - 1 = -1.
int sign(int value) { return (value > 0) - (value < 0); }

// Nine lies outside the three values sign() can return, so it cannot be mistaken for an expected
// result.
const int SKIP = 9;  // the ordering is not asked in this row

/// One pair of texts and the expected sign of a against b under the RPM
/// segment rules (Version) and under the Debian rules (DebVersion).
struct OrderCase {
    const char* a;
    const char* b;
    int rpm;
    int deb;
};

// Many rows are here because the two rule sets disagree. "1.0~rc1" is newer than "1.0" for Version
// but older for DebVersion, where a tilde sorts even before the end of the text. "1.1" beats "1.a"
// for Version because a number outranks letters, while Debian ranks the letter after the bare dot.
// Leading zeros count in neither: "1.010" equals "1.10".
const OrderCase orderCases[] = {
    // segment comparison
    {"1.10", "1.9", 1, 1},
    {"1.010", "1.10", 0, 0},
    {"001", "1", 0, 0},
    {"1.0", "1.0.0", -1, -1},
    {"1.0a", "1.0", 1, 1},
    {"1.1", "1.a", 1, -1},
    {"a", "1", -1, SKIP},
    {"2.0", "10", -1, -1},
    {"ABC", "abc", -1, SKIP},
    {"1.0", "1.0.", -1, -1},
    {"1a", "1.a", 0, -1},
    {"1..0", "1.0", 0, 1},
    {"1.0~rc1", "1.0", 1, -1},
    {"1.0^1", "1.0", 1, 1},
    {"1.0", "1.0", 0, 0},
    {"1.2.3", "1.2.3a", -1, -1},
    {"1.2b", "1.2a", 1, 1},
    // where the plain segment walk would call each side older than the other
    {"1.0.a", "1.0.", 1, 1},
    {"1.0.", "1.0_", 0, SKIP},
    {"1.0a", "1.0.", 1, -1},
    // epochs and releases
    {"0:1.0", "1.0", 1, 0},
    {"0:1.0", "0:1.0", 0, 0},
    {"-1:1.0", "5:1.0", 1, SKIP},
    {"1:2.0", "2.0", 1, 1},
    {"1:1.0", "2:0.1", -1, -1},
    {"1.0-2", "1.0-10", -1, -1},
    {"1.0-2", "1.0", 1, 1},
    {"2:1.4.5-3.el8", "2:1.4.5-3.el9", -1, -1},
    // the Debian rules
    {"1.0", "1.0+b1", -1, -1},
    {"1.0~~", "1.0~rc1", -1, -1},
    {"1.0~", "1.0", 1, -1},
    {"1.0", "1.0a", -1, -1},
    {"1.0a", "1.0+", SKIP, -1},
    {"1.0.1", "1.0a", SKIP, 1},
    {"1.01", "1.1", 0, 0},
    {"1.0\xe9", "1.0+", SKIP, -1},
    {"1.0\xe9", "1.0z", SKIP, 1},
    {"1.0-1~bpo1", "1.0-1", SKIP, -1},
};

// Every asked pair is compared both ways round with the expected sign negated, so an ordering that
// calls each side older than the other fails even if one direction is right.
TEST(VersionTest, OrdersPairsBySignInBothDirections) {
    for (const OrderCase& c : orderCases) {
        if (c.rpm != SKIP) {
            const Version a(c.a), b(c.b);
            EXPECT_EQ(c.rpm, sign(a.compare(b))) << "Version '" << c.a << "' vs '" << c.b << "'";
            EXPECT_EQ(-c.rpm, sign(b.compare(a))) << "Version '" << c.b << "' vs '" << c.a << "'";
            // The operators are checked against the same expected sign as compare(), so the two
            // cannot drift apart.
            EXPECT_EQ(c.rpm < 0, a < b) << c.a << " < " << c.b;
            EXPECT_EQ(c.rpm > 0, a > b) << c.a << " > " << c.b;
            EXPECT_EQ(c.rpm == 0, a == b) << c.a << " == " << c.b;
        }
        if (c.deb != SKIP) {
            const DebVersion a(c.a), b(c.b);
            EXPECT_EQ(c.deb, sign(a.compare(b))) << "DebVersion '" << c.a << "' vs '" << c.b << "'";
            EXPECT_EQ(-c.deb, sign(b.compare(a)))
                << "DebVersion '" << c.b << "' vs '" << c.a << "'";
            // The static comparison gets the raw texts and has to reach the same sign as the two
            // objects.
            EXPECT_EQ(c.deb, sign(DebVersion::compareTexts(c.a, c.b)))
                << "compareTexts '" << c.a << "' vs '" << c.b << "'";
            EXPECT_EQ(-c.deb, sign(DebVersion::compareTexts(c.b, c.a)))
                << "compareTexts '" << c.b << "' vs '" << c.a << "'";
        }
    }
}

// Separators at the end count by their presence and not by their number: "1.0." is above "1.0" but
// equal to "1.0..". Empty texts are legal arguments here, although a Version cannot be made from
// one.
TEST(VersionTest, SegmentComparisonOfTexts) {
    const Version v("1");
    EXPECT_EQ(0, v.compareStrings("", ""));
    EXPECT_EQ(-1, sign(v.compareStrings("", "1")));
    EXPECT_EQ(1, sign(v.compareStrings("1", "")));
    EXPECT_EQ(1, sign(v.compareStrings("1.0.", "1.0")));
    EXPECT_EQ(-1, sign(v.compareStrings("a", "1")));
    EXPECT_EQ(0, v.compareStrings("1.0.", "1.0.."));
}

// A written epoch outranks a missing one even when it is zero, so "0:1.0" is above "1.0". Epochs
// compare as numbers, 3 below 12, but -1 ranks above 5, as it would if read as unsigned.
TEST(VersionTest, EpochComparisonCountsAnExplicitZero) {
    const struct {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {"1.0", "2.0", 0},   {"0:1.0", "1.0", 1}, {"1.0", "0:1.0", -1},
        {"0:1.0", "0:2", 0}, {"-1:1", "5:1", 1},  {"3:1", "12:1", -1},
    };
    for (const auto& c : cases) {
        // No sign() here: compareEpoch has to return exactly -1, 0 or 1.
        EXPECT_EQ(c.expected, Version(c.a).compareEpoch(Version(c.b))) << c.a << " vs " << c.b;
    }
}

/// A text and what parsing it gives.
struct ParseCase {
    const char* text;
    long long epoch;
    // Needed beside the epoch number, because "1.0" and "0:1.0" both give epoch 0 and yet print
    // and compare differently.
    bool hasEpoch;
    const char* version;
    const char* release;
    // Epoch prefix, if there is one, and version; an empty version is replaced by the text
    // no_versioning_data.
    const char* epochVersion;
    // The epochVersion text plus a dash and the release; with an empty release the dash goes too,
    // so "1.0-" prints as "1.0".
    const char* printed;
};

// The first colon ends the epoch, and the first dash after it starts the release: "+7:1~rc-1+b2-3"
// gives epoch 7, version "1~rc" and release "1+b2-3". A dash that opens the whole text does not
// split, so "-5" is all version, but "1:-3" has an empty version and release "3". An epoch that is
// not a number, as in "a:1.0", reads as 0 and still counts as present.
const ParseCase parseCases[] = {
    {"2:1.4.5-3.el8", 2, true, "1.4.5", "3.el8", "2:1.4.5", "2:1.4.5-3.el8"},
    {"1.0-2-3", 0, false, "1.0", "2-3", "1.0", "1.0-2-3"},
    {"-5", 0, false, "-5", "", "-5", "-5"},
    {"-1.0", 0, false, "-1.0", "", "-1.0", "-1.0"},
    {"1.0-", 0, false, "1.0", "", "1.0", "1.0"},
    {"1:", 1, true, "", "", "1:no_versioning_data", "1:no_versioning_data"},
    {"1:-3", 1, true, "", "3", "1:no_versioning_data", "1:no_versioning_data-3"},
    {"0:1.0", 0, true, "1.0", "", "0:1.0", "0:1.0"},
    {"-1:1.0", -1, true, "1.0", "", "-1:1.0", "-1:1.0"},
    {"a:1.0", 0, true, "1.0", "", "0:1.0", "0:1.0"},
    {"1:2:3", 1, true, "2:3", "", "1:2:3", "1:2:3"},
    {" 1:2-3", 1, true, "2", "3", "1:2", "1:2-3"},
    {"1:2-3 x", 1, true, "2", "3 x", "1:2", "1:2-3 x"},
    {"+7:1~rc-1+b2-3", 7, true, "1~rc", "1+b2-3", "7:1~rc", "7:1~rc-1+b2-3"},
};

/// A DebVersion holds the fields of a Version made from the same text.
template <class V>
void expectParsed(const ParseCase& c) {
    const V v(c.text);
    EXPECT_EQ(c.epoch, v.getEpoch()) << c.text;
    EXPECT_EQ(c.hasEpoch, v.hasEpoch()) << c.text;
    EXPECT_EQ(c.version, v.getVersion()) << c.text;
    EXPECT_EQ(c.release, v.getRelease()) << c.text;
    EXPECT_EQ(c.epochVersion, v.getEpochVersion()) << c.text;
    EXPECT_EQ(c.printed, v.toString()) << c.text;
    std::ostringstream out;
    out << v;
    EXPECT_EQ(c.printed, out.str()) << c.text;
}

TEST(VersionTest, ParsesTheTextForm) {
    for (const ParseCase& c : parseCases) expectParsed<Version>(c);
    for (const ParseCase& c : parseCases) expectParsed<DebVersion>(c);
}

TEST(VersionTest, TwoTextFormAndRelease) {
    // With the release given apart, the first text is split only at its epoch, and "1.0-5" stays
    // whole. The printed form does not lead back to the same fields: "1:1.0-5-2" read as one text
    // would give version "1.0" and release "5-2".
    const Version v("1:1.0-5", "2");
    EXPECT_EQ("1.0-5", v.getVersion());
    EXPECT_EQ("2", v.getRelease());
    EXPECT_EQ("1:1.0-5-2", v.toString());
    EXPECT_EQ("1.0", Version("1.0", "").toString());

    Version r("1.0-1");
    // A null or empty release is refused with -1 and must leave the old release in place.
    EXPECT_EQ(-1, r.setRelease(nullptr));
    EXPECT_EQ(-1, r.setRelease(""));
    EXPECT_EQ("1.0-1", r.toString());
    EXPECT_EQ(0, r.setRelease("7"));
    EXPECT_EQ("1.0-7", r.toString());

    EXPECT_EQ("no_versioning_data", Version().toString());
    EXPECT_EQ(0, Version().compare(Version()));
}

/// A version keeps its parts, in copies and after a new release, whatever
/// the length of its text: short texts stay in the object, long ones do not.
template <class V>
void expectPartsAtLength(std::size_t size) {
    std::string upstream;
    while (upstream.size() < size) upstream += "1.2+";
    // The loop adds four bytes at a time and can overshoot, so the text is cut back: for size 26
    // it grows to 28 and loses two.
    upstream.resize(size);
    const std::string text = "7:" + upstream + "-3";
    std::unique_ptr<Version> copy;
    {
        const V made(text);
        EXPECT_EQ(7, made.getEpoch()) << text;
        EXPECT_EQ(upstream, made.getVersion()) << text;
        EXPECT_EQ("3", made.getRelease()) << text;
        // The copy outlives the original, which is destroyed at the end of this block. A clone
        // that still pointed into the original's storage would show up in the checks below.
        copy.reset(made.clone());
    }
    EXPECT_EQ(text, copy->toString());
    EXPECT_EQ(0, copy->compare(V(text))) << text;
    // Short, then as long as the version, then short again, so the stored text has to grow and
    // shrink without disturbing the epoch and version beside it.
    const std::string releases[] = {"4", upstream, "5"};
    for (const std::string& release : releases) {
        EXPECT_EQ(0, copy->setRelease(release.c_str()));
        EXPECT_EQ("7:" + upstream + "-" + release, copy->toString());
        EXPECT_EQ(upstream, copy->getVersion());
        EXPECT_EQ(0, copy->compare(V("7:" + upstream + "-" + release))) << release;
    }
    const V twoTexts("7:" + upstream, "3");
    EXPECT_EQ(text, twoTexts.toString());
    EXPECT_EQ(0, twoTexts.compare(V(text)));
}

TEST(VersionTest, KeepsItsPartsAtEveryLength) {
    // The whole text is four bytes longer than the size, "7:" in front and "-3" behind, so sizes
    // 26 to 32 step through lengths 30 to 36 one by one.
    for (std::size_t size : {1, 20, 26, 27, 28, 29, 30, 31, 32, 40, 200}) {
        expectPartsAtLength<Version>(size);
        expectPartsAtLength<DebVersion>(size);
    }
}

// Takes a callable because the construction itself has to throw. The explicit failure after the
// call matters: without it, a constructor that accepted the text would pass unnoticed.
void expectEmptyVersionError(const std::function<void()>& make, const char* what) {
    try {
        make();
        ADD_FAILURE() << what << " did not throw";
    } catch (const error& e) {
        EXPECT_EQ(Messages().get("err_empty_version") + "\n", e.message()) << what;
        expectCodes(e, 1, 1, 1, 3, what);
    }
}

TEST(VersionTest, EmptyTextsAreRefused) {
    expectEmptyVersionError([] { Version v(""); }, "Version(\"\")");
    expectEmptyVersionError([] { Version v(static_cast<const char*>(nullptr)); }, "Version(null)");
    // A release does not make up for an empty version text. Only a wholly empty first text is
    // refused; "1:" has an empty version as well and still parses.
    expectEmptyVersionError([] { Version v("", "1"); }, "Version(\"\", \"1\")");
    expectEmptyVersionError([] { DebVersion v(""); }, "DebVersion(\"\")");
}

TEST(DebVersionTest, OnlyTheWholeOrderingIsDefined) {
    const DebVersion d("1.0");
    const Version v("1.0");
    // Each call throws, so each needs its own pass through the try block; in one block the first
    // throw would skip the others.
    const std::function<void()> calls[] = {
        [&] { d.compareEpoch(v); },
        [&] { d.compareVersion(v); },
        [&] { d.compareRelease(v); },
        [&] { d.compareStrings("1", "2"); },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "a partial comparison of a DebVersion did not throw";
        } catch (const error& e) {
            EXPECT_EQ(Messages().get("err_no_debpartver") + "\n", e.message());
            EXPECT_EQ(3, e.e_class);
        }
    }
}

// The same pair of texts gives opposite answers: "1.0~rc1" is older than "1.0" with a DebVersion
// on the left and newer with a Version there.
TEST(DebVersionTest, MixedOperandsFollowTheLeftOperand) {
    EXPECT_LT(DebVersion("1.0~rc1").compare(Version("1.0")), 0);
    EXPECT_GT(Version("1.0~rc1").compare(DebVersion("1.0")), 0);
    EXPECT_EQ(0, DebVersion("1:1.0-2").compare(Version("1:1.0-2")));
}

/// A bad Debian text is said on standard error and ranks below every good
/// version, the same from both sides; two bad texts compare by their bytes.
TEST(DebVersionTest, BadAndNoninformativeTextsRankLowestFromBothSides) {
    const struct {
        const char* bad;
        const char* stderrA;
    } cases[] = {
        {"1.0 2", "version a has bad syntax: version string has embedded spaces\n"},
        {"a:1.0", "version a has bad syntax: epoch in version is not number\n"},
        {"<unknown>", "version a is noninformative\n"},
        {"-", "version a is noninformative\n"},
    };
    for (const auto& c : cases) {
        const DebVersion bad(c.bad), good("0.1");
        // GoogleTest allows one capture of standard error at a time, so each one is closed by
        // GetCapturedStderr before the next starts.
        testing::internal::CaptureStderr();
        const int badFirst = bad.compare(good);
        EXPECT_EQ(c.stderrA, testing::internal::GetCapturedStderr()) << c.bad;
        EXPECT_LT(badFirst, 0) << c.bad;
        testing::internal::CaptureStderr();
        EXPECT_GT(good.compare(bad), 0) << c.bad;
        // "version " is eight characters long, so index 8 is the letter naming the side. With the
        // bad text on the right, the message must say b.
        EXPECT_EQ(std::string(c.stderrA).replace(8, 1, "b"), testing::internal::GetCapturedStderr())
            << c.bad;
        testing::internal::CaptureStderr();
        EXPECT_LT(DebVersion::compareTexts(c.bad, "0.1"), 0) << c.bad;
        EXPECT_EQ(c.stderrA, testing::internal::GetCapturedStderr()) << c.bad;
        testing::internal::CaptureStderr();
        EXPECT_EQ(0, bad.compare(DebVersion(c.bad))) << c.bad;
        EXPECT_EQ(0, DebVersion::compareTexts(c.bad, c.bad)) << c.bad;
        testing::internal::GetCapturedStderr();
    }
    // Only the static comparison sees empty texts; they are bad texts too.
    testing::internal::CaptureStderr();
    EXPECT_LT(DebVersion::compareTexts("", "1.0"), 0);
    EXPECT_EQ("version a has bad syntax: version string is empty\n",
              testing::internal::GetCapturedStderr());
    testing::internal::CaptureStderr();
    // Both texts are bad, so bytes decide: '1' comes before 'a'.
    EXPECT_LT(DebVersion("1.0 2").compare(DebVersion("a:1.0")), 0);
    EXPECT_GT(DebVersion("a:1.0").compare(DebVersion("1.0 2")), 0);
    testing::internal::GetCapturedStderr();
    // An epoch alone says something: "1:-" lies above every version of epoch 0.
    testing::internal::CaptureStderr();
    EXPECT_GT(DebVersion("1:-").compare(DebVersion("0.1")), 0);
    EXPECT_LT(DebVersion("0.1").compare(DebVersion("1:-")), 0);
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    // dpkg's own leniency: leading and trailing blanks are fine
    EXPECT_EQ(0, DebVersion(" 1.0").compare(DebVersion("1.0 ")));
}

/// The Debian ordering reads the whole text as it is now: after a new
/// release, in a copy, from the two-text form, and up to a NUL byte in a part.
TEST(DebVersionTest, OrdersTheTextAsItIsNow) {
    DebVersion changed("1.0-1");
    EXPECT_EQ(0, changed.setRelease("10"));
    EXPECT_EQ("1.0-10", changed.getText());
    // Tells number order from byte order: 10 is above 9, though the byte '1' is below '9'. It also
    // fails if the comparison still reads the old release "1".
    EXPECT_GT(changed.compare(DebVersion("1.0-9")), 0);
    EXPECT_LT(DebVersion("1.0-9").compare(changed), 0);

    const std::unique_ptr<Version> copy(changed.clone());
    EXPECT_EQ(0, copy->compare(changed));
    EXPECT_LT(copy->compare(DebVersion("1.0-11")), 0);

    // The two texts with a NUL byte need their explicit lengths, since a plain C string would end
    // there. The NUL cuts only the part it is in: "1.0\0~z-1" loses "~z" but keeps its release, so
    // it equals "1.0-1".
    const struct {
        DebVersion made;
        const char* same;
    } cases[] = {
        {DebVersion("1:1.0", "2"), "1:1.0-2"},
        {DebVersion("1.0-5", "2"), "1.0-5-2"},
        {DebVersion("1.0~rc1", ""), "1.0~rc1"},
        {DebVersion(std::string("1.0\0~z-1", 8)), "1.0-1"},
        {DebVersion(std::string("1.0-1\0+b1", 9)), "1.0-1"},
    };
    for (const auto& c : cases) {
        const DebVersion same(c.same);
        EXPECT_EQ(0, c.made.compare(same)) << c.same;
        EXPECT_EQ(0, same.compare(c.made)) << c.same;
        EXPECT_EQ(0, DebVersion::compareTexts(c.made.getText(), c.same)) << c.same;
        // Equality alone would also hold if the tail of the text were ignored; a suffix that has
        // to rank higher rules that out.
        EXPECT_LT(c.made.compare(DebVersion(std::string(c.same) + "+b1")), 0) << c.same;
    }
}

/// Sends standard error to /dev/null while it exists.
class SilentStderr {
  public:
    // Buffered meanwhile: the comparisons of bad versions warn millions of
    // times, and a write each made the test take many seconds.
    SilentStderr() : saved_(::dup(2)) {
        // Anything already buffered goes out to the real standard error before descriptor 2 is
        // redirected.
        std::fflush(stderr);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(null, 2);
        ::close(null);
        std::setvbuf(stderr, buffer_, _IOFBF, sizeof buffer_);
    }
    ~SilentStderr() {
        // The order matters. Flushing while descriptor 2 still leads to /dev/null discards the
        // pending warnings; after the dup2 they would appear on the real standard error.
        std::fflush(stderr);
        // Takes buffer_ away from the stream, which would otherwise go on writing into memory that
        // dies with this object.
        std::setvbuf(stderr, nullptr, _IONBF, 0);
        ::dup2(saved_, 2);
        ::close(saved_);
    }
    // A copy would restore and close the same saved descriptor a second time.
    SilentStderr(const SilentStderr&) = delete;
    SilentStderr& operator=(const SilentStderr&) = delete;

  private:
    int saved_;
    char buffer_[1 << 16];
};

/// Two pages: a text placed lies at the very end of the first, and the
/// second can be neither read nor written, so reading one byte past the text
/// crashes.
class PageEnd {
  public:
    PageEnd() : page_(std::size_t(::sysconf(_SC_PAGESIZE))) {
        void* mapped =
            ::mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        base_ = mapped == MAP_FAILED ? nullptr : static_cast<char*>(mapped);
        // Without the protected second page an overrun would go unnoticed, so a failed mprotect
        // counts as a failed setup, and ok() reports both.
        if (base_ && ::mprotect(base_ + page_, page_, PROT_NONE) != 0) {
            ::munmap(base_, 2 * page_);
            base_ = nullptr;
        }
    }
    ~PageEnd() {
        if (base_) ::munmap(base_, 2 * page_);
    }
    PageEnd(const PageEnd&) = delete;
    PageEnd& operator=(const PageEnd&) = delete;

    // Must be true before place() is called, which uses base_ unchecked.
    bool ok() const { return base_ != nullptr; }
    /// The text copied to the end of the first page (it replaces the one
    /// placed before).
    std::string_view place(const std::string& text) {
        // With a page of 4096 bytes, a 6-byte text starts at offset 4090 and its last byte is at
        // 4095. The text must fit in one page. The returned view points into the page, so the next
        // call changes what it shows.
        char* start = base_ + page_ - text.size();
        std::memcpy(start, text.data(), text.size());
        return std::string_view(start, text.size());
    }

  private:
    std::size_t page_;
    char* base_ = nullptr;
};

/// Texts around the size that the object keeps inside itself and the static
/// comparison reads in one go, with and without epochs, revisions, blanks and
/// control bytes.
std::vector<std::string> edgeTexts() {
    // Includes epochs on both sides of the signed 64-bit limit: the one of 18 digits fits, while
    // 12345678901234567890 and the nineteen nines do not.
    std::vector<std::string> texts = {"1",
                                      "1.0",
                                      "1:1.0",
                                      "0:1.0",
                                      "1:",
                                      "1:-",
                                      "-",
                                      "-1",
                                      "1-",
                                      "1.0-",
                                      "1.0-1-",
                                      "1:2-3-4",
                                      "12345678901234567890:1",
                                      "1234567890123456789:1",
                                      "9999999999999999999:1-1",
                                      "123456789012345678:1",
                                      "<unknown>",
                                      "<unknown>-1",
                                      "<unknowm>",
                                      "<unknown~",
                                      "1.0\n",
                                      std::string("1.0\0-1", 6),
                                      " 1.0",
                                      "1.0~",
                                      "1.0-1~",
                                      "0:-1",
                                      "a:1",
                                      "+1:1",
                                      "1-2:3"};
    // Runs through 14, 28 and then each size up to 34. All five texts built per round are exactly
    // that long, because whatever is added replaces as many bytes of plain: "-1 " takes the place
    // of three.
    for (std::size_t size = 14; size <= 34; size += size < 28 ? 14 : 1) {
        std::string plain;
        while (plain.size() < size) plain += "1.2~";
        plain.resize(size);
        texts.push_back(plain);
        texts.push_back("3:" + plain.substr(2));
        texts.push_back(plain.substr(0, size - 2) + "-1");
        texts.push_back(plain.substr(0, size - 3) + "-1 ");
        texts.push_back(plain.substr(0, size - 3) + "\t-1");
    }
    return texts;
}

/// The static comparison of every pair agrees with two DebVersions, wherever
/// the texts lie, even at the end of the readable memory.
TEST(DebVersionTest, TextsCompareAsObjectsAtEveryLengthAndPlace) {
    const std::vector<std::string> texts = edgeTexts();
    // Two pages, because both placed views are in use in a single compareTexts call.
    PageEnd pageA, pageB;
    ASSERT_TRUE(pageA.ok() && pageB.ok());
    // GoogleTest reports failures on standard output, so they remain visible.
    SilentStderr silent;
    for (const std::string& a : texts) {
        const DebVersion objectA(a);
        // Made from a text that ends a page (with its NUL byte), and read up
        // to that NUL byte as a C string is.
        const DebVersion cString(a.c_str());
        // The inner loop overwrites pageA, so this object has to hold its own copy of the bytes to
        // keep matching cString. For the text with an inner NUL byte, both of them stop at "1.0"
        // and can differ from objectA.
        const DebVersion atPageEnd(pageA.place(a + '\0').data());
        for (const std::string& b : texts) {
            const DebVersion objectB(b);
            const int expected = sign(objectA.compare(objectB));
            EXPECT_EQ(expected, sign(DebVersion::compareTexts(a, b)))
                << "'" << a << "' '" << b << "'";
            EXPECT_EQ(expected, sign(DebVersion::compareTexts(pageA.place(a), pageB.place(b))))
                << "at a page's end: '" << a << "' '" << b << "'";
            EXPECT_EQ(sign(cString.compare(objectB)), sign(atPageEnd.compare(objectB)))
                << "made at a page's end: '" << a << "' '" << b << "'";
        }
        EXPECT_EQ(cString.getText(), atPageEnd.getText());
    }
}

/// A DebVersion keeps the fields of the base split (epoch, version and
/// release as a Version reads them), however its own split goes, and keeps
/// them in copies.
TEST(DebVersionTest, KeepsTheFieldsOfTheBaseSplit) {
    // The two splits part ways when there are several dashes. For "1:2-3-4" the getters must give
    // version "2" and release "3-4", though Debian takes only "4" as the revision.
    for (const std::string& text : edgeTexts()) {
        const Version base(text);
        const DebVersion debian(text);
        const std::unique_ptr<Version> copy(debian.clone());
        const Version* const both[] = {&debian, copy.get()};
        for (const Version* made : both) {
            EXPECT_EQ(base.hasEpoch(), made->hasEpoch()) << text;
            EXPECT_EQ(base.getEpoch(), made->getEpoch()) << text;
            EXPECT_EQ(base.getVersion(), made->getVersion()) << text;
            EXPECT_EQ(base.getRelease(), made->getRelease()) << text;
            EXPECT_EQ(base.toString(), made->toString()) << text;
        }
        // The text is kept byte for byte even where the printed form is shorter: "1.0-" prints as
        // "1.0".
        EXPECT_EQ(text, debian.getText());
    }
}

/// The versions of this machine's dpkg status plus random texts over the
/// characters that matter to the two orderings.
std::vector<std::string> sortCorpus() {
    std::set<std::string> texts;
    // On a machine without this file the first getline fails and the corpus is random texts alone.
    std::ifstream status("/var/lib/dpkg/status");
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, 9, "Version: ") == 0) texts.insert(line.substr(9));
    }
    // A fixed seed makes the random texts repeatable; the installed versions still vary between
    // machines.
    std::mt19937 random(20261212);
    const std::string alphabet = "0123456789..~~+-:abzAZ_^ \xe9";
    // Counts distinct texts, since the set drops duplicates. The lengths run from 1 to 9, never 0,
    // because the constructors refuse an empty text.
    while (texts.size() < 4000) {
        std::string text(1 + random() % 9, ' ');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        texts.insert(text);
    }
    return std::vector<std::string>(texts.begin(), texts.end());
}

template <class V>
void expectConsistentSort(const std::vector<std::string>& corpus) {
    std::vector<std::shared_ptr<V>> first;
    for (const std::string& text : corpus) first.push_back(std::make_shared<V>(text));
    // Copies pointers only: both vectors share the same objects, and shuffling and sorting move no
    // versions.
    std::vector<std::shared_ptr<V>> second = first;
    const auto less = [](const std::shared_ptr<V>& a, const std::shared_ptr<V>& b) {
        return *a < *b;
    };
    SilentStderr silent;
    std::shuffle(first.begin(), first.end(), std::mt19937(1));
    std::shuffle(second.begin(), second.end(), std::mt19937(2));
    std::sort(first.begin(), first.end(), less);
    std::sort(second.begin(), second.end(), less);
    // Stops at ten failures, as one broken rule could otherwise be reported for millions of pairs.
    std::size_t failures = 0;
    for (std::size_t i = 0; i < first.size() && failures < 10; ++i) {
        // Asks for equivalence and not for the same object, because std::sort may leave equal
        // versions such as "1.0" and "1.00" in either order.
        if (less(first[i], second[i]) || less(second[i], first[i])) {
            ++failures;
            ADD_FAILURE() << "position " << i << ": '" << first[i]->toString() << "' against '"
                          << second[i]->toString() << "'";
        }
        // Looks at every later element and not just the neighbour: an ordering that is not
        // transitive can have each neighbouring pair right and still contradict itself further
        // apart. For 4000 texts that is 4000 * 3999 / 2 = 7,998,000 pairs.
        for (std::size_t j = i + 1; j < first.size() && failures < 10; ++j) {
            if (less(first[j], first[i])) {
                ++failures;
                ADD_FAILURE() << "'" << first[j]->toString() << "' sorts after '"
                              << first[i]->toString() << "' but is older";
            }
        }
    }
}

TEST(VersionTest, SortingShuffledVersionsGivesOneOrder) {
    expectConsistentSort<Version>(sortCorpus());
}

TEST(DebVersionTest, SortingShuffledVersionsGivesOneOrder) {
    expectConsistentSort<DebVersion>(sortCorpus());
}

}  // namespace
