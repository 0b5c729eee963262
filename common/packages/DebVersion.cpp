// Versions ordered by the Debian rules: epoch, upstream version and revision, "~" before
// everything.
#include "common/packages/DebVersion.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <typeinfo>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/text/StringUtils.h"

// The byte classes of this file, by name: sources merged into one unit keep
// file-local helpers of their own under the same names.
namespace deb_version {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace deb_version

namespace {

constexpr std::size_t kNone = std::string_view::npos;

using padded_version_detail::isDigitByte;

/// What a byte means to the splits, as bits: most bytes mean nothing.
enum Mark : unsigned char { kPlain = 0, kBlank = 1, kColon = 2, kDash = 4, kNul = 8 };

struct Marks {
    unsigned char of[256];

    Marks() {
        for (unsigned char& mark : of) mark = kPlain;
        of[static_cast<unsigned char>(' ')] = kBlank;
        of[static_cast<unsigned char>('\t')] = kBlank;
        of[static_cast<unsigned char>(':')] = kColon;
        of[static_cast<unsigned char>('-')] = kDash;
        of[0] = kNul;
    }
};

const Marks marks;

#ifdef __SSE2__
/// What reading a text 16 bytes at a time found.
struct Blocks {
    bool special = false;  ///< a blank or a NUL byte
    std::size_t firstInnerDash = kNone;  ///< the first "-" after the first byte
    std::size_t lastDash = kNone;
    std::size_t firstColon = kNone;
};

/// Reads the text 16 bytes at a time. Like the C library's own string
/// functions it reads whole blocks even past the end of the text, but only
/// blocks that lie in one page, so it never touches memory that is not
/// there; the bytes past the end are masked off. False when a block would
/// cross a page: the caller reads the text otherwise. (The sanitizers would
/// count the masked bytes as read, so they leave this function alone.)
__attribute__((no_sanitize("address", "thread"))) inline bool readBlocks(const unsigned char* bytes,
                                                                         std::size_t size,
                                                                         Blocks* found) {
    const std::size_t kPage = 4096;
    for (std::size_t offset = 0; offset < size; offset += 16) {
        const unsigned char* const block = bytes + offset;
        if ((reinterpret_cast<std::uintptr_t>(block) & (kPage - 1)) > kPage - 16) return false;
        const __m128i word = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
        const auto where = [&word](char c) {
            return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(word, _mm_set1_epi8(c))));
        };
        const std::size_t rest = size - offset;
        const unsigned inside = rest >= 16 ? 0xffffu : (1u << rest) - 1;
        found->special |= ((where(' ') | where('\t') | where('\0')) & inside) != 0;
        const unsigned dashes = where('-') & inside;
        if (dashes) found->lastDash = offset + std::size_t(31 - __builtin_clz(dashes));
        const unsigned innerDashes = offset == 0 ? dashes & ~1u : dashes;
        if (innerDashes && found->firstInnerDash == kNone)
            found->firstInnerDash = offset + std::size_t(__builtin_ctz(innerDashes));
        const unsigned colons = where(':') & inside;
        if (colons && found->firstColon == kNone)
            found->firstColon = offset + std::size_t(__builtin_ctz(colons));
    }
    return true;
}
#endif

/// Reads a fragment up to a given end (parts hold no NUL byte: it ends them).
struct BoundedReader {
    const char* at;
    const char* end;
    /// The byte under the reader as an unsigned value, 0 at the end.
    int byte() const { return at != end ? static_cast<unsigned char>(*at) : 0; }
    int next() { return ++at, byte(); }
};

/// The epoch as the standard unsigned conversion reads it, which must use
/// the whole text; false when it does not.
bool parseEpoch(std::string_view text, std::uint64_t* epoch) {
    // Plain digits, too few to overflow: the conversion's answer, directly.
    if (!text.empty() && text.size() <= 19) {
        std::uint64_t value = 0;
        std::size_t i = 0;
        while (i < text.size() && isDigitByte(text[i]))
            value = value * 10 + unsigned(text[i++] - '0');
        if (i == text.size()) {
            *epoch = value;
            return true;
        }
    }
    return with_terminated_copy(text, [&](const char* start) {
        char* stop = nullptr;
        const unsigned long value = std::strtoul(start, &stop, 10);
        if (stop != start + text.size()) return false;
        *epoch = value;
        return true;
    });
}

