#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "common/packages/VersionText.h"

/// A package version: an optional epoch, a version part and a release part,
/// ordered the RPM way, segment by segment.
///
/// Text form: [epoch ":"] version ["-" release]. Comparisons return a signed
/// integer read only by its sign: negative when this version is older than
/// the other, 0 when equal, positive when newer. The ordering is consistent
/// in both directions for any texts (a < b exactly when b > a), so versions
/// can be sorted and the newest picked safely.
///
/// DebVersion derives from this class and orders by the Debian rules; with a
/// DebVersion on the left of an operator the Debian rules apply to both
/// texts, with a plain Version on the left the segment rules apply.
class Version {
  public:
    /// An empty version (no epoch, empty parts); prints as "no_versioning_data".
    Version() noexcept : text_() { clearFields(); }
    /// Parses [epoch ":"] version ["-" release]. The release starts at the
    /// first "-" at index 1 or later; an epoch is whatever precedes the first
    /// ":" (converted like strtol; "0:" counts as an explicit epoch).
    /// Throws `error` "err_empty_version" error::repository() for a null or empty text.
    explicit Version(const char* text);
    explicit Version(const std::string& text);
    /// The same for a text that is not NUL-terminated; a NUL byte ends it,
    /// as it ends the other forms.
    explicit Version(std::string_view text);
    /// Parses [epoch ":"] version from the first text (a "-" there stays in
    /// the version part) and takes the second as the release. Throws
    /// "err_empty_version" when the first text is empty.
    Version(const std::string& epochVersion, const std::string& release);
    Version(const Version& other) = default;
    Version& operator=(const Version&) = delete;
    virtual ~Version() = default;

    /// A copy of the same class.
    virtual Version* clone() const;

    /// Replaces the release; a null or empty text changes nothing and gives -1.
    virtual int setRelease(const char* release);

    std::int64_t getEpoch() const { return epoch_; }
    bool hasEpoch() const { return hasEpoch_; }
    /// Copies of the parts: the object keeps one text and their places in it.
    std::string getVersion() const { return std::string(versionPart()); }
    /// The whole text the parts lie in (valid while the object is).
    std::string_view text() const { return text_.view(); }
    std::string getRelease() const { return std::string(releasePart()); }

    /// "epoch:" (only when an epoch was written) and the version part, or
    /// "no_versioning_data" for an empty version part; never the release.
    std::string getEpochVersion() const;
    /// getEpochVersion() and, when the release is not empty, "-" and the release.
    std::string toString() const;

    bool operator==(const Version& other) const { return compare(other) == 0; }
    bool operator<(const Version& other) const { return compare(other) < 0; }
    bool operator>(const Version& other) const { return compare(other) > 0; }

    /// Neither has an epoch: 0; only one has: that one is newer; both: the
    /// epochs compared as unsigned numbers.
    virtual int compareEpoch(const Version& other) const;
    /// compareStrings() on the version parts.
    virtual int compareVersion(const Version& other) const;
    /// compareStrings() on the release parts.
    virtual int compareRelease(const Version& other) const;
    /// Epoch, then version, then release.
    virtual int compare(const Version& other) const;
    /// The segment comparison of two texts (runs of ASCII digits and letters,
    /// everything else separates; digits rank above letters; a trailing
    /// separator makes a text newer); a NUL byte ends a text.
    virtual int compareStrings(std::string_view a, std::string_view b) const;

  protected:
    /// An empty text and fields left unset, for a derived class that sets
    /// them all itself (or calls clearFields() first).
    struct Unset {};
    explicit Version(Unset) noexcept : text_(VersionText::Unset()) {}
    void clearFields() {
        epoch_ = 0;
        versionBegin_ = versionSize_ = releaseBegin_ = releaseSize_ = 0;
        hasEpoch_ = false;
    }

    /// Takes text_ as given: text_ holds the whole text; the parts are read
    /// from its first `size` bytes.
    void parse(std::size_t size);
    /// The epoch and the version part from the first `size` bytes of text_
    /// (a "-" there stays in the version part).
    void parseEpochVersion(std::size_t size);
    /// The epoch as strtol reads text_ up to the colon at `colon`.
    void setEpoch(std::size_t colon);
    /// The release part: text_ from `begin` to `end`.
    void setReleasePart(std::size_t begin, std::size_t end) {
        releaseBegin_ = begin;
        releaseSize_ = end - begin;
    }

    std::string_view versionPart() const { return {text_.data() + versionBegin_, versionSize_}; }
    std::string_view releasePart() const { return {text_.data() + releaseBegin_, releaseSize_}; }

    /// The text the parts lie in: the text the object was made from, or the
    /// printed form after a new release.
    VersionText text_;
    std::int64_t epoch_;
    std::size_t versionBegin_;
    std::size_t versionSize_;
    std::size_t releaseBegin_;
    std::size_t releaseSize_;
    bool hasEpoch_;
};

std::ostream& operator<<(std::ostream& out, const Version& version);
