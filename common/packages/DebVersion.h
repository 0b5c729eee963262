#pragma once

#include <cstdint>
#include <string>

#include "common/packages/Version.h"

/// A version ordered by the Debian rules (epoch, upstream version, revision;
/// "~" sorts before everything, even the end of the text).
///
/// It parses like a Version, so its fields and text form are those of
/// Version, and it keeps the text it was made from: the Debian ordering reads
/// that text (the other operand is read through its own text, or through
/// toString() when it is a plain Version).
///
/// Only the whole ordering is defined: compareEpoch, compareVersion,
/// compareRelease and compareStrings throw `error` "err_no_debpartver"
/// error::internal().
///
/// A text that does not parse by the Debian rules, or that carries no
/// information ("<unknown>"), is written to standard error ("version a has
/// bad syntax: <reason>" or "version a is noninformative") and ranks below
/// every good version; two such texts compare by their bytes. So the
/// ordering stays consistent in both directions for any text.
///
/// The text is split into epoch, upstream version and revision once, when it
/// is set: comparing two DebVersions allocates nothing and parses nothing.
class DebVersion : public Version {
  public:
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
    int compareStrings(const std::string& a, const std::string& b) const override;

    /// The text the Debian ordering reads.
    const std::string& getText() const { return text_; }

  private:
    /// The text as the Debian rules split it.
    struct Parsed {
        const char* problem = nullptr;  ///< why the text has bad syntax, or null
        bool informative = false;       ///< epoch, upstream or revision present
        std::uint64_t epoch = 0;
        std::string fragments;     ///< the upstream version, NUL, the revision
        std::size_t revision = 0;  ///< where the revision starts in fragments
    };

    static Parsed split(const std::string& text);
    static int order(const std::string& textA, const Parsed& a, const std::string& textB,
                     const Parsed& b);

    std::string text_;
    Parsed parsed_;
};
