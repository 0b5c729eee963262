#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/packages/PaddedVersion.h"
#include "common/packages/Version.h"
#include "common/packages/VersionTextCopy.h"

/// A version ordered by the Debian rules (epoch, upstream version, revision;
/// "~" sorts before everything, even the end of the text).
///
/// Its fields and text form are those of Version (the text split the RPM
/// way), and the Debian ordering reads the text it was made from, the one
/// text both splits lie in (the other operand is read through its own text,
/// or through toString() when it is a plain Version).
///
/// Only the whole ordering is defined: compareEpoch, compareVersion,
/// compareRelease and compareStrings throw `error` "err_no_debpartver"
/// error::internal().
///
/// A text that does not parse by the Debian rules, or that carries no
/// information ("<unknown>"), is written to standard error ("version a has
/// bad syntax: <reason>" or "version a is noninformative") and ranks below
/// every good version; two such texts compare by their bytes. So the
/// ordering stays consistent in both directions for any text. A NUL byte
/// ends the part (upstream version or revision) it stands in.
///
/// The text is read once, when it is set: one pass finds the places of both
/// splits, the parts of both are kept as offsets into the one copy of the
/// text, and comparing two DebVersions allocates nothing and parses nothing.
/// A short plain text (almost every version) is also kept padded; making
/// such a DebVersion and comparing two of them is inline.
class DebVersion : public Version {
  public:
    /// Throws "err_empty_version" for a null or empty text, as Version does.
    /// (Inline in every caller: the common case is a few dozen instructions,
    /// less than the cost of the call around them.)
    [[gnu::always_inline]] explicit DebVersion(const char* text) : Version(Unset()) {
        assign(text ? std::string_view(text) : std::string_view());
    }
    [[gnu::always_inline]] explicit DebVersion(const std::string& text) : Version(Unset()) {
        assign(text);
    }
    DebVersion(const std::string& epochVersion, const std::string& release);
    DebVersion(const DebVersion& other) = default;

    Version* clone() const override;
    int setRelease(const char* release) override;

    int compareEpoch(const Version& other) const override;
    int compareVersion(const Version& other) const override;
    int compareRelease(const Version& other) const override;
    int compare(const Version& other) const override;
    /// The same as compare(const Version&), with no virtual call.
    [[gnu::always_inline]] int compare(const DebVersion& other) const {
        if (isPadded_ && other.isPadded_) return PaddedVersion::order(padded_, other.padded_);
        return compareOther(other, &other);
    }
    int compareStrings(std::string_view a, std::string_view b) const override;

    /// The Debian ordering of two texts: for callers that hold only texts
    /// (the same result as comparing two DebVersions made from them, with no
    /// object and no allocation). A short plain text is copied to a buffer
    /// on the stack and compared there; any other is read where it lies.
    /// Empty texts are bad texts here.
    static int compareTexts(std::string_view a, std::string_view b);

    /// A copy of the text the Debian ordering reads.
    std::string getText() const { return std::string(text_.view()); }

  private:
    /// Where the Debian rules split a text: offsets into it.
    struct Parts {
        const char* problem;  ///< why the text has bad syntax, or null
        bool informative;     ///< epoch, upstream or revision present
        std::uint64_t epoch;
        std::size_t upstreamBegin;
        std::size_t upstreamEnd;
        std::size_t revisionBegin;
        std::size_t revisionEnd;
    };
    struct Landmarks;

    static Landmarks scan(std::string_view text);
    static Landmarks landmarks(const VersionText::Marks& marks, std::size_t size);
    static Landmarks scanByBytes(std::string_view text);
    static void split(std::string_view text, const Landmarks& marks, Parts* parts);
    static Parts split(std::string_view text);
    static int order(std::string_view textA, const Parts& a, std::string_view textB,
                     const Parts& b);
    /// compareTexts() for texts that are not both short and plain.
    static int compareTextsOther(std::string_view a, std::string_view b);

    /// Sets the text and both splits of it from one pass.
    void assign(std::string_view text);
    bool splitPlain(const VersionText::Marks& marks);
    /// The rest of assign(), for the texts splitPlain() does not take.
    void assignOther(std::string_view text);
    /// compare() for a version that is not a DebVersion or not padded.
    int compareOther(const Version& other, const DebVersion* debian) const;
    /// The RPM fields of the base, from the places the pass found.
    void setBaseFields(const Landmarks& marks);
    /// The split of any text (worked out from the padded copy when there is one).
    Parts parts() const;
    /// Splits text_ again, after it changed.
    void resplit();

    /// Which of the two splits the object keeps: a short plain text is kept
    /// padded, and its Parts are worked out only when it meets a version
    /// that is not.
    bool isPadded_;
    union {
        Parts parts_;
        PaddedVersion padded_;
    };
};

// For a new object, whose fields are not set yet. The copy that stores a
// short text also writes the padded copy and says where its marks are; the
// text is read again only where that copy could not say, or for an unusual
// text.
[[gnu::always_inline]] inline void DebVersion::assign(std::string_view text) {
    VersionText::Marks copied;
    if (text_.assignShort(text, padded_.bytes, &copied) && splitPlain(copied)) return;
    assignOther(text);
}

// The short texts almost every caller has (one token, a plain epoch if any,
// something after it) are split straight from the marks of their copy and
// kept padded for the comparison. Anything else takes the full split
// (false). With a plain epoch, every "-" lies after its colon, so both
// splits see the same epoch.
[[gnu::always_inline]] inline bool DebVersion::splitPlain(const VersionText::Marks& marks) {
    const std::size_t size = text_.size();
    if (!padded_.pad(marks, size)) return false;
    isPadded_ = true;
    // The version part ends at the first "-" after the first byte, or at
    // the end of the text (size is below 32).
    const std::size_t versionEnd = std::size_t(__builtin_ctz((marks.dashes & ~1u) | 1u << size));
    const std::size_t upstream = padded_.upstream;
    hasEpoch_ = upstream != 0;
    epoch_ = std::int64_t(padded_.epoch);
    versionBegin_ = upstream;
    versionSize_ = versionEnd - upstream;
    // An empty release (no "-", or one at the end) is empty wherever it lies.
    releaseBegin_ = versionEnd + 1;
    releaseSize_ = size - (versionEnd + 1 < size ? versionEnd + 1 : size);
    // Up to 18 digits the epoch is what strtol reads; 19 may overflow it.
    if (__builtin_expect(upstream > 19, 0)) setEpoch(upstream - 1);
    return true;
}
