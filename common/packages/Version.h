#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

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
    Version();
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
    virtual ~Version();

    /// A copy of the same class.
    virtual Version* clone() const;

    /// Replaces the release; a null or empty text changes nothing and gives -1.
    virtual int setRelease(const char* release);

    std::int64_t getEpoch() const { return epoch_; }
    bool hasEpoch() const { return hasEpoch_; }
    const std::string& getVersion() const { return version_; }
    const std::string& getRelease() const { return release_; }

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
    /// separator makes a text newer).
    virtual int compareStrings(const std::string& a, const std::string& b) const;

  protected:
    void parse(const char* text);
    void parse(std::string_view text);
    void parseEpochVersion(std::string_view text);

    std::int64_t epoch_ = 0;
    bool hasEpoch_ = false;
    std::string version_;
    std::string release_;
};

std::ostream& operator<<(std::ostream& out, const Version& version);