/// True when the side is unusable; says why on standard error.
bool isBad(const char* problem, bool informative, char side) {
    if (problem) {
        std::fprintf(stderr, "version %c has bad syntax: %s\n", side, problem);
        return true;
    }
    if (!informative) {
        std::fprintf(stderr, "version %c is noninformative\n", side);
        return true;
    }
    return false;
}

[[noreturn]] void throwNoPartialComparison() {
    error e = error::internal();
    e << Messages().get("err_no_debpartver");
    throw e;
}

}  // namespace

/// The places in a text that both splits need, found in one pass.
struct DebVersion::Landmarks {
    std::size_t tokenBegin = 0;      ///< after the leading blanks
    std::size_t tokenEnd = 0;        ///< at the first blank after them, or the end
    bool junkAfterToken = false;     ///< something other than blanks follows it
    std::size_t firstColon = kNone;  ///< in the token
    std::size_t firstInnerDash = kNone;  ///< in a plain token, after its first byte
    std::size_t lastDash = kNone;    ///< in the token
    std::size_t firstNul = kNone;    ///< in the token
};

Version* DebVersion::clone() const { return new DebVersion(*this); }

int DebVersion::setRelease(const char* release) {
    const int result = Version::setRelease(release);
    if (result == 0) resplit();
    return result;
}

void DebVersion::resplit() {
    isPadded_ = false;
    split(text_.view(), scan(text_.view()), &parts_);
}

DebVersion::Parts DebVersion::parts() const {
    if (!isPadded_) return parts_;
    Parts parts;
    parts.problem = nullptr;
    parts.informative = true;
    parts.epoch = padded_.epoch;
    parts.upstreamBegin = padded_.upstream;
    // The "-" before the revision is a NUL byte in the padded copy.
    const bool dash = padded_.bytes[padded_.revision - 1] == '\0';
    parts.upstreamEnd = dash ? padded_.revision - 1 : text_.size();
    parts.revisionBegin = padded_.revision;
    parts.revisionEnd = text_.size();
    return parts;
}

int DebVersion::compareEpoch(const Version&) const { throwNoPartialComparison(); }
int DebVersion::compareVersion(const Version&) const { throwNoPartialComparison(); }
int DebVersion::compareRelease(const Version&) const { throwNoPartialComparison(); }
int DebVersion::compareStrings(std::string_view, std::string_view) const {
    throwNoPartialComparison();
}

// Kept apart, so that the common case above needs few registers; the text
// is copied again, which an unusual text can afford.
[[gnu::noinline]] void DebVersion::assignOther(std::string_view text) {
    const VersionText::Marks copied = text_.assign(text);
    clearFields();
    isPadded_ = false;
    const bool plain = copied.known && !copied.low;
    const Landmarks found = plain ? landmarks(copied, text_.size()) : scan(text_.view());
    setBaseFields(found);
    split(text_.view(), found, &parts_);
}

DebVersion::DebVersion(const std::string& epochVersion, const std::string& release)
    : Version(epochVersion, release) {
    resplit();
}

// The marks of the copy, for a text without blanks, control or NUL bytes:
// the whole text is the token.
DebVersion::Landmarks DebVersion::landmarks(const VersionText::Marks& marks, std::size_t size) {
    Landmarks found;
    found.tokenEnd = size;
    const auto first = [](std::uint32_t bits) { return bits ? std::size_t(__builtin_ctz(bits)) : kNone; };
    found.firstColon = first(marks.colons);
    found.firstInnerDash = first(marks.dashes & ~1u);
    found.lastDash = marks.dashes ? std::size_t(31 - __builtin_clz(marks.dashes)) : kNone;
    return found;
}

