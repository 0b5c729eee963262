#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/packages/Version.h"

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
class DebVersion : public Version {
  public:
    /// Throws "err_empty_version" for a null or empty text, as Version does.
    explicit DebVersion(const char* text);
    explicit DebVersion(const std::string& text);
    DebVersion(const std::string& epochVersion, const std::string& release);
    DebVersion(const DebVersion& other) = default;

    Version* clone() const override;
    int setRelease(const char* release) override;

    int compareEpoch(const Version& other) const override;
    int compareVersion(const Version& other) const override;
    int compareRelease(const Version& other) const override;
    int compare(const Version& other) const override;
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
    /// A short, plain text copied so that each part ends in a NUL byte (the
    /// "-" before the revision overwritten, 0 after the text): comparing two
    /// of them needs no end checks.
    struct Padded {
        alignas(16) char bytes[VersionText::kInline];
        std::uint64_t epoch;
        unsigned upstream;  ///< where the upstream version begins
        unsigned revision;  ///< where the revision begins (at a 0 byte when there is none)
    };

    static Landmarks scan(std::string_view text);
    static Landmarks landmarks(const VersionText::Marks& marks, std::size_t size);
    static Landmarks scanByBytes(std::string_view text);
    static void split(std::string_view text, const Landmarks& marks, Parts* parts);
    static Parts split(std::string_view text);
    static int order(std::string_view textA, const Parts& a, std::string_view textB,
                     const Parts& b);
    static bool pad(VersionText::Marks marks, std::size_t size, Padded* padded);
    static int orderPadded(const Padded& a, const Padded& b);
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
        Padded padded_;
    };
};