// Almost every text is one token without a colon: it is read 16 bytes at a
// time, so that texts of changing lengths cost few mispredicted jumps; where
// that cannot be done it is read byte by byte without branches. Either way the
// pass learns which marks occur and where the first colon and the last "-"
// are, and only a text with a blank or a NUL byte is walked again byte by
// byte.
[[gnu::always_inline]] inline DebVersion::Landmarks DebVersion::scan(std::string_view text) {
    const std::size_t size = text.size();
    const unsigned char* const bytes = reinterpret_cast<const unsigned char*>(text.data());
    Landmarks found;
    found.tokenEnd = size;
#ifdef __SSE2__
    Blocks blocks;
    if (readBlocks(bytes, size, &blocks)) {
        if (blocks.special) return scanByBytes(text);
        found.firstInnerDash = blocks.firstInnerDash;
        found.lastDash = blocks.lastDash;
        found.firstColon = blocks.firstColon;
        return found;
    }
#endif
    unsigned seen = 0;
    std::size_t dashEnd = 0;  // one past the last "-", 0 for none
    for (std::size_t i = 0; i < size; ++i) {
        seen |= marks.of[bytes[i]];
        dashEnd = bytes[i] == '-' ? i + 1 : dashEnd;
    }
    if (seen & (kBlank | kNul)) return scanByBytes(text);
    found.lastDash = dashEnd ? dashEnd - 1 : kNone;
    if (size > 1 && dashEnd > 1) {
        const void* dash = std::memchr(bytes + 1, '-', size - 1);
        found.firstInnerDash = std::size_t(static_cast<const unsigned char*>(dash) - bytes);
    }
    if (seen & kColon) {
        const void* colon = std::memchr(bytes, ':', size);
        found.firstColon = std::size_t(static_cast<const unsigned char*>(colon) - bytes);
    }
    return found;
}

DebVersion::Landmarks DebVersion::scanByBytes(std::string_view text) {
    Landmarks found;
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && deb_version::isBlank(text[i])) ++i;
    found.tokenBegin = i;
    for (; i < size; ++i) {
        const unsigned char mark = marks.of[static_cast<unsigned char>(text[i])];
        if (mark == kPlain) continue;
        if (mark == kBlank) break;
        if (mark == kColon) {
            if (found.firstColon == kNone) found.firstColon = i;
        } else if (mark == kDash) {
            found.lastDash = i;
        } else if (found.firstNul == kNone) {
            found.firstNul = i;
        }
    }
    found.tokenEnd = i;
    for (; i < size && !found.junkAfterToken; ++i)
        found.junkAfterToken = !deb_version::isBlank(text[i]);
    return found;
}

// The RPM split from the same places: the release after the first "-" at
// index 1 or later, an epoch before the first ":" ahead of it. A text with
// blanks or NUL bytes (only bad Debian versions have them) takes the base's
// own parse, which reads up to the first NUL.
void DebVersion::setBaseFields(const Landmarks& found) {
    const std::size_t size = text_.size();
    if (size == 0 || found.tokenBegin != 0 || found.tokenEnd != size || found.firstNul != kNone) {
        parse(text_.view().substr(0, text_.view().find('\0')).size());  // "" throws
        return;
    }
    const std::size_t dash = found.firstInnerDash;
    const std::size_t versionEnd = dash == kNone ? size : dash;
    if (found.firstColon < versionEnd) {
        setEpoch(found.firstColon);
        versionBegin_ = found.firstColon + 1;
    }
    versionSize_ = versionEnd - versionBegin_;
    if (dash != kNone && dash + 1 < size) setReleasePart(dash + 1, size);
}

[[gnu::always_inline]] inline DebVersion::Parts DebVersion::split(std::string_view text) {
    Parts parts;
    split(text, scan(text), &parts);
    return parts;
}

// Written in place: a Parts returned by value and copied was assembled from
// small stores and read back in large loads, which stalls.
[[gnu::always_inline]] inline void DebVersion::split(std::string_view text, const Landmarks& found,
                                                     Parts* out) {
    Parts& parts = *out;
    parts = Parts();
    if (text == "<unknown>") return;
    if (text.empty()) {
        parts.problem = "version string is empty";
        return;
    }
    if (found.junkAfterToken) {
        parts.problem = "version string has embedded spaces";
        return;
    }
    std::size_t rest = found.tokenBegin;
    if (found.firstColon != kNone) {
        const std::size_t colon = found.firstColon;
        if (!parseEpoch(text.substr(rest, colon - rest), &parts.epoch)) {
            parts.problem = "epoch in version is not number";
            return;
        }
        if (colon + 1 == found.tokenEnd) {
            parts.problem = "nothing after colon in version number";
            return;
        }
        rest = colon + 1;
    }
    // The revision follows the last "-" after the epoch.
    const bool dash = found.lastDash != kNone && found.lastDash >= rest;
    parts.informative = parts.epoch != 0 || found.tokenEnd - rest > (dash ? 1u : 0u);
    parts.upstreamBegin = rest;
    parts.upstreamEnd = dash ? found.lastDash : found.tokenEnd;
    parts.revisionBegin = dash ? found.lastDash + 1 : found.tokenEnd;
    parts.revisionEnd = found.tokenEnd;
    if (found.firstNul != kNone) {
        // A NUL byte (never in the epoch: that would not be a number) ends
        // its part.
        parts.upstreamEnd = std::min(parts.upstreamEnd, found.firstNul);
        const void* nul = std::memchr(text.data() + parts.revisionBegin, '\0',
                                      parts.revisionEnd - parts.revisionBegin);
        if (nul) parts.revisionEnd = std::size_t(static_cast<const char*>(nul) - text.data());
    }
}

int DebVersion::compare(const Version& other) const {
    // Almost every comparison is between two DebVersions: typeid is the
    // cheaper question, the cast catches classes derived from DebVersion.
    const DebVersion* debian = typeid(other) == typeid(DebVersion)
                                   ? static_cast<const DebVersion*>(&other)
                                   : dynamic_cast<const DebVersion*>(&other);
    if (debian && isPadded_ && debian->isPadded_)
        return PaddedVersion::order(padded_, debian->padded_);
    return compareOther(other, debian);
}

// Kept apart, so that the common case above needs few registers.
[[gnu::noinline]] int DebVersion::compareOther(const Version& other,
                                               const DebVersion* debian) const {
    if (debian) return order(text_.view(), parts(), debian->text_.view(), debian->parts());
    const std::string otherText = other.toString();
    return order(text_.view(), parts(), otherText, split(otherText));
}

int DebVersion::compareTexts(std::string_view a, std::string_view b) {
    // Both texts copied to padded buffers and compared there: cheaper than
    // splitting them in place, for the texts almost every caller has.
    PaddedVersion paddedA, paddedB;
    VersionText::Marks marksA, marksB;
    if (VersionText::copyShort(a, nullptr, paddedA.bytes, &marksA) &&
        paddedA.pad(marksA, a.size()) &&
        VersionText::copyShort(b, nullptr, paddedB.bytes, &marksB) &&
        paddedB.pad(marksB, b.size()))
        return PaddedVersion::order(paddedA, paddedB);
    return compareTextsOther(a, b);
}

[[gnu::noinline]] int DebVersion::compareTextsOther(std::string_view a, std::string_view b) {
    return order(a, split(a), b, split(b));
}

[[gnu::always_inline]] inline int DebVersion::order(std::string_view textA, const Parts& a,
                                                    std::string_view textB, const Parts& b) {
    if (a.problem || b.problem || !a.informative || !b.informative) {
        const bool badA = isBad(a.problem, a.informative, 'a');
        const bool badB = isBad(b.problem, b.informative, 'b');
        if (badA && badB) {
            const int bytes = textA.compare(textB);
            return (bytes > 0) - (bytes < 0);
        }
        return badA ? -1 : 1;
    }
    if (a.epoch != b.epoch) return a.epoch > b.epoch ? 1 : -1;
    const char* const dataA = textA.data();
    const char* const dataB = textB.data();
    using padded_version_detail::compareFragments;
    if (int result =
            compareFragments(BoundedReader{dataA + a.upstreamBegin, dataA + a.upstreamEnd},
                             BoundedReader{dataB + b.upstreamBegin, dataB + b.upstreamEnd}))
        return result;
    return compareFragments(BoundedReader{dataA + a.revisionBegin, dataA + a.revisionEnd},
                            BoundedReader{dataB + b.revisionBegin, dataB + b.revisionEnd});
}
